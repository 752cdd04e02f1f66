// The studio's main surface: a toolbar with the simulation-mode switch, the
// "Trade History" button (which asks the screen for the trades sheet) and the
// inspector toggle (Ctrl+Alt+0), a main column with the status rows (only while
// the studio sets up or has a status), the metrics strip and the chart, and
// the inspector pane on the trailing side, 280 to 420 points wide.
//
// The mode switch writes the studio's mode (also while a run is going); the
// pane's visibility and its tab are the workspace's own and start shown on
// Config.
#pragma once

#include "LiveSimStudioKit/LiveSimInspectorTab.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

class QButtonGroup;
class QPushButton;

namespace Corvak {

class CandlestickChartView;
class LiveSimMacInspector;
class LiveSimMetricsStrip;
class LiveSimStatusRows;
class LiveSimulationStudioViewModel;

class LiveSimMacWorkspace final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    static constexpr int inspectorMinimumWidth = 280;
    static constexpr int inspectorIdealWidth = 340;
    static constexpr int inspectorMaximumWidth = 420;

    explicit LiveSimMacWorkspace(LiveSimulationStudioViewModel* studio, QWidget* parent = nullptr);

    bool showInspector() const { return m_showInspector; }
    void setShowInspector(bool shown);
    void toggleInspector() { setShowInspector(!m_showInspector); }
    LiveSimMacInspector* inspector() const { return m_inspector; }
    LiveSimStatusRows* statusRows() const { return m_statusRows; }
    CandlestickChartView* chart() const { return m_chart; }

    void themeDidChange() override;

signals:
    void tradeHistoryRequested();

private:
    void refreshMode();
    void refreshChart();

    LiveSimulationStudioViewModel* m_studio;
    bool m_showInspector = true;
    QButtonGroup* m_modes = nullptr;
    QPushButton* m_inspectorToggle = nullptr;
    LiveSimStatusRows* m_statusRows = nullptr;
    LiveSimMetricsStrip* m_metricsStrip = nullptr;
    CandlestickChartView* m_chart = nullptr;
    LiveSimMacInspector* m_inspector = nullptr;
};

} // namespace Corvak
