// The pattern kit's component gallery pages, over fixed sample data drawn in
// the current design theme: the timeline stepper; content cards, rows and
// thumbnails; the toast message; the progress tracker, the rating and the
// collection; the desktop toasts, the digit entry and the chart blocks. The developer pages show them (F12) and the screens program
// renders them.
#pragma once

#include <memory>

class QWidget;

namespace PeloxPatternKit {

QWidget* makePatternTimelineGallery(QWidget* parent);
QWidget* makePatternContentGallery(QWidget* parent);
QWidget* makePatternToastMessageGallery(QWidget* parent);
QWidget* makePatternProgressRatingGallery(QWidget* parent);
QWidget* makePatternToastsEntryAndChartsGallery(QWidget* parent);
// Buttons that post toasts to a queue of the page's own, shown in toast
// windows (or along the page's top edge where windows cannot be placed),
// and a screen's loading placeholder.
QWidget* makePatternToastWindowsGallery(QWidget* parent);

} // namespace PeloxPatternKit
