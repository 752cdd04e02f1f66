// Variants of a design-token file: dark, light, accent-adjusted, high-contrast
// and one per season. A variant differs from its base in three places: some
// light/dark pairs of its colour section are recomputed (system colour names
// stay as they are, except that the accent rule sets its three keys
// outright), its description gains a suffix (" (Dark Variant)", …), and it
// has an id of its own, the base id with the variation's name
// ("ocean-dark", "ocean-accent", "ocean-high-contrast", "ocean-autumn"), so
// saving a variant never overwrites its base. Everything else is the base's.
//
// Colours are read as "#RRGGBB" only (any "#" at either end dropped; other
// lengths are left unchanged) and written as "#RRGGBB" with each channel
// clamped to 0…1 and truncated, not rounded. Pure functions; any thread.
#pragma once

#include "PeloxComponents/DesignTokens/DesignTokenFile.h"

#include <QString>

#include <array>
#include <optional>

namespace PeloxComponents::ThemeVariationEngine {

enum class Season { spring, summer, autumn, winter };
inline constexpr std::array<Season, 4> allSeasons{Season::spring, Season::summer, Season::autumn, Season::winter};

// "spring", "summer", "autumn", "winter".
QString seasonRawValue(Season season);
std::optional<Season> seasonFromRawValue(const QString& text);
// " (Spring)" and so on.
QString seasonSuffix(Season season);

struct RGB {
    double red = 0;
    double green = 0;
    double blue = 0;
};
struct HSL {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};

std::optional<RGB> hexToRGB(const QString& text);
QString rgbToHex(const RGB& color);
HSL rgbToHSL(const RGB& color);
RGB hslToRGB(const HSL& color);
// The season's hue shift and saturation factor applied to one colour text;
// a text that is no colour comes back unchanged.
QString seasonShift(const QString& text, Season season);

DesignTokenFile darkVariant(const DesignTokenFile& base);
DesignTokenFile lightVariant(const DesignTokenFile& base);
DesignTokenFile accentAdjustedVariant(const DesignTokenFile& base, const QString& lightAccent, const QString& darkAccent);
DesignTokenFile highContrastVariant(const DesignTokenFile& base);
DesignTokenFile seasonalVariant(const DesignTokenFile& base, Season season);

} // namespace PeloxComponents::ThemeVariationEngine
