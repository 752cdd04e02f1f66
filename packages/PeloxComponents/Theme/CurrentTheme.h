// How a theme reaches a widget. The rule, in order of precedence:
//   1. an explicit component style given to the component itself
//      (ComponentStyle in Themed.h) wins for that component;
//   2. otherwise the nearest theme set on the widget or an ancestor with
//      setTheme() applies to that whole subtree;
//   3. otherwise the current theme of the widget's theme manager applies: the
//      manager installed on an ancestor with withThemeManager(), or the
//      process's ThemeManager::shared().
// Both are looked up through the parent chain at paint time (the widget
// environment of SharedInterfaces), so a widget moved into another subtree
// paints with that subtree's theme at once. The effective theme is the
// manager's cached ResolvedTheme: built once per theme, appearance and colour
// scheme, never per read.
//
// A root given withThemeManager(), setTheme() or withCurrentTheme() is a
// theme scope: its palette and font follow its theme and propagate to the
// standard Qt widgets inside (ThemeStyle, which the application installs,
// draws their frames with the same theme); withThemeManager() also publishes
// the manager's background configuration to the subtree. Style sheets are not
// used for theming: Qt stops propagating palettes and fonts below any widget
// that a style sheet applies to.
//
// UI thread only.
#pragma once

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include "SharedInterfaces/Environment.h"

class QWidget;

namespace PeloxComponents {

// The theme manager a subtree uses; the process's manager by default.
struct ThemeManagerKey {
    using Value = ThemeManager*;
    static Value defaultValue() { return &ThemeManager::shared(); }
};

// A theme given to a subtree. With `followsAppearance` the manager's font
// scale and contrast boost apply to it, as to the manager's own theme.
struct SubtreeTheme {
    ThemePointer theme;
    bool followsAppearance = true;
};

struct SubtreeThemeKey {
    using Value = SubtreeTheme;
    static Value defaultValue() { return {}; }
};

// Installs `manager` for the root and everything inside it and makes the root
// a theme scope.
void withThemeManager(QWidget* root, ThemeManager& manager = ThemeManager::shared());
ThemeManager& themeManager(const QWidget* widget);

// Gives the subtree its own theme (adapted to the appearance like the
// manager's); clearTheme() hands it back to the manager's theme.
void setTheme(QWidget* root, ThemePointer theme);
void clearTheme(QWidget* root);
// Gives the subtree the manager's selected theme as it is, without the font
// scale and contrast boost, following every later selection.
void withCurrentTheme(QWidget* root, ThemeManager& manager);

// The effective theme of a widget, resolved for the colour scheme in force.
const ResolvedTheme& resolvedTheme(const QWidget* widget);
// The theme a widget draws with (adapted to the appearance). Without a
// widget: the baseline theme, built once, and a warning in the log.
ThemePointer currentTheme(const QWidget* widget);

// Static accessors for code that is not a widget: all read the process's
// manager. Colours and typography come from the adapted theme; layout,
// corners and shadows from the selected theme as it is (appearance changes
// only fonts and colours, so they are the same).
namespace CurrentTheme {
ThemePointer current();
ColorsPointer colors();
TypographyPointer typography();
LayoutPointer layout();
CornersPointer corners();
ShadowsPointer shadows();
} // namespace CurrentTheme

} // namespace PeloxComponents

namespace PeloxComponents::detail {

// Called by a manager after each change: theme scopes re-apply and themed
// widgets hear of it.
void themeManagerDidChange(ThemeManager& manager);

} // namespace PeloxComponents::detail
