// The mean-reversion research screen: a header titled "Mean Reversion" with
// the Settings button and the symbol picker, and four tabs, Live, Backtest,
// Signals and Options, over the state holder the host hands in. The dashboard
// makes its own results holder for the Backtest tab and keeps it to itself.
// Opening it loads nothing; choosing a symbol in the picker loads five years
// of that symbol (a newer load replaces one still running). Settings opens the
// settings sheet; however the sheet is closed, the button opens it again.
//
// makeMeanReversionViewModel builds the state holder over the app's broker
// connection: the signed-in user's market data and a quote stream sampled from
// the broker's streaming connection.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

namespace Clock {
class TimeSource;
}

namespace MeanReversionCore {
class BacktestResultsViewModel;
class MeanReversionViewModel;
} // namespace MeanReversionCore

namespace Corvak {

class MeanReversionSettingsView;
class SchwabConnection;
class SectionPages;
class SymbolPicker;

class MeanReversionDashboardView final : public QWidget {
    Q_OBJECT
public:
    explicit MeanReversionDashboardView(MeanReversionCore::MeanReversionViewModel* viewModel, QWidget* parent = nullptr);

    MeanReversionCore::MeanReversionViewModel* viewModel() const { return m_viewModel; }
    MeanReversionCore::BacktestResultsViewModel* backtestResults() const { return m_backtestResults; }
    SectionPages* tabs() const { return m_tabs; }
    SymbolPicker* symbolPicker() const { return m_picker; }
    // The open settings sheet, or null.
    MeanReversionSettingsView* settingsSheet() const { return m_settings; }
    void openSettings();
    // Places a widget under the back-test view, in the Backtest tab.
    void addBacktestFooter(QWidget* footer);

private:
    MeanReversionCore::MeanReversionViewModel* m_viewModel;
    MeanReversionCore::BacktestResultsViewModel* m_backtestResults;
    SectionPages* m_tabs;
    QWidget* m_backtestTab;
    SymbolPicker* m_picker;
    QPointer<MeanReversionSettingsView> m_settings;
};

// The state holder over the connection's current user's services; null while
// no user's services exist. It belongs to `parent`.
MeanReversionCore::MeanReversionViewModel* makeMeanReversionViewModel(SchwabConnection& connection, QObject* parent);

} // namespace Corvak
