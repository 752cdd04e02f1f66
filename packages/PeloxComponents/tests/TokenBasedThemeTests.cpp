// The theme built from a token file: block defaults, the desktop overrides,
// colours (system, generated, pairs, colours on brand colours, the contrast
// boost, the chart palette and extra colours), fonts and their scale, states,
// cards, the desktop extras and the Apple platform look-ups.
#include "TokenDocuments.h"

#include "PeloxComponents/AppleDesignTokens/AppleTokens.h"
#include "PeloxComponents/DesignTokens/TokenBasedTheme.h"
#include "PeloxComponents/DesignTokens/TokenBasedTypography.h"
#include "PeloxComponents/DesignTokens/TokenColorResolution.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include "TestThemes.h"

#include "testing/TemporaryFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponentsTests;
using namespace PeloxComponents;

// Runs a test's JSON through the production decoder and theme factory. A document that does not
// decode makes decoded() throw, so a typo in a test document ends that test with the decoder's
// message rather than with a misleading comparison.
std::shared_ptr<const TokenBasedTheme> themeOf(const Json& document) {
    return TokenBasedTheme::make(decoded(document));
}

// The minimal document holds only an id, a name and the required colours, so the numbers below are
// the built-in defaults. Changing a default in the production code means changing it here too, and
// several later tests rely on the same values as their starting point.
TEST(TokenBasedTheme, FillsEveryBlockTheFileLeavesOut) {
    const auto theme = themeOf(minimalDocument());
    EXPECT_EQ(theme->id(), "ocean");
    EXPECT_FALSE(theme->usesGlassEffect());
    EXPECT_FALSE(theme->supportsDynamicType());
    EXPECT_EQ(theme->layout()->spacingXS(), 4);
    EXPECT_EQ(theme->layout()->spacingJumbo(), 48);
    EXPECT_EQ(theme->buttonSizes()->primaryButtonSize(), QSizeF(342, 50));
    const auto corners = theme->corners();
    EXPECT_EQ(std::vector<double>({corners->small(), corners->medium(), corners->large(), corners->extraLarge()}),
              std::vector<double>({4, 8, 12, 20}));
    EXPECT_EQ(theme->shadows()->medium().radius, 8);
    // The alpha 0x1A is 26 of 255, so the default subtle shadow is black at roughly a tenth
    // opacity.
    EXPECT_EQ(theme->shadows()->subtle().color, ThemeColor(QColor(0, 0, 0, 0x1A)));
    EXPECT_DOUBLE_EQ(theme->animations()->mediumDuration(), 0.3);
    EXPECT_EQ(theme->animations()->springBouncy(), ThemeAnimation::spring(0.5, 0.7));
    EXPECT_EQ(theme->iconography()->hero(), 60);
    // The sizes above come from defaults, yet the token accessor stays empty: a caller can still
    // tell a file without an iconography block from one that has it.
    EXPECT_FALSE(theme->iconographyTokens().has_value());
    const auto states = theme->states();
    EXPECT_EQ(std::vector<double>({states->hoverOpacity(), states->pressedOpacity(), states->disabledOpacity(),
                                   states->tapScale(), states->focusRingWidth()}),
              std::vector<double>({0.08, 0.12, 0.5, 0.96, 2}));
    EXPECT_EQ(states->focusRingColor(), SystemColors::blue());
    EXPECT_EQ(theme->charts()->cellMinHeight(), 220);
    EXPECT_EQ(theme->cards()->gutter(), 14);
    // The minimal document sets its required slots to systemBlue, so a card edge taken from the
    // theme's colours is blue, here with the default edge opacity of 0.6.
    EXPECT_EQ(theme->cards()->edgeColor(), SystemColors::blue().opacity(0.6));
    EXPECT_EQ(theme->cards()->keyShadow().radius, 2);
    EXPECT_EQ(theme->cards()->gradient()->period(), 14);
    // A gradient colour that is left out stays absent instead of being filled with a default,
    // unlike the period above.
    EXPECT_EQ(theme->cards()->gradient()->primaryColor(), std::nullopt);
    // The extras object exists even without a macOS block, so callers need not check for a missing
    // block before asking for desktop values.
    ASSERT_NE(theme->macOSExtras(), nullptr);
    EXPECT_EQ(theme->typographyTokens().title1.style, "title");
}

// Overrides merge member by member, not block by block. The first half lays them over built-in
// defaults, the second half over blocks the file itself supplies.
TEST(TokenBasedTheme, AppliesTheDesktopOverridesValueByValue) {
    Json document = minimalDocument();
    // Each override is deliberately partial, down to an empty moodButtonSize object, so every
    // value that is not named has to come from the layer underneath.
    document["macOS"] = Json{{"corners", Json{{"small", 6}}},
                             {"shadows", Json{{"small", Json{{"radius", 10}}}, {"medium", Json{{"radius", 12}}}}},
                             {"animations", Json{{"springBouncyDamping", 0.5}}},
                             {"buttonSizes", Json{{"primaryButtonSize", Json{{"width", 300}}},
                                                  {"moodButtonSize", Json::object()}}}};
    document["cards"] = Json{{"keyShadowRadius", 3}};
    const auto theme = themeOf(document);
    EXPECT_EQ(theme->corners()->small(), 6);
    EXPECT_EQ(theme->corners()->medium(), 8);
    EXPECT_EQ(theme->shadows()->medium().radius, 12);
    // Only the radius was overridden, so the offset of the default medium shadow must survive.
    EXPECT_EQ(theme->shadows()->medium().offset, QPointF(0, 4));
    // Without a shadows block in the file, subtle is a default of its own: the small override to
    // radius 10 does not reach it and it stays at 1. The second half shows the other case.
    EXPECT_EQ(theme->shadows()->subtle().radius, 1) << "the file's shadows default has its own subtle";
    EXPECT_EQ(theme->cards()->ambientShadow().radius, 12);
    EXPECT_EQ(theme->cards()->keyShadow().radius, 3);
    EXPECT_EQ(theme->cards()->keyShadow().offset, QPointF(0, 1));
    // The default bouncy spring is (0.5, 0.7). Only its damping is replaced, which gives (0.5,
    // 0.5), and the plain spring on the next line keeps both of its values.
    EXPECT_EQ(theme->animations()->springBouncy(), ThemeAnimation::spring(0.5, 0.5));
    EXPECT_EQ(theme->animations()->spring(), ThemeAnimation::spring(0.5, 0.825));
    // The override names a width only, so 342 by 50 becomes 300 by 50.
    EXPECT_EQ(theme->buttonSizes()->primaryButtonSize(), QSizeF(300, 50));
    // An empty size object overrides neither side, so the default size remains whole.
    EXPECT_EQ(theme->buttonSizes()->moodButtonSize(), QSizeF(163, 48));

    // The same document now gains its own corners and shadows while the macOS block stays in
    // place. Small corners go from the file's 2 to the override's 6, and extraLarge, which has no
    // override, takes the file's 8.
    document["corners"] = Json{{"small", 2}, {"medium", 4}, {"large", 6}, {"extraLarge", 8}};
    const Json entry = Json{{"color", "#102030"}, {"radius", 4}, {"offsetX", 0}, {"offsetY", 2}};
    document["shadows"] = Json{{"small", entry}, {"medium", entry}, {"large", entry}};
    const auto overridden = themeOf(document);
    EXPECT_EQ(overridden->corners()->small(), 6);
    EXPECT_EQ(overridden->corners()->extraLarge(), 8);
    // With a shadows block present, subtle is derived from small after the override: small goes
    // from the file's 4 to 10, and subtle comes out at 5, half of that. Deriving it before the
    // override would lose the 10.
    EXPECT_EQ(overridden->shadows()->subtle().radius, 5) << "subtle follows the overridden small";
    // The override changed no colour, so subtle still carries the colour of the file's small
    // entry.
    EXPECT_EQ(overridden->shadows()->subtle().color, ThemeColor(QColor("#102030")));
}

// One document mixes the forms a colour token can take: a system name, a light and dark pair, and
// a pair with an unreadable side. The slots derived from other slots are then checked against it.
TEST(TokenBasedTheme, ResolvesColoursFromTheirTokens) {
    Json document = minimalDocument();
    document["colors"]["primaryBackground"] = "tertiarySystemGroupedBackground";
    document["colors"]["brandPrimary"] = pairJson("#FFFFFF", "#000000");
    // Only the light side is unreadable. It turns transparent by itself and the dark side is kept,
    // so one bad hex value does not discard the whole pair.
    document["colors"]["brandAccent"] = pairJson("#GGGGGG", "#102030");
    document["colors"]["primaryText"] = pairJson("#000000", "#FFFFFF");
    document["colors"]["secondaryText"] = pairJson("#808080", "#808080");
    document["colors"]["chartPalette"] = Json::array({"red", pairJson("#111111", "#222222"), "systemGray4"});
    document["colors"]["accentTeal"] = pairJson("#00AAAA", "#00CCCC");
    // An explicit token for text on a brand colour wins over the computed contrast, which is why
    // onBrandAccent below is the label colour although brandAccent is a pair.
    document["colors"]["onBrandAccent"] = "label";
    const auto theme = themeOf(document);
    const auto colors = theme->colors();
    // Several system names can share one desktop colour: the tertiary grouped background resolves
    // to the text background here, just as systemGray4 in the palette becomes plain gray.
    EXPECT_EQ(colors->primaryBackground(), SystemColors::textBackground());
    EXPECT_EQ(colors->tertiaryBackground(), SystemColors::blue());
    EXPECT_EQ(colors->brandAccent(), ThemeColor::adaptive(Qt::transparent, QColor("#102030")));
    // Contrast is worked out for each side of the pair: white in light mode needs the dark text
    // #1D1D1B, black in dark mode needs white text. The result is therefore adaptive as well.
    EXPECT_EQ(colors->onBrandPrimary(), ThemeColor::adaptive(QColor("#1D1D1B"), QColor("#FFFFFF")));
    // No token sets this slot, and the answer is a plain white rather than an adaptive pair.
    EXPECT_EQ(colors->onBrandSecondary(), ThemeColor::white());
    EXPECT_EQ(colors->onBrandAccent(), SystemColors::label());
    EXPECT_EQ(colors->chartPalette(),
              QList<ThemeColor>({SystemColors::red(), ThemeColor::adaptive(QColor("#111111"), QColor("#222222")),
                                 SystemColors::gray()}));
    EXPECT_EQ(colors->custom("accentTeal"), ThemeColor::adaptive(QColor("#00AAAA"), QColor("#00CCCC")));
    // Extra colours are looked up by their exact key, so a difference in case finds nothing.
    EXPECT_EQ(colors->custom("accentteal"), std::nullopt);
    EXPECT_EQ(colors->chartGridline(), colors->separator().opacity(0.7));
    EXPECT_EQ(colors->chartCriticalThreshold(), colors->error());

    // The helper picks between two text colours, #1D1D1B and #FFFFFF. Input that is not a hex
    // colour gets white, so the caller always has a usable value.
    EXPECT_EQ(TokenBasedColors::contrastingTextHex("#007AFF"), "#1D1D1B");
    EXPECT_EQ(TokenBasedColors::contrastingTextHex("#1D1D1B"), "#FFFFFF");
    EXPECT_EQ(TokenBasedColors::contrastingTextHex("#0000FF80"), "#FFFFFF");
    EXPECT_EQ(TokenBasedColors::contrastingTextHex("nonsense"), "#FFFFFF");

    // The size is taken after the first theme has resolved its colours, so the pair is already
    // cached. The second theme differs only in its id; if the id were part of the cache key,
    // resolving brandPrimary again would add an entry.
    const qsizetype before = AdaptiveColorCache::shared().size();
    Json other = document;
    other["id"] = "other";
    (void)themeOf(other)->colors()->brandPrimary();
    EXPECT_EQ(AdaptiveColorCache::shared().size(), before) << "two themes share the cache entry of one pair";
}

TEST(TokenBasedTheme, AdaptsToFontScaleAndContrastBoost) {
    Json document = minimalDocument();
    document["colors"]["primaryText"] = pairJson("#000000", "#FFFFFF");
    document["colors"]["secondaryText"] = pairJson("#808080", "#A0A0A0");
    const auto theme = themeOf(document);
    // With nothing to adapt, the theme returns itself. Comparing pointers rather than values
    // proves that no copy is made.
    EXPECT_EQ(theme->applyingAppearance(ThemeAppearance::standard()).get(), theme.get());

    // The first member is the font scale and the second the contrast boost. Fonts grow, for
    // example body from 13 to 16.25, while spacing and colours stay as they were.
    const ThemePointer scaled = theme->applyingAppearance({1.25, false});
    EXPECT_DOUBLE_EQ(scaled->typography()->body().pointSize, 13 * 1.25);
    EXPECT_DOUBLE_EQ(scaled->typography()->microChip().pointSize, 8 * 1.25);
    EXPECT_EQ(scaled->layout()->spacingLarge(), 16);
    EXPECT_EQ(scaled->colors()->secondaryText(), theme->colors()->secondaryText());
    // Applying the same appearance again returns the same object, so the scale does not compound
    // to 1.5625.
    EXPECT_EQ(scaled->applyingAppearance({1.25, false}).get(), scaled.get());

    const ThemePointer boosted = theme->applyingAppearance({1.0, true});
    const ThemeColor plain = theme->colors()->secondaryText();
    // The boost moves secondary text towards primary text by mixing at 0.35. The expected value is
    // computed from the unboosted theme, since mixing an already boosted colour would apply it
    // twice.
    EXPECT_EQ(boosted->colors()->secondaryText(), plain.mixed(theme->colors()->primaryText(), 0.35));
    // The axis label follows secondary text, so it has to be derived from the boosted colour and
    // not from the original one.
    EXPECT_EQ(boosted->colors()->chartAxisLabel(), boosted->colors()->secondaryText());
    EXPECT_EQ(boosted->colors()->primaryText(), theme->colors()->primaryText());
    EXPECT_DOUBLE_EQ(boosted->typography()->body().pointSize, 13);
}

TEST(TokenBasedTheme, MakesFontsFromTypographyEntries) {
    // Fills the members these cases vary and leaves the last two, relative style and line height,
    // unset.
    const auto entry = [](std::optional<QString> family, std::optional<QString> style, std::optional<double> size,
                          QString weight) {
        return TokenTypographyEntry{std::move(family), std::move(style), size, std::move(weight), std::nullopt,
                                    std::nullopt};
    };
    struct Case {
        TokenTypographyEntry entry;
        double scale;
        ThemeFont font;
    };
    // A system entry without a size takes it from its style, so headline gives 13 and is then
    // scaled. Georgia without a size falls back to the system font at 22 and, even at scale 1.5,
    // is not scaled. The capitalised "System" counts as an ordinary family name, and the unknown
    // weight "extrabold" becomes regular.
    const Case cases[] = {
        {entry(QString("system"), QString("headline"), {}, "semibold"), 1.0, ThemeFont::system(13, FontWeight::semibold)},
        {entry(QString("system"), QString("headline"), {}, "semibold"), 1.2, ThemeFont::system(13 * 1.2, FontWeight::semibold)},
        {entry({}, {}, 15, "bold"), 1.1, ThemeFont::system(15 * 1.1, FontWeight::bold)},
        {entry(QString("Georgia"), QString("body"), 17, "medium"), 1.0, ThemeFont{"Georgia", 17, FontWeight::medium}},
        {entry(QString("Georgia"), QString("Title1"), {}, "bold"), 1.5, ThemeFont::system(22, FontWeight::bold)},
        {entry(QString("System"), QString("display"), 12, "extrabold"), 1.0, ThemeFont{"System", 12, FontWeight::regular}},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(TokenBasedTypography::makeFont(testCase.entry, testCase.scale), testCase.font);
    }

    TokenTypography tokens = TokenTypography::builtInDefault();
    tokens.largeTitle.family = "Georgia";
    const TokenBasedTypography typography(tokens, 1.5);
    // The large statistic takes its family from the largeTitle entry and its size from its own
    // base of 40: 40 * 1.5 = 60. With the system family, the last check of this test expects the
    // rounded design instead.
    EXPECT_EQ(typography.statDisplayLarge(), (ThemeFont{"Georgia", 60, FontWeight::bold}));
    EXPECT_EQ(typography.bodySmall(), ThemeFont::system(18, FontWeight::regular));
    EXPECT_EQ(typography.microChip().pointSize, 12);
    EXPECT_EQ(TokenBasedTypography(TokenTypography::builtInDefault(), 1.0).statDisplayLarge(),
              ThemeFont::system(40, FontWeight::bold, FontDesign::rounded));
}

TEST(TokenBasedTheme, ReadsStatesCardsAndIconographyFromTheirBlocks) {
    Json document = minimalDocument();
    document["colors"]["brandAccent"] = pairJson("#112233", "#445566");
    // The focus ring names a colour slot rather than a colour, and the slot name matches without
    // regard to case. Only tapScale is given besides it, so hoverOpacity keeps its default of
    // 0.08.
    document["states"] = Json{{"tapScale", 0.9}, {"focusRingColor", "BRANDACCENT"}};
    document["cards"] = Json{{"edgeColor", "#FF0000"}, {"edgeOpacity", 0.2},
                             {"gradient", Json{{"respectsReduceMotion", false}, {"primaryColor", "#00FF00"},
                                               {"secondaryColor", "nope"}}}};
    document["iconography"] = Json{{"hero", 1}, {"large", 2}, {"medium", 3}, {"sectionHeader", 4}, {"body", 5},
                                   {"small", 6}, {"caption", 7}, {"defaultWeight", "SEMIBOLD"},
                                   {"defaultVariant", "slash"}, {"defaultRenderingMode", "Palette"},
                                   {"defaultScale", ""}};
    const auto theme = themeOf(document);
    EXPECT_EQ(theme->states()->tapScale(), 0.9);
    EXPECT_EQ(theme->states()->hoverOpacity(), 0.08);
    EXPECT_EQ(theme->states()->focusRingColor(), ThemeColor::adaptive(QColor("#112233"), QColor("#445566")));
    // An explicit edge colour is used exactly as written: edgeOpacity 0.2 is in the same block but
    // is not applied to it.
    EXPECT_EQ(theme->cards()->edgeColor(), ThemeColor(QColor("#FF0000")));
    EXPECT_FALSE(theme->cards()->gradient()->respectsReduceMotion());
    EXPECT_EQ(theme->cards()->gradient()->primaryColor(), ThemeColor(QColor("#00FF00")));
    // An unreadable gradient colour counts as absent, the same result as leaving it out.
    EXPECT_EQ(theme->cards()->gradient()->secondaryColor(), std::nullopt);
    // The block lists seven sizes but not micro, which comes from the default.
    EXPECT_EQ(theme->iconography()->micro(), 12);
    EXPECT_EQ(theme->iconography()->defaultWeight(), FontWeight::semibold);
    EXPECT_EQ(theme->iconography()->defaultVariant(), SymbolVariants::slash);
    EXPECT_EQ(theme->iconography()->defaultRenderingMode(), SymbolRenderingMode::palette);
    EXPECT_EQ(theme->iconography()->defaultScale(), ImageScale::medium);

    // The accepted forms differ by field. The card edge does not take the system name "red", so it
    // falls back to blue, and now edgeOpacity does apply. The focus ring does not take a hex value
    // and also ends up blue, not the brandAccent pair still in the document.
    document["cards"] = Json{{"edgeColor", "red"}, {"edgeOpacity", 0.2}};
    document["states"] = Json{{"focusRingColor", "#FF0000"}};
    const auto fallback = themeOf(document);
    EXPECT_EQ(fallback->cards()->edgeColor(), SystemColors::blue().opacity(0.2));
    EXPECT_EQ(fallback->states()->focusRingColor(), SystemColors::blue());
    // Shadow colours accept the three-digit hex form. A name is not read as a colour, so even
    // "black" ends in the fallback, black at 0.1 opacity.
    EXPECT_EQ(tokenShadowColor("#FFF"), ThemeColor(QColor(255, 255, 255)));
    EXPECT_EQ(tokenShadowColor("black"), ThemeColor::black().opacity(0.1));
}

// The plain extras show what each desktop value is without a macOS block; the second document then
// replaces some of them and checks that the neighbours keep those values.
TEST(TokenBasedTheme, AnswersDesktopExtrasFromTheBlockOrThePlatform) {
    const auto plain = themeOf(minimalDocument())->macOSExtras();
    EXPECT_EQ(plain->layout()->sidebarWidth(), 240);
    EXPECT_EQ(plain->layout()->tableCellPadding(), (EdgeInsets{4, 8, 4, 8}));
    EXPECT_EQ(plain->layout()->contentPadding(), EdgeInsets::all(20));
    EXPECT_EQ(plain->window()->defaultWidth(), 1000);
    // No maximum width is reported as absent, so callers must handle a window without an upper
    // limit.
    EXPECT_EQ(plain->window()->maxWidth(), std::nullopt);
    EXPECT_EQ(plain->colors()->controlAccent(), SystemColors::controlAccent());
    EXPECT_EQ(plain->colors()->familyColor("brand", "x"), std::nullopt);
    EXPECT_EQ(plain->dynamicFontVariants()->boldSystem(), ThemeFont::system(13, FontWeight::bold));

    Json document = minimalDocument();
    document["macOS"] = Json{
        {"colors", Json{{"grid", Json{{"light", "#FFF"}, {"dark", "000000"}}}, {"highlight", Json{{"light", "x"}, {"dark", "#000"}}},
                        {"alternatingContentBackgrounds", Json::array()}, {"brand", Json{{"ink", "systemRed"}}}}},
        {"layout", Json{{"sidebar", Json{{"width", 300}}}}},
        {"window", Json{{"maxWidth", 1600}}},
        {"dynamicFontVariants", Json{{"menu", Json{{"weight", "bold"}, {"family", "Georgia"}}},
                                     {"label", Json{{"weight", "BOLD"}, {"size", 11}}},
                                     {"message", Json{{"weight", "medium"}, {"size", 14}, {"family", "System"}}}}}};
    const auto extras = themeOf(document)->macOSExtras();
    // Both the short form and a value without the leading # are readable here.
    EXPECT_EQ(extras->colors()->grid(), ThemeColor::adaptive(QColor(255, 255, 255), QColor(0, 0, 0)));
    EXPECT_EQ(extras->colors()->highlight(), ThemeColor::adaptive(Qt::transparent, QColor(0, 0, 0)));
    // An empty array does not mean "no colours": the list falls back to the one a theme without
    // the block uses.
    EXPECT_EQ(extras->colors()->alternatingContentBackgrounds(), plain->colors()->alternatingContentBackgrounds());
    EXPECT_EQ(extras->colors()->familyColor("brand", "ink"), SystemColors::red());
    EXPECT_EQ(extras->layout()->sidebarWidth(), 300);
    EXPECT_EQ(extras->layout()->sidebarMinWidth(), 180);
    EXPECT_EQ(extras->window()->maxWidth(), 1600.0);
    // The menu entry has no size, so the whole entry is ignored, including its family and bold
    // weight. The label entry has a size and no family, which is enough for a bold system font.
    EXPECT_EQ(extras->dynamicFontVariants()->menu(), ThemeFont::system(13));
    EXPECT_EQ(extras->dynamicFontVariants()->label(), ThemeFont::system(11, FontWeight::bold));
    EXPECT_EQ(extras->dynamicFontVariants()->message(), (ThemeFont{"System", 14, FontWeight::medium}));
}

TEST(TokenBasedTheme, AnswersApplePlatformLookupsForAnyTheme) {
    Json document = minimalDocument();
    document["usesGlassEffect"] = true;
    document["materials"] = Json{{"card", "Thin"}, {"sidebar", "bar"}};
    document["glass"] = Json{{"badge", Json{{"variant", "identity"}, {"tint", "red"}}}};
    document["sizeClasses"] = Json{{"extraLarge", Json{{"height", 44}}}, {"regular", Json{{"height", 28}}}};
    const auto theme = themeOf(document);
    using namespace AppleTokenLookups;
    // "Thin" with a capital is not a known material name, so the card gets the regular material
    // instead of a thin one. "bar" matches exactly and is used.
    EXPECT_EQ(material(*theme, MaterialSlot::card), Material::regular);
    EXPECT_EQ(material(*theme, QString("card")), Material::regular);
    EXPECT_EQ(material(*theme, MaterialSlot::sidebar), Material::bar);
    EXPECT_EQ(material(*theme, MaterialSlot::sheet), Material::regular);
    // The two look-ups differ for a missing entry: by slot the answer is the regular material, by
    // name it is nothing. A present but unreadable entry gives regular either way, as the card
    // shows.
    EXPECT_EQ(material(*theme, QString("sheet")), std::nullopt);
    EXPECT_EQ(glass(*theme, GlassSlot::badge)->variant, GlassVariant::identity);
    EXPECT_EQ(glass(*theme, GlassSlot::badge)->tint, SystemColors::red());
    EXPECT_TRUE(glassEffect(*theme, GlassSlot::badge).has_value());
    EXPECT_EQ(controlMetrics(*theme, ControlSize::extraLarge)->height, 44.0);
    // A size class the file leaves out has no metrics, and no neighbouring class is used in its
    // place.
    EXPECT_EQ(controlMetrics(*theme, ControlSize::mini), std::nullopt);

    document["usesGlassEffect"] = false;
    // The glass token for the badge is still in the document; the theme's switch alone suppresses
    // the effect.
    EXPECT_FALSE(glassEffect(*themeOf(document), GlassSlot::badge).has_value());
    const auto basic = BasicTheme::make(oneColorDefinition("basic", Qt::red));
    // A theme that was not built from tokens still gets answers: an empty token set, the regular
    // material and default sheet metrics.
    EXPECT_EQ(appleTokens(*basic), ResolvedAppleTokens::empty());
    EXPECT_EQ(material(*basic, MaterialSlot::card), Material::regular);
    EXPECT_EQ(sheetMetrics(*basic), ResolvedSheet{});
}

TEST(TokenBasedTheme, LooksUpGeneratedColourSetsBeforePairs) {
    Testing::TemporaryFolder folder;
    // Writes one colour set in the asset catalogue layout that the cache searches. The directory
    // has to be made first, because opening a file does not create its parents. ASSERT_TRUE leaves
    // only this lambda when it fails, not the whole test.
    const auto writeSet = [&](const QString& key, const QByteArray& content) {
        const QString directory = folder.path() + "/Themes.xcassets/ocean/" + key + ".colorset";
        QDir().mkpath(directory);
        QFile file(directory + "/Contents.json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // An entry without an appearance is the light side; the second one is marked dark through its
    // luminosity appearance. The components are strings, as in the catalogue format.
    const QByteArray entry = R"({"color": {"components": {"alpha": "1.000", "red": "1.0", "green": "0", "blue": "0"}}})";
    const QByteArray darkEntry = R"({"appearances": [{"appearance": "luminosity", "value": "dark"}],
        "color": {"components": {"alpha": "1", "red": "0", "green": "0", "blue": "1"}}})";
    writeSet("both", "{\"colors\": [" + entry + "," + darkEntry + "]}");
    writeSet("lightOnly", "{\"colors\": [" + entry + "]}");
    writeSet("numbers", R"({"colors": [{"color": {"components": {"alpha": 1, "red": 1, "green": 0, "blue": 0}}}]})");
    writeSet("capitals", "{\"colors\": [" + entry + "," + QByteArray(darkEntry).replace("luminosity", "Luminosity") + "]}");

    GeneratedColorSetCache cache{ResourceBundle(folder.path())};
    EXPECT_EQ(cache.color("ocean", "both"), ThemeColor::adaptive(QColor(255, 0, 0), QColor(0, 0, 255)));
    // A set needs both sides to count. With the light side alone the cache reports nothing rather
    // than using it for both appearances.
    EXPECT_EQ(cache.color("ocean", "lightOnly"), std::nullopt);
    EXPECT_EQ(cache.color("ocean", "numbers"), std::nullopt);
    // The appearance name matches by exact case, so "Luminosity" does not mark a dark side and the
    // set is treated as incomplete.
    EXPECT_EQ(cache.color("ocean", "capitals"), std::nullopt);
    EXPECT_EQ(cache.color("ocean", "missing"), std::nullopt);
    // The file goes away after the first look-up, so the next answer can only come from the
    // cache's memory.
    QFile::remove(folder.path() + "/Themes.xcassets/ocean/both.colorset/Contents.json");
    EXPECT_TRUE(cache.color("ocean", "both").has_value()) << "a found colour is remembered";
}

} // namespace
