// The measures of the two thumbnails. The content thumbnail derives all of
// them from one side length (the base size scaled with the text, times 2/3 in
// the compact density); the design-kit thumbnail from its own diameter, which
// the density does not change. Both show initials as the first two
// user-perceived characters of a text, and fan up to three pictures out in an
// overlapping, tilted stack that this file places.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace PeloxPatternKit {

enum class ThumbnailFamily {
    // Tiles overlap by 65 % of the side, tilt clockwise at even indices, cast a shadow.
    content,
    // Tiles overlap by 5/6 of the diameter, tilt anticlockwise only at index 1,
    // and each reserves the box of a square turned by 12 degrees.
    ovalyn,
};

// The content thumbnail's side: the scaled base size, times 2/3 when compact.
double contentThumbnailSide(double scaledBase, bool compact);

// The first `count` user-perceived characters (grapheme clusters) of a UTF-8
// text, as they are: "Ada Lovelace" gives "Ad", not "AL". Text that is not
// valid UTF-8 is cut at byte boundaries instead.
std::string leadingCharacters(std::string_view text, int count);

struct ThumbnailTile {
    int index = 0;
    // The left edge and side of the box the tile stands in (before padding).
    double x = 0;
    double box = 0;
    // The picture's side inside the box.
    double side = 0;
    // Clockwise degrees; negative turns anticlockwise.
    double rotationDegrees = 0;
};

struct ThumbnailGroupLayout {
    std::vector<ThumbnailTile> tiles;
    double padding = 0;
    // Width and height of the stack without the padding.
    double span = 0;
    double height = 0;
};

// The stack for `pictures` pictures of side `side`; only the first three are shown.
ThumbnailGroupLayout thumbnailGroupLayout(ThumbnailFamily family, double side, int pictures);

} // namespace PeloxPatternKit
