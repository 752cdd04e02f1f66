// The pattern kit's widget template gallery pages, dated from `clock`, which
// must outlive the page (its timer reads it): metric, trend, distribution,
// ring and timer cards, and the queue, week, status and month cards.
#pragma once

class QWidget;

namespace Clock {
class TimeSource;
}

namespace PeloxPatternKit {

QWidget* makeWidgetTemplatesGallery(const Clock::TimeSource& clock, QWidget* parent);
QWidget* makeWidgetTemplateListsGallery(const Clock::TimeSource& clock, QWidget* parent);

} // namespace PeloxPatternKit
