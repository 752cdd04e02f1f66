#include "PeloxPatternKit/Templates/TemplateLayout.h"

#include "PeloxPatternKit/Data/WidgetStrings.h"

#include <QResizeEvent>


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
    if (needed != minimumHeight()) {
        setMinimumHeight(needed);
    }
}

void ClippedRows::resizeEvent(QResizeEvent*) {
    int y = 0;
    for (auto* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const int height = child->hasHeightForWidth() ? child->heightForWidth(width()) : child->sizeHint().height();
        child->setGeometry(0, y, width(), height);
        y += height;
    }
}

} // namespace detail

detail::ClippedRows* rowsBlock() {
    auto* block = new detail::ClippedRows;
    block->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    return block;
}

} // namespace PeloxPatternKit::TemplateLayout
