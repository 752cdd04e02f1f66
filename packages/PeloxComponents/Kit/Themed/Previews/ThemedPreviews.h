// Every preview page of the kit's wrappers in one table: the quick input
// bar, the containers, the controls, the layout, media and navigation
// wrappers, and the presentations, texts and toasts. Each entry is the page
// the component gallery shows for that component; the gallery and the
// component registry find pages here by id ("themed-button").
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedPreview.h"

#include <QStringView>

namespace PeloxComponents::Kit {

// Built once, in the order above.
const ThemedPreviewList& themedPreviews();
// The entry of that id; null when there is none.
const ThemedPreviewEntry* findThemedPreview(QStringView id);

// Every further sample page, in the same order of areas, ids
// "<page id>.<page name>" ("themed-button.button-variants"); nothing in the
// gallery shows them, the screens and the tests build them all.
const ThemedPreviewList& themedPreviewPages();

} // namespace PeloxComponents::Kit
