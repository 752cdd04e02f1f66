// The studio's left column: one list of the stored runs and comparisons in
// the order given (newest first), the single selection that decides what the
// document and the inspector show, a context menu on every row for the
// record's files and follow-up actions, and a status bar under the list with
// the coordinator's busy state and status line. The browser writes only the
// selection; follow-up actions go up to the window through signals.
#pragma once

#include "AlgorithmStudioKit/LaunchConfigurations.h"
#include "AlgorithmStudioKit/StudioSelection.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;

namespace Corvak {

class StudioLabel;
class StudioSymbol;

class AlgorithmStudioBrowser : public QWidget {
    Q_OBJECT
public:
    explicit AlgorithmStudioBrowser(AlgorithmRunCoordinator& coordinator, QWidget* parent = nullptr);

    void setRecords(const std::vector<RunRef>& runs, const std::vector<ComparisonRef>& comparisons);
    std::optional<AlgorithmStudioKit::AlgorithmStudioItem> selection() const;
    // Highlights the item's row (none clears); emits nothing.
    void setSelection(std::optional<AlgorithmStudioKit::AlgorithmStudioItem> item);

    QListWidget* list() const { return m_list; }
    // The context menu of a row, as a right click shows it; the caller owns it.
    QMenu* contextMenu(const AlgorithmStudioKit::AlgorithmStudioItem& item, QWidget* parent);
    // The status bar's accessible text: "Running. " and the status while busy.
    QString statusAccessibleText() const;

signals:
    void selectionChanged(std::optional<AlgorithmStudioKit::AlgorithmStudioItem> item);
    void regenerateReport(const Corvak::RunRef& run);
    void continueStockResearch(const Corvak::RunRef& run, AlgorithmStudioKit::StockResearchStage stage);

private:
    void rebuild();
    void updateStatusBar();

    AlgorithmRunCoordinator& m_coordinator;
    std::vector<RunRef> m_runs;
    std::vector<ComparisonRef> m_comparisons;
    QListWidget* m_list;
    QWidget* m_statusBar;
    QProgressBar* m_busy;
    StudioSymbol* m_idle;
    StudioLabel* m_status;
    bool m_updating = false;
};

} // namespace Corvak
