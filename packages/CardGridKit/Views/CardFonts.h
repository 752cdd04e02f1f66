// The two fixed-size fonts of the card grid, in the family of the theme's
// body text (the system font when that is the system one), scaled by the
// widget's font scale: a 9-point semibold and a 12-point regular.
#pragma once

#include <QFont>

class QWidget;

namespace CardGridViews {

QFont microSemibold(const QWidget* widget);
QFont size12Regular(const QWidget* widget);

} // namespace CardGridViews
