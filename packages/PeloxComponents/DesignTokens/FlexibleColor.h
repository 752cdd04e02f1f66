// The colour vocabulary of design-token files. A colour slot holds either one
// of 49 named platform colours (SystemColor, written as its name) or a pair of
// colour texts for the light and the dark appearance ({"light": …, "dark": …}).
//
// Reading tries the name first and then the pair; when both fail, the pair's
// error is reported (so a bare "#FF0000" is a type mismatch: an object was
// expected). Names match exactly, letter case included. The texts of a pair
// are kept exactly as written; turning them into colours is the token theme's
// work (TokenColorResolution.h), judging them the validator's.
#pragma once

#include "PeloxComponents/DesignTokens/TokenCoding.h"
#include "PeloxComponents/DesignTokens/TokenColorPair.h"

#include <QString>

#include <array>
#include <optional>
#include <variant>

namespace PeloxComponents {

enum class SystemColor {
    systemBackground,
    secondarySystemBackground,
    tertiarySystemBackground,
    systemGroupedBackground,
    secondarySystemGroupedBackground,
    tertiarySystemGroupedBackground,
    label,
    secondaryLabel,
    tertiaryLabel,
    quaternaryLabel,
    placeholderText,
    separator,
    opaqueSeparator,
    link,
    tintColor,
    red,
    orange,
    yellow,
    green,
    mint,
    teal,
    cyan,
    blue,
    indigo,
    purple,
    pink,
    brown,
    systemRed,
    systemOrange,
    systemYellow,
    systemGreen,
    systemMint,
    systemTeal,
    systemCyan,
    systemBlue,
    systemIndigo,
    systemPurple,
    systemPink,
    systemBrown,
    systemGray,
    systemGray2,
    systemGray3,
    systemGray4,
    systemGray5,
    systemGray6,
    systemFill,
    secondarySystemFill,
    tertiarySystemFill,
    quaternarySystemFill,
};

constexpr auto codingEnumeration(SystemColor) {
    using S = SystemColor;
    return Coding::stringEnumeration<SystemColor>(
        "SystemColor",
        {{S::systemBackground, "systemBackground"},
         {S::secondarySystemBackground, "secondarySystemBackground"},
         {S::tertiarySystemBackground, "tertiarySystemBackground"},
         {S::systemGroupedBackground, "systemGroupedBackground"},
         {S::secondarySystemGroupedBackground, "secondarySystemGroupedBackground"},
         {S::tertiarySystemGroupedBackground, "tertiarySystemGroupedBackground"},
         {S::label, "label"},
         {S::secondaryLabel, "secondaryLabel"},
         {S::tertiaryLabel, "tertiaryLabel"},
         {S::quaternaryLabel, "quaternaryLabel"},
         {S::placeholderText, "placeholderText"},
         {S::separator, "separator"},
         {S::opaqueSeparator, "opaqueSeparator"},
         {S::link, "link"},
         {S::tintColor, "tintColor"},
         {S::red, "red"},
         {S::orange, "orange"},
         {S::yellow, "yellow"},
         {S::green, "green"},
         {S::mint, "mint"},
         {S::teal, "teal"},
         {S::cyan, "cyan"},
         {S::blue, "blue"},
         {S::indigo, "indigo"},
         {S::purple, "purple"},
         {S::pink, "pink"},
         {S::brown, "brown"},
         {S::systemRed, "systemRed"},
         {S::systemOrange, "systemOrange"},
         {S::systemYellow, "systemYellow"},
         {S::systemGreen, "systemGreen"},
         {S::systemMint, "systemMint"},
         {S::systemTeal, "systemTeal"},
         {S::systemCyan, "systemCyan"},
         {S::systemBlue, "systemBlue"},
         {S::systemIndigo, "systemIndigo"},
         {S::systemPurple, "systemPurple"},
         {S::systemPink, "systemPink"},
         {S::systemBrown, "systemBrown"},
         {S::systemGray, "systemGray"},
         {S::systemGray2, "systemGray2"},
         {S::systemGray3, "systemGray3"},
         {S::systemGray4, "systemGray4"},
         {S::systemGray5, "systemGray5"},
         {S::systemGray6, "systemGray6"},
         {S::systemFill, "systemFill"},
         {S::secondarySystemFill, "secondarySystemFill"},
         {S::tertiarySystemFill, "tertiarySystemFill"},
         {S::quaternarySystemFill, "quaternarySystemFill"}});
}

inline constexpr std::size_t systemColorCount = 49;

// Exact, case-sensitive match of a name.
std::optional<SystemColor> systemColorFromName(const QString& name);
QString systemColorName(SystemColor color);

class FlexibleColor {
public:
    using Custom = TokenColorPair;

    FlexibleColor() : m_value(SystemColor::label) {}
    explicit FlexibleColor(SystemColor color) : m_value(color) {}
    static FlexibleColor system(SystemColor color) { return FlexibleColor(color); }
    static FlexibleColor custom(QString light, QString dark) {
        FlexibleColor color;
        color.m_value = Custom{std::move(light), std::move(dark)};
        return color;
    }

    bool isSystem() const { return std::holds_alternative<SystemColor>(m_value); }
    bool isCustom() const { return std::holds_alternative<Custom>(m_value); }
    // The named colour; only for a system value.
    std::optional<SystemColor> systemColor() const;
    // The light/dark texts; only for a custom value.
    const Custom* customColor() const { return std::get_if<Custom>(&m_value); }

    // Equal when both name the same system colour, or both hold the same two
    // texts (exact comparison).
    bool operator==(const FlexibleColor&) const = default;

    friend bool codingDecode(const Coding::Decoder& decoder, FlexibleColor& out);
    friend bool codingEncode(Coding::Encoder& encoder, const FlexibleColor& value);

private:
    std::variant<SystemColor, Custom> m_value;
};

// A brand colour of the older format: an optional light/dark pair and a
// system colour to fall back to. No slot of a token file holds one.
struct BrandColor {
    struct CustomColor {
        QString light;
        QString dark;
        static constexpr std::string_view codingTypeName = "CustomColor";
        static constexpr auto codingFields =
            Coding::fields(Coding::field("light", &CustomColor::light), Coding::field("dark", &CustomColor::dark));
    };

    std::optional<CustomColor> custom;
    SystemColor fallback = SystemColor::label;

    static constexpr std::string_view codingTypeName = "BrandColor";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("custom", &BrandColor::custom), Coding::field("fallback", &BrandColor::fallback));
};

} // namespace PeloxComponents
