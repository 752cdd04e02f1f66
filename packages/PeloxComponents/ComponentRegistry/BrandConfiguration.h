// The application's brand colours: primary, secondary and accent (with
// optional dark variants) and the legacy status colours. They come from the
// application's property list once, and travel through the widget environment
// under BrandConfigurationKey; a read where nobody set one gives that default.
//
// Property-list keys and what an absent value gives: "BRAND_PRIMARY_COLOR_HEX"
// sRGB (0.18, 0.24, 0.38); "BRAND_SECONDARY_COLOR_HEX" (0.32, 0.60, 0.80);
// "BRAND_ACCENT_COLOR_HEX" the application's accent colour;
// "LEGACY_ERROR_COLOR_HEX" red; "LEGACY_SUCCESS_COLOR_HEX" green;
// "LEGACY_WARNING_COLOR_HEX" orange; the three "_DARK" keys nothing. Only text
// values count; a value still in "$(...)" form was never substituted by the
// build, is reported on the console and counts as absent, as does text that
// is not a colour.
#pragma once

#include "PeloxComponents/Theme/ThemeColor.h"

#include "SharedInterfaces/ConsoleLines.h"
#include "SharedInterfaces/Environment.h"

#include <QString>

#include <optional>

namespace AppInfo {
class PropertyList;
}

namespace PeloxComponents {

// The kit's colour reader: surrounding characters that are not letters or
// digits are dropped, then 3 hex digits read as RGB (each digit doubled), 6 as
// RRGGBB and 8 as RRGGBBAA; anything else gives nothing.
std::optional<QColor> colorFromHex(const QString& text);

struct BrandConfiguration {
    ThemeColor primary;
    ThemeColor secondary;
    ThemeColor accent;
    ThemeColor error;
    ThemeColor success;
    ThemeColor warning;
    std::optional<ThemeColor> primaryDark;
    std::optional<ThemeColor> secondaryDark;
    std::optional<ThemeColor> accentDark;

    static BrandConfiguration loadFromInfoPlist(
        const AppInfo::PropertyList& list,
        const SharedInterfaces::ConsoleLines& console = SharedInterfaces::standardOutputLines());
    // The configuration of the application's own property list, built once.
    static const BrandConfiguration& defaultValue();
};

struct BrandConfigurationKey {
    using Value = BrandConfiguration;
    static Value defaultValue() { return BrandConfiguration::defaultValue(); }
};

} // namespace PeloxComponents
