/*
 * Builds a searchable, filterable table with a detail pane beside it: one abstract base does the
 * work, and two concrete workspaces supply the columns, texts, model and detail form. New rows go
 * into the source model first, then their keys pass through rowsChanged into m_state, which
 * decides what the proxy lets through. Filter, search and sort changes run applyFilters, which
 * refreshes the proxy, repairs the selection and redraws the inspector and controls. The selection
 * lives in m_state as a row id, and the table's highlight is derived from it. Key i in m_state
 * must describe row i of the source model.
 */
#include "Corvak/Account/AccountTableWorkspace.h"

#include "Corvak/Account/AccountDetailForms.h"
#include "Corvak/Account/AccountEmptyState.h"
#include "Corvak/Account/AccountFormat.h"
#include "Corvak/Account/AccountStatusStyle.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace Corvak {

using namespace Symbols::Literals;
namespace Schemas = SchwabTraderAPI::Components::Schemas;

namespace {

// Gives the time column a plain number to sort by, independent of how the time is written in the
// cell.
double seconds(Clock::Instant instant) {
    return Clock::toEpochSeconds(instant);
}

// Maps a picker to the member of AccountFilterSelection it edits, so one piece of menu code can
// read and write the four fields. The account case leaves the switch and shares the final return,
// which gives the function a result on every path.
std::optional<QString> AccountFilterSelection::*fieldOf(AccountTableWorkspace::Filter filter) {
    switch (filter) {
    case AccountTableWorkspace::Filter::status: return &AccountFilterSelection::status;
    case AccountTableWorkspace::Filter::type: return &AccountFilterSelection::type;
    case AccountTableWorkspace::Filter::effect: return &AccountFilterSelection::effect;
    case AccountTableWorkspace::Filter::account: break;
    }
    return &AccountFilterSelection::account;
}

// The reading counterpart of fieldOf: the values a picker can offer. It returns a reference into
// values, so the result must not be kept beyond that object.
const QStringList& choicesOf(const AccountFilterValues& values, AccountTableWorkspace::Filter filter) {
    switch (filter) {
    case AccountTableWorkspace::Filter::status: return values.statuses;
    case AccountTableWorkspace::Filter::type: return values.types;
    case AccountTableWorkspace::Filter::effect: return values.effects;
    case AccountTableWorkspace::Filter::account: break;
    }
    return values.accounts;
}

} // namespace

// Takes over the model and wires up the widgets. m_texts is declared first in the class, so it is
// already filled when m_noSelection reads it here; the texts parameter has been moved from by
// then.
AccountTableWorkspace::AccountTableWorkspace(Texts texts, AccountRowSortProxy::TextOrder order, QAbstractItemModel* model,
                                             std::vector<std::pair<int, int>> widths, QWidget* parent)
    : QWidget(parent), m_texts(std::move(texts)), m_model(model), m_proxy(new AccountRowSortProxy(order, this)),
      m_search(new QLineEdit(this)), m_progress(new QProgressBar(this)), m_filterButton(new QToolButton(this)),
      m_filterMenu(new QMenu(this)), m_inspectorToggle(new QToolButton(this)), m_status(new QLabel(this)),
      m_table(new QTableView(this)),
      m_noMatches(new AccountEmptyState("line.3.horizontal.decrease.circle"_symbol, {}, {}, QStringLiteral("Clear Filters"))),
      m_inspector(new QStackedWidget(this)),
      m_noSelection(new AccountEmptyState("sidebar.right"_symbol, m_texts.emptyInspectorTitle,
                                          m_texts.emptyInspectorDescription)) {
    model->setParent(this);
    m_proxy->setSourceModel(model);
    // The proxy asks m_state about a row by its number in the source model. A change in m_state
    // reaches the table through the refresh call in applyFilters.
    m_proxy->setRowFilter([this](int row) { return m_state.accepts(row); });

    m_search->setObjectName(QStringLiteral("workspaceSearch"));
    m_search->setPlaceholderText(QStringLiteral("Symbol, order or account"));
    m_search->setClearButtonEnabled(true);
    m_progress->setObjectName(QStringLiteral("workspaceProgress"));
    // An equal minimum and maximum of 0 turns a QProgressBar into a busy indicator, since the
    // length of a refresh is not known.
    m_progress->setRange(0, 0);
    m_progress->setMaximumWidth(60);
    m_progress->setMaximumHeight(8);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(QStringLiteral("Refreshing ") + m_texts.pluralNoun);
    m_filterButton->setObjectName(QStringLiteral("workspaceFilterButton"));
    m_filterButton->setText(QStringLiteral("Filter"));
    m_filterButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_filterButton->setToolTip(QStringLiteral("Filter ") + m_texts.pluralNoun);
    m_filterMenu->setObjectName(QStringLiteral("workspaceFilterMenu"));
    // The menu opens under the button; the button carries no menu arrow.
    connect(m_filterButton, &QToolButton::clicked, this, [this] {
        m_filterMenu->popup(m_filterButton->mapToGlobal(QPoint(0, m_filterButton->height())));
    });
    m_inspectorToggle->setObjectName(QStringLiteral("workspaceInspectorToggle"));
    m_inspectorToggle->setText(m_texts.detailsTitle);
    m_inspectorToggle->setCheckable(true);
    m_inspectorToggle->setChecked(true);
    m_inspectorToggle->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_status->setObjectName(QStringLiteral("workspaceStatusLine"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setForegroundRole(QPalette::PlaceholderText);
    m_table->setObjectName(QStringLiteral("workspaceTable"));
    m_table->setModel(m_proxy);
    setUpAccountTable(*m_table, widths);
    m_noMatches->setObjectName(QStringLiteral("workspaceNoMatches"));
    m_noSelection->setObjectName(QStringLiteral("workspaceNoSelection"));
    m_inspector->setObjectName(QStringLiteral("workspaceInspector"));
    // Narrow enough to leave a laptop's table its whole order numbers; a
    // value wider than the pane goes under its label and wraps.
    m_inspector->setMinimumWidth(240);
    m_inspector->setMaximumWidth(480);
    m_inspector->addWidget(m_noSelection);

    auto* bar = new QHBoxLayout;
    bar->addWidget(m_status, 1);
    bar->addWidget(m_progress);
    bar->addWidget(m_search, 1);
    bar->addWidget(m_filterButton);
    bar->addWidget(m_inspectorToggle);
    auto* tableArea = new QWidget(this);
    m_tableStack = new QStackedLayout(tableArea);
    // StackAll leaves the visibility of both widgets to refreshChrome, which shows one and hides
    // the other. The default mode would tie it to the stack's current widget instead.
    m_tableStack->setStackingMode(QStackedLayout::StackAll);
    m_tableStack->addWidget(m_noMatches);
    m_tableStack->addWidget(m_table);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(tableArea);
    splitter->addWidget(m_inspector);
    splitter->setStretchFactor(0, 1);
    // The inspector starts at its least width, so the table has the room of its columns.
    splitter->setSizes({720, 240});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);

    // Also fires when the clear button empties the field, so emptying the search brings the hidden
    // rows back through the same path.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_state.setSearchText(text);
        applyFilters(true);
    });
    connect(m_noMatches, &AccountEmptyState::buttonClicked, this, &AccountTableWorkspace::clearFilters);
    connect(m_inspectorToggle, &QToolButton::toggled, this, [this](bool shown) {
        m_inspector->setVisible(shown);
        refreshChrome();
    });
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this] { applyFilters(true); });
    // The selection model comes from the setModel call above, so this connection has to follow it.
    // Giving the table another model later would replace the selection model and lose the
    // connection.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // showSelection clears and sets the highlight itself, which emits this signal too. Without
        // the guard its clearing step would wipe the selected id from m_state and call
        // showSelection again from within itself.
        if (m_updatingSelection) {
            return;
        }
        const auto rows = m_table->selectionModel()->selectedRows();
        if (rows.isEmpty()) {
            m_state.setSelectedRowID(std::nullopt);
        } else {
            // The table reports proxy rows, which follow the current sort and filters, while
            // m_state counts in source order. Proxy row 0 may be source row 7, so the index is
            // mapped before the id is looked up.
            const int source = m_proxy->mapToSource(rows.front()).row();
            m_state.setSelectedRowID(m_state.rows()[static_cast<std::size_t>(source)].id);
        }
        showSelection();
    });
    // Column 0 is the time column in both workspaces, so the newest rows start on top. m_state
    // holds no rows yet, so showSelection finds nothing to show and does not reach makeDetail,
    // which is still pure virtual while this constructor runs.
    m_table->sortByColumn(0, Qt::DescendingOrder);
    // Sets the icons, tooltip and status text for the first time, whether or not the sort call
    // above has emitted a signal.
    refreshChrome();
}

QWidget* AccountTableWorkspace::inspector() const {
    return m_inspector;
}

QString AccountTableWorkspace::statusLine() const {
    return m_status->text();
}

// Walks the proxy from top to bottom and maps each row back to its source row to find its id, so
// the result reflects both the sort and the filters.
QStringList AccountTableWorkspace::visibleRowIDs() const {
    QStringList ids;
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        ids << m_state.rows()[static_cast<std::size_t>(m_proxy->mapToSource(m_proxy->index(row, 0)).row())].id;
    }
    return ids;
}

// The model must already hold the new rows, in the same order as the keys. m_state is filled first
// because the menu and the filtering both read it. Passing false to applyFilters leaves the
// revision and the scroll position alone, so a background refresh does not throw the reader back
// to the top.
void AccountTableWorkspace::rowsChanged(std::vector<AccountRowKeys> keys) {
    m_state.setRows(std::move(keys));
    // Makes showSelection build the detail form again even if the selected id sits at the same row
    // number, as the data behind that row may have changed.
    m_rowsReplaced = true;
    rebuildFilterMenu();
    applyFilters(false);
}

void AccountTableWorkspace::setFilter(AccountFilterSelection filter) {
    // Picking the entry that is already ticked ends here, without a new revision or a jump to the
    // top.
    if (filter == m_state.filter()) {
        return;
    }
    m_state.setFilter(std::move(filter));
    // The tick marks and the enabled state of Clear Filters are set while the menu is built, so a
    // new filter needs a new menu.
    rebuildFilterMenu();
    applyFilters(true);
}

// Empties the four picker choices and leaves the search field as it is.
void AccountTableWorkspace::clearFilters() {
    setFilter({});
}

// Stores the flags and times because refreshChrome also runs after filter and inspector changes.
// The relative age in the status line is therefore measured against the now given here and does
// not advance until the next call.
void AccountTableWorkspace::setStatus(bool isLoading, bool isUsingCache, std::optional<Clock::Instant> lastUpdated,
                                      Clock::Instant now) {
    m_isLoading = isLoading;
    m_isUsingCache = isUsingCache;
    m_lastUpdated = lastUpdated;
    m_now = now;
    refreshChrome();
}

// Brings the table, selection and controls in line with m_state. The order matters: the proxy is
// refreshed before its first row is read, and the selection is repaired before it is shown. If a
// search leaves no rows, first stays empty, the selection is dropped and the inspector falls back
// to m_noSelection.
void AccountTableWorkspace::applyFilters(bool raiseRevision) {
    if (raiseRevision) {
        m_state.raiseRevision();
    }
    m_proxy->refresh();
    std::optional<QString> first;
    if (m_proxy->rowCount() > 0) {
        first = m_state.rows()[static_cast<std::size_t>(m_proxy->mapToSource(m_proxy->index(0, 0)).row())].id;
    }
    m_state.repairSelection(first);
    if (raiseRevision) {
        m_table->scrollToTop();
    }
    showSelection();
    refreshChrome();
}

// Carries the selected id from m_state over to the table's highlight and the inspector. An empty
// id, or one that no row has, gives no source row and so the placeholder.
void AccountTableWorkspace::showSelection() {
    const auto& id = m_state.selectedRowID();
    const auto source = id ? m_state.rowOf(*id) : std::nullopt;
    // The table shows the selection only where the selected row is visible.
    m_updatingSelection = true;
    m_table->selectionModel()->clearSelection();
    if (source) {
        const auto index = m_proxy->mapFromSource(m_model->index(*source, 0));
        // A row that the filters hide has no place in the proxy, and mapping it gives an invalid
        // index; the highlight then stays cleared.
        if (index.isValid()) {
            // The index names one cell, and the Rows flag widens it to the whole row. Selecting
            // this way does not move the table's current index, so the view is not scrolled.
            m_table->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    m_updatingSelection = false;
    // The form stays while it shows the same row of the same rows, so a
    // keystroke that leaves the selection where it was does not build it again.
    const bool sameDetail = m_detail && source && m_detailRow == *source && !m_rowsReplaced;
    // Reset before the early return below, so one replacement of the rows forces one rebuild and
    // later keystrokes can keep the form.
    m_rowsReplaced = false;
    if (sameDetail) {
        m_inspector->setCurrentWidget(m_detail);
        return;
    }
    m_detailRow = source;
    if (m_detail) {
        // removeWidget takes the form out of the stack without deleting it. deleteLater then
        // destroys it once control is back in the event loop, not in the middle of the signal that
        // led here.
        m_inspector->removeWidget(m_detail);
        m_detail->deleteLater();
        m_detail = nullptr;
    }
    if (source) {
        m_detail = makeDetail(*source);
        // The stack becomes the parent of the form, which makeDetail returns without one.
        m_inspector->addWidget(m_detail);
        m_inspector->setCurrentWidget(m_detail);
    } else {
        m_inspector->setCurrentWidget(m_noSelection);
    }
}

// Builds the menu from the current rows and filter, one submenu per entry of m_texts.pickers. It
// has to run after either of them changes, since the entries do not update themselves.
void AccountTableWorkspace::rebuildFilterMenu() {
    m_filterMenu->clear();
    const auto& values = m_state.filterValues();
    for (const auto& [filter, title] : m_texts.pickers) {
        auto* picker = m_filterMenu->addMenu(title);
        picker->setObjectName(QStringLiteral("filterPicker-") + title);
        const auto& choices = choicesOf(values, filter);
        picker->setEnabled(!choices.isEmpty());
        // An action group is exclusive by default, so ticking one entry unticks the others of the
        // same picker.
        auto* group = new QActionGroup(picker);
        const auto field = fieldOf(filter);
        const auto& chosen = m_state.filter().*field;
        auto* any = picker->addAction(QStringLiteral("Any"));
        any->setCheckable(true);
        any->setChecked(!chosen);
        group->addAction(any);
        connect(any, &QAction::triggered, this, [this, field] {
            // Starts from a copy of the whole current filter and changes one field, so the choices
            // in the other pickers stay in force.
            auto next = m_state.filter();
            next.*field = std::nullopt;
            setFilter(next);
        });
        for (const auto& choice : choices) {
            // The label is for reading; the filter keeps and compares the raw value. Accounts are
            // shown as they are, as in the table's account column.
            auto* action = picker->addAction(filter == Filter::account ? choice : AccountFormat::displayLabel(choice));
            action->setCheckable(true);
            // An empty optional equals no string, so with nothing chosen Any alone is ticked.
            action->setChecked(chosen == choice);
            action->setData(choice);
            group->addAction(action);
            // choice is captured by value because the list it comes from is replaced with the next
            // set of rows.
            connect(action, &QAction::triggered, this, [this, field, choice] {
                auto next = m_state.filter();
                next.*field = choice;
                setFilter(next);
            });
        }
    }
    m_filterMenu->addSeparator();
    auto* clear = m_filterMenu->addAction(QStringLiteral("Clear Filters"));
    clear->setObjectName(QStringLiteral("filterClear"));
    clear->setEnabled(m_state.hasActiveFilters());
    connect(clear, &QAction::triggered, this, &AccountTableWorkspace::clearFilters);
}

// Derives the look of the controls from m_state, the proxy and the stored status flags. It keeps
// no state of its own, so it can be repeated after a change; the proxy must be refreshed first, as
// its row count is used here.
void AccountTableWorkspace::refreshChrome() {
    const bool active = m_state.hasActiveFilters();
    const auto& theme = PeloxComponents::resolvedTheme(this);
    const QColor tint = theme.color(PeloxComponents::ColorRole::primaryText);
    m_filterButton->setIcon(Symbols::icon(active ? "line.3.horizontal.decrease.circle.fill"_symbol
                                                 : "line.3.horizontal.decrease.circle"_symbol,
                                          tint));
    m_filterButton->setAccessibleDescription(active ? QStringLiteral("Filters on") : QStringLiteral("No filters"));
    m_inspectorToggle->setIcon(Symbols::icon("sidebar.right"_symbol, tint));
    m_inspectorToggle->setToolTip((m_inspectorToggle->isChecked() ? QStringLiteral("Hide ") : QStringLiteral("Show ")) +
                                  m_texts.detailsTitle.toLower());
    m_progress->setVisible(m_isLoading);
    m_status->setText(
        m_state.statusLine(m_texts.pluralNoun, m_proxy->rowCount(), m_isUsingCache, m_isLoading, m_lastUpdated, m_now));
    // Applies when there are rows but the filters or the search hide them. With no rows at all the
    // empty table stays visible, since loosening a filter would not help.
    const bool noMatches = m_proxy->rowCount() == 0 && !m_state.rows().empty();
    if (noMatches) {
        // A search text decides the message even when pickers are set as well. The button is
        // hidden then, because it clears the pickers and would leave the search in place.
        if (!m_state.searchText().isEmpty()) {
            m_noMatches->setTexts("magnifyingglass"_symbol,
                                  QStringLiteral("No Results for \u201C%1\u201D").arg(m_state.searchText()),
                                  QStringLiteral("Check the spelling or try a new search."));
            m_noMatches->button()->hide();
        } else {
            m_noMatches->setTexts("line.3.horizontal.decrease.circle"_symbol,
                                  QStringLiteral("No Matching ") + m_texts.pluralTitle,
                                  QStringLiteral("No %1 match the selected filters.").arg(m_texts.pluralNoun));
            m_noMatches->button()->show();
        }
    }
    m_noMatches->setVisible(noMatches);
    m_table->setVisible(!noMatches);
}

namespace {

// The strings fill the fields of Texts by position, so their order must follow the struct. The
// order of the pickers is the order of the submenus.
AccountTableWorkspace::Texts orderTexts() {
    using F = AccountTableWorkspace::Filter;
    return {QStringLiteral("order"), QStringLiteral("orders"), QStringLiteral("Orders"), QStringLiteral("Order Details"),
            QStringLiteral("No Order Selected"), QStringLiteral("Select an order to see its legs, fills and details."),
            {{F::status, QStringLiteral("Status")}, {F::type, QStringLiteral("Order Type")},
             {F::effect, QStringLiteral("Side")}, {F::account, QStringLiteral("Account")}}};
}

AccountTableWorkspace::Texts transactionTexts() {
    using F = AccountTableWorkspace::Filter;
    return {QStringLiteral("transaction"), QStringLiteral("transactions"), QStringLiteral("Transactions"),
            QStringLiteral("Transaction Details"), QStringLiteral("No Transaction Selected"),
            QStringLiteral("Select a transaction to see its executions, fees and details."),
            {{F::type, QStringLiteral("Type")}, {F::status, QStringLiteral("Status")},
             {F::effect, QStringLiteral("Effect")}, {F::account, QStringLiteral("Account")}}};
}

// Copies out the fields that filtering, searching and selection need, for either row type. It
// keeps the order of the rows, which is what lets a source row number index both the model and
// m_state.
template <typename Row>
std::vector<AccountRowKeys> keysOf(const std::vector<Row>& rows) {
    std::vector<AccountRowKeys> keys;
    keys.reserve(rows.size());
    for (const auto& row : rows) {
        keys.push_back({row.id, row.status, row.type, row.effect, row.account, row.searchText});
    }
    return keys;
}

// The columns both workspaces show alike.
template <typename R>
AccountTableColumn<R> timeColumn() {
    // The day over the time, as the instrument's two lines stand: a laptop's
    // table has no room for both on one line beside whole order numbers.
    return {.title = AccountFormat::timeColumnTitle(), .minimumWidth = 64, .idealWidth = 100,
            .text = [](const R& r) { return AccountFormat::tableTimeLines(r.eventDate).text; },
            .sortKey = [](const R& r) { return QVariant(seconds(r.eventDate)); },
            .secondary = [](const R& r) { return AccountFormat::tableTimeLines(r.eventDate).detail; },
            .keptWhole = true};
}

template <typename R>
AccountTableColumn<R> instrumentColumn() {
    // Sorts by the symbol, which need not be the text shown on the main line.
    return {.title = QStringLiteral("Instrument"), .minimumWidth = 160, .idealWidth = 280,
            .text = [](const R& r) { return r.instrument.text; },
            .sortKey = [](const R& r) { return QVariant(r.displaySymbol); },
            .secondary = [](const R& r) { return r.instrument.detail; },
            .emphasized = true, .mainLineKept = true};
}

template <typename R>
AccountTableColumn<R> quantityColumn() {
    // Sorts by the quantity and not by its text: as text \"100\" would come before \"20\", as
    // numbers 20 comes first.
    return {.title = QStringLiteral("Qty"), .minimumWidth = 34, .idealWidth = 60,
            .text = [](const R& r) { return r.quantityText; },
            .sortKey = [](const R& r) { return QVariant(r.quantity); }, .numeric = true};
}

template <typename R>
AccountTableColumn<R> priceColumn() {
    // As with the quantity, the price itself is the sort key and the formatted text is only for
    // show.
    return {.title = QStringLiteral("Price"), .minimumWidth = 56, .idealWidth = 84,
            .text = [](const R& r) { return r.priceText; },
            .sortKey = [](const R& r) { return QVariant(r.price); }, .numeric = true};
}

template <typename R>
AccountTableColumn<R> accountColumn() {
    return {.title = QStringLiteral("Account"), .minimumWidth = 56, .idealWidth = 72,
            .text = [](const R& r) { return r.account; },
            .sortKey = [](const R& r) { return QVariant(r.account); }, .keptWhole = true};
}

} // namespace

// Being static, this can be called for the base class's arguments before the object exists. Side
// and Status show readable labels but sort by the raw value, so rows with the same value stay
// together.
std::vector<AccountTableColumn<AccountOrderRow>> AccountOrdersTableWorkspace::columns() {
    using R = AccountOrderRow;
    using Tone = std::optional<LiveSimStudioKit::MarketTone>;
    return {timeColumn<R>(),
            instrumentColumn<R>(),
            {.title = QStringLiteral("Side"), .minimumWidth = 80, .idealWidth = 110,
             .text = [](const R& r) { return AccountStatusStyle::instructionLines(r.effect).text; },
             .sortKey = [](const R& r) { return QVariant(r.effect); },
             .secondary = [](const R& r) { return AccountStatusStyle::instructionLines(r.effect).detail; },
             .tone = [](const R& r) { return Tone(AccountStatusStyle::instructionTone(r.effect)); },
             .mainLineKept = true},
            quantityColumn<R>(),
            priceColumn<R>(),
            {.title = QStringLiteral("Status"), .minimumWidth = 80, .idealWidth = 120,
             .text = [](const R& r) { return AccountFormat::displayLabel(r.status); },
             .sortKey = [](const R& r) { return QVariant(r.status); },
             .tone = [](const R& r) { return Tone(AccountStatusStyle::statusTone(r.status)); },
             .symbol = [](const R& r) { return AccountStatusStyle::statusSymbol(r.status); },
             .mainLineKept = true},
            accountColumn<R>(),
            {.title = QStringLiteral("Order"), .minimumWidth = 72, .idealWidth = 120,
             .text = [](const R& r) { return r.orderNumber; },
             .sortKey = [](const R& r) { return QVariant(static_cast<double>(r.orderID)); },
             .secondaryStyle = true, .keptWhole = true}};
}

// The base class takes ownership of the model created here. The cast back is valid because
// sourceModel returns that same object; this m_model is set only after the base constructor has
// finished.
AccountOrdersTableWorkspace::AccountOrdersTableWorkspace(QWidget* parent)
    : AccountTableWorkspace(orderTexts(), AccountRowSortProxy::TextOrder::plain,
                            new AccountTableModel<AccountOrderRow>(columns()), columnWidths(columns()), parent) {
    setObjectName(QStringLiteral("accountOrdersWorkspace"));
    m_model = static_cast<AccountTableModel<AccountOrderRow>*>(sourceModel());
}

void AccountOrdersTableWorkspace::setOrders(const std::vector<Schemas::Order>& orders) {
    std::vector<AccountOrderRow> rows;
    rows.reserve(orders.size());
    for (const auto& order : orders) {
        rows.emplace_back(order);
    }
    // The keys are taken before the rows are moved into the model. The model is filled before
    // rowsChanged, which may call makeDetail and read the new rows from it.
    auto keys = keysOf(rows);
    m_model->setRows(std::move(rows));
    rowsChanged(std::move(keys));
}

// sourceRow comes from m_state, whose keys match the model's rows one for one, so it is within
// range once rowsChanged has run.
QWidget* AccountOrdersTableWorkspace::makeDetail(int sourceRow) {
    return new AccountOrderDetailForm(m_model->rows()[static_cast<std::size_t>(sourceRow)]);
}

// Net takes its tone from the amount itself and adds an arrow. Effect shows the type as its second
// line but sorts by the raw effect.
std::vector<AccountTableColumn<AccountTransactionRow>> AccountTransactionsTableWorkspace::columns() {
    using R = AccountTransactionRow;
    using Tone = std::optional<LiveSimStudioKit::MarketTone>;
    return {timeColumn<R>(),
            instrumentColumn<R>(),
            {.title = QStringLiteral("Effect"), .minimumWidth = 80, .idealWidth = 110,
             .text = [](const R& r) { return r.effectText; },
             .sortKey = [](const R& r) { return QVariant(r.effect); },
             .secondary = [](const R& r) { return r.typeText; },
             .mainLineKept = true},
            quantityColumn<R>(),
            priceColumn<R>(),
            {.title = QStringLiteral("Net"), .minimumWidth = 90, .idealWidth = 120,
             .text = [](const R& r) { return r.netAmountText; },
             .sortKey = [](const R& r) { return QVariant(r.netAmount); },
             .tone = [](const R& r) { return Tone(marketToneOf(r.netAmount)); },
             .toneArrow = true, .numeric = true},
            accountColumn<R>(),
            {.title = QStringLiteral("Order"), .minimumWidth = 72, .idealWidth = 120,
             .text = [](const R& r) { return r.orderNumber; },
             .sortKey = [](const R& r) { return QVariant(r.orderNumber); },
             .secondaryStyle = true, .keptWhole = true}};
}

// Same construction as the orders workspace, but text columns use the localizedStandard order.
AccountTransactionsTableWorkspace::AccountTransactionsTableWorkspace(QWidget* parent)
    : AccountTableWorkspace(transactionTexts(), AccountRowSortProxy::TextOrder::localizedStandard,
                            new AccountTableModel<AccountTransactionRow>(columns()), columnWidths(columns()), parent) {
    setObjectName(QStringLiteral("accountTransactionsWorkspace"));
    m_model = static_cast<AccountTableModel<AccountTransactionRow>*>(sourceModel());
}

// Follows the same sequence as setOrders: keys first, then the model, then rowsChanged.
void AccountTransactionsTableWorkspace::setTransactions(const std::vector<Schemas::Transaction>& transactions) {
    std::vector<AccountTransactionRow> rows;
    rows.reserve(transactions.size());
    for (const auto& transaction : transactions) {
        rows.emplace_back(transaction);
    }
    auto keys = keysOf(rows);
    m_model->setRows(std::move(rows));
    rowsChanged(std::move(keys));
}

QWidget* AccountTransactionsTableWorkspace::makeDetail(int sourceRow) {
    return new AccountTransactionDetailForm(m_model->rows()[static_cast<std::size_t>(sourceRow)]);
}

} // namespace Corvak

#include "moc_AccountTableWorkspace.cpp"
