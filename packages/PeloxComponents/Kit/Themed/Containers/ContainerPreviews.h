// The preview pages of the themed container wrappers, gauge aside: for each
// wrapper the page the component gallery shows, a fixed set of sample views
// over fixed sample data. Every call builds a new view tree with new view
// models; the sample lists are built once per process, so their ids stay
// the same. No page reads a file or the network.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedPreview.h"

#include <QDateTime>
#include <QString>

class QWidget;

namespace PeloxComponents::Kit {

QWidget* makeThemedForEachPreview();
QWidget* makeThemedLazyHGridPreview();
QWidget* makeThemedLazyHStackPreview();
QWidget* makeThemedLazyVGridPreview();
QWidget* makeThemedLazyVStackPreview();
QWidget* makeThemedListPreview();
QWidget* makeThemedOutlineGroupPreview();
QWidget* makeThemedScrollViewPreview();
QWidget* makeThemedTablePreview();
QWidget* makeThemedContentUnavailableViewPreview();
QWidget* makeThemedDisclosureGroupPreview();
QWidget* makeThemedFormPreview();
QWidget* makeThemedGridPreview();
QWidget* makeThemedGroupBoxPreview();
QWidget* makeThemedSectionPreview();
QWidget* makeThemedTimelineViewPreview();
QWidget* makeThemedViewThatFitsPreview();

// The timeline view's further sample views: a digital clock, a countdown
// with its reset, an animated progress bar, a timeline with its update
// mark, three update rates and a relative time.
QWidget* makeThemedTimelineViewDigitalClockPreview();
QWidget* makeThemedTimelineViewCountdownPreview();
QWidget* makeThemedTimelineViewAnimatedProgressPreview();
QWidget* makeThemedTimelineViewUpdateIndicatorPreview();
QWidget* makeThemedTimelineViewUpdateRatesPreview();
QWidget* makeThemedTimelineViewRelativeTimePreview();

// What the countdown shows at a tick: the whole seconds left (truncated),
// or that the time is up (at 0 or below).
struct TimelinePreviewCountdown {
    bool timeUp = false;
    long long secondsLeft = 0;
    bool operator==(const TimelinePreviewCountdown&) const = default;
};
TimelinePreviewCountdown timelinePreviewCountdown(const QDateTime& target, const QDateTime& tick);
// sin(t) × 0.5 + 0.5 for t the tick's seconds since 1970, and its whole
// percentage ("73%").
double timelinePreviewProgress(const QDateTime& tick);
QString timelinePreviewPercentText(double progress);
// "Posted 1 hour ago" style wording for a past date.
QString timelinePreviewRelativeText(const QDateTime& posted, const QDateTime& now);

// The seventeen pages in the order above.
const ThemedPreviewList& themedContainerPreviews();

} // namespace PeloxComponents::Kit
