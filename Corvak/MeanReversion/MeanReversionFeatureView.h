// The root view of the Mean Reversion section. It takes the section's state
// holder from the window's FeatureStateStore (building it the first time), so
// the symbol, the analysis and the last back-test survive switching sections,
// and shows the mean-reversion dashboard over it.
//
// - Without broker market data (no Schwab sign-in service) no holder is built
//   and the view shows that Schwab isn't set up.
// - Each time the view is shown while Schwab is connected, and when the
//   connection turns connected while it is shown, it loads five years of daily
//   history for the holder's symbol ("SPY" at first). Picking a symbol in the
//   dashboard loads that symbol in any connection state.
//
// - The Backtest tab shows "Save Results" while the analysis holds a back-test
//   result; it opens the save sheet, whose Save writes the run into the main
//   store of the window (mainStoreProvider). The History tab lists the saved
//   runs and is built anew each time it is chosen.
//
// section() wraps the view in the Schwab connection gate in its live-data-only
// mode, with the window's connection and store.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace Clock {
class TimeSource;
}

namespace MeanReversionCore {
class MeanReversionViewModel;
}

namespace Corvak {

class FeatureStateStore;
class MeanReversionDashboardView;
class MeanReversionFeatureViewModel;
class SaveRunSheet;

class MeanReversionFeatureView final : public QWidget {
    Q_OBJECT
public:
    // Builds the analysis state holder as a child of the given parent; null
    // while the broker's services don't exist.
    using Factory = std::function<MeanReversionCore::MeanReversionViewModel*(QObject* parent)>;

    // The years of daily history a load asks for.
    static constexpr int historyYears = 5;

    // `clock` dates saved runs (the system clock when null).
    MeanReversionFeatureView(FeatureStateStore* store, Factory factory, std::function<bool()> isConnected,
                             QWidget* parent = nullptr, const Clock::TimeSource* clock = nullptr);

    static QWidget* section(QWidget* parent);

    // The dashboard, or null while the view shows the not-set-up notice.
    MeanReversionDashboardView* dashboard() const;

    // Loads the holder's symbol when Schwab is connected and the view shows.
    void loadIfConnected();
    // Takes or builds the holder again and replaces the content.
    void rebuild();

    // The holder shown, or null while the not-set-up notice shows.
    MeanReversionFeatureViewModel* holder() const;
    SaveRunSheet* saveSheet() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void followSaveSheet();
    void save();
    void showHistory();

    QPointer<FeatureStateStore> m_store;
    QPointer<MeanReversionFeatureViewModel> m_holder;
    QPointer<QWidget> m_historyHolder;
    QPointer<SaveRunSheet> m_saveSheet;
    // The holder when there is no store (a view outside a window).
    std::shared_ptr<MeanReversionFeatureViewModel> m_ownHolder;
    Factory m_factory;
    std::function<bool()> m_isConnected;
    const Clock::TimeSource* m_clock;
    QPointer<QWidget> m_content;
    QPointer<MeanReversionDashboardView> m_dashboard;
};

} // namespace Corvak
