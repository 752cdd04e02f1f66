// The pattern kit's interactive widgets gallery page: the donut and the four
// interactive templates (distribution, columns, ranked bars and heat grid)
// filled with a week of trading, drawn in the current design theme.
#pragma once

class QWidget;

namespace PeloxPatternKit {

QWidget* makeInteractiveWidgetsGallery(QWidget* parent);

} // namespace PeloxPatternKit
