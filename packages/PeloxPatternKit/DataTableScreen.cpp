/*
 * Shows one source as a table or, at accessibility text sizes, as a compact list, with a search
 * field above and an empty state when no row is left. Both views share one proxy, which filters
 * and sorts. The selection is kept as an item id apart from the views: a user's click goes through
 * choose to setSelection, which updates both views and then tells listeners. A flag, m_showing,
 * marks stretches in which the views change their selection by themselves, so that choose ignores
 * them.
 */
#include "PeloxPatternKit/DataTableScreen.h"

#include "PeloxPatternKit/Data/SelectionRepair.h"
#include "PeloxPatternKit/DataTableProxy.h"
#include "PeloxPatternKit/DataTableSource.h"
#include "PeloxPatternKit/EmptyStateView.h"
#include "PeloxPatternKit/ListRowDelegate.h"
#include "PeloxPatternKit/AccessibilityTextSize.h"

#include "PeloxDesignSystem/FieldStyles.h"
#include "PeloxDesignSystem/ListStyles.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace PeloxPatternKit {

using namespace Symbols::Literals;

DataTableScreen::DataTableScreen(DataTableSource* source, QWidget* parent)
    : Themed<QWidget>(parent), m_source(source) {
    setObjectName(QStringLiteral("dataTableScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(8);
    m_search = new PeloxDesignSystem::BrandSearchField(this);
    m_search->setObjectName(QStringLiteral("data-table-search"));
    m_search->setPlaceholderText(tr("Search items"));
    auto* searchRow = new QVBoxLayout;
    searchRow->setContentsMargins(16, 0, 16, 0);
    searchRow->addWidget(m_search);
    layout->addLayout(searchRow);

    // While rows come and go, the views move their current row by themselves,
    // selecting it; only the user's choice may reach the caller's selection.
    // These connections come before the proxy's, so they run first.
    const auto guard = [this] { m_showing = true; };
    // The flag stays up through the whole source change and is lowered in sourceChanged, after the
    // proxy has been sorted again.
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, guard);
    connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, guard);
    connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, guard);
    connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, guard);
    m_proxy = new DataTableProxy(this);
    m_proxy->setTableSource(source);

    m_data = new QStackedWidget(this);
    m_table = new QTableView(m_data);
    m_table->setObjectName(QStringLiteral("data-table-columns"));
    m_table->setModel(m_proxy);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    PeloxDesignSystem::brandTableTreatment(m_table);
    m_table->verticalHeader()->hide();
    // The first column takes the free width; the others keep a fixed default,
    // since fitting columns to their contents would read every row.
    m_table->horizontalHeader()->setDefaultSectionSize(120);
    // This addresses a section by its index, so the model must be set already and have at least
    // one column.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    // Qt's own header sorting would sort the model by one column. Clicks are handled through
    // sectionClicked below, which can build an order of several keys.
    m_table->setSortingEnabled(false);
    m_compact = new QListView(m_data);
    m_compact->setObjectName(QStringLiteral("data-table-compact"));
    m_compact->setModel(m_proxy);
    PeloxDesignSystem::brandListTreatment(m_compact);
    m_compact->setSelectionMode(QAbstractItemView::SingleSelection);
    // The view does not take ownership of a delegate, so the list is made its parent.
    m_compact->setItemDelegate(new ListRowDelegate(m_compact, DataTableSource::compactTitleRole));
    m_data->addWidget(m_table);
    m_data->addWidget(m_compact);
    layout->addWidget(m_data, 1);

    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The clear button exists only while there is something to clear; it
        // empties the query and leaves the field.
        // The action is removed after the current event, since emptying the
        // field may happen inside the action itself.
        if (text.isEmpty()) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Checked again because text may have been entered between the queuing and
                    // this call; the button then has to stay.
                    if (m_search->text().isEmpty()) {
                        m_search->setClearAction({});
                    }
                },
                Qt::QueuedConnection);
        } else if (!m_search->hasClearButton()) {
            m_search->setClearAction([field = m_search] {
                field->clear();
                field->clearFocus();
            });
        }
        // Filtering takes rows out of the views, which may select another row. The guard keeps
        // that from the caller, and rowsChanged then restores the shown selection. The signal goes
        // out last, so a listener already sees the new visible rows.
        m_showing = true;
        m_proxy->setQuery(text);
        m_showing = false;
        rowsChanged();
        emit queryChanged(text);
    });
    connect(m_search, &QLineEdit::returnPressed, m_search, &QWidget::clearFocus);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        const TableSortOrder order = sortOrderAfterHeaderClick(m_proxy->tableSortOrder(), column);
        setSortOrder(order);
        // Sent only for a header click; setSortOrder itself does not report an order set by code.
        emit sortOrderChanged(order);
    });
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_table), static_cast<QAbstractItemView*>(m_compact)}) {
        // Selection, not the current index: the view moves its current index by
        // itself when rows go away, but only the user selects a row.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, view] {
            const QModelIndexList rows = view->selectionModel()->selectedRows();
            // An emptied selection is ignored, so a view that loses its selected row does not
            // clear the caller's choice.
            if (!rows.isEmpty()) {
                choose(rows.front());
            }
        });
    }
    // Connected after the proxy was given the source. Slots run in the order of connection, so the
    // proxy has renewed its texts, ranks and rows before sourceChanged reads them.
    connect(source, &QAbstractItemModel::modelReset, this, &DataTableScreen::sourceChanged);
    connect(source, &QAbstractItemModel::rowsInserted, this, &DataTableScreen::sourceChanged);
    connect(source, &QAbstractItemModel::rowsRemoved, this, &DataTableScreen::sourceChanged);
    connect(source, &QAbstractItemModel::layoutChanged, this, &DataTableScreen::sourceChanged);
    // The starting ids, against which sourceChanged tells whether the items themselves have
    // changed.
    for (int row = 0; row < source->rowCount(); ++row) {
        m_ids.push_back(source->itemId(row));
    }
    rowsChanged();
    updateLayout();
}

DataTableScreen::~DataTableScreen() = default;

void DataTableScreen::setSelection(const std::optional<QString>& id) {
    // Stops repeats: showing or choosing the id that is already selected sends no signal.
    if (id == m_selection) {
        return;
    }
    // Stored before showSelection, which reads it. The id is not checked against the source: an
    // unknown one is kept, and the views then show no selection.
    m_selection = id;
    showSelection();
    emit selectionChanged(m_selection);
}

const TableSortOrder& DataTableScreen::sortOrder() const {
    return m_proxy->tableSortOrder();
}

void DataTableScreen::setSortOrder(const TableSortOrder& order) {
    // Sorting moves rows inside the views, so their selection signals are held back until the
    // order is in place. The selected item may now be in another row, hence showSelection at the
    // end.
    m_showing = true;
    m_proxy->setTableSortOrder(order);
    m_showing = false;
    if (order.empty()) {
        m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    } else {
        m_table->horizontalHeader()->setSortIndicator(order.front().column,
                                                      order.front().ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    showSelection();
}

QString DataTableScreen::query() const {
    return m_search->text();
}

void DataTableScreen::setQuery(const QString& query) {
    // The text change runs the same handler as typing, so filtering, the clear button and
    // queryChanged follow from it.
    m_search->setText(query);
}

bool DataTableScreen::usesCompactLayout() const {
    return usesAccessibilityTextSize(this);
}

QStringList DataTableScreen::visibleIds() const {
    return m_proxy->visibleIds();
}

bool DataTableScreen::event(QEvent* event) {
    // The choice between table and list depends on the text size, so it is made again on a theme
    // change.
    if (designThemeChanged(event)) {
        updateLayout();
    }
    return Themed<QWidget>::event(event);
}

void DataTableScreen::themeDidChange() {
    updateLayout();
    Themed<QWidget>::themeDidChange();
}

void DataTableScreen::sourceChanged() {
    std::vector<QString> ids;
    ids.reserve(static_cast<std::size_t>(m_source->rowCount()));
    for (int row = 0; row < m_source->rowCount(); ++row) {
        ids.push_back(m_source->itemId(row));
    }
    // Order counts too, so moved items also lead to a repair, while a reset that brings back the
    // same ids leaves the selection alone.
    const bool idsChanged = ids != m_ids;
    m_ids = std::move(ids);
    // The proxy does not sort by itself after a change, so new rows would stay out of order
    // without this. It runs while the flag is still up, as sorting moves the views' rows.
    m_proxy->sort(0);
    m_showing = false;
    rowsChanged();
    if (idsChanged) {
        // The old selection is matched with the new ids. If the repair changes it, setSelection
        // updates the views and reports it, so nothing is left to do here.
        const auto repaired = repairedSelection(m_selection, m_ids);
        if (repaired != m_selection) {
            setSelection(repaired);
            return;
        }
    }
    showSelection();
}

void DataTableScreen::rowsChanged() {
    // The empty state is built anew each time because it takes the current query. The pointer must
    // be null before updateLayout, which does nothing while an empty state exists.
    if (m_emptyState != nullptr) {
        m_data->removeWidget(m_emptyState);
        // Deleted later rather than at once, so the widget outlives an event that may still be
        // running in it.
        m_emptyState->deleteLater();
        m_emptyState = nullptr;
    }
    if (m_proxy->rowCount() == 0) {
        m_emptyState = noItemsState(m_search->text(), QString::fromLatin1("tablecells"_symbol));
        m_data->addWidget(m_emptyState);
        m_data->setCurrentWidget(m_emptyState);
    } else {
        updateLayout();
    }
    showSelection();
}

void DataTableScreen::updateLayout() {
    // The empty state takes precedence; a theme change must not bring an empty table to the front.
    if (m_emptyState != nullptr) {
        return;
    }
    m_data->setCurrentWidget(usesCompactLayout() ? static_cast<QWidget*>(m_compact) : m_table);
}

void DataTableScreen::showSelection() {
    // Selecting in the views sends their signals, which would come back through choose as if the
    // user had clicked. The flag is lowered at the end whatever it was before, so a call from
    // within a guarded stretch ends that guard.
    m_showing = true;
    int proxyRow = -1;
    if (m_selection) {
        // Only visible rows are searched. If the query hides the selected item, the views show
        // none, but m_selection stays, and the row is selected again once the query lets it
        // through.
        for (int row = 0; row < m_proxy->rowCount(); ++row) {
            if (m_source->itemId(m_proxy->mapToSource(m_proxy->index(row, 0)).row()) == *m_selection) {
                proxyRow = row;
                break;
            }
        }
    }
    // Both views are updated, including the hidden one, so the same row is selected after a switch
    // of layout.
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_table), static_cast<QAbstractItemView*>(m_compact)}) {
        if (proxyRow >= 0) {
            view->selectionModel()->setCurrentIndex(m_proxy->index(proxyRow, 0),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        } else {
            // This clears the current index as well as the selection.
            view->selectionModel()->clear();
        }
    }
    m_showing = false;
}

void DataTableScreen::choose(const QModelIndex& proxyIndex) {
    if (m_showing || !proxyIndex.isValid()) {
        return;
    }
    // The row in the view is a proxy row, while the source gives ids by its own rows, so it has to
    // be mapped first.
    setSelection(m_source->itemId(m_proxy->mapToSource(proxyIndex).row()));
}

} // namespace PeloxPatternKit

#include "moc_DataTableScreen.cpp"
