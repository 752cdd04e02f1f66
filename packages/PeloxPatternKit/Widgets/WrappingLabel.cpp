/*
 * Builds a label whose vertical size policy is Minimum, so a layout takes its size hint as a
 * floor; the horizontal policy stays as the constructor set it.
 */
#include "PeloxPatternKit/Widgets/WrappingLabel.h"

namespace PeloxPatternKit {

WidgetLabel* wrappingLabel(const QString& text, PeloxDesignSystem::DesignTypographyRole role, WidgetLabel::Color color,
                           int lineLimit, QWidget* parent) {
    auto* label = new WidgetLabel(text, role, color, parent);
    label->setLineLimit(lineLimit);
    QSizePolicy policy = label->sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Minimum);
    label->setSizePolicy(policy);
    return label;
}

} // namespace PeloxPatternKit
