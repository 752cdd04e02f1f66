// The Backtest tab of the Price Action section: the lookback (1 to 10 days)
// and "Run Backtest"; while a back-test runs, its stage ("Loading bars…",
// "Building snapshots for 9,600 bars…", "Replaying 9,600 bars…") and
// "Cancel"; without a run, "No Backtest Yet"; otherwise the win-rate ring
// and the equity tile with its curve, the trades of the run (with their
// shares) and "Save Results", which a run without trades does not offer. Above
// the results stand why a run made no trade (naming the setting that decides
// it) and what it charged. A lookback typed outside 1 to 10 days is clamped
// with a notice beside it. Reads the section's state holder; the equity curve
// is rebuilt only when another run arrives.
#pragma once

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QVBoxLayout;

namespace Corvak {

class PriceActionViewModel;

class PriceActionBacktestView final : public QWidget {
    Q_OBJECT
public:
    explicit PriceActionBacktestView(PriceActionViewModel* model, QWidget* parent = nullptr);

    // "running", "empty" or "results".
    QString pageName() const;
    // The running stage's text, e.g. "Replaying 9,600 bars…".
    QString progressText() const;

private:
    void refresh();
    void showRun();

    PriceActionViewModel* m_model;
    QSpinBox* m_days;
    QPushButton* m_run;
    QStackedWidget* m_pages;
    QWidget* m_running;
    QLabel* m_progress;
    QPushButton* m_cancel;
    QWidget* m_empty;
    QWidget* m_results;
    QVBoxLayout* m_summary;
    QLabel* m_tradesTitle;
    QTableWidget* m_trades;
    QLabel* m_noTrades;
    QLabel* m_skippedSignals;
    QLabel* m_sizeCapped;
    QLabel* m_exits;
    QLabel* m_idleSettings;
    QLabel* m_costs;
    QLabel* m_lookbackNotice;
    QPushButton* m_save;
    // The last change of the lookback came from clamping a typed number.
    bool m_clamping = false;
    std::optional<QString> m_shownRunId;
};

} // namespace Corvak
