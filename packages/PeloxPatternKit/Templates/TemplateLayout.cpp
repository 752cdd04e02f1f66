#include "PeloxPatternKit/Templates/TemplateLayout.h"

#include "PeloxPatternKit/Data/WidgetStrings.h"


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
    auto* label = new WidgetLabel(content, role, color, parent);
    label->setLineLimit(lines);
    return label;
}

WidgetMetric* headline(const std::optional<QString>& value, const std::optional<QString>& unit,
                       WidgetMetric::Size size) {
    return new WidgetMetric(value.value_or(QString::fromUtf8(widgetPlaceholder.data(), widgetPlaceholder.size())),
                            unit, std::nullopt, !value.has_value(), size);
}

} // namespace PeloxPatternKit::TemplateLayout
