// The gallery pages of the themed layout, indicator, media and navigation
// wrappers: each a fixed set of sample wrappers built afresh from sample
// data, drawn under the current theme. Nothing here reaches the network;
// remote image samples have no address and show their failure surface.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedPreview.h"

class QSizeF;
class QString;
class QWidget;

namespace PeloxComponents::Kit {

QWidget* makeThemedHStackPreview();
QWidget* makeThemedVStackPreview();
QWidget* makeThemedZStackPreview();
QWidget* makeThemedDividerPreview();
QWidget* makeThemedSpacerPreview();
QWidget* makeThemedGeometryReaderPreview();
QWidget* makeThemedSafeAreaInsetPreview();
QWidget* makeThemedImagePreview();
QWidget* makeThemedAsyncImagePreview();
QWidget* makeThemedPhotosPickerPreview();
QWidget* makeThemedNavigationStackPreview();
QWidget* makeThemedNavigationLinkPreview();
QWidget* makeThemedNavigationSplitViewPreview();
QWidget* makeThemedTabViewPreview();
QWidget* makeThemedTabSectionPreview();
QWidget* makeThemedActivityIndicatorPreview();
QWidget* makeThemedLoadingSpinnerPreview();
QWidget* makeThemedProgressViewPreview();
QWidget* makeThemedGaugePreview();

// The further sample pages of each wrapper, one aspect of it per page.
QWidget* makeThemedHStackSpacingPresetsPreview();
QWidget* makeThemedHStackAlignmentOptionsPreview();
QWidget* makeThemedHStackComplexContentPreview();
QWidget* makeThemedVStackSpacingPresetsPreview();
QWidget* makeThemedVStackAlignmentOptionsPreview();
QWidget* makeThemedVStackComplexContentPreview();
QWidget* makeThemedZStackAlignmentOptionsPreview();
QWidget* makeThemedZStackLayeredContentPreview();
QWidget* makeThemedZStackBadgeOverlayPreview();
QWidget* makeThemedDividerHorizontalThicknessPreview();
QWidget* makeThemedDividerVerticalDividersPreview();
QWidget* makeThemedDividerColorStylesPreview();
QWidget* makeThemedDividerPracticalExamplesPreview();
QWidget* makeThemedSpacerVerticalSpacingPreview();
QWidget* makeThemedSpacerHorizontalSpacingPreview();
QWidget* makeThemedSpacerToolbarLayoutPreview();
QWidget* makeThemedGeometryReaderResponsiveLayoutPreview();
QWidget* makeThemedGeometryReaderSafeAreaPreview();
QWidget* makeThemedGeometryReaderDynamicGridPreview();
QWidget* makeThemedGeometryReaderProportionalCirclePreview();
QWidget* makeThemedSafeAreaInsetTwoEdgesPreview();
QWidget* makeThemedSafeAreaInsetListToolbarPreview();
QWidget* makeThemedSafeAreaInsetDocumentHeaderPreview();
QWidget* makeThemedSafeAreaInsetCustomSpacingPreview();
QWidget* makeThemedSafeAreaInsetAlignmentsPreview();
QWidget* makeThemedImageSizesPreview();
QWidget* makeThemedImageTintColorsPreview();
QWidget* makeThemedImageSymbolGridPreview();
QWidget* makeThemedImagePlaceholdersPreview();
QWidget* makeThemedImageContentModesPreview();
QWidget* makeThemedAsyncImageSizesPreview();
QWidget* makeThemedAsyncImageLoadingStatesPreview();
QWidget* makeThemedAsyncImageAvatarsPreview();
QWidget* makeThemedAsyncImageGridPreview();
QWidget* makeThemedAsyncImageThumbnailListPreview();
QWidget* makeThemedAsyncImageContentModesPreview();
QWidget* makeThemedPhotosPickerVariantsPreview();
QWidget* makeThemedPhotosPickerSizesPreview();
QWidget* makeThemedPhotosPickerIconStylesPreview();
QWidget* makeThemedPhotosPickerCommonUsesPreview();
QWidget* makeThemedPhotosPickerSelectionTypesPreview();
QWidget* makeThemedPhotosPickerContentFiltersPreview();
QWidget* makeThemedNavigationStackStylesPreview();
QWidget* makeThemedNavigationStackTitleDisplayPreview();
// The stack demo: five level links, each level page going deeper or back,
// and "Pop to Root".
QWidget* makeThemedNavigationStackInteractivePreview();
QWidget* makeThemedNavigationLinkVariantsPreview();
QWidget* makeThemedNavigationLinkStylesPreview();
QWidget* makeThemedNavigationLinkFeaturesPreview();
// The link demo: ten item links whose pages go to the next item or back to
// the list.
QWidget* makeThemedNavigationLinkInteractivePreview();
QWidget* makeThemedNavigationSplitViewStylesPreview();
QWidget* makeThemedNavigationSplitViewSidebarWidthsPreview();
// The split view demo: twenty items in the sidebar, the chosen one's detail
// beside them.
QWidget* makeThemedNavigationSplitViewInteractivePreview();
QWidget* makeThemedTabViewStandardAppearancePreview();
QWidget* makeThemedTabViewPageStylePreview();
QWidget* makeThemedTabViewPageStyleWithoutIndicatorsPreview();
// The tab view demo: four tabs, the message and notification counters shown
// as badges and changed by the tabs' buttons.
QWidget* makeThemedTabViewInteractivePreview();
QWidget* makeThemedTabSectionStylesPreview();
QWidget* makeThemedTabSectionLayoutsPreview();
QWidget* makeThemedTabSectionBadgesPreview();
// The tab section demo: a tab bar of four sections switching the content,
// with message and notification counters shown as badges.
QWidget* makeThemedTabSectionInteractivePreview();
QWidget* makeThemedActivityIndicatorVariantsPreview();
QWidget* makeThemedActivityIndicatorSizesPreview();
QWidget* makeThemedActivityIndicatorLabelPositionsPreview();
QWidget* makeThemedActivityIndicatorLabelsPreview();
QWidget* makeThemedGaugeVariantsPreview();
QWidget* makeThemedGaugeSizesPreview();
QWidget* makeThemedGaugeStylesPreview();
QWidget* makeThemedGaugeColorRangesPreview();
QWidget* makeThemedLoadingSpinnerVariantsPreview();
QWidget* makeThemedLoadingSpinnerSizesPreview();
QWidget* makeThemedLoadingSpinnerStylesPreview();
QWidget* makeThemedLoadingSpinnerSpecialEffectsPreview();
QWidget* makeThemedLoadingSpinnerLabelsPreview();
QWidget* makeThemedProgressViewVariantsPreview();
QWidget* makeThemedProgressViewSizesPreview();
QWidget* makeThemedProgressViewStylesPreview();
QWidget* makeThemedProgressViewPercentagesPreview();

// What the geometry reader pages compute from a measurement: the layout is
// compact below 400 points of width; the grid fits (spacing + usable width)
// / (spacing + 80) columns, truncated, at least 1; the circle's side is 0.8
// of the smaller side; measured values show truncated toward zero, in plain
// digits (not a number shows 0).
bool geometryPreviewIsCompact(double width);
int geometryPreviewColumnCount(double spacing, double usableWidth);
double geometryPreviewCircleSide(const QSizeF& size);
QString geometryPreviewWhole(double value);
// The symbol grid's caption: the name's first piece split at ".", empty
// pieces dropped ("bell.fill" gives "bell", "link" stays "link").
QString imagePreviewSymbolLabel(const QString& name);

// Every gallery page above, in this order, built once.
const ThemedPreviewList& themedLayoutPreviews();
// Every further sample page, built once; ids "<wrapper id>.<page>"
// ("themed-gauge.color-ranges"), titles the page's headline.
const ThemedPreviewList& themedLayoutPreviewPages();

} // namespace PeloxComponents::Kit
