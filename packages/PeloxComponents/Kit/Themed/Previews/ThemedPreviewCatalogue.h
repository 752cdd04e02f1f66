// The preview browser's catalogue: every preview page of the kit's wrappers
// (each wrapper's gallery page and its further sample pages) grouped by area
// and wrapper, and the part of it that a search leaves. Plain functions over
// the table in ThemedPreviews.h; the browser view only shows what they give.
#pragma once

#include "PeloxComponents/Kit/Themed/Base/ThemedPreview.h"

#include <QString>

#include <vector>

namespace PeloxComponents::Kit {

struct ThemedPreviewWrapperGroup {
    // The gallery page's id and title ("themed-button", "Themed Button").
    QString id;
    QString title;
    // The gallery page first, then the further pages in table order.
    std::vector<const ThemedPreviewEntry*> pages;
};

struct ThemedPreviewAreaGroup {
    QString title;
    std::vector<ThemedPreviewWrapperGroup> wrappers;
};

using ThemedPreviewCatalogue = std::vector<ThemedPreviewAreaGroup>;

// Every page, by area in the table's order: the input bar, the containers,
// the controls, the layout, media and navigation wrappers, and the
// presentations and texts. Built once.
const ThemedPreviewCatalogue& themedPreviewCatalogue();

// The catalogue's pages that match `query`: every word of it (split at
// white space, case-insensitive) occurs in the page's title or id, its
// wrapper's title or its area's title. Empty groups are dropped; a blank
// query keeps everything.
ThemedPreviewCatalogue filterThemedPreviewCatalogue(const ThemedPreviewCatalogue& catalogue, const QString& query);

// The number of pages in a catalogue.
int themedPreviewPageCount(const ThemedPreviewCatalogue& catalogue);

} // namespace PeloxComponents::Kit
