/*
 * Builds the margin-free stacks, text lines and header figures that the widget templates are put
 * together from, and sizes wrapped text and blocks of rows. The builders return objects without a
 * parent unless one is passed, so the caller has to add them to a layout that takes them over.
 * Wrapping and row clipping both run in resizeEvent, because the heights they work with depend on
 * the width the layout has just given.
 */
#include "PeloxPatternKit/Templates/TemplateLayout.h"

#include "PeloxPatternKit/Data/WidgetListText.h"
#include "PeloxPatternKit/Data/WidgetStrings.h"
#include "PeloxPatternKit/Templates/WidgetTemplateParts.h"

#include <QResizeEvent>

#include <vector>


namespace PeloxPatternKit::TemplateLayout {

QVBoxLayout* column(int spacing, QWidget* host) {
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QHBoxLayout* row(int spacing, QWidget* host) {
    auto* layout = new QHBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

WidgetLabel* textLine(const QString& content, Role role, Color color, int lines, QWidget* parent) {
    // A single line needs no extra height; any other limit, 0 included, gets the label that raises
    // its minimum height as it wraps.
    auto* label = lines == 1 ? new WidgetLabel(content, role, color, parent)
                             : new detail::WrappingLabel(content, role, color, parent);
    label->setLineLimit(lines);
    return label;
}

WidgetMetric* headline(const std::optional<QString>& value, const std::optional<QString>& unit,
                       WidgetMetric::Size size) {
    auto* metric = new WidgetMetric(
        value.value_or(QString::fromUtf8(widgetPlaceholder.data(), static_cast<qsizetype>(widgetPlaceholder.size()))),
        unit, std::nullopt, !value.has_value(), size);
    return metric;
}

namespace detail {

void WrappingLabel::resizeEvent(QResizeEvent* event) {
    WidgetLabel::resizeEvent(event);
    const int needed = heightForWidth(width());
    // A new minimum makes the layout run and may resize the label again; at an unchanged width the
    // same height comes out, so this check ends the cycle.
    if (needed != minimumHeight()) {
        setMinimumHeight(needed);
    }
}

void ClippedRows::setWholeRowsOnly(std::function<void(std::size_t shownRows)> shown) {
    m_wholeRows = true;
    m_shown = std::move(shown);
}

void ClippedRows::resizeEvent(QResizeEvent*) {
    const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    std::vector<int> heights;
    heights.reserve(static_cast<std::size_t>(children.size()));
    int y = 0;
    for (auto* child : children) {
        const int height = child->hasHeightForWidth() ? child->heightForWidth(width()) : child->sizeHint().height();
        child->setGeometry(0, y, width(), height);
        heights.push_back(height);
        y += height;
    }
    if (!m_wholeRows) {
        return;
    }
    // With a row of 20, a divider of 1 and a row of 20 in a height of 30, two items fit; the
    // divider then has no row after it, so only the first row stays and the count is 1.
    std::size_t fitting = WidgetRankedText::wholeItemsThatFit(heights, height());
    // A divider needs a shown row after it.
    while (fitting > 0 && dynamic_cast<WidgetDivider*>(children[static_cast<qsizetype>(fitting - 1)]) != nullptr) {
        --fitting;
    }
    std::size_t rows = 0;
    for (qsizetype index = 0; index < children.size(); ++index) {
        const bool shown = static_cast<std::size_t>(index) < fitting;
        children[index]->setVisible(shown);
        if (shown && dynamic_cast<WidgetDivider*>(children[index]) == nullptr) {
            ++rows;
        }
    }
    if (rows != m_shownRows) {
        m_shownRows = rows;
        if (m_shown) {
            m_shown(rows);
        }
    }
}

} // namespace detail

detail::ClippedRows* rowsBlock() {
    auto* block = new detail::ClippedRows;
    block->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    return block;
}

} // namespace PeloxPatternKit::TemplateLayout
