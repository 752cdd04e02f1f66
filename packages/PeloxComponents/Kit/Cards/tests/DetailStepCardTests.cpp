// What the detail and step cards show, from their effective theme and view
// model: derived themes read the kit theme (constants stay constant),
// presets differ only where they should, section titles go upper case, the
// tap action makes a detail card a button, step badges, names and
// identifiers, and what a card's image slot draws in each state.
#include "PeloxComponents/Kit/tests/KitTestSupport.h"

#include "PeloxComponents/Kit/Cards/CardImageView.h"
#include "PeloxComponents/Kit/Cards/CardTextLabel.h"
#include "PeloxComponents/Kit/Cards/DetailCard.h"
#include "PeloxComponents/Kit/Cards/StepCard.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QFontMetricsF>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;

// Compares the derived theme field by field with the kit theme, then the two static presets with
// fixed numbers. Values that do not depend on the kit theme, such as the 64 by 64 image, are
// written as literals.
TEST(DetailCardLooks, TheDerivedThemeReadsTheKitThemeAndKeepsItsConstants) {
    const ThemePointer theme = kitTheme(QStringLiteral("detail-test"), true);
    const DetailCardTheme derived = DetailCardTheme::fromTheme(*theme);
    EXPECT_EQ(derived.backgroundColor, ThemeColor(kitSecondaryBackground));
    EXPECT_EQ(derived.badgeBackgroundColor, ThemeColor(kitBrand));
    EXPECT_EQ(derived.brandColor, ThemeColor(kitBrand));
    // White is fixed here although the fill comes from the kit theme. The ink that adapts to the
    // fill is the content's badgeInk, tested below.
    EXPECT_EQ(derived.badgeTextColor, ThemeColor::white());
    EXPECT_EQ(derived.imageBackgroundColor, ThemeColor(kitTertiaryBackground));
    EXPECT_EQ(derived.imagePlaceholderColor, ThemeColor(kitTertiaryText));
    EXPECT_EQ(derived.cornerRadius, theme->corners()->large());
    EXPECT_EQ(derived.imageCornerRadius, theme->corners()->medium());
    EXPECT_EQ(derived.padding, theme->layout()->cardPadding());
    EXPECT_EQ(derived.spacing, theme->layout()->spacingMedium());
    EXPECT_EQ(derived.imageSize, QSizeF(64, 64));
    EXPECT_EQ(derived.sectionTitleKerning, 2.8);
    EXPECT_TRUE(derived.usesGlassEffect);
    EXPECT_EQ(derived.shadowRadius, theme->shadows()->small().radius);

    // Holds the three sizes in which the presets differ; whatever the loop compares with a literal
    // must be the same for both.
    struct Case {
        DetailCardTheme preset;
        double side, padding, spacing;
    };
    // The loop keeps the braced list alive until it ends, so taking its entries by reference is
    // valid.
    for (const Case& c : {Case{DetailCardTheme::default_(), 64, 16, 12}, Case{DetailCardTheme::compact(), 48, 12, 8}}) {
        EXPECT_EQ(c.preset.imageSize, QSizeF(c.side, c.side));
        EXPECT_EQ(c.preset.padding, EdgeInsets::all(c.padding));
        EXPECT_EQ(c.preset.spacing, c.spacing);
        EXPECT_EQ(c.preset.cornerRadius, 16);
        EXPECT_EQ(c.preset.badgeBackgroundColor, SystemColors::blue());
        EXPECT_FALSE(c.preset.usesGlassEffect);
    }
}

// Moves from a model with its optional fields filled to one with just a title, then adds a tap
// action to the second and watches the content change.
TEST(DetailCardLooks, TheContentFollowsTheModelAndTheTapAction) {
    const DetailCardTheme theme = DetailCardTheme::default_();
    // The values are, in order, section title, title, subtitle, image address, tags and badge.
    DetailCardModel full{QStringLiteral("recent trades"), QStringLiteral("SPY 0DTE"), QStringLiteral("Iron condor"),
                         QUrl(QStringLiteral("https://example.com/a.png")), {QStringLiteral("spy"), QStringLiteral("0dte")},
                         QStringLiteral("New")};
    DetailCardViewModel rich(full);
    DetailCardContent content = detailCardContent(theme, rich);
    // The model was given lower case and the content carries upper case. The tags below keep their
    // spelling.
    EXPECT_EQ(content.sectionTitle, QStringLiteral("RECENT TRADES"));
    EXPECT_TRUE(content.showsImage);
    // The placeholder mark is 0.35 of the 64-point image side, which is 22.4. That has no exact
    // binary form, hence the tolerant comparison.
    EXPECT_DOUBLE_EQ(content.placeholderSide, 64 * 0.35);
    EXPECT_EQ(content.tags, (QStringList{QStringLiteral("spy"), QStringLiteral("0dte")}));
    EXPECT_EQ(content.badge, QStringLiteral("New"));
    EXPECT_EQ(content.badgeInset, 8);
    // The ink is worked out from the badge fill, so each copy changes that one colour and keeps
    // the rest of the theme. The same view model is used for both because it has a badge.
    DetailCardTheme navy = theme;
    navy.badgeBackgroundColor = ThemeColor(QColor(20, 40, 120));
    EXPECT_EQ(detailCardContent(navy, rich).badgeInk, ThemeColor::white()) << "white reads on a dark fill";
    DetailCardTheme pale = theme;
    pale.badgeBackgroundColor = ThemeColor(QColor(250, 240, 120));
    EXPECT_NE(detailCardContent(pale, rich).badgeInk, ThemeColor::white()) << "but not on a pale fill";
    EXPECT_EQ(content.titleLineLimit, 2);
    EXPECT_EQ(content.pressScale, 1.0) << "no action, no button";

    // titled() leaves the other fields unset, and the content must then report no section title,
    // image, subtitle or tags.
    DetailCardViewModel plain(DetailCardModel::titled(QStringLiteral("Only a title")));
    content = detailCardContent(DetailCardTheme::compact(), plain);
    EXPECT_FALSE(content.sectionTitle);
    EXPECT_FALSE(content.showsImage);
    EXPECT_FALSE(content.showsSubtitle);
    EXPECT_TRUE(content.tags.isEmpty());
    EXPECT_FALSE(plain.hasTags());
    QSignalSpy changes(&plain, &KitViewModel::changed);
    plain.setOnTap([]() -> QCoro::Task<> { co_return; });
    // The second write looks the same as the first and still notifies. This differs from
    // setDisabled on the basic card, which is silent on a repeat, so listeners here must cope with
    // repeated signals.
    plain.setOnTap([]() -> QCoro::Task<> { co_return; });
    EXPECT_EQ(changes.count(), 2) << "every write of the action notifies";
    EXPECT_TRUE(plain.isTappable());
    // Setting the action alone moves the press scale from 1.0, where a press shows no shrinking,
    // to 0.97.
    EXPECT_EQ(detailCardContent(theme, plain).pressScale, 0.97);
    const KitCardLook surface = detailCardLook(theme, plain);
    EXPECT_FALSE(surface.background.borderColor) << "no border, whatever the theme";
    EXPECT_FALSE(surface.background.isInteractive);
    EXPECT_EQ(surface.padding, theme.padding);

    EXPECT_EQ(DetailCardModel::withBadge(QStringLiteral("A"), QStringLiteral("B")).badge, QStringLiteral("B"));
    // Both sides hold the same title and the same two tags, so the order of the tags is the one
    // difference.
    EXPECT_NE(DetailCardModel::withTags(QStringLiteral("A"), {QStringLiteral("x"), QStringLiteral("y")}),
              DetailCardModel::withTags(QStringLiteral("A"), {QStringLiteral("y"), QStringLiteral("x")}))
        << "tags compare in order";
}

// Covers the step themes first, then which optional parts each model turns on, and last the badge
// ink and the picture radius, which are derived from theme values.
TEST(StepCardLooks, ThemesBadgesNamesAndIdentifiers) {
    const ThemePointer theme = kitTheme(QStringLiteral("step-test"), true);
    const StepCardTheme derived = StepCardTheme::fromTheme(*theme);
    EXPECT_EQ(derived.brandColor, ThemeColor(kitBrand));
    EXPECT_EQ(derived.backgroundColor, ThemeColor(kitSecondaryBackground));
    EXPECT_EQ(derived.spacing, theme->layout()->spacingSmall());
    EXPECT_EQ(derived.stepCircleSize, 32) << "a constant, whatever the kit theme";
    EXPECT_TRUE(derived.usesGlassEffect);
    EXPECT_FALSE(StepCardTheme::default_().usesGlassEffect);

    const StepCardTheme standard = StepCardTheme::default_();
    const StepCardTheme compact = StepCardTheme::compact();
    EXPECT_EQ(compact.stepCircleSize, 28);
    EXPECT_EQ(compact.padding, EdgeInsets::all(12));
    EXPECT_EQ(compact.spacing, 8);
    // Takes compact and overwrites the three sizes already checked above. Background, headline
    // font and corner radius must then match the standard theme, so a compact preset that drifts
    // in one of them is caught.
    StepCardTheme onlySizesDiffer = compact;
    onlySizesDiffer.padding = standard.padding;
    onlySizesDiffer.spacing = standard.spacing;
    onlySizesDiffer.stepCircleSize = standard.stepCircleSize;
    EXPECT_EQ(onlySizesDiffer.backgroundColor, standard.backgroundColor);
    EXPECT_EQ(onlySizesDiffer.headlineFont, standard.headlineFont);
    EXPECT_EQ(onlySizesDiffer.cornerRadius, standard.cornerRadius);

    struct Case {
        StepCardModel model;
        QString identifier;
        bool subtitle, picture, details;
    };
    StepCardModel named = StepCardModel::make(7, QStringLiteral("Roll"), QStringLiteral("Roll the short leg."));
    // An identifier set on the model replaces the default made from the number; this step would
    // otherwise be "StepCard-7".
    named.accessibilityIdentifier = QStringLiteral("roll-step");
    // A row turns on at most one optional part, so a subtitle, picture or details flag that leaks
    // into another shows up at once. The first two rows turn on none.
    const Case cases[] = {
        {StepCardModel::make(12, QStringLiteral("Mix"), QStringLiteral("Stir.")), QStringLiteral("StepCard-12"), false,
         false, false},
        {named, QStringLiteral("roll-step"), false, false, false},
        {StepCardModel::withSubtitle(1, QStringLiteral("Open"), QStringLiteral("At 09:45"), QStringLiteral("Sell.")),
         QStringLiteral("StepCard-1"), true, false, false},
        {StepCardModel::withImage(2, QStringLiteral("Chart"), QStringLiteral("Look."), QUrl(QStringLiteral("https://x.test/a.png"))),
         QStringLiteral("StepCard-2"), false, true, false},
        {StepCardModel::withDetails(3, QStringLiteral("Size"), QStringLiteral("Risk 1%."), {{QStringLiteral("Max loss"), QStringLiteral("$120")}}),
         QStringLiteral("StepCard-3"), false, false, true},
    };
    for (const Case& c : cases) {
        const StepCardContent content = stepCardContent(standard, c.model);
        EXPECT_EQ(content.accessibilityIdentifier, c.identifier);
        // The identifier is printed on failure because it tells the rows of the table apart.
        EXPECT_EQ(content.showsSubtitle, c.subtitle) << c.identifier.toStdString();
        EXPECT_EQ(content.showsPicture, c.picture) << c.identifier.toStdString();
        EXPECT_EQ(content.showsDetails, c.details) << c.identifier.toStdString();
        // The height and the padding are reported for every row, with or without a picture or
        // details, so neither depends on the model.
        EXPECT_EQ(content.pictureHeight, 160);
        EXPECT_EQ(content.detailsTopPadding, 4);
    }
    const StepCardContent mix = stepCardContent(standard, cases[0].model);
    // The spoken name joins number and title, while the badge shows the bare number.
    EXPECT_EQ(mix.accessibleName, QStringLiteral("Step 12: Mix"));
    EXPECT_EQ(mix.badgeText, QStringLiteral("12"));
    StepCardTheme navyBrand = standard;
    // The brand colour fills the badge, so the ink depends on it: white on this dark blue,
    // something other than white on the pale blue below.
    navyBrand.brandColor = ThemeColor(QColor(20, 40, 120));
    EXPECT_EQ(stepCardContent(navyBrand, cases[0].model).badgeInk, ThemeColor::white());
    StepCardTheme paleBrand = standard;
    paleBrand.brandColor = ThemeColor(QColor(200, 210, 250));
    EXPECT_NE(stepCardContent(paleBrand, cases[0].model).badgeInk, ThemeColor::white());
    EXPECT_EQ(mix.pictureCornerRadius, 12);
    // The badge takes its side from the theme's circle size, 28 for compact.
    EXPECT_EQ(stepCardContent(compact, cases[0].model).badgeSide, 28);
    StepCardTheme square = standard;
    // The picture's radius is derived from the card's: it is 12 with the standard theme, and with
    // a card radius as small as 2 it stops at 0.
    square.cornerRadius = 2;
    EXPECT_EQ(stepCardContent(square, cases[0].model).pictureCornerRadius, 0) << "never a negative radius";
}

// Checks the look of an image slot as a pure function of style and state, with no network or
// widget involved. One style relies on the defaults, the other overrides them.
TEST(CardImageSlots, EachStateShowsItsFillAndMark) {
    // Leaves the symbol, its side and the loading and failed backgrounds unset, so the rows using
    // this style show what the slot falls back to.
    CardImageSlotStyle style;
    style.size = {64, 64};
    style.backgroundColor = SystemColors::gray().opacity(0.12);
    style.placeholderColor = SystemColors::gray().opacity(0.4);
    // A copy that sets the fields left out above; its loading and failed fills differ from the
    // plain one so that a mix-up of the two would be seen.
    CardImageSlotStyle step = style;
    step.placeholderSymbol = QStringLiteral("photo");
    step.placeholderSide = 22;
    step.loadingBackgroundColor = SystemColors::gray().opacity(0.1);
    step.failedBackgroundColor = SystemColors::gray().opacity(0.15);
    struct Case {
        // A pointer lets several rows share one style; both styles are declared before the table
        // and outlive it.
        const CardImageSlotStyle* style;
        CardImageSlotState state;
        ThemeColor fill;
        bool spinner, picture;
        std::optional<QString> symbol;
        double side;
    };
    const ThemeColor plain = style.backgroundColor;
    // The first four rows use the fallbacks: the plain fill in every state, "photo.fill" as the
    // mark and a side of 64 * 0.35 = 22.4. The last two use the overrides. Loading and loaded show
    // no mark, so their symbol is empty and their side 0.
    const Case cases[] = {
        {&style, CardImageSlotState::placeholder, plain, false, false, QStringLiteral("photo.fill"), 64 * 0.35},
        {&style, CardImageSlotState::loading, plain, true, false, std::nullopt, 0},
        {&style, CardImageSlotState::loaded, plain, false, true, std::nullopt, 0},
        {&style, CardImageSlotState::failed, plain, false, false, QStringLiteral("photo.fill"), 64 * 0.35},
        {&step, CardImageSlotState::loading, SystemColors::gray().opacity(0.1), true, false, std::nullopt, 0},
        {&step, CardImageSlotState::failed, SystemColors::gray().opacity(0.15), false, false, QStringLiteral("photo"), 22},
    };
    for (const Case& c : cases) {
        const CardImageSlotLook look = cardImageSlotLook(*c.style, c.state);
        EXPECT_EQ(look.fill, c.fill) << static_cast<int>(c.state);
        EXPECT_EQ(look.showsSpinner, c.spinner) << static_cast<int>(c.state);
        EXPECT_EQ(look.showsPicture, c.picture) << static_cast<int>(c.state);
        EXPECT_EQ(look.symbol, c.symbol) << static_cast<int>(c.state);
        EXPECT_DOUBLE_EQ(look.symbolSide, c.side) << static_cast<int>(c.state);
    }
}

// Splits one long text with a limit of two lines, with no limit, and with text that needs no
// cutting.
TEST(CardTextLines, ALineLimitCutsTheLastLineAndNoLimitWraps) {
    QFont font;
    font.setPixelSize(13);
    const QString text = QStringLiteral("Sell the call spread above the opening range high and buy it back by noon");
    // The width is measured from the first four words in the same font, so the text needs more
    // than two lines whichever font the machine supplies.
    const double width = QFontMetricsF(font).horizontalAdvance(QStringLiteral("Sell the call spread"));
    const QStringList two = cardTextLines(text, font, width, 2);
    ASSERT_EQ(two.size(), 2);
    // The text does not fit in two lines, so the last permitted line must end in an ellipsis,
    // U+2026.
    EXPECT_TRUE(two[1].endsWith(QChar(0x2026))) << two[1].toStdString();
    // A limit of 0 means no limit, not no lines.
    const QStringList all = cardTextLines(text, font, width, 0);
    EXPECT_GT(all.size(), 2);
    // Joining the lines gives back the text, so no word is lost or repeated by wrapping.
    // simplified() evens out spaces left at the breaks.
    EXPECT_EQ(all.join(QLatin1Char(' ')).simplified(), text);
    // Text that fits is returned as it is, with no ellipsis even at a limit of one line.
    EXPECT_EQ(cardTextLines(QStringLiteral("Short"), font, width, 1), QStringList{QStringLiteral("Short")});
    // Empty text gives an empty list, not a list with one empty line.
    EXPECT_TRUE(cardTextLines(QString(), font, width, 2).isEmpty());
}

} // namespace
