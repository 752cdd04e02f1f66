// The list of saved mean-reversion back-test runs of the main store, newest
// first, refreshed whenever a save changes BacktestRun records. The user can
// expand a run for more figures, select exactly two to see them compared at
// the top of the list, and delete one or several after a confirmation (the
// row's delete button, the context menu over the selection, or the Delete
// key). With no runs, a "No Saved Runs" panel takes the whole view.
//
// Deletions go through the container's main context and are saved at once.
// Plain Qt widgets for now; the design system restyles them later. Lives on
// the main thread.
#pragma once

#include "Corvak/Persistence/BacktestComparison.h"

#include "platform/ObjectStore/Container.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <set>
#include <vector>

class QLabel;
class QMenu;
class QMessageBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace Corvak {

class BacktestCompareTable;

class BacktestHistoryView : public QWidget {
    Q_OBJECT

public:
    explicit BacktestHistoryView(ObjectStore::Container container, QWidget* parent = nullptr);
    ~BacktestHistoryView() override;

    const std::vector<BacktestRunRef>& runs() const { return m_runs; }
    RunSelection selection() const;
    void setSelection(const RunSelection& ids);
    const RunSelection& pendingDeletion() const { return m_pendingDeletion; }

    std::optional<std::pair<BacktestRunRef, BacktestRunRef>> comparisonPair() const;
    QString comparisonHint() const;

    // Asks to delete these runs: shows the confirmation while the set is not empty.
    void requestDeletion(RunSelection ids);
    // Deletes the runs awaiting deletion, clears them from the selection and
    // from the pending set.
    void deletePendingRuns();
    // The context menu for a point of the list's viewport; null over empty space.
    QMenu* contextMenuAt(const QPoint& position);

    bool isShowingEmptyState() const;
    QTreeWidget* list() const { return m_list; }
    BacktestCompareTable* compareTable() const { return m_compareTable; }
    QLabel* hintLabel() const { return m_hint; }
    QMessageBox* deleteConfirmation() const;
    // What went wrong reading or deleting, or empty.
    QString problem() const;

public slots:
    void reload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildList(const RunSelection& selected, const std::set<ObjectStore::Uuid>& expanded);
    void updateComparison();
    void showProblem(const QString& text);

    ObjectStore::Container m_container;
    std::vector<BacktestRunRef> m_runs;
    RunSelection m_pendingDeletion;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_emptyDescription = nullptr;
    QLabel* m_problem = nullptr;
    QLabel* m_comparisonHeader = nullptr;
    BacktestCompareTable* m_compareTable = nullptr;
    QWidget* m_compareHolder = nullptr;
    QTreeWidget* m_list = nullptr;
    QLabel* m_hint = nullptr;
    QPointer<QMessageBox> m_confirmation;
    std::optional<std::pair<ObjectStore::Uuid, ObjectStore::Uuid>> m_shownPair;
};

} // namespace Corvak
