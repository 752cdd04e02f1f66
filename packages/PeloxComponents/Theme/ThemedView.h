// Ties a widget to its theme manager's light/dark choice. themed(widget):
// each time the widget is shown it tells the manager which appearance the
// desktop currently shows (the manager reports a change only when it
// differs); the window then draws in the forced scheme of the selected mode,
// or the desktop's under "system".
//
// colorSchemeDetector(widget, callback): calls back with the desktop's scheme
// when the widget is first shown and again whenever the desktop changes it.
#pragma once

#include "PeloxComponents/Theme/ColorScheme.h"

#include <functional>

class QWidget;

namespace PeloxComponents {

void themed(QWidget* widget);
void colorSchemeDetector(QWidget* widget, std::function<void(ColorScheme)> onChange);

} // namespace PeloxComponents
