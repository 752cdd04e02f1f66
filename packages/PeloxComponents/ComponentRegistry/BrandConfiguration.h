// The application's brand colours: primary, secondary and accent (with
// optional dark variants) and the legacy status colours. They come from the
// application's property list, and travel through the widget environment
// under BrandConfigurationKey; a read where nobody set one gives the property
// list's configuration, loaded once per process.
//
// Property-list keys and what a missing or unusable value gives:
// "BRAND_PRIMARY_COLOR_HEX" sRGB (0.18, 0.24, 0.38); "BRAND_SECONDARY_COLOR_HEX"
// (0.32, 0.60, 0.80); "BRAND_ACCENT_COLOR_HEX" the application's accent colour;
// "LEGACY_ERROR_COLOR_HEX" red; "LEGACY_SUCCESS_COLOR_HEX" green;
// "LEGACY_WARNING_COLOR_HEX" orange; the three "_DARK" keys nothing (a dark
// variant is never filled in from its light colour). None is required: a
// missing key falls back in silence. A key that is present but gives no
// colour (a value still in "$(...)" form that the build never substituted,
// a value that is not text, text that is not a hex colour) falls back too and
// writes one warning naming the key to standard output.
#pragma once

#include "PeloxComponents/ComponentRegistry/HexColor.h"
#include "PeloxComponents/Theme/ThemeColor.h"

#include "SharedInterfaces/ConsoleLines.h"
#include "SharedInterfaces/Environment.h"

#include <QString>

#include <optional>

class QWidget;

namespace AppInfo {
class PropertyList;
}

namespace PeloxComponents {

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

    // The application's property list, read afresh (warnings each time).
    static BrandConfiguration fromInfoPlist();
    static BrandConfiguration fromInfoPlist(
        const AppInfo::PropertyList& list,
        const SharedInterfaces::ConsoleLines& console = SharedInterfaces::standardOutputLines());
    // The built-in colours alone, without reading any property list.
    static const BrandConfiguration& default_();
    // The property list's configuration, loaded once for the process: what the
    // environment gives where nobody set one.
    static const BrandConfiguration& loaded();

    bool operator==(const BrandConfiguration&) const = default;
};

struct BrandConfigurationKey {
    using Value = BrandConfiguration;
    static Value defaultValue() { return BrandConfiguration::loaded(); }
};

// The configuration in force at the widget, and setting one for a subtree.
BrandConfiguration brandConfiguration(const QWidget* widget);
void setBrandConfiguration(QWidget* widget, BrandConfiguration configuration);

} // namespace PeloxComponents
