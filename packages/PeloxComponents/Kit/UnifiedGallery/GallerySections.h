// The seventeen sections of the unified component gallery, in page order,
// and the tiles each one shows: a label (the component's type name, stored in
// mixed case) and a builder of the sample. The page builds a block per
// section with tiles.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace PeloxComponents::Kit {

enum class GallerySection {
    text,
    buttonsAndActions,
    textInput,
    selection,
    numericInput,
    dateAndColor,
    indicators,
    collections,
    containers,
    layoutPrimitives,
    navigation,
    presentation,
    media,
    inputBars,
    cards,
    feedback,
    designTokens,
};

struct GallerySectionInfo {
    GallerySection section;
    QString title;
    QString subtitle;
};

struct GalleryTileEntry {
    QString label;
    std::function<QWidget*()> build;
};

// All seventeen, in page order.
const std::vector<GallerySectionInfo>& gallerySections();
// The section's tiles in order. The wrappers' tiles show their gallery pages
// from the one preview table; a page it does not hold leaves its tile out.
std::vector<GalleryTileEntry> gallerySectionTiles(GallerySection section);

// The samples the sections build in place.
QWidget* makeGalleryCardSample();
QWidget* makeGalleryStatsCardSample();
QWidget* makeGalleryActionCardSample();
QWidget* makeGalleryProgressCardSample();
QWidget* makeGalleryPricingCardSample();
QWidget* makeGalleryStatusBadgeSamples();
QWidget* makeGalleryStarRatingSamples();
QWidget* makeGalleryEmptyStateSample();
// Four buttons that post sample toasts to the shared toast centre.
QWidget* makeGalleryToastTriggerRow();

} // namespace PeloxComponents::Kit
