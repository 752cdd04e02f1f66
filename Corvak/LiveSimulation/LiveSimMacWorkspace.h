// The studio's main surface: a toolbar with the simulation-mode switch, the
// "Trade History" button (which asks the screen for the trades sheet) and the
// inspector toggle (Ctrl+Alt+0), a main column with the status rows (only while
// the studio sets up or has a status), the metrics strip and the chart, and
// the inspector pane on the trailing side, 280 to 420 points wide.
//
// The mode switch writes the studio's mode. While a run is going, choosing
// another mode first asks whether to stop the run (modeSwitchQuestion): a yes
// stops it and switches, a no keeps the run and its mode. The pane's
// visibility and its tab are the workspace's own and start shown on Config.
#pragma once

#include "LiveSimKit/engine/LiveSimSession.h"
#include "LiveSimStudioKit/LiveSimInspectorTab.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QString>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QMessageBox;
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

    // What the switch asks before it stops a run in `running` to choose `chosen`.
    struct ModeSwitchQuestion {
        QString title;
        QString text;
        QString stop;
        QString keep;
    };
    static ModeSwitchQuestion modeSwitchQuestion(LiveSimKit::LiveSimMode running, LiveSimKit::LiveSimMode chosen);
    // The message box that asks it: "Stop and Switch" takes the accept role,
    // "Keep Running" (the default) the reject role.
    static QMessageBox* makeModeSwitchBox(const ModeSwitchQuestion& question, QWidget* parent);
    // The mode's segment title: "Live", "Replay", "Historical", "Recorded (Tier B)".
    static QString modeTitle(LiveSimKit::LiveSimMode mode);

    explicit LiveSimMacWorkspace(LiveSimulationStudioViewModel* studio, QWidget* parent = nullptr);

    // Answers the question; true stops the run. A message box over the
    // workspace until set.
    using ConfirmStop = std::function<bool(const ModeSwitchQuestion& question)>;
    void setConfirmStop(ConfirmStop confirm) { m_confirmStop = std::move(confirm); }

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
    void chooseMode(LiveSimKit::LiveSimMode mode);
    bool confirmStop(const ModeSwitchQuestion& question);

    LiveSimulationStudioViewModel* m_studio;
    bool m_showInspector = true;
    QButtonGroup* m_modes = nullptr;
    QPushButton* m_inspectorToggle = nullptr;
    LiveSimStatusRows* m_statusRows = nullptr;
    LiveSimMetricsStrip* m_metricsStrip = nullptr;
    CandlestickChartView* m_chart = nullptr;
    LiveSimMacInspector* m_inspector = nullptr;
    ConfirmStop m_confirmStop;
};

} // namespace Corvak
