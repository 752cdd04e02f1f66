/*
 * Builds the brand colours from a property list, one key at a time, with built-in colours standing
 * in for what the list does not give. brandColorForKey turns a value into a colour or nothing, and
 * fromInfoPlist decides what nothing means for each field. Two function-local statics hold the
 * built-in set and the application's loaded set, the second built with the help of the first. The
 * last two functions pass a configuration through the widget environment.
 */
#include "PeloxComponents/ComponentRegistry/BrandConfiguration.h"

#include "PeloxComponents/Theme/SystemColors.h"

#include "platform/AppInfo/PropertyList.h"

namespace PeloxComponents {

namespace {

// The key's colour, or nothing; a present value that gives no colour is
// reported once, by key.
std::optional<ThemeColor> brandColorForKey(const AppInfo::PropertyList& list, const char* key,
                                           const SharedInterfaces::ConsoleLines& console) {
    const QString name = QString::fromLatin1(key);
    const auto value = list.value(name);
    // An absent or null value is a normal case and returns before any of the warnings below.
    if (!value || value->isNull() || value->isUndefined()) {
        return std::nullopt;
    }
    if (!value->isString()) {
        console(QStringLiteral("⚠️ BrandConfiguration: %1 is not a text value; the built-in colour is used.").arg(name));
        return std::nullopt;
    }
    const QString text = value->toString();
    // Checked before the hex parse so that a leftover placeholder such as "$(BRAND_COLOR)" gets a
    // message naming its real cause and not the general one about hex colours.
    if (text.startsWith(QStringLiteral("$(")) && text.endsWith(u')')) {
        console(QStringLiteral("⚠️ BrandConfiguration: %1 not substituted by xcconfig. Value: %2").arg(name, text));
        return std::nullopt;
    }
    if (const auto color = colorFromHex(text)) {
        return ThemeColor(*color);
    }
    // Passing both texts to one arg call fills them in a single pass, so a "%1" or "%2" inside the
    // value is printed as it stands.
    console(QStringLiteral("⚠️ BrandConfiguration: %1 is not a hex colour; the built-in colour is used. Value: %2")
                .arg(name, text));
    return std::nullopt;
}

} // namespace

BrandConfiguration BrandConfiguration::fromInfoPlist() {
    return fromInfoPlist(AppInfo::PropertyList::main());
}

BrandConfiguration BrandConfiguration::fromInfoPlist(const AppInfo::PropertyList& list,
                                                     const SharedInterfaces::ConsoleLines& console) {
    const auto read = [&](const char* key) { return brandColorForKey(list, key, console); };
    // Each field falls back by itself: if only the secondary key is missing, the secondary is
    // built in and the other colours still come from the list.
    const BrandConfiguration& fallback = default_();
    BrandConfiguration configuration;
    // Read in this order, so the warnings come in it.
    configuration.primary = read("BRAND_PRIMARY_COLOR_HEX").value_or(fallback.primary);
    configuration.secondary = read("BRAND_SECONDARY_COLOR_HEX").value_or(fallback.secondary);
    configuration.accent = read("BRAND_ACCENT_COLOR_HEX").value_or(fallback.accent);
    configuration.error = read("LEGACY_ERROR_COLOR_HEX").value_or(fallback.error);
    configuration.success = read("LEGACY_SUCCESS_COLOR_HEX").value_or(fallback.success);
    configuration.warning = read("LEGACY_WARNING_COLOR_HEX").value_or(fallback.warning);
    // The dark variants take no fallback and stay empty, so readers can tell that no dark colour
    // was configured.
    configuration.primaryDark = read("BRAND_PRIMARY_COLOR_HEX_DARK");
    configuration.secondaryDark = read("BRAND_SECONDARY_COLOR_HEX_DARK");
    configuration.accentDark = read("BRAND_ACCENT_COLOR_HEX_DARK");
    return configuration;
}

// The values are matched to the struct's fields by position, so their order must follow the
// declaration: three brand colours, error, success, warning, then the three dark variants.
// Swapping two fields of the same type there would still compile and exchange their colours here.
const BrandConfiguration& BrandConfiguration::default_() {
    static const BrandConfiguration configuration{
        QColor::fromRgbF(0.18f, 0.24f, 0.38f),
        QColor::fromRgbF(0.32f, 0.60f, 0.80f),
        SystemColors::accent(),
        SystemColors::red(),
        SystemColors::green(),
        SystemColors::orange(),
        std::nullopt,
        std::nullopt,
        std::nullopt,
    };
    return configuration;
}

// The list is read on the first call and the result is kept, so later changes to the list are not
// seen and this path gives its warnings once. Use fromInfoPlist for a fresh read.
const BrandConfiguration& BrandConfiguration::loaded() {
    static const BrandConfiguration configuration = fromInfoPlist();
    return configuration;
}

// Returns a copy, so changing it has no effect on the widget; a change takes hold only through
// setBrandConfiguration.
BrandConfiguration brandConfiguration(const QWidget* widget) {
    return SharedInterfaces::environment<BrandConfigurationKey>(widget);
}

void setBrandConfiguration(QWidget* widget, BrandConfiguration configuration) {
    SharedInterfaces::setEnvironment<BrandConfigurationKey>(widget, std::move(configuration));
}

} // namespace PeloxComponents
