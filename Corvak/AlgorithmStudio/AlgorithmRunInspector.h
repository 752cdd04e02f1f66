// The inspector of one run: a page picker and one of five pages, the run's
// overview (record, problem, command, files), its summary metrics, its latest
// events, its console and the files of its artifact folder. The page shown is
// kept by the caller, so it stays when another run is selected.
#pragma once

#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"

#include <QWidget>

#include <optional>
#include <vector>

class QStackedLayout;
class QTabBar;

namespace Corvak {

enum class AlgorithmRunInspectorTab { overview, metrics, timeline, console, artifacts };

class AlgorithmRunInspector : public QWidget {
    Q_OBJECT
public:
    explicit AlgorithmRunInspector(AlgorithmRunCoordinator& coordinator, QWidget* parent = nullptr);

    void show(const RunRef& run, const std::optional<AlgorithmStudioKit::AlgorithmRunSummary>& summary,
              const std::optional<AlgorithmStudioKit::RunArtifactsSnapshot>& snapshot,
              const std::vector<AlgorithmStudioKit::AlgorithmEvent>& events);
    AlgorithmRunInspectorTab tab() const { return m_tab; }
    void setTab(AlgorithmRunInspectorTab tab);
    QWidget* page() const { return m_page; }

signals:
    void tabChanged(Corvak::AlgorithmRunInspectorTab tab);
    void regenerateReport(const Corvak::RunRef& run);

private:
    void rebuildPage();
    QWidget* overviewPage();
    QWidget* metricsPage();
    QWidget* timelinePage();
    QWidget* artifactsPage();

    AlgorithmRunCoordinator& m_coordinator;
    std::optional<RunRef> m_run;
    std::optional<AlgorithmStudioKit::AlgorithmRunSummary> m_summary;
    std::optional<AlgorithmStudioKit::RunArtifactsSnapshot> m_snapshot;
    std::vector<AlgorithmStudioKit::AlgorithmEvent> m_events;
    AlgorithmRunInspectorTab m_tab = AlgorithmRunInspectorTab::overview;
    QTabBar* m_picker;
    QWidget* m_page = nullptr;
};

} // namespace Corvak
