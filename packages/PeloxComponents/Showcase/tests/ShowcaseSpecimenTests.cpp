// The showcase's fixed specimen tables and the plain looks its controls are
// drawn with: colour scales and tiles, type specimens, spacing, radii and
// elevations, icons, buttons, pills, tokens, the pattern samples and the
// score texts.
#include "PeloxComponents/Showcase/ShowcaseSections.h"

#include "PeloxComponents/ComponentRegistry/BrandConfiguration.h"
#include "platform/Symbols/Symbols.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace PeloxComponents::Showcase;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

// Pins the order, names and heights of both scales, and asks that each hex text can be read as a
// colour. The stops and heights are gathered in one pass, so the two lists match position by
// position.
TEST(ShowcaseColor, TheScalesHoldTheirStopsAndEveryHexReadsAsAColour) {
    QStringList stops;
    QList<double> heights;
    for (const InkSwatch& swatch : inkScale()) {
        stops << swatch.stop;
        heights << swatch.height;
        EXPECT_TRUE(PeloxComponents::colorFromHex(swatch.hex).has_value()) << swatch.hex.toStdString();
    }
    // No step 700; the three heights let the row stand on one bottom line.
    EXPECT_EQ(stops, (QStringList{"000", "050", "100", "200", "300", "400", "500", "600", "800", "900"}));
    EXPECT_EQ(heights, (QList<double>{65, 80, 80, 80, 65, 65, 65, 80, 95, 80}));
    QStringList brass;
    for (const BrassSwatch& swatch : brassScale()) {
        brass << swatch.role;
        EXPECT_TRUE(PeloxComponents::colorFromHex(swatch.hex).has_value()) << swatch.hex.toStdString();
    }
    EXPECT_EQ(brass, (QStringList{"glow", "brass", "deep", "bronze"}));
    // The second brass entry, spelled out as red, green and blue, so a change to the hex text in
    // the table shows up here.
    EXPECT_EQ(PeloxComponents::colorFromHex(brassScale()[1].hex), QColor(0xC1, 0x96, 0x52));
}

TEST(ShowcaseColor, AHexThatIsNotAColourFallsBackAndAColourDoesNot) {
    // A fixed colour as the fallback here and a theme role further down show that the fallback
    // comes back as it was given, whatever its kind.
    const ShowcaseInk grey = ShowcaseInk::color(showcaseGrey());
    EXPECT_EQ(ShowcaseInk::hex(QStringLiteral("#zzzzzz"), grey), grey);
    EXPECT_EQ(ShowcaseInk::hex(QString(), grey), grey);
    // A readable hex ignores the fallback: 04, 06 and 0A are 4, 6 and 10.
    EXPECT_EQ(ShowcaseInk::hex(QStringLiteral("#04060A"), grey), ShowcaseInk::color(QColor(4, 6, 10)));
    const ShowcaseInk brand = ShowcaseInk::of(ColorRole::brandPrimary);
    // Too short to be a colour, which is treated the same way as wrong digits and an empty text.
    EXPECT_EQ(ShowcaseInk::hex(QStringLiteral("#12"), brand), brand);
}

TEST(ShowcaseColor, TheFunctionalTilesTakeTheirColoursFromTheThemeRoles) {
    // The expected roles are in tile order, so two tiles that swapped places would fail as well as
    // a wrong role.
    const struct {
        QList<FunctionalTileModel> tiles;
        QList<ColorRole> roles;
    } cases[] = {
        {courtroomRoleTiles(), {ColorRole::brandAccent, ColorRole::brandSecondary, ColorRole::brandPrimary}},
        {statusTiles(), {ColorRole::success, ColorRole::warning, ColorRole::error, ColorRole::info}},
    };
    for (const auto& row : cases) {
        QList<ColorRole> roles;
        for (const FunctionalTileModel& tile : row.tiles) {
            roles << tile.color;
        }
        EXPECT_EQ(roles, row.roles);
    }
    EXPECT_EQ(courtroomRoleTiles()[0].name, QStringLiteral("Prosecution"));
}

TEST(ShowcaseTypography, ElevenSpecimensWithTheirSlantAccentAndCapitals) {
    const QList<TypographySpecimen> specimens = typographySpecimens();
    // Asserted, because the checks below index up to specimen 10.
    ASSERT_EQ(specimens.size(), 11);
    QStringList italic;
    QStringList accent;
    QStringList uppercase;
    // Collects the tokens that have each flag and not just their number, so a flag set on the
    // wrong specimen is caught even when the count stays the same. The table is filled by
    // position, where such a shift is easy to make.
    for (const TypographySpecimen& specimen : specimens) {
        if (specimen.italic) {
            italic << specimen.token;
        }
        if (specimen.accent) {
            accent << specimen.token;
        }
        if (specimen.uppercase) {
            uppercase << specimen.token;
        }
    }
    EXPECT_EQ(italic, (QStringList{"Display L", "Serif Quote"}));
    EXPECT_EQ(accent, (QStringList{"Display L", "Overline"}));
    EXPECT_EQ(uppercase, (QStringList{"Overline"}));
    // The specs use the typographic minus sign, U+2212, and not the hyphen from the keyboard.
    EXPECT_TRUE(specimens[0].spec.contains(QChar(0x2212)));
    const ShowcaseTextStyle overline = specimenStyle(specimens[9]);
    EXPECT_EQ(overline.font, FontRole::caption2);
    EXPECT_TRUE(overline.monospaced);
    EXPECT_DOUBLE_EQ(overline.tracking, 2.1);
    EXPECT_EQ(overline.ink, ShowcaseInk::of(ColorRole::brandPrimary));
    // Capitals are a display transformation: the stored text keeps its case.
    EXPECT_EQ(specimens[9].text, QStringLiteral("Presiding Judge · Ruling Patterns"));
    // Serif Quote has no accent, so it shows the other choice of ink in specimenStyle.
    EXPECT_EQ(specimenStyle(specimens[10]).ink, ShowcaseInk::of(ColorRole::primaryText));
    EXPECT_EQ(specimens[0].weight, PeloxComponents::FontWeight::medium);
}

TEST(ShowcaseSpacing, EveryTokenIsFourTimesItsNumber) {
    ASSERT_EQ(spacingScale().size(), 10);
    for (const SpacingToken& token : spacingScale()) {
        // Skips the two characters \"s-\" and reads the rest as a number: s-16 gives 16, and 4 ×
        // 16 = 64. A name that does not end in a number reads as 0 and so fails against any other
        // value.
        EXPECT_DOUBLE_EQ(token.value, 4 * token.token.mid(2).toInt()) << token.token.toStdString();
    }
    EXPECT_EQ(spacingScale().front().token, QStringLiteral("s-1"));
    EXPECT_EQ(spacingScale().back().token, QStringLiteral("s-16"));
}

TEST(ShowcaseSpacing, AValueShowsAsAWholeNumberAndNothingElseStopsIt) {
    // German writes a decimal comma and groups with full stops, so text formatted through the
    // default locale could come out differently. Setting it here shows that the result does not
    // depend on it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Fractions are cut towards zero and not rounded: 12.9 gives 12 and -3.5 gives -3. Values that
    // have no usable whole number, such as NaN, infinity and 1e300, give a dash.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {4, "4"},
        {64, "64"},
        {12.9, "12"},
        {-3.5, "-3"},
        {std::numeric_limits<double>::quiet_NaN(), "—"},
        {std::numeric_limits<double>::infinity(), "—"},
        {1e300, "—"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(spacingValueText(row.value), QString::fromUtf8(row.text)) << row.value;
    }
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow. The checks above do not return early, which means this line is reached even after a
    // failure.
    QLocale::setDefault(QLocale::c());
}

TEST(ShowcaseSpacing, TheMiddleRadiiAndEveryElevationComeFromTheTheme) {
    const QList<RadiusSample> radii = radiusSamples();
    ASSERT_EQ(radii.size(), 6);
    EXPECT_EQ(radii[2].label, QStringLiteral("md · 10"));
    // The label is fixed text while the value is a radius of the theme. Entries 2 to 4 refer to
    // the theme in this way; the first and last are plain lengths of 4 and 28.
    EXPECT_EQ(radii[2].value, radiusMedium);
    EXPECT_EQ(radii[3].value, radiusLarge);
    EXPECT_EQ(radii[4].value, radiusExtraLarge);
    EXPECT_EQ(radii[0].value, ShowcaseLength(4));
    EXPECT_EQ(radii[5].value, ShowcaseLength(28));
    const QList<ElevationSample> levels = elevationSamples();
    ASSERT_EQ(levels.size(), 3);
    EXPECT_EQ(levels[0].shadow, ShowcaseShadow::Role::small);
    EXPECT_EQ(levels[2].shadow, ShowcaseShadow::Role::large);
}

TEST(ShowcaseIconography, SixteenIconsAllDrawnFromTheSymbolTable) {
    const QList<IconEntry> icons = standardShowcaseIcons();
    ASSERT_EQ(icons.size(), 16);
    EXPECT_EQ(icons[2], (IconEntry{QStringLiteral("scale.3d"), QStringLiteral("judge")}));
    EXPECT_EQ(icons[15].label, QStringLiteral("upload"));
    for (const IconEntry& icon : icons) {
        // Looks each name up in the symbol table, so a misspelled symbol fails here by name.
        EXPECT_TRUE(Symbols::isKnown(icon.symbol)) << icon.symbol.toStdString();
    }
}

TEST(ShowcaseComponents, ButtonSizesSetPaddingsFontsAndIconSizes) {
    // The three sizes with the padding, label font and icon size that belong to them. Both
    // paddings and the icon grow with the size, so a swapped pair of rows would show.
    const struct {
        KwButtonSize size;
        double horizontal;
        double vertical;
        FontRole font;
        double icon;
    } cases[] = {
        {KwButtonSize::small, 11, 7, FontRole::caption2, 11},
        {KwButtonSize::medium, 14, 10, FontRole::footnote, 12},
        {KwButtonSize::large, 19, 13, FontRole::callout, 14},
    };
    for (const auto& row : cases) {
        const KwButtonMetrics metrics = kwButtonMetrics(row.size);
        EXPECT_DOUBLE_EQ(metrics.horizontalPadding, row.horizontal);
        EXPECT_DOUBLE_EQ(metrics.verticalPadding, row.vertical);
        EXPECT_EQ(metrics.font, row.font);
        EXPECT_DOUBLE_EQ(metrics.iconSize, row.icon);
    }
}

TEST(ShowcaseComponents, ButtonStylesColourTheirLabelFillAndBorder) {
    const ShowcaseInk ink = ShowcaseInk::color(QColor(4, 6, 10));
    const ShowcaseInk bronze = ShowcaseInk::color(QColor(0x8C, 0x5E, 0x1A));
    // One row per look: label colour, fill, border, border width and whether the fill is a
    // capsule. Both button families go through the same checks, which is how the primary rows show
    // their one difference: a capsule for the first family, a rounded rectangle for the state
    // card.
    const struct {
        ButtonLook look;
        ShowcaseInk foreground;
        ShowcaseInk fill;
        ShowcaseInk border;
        double borderWidth;
        bool capsule;
    } cases[] = {
        {kwButtonLook(KwButtonStyle::primary), ink, ShowcaseInk::color(QColor(0xC1, 0x96, 0x52)), bronze, 1, true},
        {kwButtonLook(KwButtonStyle::secondary), ShowcaseInk::of(ColorRole::primaryText),
         ShowcaseInk::of(ColorRole::tertiaryBackground, 0.7), ShowcaseInk::of(ColorRole::separator, 0.6), 1, false},
        {kwButtonLook(KwButtonStyle::ghost), ShowcaseInk::of(ColorRole::secondaryText), ShowcaseInk::clear(),
         ShowcaseInk::clear(), 0, false},
        {kwButtonLook(KwButtonStyle::danger), ShowcaseInk::of(ColorRole::error), ShowcaseInk::of(ColorRole::error, 0.1),
         ShowcaseInk::of(ColorRole::error, 0.4), 1, false},
        // The state card's primary button fills its rounded rectangle.
        {stateButtonLook(StateButtonStyle::primary), ink, ShowcaseInk::color(QColor(0xC1, 0x96, 0x52)), bronze, 1,
         false},
        {stateButtonLook(StateButtonStyle::ghost), ShowcaseInk::of(ColorRole::secondaryText), ShowcaseInk::clear(),
         ShowcaseInk::clear(), 0, false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(row.look.foreground, row.foreground);
        EXPECT_EQ(row.look.surface.fill, row.fill);
        EXPECT_EQ(row.look.surface.border, row.border);
        EXPECT_DOUBLE_EQ(row.look.surface.borderWidth, row.borderWidth);
        EXPECT_EQ(row.look.surface.fillIsCapsule, row.capsule);
        // The corner radius is the same in all rows, even where the fill is a capsule.
        EXPECT_EQ(row.look.surface.radius, radiusMedium);
    }
    // Checked outside the table because it concerns the primary style alone: its fill starts in
    // brass and ends in bronze, the colour of its border.
    EXPECT_EQ(kwButtonLook(KwButtonStyle::primary).surface.fillEnd, bronze);
}

TEST(ShowcaseComponents, PillStylesColourTextFillAndBorder) {
    const ShowcaseInk green = ShowcaseInk::of(ColorRole::success);
    // Text, fill and border in that order. Filled and outlined pills derive their parts from the
    // one colour passed in by lowering its opacity; an outlined pill has a clear fill.
    const struct {
        PillStyle style;
        PillLook look;
    } cases[] = {
        {PillStyle::filled, {green, green.withOpacity(0.12), green.withOpacity(0.40)}},
        {PillStyle::outlined, {green, ShowcaseInk::clear(), green.withOpacity(0.45)}},
        // A mono pill ignores its colour.
        {PillStyle::mono,
         {ShowcaseInk::of(ColorRole::secondaryText), ShowcaseInk::of(ColorRole::tertiaryBackground, 0.6),
          ShowcaseInk::of(ColorRole::separator, 0.5)}},
    };
    for (const auto& row : cases) {
        // Green is passed for the mono style too, so its row proves that the colour has no effect
        // there.
        EXPECT_EQ(pillLook(row.style, green), row.look);
    }
    EXPECT_EQ(tokenReference().size(), 8);
    EXPECT_EQ(tokenReference().back().cssVar, QStringLiteral("--defense"));
}

TEST(ShowcasePatterns, SamplesAndCardTextsStandInTheirOrder) {
    const QList<PatternCardText> cards = patternCardTexts();
    // Guards the reads of the first and last card.
    ASSERT_EQ(cards.size(), 6);
    EXPECT_EQ(cards[0].heading, QStringLiteral("Case dashboard · sidebar + list"));
    EXPECT_EQ(cards[5].heading, QStringLiteral("Report · the printable spec"));
    EXPECT_EQ(sampleCases().size(), 4);
    EXPECT_EQ(sampleCases()[2].updated, QStringLiteral("Yest."));
    QList<ColorRole> chips;
    // Checks the chips' colours in row order. Each hash must hold the single ellipsis character
    // U+2026, so three full stops would not do.
    for (const EvidenceRow& row : evidenceRows()) {
        chips << row.color;
        EXPECT_TRUE(row.hash.contains(QChar(0x2026))) << row.hash.toStdString();
    }
    EXPECT_EQ(chips, (QList<ColorRole>{ColorRole::brandPrimary, ColorRole::info, ColorRole::brandSecondary,
                                       ColorRole::warning}));
}

TEST(ShowcasePatterns, ScoresShowTwoDecimalsWithAFullStopAndFillTheirShare) {
    // With a German default a number formatted for the locale would read 0,46. The score has to
    // keep its full stop, and a whole score still shows two decimals, as in 1.00.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(scoreText(0.46), QStringLiteral("0.46"));
    EXPECT_EQ(scoreText(0.61), QStringLiteral("0.61"));
    EXPECT_EQ(scoreText(1), QStringLiteral("1.00"));
    // Restored before the table of widths, which formats no score and needs no special locale.
    QLocale::setDefault(QLocale::c());
    // The fill is the score's share of the width, held between nothing and the whole: 0.61 of 200
    // is 122, 1.5 stops at 200 and -0.2 gives 0. NaN counts as no fill, and a width of 0 leaves
    // nothing to fill.
    const struct {
        double value;
        double width;
        double fill;
    } cases[] = {
        {0.61, 200, 122}, {0.46, 100, 46}, {0, 200, 0}, {1, 200, 200}, {1.5, 200, 200}, {-0.2, 200, 0},
        {std::numeric_limits<double>::quiet_NaN(), 200, 0}, {0.5, 0, 0},
    };
    for (const auto& row : cases) {
        // Compared within a tiny tolerance, because values such as 0.61 have no exact binary form
        // and their product may miss 122 by a rounding error.
        EXPECT_NEAR(scoreFillWidth(row.value, row.width), row.fill, 1e-9) << row.value << " of " << row.width;
    }
}

} // namespace
