// The preview pages of the themed container wrappers, gauge aside: for each
// wrapper the page the component gallery shows, a fixed set of sample views
// over fixed sample data. Every call builds a new view tree with new view
// models; the sample lists are built once per process, so their ids stay
// the same. No page reads a file or the network.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedPreview.h"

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

// The seventeen pages in the order above.
const ThemedPreviewList& themedContainerPreviews();

} // namespace PeloxComponents::Kit
