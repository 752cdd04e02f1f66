// The back-test tab: the selected symbol with "Run Backtest" (idle while a
// run goes on), the progress while it runs, the failure with "Try Again",
// "No Backtest Yet" before any run, and after a run its board (the equity
// trend with the total return, then win rate, drawdown and Sharpe) with
// "Save Results", which opens the save sheet through the state holder.
//
// The trend's points are the run's equity curve thinned by makeTrendPoints,
// made again only when the curve's last point changes (a new run), not on
// every update.
#pragma once

#include "PeloxPatternKit/Data/WidgetTrendPoint.h"
#include "platform/ObjectStore/Uuid.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace PeloxPatternKit {
class EmptyStateView;
class WidgetBoard;
}

namespace Corvak {

class StraddleViewModel;

class StraddleBacktestTab : public QWidget {
    Q_OBJECT
public:
    explicit StraddleBacktestTab(StraddleViewModel* model, QWidget* parent = nullptr);

    const std::vector<PeloxPatternKit::WidgetTrendPoint>& equityPoints() const { return m_equityPoints; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void setIcons();
    void showSymbol();

    StraddleViewModel* m_model;
    QHBoxLayout* m_header;
    QWidget* m_ticker = nullptr;
    QString m_tickerSymbol;
    QPushButton* m_run;
    QWidget* m_running;
    QProgressBar* m_progress;
    PeloxPatternKit::EmptyStateView* m_failed = nullptr;
    PeloxPatternKit::EmptyStateView* m_empty = nullptr;
    QVBoxLayout* m_column;
    QWidget* m_results;
    QVBoxLayout* m_resultsColumn;
    QPointer<PeloxPatternKit::WidgetBoard> m_board;
    QPushButton* m_save;

    std::vector<PeloxPatternKit::WidgetTrendPoint> m_equityPoints;
    // The identity of the curve's last point the points were made from.
    std::optional<ObjectStore::Uuid> m_pointsFrom;
    bool m_pointsMade = false;
};

} // namespace Corvak
