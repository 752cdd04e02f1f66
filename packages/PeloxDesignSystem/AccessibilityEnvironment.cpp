/*
 * Answers each condition by asking the theme manager first and the widget's environment only if
 * that setting is off. An override of false therefore cannot switch an application setting off for
 * a subtree; it merely adds nothing.
 */
#include "PeloxDesignSystem/AccessibilityEnvironment.h"

#include "PeloxComponents/Theme/CurrentTheme.h"

namespace PeloxDesignSystem {

bool effectiveReduceMotion(const QWidget* widget) {
    return PeloxComponents::themeManager(widget).reduceMotion() ||
           SharedInterfaces::environment<DesignSystemReduceMotionKey>(widget);
}

bool effectiveReduceTransparency(const QWidget* widget) {
    return PeloxComponents::themeManager(widget).reduceTransparency() ||
           SharedInterfaces::environment<DesignSystemReduceTransparencyKey>(widget);
}

bool effectiveIncreasedContrast(const QWidget* widget) {
    return PeloxComponents::themeManager(widget).increaseContrast() ||
           SharedInterfaces::environment<DesignSystemIncreasedContrastKey>(widget);
}

} // namespace PeloxDesignSystem
