#pragma once

// The photo gallery card's tiles, how many a size shows, their arrangement
// and the two colours of a tile's gradient.

#include <string>
#include <vector>

#include "CardGridKit/CardSize.h"

namespace CardGridOverview {

struct PhotoTile {
    std::string id;
    double hue = 0;
    bool operator==(const PhotoTile&) const = default;
    // Eight tiles, ids "0" to "7"; a new list on each call.
    static std::vector<PhotoTile> samples();
};

int photoTileCapacity(CardGridKit::CardSize size);
// Rows and columns of the mosaic at a size.
struct PhotoMosaic {
    int rows = 1;
    int columns = 1;
};
PhotoMosaic photoMosaic(CardGridKit::CardSize size);
std::vector<PhotoTile> visiblePhotoTiles(const std::vector<PhotoTile>& tiles, CardGridKit::CardSize size);
// The second gradient colour's hue: (h + 0.08) wrapped past 1 (sign kept, as fmod does).
double photoSecondHue(double hue);
// "Photo gallery, showing 4 photos", "…, showing 1 photo", "Photo gallery, no photos".
std::string photoAccessibilityLabel(std::size_t visible);

} // namespace CardGridOverview
