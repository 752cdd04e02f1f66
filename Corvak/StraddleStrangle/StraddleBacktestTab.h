// The back-test tab: "Run Backtest", the progress while it runs, the failure
// with "Try Again", and after a run its summary figures, the equity trend and
// "Save Results" (which opens the save sheet through the state holder).
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace Corvak {

class StraddleEquityChart;
class StraddleViewModel;

class StraddleBacktestTab : public QWidget {
    Q_OBJECT
public:
    explicit StraddleBacktestTab(StraddleViewModel* model, QWidget* parent = nullptr);

private:
    void refresh();

    StraddleViewModel* m_model;
    QPushButton* m_run;
    QPushButton* m_save;
    QStackedWidget* m_pages;
    QProgressBar* m_progress;
    QLabel* m_error;
    QLabel* m_summary;
    StraddleEquityChart* m_chart;
};

} // namespace Corvak
