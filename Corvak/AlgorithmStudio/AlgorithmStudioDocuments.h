// The studio's three other documents. The comparison document picks two runs
// for the coordinator to compare and shows a comparison's counts, change
// chart and notes. The reports document shows the Markdown reports of the
// selected run and comparison, and exports the run's report PDF to a file the
// user picks, in the background. The research document has a file of its own
// (AlgorithmResearchDocumentView.h).
// Reports written by research scripts are shown as text; they are opened in
// another application only from an explicit button.
#pragma once

#include "Corvak/AlgorithmStudio/AlgorithmResearchDocumentView.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QVBoxLayout;

namespace Corvak {

class AlgorithmComparisonDocumentView : public QWidget {
    Q_OBJECT
public:
    explicit AlgorithmComparisonDocumentView(AlgorithmRunCoordinator& coordinator, QWidget* parent = nullptr);
    void show(const std::vector<RunRef>& runs, const std::optional<ComparisonRef>& comparison,
              const std::optional<AlgorithmStudioKit::AlgorithmComparisonSummary>& summary);

private:
    AlgorithmRunCoordinator& m_coordinator;
    QWidget* m_page = nullptr;
};

class AlgorithmReportsDocumentView : public QWidget {
    Q_OBJECT
public:
    explicit AlgorithmReportsDocumentView(QWidget* parent = nullptr);
    void show(const std::optional<RunRef>& run, const std::optional<std::string>& runReport,
              const std::optional<ComparisonRef>& comparison);
    // Where "Export PDF…" asks for the file, given the name it suggests; empty
    // when the user cancelled. A save dialog unless set.
    using SavePathChooser = std::function<QString(QWidget* parent, const QString& suggestedName)>;
    void setSavePathChooser(SavePathChooser choose) { m_choosePath = std::move(choose); }

signals:
    void regenerateReport(const Corvak::RunRef& run);

private:
    void rebuild();

    std::optional<RunRef> m_run;
    std::optional<std::string> m_runReport;
    std::optional<ComparisonRef> m_comparison;
    std::optional<std::string> m_comparisonReportPath;
    std::string m_comparisonReport;
    SavePathChooser m_choosePath;
    Concurrency::TaskOwner m_load;
    QWidget* m_page = nullptr;
};

} // namespace Corvak
