// The preview pages of the themed container wrappers, gauge aside: for each
// wrapper the page the component gallery shows, a fixed set of sample views
// over fixed sample data. Every call builds a new view tree with new view
// models; the sample lists are built once per process, so their ids stay
// the same. No page reads a file or the network.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedPreview.h"
#include "PeloxComponents/Kit/Themed/Gauges/ThemedTimelineView.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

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

// The further sample views of each wrapper but the timeline view (above),
// in each wrapper's order.
QWidget* makeThemedForEachStyleVariantsPreview();
QWidget* makeThemedForEachContainerOptionsPreview();
QWidget* makeThemedForEachDetailRowsPreview();
QWidget* makeThemedForEachStackPlacementsPreview();
QWidget* makeThemedLazyHGridMultipleRowsPreview();
QWidget* makeThemedLazyHGridAdaptiveRowsPreview();
QWidget* makeThemedLazyHGridSpacingVariantsPreview();
QWidget* makeThemedLazyHGridCustomContentPreview();
QWidget* makeThemedLazyHStackAlignmentVariantsPreview();
QWidget* makeThemedLazyHStackSpacingVariantsPreview();
QWidget* makeThemedLazyHStackCustomContentPreview();
QWidget* makeThemedLazyVGridMultipleColumnsPreview();
QWidget* makeThemedLazyVGridAdaptiveColumnsPreview();
QWidget* makeThemedLazyVGridSpacingVariantsPreview();
QWidget* makeThemedLazyVGridPinnedSectionsPreview();
QWidget* makeThemedLazyVStackAlignmentVariantsPreview();
QWidget* makeThemedLazyVStackSpacingVariantsPreview();
QWidget* makeThemedLazyVStackPinnedSectionsPreview();
QWidget* makeThemedListStylesPreview();
QWidget* makeThemedListDensitiesPreview();
QWidget* makeThemedListCustomRowsPreview();
QWidget* makeThemedOutlineGroupStylesPreview();
QWidget* makeThemedOutlineGroupDensitiesPreview();
QWidget* makeThemedOutlineGroupDetailedRowsPreview();
QWidget* makeThemedScrollViewScrollAxesPreview();
QWidget* makeThemedScrollViewContentPaddingPreview();
QWidget* makeThemedScrollViewLazyContentPreview();
QWidget* makeThemedTableStackedTablesPreview();
QWidget* makeThemedTableCustomCellsPreview();
QWidget* makeThemedTableColumnWidthsPreview();
QWidget* makeThemedContentUnavailableViewEmptyStylesPreview();
QWidget* makeThemedContentUnavailableViewIconSizesPreview();
QWidget* makeThemedContentUnavailableViewPresetsPreview();
QWidget* makeThemedContentUnavailableViewWithActionPreview();
QWidget* makeThemedContentUnavailableViewSearchResultsPreview();
QWidget* makeThemedContentUnavailableViewListOverlayPreview();
QWidget* makeThemedDisclosureGroupDisclosureStylesPreview();
QWidget* makeThemedDisclosureGroupChevronPositionsPreview();
QWidget* makeThemedDisclosureGroupGroupsWithIconsPreview();
QWidget* makeThemedDisclosureGroupNestedGroupsPreview();
QWidget* makeThemedDisclosureGroupRichContentPreview();
QWidget* makeThemedFormStyleComparisonPreview();
QWidget* makeThemedFormAccountSettingsFormPreview();
QWidget* makeThemedFormComprehensiveFormPreview();
QWidget* makeThemedGridSpacingVariantsPreview();
QWidget* makeThemedGridAlignmentVariantsPreview();
QWidget* makeThemedGridDashboardCardsPreview();
QWidget* makeThemedGridImageGalleryPreview();
QWidget* makeThemedGridFormLayoutPreview();
QWidget* makeThemedGroupBoxStylesPreview();
QWidget* makeThemedGroupBoxCornerRadiusPreview();
QWidget* makeThemedGroupBoxIconsPreview();
QWidget* makeThemedGroupBoxFormPreview();
QWidget* makeThemedSectionHeaderStylesPreview();
QWidget* makeThemedSectionFooterPreview();
QWidget* makeThemedSectionCollapsiblePreview();
QWidget* makeThemedSectionFormPreview();
QWidget* makeThemedViewThatFitsHorizontalFittingPreview();
QWidget* makeThemedViewThatFitsVerticalFittingPreview();
QWidget* makeThemedViewThatFitsDebugModePreview();
QWidget* makeThemedViewThatFitsResponsiveButtonsPreview();
QWidget* makeThemedViewThatFitsResponsiveCardGridPreview();

// What a detailed outline row shows beside the name: "3 items" for a folder
// (its direct children, 0 without a list), the size for a file.
QString outlinePreviewDetail(bool isFolder, const std::optional<QString>& size, std::optional<int> childCount);
// The custom table cells' age colour: orange above 29, green up to it, each
// deepened (or lightened) until it reads on the table's rows and alternate rows.
QColor tablePreviewAgeColour(int age, const QPalette& palette);
// The width the limited age column takes for a requested one: 60 to 100.
int tablePreviewAgeWidth(int requested);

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
// The countdown's number: the whole seconds left in plain digits ("%lld").
QString timelinePreviewSecondsText(const TimelinePreviewCountdown& countdown);
// The countdown's number is 60 points, bold, in the rounded design.
QFont timelinePreviewCountdownFont();
// The rows of the update-rates page, in order: the schedule, the text (one
// time argument), the time format (empty for the time of day in the user's
// style) and the card's tint (blue, green, orange).
struct TimelinePreviewRateRow {
    ThemedTimelineViewModel::ScheduleType schedule;
    const char* key;
    QString format;
    QColor tint;
};
std::vector<TimelinePreviewRateRow> timelinePreviewRateRows();
// The times the timeline previews write for a tick, in the user's locale and
// `zone` (the computer's on the pages): its time ("2:05 PM"), the digital
// clock's time with seconds ("2:05:09 PM") and its day ("Mar 5, 2026").
struct TimelinePreviewTimes {
    QString time;
    QString clock;
    QString day;
    bool operator==(const TimelinePreviewTimes&) const = default;
};
TimelinePreviewTimes timelinePreviewTimes(const QDateTime& tick, const QTimeZone& zone, const QLocale& locale = QLocale());
// "Posted 1 hour ago" style wording for a past date.
QString timelinePreviewRelativeText(const QDateTime& posted, const QDateTime& now);

// The seventeen pages in the order above.
const ThemedPreviewList& themedContainerPreviews();
// Every further page, wrapper by wrapper in the order above, each id the
// wrapper page's id and the view's name ("themed-list.list-styles").
const ThemedPreviewList& themedContainerPreviewPages();

} // namespace PeloxComponents::Kit
