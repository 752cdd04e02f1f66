// The platform design constants: the preferences they follow, the scaled
// typography, the once-read colours and the material tables.
#include "PeloxComponents/PlatformDesign/AppleDesignSystem.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeFont.h"

#include "testing/TemporarySettings.h"

#include <QLineEdit>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
namespace ADS = PeloxComponents::AppleDesignSystem;

// Writes preferences through QSettings and checks which design values react to them. The system
// colours and the typography read their preference on each call, so a new value shows in the next
// result, while the component colours keep what they first read. Values that cannot be understood
// fall back to a default instead of failing. The remaining tests pin fixed constants and the form
// field's height.
TEST(AppleDesignSystem, SecondaryColoursFollowTheContrastBoostPreferenceOnEveryRead) {
    const Testing::TemporarySettings temporary;
    // The full name is needed because the design system has a SystemColors of its own, which
    // applies the preference; this one gives the unadjusted alpha to compare with.
    const double base = PeloxComponents::SystemColors::secondaryLabel().light().alphaF();
    struct Case {
        std::optional<QVariant> stored;
        bool boosted;
    };
    // The boost is on unless the stored value reads as false. The text "false" counts as false,
    // while "maybe", the number 1 and a missing key all leave it on.
    const Case cases[] = {{std::nullopt, true}, {false, false}, {"false", false}, {"maybe", true}, {1, true}};
    for (const auto& testCase : cases) {
        QSettings settings;
        if (testCase.stored) {
            settings.setValue("appearanceSecondaryTextContrastBoost", *testCase.stored);
        } else {
            // Removing the key is different from storing false: it is what exercises the default.
            settings.remove("appearanceSecondaryTextContrastBoost");
        }
        settings.sync();
        EXPECT_EQ(ADS::secondaryTextContrastBoostEnabled(), testCase.boosted);
        EXPECT_NEAR(ADS::SystemColors::secondaryLabel().light().alphaF(), testCase.boosted ? base * 0.9 : base, 1e-3);
    }
    const ThemeColor first = ADS::ComponentColors::secondaryText();
    QSettings().setValue("appearanceSecondaryTextContrastBoost", true);
    EXPECT_EQ(ADS::ComponentColors::secondaryText(), first) << "read once, kept";
}

TEST(AppleDesignSystem, TypographyScalesThePreferredSizeByFivePercentAndTheFontScale) {
    const Testing::TemporarySettings temporary;
    // Divides out the factor between theme points and Qt points, so the expected sizes below are
    // in theme points.
    const auto points = [](const QFont& font) { return font.pointSizeF() / qtPointsPerThemePoint; };
    // The preferred body size is 13, and 13 * 1.05 = 13.65. With the user's scale of 1.2 it
    // becomes 16.38.
    EXPECT_NEAR(points(ADS::Typography::body()), 13.65, 1e-9);
    EXPECT_EQ(ADS::Typography::largeTitle().weight(), QFont::Bold);
    QSettings().setValue("appearanceFontScale", 1.2);
    EXPECT_NEAR(points(ADS::Typography::body()), 16.38, 1e-9);
    // A text that is not a number counts as a scale of 1.0.
    QSettings().setValue("appearanceFontScale", "large");
    EXPECT_EQ(ADS::userFontScale(), 1.0);
    // extraLargeTitle has no larger size of its own here; it gets the same size as body.
    EXPECT_EQ(ADS::preferredPointSize(ADS::FontTextStyle::extraLargeTitle),
              ADS::preferredPointSize(ADS::FontTextStyle::body));
}

TEST(AppleDesignSystem, ConstantsAndMaterialTables) {
    EXPECT_EQ(ADS::Spacing::xxl, 28);
    EXPECT_EQ(ADS::Forms::fieldHeight, 38);
    // The raw numbers are written out so that a renumbered material fails the test.
    EXPECT_EQ(ADS::nsMaterial(ADS::MaterialType::hudWindow), 13);
    EXPECT_EQ(ADS::nsMaterial(ADS::MaterialType::underPageBackground), 22);
    const auto thicknesses = ADS::allMaterialThicknesses();
    EXPECT_EQ(thicknesses.front(), ADS::MaterialThickness::ultraThin);
    EXPECT_EQ(ADS::displayName(ADS::MaterialThickness::ultraThick), "Ultra Thick");
    EXPECT_NEAR(ADS::Shadows::medium().light().alphaF(), 0.2, 1e-3);
    EXPECT_EQ(ADS::SystemPalette::error(), ADS::SystemPalette::red());
    EXPECT_EQ(ADS::ComponentColors::primaryButtonText(), ThemeColor::white());
}

TEST(AppleDesignSystem, TheStandardFormFieldIsThirtyEightPointsHigh) {
    const Testing::TemporarySettings temporary;
    QLineEdit field;
    QFont large;
    // A 30 point font would make a line edit ask for more height than usual, so the 38 must come
    // from the style and not from the font.
    large.setPointSize(30);
    field.setFont(large);
    ADS::applyStandardFormTextFieldStyle(&field);
    EXPECT_EQ(field.height(), 38);
    // The minimum is checked too, so that a layout cannot squeeze the field below 38.
    EXPECT_EQ(field.minimumHeight(), 38);
    EXPECT_TRUE(field.styleSheet().contains("border-radius: 8px"));
}

} // namespace
