/*
 * Sorts and filters account rows, paints their one- or two-line cells, and shares a table's width
 * among its columns. The sort proxy turns each column's keys into integer ranks, kept until the
 * source signals a change. The delegate reads text, tone, symbol and style through item roles, and
 * its width hints feed the fitter, which builds one span per column and applies what
 * fitColumnWidths returns. Painting and measuring share fonts, margins and icon size, so a change
 * to one needs the same change in the other. setUpAccountTable ties these to a view and expects
 * the view's model to be set already.
 */
#include "Corvak/Account/AccountTableModel.h"

#include "Corvak/LiveSimulation/MarketToneLabel.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxPatternKit/Data/TableSortOrder.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QStyle>
#include <QPainter>
#include <QTableView>

#include <algorithm>
#include <vector>

namespace Corvak {

using namespace Symbols::Literals;
using LiveSimStudioKit::MarketTone;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

// Zero fails both comparisons and so does NaN, so either one comes out neutral.
LiveSimStudioKit::MarketTone marketToneOf(double value) {
    if (value > 0) {
        return MarketTone::bullish;
    }
    if (value < 0) {
        return MarketTone::bearish;
    }
    return MarketTone::neutral;
}

// Neutral leaves the switch instead of returning, so the dash also answers a value outside the
// enumerators.
const char* toneSymbol(MarketTone tone) {
    switch (tone) {
    case MarketTone::bullish: return "arrow.up.right"_symbol;
    case MarketTone::bearish: return "arrow.down.right"_symbol;
    case MarketTone::caution: return "exclamationmark.triangle"_symbol;
    case MarketTone::neutral: break;
    }
    return "minus"_symbol;
}

AccountRowSortProxy::AccountRowSortProxy(TextOrder order, QObject* parent) : QSortFilterProxyModel(parent), m_order(order) {
    // Numeric mode compares runs of digits by value and matters only for the localizedStandard
    // order; plain order bypasses the collator.
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    setSortRole(sortKeyRole);
    // With dynamic sorting off, changed cell data does not by itself filter or sort the rows
    // again; the owner calls refresh() when they should be.
    setDynamicSortFilter(false);
}

void AccountRowSortProxy::setSourceModel(QAbstractItemModel* model) {
    if (sourceModel() != nullptr) {
        // The lambdas below use this proxy as their context object, so this one call removes them
        // from the old source; otherwise its signals would go on clearing the ranks of the new
        // one.
        disconnect(sourceModel(), nullptr, this, nullptr);
    }
    // The ranks must be gone before the proxy sorts the changed rows, so these
    // connections come before setSourceModel's own.
    if (model != nullptr) {
        const auto forget = [this] { m_ranks.clear(); };
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, forget);
        connect(model, &QAbstractItemModel::modelReset, this, forget);
        connect(model, &QAbstractItemModel::rowsInserted, this, forget);
        connect(model, &QAbstractItemModel::rowsRemoved, this, forget);
        connect(model, &QAbstractItemModel::rowsMoved, this, forget);
        connect(model, &QAbstractItemModel::dataChanged, this, forget);
        connect(model, &QAbstractItemModel::layoutChanged, this, forget);
    }
    // Ranks belong to the rows of one source. Two sources with equal row counts would pass the
    // size check in ranksOf(), so a switch has to clear them explicitly.
    m_ranks.clear();
    QSortFilterProxyModel::setSourceModel(model);
}

// Only stores the predicate, which takes source row numbers; the rows shown follow once refresh()
// runs. An empty function lets every row pass.
void AccountRowSortProxy::setRowFilter(std::function<bool(int)> accepts) {
    m_accepts = std::move(accepts);
}

void AccountRowSortProxy::refresh() {
    // Dropping the mapping filters every row again; the proxy sorts the rows
    // that pass by the current column as it rebuilds the mapping.
    invalidate();
}

bool AccountRowSortProxy::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return !m_accepts || m_accepts(sourceRow);
}

// One text among the two keys makes both compare as text. "Item 2" against "Item 10" gives 1 in
// plain order, since '2' is above '1', and -1 in localizedStandard order, since 2 is below 10.
// Results are reduced to -1, 0 or 1.
int AccountRowSortProxy::compareKeys(const QVariant& a, const QVariant& b) const {
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString) {
        const int result = m_order == TextOrder::plain ? QString::compare(a.toString(), b.toString(), Qt::CaseSensitive)
                                                       : m_collator.compare(a.toString(), b.toString());
        return result < 0 ? -1 : (result > 0 ? 1 : 0);
    }
    // Keys that are not texts compare as doubles; one that cannot be converted counts as 0.
    const double x = a.toDouble();
    const double y = b.toDouble();
    return x < y ? -1 : (y < x ? 1 : 0);
}

// Fills the cache on demand, which is why m_ranks is mutable. The reference returned points into
// m_ranks, so a later call for a higher column, which may resize it, or a clear can invalidate it;
// use it at once, as lessThan() does.
const std::vector<int>& AccountRowSortProxy::ranksOf(int column) const {
    const auto* source = sourceModel();
    const int rows = source->rowCount();
    // Grows the list up to the asked column: sorting column 3 first makes four entries, and the
    // three before it stay empty until they are needed.
    if (static_cast<std::size_t>(column) >= m_ranks.size()) {
        m_ranks.resize(static_cast<std::size_t>(column) + 1);
    }
    auto& ranks = m_ranks[static_cast<std::size_t>(column)];
    // The size tells whether the ranks are usable: a cleared entry has 0 and is rebuilt unless the
    // source is empty too. A change that keeps the row count goes unseen here, so the connections
    // in setSourceModel() must clear the ranks.
    if (ranks.size() != static_cast<std::size_t>(rows)) {
        // Each key is read once; the sort then compares the keys read.
        std::vector<QVariant> keys;
        keys.reserve(static_cast<std::size_t>(rows));
        for (int row = 0; row < rows; ++row) {
            keys.push_back(source->index(row, column).data(sortKeyRole));
        }
        ranks = PeloxPatternKit::sortRanks(keys.size(), [&](int a, int b) {
            return compareKeys(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)]);
        });
    }
    return ranks;
}

// Both indexes are the source's, so their rows address the ranks directly, whatever rows the
// filter lets through.
bool AccountRowSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const auto& ranks = ranksOf(left.column());
    const auto a = static_cast<std::size_t>(left.row());
    const auto b = static_cast<std::size_t>(right.row());
    // A row beyond the ranks compares by its keys, read on the spot.
    if (a >= ranks.size() || b >= ranks.size()) {
        return compareKeys(left.data(sortKeyRole), right.data(sortKeyRole)) < 0;
    }
    return ranks[a] < ranks[b];
}

void AccountCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem base = option;
    initStyleOption(&base, index);
    // The style draws background, selection and focus from this option; with the text left in, it
    // would be drawn a second time under the text painted below.
    base.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &base, painter, widget);

    const auto& theme = PeloxComponents::resolvedTheme(widget);
    // The side margins take 12 pixels, and the width hints add 16, which leaves a little slack. A
    // text of 50 pixels gets a hint of 66, an area of 54 and a text rectangle of 53, so it is not
    // elided.
    const QRect area = option.rect.adjusted(6, 2, -6, -2);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QString secondary = index.data(secondaryTextRole).toString();
    const QVariant tone = index.data(toneRole);
    const bool selected = option.state & QStyle::State_Selected;

    QFont font = theme.font(FontRole::body);
    if (index.data(emphasisRole).toBool()) {
        font.setWeight(QFont::DemiBold);
    }
    // Later choices override earlier ones: the secondary or primary colour first, then the tone,
    // then the selection's text colour, which keeps the text legible on the highlight.
    QColor color = theme.color(index.data(secondaryStyleRole).toBool() ? ColorRole::secondaryText : ColorRole::primaryText);
    int x = area.left();
    if (tone.isValid()) {
        color = MarketToneLabel::color(static_cast<MarketTone>(tone.toInt()), theme);
    }
    if (selected) {
        color = option.palette.color(QPalette::HighlightedText);
    }
    const Qt::Alignment horizontal =
        index.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight ? Qt::AlignRight : Qt::AlignLeft;
    if (const QString symbol = index.data(symbolRole).toString(); !symbol.isEmpty()) {
        // The icon is 4 pixels smaller than the line and has a gap of 4 after it, so icon and gap
        // together take exactly one line height: at a height of 16, 12 + 4. mainLineContentWidth()
        // counts on the same sum.
        const int size = QFontMetrics(font).height() - 4;
        // Before the text: at the leading edge, or just left of a right-aligned figure.
        const int textWidth = std::min(QFontMetrics(font).horizontalAdvance(text), area.width() - size - 4);
        const int iconX = horizontal == Qt::AlignRight ? area.right() - textWidth - size - 4 : x;
        const QRect iconRect(iconX, area.top() + (area.height() - size) / 2, size, size);
        painter->drawPixmap(iconRect, Symbols::pixmap(symbol, size, color, painter->device()->devicePixelRatioF()));
        // Moves the text start past the icon. For right-aligned text this narrows the rectangle
        // from the left, so a long figure elides before it reaches the icon.
        x += size + 4;
    }
    painter->save();
    QFontMetrics metrics(font);
    const QFont captionFont = theme.font(FontRole::caption);
    const QFontMetrics captionMetrics(captionFont);
    // Both lines and the 2 pixels between them are centred as one block, so a cell without a
    // second line keeps its text in the middle of the row.
    const int block = metrics.height() + (secondary.isEmpty() ? 0 : captionMetrics.height() + 2);
    int y = area.top() + (area.height() - block) / 2;
    painter->setFont(font);
    painter->setPen(color);
    const QRect textRect(x, y, area.right() - x, metrics.height());
    painter->drawText(textRect, horizontal | Qt::AlignVCenter, metrics.elidedText(text, Qt::ElideRight, textRect.width()));
    if (!secondary.isEmpty()) {
        y += metrics.height() + 2;
        painter->setFont(captionFont);
        painter->setPen(selected ? color : theme.color(ColorRole::secondaryText));
        // The second line starts at the cell's margin, not under the text beside the icon. That is
        // why sizeHint() compares its bare width with the icon and text together.
        const QRect lineRect(area.left(), y, area.width(), captionMetrics.height());
        painter->drawText(lineRect, horizontal | Qt::AlignVCenter,
                          captionMetrics.elidedText(secondary, Qt::ElideRight, lineRect.width()));
    }
    painter->restore();
}

namespace {

// Has to pick the same font as paint(), weight included: semibold text is usually wider, and
// measuring it in the normal weight would make cells elide.
QFont mainLineFont(const QStyleOptionViewItem& option, const QModelIndex& index) {
    QFont font = PeloxComponents::resolvedTheme(option.widget).font(FontRole::body);
    if (index.data(emphasisRole).toBool()) {
        font.setWeight(QFont::DemiBold);
    }
    return font;
}

// The first line's symbol and text, without the cell's margins.
int mainLineContentWidth(const QFontMetrics& metrics, const QModelIndex& index) {
    int width = metrics.horizontalAdvance(index.data().toString());
    if (!index.data(symbolRole).toString().isEmpty()) {
        width += metrics.height() - 4 + 4;
    }
    return width;
}

} // namespace

// Leaves the second line out, so a column may shrink to this width and cut only its captions.
int AccountCellDelegate::mainLineWidth(const QStyleOptionViewItem& option, const QModelIndex& index) {
    return mainLineContentWidth(QFontMetrics(mainLineFont(option, index)), index) + 16;
}

QSize AccountCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The width paint() needs: the margins, the symbol and the wider of the two lines.
    const QFontMetrics metrics(mainLineFont(option, index));
    int width = mainLineContentWidth(metrics, index);
    int height = metrics.height() + 10;
    if (const QString secondary = index.data(secondaryTextRole).toString(); !secondary.isEmpty()) {
        const QFontMetrics caption(PeloxComponents::resolvedTheme(option.widget).font(FontRole::caption));
        height += caption.height() + 2;
        width = std::max(width, caption.horizontalAdvance(secondary));
    }
    return {width + 16, height};
}

namespace {

// Fits the columns to the viewport on every resize and whenever the rows change.
//
// A cell's width hint lays out its texts, so the hints are kept by source row
// and column: a keystroke in the search shows rows that were mostly measured
// before, and re-filtering never changes a row's cells. The kept hints are
// dropped before the source's rows change, and when the fonts the delegate
// measures with (the theme's) are no longer those they were measured in.
class ColumnFitter final : public QObject {
public:
    // The view is the parent and deletes the fitter, so the reference to it stays valid. The
    // filter sits on the viewport, whose width is what the columns share and which also changes
    // when a vertical scroll bar takes room.
    ColumnFitter(QTableView& view, std::vector<std::pair<int, int>> widths)
        : QObject(&view), m_view(view), m_widths(std::move(widths)) {
        view.viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            fit();
        }
        // The event is only observed; returning true would keep the viewport from handling its own
        // resize.
        return false;
    }

    void watch(QAbstractItemModel* model) {
        if (!model) {
            return;
        }
        connect(model, &QAbstractItemModel::modelReset, this, &ColumnFitter::fit);
        connect(model, &QAbstractItemModel::layoutChanged, this, &ColumnFitter::fit);
        connect(model, &QAbstractItemModel::rowsInserted, this, &ColumnFitter::fit);
        if (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model); proxy && proxy->sourceModel()) {
            // Hints are kept only for a view on a proxy with a source. For another model m_proxy
            // stays null and cellsWidth() measures each time.
            m_proxy = proxy;
            auto* source = proxy->sourceModel();
            // The proxy passes the source's changes on, which can run fit() during the same
            // change. Clearing on the source's earlier signals keeps that fit from reading hints
            // of rows that have since moved.
            const auto forget = [this] { m_hints.clear(); };
            connect(source, &QAbstractItemModel::modelAboutToBeReset, this, forget);
            connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, forget);
            connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget);
            connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this, forget);
            connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, forget);
            connect(source, &QAbstractItemModel::dataChanged, this, forget);
        }
    }

    void fit() {
        std::vector<AccountColumnSpan> spans;
        const auto* model = m_view.model();
        // Must come before the loop, as cellsWidth() trusts the hints it finds.
        keepHintsCurrent();
        for (std::size_t i = 0; i < m_widths.size(); ++i) {
            const int column = static_cast<int>(i);
            const bool whole = model && model->headerData(column, Qt::Horizontal, keptWholeRole).toBool();
            // The title itself in the header's margins; only the column the
            // table is sorted by needs the room of the sort arrow as well.
            const QHeaderView* headerView = m_view.horizontalHeader();
            const int header = headerView->fontMetrics().horizontalAdvance(model ? model->headerData(column, Qt::Horizontal).toString() : QString()) +
                               2 * headerView->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, headerView) + 2;
            const int title = headerView->isSortIndicatorShown() && headerView->sortIndicatorSection() == column
                                  ? headerView->sectionSizeHint(column)
                                  : header;
            const int needed = std::max(title, cellsWidth(column));
            const bool mainLineKept = model && model->headerData(column, Qt::Horizontal, mainLineKeptRole).toBool();
            // The span's header width leaves out the sort arrow, while its needed width includes
            // it: in a tight table a sorted text column may give up the arrow's room but not its
            // title's.
            spans.push_back({m_widths[i].first, m_widths[i].second, needed, whole, header,
                             mainLineKept ? mainLinesWidth(column) : 0});
        }
        const auto widths = fitColumnWidths(m_view.viewport()->width(), spans);
        for (std::size_t i = 0; i < widths.size(); ++i) {
            m_view.setColumnWidth(static_cast<int>(i), widths[i]);
        }
    }

private:
    // Drops the kept hints when the theme's fonts or the view's font changed since they were measured.
    void keepHintsCurrent() {
        const auto& theme = PeloxComponents::resolvedTheme(&m_view);
        QFont body = theme.font(FontRole::body);
        QFont caption = theme.font(FontRole::caption);
        QFont view = m_view.font();
        if (body != m_bodyFont || caption != m_captionFont || view != m_viewFont) {
            m_hints.clear();
            m_bodyFont = std::move(body);
            m_captionFont = std::move(caption);
            m_viewFont = std::move(view);
        }
    }

    // The widest first line of the column among the first rows.
    int mainLinesWidth(int column) const {
        const auto* model = m_view.model();
        if (!model) {
            return 0;
        }
        QStyleOptionViewItem option;
        option.widget = &m_view;
        option.font = m_view.font();
        int widest = 0;
        // The cap bounds the work on long tables. A wider cell below the first 500 rows does not
        // widen the column and may elide.
        const int rows = std::min(model->rowCount(), 500);
        for (int row = 0; row < rows; ++row) {
            widest = std::max(widest, AccountCellDelegate::mainLineWidth(option, model->index(row, column)));
        }
        return widest;
    }

    // The widest cell of the column among the first rows (the delegate's width hint).
    int cellsWidth(int column) {
        const auto* model = m_view.model();
        auto* delegate = m_view.itemDelegate();
        if (!model || !delegate) {
            return 0;
        }
        QStyleOptionViewItem option;
        option.widget = &m_view;
        option.font = m_view.font();
        const auto measure = [&](const QModelIndex& index) { return delegate->sizeHint(option, index).width(); };
        int widest = 0;
        const int rows = std::min(model->rowCount(), 500);
        std::vector<int>* hints = nullptr;
        if (m_proxy && m_proxy->sourceModel()) {
            const auto sourceRows = static_cast<std::size_t>(m_proxy->sourceModel()->rowCount());
            if (m_hints.size() <= static_cast<std::size_t>(column)) {
                m_hints.resize(static_cast<std::size_t>(column) + 1);
            }
            hints = &m_hints[static_cast<std::size_t>(column)];
            // A row count that differs from the kept one, as after a clear, starts the column over
            // with every row unmeasured.
            if (hints->size() != sourceRows) {
                hints->assign(sourceRows, -1);
            }
        }
        for (int row = 0; row < rows; ++row) {
            const auto index = model->index(row, column);
            // A row's place in the view changes with filter and sort, its source row does not. If
            // the view shows only source row 2 of 3, the hints become -1, -1 and its width;
            // lifting the filter then measures just the other two.
            const auto sourceRow = hints ? static_cast<std::size_t>(m_proxy->mapToSource(index).row()) : 0;
            // An invalid mapping has row -1, which becomes a huge unsigned number and lands here,
            // measured without being kept.
            if (!hints || sourceRow >= hints->size()) {
                widest = std::max(widest, measure(index));
                continue;
            }
            int& hint = (*hints)[sourceRow];
            if (hint < 0) {
                hint = measure(index);
            }
            widest = std::max(widest, hint);
        }
        return widest;
    }

    QTableView& m_view;
    std::vector<std::pair<int, int>> m_widths;
    const QAbstractProxyModel* m_proxy = nullptr;
    // By column, then source row; -1 where not measured yet.
    std::vector<std::vector<int>> m_hints;
    QFont m_bodyFont;
    QFont m_captionFont;
    QFont m_viewFont;
};

} // namespace

namespace {

// The widths when `floors` do not fit in `available`: every text column wider
// than a common level is cut to it (never below its title), the level chosen
// as high as still fits; figures keep their floors.
std::vector<int> shrunkTextColumns(int available, const std::vector<AccountColumnSpan>& spans, const std::vector<int>& floors) {
    const auto widthsAt = [&](int level) {
        std::vector<int> widths;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            // The lowest width a text column can be cut to: its title or kept first line,
            // whichever is wider, but no more than its floor. The span's minimum no longer counts
            // here.
            const int least = std::min(floors[i], std::max(spans[i].header, spans[i].mainLine));
            widths.push_back(spans[i].numeric ? floors[i] : std::max(least, std::min(floors[i], level)));
        }
        return widths;
    };
    const auto total = [](const std::vector<int>& widths) {
        int sum = 0;
        for (const int width : widths) {
            sum += width;
        }
        return sum;
    };
    // The highest level whose widths fit; at level 0 every text column is at its title's width.
    int low = 0;
    // Needs at least one floor. fitColumnWidths() calls this only when the floors add up to more
    // than `available`, which for a width of 0 or more means there is one.
    int high = *std::max_element(floors.begin(), floors.end());
    // Widths never fall as the level rises, so halving the range finds the limit. With text floors
    // 200 and 120, titles of 50, a figure at 80 and 300 available, level 110 gives 110 + 110 + 80
    // = 300, while 111 would give 302.
    while (low < high) {
        // Rounds up so that the range always shrinks: between 4 and 5, rounding down would try 4
        // again and again.
        const int middle = (low + high + 1) / 2;
        if (total(widthsAt(middle)) <= available) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    // If even level 0 is too wide, low is still 0 and the result exceeds `available`; the view
    // then scrolls sideways.
    return widthsAt(low);
}

} // namespace

std::vector<int> fitColumnWidths(int available, const std::vector<AccountColumnSpan>& spans) {
    std::vector<int> floors;
    int floorSum = 0;
    int lacking = 0;
    for (const auto& span : spans) {
        // A long text stops at its ideal even when there is room, unless its kept first line needs
        // more: needed 150 and ideal 100 give 100, or 120 with a first line of 120. A figure takes
        // all it needs.
        const int content = span.numeric ? span.needed : std::max(std::min(span.needed, span.ideal), span.mainLine);
        const int floor = std::max(span.minimum, content);
        floors.push_back(floor);
        floorSum += floor;
        lacking += std::max(0, span.ideal - floor);
    }
    if (available < floorSum) {
        return shrunkTextColumns(available, spans, floors);
    }
    // The test for lacking also guards the division below against zero when every column already
    // has its ideal width.
    if (available == floorSum || lacking == 0) {
        return floors;
    }
    // Floors 70 and 90 with ideals 100 and 80 lack 30 and 0; at 175 available, the spare 15 give a
    // share of 0.5 and widths 85 and 90. The cap at 1 stops growth at the ideals, and fractions
    // are dropped, so the sum never exceeds `available`.
    const double share = std::min(1.0, static_cast<double>(available - floorSum) / lacking);
    std::vector<int> widths;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        widths.push_back(floors[i] + static_cast<int>(std::max(0, spans[i].ideal - floors[i]) * share));
    }
    return widths;
}

void setUpAccountTable(QTableView& view, const std::vector<std::pair<int, int>>& widths) {
    auto* fitter = new ColumnFitter(view, widths);
    // Watches the model the view has at this moment; one set later would not trigger a fit when
    // its rows change.
    fitter->watch(view.model());
    // The view does not take ownership of a delegate, so the parent given here is what deletes it.
    view.setItemDelegate(new AccountCellDelegate(&view));
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::SingleSelection);
    // Turning sorting on also sorts at once by the header's current section and order.
    view.setSortingEnabled(true);
    view.verticalHeader()->hide();
    view.setShowGrid(false);
    view.setAlternatingRowColors(true);
    view.setWordWrap(false);
    // The last column takes up whatever the fitted widths leave over, such as dropped fractions or
    // room beyond the ideals.
    view.horizontalHeader()->setStretchLastSection(true);
    view.horizontalHeader()->setHighlightSections(false);
    // Rows have one fixed height with room for two lines, whether or not a cell has a second; the
    // delegate's height hint does not set it.
    view.verticalHeader()->setDefaultSectionSize(QFontMetrics(view.font()).height() * 2 + 12);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // Lowers the header's own limit to the smallest minimum among the columns, so that it does
        // not stand in the way of a narrow column.
        view.horizontalHeader()->setMinimumSectionSize(std::min(view.horizontalHeader()->minimumSectionSize(), widths[i].first));
        // Starting widths, which hold until the first resize or change of rows runs the fitter.
        view.setColumnWidth(static_cast<int>(i), widths[i].second);
    }
}

} // namespace Corvak

#include "moc_AccountTableModel.cpp"
