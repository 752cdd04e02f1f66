// The studio's three other documents. The comparison document picks two runs
// for the coordinator to compare and shows a comparison's counts, change
// chart and notes. The reports document shows the Markdown source of the
// selected run's and comparison's reports, opens their files, asks for the
// run's report to be built again, and exports the run's report PDF to a file
// the user picks, in the background. The research document has a file of its
// own (AlgorithmResearchDocumentView.h).
// Reports written by research scripts are shown as plain text; they are opened
// in another application only from an explicit button.
#pragma once

#include "AlgorithmStudioKit/ReportsDocumentModel.h"
#include "Corvak/AlgorithmStudio/AlgorithmResearchDocumentView.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"
#include "PeloxComponents/Theme/Themed.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QIcon>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;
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
    // The runs the pickers hold, kept while they still make a pair.
    std::optional<ObjectStore::Uuid> m_baselineID;
    std::optional<ObjectStore::Uuid> m_candidateID;
};

// What it shows is worked out by AlgorithmStudioKit's reportsPage; the
// comparison's report is read from disk off the UI thread whenever its load
// key changes, and a read that a newer one overtook is dropped.
class AlgorithmReportsDocumentView : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT
public:
    explicit AlgorithmReportsDocumentView(QWidget* parent = nullptr);
    void show(const std::optional<RunRef>& run, const std::optional<std::string>& runReport,
              const std::optional<ComparisonRef>& comparison);
    // Where "Export PDF…" asks for the file, given the name it suggests; empty
    // when the user cancelled. A save dialog unless set.
    using SavePathChooser = std::function<QString(QWidget* parent, const QString& suggestedName)>;
    void setSavePathChooser(SavePathChooser choose) { m_choosePath = std::move(choose); }
    // Where the open buttons send a file; the desktop's default application unless set.
    using PathOpener = std::function<void(const std::string& path)>;
    void setPathOpener(PathOpener open) { m_openPath = std::move(open); }

    void themeDidChange() override;

signals:
    void regenerateReport(const Corvak::RunRef& run);

private:
    void rebuild();
    QWidget* button(const AlgorithmStudioKit::ReportButton& button, QWidget* parent);
    QIcon symbolIcon(const std::string& symbol) const;

    std::optional<RunRef> m_run;
    std::optional<std::string> m_runReport;
    std::optional<ComparisonRef> m_comparison;
    // Absent until the first show; then the key of the comparison report read last.
    std::optional<std::string> m_loadKey;
    std::optional<std::string> m_comparisonReport;
    SavePathChooser m_choosePath;
    PathOpener m_openPath;
    Concurrency::TaskOwner m_load;
    QWidget* m_page = nullptr;
    // The one button with a symbol, drawn again in the new theme's colours.
    QPointer<QPushButton> m_regenerate;
    std::string m_regenerateSymbol;
};

} // namespace Corvak
