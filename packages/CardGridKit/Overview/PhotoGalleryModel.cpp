/*
 * Decides which photo tiles a card size shows and how they are laid out, and supplies the second
 * gradient hue and the spoken label. The capacity and the mosaic are separate switches over the
 * same sizes and have to be changed together.
 */
#include "CardGridKit/Overview/PhotoGalleryModel.h"

#include <algorithm>
#include <cmath>

namespace CardGridOverview {

std::vector<PhotoTile> PhotoTile::samples() {
    const double hues[] = {0.58, 0.04, 0.12, 0.74, 0.42, 0.90, 0.33, 0.66};
    std::vector<PhotoTile> tiles;
    // The loop bound matches the eight hues above; a higher bound would read past the array.
    for (int i = 0; i < 8; ++i) tiles.push_back({std::to_string(i), hues[i]});
    return tiles;
}

// Equals rows times columns of photoMosaic for the same size, for example 2 x 3 = 6 at medium. A
// mismatch would leave cells empty or tiles without a cell.
int photoTileCapacity(CardGridKit::CardSize size) {
    switch (size) {
    case CardGridKit::CardSize::tile: return 1;
    case CardGridKit::CardSize::pill: return 2;
    case CardGridKit::CardSize::small: return 4;
    case CardGridKit::CardSize::medium: return 6;
    default: break;
    }
    return 8;
}

PhotoMosaic photoMosaic(CardGridKit::CardSize size) {
    switch (size) {
    case CardGridKit::CardSize::tile: return {1, 1};
    case CardGridKit::CardSize::pill: return {1, 2};
    case CardGridKit::CardSize::small: return {2, 2};
    case CardGridKit::CardSize::medium: return {2, 3};
    default: break;
    }
    return {2, 4};
}

std::vector<PhotoTile> visiblePhotoTiles(const std::vector<PhotoTile>& tiles, CardGridKit::CardSize size) {
    // A list shorter than the capacity is returned whole, so the range cannot run past its end.
    const auto count = std::min(tiles.size(), static_cast<std::size_t>(photoTileCapacity(size)));
    return {tiles.begin(), tiles.begin() + static_cast<std::ptrdiff_t>(count)};
}

// A hue of 0.96 gives 1.04, which wraps to 0.04.
double photoSecondHue(double hue) { return std::fmod(hue + 0.08, 1.0); }

std::string photoAccessibilityLabel(std::size_t visible) {
    if (visible == 0) return "Photo gallery, no photos";
    return "Photo gallery, showing " + std::to_string(visible) + " photo" + (visible == 1 ? "" : "s");
}

} // namespace CardGridOverview
