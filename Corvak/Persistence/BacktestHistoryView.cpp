/*
 * Keeps a tree of saved runs in step with the store and turns its selection into a comparison
 * table or a deletion. reload fetches the runs and hands the old selection and expansion to
 * rebuildList, which replaces the rows and ends in updateComparison. Selection changes reach
 * updateComparison through the list's signal, or by a direct call where that signal is blocked.
 * The delete routes meet in requestDeletion, whose confirmation calls deletePendingRuns. State is
 * carried across a rebuild as run ids, because the tree items do not survive it.
 */
#include "Corvak/Persistence/BacktestHistoryView.h"

#include "Corvak/Persistence/BacktestCompareTable.h"
#include "Corvak/Persistence/BacktestRunRow.h"
#include "Corvak/Persistence/DeleteRunsConfirmation.h"

#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "platform/ObjectStore/StoreChangeSignal.h"

#include <QAction>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Corvak {

namespace {

// A run's id is stored as text under this role on its top-level item; the detail item below it
// gets none.
constexpr int idRole = Qt::UserRole;

QLabel* sectionHeader(const QString& text, QWidget* parent) {
    auto* header = new QLabel(text, parent);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    header->setForegroundRole(QPalette::PlaceholderText);
    return header;
}

// A null item, which itemAt gives over empty space, has no id, so callers must test the result
// before using it.
std::optional<ObjectStore::Uuid> idOf(const QTreeWidgetItem* item) {
    if (!item) {
        return std::nullopt;
    }
    return ObjectStore::Uuid::fromString(item->data(0, idRole).toString().toStdString());
}

} // namespace

BacktestHistoryView::BacktestHistoryView(ObjectStore::Container container, QWidget* parent)
    : QWidget(parent), m_container(std::move(container)) {
    m_pages = new QStackedWidget(this);

    auto* empty = new QWidget(m_pages);
    auto* emptyIcon = new QLabel(empty);
    emptyIcon->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(40, 40));
    emptyIcon->setAlignment(Qt::AlignCenter);
    auto* emptyTitle = new QLabel(tr("No Saved Runs"), empty);
    QFont titleFont = emptyTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    emptyTitle->setFont(titleFont);
    emptyTitle->setAlignment(Qt::AlignCenter);
    m_emptyDescription =
        new QLabel(tr("Run a backtest and choose Save Results to track your experiments here."), empty);
    m_emptyDescription->setWordWrap(true);
    m_emptyDescription->setAlignment(Qt::AlignCenter);
    m_emptyDescription->setForegroundRole(QPalette::PlaceholderText);
    auto* emptyLayout = new QVBoxLayout(empty);
    emptyLayout->addStretch();
    emptyLayout->addWidget(emptyIcon);
    emptyLayout->addWidget(emptyTitle);
    emptyLayout->addWidget(m_emptyDescription);
    emptyLayout->addStretch();

    auto* content = new QWidget(m_pages);
    m_comparisonHeader = sectionHeader(tr("Comparison"), content);
    m_compareHolder = new QWidget(content);
    auto* compareLayout = new QVBoxLayout(m_compareHolder);
    compareLayout->setContentsMargins(0, 0, 0, 0);
    m_list = new QTreeWidget(content);
    PeloxComponents::useSoftSelection(m_list);
    m_list->setHeaderHidden(true);
    m_list->setColumnCount(1);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->header()->setStretchLastSection(true);
    m_hint = new QLabel(content);
    m_hint->setWordWrap(true);
    m_hint->setForegroundRole(QPalette::PlaceholderText);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->addWidget(m_comparisonHeader);
    contentLayout->addWidget(m_compareHolder);
    contentLayout->addWidget(sectionHeader(tr("Saved Runs"), content));
    contentLayout->addWidget(m_list, 1);
    contentLayout->addWidget(m_hint);

    // The order matters: rebuildList and isShowingEmptyState rely on index 0 being the empty panel
    // and index 1 the list.
    m_pages->addWidget(empty);
    m_pages->addWidget(content);

    m_problem = new QLabel(this);
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #D70015;"));
    m_problem->hide();

    auto* layout = new QVBoxLayout(this);
    // The problem label sits outside the pages, so a failed read can be reported above the empty
    // panel as well.
    layout->addWidget(m_problem);
    layout->addWidget(m_pages, 1);

    // The list has the keyboard focus while the user works in it, so its key presses are caught
    // through a filter on it.
    m_list->installEventFilter(this);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &BacktestHistoryView::updateComparison);
    connect(m_list, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        if (QMenu* menu = contextMenuAt(position)) {
            // popup returns at once, so the menu has to outlive this handler. It is a child of the
            // view and would otherwise stay until the view goes; closing now deletes it.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(m_list->viewport()->mapToGlobal(position));
        }
    });

    auto* changes = new ObjectStore::StoreChangeSignal(m_container, this);
    connect(changes, &ObjectStore::StoreChangeSignal::changed, this, [this](const QStringList& types) {
        if (types.contains(QStringLiteral("BacktestRun"))) {
            reload();
        }
    });
    // The first fill comes last, since it uses the pages, list, hint and holder made above.
    reload();
}

BacktestHistoryView::~BacktestHistoryView() = default;

bool BacktestHistoryView::eventFilter(QObject* watched, QEvent* event) {
    // The platform's Delete command: Delete, or Backspace as some keyboards have it.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
            if (const RunSelection selected = selection(); !selected.empty()) {
                requestDeletion(selected);
            }
            // The key is consumed even when nothing is selected, so the list never handles it
            // itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Only run rows can appear here, because detail items are made without the selectable flag. The
// set loses the list order, which comparisonPair takes from m_runs instead.
RunSelection BacktestHistoryView::selection() const {
    RunSelection ids;
    for (const QTreeWidgetItem* item : m_list->selectedItems()) {
        if (const auto id = idOf(item)) {
            ids.insert(*id);
        }
    }
    return ids;
}

void BacktestHistoryView::setSelection(const RunSelection& ids) {
    // With the signal blocked, the comparison is worked out once at the end and not for each row
    // that changes. Ids that are not in the list are dropped.
    const QSignalBlocker blocker(m_list);
    m_list->clearSelection();
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        const auto id = idOf(item);
        item->setSelected(id && ids.count(*id) > 0);
    }
    updateComparison();
}

std::optional<std::pair<BacktestRunRef, BacktestRunRef>> BacktestHistoryView::comparisonPair() const {
    // The qualifier is needed: the member of the same name hides the free function.
    return Corvak::comparisonPair(m_runs, selection());
}

QString BacktestHistoryView::comparisonHint() const { return Corvak::comparisonHint(m_runs, selection()); }

QMessageBox* BacktestHistoryView::deleteConfirmation() const { return m_confirmation.data(); }

bool BacktestHistoryView::isShowingEmptyState() const { return m_pages->currentIndex() == 0; }

QString BacktestHistoryView::problem() const { return m_problem->isVisible() ? m_problem->text() : QString(); }

void BacktestHistoryView::showProblem(const QString& text) {
    m_problem->setText(text);
    m_problem->setVisible(!text.isEmpty());
}

void BacktestHistoryView::reload() {
    std::set<ObjectStore::Uuid> expanded;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        if (const auto id = idOf(item); id && item->isExpanded()) {
            expanded.insert(*id);
        }
    }
    // Selection and expansion must be read before rebuildList clears the tree that holds them.
    const RunSelection selected = selection();
    // Newest first is also what makes run A of a comparison the newer one, since comparisonPair
    // goes by position in this list.
    auto runs = m_container.mainContext().fetch(
        ObjectStore::FetchDescriptor<BacktestRun>().sortedBy(&BacktestRun::runDate, ObjectStore::SortOrder::reverse));
    if (!runs) {
        showProblem(tr("The saved runs could not be read: %1").arg(QString::fromStdString(runs.error().description)));
        m_runs.clear();
    } else {
        m_runs = std::move(*runs);
    }
    rebuildList(selected, expanded);
}

void BacktestHistoryView::rebuildList(const RunSelection& selected, const std::set<ObjectStore::Uuid>& expanded) {
    {
        // Clearing and selecting rows would otherwise run updateComparison against a half-built
        // tree. The block ends the blocker's scope before the single update below.
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        for (const BacktestRunRef& run : m_runs) {
            auto* item = new QTreeWidgetItem(m_list);
            item->setData(0, idRole, QString::fromStdString(run->id.toString()));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            auto* row = new BacktestRunRow(*run, m_list);
            item->setSizeHint(0, row->sizeHint());
            m_list->setItemWidget(item, 0, row);
            // The handler captures the id by value, as the loop's reference is gone by the time
            // the button is pressed. The button asks for this run alone, whatever else is
            // selected.
            const ObjectStore::Uuid id = run->id;
            connect(row, &BacktestRunRow::deleteRequested, this, [this, id] { requestDeletion({id}); });

            auto* detailItem = new QTreeWidgetItem(item);
            // Enabled but not selectable, so the details never count as a run in the selection.
            detailItem->setFlags(Qt::ItemIsEnabled);
            auto* details = new BacktestRunDetails(*run, m_list);
            detailItem->setSizeHint(0, details->sizeHint());
            m_list->setItemWidget(detailItem, 0, details);
            item->setExpanded(expanded.count(id) > 0);
            item->setSelected(selected.count(id) > 0);
        }
    }
    m_pages->setCurrentIndex(m_runs.empty() ? 0 : 1);
    // Forgetting the pair makes updateComparison build a new table even for the same two ids,
    // whose figures may have changed in the store.
    m_shownPair.reset();
    updateComparison();
}

void BacktestHistoryView::updateComparison() {
    const auto pair = comparisonPair();
    std::optional<std::pair<ObjectStore::Uuid, ObjectStore::Uuid>> ids;
    if (pair) {
        ids = std::make_pair(pair->first->id, pair->second->id);
    }
    // The table is kept while the same pair stays selected. The last test matters after
    // rebuildList has reset m_shownPair: with no pair both sides are empty and equal, yet an old
    // table may still have to go.
    if (ids != m_shownPair || (pair && !m_compareTable) || (!pair && m_compareTable)) {
        delete m_compareTable;
        // Cleared at once so that compareTable() gives null, not a deleted widget, when no pair
        // follows.
        m_compareTable = nullptr;
        if (pair) {
            m_compareTable = new BacktestCompareTable(*pair->first, *pair->second, m_compareHolder);
            m_compareHolder->layout()->addWidget(m_compareTable);
        }
        m_shownPair = ids;
    }
    m_comparisonHeader->setVisible(pair.has_value());
    m_compareHolder->setVisible(pair.has_value());
    const QString hint = comparisonHint();
    m_hint->setText(hint);
    m_hint->setVisible(!hint.isEmpty());
}

QMenu* BacktestHistoryView::contextMenuAt(const QPoint& position) {
    QTreeWidgetItem* item = m_list->itemAt(position);
    if (item && item->parent()) {
        item = item->parent(); // the details of a run belong to its row
    }
    const auto clicked = idOf(item);
    if (!clicked) {
        return nullptr;
    }
    RunSelection ids = selection();
    // A click inside the selection acts on all of it, a click outside it on the clicked run alone.
    // With A and B selected, a click on B offers to delete two runs and a click on C offers just
    // C.
    if (ids.count(*clicked) == 0) {
        ids = {*clicked};
    }
    auto* menu = new QMenu(this);
    const QString title = ids.size() == 1 ? tr("Delete Run") : tr("Delete %1 Runs").arg(ids.size());
    QAction* remove = menu->addAction(style()->standardIcon(QStyle::SP_TrashIcon), title);
    // The action holds its own copy of the ids, so a selection change while the menu is open does
    // not alter what it deletes.
    connect(remove, &QAction::triggered, this, [this, ids] { requestDeletion(ids); });
    return menu;
}

void BacktestHistoryView::requestDeletion(RunSelection ids) {
    if (ids.empty()) {
        return;
    }
    m_pendingDeletion = std::move(ids);
    // One confirmation is open at a time. A further request replaces the pending set and updates
    // the count in the open box, so the answer applies to the latest request.
    if (m_confirmation) {
        m_confirmation->setText(deleteRunsTitle(m_pendingDeletion.size()));
        return;
    }
    m_confirmation = openDeleteRunsConfirmation(
        this, m_pendingDeletion.size(), tr("Saved results, settings and notes can't be recovered."),
        [this](bool confirmed) {
            // Reset before deleting, so that deleteConfirmation() is already null while the list
            // reloads and a new request opens a new box.
            m_confirmation = nullptr;
            if (confirmed) {
                deletePendingRuns();
            }
            // After a refusal this is what drops the request; after a deletion the set is already
            // empty.
            m_pendingDeletion.clear();
        });
}

void BacktestHistoryView::deletePendingRuns() {
    if (m_pendingDeletion.empty()) {
        return;
    }
    ObjectStore::Context& context = m_container.mainContext();
    // The ids are matched against the listed runs, so a pending run that has since left the list
    // is skipped.
    for (const BacktestRunRef& run : m_runs) {
        if (m_pendingDeletion.count(run->id) > 0) {
            context.remove(run);
        }
    }
    // Worked out before the save, whose change notice can rebuild the list.
    RunSelection remaining = selection();
    for (const ObjectStore::Uuid& id : m_pendingDeletion) {
        remaining.erase(id);
    }
    // Cleared before the save, so a failed deletion leaves nothing pending and the user has to ask
    // again.
    m_pendingDeletion.clear();
    if (auto saved = context.save(); !saved) {
        // Drops the removals from the context, where a later save would otherwise still write
        // them. The list has not been touched and goes on showing the runs.
        context.rollback();
        showProblem(tr("The runs could not be deleted: %1").arg(QString::fromStdString(saved.error().description)));
        return;
    }
    showProblem({});
    // reload carries over whatever the tree has selected, so the reduced selection is set first.
    setSelection(remaining);
    reload(); // the save's change notice reloads too; this keeps the view right without one
}

} // namespace Corvak

#include "moc_BacktestHistoryView.cpp"
