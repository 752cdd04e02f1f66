// The design system's three accessibility overrides. Each stands beside an
// application setting of the same meaning (reduce motion, reduce transparency,
// increased contrast; kept by the theme manager with the appearance) and is set
// on a subtree through the widget environment: true makes the design-system
// styles inside behave as if the setting were on, without changing it. Styles
// read the effective condition: the setting or the override, whichever is on.
#pragma once

#include "SharedInterfaces/Environment.h"

class QWidget;

namespace PeloxDesignSystem {

struct DesignSystemReduceMotionKey {
    using Value = bool;
    static Value defaultValue() { return false; }
};

struct DesignSystemReduceTransparencyKey {
    using Value = bool;
    static Value defaultValue() { return false; }
};

struct DesignSystemIncreasedContrastKey {
    using Value = bool;
    static Value defaultValue() { return false; }
};

bool effectiveReduceMotion(const QWidget* widget);
bool effectiveReduceTransparency(const QWidget* widget);
bool effectiveIncreasedContrast(const QWidget* widget);

} // namespace PeloxDesignSystem
