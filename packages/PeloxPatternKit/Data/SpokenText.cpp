/*
 * Puts the separator before every part but the first; empty parts count too, so "a", "" and "b"
 * with ", " give "a, , b".
 */
#include "PeloxPatternKit/Data/SpokenText.h"

namespace PeloxPatternKit {

std::string joinedText(std::span<const std::string> parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            out += separator;
        }
        out += parts[i];
    }
    return out;
}

} // namespace PeloxPatternKit
