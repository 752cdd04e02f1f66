#include "PeloxComponents/ComponentRegistry/BrandConfiguration.h"

#include "PeloxComponents/Theme/SystemColors.h"

#include "platform/AppInfo/PropertyList.h"

namespace PeloxComponents {

std::optional<QColor> colorFromHex(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && !text[first].isLetterOrNumber()) {
        ++first;
    }
    while (last > first && !text[last - 1].isLetterOrNumber()) {
        --last;
    }
    const QString digits = text.mid(first, last - first);
    bool isHex = false;
    const qulonglong value = digits.toULongLong(&isHex, 16);
    if (!isHex) {
        return std::nullopt;
    }
    switch (digits.size()) {
    case 3:
        return QColor(static_cast<int>((value >> 8) & 0xF) * 17, static_cast<int>((value >> 4) & 0xF) * 17,
                      static_cast<int>(value & 0xF) * 17);
    case 6:
        return QColor(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                      static_cast<int>(value & 0xFF));
    case 8:
        return QColor(static_cast<int>((value >> 24) & 0xFF), static_cast<int>((value >> 16) & 0xFF),
                      static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
    default:
        return std::nullopt;
    }
}

BrandConfiguration BrandConfiguration::loadFromInfoPlist(const AppInfo::PropertyList& list,
                                                         const SharedInterfaces::ConsoleLines& console) {
    const auto read = [&](const char* key) -> std::optional<ThemeColor> {
        const QString name = QString::fromLatin1(key);
        const auto text = list.string(name);
        if (!text) {
            return std::nullopt;
        }
        if (text->startsWith(QStringLiteral("$(")) && text->endsWith(u')')) {
            console(QStringLiteral("⚠️ BrandConfiguration: %1 not substituted by xcconfig. Value: %2").arg(name, *text));
            return std::nullopt;
        }
        const auto color = colorFromHex(*text);
        return color ? std::optional(ThemeColor(*color)) : std::nullopt;
    };
    BrandConfiguration configuration;
    configuration.primary = read("BRAND_PRIMARY_COLOR_HEX").value_or(QColor::fromRgbF(0.18f, 0.24f, 0.38f));
    configuration.secondary = read("BRAND_SECONDARY_COLOR_HEX").value_or(QColor::fromRgbF(0.32f, 0.60f, 0.80f));
    configuration.accent = read("BRAND_ACCENT_COLOR_HEX").value_or(SystemColors::accent());
    configuration.error = read("LEGACY_ERROR_COLOR_HEX").value_or(SystemColors::red());
    configuration.success = read("LEGACY_SUCCESS_COLOR_HEX").value_or(SystemColors::green());
    configuration.warning = read("LEGACY_WARNING_COLOR_HEX").value_or(SystemColors::orange());
    configuration.primaryDark = read("BRAND_PRIMARY_COLOR_HEX_DARK");
    configuration.secondaryDark = read("BRAND_SECONDARY_COLOR_HEX_DARK");
    configuration.accentDark = read("BRAND_ACCENT_COLOR_HEX_DARK");
    return configuration;
}

const BrandConfiguration& BrandConfiguration::defaultValue() {
    static const BrandConfiguration configuration = loadFromInfoPlist(AppInfo::PropertyList::main());
    return configuration;
}

} // namespace PeloxComponents
