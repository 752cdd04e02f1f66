// The History tab of the Price Action section: every saved price-action run
// of the main store, newest first, whatever its symbol, following the store
// as runs are saved or deleted. Each row shows the label and date, the
// symbol, "<n> trades · Win <p> · PF <x> · Max DD <y>" and the notes (at most
// three lines). Runs are deleted after a confirmation, one or several at a
// time: a row's Delete button (that run alone, whatever the selection), the
// context menu over the selection, or the Delete key. With no runs, "No
// Saved Runs" takes the whole view.
//
// Deletions are written through a context of the main store at once; a
// failure is shown above the list and changes nothing. Main thread only.
#pragma once

#include "Corvak/Persistence/PriceActionBacktestRun.h"
#include "platform/ObjectStore/Container.h"
#include "platform/ObjectStore/Ref.h"

#include <QPointer>
#include <QWidget>

#include <set>
#include <vector>

class QLabel;
class QListWidget;
class QMenu;
class QMessageBox;
class QStackedWidget;

namespace Corvak {

class PriceActionHistoryView final : public QWidget {
    Q_OBJECT
public:
    using RunIds = std::set<ObjectStore::Uuid>;

    explicit PriceActionHistoryView(ObjectStore::Container container, QWidget* parent = nullptr);

    const std::vector<ObjectStore::Ref<PriceActionBacktestRun>>& runs() const { return m_runs; }
    RunIds selection() const;
    void setSelection(const RunIds& ids);
    const RunIds& pendingDeletion() const { return m_pendingDeletion; }

    // Asks for the confirmation of deleting these runs; nothing for none.
    void requestDeletion(RunIds ids);
    // Deletes the pending runs and takes them out of the selection.
    void deletePendingRuns();
    // The menu for a point of the list: the selection when the row under it is
    // selected, else that row alone; null over empty space.
    QMenu* contextMenuAt(const QPoint& position);

    bool isShowingEmptyState() const;
    QListWidget* list() const { return m_list; }
    QMessageBox* deleteConfirmation() const;
    QString problem() const;

public slots:
    void reload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showProblem(const QString& text);

    ObjectStore::Container m_container;
    std::vector<ObjectStore::Ref<PriceActionBacktestRun>> m_runs;
    RunIds m_pendingDeletion;
    QStackedWidget* m_pages;
    QListWidget* m_list;
    QLabel* m_problem;
    QPointer<QMessageBox> m_confirmation;
};

} // namespace Corvak
