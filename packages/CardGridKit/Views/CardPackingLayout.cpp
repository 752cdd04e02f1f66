#include "CardGridKit/Views/CardPackingLayout.h"

#include <QPropertyAnimation>
#include <QWidget>
#include <QWidgetItem>

#include <algorithm>
#include <cmath>

namespace CardGridViews {

using CardGridKit::CardGridLayout;

namespace {

// Widths kept in the cache: the one being placed and a few a resize asks about.
constexpr std::size_t cachedWidths = 4;

} // namespace

CardPackingLayout::CardPackingLayout(CardGridLayout engine, std::int64_t columnCap, double minColumnWidth,
                                     bool adaptiveColumns, double rowUnitHeight, QWidget* parent)
    : QLayout(parent),
      m_engine(engine),
      m_columnCap(columnCap),
      m_minColumnWidth(minColumnWidth),
      m_adaptiveColumns(adaptiveColumns),
      m_rowUnitHeight(rowUnitHeight) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

CardPackingLayout::~CardPackingLayout() {
    for (const auto& entry : std::as_const(m_entries)) {
        delete entry.item;
    }
}

void CardPackingLayout::addCard(QWidget* widget, CardGridLayout::Item item) {
    addChildWidget(widget);
    m_entries.append({new QWidgetItem(widget), std::move(item)});
    invalidate();
}

void CardPackingLayout::setItem(QWidget* widget, CardGridLayout::Item item) {
    for (auto& entry : m_entries) {
        if (entry.item->widget() == widget && !(entry.card == item)) {
            entry.card = std::move(item);
            invalidate();
            return;
        }
    }
}

void CardPackingLayout::reorder(const QList<QWidget*>& widgets) {
    QList<Entry> ordered;
    QList<Entry> rest = m_entries;
    for (QWidget* widget : widgets) {
        const auto found = std::find_if(rest.begin(), rest.end(), [&](const Entry& e) { return e.item->widget() == widget; });
        if (found != rest.end()) {
            ordered.append(*found);
            rest.erase(found);
        }
    }
    ordered.append(rest);
    const bool changed = !std::equal(ordered.begin(), ordered.end(), m_entries.begin(), m_entries.end(),
                                     [](const Entry& a, const Entry& b) { return a.item == b.item; });
    if (changed) {
        m_entries = ordered;
        invalidate();
    }
}

void CardPackingLayout::addItem(QLayoutItem* item) {
    m_entries.append({item, CardGridLayout::Item{}});
    invalidate();
}

QLayoutItem* CardPackingLayout::itemAt(int index) const {
    return index >= 0 && index < m_entries.size() ? m_entries[index].item : nullptr;
}

QLayoutItem* CardPackingLayout::takeAt(int index) {
    if (index < 0 || index >= m_entries.size()) {
        return nullptr;
    }
    QLayoutItem* item = m_entries.takeAt(index).item;
    if (QWidget* widget = item->widget()) {
        m_animations.erase(widget);
    }
    invalidate();
    return item;
}

int CardPackingLayout::count() const {
    return static_cast<int>(m_entries.size());
}

Qt::Orientations CardPackingLayout::expandingDirections() const {
    return Qt::Horizontal | Qt::Vertical;
}

QSize CardPackingLayout::sizeHint() const {
    constexpr int width = 800;
    return {width, heightForWidth(width)};
}

QSize CardPackingLayout::minimumSize() const {
    return {0, 0};
}

bool CardPackingLayout::hasHeightForWidth() const {
    return true;
}

int CardPackingLayout::heightForWidth(int width) const {
    if (m_entries.isEmpty()) {
        return static_cast<int>(std::ceil(2 * m_engine.gridPadding));
    }
    return static_cast<int>(std::ceil(cacheFor(width).totalHeight));
}

void CardPackingLayout::invalidate() {
    m_caches.clear();
    QLayout::invalidate();
}

const CardPackingLayout::Cache& CardPackingLayout::cacheFor(double width) const {
    const auto found = m_caches.find(width);
    if (found != m_caches.end()) {
        return found->second;
    }
    if (m_caches.size() >= cachedWidths) {
        m_caches.clear();
    }
    return m_caches.emplace(width, compute(width)).first->second;
}

CardPackingLayout::Cache CardPackingLayout::compute(double width) const {
    Cache cache;
    cache.width = width;
    if (!std::isfinite(width) || !(width > 0)) {
        return cache;
    }
    const double spacing = m_engine.gridSpacing;
    const double padding = m_engine.gridPadding;
    const double content = std::max(width - 2 * padding, 0.0);
    std::int64_t columns = 1;
    if (content > 0) {
        columns = std::max<std::int64_t>(m_columnCap, 1);
        if (m_adaptiveColumns) {
            columns = m_engine.effectiveColumns(width, m_columnCap, m_minColumnWidth, true);
        }
    }
    cache.colWidth = (content - spacing * static_cast<double>(columns - 1)) / static_cast<double>(columns);
    std::vector<CardGridLayout::Item> items;
    items.reserve(static_cast<std::size_t>(m_entries.size()));
    for (const auto& entry : m_entries) {
        items.push_back(entry.card);
    }
    cache.rows = m_engine.pack(items, columns, cache.colWidth, m_rowUnitHeight);

    qsizetype k = 0;
    for (const auto& row : cache.rows) {
        double height = 0;
        for (const auto& cell : row.cells) {
            if (k >= m_entries.size()) {
                break;
            }
            const int cellWidth = std::max(0, static_cast<int>(std::floor(m_engine.cellWidth(cell.span, cache.colWidth))));
            const QLayoutItem* item = m_entries[k].item;
            const int measured = item->hasHeightForWidth() ? item->heightForWidth(cellWidth) : item->sizeHint().height();
            ++m_measurements;
            height = std::max(height, static_cast<double>(measured));
            ++k;
        }
        cache.rowHeights.push_back(std::max(height, row.minHeight.value_or(0)));
    }
    double total = 2 * padding;
    for (const double h : cache.rowHeights) {
        total += h;
    }
    if (!cache.rowHeights.empty()) {
        total += spacing * static_cast<double>(cache.rowHeights.size() - 1);
    }
    cache.totalHeight = total;
    return cache;
}

void CardPackingLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    if (m_entries.isEmpty()) {
        return;
    }
    // A copy: placing a card can change its size hint, which invalidates
    // this layout and with it every cached packing.
    const Cache cache = cacheFor(rect.width());
    const double spacing = m_engine.gridSpacing;
    double y = rect.top() + m_engine.gridPadding;
    qsizetype k = 0;
    for (std::size_t i = 0; i < cache.rows.size(); ++i) {
        double x = rect.left() + m_engine.gridPadding;
        const double height = cache.rowHeights[i];
        for (const auto& cell : cache.rows[i].cells) {
            if (k >= m_entries.size()) {
                break;
            }
            const double cellWidth = m_engine.cellWidth(cell.span, cache.colWidth);
            const QRect target(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                               std::max(0, static_cast<int>(std::lround(x + cellWidth)) - static_cast<int>(std::lround(x))),
                               static_cast<int>(std::lround(height)));
            if (QWidget* widget = m_entries[k].item->widget()) {
                place(widget, target);
            } else {
                m_entries[k].item->setGeometry(target);
            }
            x += cellWidth + spacing;
            ++k;
        }
        y += height + spacing;
    }
}

void CardPackingLayout::place(QWidget* widget, const QRect& target) {
    auto& animation = m_animations[widget];
    const QRect current = widget->geometry();
    const bool moves = widget->isVisible() && current.isValid() && current.size() == target.size() &&
                       current.topLeft() != target.topLeft();
    if (!m_animated || !moves) {
        if (animation) {
            animation->stop();
        }
        widget->setGeometry(target);
        return;
    }
    if (animation && animation->state() == QAbstractAnimation::Running && animation->endValue().toRect() == target) {
        return;
    }
    if (!animation) {
        animation = new QPropertyAnimation(widget, "geometry", this);
        animation->setDuration(200);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
    }
    animation->stop();
    animation->setStartValue(current);
    animation->setEndValue(target);
    animation->start();
}

} // namespace CardGridViews

#include "moc_CardPackingLayout.cpp"
