// What the cards show, from their effective theme and view model: derived
// themes follow the kit theme, an explicit theme wins whole, disabled and
// busy looks dim and drop the shadow, pricing and overlay choices.
#include "PeloxComponents/Kit/tests/KitTestSupport.h"

#include "PeloxComponents/Kit/Cards/ActionCard.h"
#include "PeloxComponents/Kit/Cards/Card.h"
#include "PeloxComponents/Kit/Cards/InteractiveCard.h"
#include "PeloxComponents/Kit/Cards/MediaCard.h"
#include "PeloxComponents/Kit/Cards/OverlayCard.h"
#include "PeloxComponents/Kit/Cards/PricingCard.h"
#include "PeloxComponents/Kit/Cards/ProgressCard.h"
#include "PeloxComponents/Kit/Cards/StatsCard.h"
#include "PeloxComponents/Kit/Cards/WisdomCard.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;

// Derives the card themes from one kit theme and checks two sorts of value. Colours and the card's
// corner radius are traced back to the kit theme, while the action image size, the pricing padding
// and the press scale are fixed numbers. The radii taken from the theme's own groups move with the
// kit theme; the literals have to be changed here together with the theme code.
TEST(CardLooks, DerivedThemesReadTheKitTheme) {
    const ThemePointer theme = kitTheme();
    const CardTheme card = CardTheme::fromTheme(*theme);
    EXPECT_EQ(card.backgroundColor, ThemeColor(kitSecondaryBackground));
    EXPECT_EQ(card.borderColor, ThemeColor(kitTertiaryBackground));
    EXPECT_EQ(card.cornerRadius, theme->corners()->medium());
    const ActionCardTheme action = ActionCardTheme::fromTheme(*theme);
    EXPECT_EQ(action.imageSize, QSizeF(56, 56));
    EXPECT_EQ(action.imagePlaceholderColor, ThemeColor(kitTertiaryText));
    const PricingCardTheme pricing = PricingCardTheme::fromTheme(*theme);
    EXPECT_EQ(pricing.padding, EdgeInsets::all(20));
    EXPECT_EQ(pricing.selectedBorderWidth, 2);
    EXPECT_EQ(pricing.brandColor, ThemeColor(kitBrand));
    const StatsCardTheme stats = StatsCardTheme::fromTheme(*theme);
    EXPECT_EQ(stats.accentColor, ThemeColor(kitButtonFill));
    EXPECT_EQ(stats.iconContainerSize, 44);
    const ProgressCardTheme progress = ProgressCardTheme::fromTheme(*theme);
    EXPECT_EQ(progress.progressBarColor, ThemeColor(kitButtonFill));
    EXPECT_EQ(progress.progressBackgroundColor, ThemeColor(kitTertiaryBackground));
    const InteractiveCardTheme interactive = InteractiveCardTheme::fromTheme(*theme);
    EXPECT_EQ(interactive.pressScale, 0.95);
    // The border here is a colour that is clear, not a missing value, so the check asks isClear()
    // instead of testing for presence.
    EXPECT_TRUE(interactive.borderColor.isClear());
    const OverlayCardTheme overlay = OverlayCardTheme::fromTheme(*theme);
    EXPECT_EQ(overlay.shadowRadius, theme->shadows()->medium().radius);
    // The static presets from here on take no kit theme, so they are compared with system colours
    // and fixed flags.
    EXPECT_EQ(StatsCardTheme::warning().accentColor, SystemColors::orange());
    EXPECT_EQ(StatsCardTheme::warning().trendColor, SystemColors::orange());
    EXPECT_EQ(InteractiveCardTheme::glass().usesGlassEffect, true);
    EXPECT_EQ(InteractiveCardTheme::default_().usesGlassEffect, false);
    // The two presets are compared with each other and not with a named colour, so a change that
    // moves both together still passes.
    EXPECT_EQ(ProgressCardTheme::blue().progressBarColor, ProgressCardTheme::default_().progressBarColor);
}

// Follows the disabled flag from the view model into the look, then checks what the presets hand
// to the background and which fields model equality covers.
TEST(CardLooks, DisabledCardsDimAndBasicPresetsPassTheirShadowOn) {
    CardViewModel card({QStringLiteral("Title"), std::nullopt, std::nullopt});
    EXPECT_EQ(cardLook(CardTheme::standard(), card).opacity, 1.0);
    QSignalSpy changes(&card, &KitViewModel::changed);
    card.setDisabled(true);
    // The repeat is deliberate: two writes of true must give one notification, because setDisabled
    // stays silent when the value does not change.
    card.setDisabled(true);
    EXPECT_EQ(changes.count(), 1);
    // Dimming and shadow are separate for this card: disabled takes the opacity from 1.0 to 0.6,
    // yet the elevated shadow radius stays at 8. The interactive card tested below drops its
    // shadow instead.
    const KitCardLook dimmed = cardLook(CardTheme::elevated(), card);
    EXPECT_EQ(dimmed.opacity, 0.6);
    EXPECT_EQ(dimmed.background.shadowRadius, 8);
    // There are two ways to have no visible border. cardLook passes on a colour that is present
    // but clear, while actionCardLook below leaves the optional empty.
    EXPECT_TRUE(dimmed.background.borderColor.has_value());
    EXPECT_TRUE(dimmed.background.borderColor->isClear());
    EXPECT_EQ(cardLook(CardTheme::flat(), card).background.shadowRadius, 0);
    ActionCardViewModel action({QStringLiteral("Title"), std::nullopt, QUrl(QStringLiteral("https://example.com/a.png"))});
    EXPECT_FALSE(actionCardLook(ActionCardTheme::compact(), action).background.borderColor.has_value());
    // Both models have the same title, so the inequality has to come from the other fields; a
    // comparison by title alone would fail here.
    EXPECT_NE(action.model(), (ActionCardModel{QStringLiteral("Title")}));
    EXPECT_EQ((CardModel{QStringLiteral("A")}), (CardModel{QStringLiteral("A")}));
    EXPECT_NE((CardModel{QStringLiteral("A"), std::nullopt, QStringLiteral("x")}), (CardModel{QStringLiteral("A")}));
}

// Runs the four combinations of disabled and loading through one theme, so a difference between
// rows comes from the two flags and nothing else.
TEST(CardLooks, AnInteractiveCardIsDimmedWithoutShadowWhileBusyOrDisabled) {
    const InteractiveCardTheme theme = InteractiveCardTheme::default_();
    struct Case {
        bool disabled, loading;
        double opacity;
        bool shadow, spinner;
    };
    // Either flag gives 0.6 and both together still give 0.6, so the dimming does not multiply to
    // 0.36. The spinner follows loading alone, which is why the last row is disabled and still
    // spins.
    const Case cases[] = {{false, false, 1.0, true, false},
                          {true, false, 0.6, false, false},
                          {false, true, 0.6, false, true},
                          {true, true, 0.6, false, true}};
    for (const Case& c : cases) {
        InteractiveCardViewModel viewModel({QStringLiteral("Sync")}, c.disabled);
        // Loading is set after construction because the constructor call takes just the disabled
        // flag here; the look is then built from both.
        viewModel.setLoading(c.loading);
        const InteractiveCardLook look = interactiveCardLook(theme, viewModel);
        EXPECT_EQ(look.opacity, c.opacity);
        // A dropped shadow shows up as a clear shadow colour, so the check reads the colour and
        // not the radius.
        EXPECT_EQ(!look.background.shadowColor.isClear(), c.shadow);
        EXPECT_EQ(look.showsSpinner, c.spinner);
        // The action is allowed in exactly the row that is neither dimmed nor spinning, which
        // keeps the look and the behaviour in step.
        EXPECT_EQ(viewModel.canPerformAction(), !c.disabled && !c.loading);
    }
}

// Compares a model with its optional fields left out against one that sets them to empty strings.
// The two cases must stay distinct: a missing value falls back to a default, an empty one counts
// as given.
TEST(CardLooks, APricingCardShowsItsSelectionBadgeAndNames) {
    const PricingCardTheme theme = PricingCardTheme::default_();
    PricingCardViewModel plain({QStringLiteral("Pro"), QStringLiteral("$9"), QStringLiteral("per month")});
    PricingCardLook look = pricingCardLook(theme, plain);
    EXPECT_FALSE(look.showsBadge);
    EXPECT_FALSE(look.showsBorder);
    EXPECT_EQ(look.priceColor, theme.primaryTextColor);
    // The name is put together from title, price and period: "Pro", a comma, "$9", a space, then
    // "per month".
    EXPECT_EQ(look.accessibleName, QStringLiteral("Pro, $9 per month"));
    // No identifier was given, so one is made from the title: "PricingCard-" followed by "Pro".
    EXPECT_EQ(look.accessibilityIdentifier, QStringLiteral("PricingCard-Pro"));
    // The true marks the card as selected, and the two empty strings are the badge and the
    // identifier. They count as present although they hold no text.
    PricingCardViewModel chosen({QStringLiteral("Team"), QStringLiteral("$29"), QStringLiteral("per month"), true,
                                 QString(), QString()});
    look = pricingCardLook(theme, chosen);
    EXPECT_TRUE(look.showsBadge); // an empty badge still shows
    EXPECT_TRUE(look.showsBorder);
    // Selection moves the price from the primary text colour to the brand colour, along with
    // turning the border on.
    EXPECT_EQ(look.priceColor, theme.brandColor);
    EXPECT_EQ(look.accessibilityIdentifier, QString()); // an empty identifier is kept
    // The badge ink reads on a light brand colour.
    PricingCardTheme pale = theme;
    // Works on a copy so the shared theme keeps its own brand colour. The check rules out white
    // ink and leaves open which darker ink is picked.
    pale.brandColor = ThemeColor(QColor(250, 240, 120));
    EXPECT_NE(pricingCardLook(pale, chosen).badgeInk, ThemeColor::white());
}

// Covers the outer inset for the three positions first, then the visibility and disabled state
// held by the view model.
TEST(CardLooks, OverlayPositionsChooseTheInsetEdgesAndVisibilityNotifiesOnChange) {
    using Position = OverlayCardModel::OverlayPosition;
    const double inset = overlayCardOuterInset;
    // The edge facing away from the anchor gets zero: a top overlay has 0 in the third value, a
    // bottom overlay in the first, and a centred one is inset on all four sides.
    EXPECT_EQ(overlayCardInset(Position::top), (EdgeInsets{inset, inset, 0, inset}));
    EXPECT_EQ(overlayCardInset(Position::center), EdgeInsets::all(inset));
    EXPECT_EQ(overlayCardInset(Position::bottom), (EdgeInsets{0, inset, inset, inset}));
    EXPECT_EQ(OverlayCardModel::placeholder().position, Position::bottom);
    OverlayCardViewModel viewModel(OverlayCardModel{QStringLiteral("Hint")});
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    // The view model starts out visible, so show() changes nothing and must not notify.
    viewModel.show();
    EXPECT_EQ(changes.count(), 0);
    // Two toggles hide and show again. That makes two notifications, one for each real change, and
    // ends in the starting state.
    viewModel.toggle();
    viewModel.toggle();
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(viewModel.isVisible());
    // Disabling dims the card to 0.6; it is a separate flag from visibility.
    viewModel.setDisabled(true);
    EXPECT_EQ(overlayCardLook(OverlayCardTheme::tinted(), viewModel).opacity, 0.6);
}

// Checks the pure helpers behind the progress bar first, then a stats card before and after it has
// appeared.
TEST(CardLooks, ProgressAndStatsLooks) {
    EXPECT_EQ(progressFillWidth(300, 0.5), 150);
    EXPECT_EQ(progressFillWidth(300, 0), 0);
    // The fill is the width times the progress, 300 * 0.5 = 150 above. Here 300 * 1.4 would be
    // 420, so the result is held at the full 300 and the bar cannot run past its track.
    EXPECT_EQ(progressFillWidth(300, 1.4), 300);
    // A colour on the model wins over the theme: pink is used although the theme is green. The
    // next check leaves the colour out and falls back to the theme's green.
    const ProgressCardModel colored = ProgressCardModel::make(QStringLiteral("A"), 0.3, std::nullopt, SystemColors::pink());
    EXPECT_EQ(progressBarColor(ProgressCardTheme::green(), colored), SystemColors::pink());
    EXPECT_EQ(progressBarColor(ProgressCardTheme::green(), ProgressCardModel::make(QStringLiteral("A"), 0.3)),
              SystemColors::green());
    // The last two values are the icon name and the trend, both empty. They are judged
    // differently: an icon counts once it is present, a trend needs text.
    StatsCardViewModel stats(StatsCardModel{QStringLiteral("12"), QStringLiteral("Runs"), QString(), QString()});
    StatsCardLook look = statsCardLook(stats, 1);
    EXPECT_TRUE(look.showsIcon);   // an empty icon name still shows the square
    EXPECT_FALSE(look.showsTrend); // an empty trend shows no pill
    EXPECT_EQ(look.valueOpacity, 0); // not yet appeared
    // Without an identifier on the model the card uses a plain "StepCard"-style constant with no
    // title in it, unlike the pricing card.
    EXPECT_EQ(look.accessibilityIdentifier, QStringLiteral("StatsCard"));
    // Both looks use the same second argument, so the change between them comes from handleAppear
    // alone. The values are at rest straight after the call, with no wait: full opacity, no
    // offset, scale 1.
    stats.handleAppear(false);
    look = statsCardLook(stats, 1);
    EXPECT_EQ(look.valueOpacity, 1);
    EXPECT_EQ(look.valueOffset, 0);
    EXPECT_EQ(look.iconScale, 1);
}

// Checks the symbol and author helpers on bare models, then the reveal through the view model,
// then the derived theme.
TEST(CardLooks, AWisdomCardShowsItsSymbolAuthorAndRevealOnce) {
    const WisdomCardModel plain{QStringLiteral("Cut losses early.")};
    EXPECT_EQ(wisdomSymbol(plain), QStringLiteral("quote.opening"));
    // The fallback quote mark is drawn faintly at 0.6, while a symbol named by the model, as in
    // the next case, gets full opacity.
    EXPECT_EQ(wisdomSymbolOpacity(plain), 0.6);
    EXPECT_FALSE(wisdomAuthorLine(plain).has_value());
    // The author is present but empty and the symbol is set, so the checks below cover the path
    // where both optionals hold a value.
    const WisdomCardModel own{QStringLiteral("Size small."), QString(), QStringLiteral("lightbulb")};
    EXPECT_EQ(wisdomSymbol(own), QStringLiteral("lightbulb"));
    EXPECT_EQ(wisdomSymbolOpacity(own), 1.0);
    EXPECT_EQ(wisdomAuthorLine(own), QStringLiteral("— ")); // an empty author still has its line
    WisdomCardViewModel viewModel(plain);
    // A new view model is not yet revealed, so its look is fully transparent until show() is
    // called.
    EXPECT_EQ(wisdomCardLook(WisdomCardTheme::default_(), viewModel).opacity, 0.0);
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    viewModel.show();
    // The second call must be silent: the count stays at 1, so a card shown twice is revealed
    // once.
    viewModel.show();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(wisdomCardLook(WisdomCardTheme::minimal(), viewModel).opacity, 1.0);
    const WisdomCardTheme derived = WisdomCardTheme::fromTheme(*kitTheme());
    EXPECT_EQ(derived.borderColor, ThemeColor(kitPrimaryText).opacity(0.2));
    EXPECT_EQ(derived.accentColor, ThemeColor(kitButtonFill));
    EXPECT_EQ(derived.scaleEffect, 0.95);
}

// Checks the image sizes of the presets, then how the disabled flag and the tap action together
// decide whether the card is tappable.
TEST(CardLooks, MediaCardPresetsAndTheDerivedImageArea) {
    EXPECT_EQ(MediaCardTheme::fromTheme(*kitTheme()).imageSize, QSizeF(80, 80));
    EXPECT_EQ(MediaCardTheme::compact().imageSize, QSizeF(56, 56));
    EXPECT_EQ(MediaCardTheme::large().imageSize, QSizeF(120, 120));
    EXPECT_EQ(MediaCardTheme::large().padding, EdgeInsets::all(20));
    // The view model starts disabled but has an action, so the disabled flag alone must block the
    // tap. The coroutine returns at once because its presence is what counts here.
    MediaCardViewModel viewModel({QStringLiteral("Clip")}, true, [] () -> QCoro::Task<> { co_return; });
    EXPECT_FALSE(viewModel.isTappable());
    EXPECT_EQ(mediaCardLook(MediaCardTheme::default_(), viewModel).opacity, 0.6);
    EXPECT_FALSE(mediaCardLook(MediaCardTheme::default_(), viewModel).background.borderColor.has_value());
    // Enabling the card is enough to make it tappable again; the action given at construction was
    // kept while the card was disabled.
    viewModel.setDisabled(false);
    EXPECT_TRUE(viewModel.isTappable());
}

} // namespace
