/*
 * Works out thumbnail sizes, initials and the placing of stacked pictures. The initials come from
 * a single pass over the UTF-8 text, with utf8proc decoding code points and finding the grapheme
 * boundaries. The stack is laid out from one side length, with each tile shifted by its box less
 * the overlap.
 */
#include "PeloxPatternKit/Data/ThumbnailLayout.h"

#include <utf8proc.h>

#include <algorithm>
#include <cmath>

namespace PeloxPatternKit {

namespace {
constexpr double tiltDegrees = 12;
constexpr int maximumTiles = 3;
} // namespace

double contentThumbnailSide(double scaledBase, bool compact) {
    return compact ? scaledBase * (2.0 / 3.0) : scaledBase;
}

std::string leadingCharacters(std::string_view text, int count) {
    if (count <= 0) {
        return {};
    }
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto length = static_cast<utf8proc_ssize_t>(text.size());
    // Carried from one break test to the next, because some boundaries depend on more than the two
    // neighbouring code points.
    utf8proc_int32_t state = 0;
    utf8proc_int32_t previous = -1;
    int characters = 0;
    utf8proc_ssize_t offset = 0;
    while (offset < length) {
        utf8proc_int32_t codepoint = 0;
        const utf8proc_ssize_t read = utf8proc_iterate(bytes + offset, length - offset, &codepoint);
        if (read <= 0) {
            // Not UTF-8: the open character ends here and every byte after it
            // counts as a character of its own.
            const int open = previous >= 0 ? 1 : 0;
            // For "ab" followed by a bad byte and a count of 3, the offset is 2, "a" is closed and
            // "b" open, so the cut falls at 2 + 3 - 1 - 1 = 3.
            const auto end = std::min<std::size_t>(text.size(),
                                                   static_cast<std::size_t>(offset + (count - characters - open)));
            return std::string(text.substr(0, end));
        }
        // A character is counted only when the next one begins, so the cut at this offset keeps
        // its combining marks. A text that ends before the count is reached is returned whole
        // below.
        if (previous >= 0 && utf8proc_grapheme_break_stateful(previous, codepoint, &state)) {
            if (++characters == count) {
                return std::string(text.substr(0, static_cast<std::size_t>(offset)));
            }
        }
        previous = codepoint;
        offset += read;
    }
    return std::string(text);
}

ThumbnailGroupLayout thumbnailGroupLayout(ThumbnailFamily family, double side, int pictures) {
    ThumbnailGroupLayout layout;
    layout.padding = 0.1 * side;
    const int shown = std::clamp(pictures, 0, maximumTiles);
    const bool ovalyn = family == ThumbnailFamily::ovalyn;
    // A square turned by 12 degrees needs a box of side × (cos 12° + sin 12°).
    const double radians = tiltDegrees * 3.14159265358979323846 / 180.0;
    const double box = ovalyn ? side * (std::cos(radians) + std::sin(radians)) : side;
    const double overlap = ovalyn ? side * 5.0 / 6.0 : side * 0.65;
    for (int index = 0; index < shown; ++index) {
        const bool anticlockwise = ovalyn ? index == 1 : index % 2 == 1;
        layout.tiles.push_back({index, index * (box - overlap), box, side, anticlockwise ? -tiltDegrees : tiltDegrees});
    }
    // Three content pictures of side 100 overlap by 65, stand at 0, 35 and 70, and span 300 - 130
    // = 170.
    layout.span = shown == 0 ? 0 : shown * box - (shown - 1) * overlap;
    layout.height = shown == 0 ? 0 : box;
    return layout;
}

} // namespace PeloxPatternKit
