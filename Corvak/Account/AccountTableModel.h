// The tables of the Account section, model/view: a model over a list of
// display rows whose columns are declared once (title, widths, cell text, an
// optional second line, an optional market tone, and the sort key), a sort
// proxy that filters through a predicate and sorts stably (rows that compare
// equal keep the model's order), and a delegate that paints the cells from
// the current theme.
//
// Sort keys are numbers (dates as seconds since 1970) or texts. Texts compare
// by one of two rules, chosen per table: plain (case-sensitive, by code
// point) or localized standard (ignoring case, runs of digits by value).
#pragma once

#include "LiveSimStudioKit/MarketTone.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>
#include <vector>

class QTableView;

namespace Corvak {

enum AccountTableRole {
    sortKeyRole = Qt::UserRole + 1,
    secondaryTextRole,  // a second line under the text
    toneRole,           // a MarketTone (int) that colours the text
    symbolRole,         // a symbol name drawn before the text in the text's colour
    secondaryStyleRole, // the whole cell in the secondary text colour
    emphasisRole,       // the text in semibold
    keptWholeRole,      // header data: the column's texts are never cut (figures and times)
    mainLineKeptRole,   // header data: the column's first lines are never cut; its second lines may elide
};

template <typename Row>
struct AccountTableColumn {
    QString title;
    int minimumWidth = 60;
    int idealWidth = 100;
    std::function<QString(const Row&)> text;
    std::function<QVariant(const Row&)> sortKey;
    std::function<QString(const Row&)> secondary = {};
    std::function<std::optional<LiveSimStudioKit::MarketTone>(const Row&)> tone = {};
    // The symbol before the text; with a tone and no symbol function, the tone's arrow when toneArrow is set.
    std::function<const char*(const Row&)> symbol = {};
    bool toneArrow = false;
    bool secondaryStyle = false;
    bool emphasized = false;
    // A figure (amount, price, count): right-aligned in its cell and under its header.
    bool numeric = false;
    // A text that is never cut though it is not right-aligned, such as a time.
    bool keptWhole = false;
    // A text a trader reads in every row (the instrument, the side, the
    // status): a narrow table cuts its second line, never its first.
    bool mainLineKept = false;
};

// What one column asks of the table's width.
struct AccountColumnSpan {
    int minimum = 0;
    int ideal = 0;
    // What the header and the cells need to show in full.
    int needed = 0;
    // A figure column (or a time) is never cut: it gets what it needs even past its ideal.
    bool numeric = false;
    // What the column's title needs; a text column never shrinks below it.
    int header = 0;
    // What the widest first line of its cells needs, for a column whose first
    // lines are never cut (0 for the others); it never shrinks below that either.
    int mainLine = 0;
};

// The column widths for `available` pixels. Each column gets at least its
// minimum and what its content needs (a text column at most its ideal); with
// room to spare, columns grow towards their ideal widths in proportion to what
// each lacks. When those widths do not fit, the text columns give up width,
// the widest first, down to what their titles need (their cells then elide,
// with the whole text as the tooltip), so the table fits rather than hide
// columns behind a sideways scroll bar; a figure keeps all it needs, and a
// column whose first lines are kept keeps what they need. Only when even
// that does not fit does the table scroll sideways.
std::vector<int> fitColumnWidths(int available, const std::vector<AccountColumnSpan>& spans);

// The tone of an amount: bullish above 0, bearish below, neutral otherwise.
LiveSimStudioKit::MarketTone marketToneOf(double value);
// The arrow (or dash, or warning sign) of a tone.
const char* toneSymbol(LiveSimStudioKit::MarketTone tone);

template <typename Row>
class AccountTableModel final : public QAbstractTableModel {
public:
    explicit AccountTableModel(std::vector<AccountTableColumn<Row>> columns, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_columns(std::move(columns)) {}

    void setRows(std::vector<Row> rows) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    const std::vector<Row>& rows() const { return m_rows; }
    const std::vector<AccountTableColumn<Row>>& columns() const { return m_columns; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnCount()) {
            return m_columns[section].title;
        }
        if (orientation == Qt::Horizontal && role == keptWholeRole && section < columnCount()) {
            return m_columns[section].numeric || m_columns[section].keptWhole;
        }
        if (orientation == Qt::Horizontal && role == mainLineKeptRole && section < columnCount()) {
            return m_columns[section].mainLineKept;
        }
        if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section < columnCount()) {
            return QVariant::fromValue(Qt::Alignment(
                (m_columns[section].numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
        }
        return {};
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
            return {};
        }
        const Row& row = m_rows[static_cast<std::size_t>(index.row())];
        const auto& column = m_columns[static_cast<std::size_t>(index.column())];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return column.text(row);
        case Qt::ToolTipRole: {
            // The whole text, for a cell that a narrow column elides.
            const QString secondary = column.secondary ? column.secondary(row) : QString();
            return secondary.isEmpty() ? column.text(row) : column.text(row) + QLatin1Char('\n') + secondary;
        }
        case sortKeyRole:
            return column.sortKey(row);
        case secondaryTextRole:
            return column.secondary ? QVariant(column.secondary(row)) : QVariant();
        case toneRole:
            if (column.tone) {
                if (const auto tone = column.tone(row)) {
                    return static_cast<int>(*tone);
                }
            }
            return {};
        case symbolRole:
            if (column.symbol) {
                return QString::fromLatin1(column.symbol(row));
            }
            if (column.toneArrow && column.tone) {
                if (const auto tone = column.tone(row)) {
                    return QString::fromLatin1(toneSymbol(*tone));
                }
            }
            return {};
        case secondaryStyleRole:
            return column.secondaryStyle;
        case emphasisRole:
            return column.emphasized;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment((column.numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
        default:
            return {};
        }
    }

private:
    std::vector<AccountTableColumn<Row>> m_columns;
    std::vector<Row> m_rows;
};

// Sorting compares each row's rank in its column (PeloxPatternKit's
// sortRanks): the ranks of a column come from one stable sort of all the
// source rows by their sort keys, made the first time the column sorts after
// the rows changed, so a keystroke that filters anew sorts what passes by
// plain integers instead of reading and comparing keys again.
class AccountRowSortProxy final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    enum class TextOrder { plain, localizedStandard };

    explicit AccountRowSortProxy(TextOrder order, QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;
    // Which source rows pass; all when unset.
    void setRowFilter(std::function<bool(int sourceRow)> accepts);
    // Filters and sorts anew (after the filter's inputs changed).
    void refresh();

    // Negative, zero or positive: how two sort keys of a column order, ascending.
    int compareKeys(const QVariant& a, const QVariant& b) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    const std::vector<int>& ranksOf(int column) const;

    TextOrder m_order;
    QCollator m_collator;
    std::function<bool(int)> m_accepts;
    // By column; empty until the column first sorts after the rows changed.
    mutable std::vector<std::vector<int>> m_ranks;
};

// Paints a cell: its text (semibold when emphasized, in the tone's colour, or
// in the secondary colour) after its symbol, and a second line in the
// caption font and the secondary colour.
class AccountCellDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The width paint() needs to show the cell's first line (its symbol and text) whole.
    static int mainLineWidth(const QStyleOptionViewItem& option, const QModelIndex& index);
};

// A table view for these models: the delegate, row selection, sortable
// headers, and each column at its ideal width (never below its minimum).
void setUpAccountTable(QTableView& view, const std::vector<std::pair<int, int>>& widths);

template <typename Row>
std::vector<std::pair<int, int>> columnWidths(const std::vector<AccountTableColumn<Row>>& columns) {
    std::vector<std::pair<int, int>> widths;
    for (const auto& column : columns) {
        widths.emplace_back(column.minimumWidth, column.idealWidth);
    }
    return widths;
}

} // namespace Corvak
