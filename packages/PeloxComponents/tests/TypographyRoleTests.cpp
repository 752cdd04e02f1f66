// Typography roles as Qt fonts: the built-in sheet for themes without tokens,
// a theme's own token entries, the weight and style vocabularies and the
// family fallbacks.
#include "TestThemes.h"

#include "PeloxComponents/Theme/ThemePlatformTypographyBridge.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponentsTests;

// Turns a Qt size back into theme points by undoing the conversion factor, so the expected numbers
// can be written in the units of the token sheet, whatever the factor is.
double themePoints(const QFont& font) {
    return font.pointSizeF() / qtPointsPerThemePoint;
}

// A theme that hands out its own token sheet, with a few entries replaced.
class TokenTheme final : public Theme, public ThemeTypographyTokenProviding {
public:
    // The inner theme supplies everything except the id, the name and the token sheet, so
    // differences between the fonts in these tests come from the tokens alone.
    explicit TokenTheme(TokenTypography tokens)
        : m_tokens(std::move(tokens)), m_inner(oneColorTheme("tokens", Qt::red)) {}
    QString name() const override { return QStringLiteral("Tokens"); }
    QString id() const override { return QStringLiteral("tokens"); }
    ColorsPointer colors() const override { return m_inner->colors(); }
    TypographyPointer typography() const override { return m_inner->typography(); }
    LayoutPointer layout() const override { return m_inner->layout(); }
    ButtonSizesPointer buttonSizes() const override { return m_inner->buttonSizes(); }
    CornersPointer corners() const override { return m_inner->corners(); }
    ShadowsPointer shadows() const override { return m_inner->shadows(); }
    AnimationsPointer animations() const override { return m_inner->animations(); }
    TokenTypography typographyTokens() const override { return m_tokens; }

private:
    TokenTypography m_tokens;
    ThemePointer m_inner;
};

TEST(TypographyRoles, AThemeWithoutTokensGetsTheBuiltInSheetWhateverItsOwnFonts) {
    ThemeDefinition definition = oneColorDefinition("plain", Qt::red);
    // The theme's own body font is made clearly different, 30 points and black. The bridge must
    // still answer 13 and normal, which shows that it reads the built-in sheet and not the theme's
    // typography.
    definition.typography.body = ThemeFont::system(30, FontWeight::black);
    const auto bridge = platformTypography(BasicTheme::make(definition));
    struct Case {
        ThemeTypographyRole role;
        double points;
        QFont::Weight weight;
    };
    // The emphasised roles share the size of their base role and differ in weight: bodyEmphasized
    // is 13 like body, but semibold. Sidebar roles have sizes of their own, including a fractional
    // one.
    const Case cases[] = {
        {ThemeTypographyRole::body, 13, QFont::Normal},
        {ThemeTypographyRole::headline, 13, QFont::DemiBold},
        {ThemeTypographyRole::largeTitle, 26, QFont::Normal},
        {ThemeTypographyRole::title1, 22, QFont::Normal},
        {ThemeTypographyRole::bodyEmphasized, 13, QFont::DemiBold},
        {ThemeTypographyRole::sidebarBrandTitle, 16, QFont::Normal},
        {ThemeTypographyRole::sidebarPrimaryItem, 12.5, QFont::Normal},
        {ThemeTypographyRole::sidebarNestedItemSelected, 12, QFont::Medium},
        {ThemeTypographyRole::sidebarCount, 10, QFont::Normal},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(roleName(testCase.role).toStdString());
        const QFont font = bridge.font(testCase.role);
        EXPECT_DOUBLE_EQ(themePoints(font), testCase.points);
        EXPECT_EQ(font.weight(), testCase.weight);
    }
    // The sheet spells this style "title" while the entry made here says "title1". Both names must
    // lead to the same size.
    EXPECT_EQ(themePoints(bridge.title1Font()), themePoints(bridge.makeFont({std::nullopt, "title1", std::nullopt,
                                                                             "regular", std::nullopt, std::nullopt})));
    EXPECT_EQ(bridge.tokenEntry(ThemeTypographyRole::title1).style, QString("title"));
}

TEST(TypographyRoles, AThemesTokensChooseFamilySizeAndWeightWithoutTheFontScale) {
    // Takes whichever family the machine lists first, so the test does not depend on a particular
    // font. Without any installed font the family checks would mean nothing, hence the early stop.
    const QString installed = QFontDatabase::families().value(0);
    ASSERT_FALSE(installed.isEmpty());
    TokenTypography tokens = TokenTypography::builtInDefault();
    // The explicit size 14 decides; the relative style "caption" and the line height 40 are there
    // to show that they have no influence.
    tokens.body = {installed, std::nullopt, 14, "bold", "caption", 40};
    // The family does not exist, so the system family is expected, while the size still comes from
    // the caption style, 10, and the weight from the entry. "HEAVY" corresponds to Qt's ExtraBold.
    tokens.caption = {QString("No Such Family"), QString("Caption"), std::nullopt, "HEAVY", std::nullopt, std::nullopt};
    tokens.footnote = {QString(".AppleSystemUIFont"), std::nullopt, 11, "SemiBold", std::nullopt, std::nullopt};
    // The size 12.5 wins over the one from the caption2 style. "extrabold" is not in the weight
    // vocabulary, so this font is expected at normal weight even though Qt has a weight of that
    // name.
    tokens.sidebarCount = {QString("system"), QString("caption2"), 12.5, "extrabold", std::nullopt, std::nullopt};
    const auto bridge = platformTypography(std::make_shared<const TokenTheme>(tokens));

    const QFont body = bridge.bodyFont();
    EXPECT_EQ(body.family(), installed);
    EXPECT_DOUBLE_EQ(themePoints(body), 14);
    EXPECT_EQ(body.weight(), QFont::Bold);

    const QFont caption = bridge.captionFont();
    // Compares with the family Qt resolves for the system font instead of a fixed name, because
    // that name differs between platforms.
    EXPECT_EQ(caption.family(), ThemeFont::system(10).toQFont().family());
    EXPECT_DOUBLE_EQ(themePoints(caption), 10);
    EXPECT_EQ(caption.weight(), QFont::ExtraBold);

    EXPECT_DOUBLE_EQ(themePoints(bridge.footnoteFont()), 11);
    EXPECT_EQ(bridge.footnoteFont().weight(), QFont::DemiBold);
    EXPECT_DOUBLE_EQ(themePoints(bridge.sidebarCountFont()), 12.5);
    EXPECT_EQ(bridge.sidebarCountFont().weight(), QFont::Normal);

    // Line height and relative style never change the font.
    TokenTypography changed = tokens;
    changed.body.lineHeight = 2;
    changed.body.relativeTo = QString("largeTitle");
    // Compares the whole QFont, so a change in any attribute would show, not only in size or
    // weight.
    EXPECT_EQ(platformTypography(std::make_shared<const TokenTheme>(changed)).bodyFont(), body);
}

TEST(TypographyRoles, WeightAndStyleNamesAreMatchedAfterLowerCasing) {
    struct WeightCase {
        const char* name;
        FontWeight weight;
    };
    // Lower-casing is the only clean-up: "semiBold" matches, but the space in "extra bold" is not
    // removed, so that name falls back to regular.
    const WeightCase weights[] = {
        {"ultralight", FontWeight::ultraLight}, {"Thin", FontWeight::thin},   {"LIGHT", FontWeight::light},
        {"semiBold", FontWeight::semibold},     {"bold", FontWeight::bold},   {"Heavy", FontWeight::heavy},
        {"black", FontWeight::black},           {"", FontWeight::regular},    {"extra bold", FontWeight::regular},
    };
    for (const auto& testCase : weights) {
        EXPECT_EQ(ThemePlatformTypographyBridge::fontWeight(testCase.name), testCase.weight) << testCase.name;
    }
    struct StyleCase {
        std::optional<QString> name;
        TextStyle style;
    };
    // A missing name and an unknown one both mean body, so the hyphen in "large-title" loses the
    // large style. "title" and "title1" are the same style, as are "caption" and "caption1".
    const StyleCase styles[] = {
        {std::nullopt, TextStyle::body},         {"largeTitle", TextStyle::largeTitle},
        {"LARGETITLE", TextStyle::largeTitle},   {"title", TextStyle::title1},
        {"Title1", TextStyle::title1},           {"caption", TextStyle::caption1},
        {"caption1", TextStyle::caption1},       {"Caption2", TextStyle::caption2},
        {"large-title", TextStyle::body},        {"headline", TextStyle::headline},
    };
    for (const auto& testCase : styles) {
        EXPECT_EQ(ThemePlatformTypographyBridge::textStyle(testCase.name), testCase.style);
    }
}

// Roles and token entries share their numbering: the 29 roles take indices 0 to 28, and key(29) is
// the first entry without a role. Inserting an entry among the first 29, or reordering them, would
// give roles the wrong fonts.
TEST(TypographyRoles, TheTwentyNineRolesAreTheFirstEntriesOfTheTokenSheet) {
    const auto roles = allTypographyRoles();
    ASSERT_EQ(roles.size(), 29u);
    EXPECT_EQ(roleName(roles.front()), "largeTitle");
    EXPECT_EQ(roleName(roles.back()), "sidebarAvatarInitial");
    EXPECT_EQ(TokenTypography::key(29), "studentProfileMicroLabel");
    EXPECT_EQ(TokenTypography::key(61), "studentProfileScaleValue");

    const auto sheet = TokenTypography::builtInDefault();
    EXPECT_EQ(sheet.bodyEmphasized.style, QString("body"));
    EXPECT_EQ(sheet.bodyEmphasized.weight, "semibold");
    // The body entry has no size of its own and relies on its style, whereas the scale value below
    // states 42 directly.
    EXPECT_EQ(sheet.body.size, std::nullopt);
    EXPECT_EQ(sheet.studentProfileScaleValue.size, 42);
    EXPECT_EQ(sheet.studentProfileScaleValue.relativeTo, QString("largeTitle"));
    // Walks the whole sheet, beyond the entries that have roles, and reports the index on failure
    // because the entries look alike otherwise.
    for (std::size_t i = 0; i < TokenTypography::entryCount; ++i) {
        EXPECT_TRUE(sheet.entry(i).isSystemFont()) << i;
        EXPECT_EQ(sheet.entry(i).lineHeight, std::nullopt) << i;
    }
    // Only the lower-case spelling selects the system font. "System" is taken as the name of a
    // family, the same rule the token-based typography follows.
    EXPECT_FALSE((TokenTypographyEntry{QString("System"), {}, {}, "regular", {}, {}}.isSystemFont()));
}

} // namespace
