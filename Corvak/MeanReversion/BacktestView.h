// The back-test tab: the configuration card over the result panels. Run
// starts the state holder's back-test over the chosen years (10 at first) and
// keeps the button disabled until the holder stops loading. Each new result
// the holder publishes is handed to the results holder (a result going away is
// not: the panels keep the last one), and the panels' lists are derived once
// from it. The panels show while the holder has a result.
#pragma once

#include "Corvak/MeanReversion/BacktestResultPanels.h"

#include <QScrollArea>

namespace MeanReversionCore {
class MeanReversionViewModel;
class BacktestResultsViewModel;
} // namespace MeanReversionCore

namespace Corvak {

class BacktestConfigCard;

class BacktestView final : public QScrollArea {
    Q_OBJECT
public:
    BacktestView(MeanReversionCore::MeanReversionViewModel* viewModel,
                 MeanReversionCore::BacktestResultsViewModel* resultsViewModel, QWidget* parent = nullptr);

    int yearsToBacktest() const { return m_years; }
    bool isRunning() const { return m_running; }
    // What the panels show: derived from the results holder once per result.
    const BacktestPanelContents& contents() const { return m_contents; }
    // Starts a back-test over the chosen years.
    void run();

private:
    void setRunning(bool running);
    void resultsArrived();

    MeanReversionCore::MeanReversionViewModel* m_viewModel;
    MeanReversionCore::BacktestResultsViewModel* m_results;
    int m_years = 10;
    bool m_running = false;
    BacktestPanelContents m_contents;
    BacktestConfigCard* m_card;
    BacktestResultPanels* m_panels;
};

} // namespace Corvak
