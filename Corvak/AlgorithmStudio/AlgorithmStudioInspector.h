// The studio's trailing column: for the Runs pane the run inspector of the
// selected run, for Compare the selected comparison's runs, changes by metric
// and files, for Reports the report files of the selected run and
// comparison, for Research the two source documents, and tips beside the
// settings. It shows what the window hands in and owns only the run
// inspector, whose page it keeps across selections.
#pragma once

#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunInspector.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace Corvak {

struct StudioInspectorInputs {
    AlgorithmStudioKit::StudioPane pane = AlgorithmStudioKit::StudioPane::runs;
    std::optional<RunRef> run;
    std::optional<AlgorithmStudioKit::AlgorithmRunSummary> summary;
    std::optional<AlgorithmStudioKit::RunArtifactsSnapshot> snapshot;
    std::vector<AlgorithmStudioKit::AlgorithmEvent> events;
    std::optional<ComparisonRef> comparison;
    std::optional<AlgorithmStudioKit::AlgorithmComparisonSummary> comparisonSummary;
    std::vector<RunRef> runs;
};

// The title of the run with this id, or "Deleted run".
QString runTitle(const std::vector<RunRef>& runs, const ObjectStore::Uuid& id);

class AlgorithmStudioInspector : public QWidget {
    Q_OBJECT
public:
    explicit AlgorithmStudioInspector(AlgorithmRunCoordinator& coordinator, QWidget* parent = nullptr);

    void show(const StudioInspectorInputs& inputs);
    AlgorithmRunInspector* runInspector() const { return m_runInspector; }

signals:
    void regenerateReport(const Corvak::RunRef& run);

private:
    QWidget* comparisonPane(const StudioInspectorInputs& inputs);
    QWidget* reportsPane(const StudioInspectorInputs& inputs);
    QWidget* researchPane();
    QWidget* tipsPane();

    AlgorithmRunCoordinator& m_coordinator;
    AlgorithmRunInspector* m_runInspector;
    QWidget* m_pane = nullptr;
};

} // namespace Corvak
