// Whether a screen pattern is shown at one of the accessibility text sizes:
// the user's text size is the design theme's body size (its text scale), in
// force at the widget, and the accessibility sizes are the last five steps
// of TextSizeCategory. Views that restack read it when the theme in force may
// have changed: in themeDidChange, on reparenting, and on a design theme set
// on an ancestor (designThemeChanged).
#pragma once

#include "PeloxPatternKit/Data/TextSizeCategory.h"

#include "PeloxDesignSystem/DesignTheme.h"
#include "SharedInterfaces/Environment.h"

#include <QEvent>
#include <QWidget>

namespace PeloxPatternKit {

inline TextSizeCategory textSizeCategory(const QWidget* widget) {
    return textSizeCategory(PeloxDesignSystem::designTheme(widget).typography.textScale());
}

inline bool usesAccessibilityTextSize(const QWidget* widget) {
    return isAccessibilitySize(textSizeCategory(widget));
}

// A design theme was set or reset on the widget or an ancestor, or the widget moved.
inline bool designThemeChanged(const QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        return true;
    }
    return event->type() == SharedInterfaces::EnvironmentChangeEvent::eventType() &&
           static_cast<const SharedInterfaces::EnvironmentChangeEvent*>(event)
               ->concerns<PeloxDesignSystem::DesignThemeKey>();
}

} // namespace PeloxPatternKit
