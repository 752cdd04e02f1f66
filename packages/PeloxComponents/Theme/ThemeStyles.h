// Small conveniences around the current theme: text and button style colours
// read from the process's manager at the moment of the call, and three widget
// operations that give a widget the theme's look and keep it on theme
// changes:
//   themedBackground  primaryBackground behind the widget
//   themedCard        secondaryBackground behind it, clipped to the medium
//                     corner radius, with a 0.5-point separator outline on top
//   themedText        the style's colour as the widget's text colour
// The widget operations read the widget's own effective theme, which is the
// process manager's unless the widget sits in a theme scope.
#pragma once

#include "PeloxComponents/Theme/ThemeColor.h"

class QWidget;

namespace PeloxComponents {

enum class ThemeTextStyle { primary, secondary, tertiary, success, error, warning, info };
enum class ThemeButtonStyle { primary, secondary };

ThemeColor color(ThemeTextStyle style);
ThemeColor backgroundColor(ThemeButtonStyle style);
ThemeColor foregroundColor(ThemeButtonStyle style);

void themedBackground(QWidget* widget);
void themedCard(QWidget* widget);
void themedText(QWidget* widget, ThemeTextStyle style);

} // namespace PeloxComponents
