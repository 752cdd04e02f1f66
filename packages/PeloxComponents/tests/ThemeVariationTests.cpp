// The variation engine's colour arithmetic and rules, with the worked values
// of each rule, what stays untouched, and the id a variant gets.
#include "PeloxComponents/ThemeVariations/ThemeVariationEngine.h"

#include "TokenDocuments.h"

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponentsTests;
namespace V = PeloxComponents::ThemeVariationEngine;

// Lays the given colours over the minimal test document, so a test spells out just the keys it
// cares about. A key already in that document is replaced, and a repeated key keeps its last
// value. The description is fixed to "Base" because the suffix checks build on it.
DesignTokenFile baseWith(const std::vector<std::pair<const char*, Json>>& colors) {
    auto document = minimalDocument();
    document["description"] = "Base";
    for (const auto& [key, value] : colors) {
        document["colors"][key] = value;
    }
    return decoded(document);
}

Json pair(const char* light, const char* dark) {
    return Json{{"light", light}, {"dark", dark}};
}

// The pair under `key` as "light/dark", or the system colour's name.
QString colorText(const DesignTokenFile& file, const char* key) {
    // Reads the colour back through the encoder, so the checks see the hex text a saved file would
    // hold. The key has to be present in the encoded colours.
    const auto json = encodeDesignTokenFile(file);
    const auto& value = (*json)["colors"][key];
    if (value.is_string()) {
        return TokenCoding::toQString(value.get<std::string>());
    }
    return TokenCoding::toQString(value["light"].get<std::string>()) + u'/' +
           TokenCoding::toQString(value["dark"].get<std::string>());
}

TEST(ThemeVariationColors, ReadsOnlySixDigitHexAndWritesTruncatedClampedHex) {
    EXPECT_TRUE(V::hexToRGB(QStringLiteral("ffffff")).has_value());
    // A hash at either end is tolerated, and so is none at all, as the line above shows.
    const auto white = V::hexToRGB(QStringLiteral("#FFFFFF#"));
    ASSERT_TRUE(white.has_value());
    EXPECT_EQ(white->red, 1.0);
    // Three digits, eight digits with alpha, non-hex letters and a null string all give no value
    // instead of a guessed colour.
    for (const QString& text : {QStringLiteral("#FFF"), QStringLiteral("#FFFFFF80"), QStringLiteral("#GGGGGG"), QString()}) {
        EXPECT_FALSE(V::hexToRGB(text).has_value()) << text.toStdString();
    }
    // 0.5 × 255 = 127.5 is cut to 127, which is 7F; rounding would give 80.
    EXPECT_EQ(V::rgbToHex({0.5, 0.5, 0.5}), QStringLiteral("#7F7F7F"));
    // Values are clamped to 0 to 1 before scaling: 1.5 becomes FF and -0.2 becomes 00. A NaN
    // channel comes out as FF.
    EXPECT_EQ(V::rgbToHex({1.5, -0.2, std::nan("")}), QStringLiteral("#FF00FF"));
    EXPECT_EQ(V::rgbToHex(*V::hexToRGB(QStringLiteral("#0A84FF"))), QStringLiteral("#0A84FF"));
}

TEST(ThemeVariationColors, SeasonsShiftHueAndScaleSaturation) {
    const struct {
        V::Season season;
        const char* red;
    } cases[] = {{V::Season::autumn, "#FFC800"}, {V::Season::winter, "#F20C96"}, {V::Season::spring, "#FF4C00"}};
    // Pure red has hue 0°, saturation 1 and lightness 0.5 in HSL. The results read as hue 47° for
    // autumn, 324° for winter and 18° for spring. Winter's F2 and 0C also show saturation cut to
    // about 0.9, since 0.95 × 255 = 242 and 0.05 × 255 = 12.
    for (const auto& c : cases) {
        EXPECT_EQ(V::seasonShift(QStringLiteral("#FF0000"), c.season), QString::fromUtf8(c.red))
            << V::seasonRawValue(c.season).toStdString();
    }
    // White has no saturation, so neither a hue shift nor a saturation factor can change it.
    for (const auto season : V::allSeasons) {
        EXPECT_EQ(V::seasonShift(QStringLiteral("#FFFFFF"), season), QStringLiteral("#FFFFFF"));
        EXPECT_EQ(V::seasonFromRawValue(V::seasonRawValue(season)), season);
    }
    EXPECT_EQ(V::seasonSuffix(V::Season::summer), QStringLiteral(" (Summer)"));
    // Raw values are matched by case, so the capitalised form is not a season.
    EXPECT_FALSE(V::seasonFromRawValue(QStringLiteral("Spring")).has_value());
}

TEST(ThemeVariationRules, EachRuleOnItsWorkedPairs) {
    const auto base = baseWith({{"primaryBackground", pair("#FFFFFF", "#1C1C1E")},
                                {"secondaryBackground", pair("#F2F2F7", "#1C1C1E")},
                                {"primaryText", pair("#000000", "#FFFFFF")},
                                {"tertiaryBackground", pair("#808080", "#808080")},
                                {"inputBorder", pair("#FF0000", "#FF0000")},
                                {"brandPrimary", Json("systemBlue")}});
    const auto dark = V::darkVariant(base);
    // The light half fits a factor of 0.3, 255 × 0.3 = 76.5 cut to 4C, and the dark half one of
    // 0.2, 28 × 0.2 = 5.6 cut to 05.
    EXPECT_EQ(colorText(dark, "primaryBackground"), QStringLiteral("#4C4C4C/#050506"));
    EXPECT_EQ(colorText(dark, "primaryText"), QStringLiteral("#000000/#F2F2F2"));
    // A named system colour has no channels to compute with, so the rule passes it through.
    EXPECT_EQ(colorText(dark, "brandPrimary"), QStringLiteral("systemBlue"));

    const auto light = V::lightVariant(base);
    EXPECT_EQ(colorText(light, "secondaryBackground"), QStringLiteral("#2F2F32/#FFFFFF"));
    EXPECT_EQ(colorText(light, "primaryText"), QStringLiteral("#000000/#4C4C4C"));

    const auto contrast = V::highContrastVariant(base);
    // 128 × 1.2 = 153.6 gives 99 in the light half, and 128 × 0.8 = 102.4 gives 66 in the dark
    // half.
    EXPECT_EQ(colorText(contrast, "tertiaryBackground"), QStringLiteral("#999999/#666666"));
    // The first seven characters are the light half; white cannot get brighter and stays clamped
    // at FF.
    EXPECT_EQ(colorText(contrast, "primaryBackground").left(7), QStringLiteral("#FFFFFF"));

    const auto accent = V::accentAdjustedVariant(base, QStringLiteral("#007AFF"), QStringLiteral("#0A84FF"));
    EXPECT_EQ(colorText(accent, "brandPrimary"), QStringLiteral("#007AFF/#0A84FF"));
    // The light accent is raised by 1.15, 122 × 1.15 = 140.3 or 8C, with blue clamped at FF. The
    // dark accent is lowered by 0.85, 132 × 0.85 = 112.2 or 70.
    EXPECT_EQ(colorText(accent, "brandSecondary"), QStringLiteral("#008CFF/#0870D8"));
    // The same steps go further here: 122 × 1.3 = 158.6 gives 9E, and 255 × 0.7 = 178.5 gives B2.
    EXPECT_EQ(colorText(accent, "brandAccent"), QStringLiteral("#009EFF/#065CB2"));

    const auto autumn = V::seasonalVariant(base, V::Season::autumn);
    EXPECT_EQ(colorText(autumn, "inputBorder"), QStringLiteral("#FF0000/#FF0000")) << "not a seasonal key";
    EXPECT_EQ(colorText(autumn, "tertiaryBackground"), QStringLiteral("#808080/#808080")) << "greys keep their colour";
}

TEST(ThemeVariationRules, AVariantHasItsOwnIdItsBasesNameAndASuffixedDescription) {
    const auto base = baseWith({});
    const struct {
        DesignTokenFile variant;
        const char* id;
        const char* description;
    } cases[] = {
        {V::darkVariant(base), "ocean-dark", "Base (Dark Variant)"},
        {V::lightVariant(base), "ocean-light", "Base (Light Variant)"},
        {V::highContrastVariant(base), "ocean-high-contrast", "Base (High Contrast)"},
        {V::accentAdjustedVariant(base, "#007AFF", "#0A84FF"), "ocean-accent", "Base (Accent Adjusted)"},
        {V::seasonalVariant(base, V::Season::winter), "ocean-winter", "Base (Winter)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.variant.id, QString::fromUtf8(c.id));
        EXPECT_EQ(c.variant.name, base.name);
        EXPECT_EQ(c.variant.description, QString::fromUtf8(c.description));
    }
    // The copy leaves the base untouched. With no description to extend, the suffix stands alone
    // and keeps its leading space.
    auto bare = base;
    bare.description.reset();
    EXPECT_EQ(V::highContrastVariant(bare).description, QStringLiteral(" (High Contrast)"));
}

TEST(ThemeVariationRules, KeysOutsideTheRuleAndOtherBlocksStayAsTheyWere) {
    auto document = minimalDocument();
    document["colors"]["chartPalette"] = Json::array({pair("#FF0000", "#00FF00")});
    document["colors"]["link"] = pair("#123456", "#654321");
    document["corners"] = Json{{"small", 3}, {"medium", 7}, {"large", 11}, {"extraLarge", 19}};
    const auto base = decoded(document);
    const auto variant = V::seasonalVariant(base, V::Season::spring);
    EXPECT_EQ(colorText(variant, "link"), QStringLiteral("#123456/#654321"));
    // The palette is an array of pairs, which colorText cannot read, so it is compared as JSON.
    const auto json = encodeDesignTokenFile(variant);
    EXPECT_EQ((*json)["colors"]["chartPalette"], document["colors"]["chartPalette"]);
    ASSERT_TRUE(variant.corners.has_value());
    EXPECT_EQ(variant.corners->medium, 7);
}

} // namespace
