/*
 * Describes two sortable position tables as lists of columns and wires each table to its data. A
 * column carries small functions that give a row's shown text, its sort key and, for some, a
 * second line or a tone. Rows live in a source model, and the view looks at that model through a
 * sort proxy, so a row number in the view is not a row number in the model. New rows go into the
 * model first and the proxy is refreshed after. Reading ids back in table order takes the same
 * path in reverse, from proxy row to source row.
 */
#include "Corvak/Account/AccountPositionTables.h"

#include "Corvak/Account/AccountFormat.h"
#include "Corvak/AccountHistory/AccountNumberMask.h"

#include <QHeaderView>

namespace Corvak {

namespace {

using Tone = std::optional<LiveSimStudioKit::MarketTone>;

// Walks the rows as the proxy orders them and looks each one up in the model's own vector. With
// source rows a, b, c sorted to c, a, b, it returns c, a, b. The row type needs an `id` that a
// QStringList accepts, which is why the closed positions, whose ids are standard strings, have a
// loop of their own.
template <typename Row>
QStringList idsInOrder(const AccountRowSortProxy& proxy, const AccountTableModel<Row>& model) {
    QStringList ids;
    for (int row = 0; row < proxy.rowCount(); ++row) {
        // The proxy's row must go through mapToSource before it indexes the vector. Using `row`
        // directly would give the ids in model order, whatever the sort.
        ids << model.rows()[static_cast<std::size_t>(proxy.mapToSource(proxy.index(row, 0)).row())].id;
    }
    return ids;
}

} // namespace

// Takes the first line of the same split whose second line positionDetailText shows, so the two
// lines of a cell match as long as both pass the same symbol and description.
QString positionSymbolText(const PositionInfo& position) {
    return AccountFormat::instrumentLines(position.symbol, position.description).text;
}

// Either part may be empty, and the dot is placed only between two filled parts. A description
// without an account stands alone, an account without a description stands alone, and with both
// empty the result is empty.
QString positionDetailText(const PositionInfo& position) {
    const QString description = AccountFormat::instrumentLines(position.symbol, position.description).detail;
    if (position.account.isEmpty()) {
        return description;
    }
    if (description.isEmpty()) {
        return position.account;
    }
    return description + QStringLiteral(" \u00B7 ") + position.account;
}

// The index in front keeps ids distinct when a position id occurs twice: "X" at places 0 and 3
// becomes "0|X" and "3|X". An id therefore holds for this list only. If the same positions arrive
// in another order, their ids change, so don't keep one across updates.
std::vector<AccountPositionRow> AccountPositionRow::rows(const std::vector<PositionInfo>& positions) {
    std::vector<AccountPositionRow> rows;
    rows.reserve(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        rows.push_back({QString::number(i) + QLatin1Char('|') + positions[i].id, positions[i]});
    }
    return rows;
}

// The order of the columns is part of the contract with the constructor, which picks its first
// sort by column number. Text and sort key are separate functions so that numbers sort as numbers:
// as formatted text, "$1,000.00" would come before "$900.00".
std::vector<AccountTableColumn<AccountPositionRow>> AccountPositionsTable::columns() {
    using R = AccountPositionRow;
    std::vector<AccountTableColumn<R>> columns;
    // Sorts by the raw symbol, not by the contract text that the cell shows for an option.
    columns.push_back({.title = QStringLiteral("Symbol"), .minimumWidth = 140, .idealWidth = 260,
                       .text = [](const R& r) { return positionSymbolText(r.position); },
                       .sortKey = [](const R& r) { return QVariant(r.position.symbol); },
                       .secondary = [](const R& r) { return positionDetailText(r.position); },
                       .emphasized = true});
    columns.push_back({.title = QStringLiteral("Type"), .minimumWidth = 60, .idealWidth = 90,
                       .text = [](const R& r) { return AccountFormat::displayLabel(r.position.assetType); },
                       .sortKey = [](const R& r) { return QVariant(r.position.assetType); },
                       .secondaryStyle = true});
    // Text and key both use the signed quantity, so -10 sorts below 5 and not above it.
    columns.push_back({.title = QStringLiteral("Qty"), .minimumWidth = 44, .idealWidth = 64,
                       .text = [](const R& r) { return AccountFormat::quantityText(r.position.signedQuantity()); },
                       .sortKey = [](const R& r) { return QVariant(r.position.signedQuantity()); }, .numeric = true});
    columns.push_back({.title = QStringLiteral("Avg Price"), .minimumWidth = 72, .idealWidth = 96,
                       .text = [](const R& r) { return AccountFormat::currencyText(r.position.averagePrice); },
                       .sortKey = [](const R& r) { return QVariant(r.position.averagePrice); }, .numeric = true});
    // This is column 4 counting from zero, the one the constructor sorts by. Inserting or removing
    // a column before it means changing that number too.
    columns.push_back({.title = QStringLiteral("Market Value"), .minimumWidth = 90, .idealWidth = 120,
                       .text = [](const R& r) { return AccountFormat::currencyText(r.position.marketValue); },
                       .sortKey = [](const R& r) { return QVariant(r.position.marketValue); }, .numeric = true});
    // The tone and the sort key read the same raw amount, while the text is formatted by the
    // position itself.
    columns.push_back({.title = QStringLiteral("Day P/L"), .minimumWidth = 96, .idealWidth = 120,
                       .text = [](const R& r) { return r.position.currentDayPLText(); },
                       .sortKey = [](const R& r) { return QVariant(r.position.currentDayPL); },
                       .tone = [](const R& r) { return Tone(marketToneOf(r.position.currentDayPL)); },
                       .toneArrow = true, .numeric = true});
    // Coloured by its own percentage, not by the amount in the column before it, and without that
    // column's arrow.
    columns.push_back({.title = QStringLiteral("Day %"), .minimumWidth = 60, .idealWidth = 80,
                       .text = [](const R& r) { return r.position.currentDayPLPercentText(); },
                       .sortKey = [](const R& r) { return QVariant(r.position.currentDayPLPercent); },
                       .tone = [](const R& r) { return Tone(marketToneOf(r.position.currentDayPLPercent)); }, .numeric = true});
    return columns;
}

// columns() is static, so it can run in the initializer list. It is called twice, once for the
// model and once for the widths, and both lists match because they come from the same function.
// Model and proxy are children of the table, which deletes them.
AccountPositionsTable::AccountPositionsTable(QWidget* parent)
    : QTableView(parent), m_model(new AccountTableModel<AccountPositionRow>(columns(), this)),
      m_proxy(new AccountRowSortProxy(AccountRowSortProxy::TextOrder::plain, this)) {
    setObjectName(QStringLiteral("accountPositionsTable"));
    m_proxy->setSourceModel(m_model);
    setModel(m_proxy);
    setUpAccountTable(*this, columnWidths(columns()));
    setSelectionMode(QAbstractItemView::NoSelection);
    // Counting from zero, column 4 is Market Value. The sort comes after setModel because the view
    // passes it on to the model it holds at that time.
    sortByColumn(4, Qt::DescendingOrder);
}

// The proxy is refreshed once the model already holds the new rows; the other way round it would
// work on the old ones. The vector is taken by value and moved on, so a caller that moves its list
// in avoids a copy.
void AccountPositionsTable::setRows(std::vector<AccountPositionRow> rows) {
    m_model->setRows(std::move(rows));
    m_proxy->refresh();
}

QStringList AccountPositionsTable::rowIDs() const {
    return idsInOrder(*m_proxy, *m_model);
}

// Follows the same scheme as the open positions, but this row type holds standard strings, which
// are converted each time a cell or key is asked for.
std::vector<AccountTableColumn<AccountClosedPosition>> AccountClosedPositionsTable::columns() {
    using R = AccountClosedPosition;
    // The column functions below capture this helper by value. They live on in the returned
    // columns after this function has ended, so a capture by reference would dangle.
    const auto text = [](const std::string& value) { return QString::fromStdString(value); };
    std::vector<AccountTableColumn<R>> columns;
    columns.push_back({.title = QStringLiteral("Symbol"), .minimumWidth = 140, .idealWidth = 240,
                       .text = [text](const R& r) {
                           return AccountFormat::instrumentLines(text(r.symbol), text(r.instrumentDescription)).text;
                       },
                       .sortKey = [text](const R& r) { return QVariant(text(r.symbol)); },
                       .secondary = [text](const R& r) {
                           return AccountFormat::instrumentLines(text(r.symbol), text(r.instrumentDescription)).detail;
                       },
                       .emphasized = true});
    columns.push_back({.title = QStringLiteral("Type"), .minimumWidth = 60, .idealWidth = 90,
                       .text = [text](const R& r) { return AccountFormat::displayLabel(text(r.assetType)); },
                       .sortKey = [text](const R& r) { return QVariant(text(r.assetType)); },
                       .secondaryStyle = true});
    // The sort key is the masked text as well, so rows are ordered by what the cell shows.
    columns.push_back({.title = QStringLiteral("Account"), .minimumWidth = 60, .idealWidth = 80,
                       // The stored mask keeps the last four as well: shown as every screen masks a number.
                       .text = [](const R& r) { return displayMaskedStoredAccountNumber(r.accountNumberMasked); },
                       .sortKey = [](const R& r) { return QVariant(displayMaskedStoredAccountNumber(r.accountNumberMasked)); },
                       .secondaryStyle = true});
    columns.push_back({.title = QStringLiteral("Last Qty"), .minimumWidth = 52, .idealWidth = 70,
                       .text = [](const R& r) { return AccountFormat::quantityText(r.quantity); },
                       .sortKey = [](const R& r) { return QVariant(r.quantity); }, .numeric = true});
    columns.push_back({.title = QStringLiteral("Avg Price"), .minimumWidth = 72, .idealWidth = 96,
                       .text = [](const R& r) { return AccountFormat::currencyText(r.averagePrice); },
                       .sortKey = [](const R& r) { return QVariant(r.averagePrice); }, .numeric = true});
    columns.push_back({.title = QStringLiteral("Last Value"), .minimumWidth = 80, .idealWidth = 110,
                       .text = [](const R& r) { return AccountFormat::currencyText(r.marketValue); },
                       .sortKey = [](const R& r) { return QVariant(r.marketValue); }, .numeric = true});
    columns.push_back({.title = QStringLiteral("Last Open P/L"), .minimumWidth = 96, .idealWidth = 120,
                       .text = [](const R& r) { return AccountFormat::signedCurrencyText(r.openProfitLoss); },
                       .sortKey = [](const R& r) { return QVariant(r.openProfitLoss); },
                       .tone = [](const R& r) { return Tone(marketToneOf(r.openProfitLoss)); },
                       .toneArrow = true, .numeric = true});
    // Dates are never cut ("May 16, 2025" needs a little more than 100 px).
    columns.push_back({.title = QStringLiteral("First Seen"), .minimumWidth = 80, .idealWidth = 112,
                       .text = [](const R& r) { return AccountFormat::dayText(r.firstSeenAt); },
                       .sortKey = [](const R& r) { return QVariant(Clock::toEpochSeconds(r.firstSeenAt)); },
                       .secondaryStyle = true, .keptWhole = true});
    // Sorts by seconds since the epoch, not by the day text, which would put "Apr 2" before "Jan
    // 5" in any year. Two positions closed on the same day show the same text but still sort by
    // time. This is column 8 counting from zero, which the constructor relies on.
    columns.push_back({.title = QStringLiteral("Closed"), .minimumWidth = 80, .idealWidth = 112,
                       .text = [](const R& r) { return AccountFormat::dayText(r.closedAt); },
                       .sortKey = [](const R& r) { return QVariant(Clock::toEpochSeconds(r.closedAt)); },
                       .keptWhole = true});
    return columns;
}

AccountClosedPositionsTable::AccountClosedPositionsTable(QWidget* parent)
    : QTableView(parent), m_model(new AccountTableModel<AccountClosedPosition>(columns(), this)),
      m_proxy(new AccountRowSortProxy(AccountRowSortProxy::TextOrder::plain, this)) {
    setObjectName(QStringLiteral("accountClosedPositionsTable"));
    m_proxy->setSourceModel(m_model);
    setModel(m_proxy);
    setUpAccountTable(*this, columnWidths(columns()));
    setSelectionMode(QAbstractItemView::NoSelection);
    // Column 8 is Closed, and descending seconds put the latest first. The number has to follow
    // any change to the column order.
    sortByColumn(8, Qt::DescendingOrder);
}

// As with the open positions, the model is filled before the proxy is refreshed.
void AccountClosedPositionsTable::setPositions(std::vector<AccountClosedPosition> positions) {
    m_model->setRows(std::move(positions));
    m_proxy->refresh();
}

// Does the work of idsInOrder with one more step, since these ids must be converted before they
// fit into the list.
QStringList AccountClosedPositionsTable::rowIDs() const {
    QStringList ids;
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        ids << QString::fromStdString(
            m_model->rows()[static_cast<std::size_t>(m_proxy->mapToSource(m_proxy->index(row, 0)).row())].id);
    }
    return ids;
}

} // namespace Corvak

#include "moc_AccountPositionTables.cpp"
