// The gallery pages of the themed layout, indicator, media and navigation
// wrappers: each a fixed set of sample wrappers built afresh from sample
// data, drawn under the current theme. Nothing here reaches the network;
// remote image samples have no address and show their failure surface.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedPreview.h"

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

// Every page above, in this order, built once.
const ThemedPreviewList& themedLayoutPreviews();

} // namespace PeloxComponents::Kit
