/*
 * Holds the looks of widget depths and borders in two constant tables and answers lookups from
 * them. Raw strings, titles, shadows and highlights are read through depthRow and borderRow, and
 * the parsers search the same rows, so a string and its enum value cannot disagree. The dark
 * appearance is worked out from the light values on request.
 */
#include "PeloxDesignSystem/Tokens/WidgetSurfaceOptions.h"

#include <algorithm>

namespace PeloxDesignSystem {

namespace {

struct DepthRow {
    std::string_view raw;
    std::string_view title;
    WidgetShadow key;
    WidgetShadow ambient;
    double darkHighlight;
};

// Rows are indexed by the enum's number, so their order must match WidgetDepth; a new depth needs
// a row here and an entry in allWidgetDepths.
const DepthRow& depthRow(WidgetDepth depth) {
    static constexpr std::array<DepthRow, 4> rows{{
        {"flat", "Flat", {0, 0, 0}, {0, 0, 0}, 0},
        {"soft", "Soft", {0.05, 1.5, 1}, {0.08, 40, 12}, 0.06},
        {"raised", "Raised", {0.08, 2.5, 2}, {0.12, 24, 12}, 0.10},
        {"floating", "Floating", {0.10, 4, 3}, {0.18, 36, 20}, 0.14},
    }};
    return rows[static_cast<std::size_t>(depth)];
}

struct BorderRow {
    std::string_view raw;
    std::string_view title;
};

const BorderRow& borderRow(WidgetBorder border) {
    static constexpr std::array<BorderRow, 4> rows{{
        {"none", "None"}, {"hairline", "Hairline"}, {"strong", "Strong"}, {"accent", "Accent"}}};
    return rows[static_cast<std::size_t>(border)];
}

} // namespace

std::string_view rawValue(WidgetDepth depth) { return depthRow(depth).raw; }
std::string_view title(WidgetDepth depth) { return depthRow(depth).title; }
std::string_view rawValue(WidgetBorder border) { return borderRow(border).raw; }
std::string_view title(WidgetBorder border) { return borderRow(border).title; }

// The match is exact and case-sensitive: "soft" is found, while "Soft" or an empty string gives
// none.
std::optional<WidgetDepth> widgetDepthFromRaw(std::string_view raw) {
    for (WidgetDepth depth : allWidgetDepths) {
        if (rawValue(depth) == raw) {
            return depth;
        }
    }
    return std::nullopt;
}

std::optional<WidgetBorder> widgetBorderFromRaw(std::string_view raw) {
    for (WidgetBorder border : allWidgetBorders) {
        if (rawValue(border) == raw) {
            return border;
        }
    }
    return std::nullopt;
}

WidgetShadow keyShadow(WidgetDepth depth) { return depthRow(depth).key; }
WidgetShadow ambientShadow(WidgetDepth depth) { return depthRow(depth).ambient; }

WidgetShadows shadows(WidgetDepth depth, bool dark) {
    WidgetShadows result{keyShadow(depth), ambientShadow(depth)};
    if (dark) {
        result.key.opacity *= 3.5;
        // Only the ambient shadow needs the cap: floating would reach 0.18 * 3.5 = 0.63 and is
        // held at 0.6, while the strongest key shadow reaches 0.35.
        result.ambient.opacity = std::min(result.ambient.opacity * 3.5, 0.6);
    }
    return result;
}

double highlightOpacity(WidgetDepth depth, bool dark) {
    return dark ? depthRow(depth).darkHighlight : 0;
}

} // namespace PeloxDesignSystem
