// How widget surfaces lift from the page: the depth (two black shadows, a
// tight key shadow and a wide ambient one, plus a white top highlight in the
// dark appearance) and the border kind. Both are stored by the user as their
// raw strings ("widgets.surface.depth", "widgets.surface.border").
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace PeloxDesignSystem {

enum class WidgetDepth { flat, soft, raised, floating };
enum class WidgetBorder { none, hairline, strong, accent };

inline constexpr std::array<WidgetDepth, 4> allWidgetDepths{WidgetDepth::flat, WidgetDepth::soft, WidgetDepth::raised,
                                                            WidgetDepth::floating};
inline constexpr std::array<WidgetBorder, 4> allWidgetBorders{WidgetBorder::none, WidgetBorder::hairline,
                                                              WidgetBorder::strong, WidgetBorder::accent};

std::string_view rawValue(WidgetDepth depth);
std::string_view title(WidgetDepth depth);
std::optional<WidgetDepth> widgetDepthFromRaw(std::string_view raw);
std::string_view rawValue(WidgetBorder border);
std::string_view title(WidgetBorder border);
std::optional<WidgetBorder> widgetBorderFromRaw(std::string_view raw);

// One black shadow: opacity, blur radius, vertical offset (never horizontal).
struct WidgetShadow {
    double opacity = 0;
    double radius = 0;
    double y = 0;
    bool operator==(const WidgetShadow&) const = default;
};

struct WidgetShadows {
    WidgetShadow key;
    WidgetShadow ambient;
    bool operator==(const WidgetShadows&) const = default;
};

// The light-appearance shadows of a depth.
WidgetShadow keyShadow(WidgetDepth depth);
WidgetShadow ambientShadow(WidgetDepth depth);
// Both shadows for the appearance: in the dark one the opacities are the light
// ones times 3.5, the ambient one capped at 0.6.
WidgetShadows shadows(WidgetDepth depth, bool dark);
// The white top highlight's opacity; 0 in the light appearance.
double highlightOpacity(WidgetDepth depth, bool dark);

} // namespace PeloxDesignSystem
