// The Price Action section: six tabs over the section's state holder.
// - Live: the price strip, symbol, strategy, Refresh with its progress line,
//   the unavailable notice with Retry, and the snapshot tiles with the latest
//   signal's confidence ring.
// - Signals: every signal of the last evaluation, newest first, or an empty
//   state with "Refresh Live Data".
// - Options, Backtest, Config: PriceActionOptionsView, PriceActionBacktestView,
//   PriceActionConfigView.
// - History: the saved runs of the main store, built anew each time the tab
//   is chosen, so its selection starts empty.
// The save sheet opens while the holder asks for it and writes the run into
// the main store of the window (mainStoreProvider). The views own no data and
// start nothing when shown.
//
// section() takes the holder from the window's FeatureStateStore, building it
// over the broker's services the first time, and refreshes the live data each
// time the section shows while Schwab is connected (and when it connects);
// without a Schwab sign-in it shows that Schwab isn't set up.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace Corvak {

class PriceActionViewModel;
class SectionPages;
class SaveRunSheet;
class SchwabStreamingService;

class PriceActionFeatureView final : public QWidget {
    Q_OBJECT
public:
    // The tabs, in order: Live, Signals, Options, Backtest, History, Config.
    static constexpr int historyTab = 4;

    explicit PriceActionFeatureView(PriceActionViewModel* viewModel, SchwabStreamingService* streaming = nullptr,
                                    QWidget* parent = nullptr);

    static QWidget* section(QWidget* parent);

    // Refreshes the live data whenever the view is shown, or the connection
    // turns connected while it shows, and `isConnected` says so.
    void refreshWhenConnected(std::function<bool()> isConnected);
    void refreshIfConnected();

    SectionPages* tabs() const { return m_tabs; }
    PriceActionViewModel* model() const { return m_model; }
    // The open save sheet, or null.
    SaveRunSheet* saveSheet() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void followSaveSheet();
    void showHistory();
    void save();

    PriceActionViewModel* m_model;
    SectionPages* m_tabs;
    QWidget* m_historyHolder;
    QPointer<SaveRunSheet> m_saveSheet;
    std::function<bool()> m_isConnected;
};

} // namespace Corvak
