// The pattern kit's widget gallery pages: a board of widgets over trading
// figures, and the widget blocks and content templates one by one, drawn in
// the current design theme.
#pragma once

class QWidget;

namespace PeloxPatternKit {

QWidget* makeWidgetBoardGallery(QWidget* parent);
QWidget* makeWidgetBlocksGallery(QWidget* parent);

} // namespace PeloxPatternKit
