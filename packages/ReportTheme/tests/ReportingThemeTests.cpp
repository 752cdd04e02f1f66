// The reporting theme: its two variants, their colours in light and dark, the
// performance levels and the appearance it ignores.
#include <gtest/gtest.h>

#include "PeloxComponents/Theme/ResolvedTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "ReportTheme/ReportDesignTokens.h"
#include "ReportTheme/ReportingTheme.h"
#include "ReportTheme/ReportingThemeLayoutCompat.h"
#include "ReportTheme/ReportThemeKey.h"

#include <QWidget>

namespace ReportTheme {
namespace {

using PeloxComponents::ColorRole;
using PeloxComponents::ColorScheme;

// The level lookup folds letter case but nothing else: " basic" with its leading space and the
// empty name both fall through to gray, so callers must pass a trimmed name. The `<< name` and `<<
// other` suffixes tell which spelling failed, as the loops share one expectation.
TEST(ReportingThemeTests, PerformanceLevelsAreFoundByNameInAnyCase) {
    const auto& levels = ReportingTheme::defaultTheme()->performanceLevels();
    for (const char* name : {"proficient", "Proficient", "PROFICIENT"})
        EXPECT_EQ(levels.performanceLevelColor(QString::fromLatin1(name)), levels.proficient) << name;
    EXPECT_EQ(levels.performanceLevelColor(QStringLiteral("basic")), levels.basic);
    for (const char* other : {"expert", " basic", ""})
        EXPECT_EQ(levels.performanceLevelColor(QString::fromLatin1(other)), PeloxComponents::SystemColors::gray())
            << other;
}

// One high-contrast theme is resolved under both schemes, so the swapped black and white below can
// only come from the scheme passed in.
TEST(ReportingThemeTests, HighContrastFollowsTheSchemeAndDefaultUsesThePlatformColours) {
    const PeloxComponents::ResolvedTheme dark(ReportingTheme::highContrast(), ColorScheme::dark);
    const PeloxComponents::ResolvedTheme light(ReportingTheme::highContrast(), ColorScheme::light);
    EXPECT_EQ(dark.color(ColorRole::primaryBackground), QColor(0, 0, 0));
    EXPECT_EQ(dark.color(ColorRole::primaryText), QColor(255, 255, 255));
    EXPECT_EQ(light.color(ColorRole::primaryBackground), QColor(255, 255, 255));
    EXPECT_EQ(light.color(ColorRole::primaryText), QColor(0, 0, 0));

    EXPECT_EQ(light.chartPalette().size(), 7);
    // The first and sixth of the seven entries are equal, so a chart with six series already shows
    // one colour twice.
    EXPECT_EQ(light.chartPalette()[0], light.chartPalette()[5]);
    const PeloxComponents::ResolvedTheme standard(ReportingTheme::defaultTheme(), ColorScheme::light);
    EXPECT_EQ(standard.chartPalette().size(), 9);
    // QColor compares 16-bit components, so the expected value is built from the same fractions:
    // 0.443 becomes 29032, while an 8-bit 113 would be stored as 29041 and not match.
    EXPECT_EQ(standard.chartPalette()[0], QColor::fromRgbF(0, 0.443, 0.737));
    EXPECT_FALSE(ReportingTheme::defaultTheme()->colors()->custom(QStringLiteral("brand")));
    EXPECT_FALSE(ReportingTheme::highContrast()->colors()->custom(QStringLiteral("brand")));
}

TEST(ReportingThemeTests, IgnoresTheAppearanceAndSharesOneTypography) {
    const auto theme = ReportingTheme::defaultTheme();
    const auto applied = theme->applyingAppearance({1.5, true});
    // Compares addresses, not contents: an equal copy of the theme would fail here.
    EXPECT_EQ(applied.get(), theme.get());
    EXPECT_EQ(theme->id(), QStringLiteral("reporting-default"));
    EXPECT_EQ(ReportingTheme::highContrast()->id(), QStringLiteral("reporting-high-contrast"));
    // Both variants run through the same font checks, so a change to the typography of just one of
    // them fails.
    for (const auto& variant : {ReportingTheme::defaultTheme(), ReportingTheme::highContrast()}) {
        const auto font = variant->typography()->studentProfileScaleValue();
        EXPECT_TRUE(font.isSystemFamily());
        EXPECT_EQ(font.pointSize, 42);
        EXPECT_EQ(font.weight, PeloxComponents::FontWeight::heavy);
        EXPECT_EQ(variant->typography()->headline().family, QStringLiteral("SF Pro Text"));
    }
}

// The same child is asked before and after the root is given a theme, so the second answer must
// come through its parent; nothing is set on the child itself.
TEST(ReportingThemeTests, SubtreesReadTheDefaultUntilAnAncestorSetsAnother) {
    QWidget root;
    auto* child = new QWidget(&root);
    EXPECT_EQ(reportTheme(child)->id(), QStringLiteral("reporting-default"));
    SharedInterfaces::setEnvironment<ReportThemeKey>(&root, ReportingTheme::highContrast());
    EXPECT_EQ(reportTheme(child)->id(), QStringLiteral("reporting-high-contrast"));

    const ReportingThemeLayoutCompat spacing(ReportingTheme::defaultTheme()->layout());
    EXPECT_EQ(spacing.xs(), 4);
    EXPECT_EQ(spacing.medium(), 12);
    EXPECT_EQ(spacing.xxl(), 32);
}

// The sizes 19.5 and 20 close in on the switch of family: it lies above 19.5, and 20 itself
// already gets the display family.
TEST(ReportDesignTokensTests, FamilyFollowsTheSize) {
    EXPECT_EQ(AppleDesignSystem::Typography::FontFamily::family(19.5), QStringLiteral("SF Pro Text"));
    EXPECT_EQ(AppleDesignSystem::Typography::FontFamily::family(20), QStringLiteral("SF Pro Display"));
    EXPECT_EQ(AppleDesignSystem::Colors::Palette::blue(500).light(), QColor::fromRgbF(0, 0.48, 1));
    EXPECT_EQ(AppleDesignSystem::Colors::Palette::gray(900).light(), QColor::fromRgbF(0.08, 0.08, 0.11));
}

} // namespace
} // namespace ReportTheme
