// The Algorithm Studio section: the browser of runs and comparisons on the
// left, the document of the chosen pane in the middle and the inspector on
// the right, under a toolbar with the pane picker and the launch, doctor,
// cancel and inspector actions. It works over the window's one coordinator
// (kept by the feature state, so leaving the section and coming back shows
// the same run, console and Cancel), keeps the selection consistent through
// StudioSelection, and loads the selected run's artifact folder off the UI
// thread, keyed by the run's loadable state so that a late load of an
// earlier run or state is dropped.
#pragma once

#include "AlgorithmStudioKit/LaunchRules.h"
#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "AlgorithmStudioKit/StudioSelection.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace Corvak {

class AlgorithmComparisonDocumentView;
class AlgorithmReportsDocumentView;
class AlgorithmResearchDocumentView;
class AlgorithmRunDocumentView;
class AlgorithmStudioBrowser;
class AlgorithmStudioInspector;
class AlgorithmStudioSettingsView;

class AlgorithmStudioView : public QWidget {
    Q_OBJECT
public:
    // Asks for a saved study folder; none when the dialog was cancelled.
    using FolderChooser = std::function<std::optional<QString>(QWidget* parent)>;

    AlgorithmStudioView(std::shared_ptr<AlgorithmRunCoordinator> coordinator, FolderChooser chooseStudy = {},
                        QWidget* parent = nullptr);
    ~AlgorithmStudioView() override;

    // The section as the shell shows it: the window's coordinator from its
    // feature state (made there on first use over the main store).
    static QWidget* section(QWidget* parent);

    AlgorithmRunCoordinator& coordinator() const { return *m_coordinator; }
    const AlgorithmStudioKit::StudioSelection& selection() const { return m_selection; }
    const std::optional<AlgorithmStudioKit::RunArtifactsSnapshot>& runSnapshot() const { return m_snapshot; }
    AlgorithmStudioBrowser* browser() const { return m_browser; }
    AlgorithmStudioInspector* inspector() const { return m_inspector; }
    QWidget* currentDocument() const;
    QDialog* launchSheet() const { return m_sheet.data(); }
    bool isInspectorPresented() const;
    // Reads the records again (the store's live query).
    void reloadRecords();

signals:
    // The selected run's snapshot was stored (for tests and the benchmark).
    void snapshotApplied();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildToolbar(QWidget* bar);
    // The inspector toggle's symbol in the palette's button text colour.
    void refreshInspectorToggleIcon();
    void applySelection(const AlgorithmStudioKit::StudioSelection& next);
    void refreshDocument();
    void loadSnapshotIfNeeded();
    void showLaunchSheet(AlgorithmStudioKit::AlgorithmLaunchKind kind);
    void openStockStudy();
    void cancelRun();
    void regenerate(const RunRef& run);
    void continueStudy(const RunRef& run, AlgorithmStudioKit::StockResearchStage stage);
    void updateRunningControls();
    void refreshConfigPaths();
    std::optional<RunRef> selectedRun() const;
    std::optional<ComparisonRef> selectedComparison() const;

    std::shared_ptr<AlgorithmRunCoordinator> m_coordinator;
    FolderChooser m_chooseStudy;
    AlgorithmStudioKit::StudioSelection m_selection;
    std::vector<RunRef> m_runs;
    std::vector<ComparisonRef> m_comparisons;
    std::optional<AlgorithmStudioKit::RunArtifactsSnapshot> m_snapshot;
    std::optional<AlgorithmStudioKit::RunArtifactsKey> m_loadingKey;
    Concurrency::TaskOwner m_snapshotTask;
    Concurrency::TaskOwner m_configTask;
    Concurrency::TaskOwner m_openTask;
    std::optional<std::string> m_configRepository;
    QPointer<QDialog> m_sheet;

    QTabBar* m_panePicker = nullptr;
    QPushButton* m_stockMenu = nullptr;
    QPushButton* m_doctor = nullptr;
    QPushButton* m_fetch = nullptr;
    QPushButton* m_backtest = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_inspectorToggle = nullptr;
    AlgorithmStudioBrowser* m_browser = nullptr;
    QStackedWidget* m_documents = nullptr;
    QWidget* m_emptyRuns = nullptr;
    AlgorithmRunDocumentView* m_runDocument = nullptr;
    AlgorithmComparisonDocumentView* m_comparisonDocument = nullptr;
    AlgorithmReportsDocumentView* m_reportsDocument = nullptr;
    AlgorithmResearchDocumentView* m_researchDocument = nullptr;
    AlgorithmStudioSettingsView* m_settingsView = nullptr;
    AlgorithmStudioInspector* m_inspector = nullptr;
    bool m_refreshQueued = false;
};

} // namespace Corvak
