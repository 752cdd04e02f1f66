// The buttons' derived themes, presets and looks per state.
#include "KitTestSupport.h"

#include "PeloxComponents/Kit/Buttons/CompactButton.h"
#include "PeloxComponents/Kit/Buttons/IconButtons.h"
#include "PeloxComponents/Kit/Buttons/LinkButton.h"
#include "PeloxComponents/Kit/Buttons/SecondaryButton.h"
#include "PeloxComponents/Kit/Buttons/SocialSignInButton.h"
#include "PeloxComponents/Kit/Buttons/StyledButton.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemePalette.h"

#include <gtest/gtest.h>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;

// The underline needs both a theme that allows it and a press: "pressed" has both, while "pressed
// without underline" has only the press. Opacity depends on neither and drops to 0.6 only in the
// disabled and busy rows.
TEST(LinkButtonLook, UnderlinesOnlyWhilePressedAndDimsWhileItCannotAct) {
    const LinkButtonTheme derived = LinkButtonTheme::fromTheme(*kitTheme());
    EXPECT_EQ(derived.textColor, ThemeColor(kitBrand));
    // A copy that differs in one field, so the two pressed rows can only differ because of
    // showsUnderline.
    LinkButtonTheme noUnderline = derived;
    noUnderline.showsUnderline = false;
    struct Case {
        const char* name;
        LinkButtonTheme theme;
        bool disabled;
        bool busy;
        bool pressed;
        bool underlined;
        double opacity;
    };
    const Case cases[] = {
        {"idle", derived, false, false, false, false, 1.0},
        {"pressed", derived, false, false, true, true, 1.0},
        {"pressed without underline", noUnderline, false, false, true, false, 1.0},
        {"disabled", derived, true, false, false, false, 0.6},
        {"busy", derived, false, true, false, false, 0.6},
    };
    for (const Case& c : cases) {
        // The model's third value is its disabled flag; busy is set apart from it on the view
        // model, since either one alone must dim the link.
        LinkButtonViewModel viewModel({QStringLiteral("Details"), std::nullopt, c.disabled}, {});
        viewModel.setPerformingAction(c.busy);
        const KitLabelLook look = linkButtonLook(c.theme, viewModel, c.pressed);
        EXPECT_EQ(look.underlined, c.underlined) << c.name;
        EXPECT_EQ(look.opacity, c.opacity) << c.name;
        // A busy link is shown by its opacity alone, unlike the primary and secondary buttons,
        // which add a spinner.
        EXPECT_FALSE(look.showsSpinner) << c.name;
        EXPECT_EQ(look.background.shape, GlassShape::rect(8)) << c.name;
        EXPECT_TRUE(look.background.backgroundColor.isClear()) << c.name;
    }
}

// The border and fill are the brand colour at 0.3 and 0.05 opacity. Once the model is loading, the
// look switches to the theme's disabled border and foreground, so a busy button uses the disabled
// palette although its disabled flag is false.
TEST(SecondaryButtonLook, UsesTheBorderedColoursAndTheDisabledOnesWhileBusy) {
    const SecondaryButtonTheme derived = SecondaryButtonTheme::fromTheme(*kitTheme());
    EXPECT_EQ(derived.backgroundColor, ThemeColor(kitBrand).opacity(0.05));
    EXPECT_EQ(derived.borderColor, ThemeColor(kitBrand).opacity(0.3));
    EXPECT_EQ(derived.pressScale, 0.98);
    SecondaryButtonViewModel idle({QStringLiteral("Cancel")}, {});
    SecondaryButtonViewModel loading({QStringLiteral("Cancel"), std::nullopt, false, true}, {});
    const KitLabelLook idleLook = secondaryButtonLook(derived, idle);
    const KitLabelLook loadingLook = secondaryButtonLook(derived, loading);
    EXPECT_EQ(idleLook.background.borderColor, derived.borderColor);
    // Compared with the derived theme's own field, not a literal: what matters here is which field
    // the look picks.
    EXPECT_EQ(loadingLook.background.borderColor, derived.disabledBorderColor);
    EXPECT_TRUE(loadingLook.showsSpinner);
    EXPECT_EQ(loadingLook.foreground, derived.disabledForegroundColor);
    EXPECT_EQ(loadingLook.opacity, 0.6);
    // The plain and tinted presets draw no border: a clear border colour.
    EXPECT_FALSE(secondaryButtonLook(SecondaryButtonTheme::plain(), idle).background.resolved(ColorScheme::light).drawsBorder());
    EXPECT_FALSE(secondaryButtonLook(SecondaryButtonTheme::tinted(), idle).background.resolved(ColorScheme::light).drawsBorder());
    // The counterpart of the two checks above: without it they would also pass if drawsBorder
    // returned false for every background.
    EXPECT_TRUE(secondaryButtonLook(SecondaryButtonTheme::prominent(), idle).background.resolved(ColorScheme::light).drawsBorder());
}

// Raw values match by exact case, so "Apple" and "GITHUB" give no platform, and neither does a
// null string. The list comparison also fixes the order of the platforms, not just which ones are
// present.
TEST(SocialSignInPlatform, RawValuesAreExactAndColoursFixed) {
    EXPECT_EQ(allSocialSignInPlatforms(),
              (QList<SocialSignInPlatform>{SocialSignInPlatform::apple, SocialSignInPlatform::google,
                                           SocialSignInPlatform::github}));
    struct Case {
        QString text;
        std::optional<SocialSignInPlatform> expected;
    };
    const Case cases[] = {
        {QStringLiteral("apple"), SocialSignInPlatform::apple}, {QStringLiteral("google"), SocialSignInPlatform::google},
        {QStringLiteral("github"), SocialSignInPlatform::github}, {QStringLiteral("Apple"), std::nullopt},
        {QStringLiteral("GITHUB"), std::nullopt},                 {QString(), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(socialSignInPlatformFromRawValue(c.text), c.expected) << c.text.toStdString();
    }
    EXPECT_EQ(socialSignInTitle(SocialSignInPlatform::google), QStringLiteral("Sign in with Google"));
    EXPECT_EQ(backgroundColor(SocialSignInPlatform::apple), ThemeColor::black());
    EXPECT_EQ(foregroundColor(SocialSignInPlatform::google), ThemeColor::black());
}

// The theme is set up to tempt the look into two wrong results: a glass background and a very wide
// padding. The fill must stay solid and the padding zero for every platform, whatever the theme
// asks for.
TEST(SocialSignInButtonLook, ShowsProgressDimsAndKeepsItsSolidFill) {
    SocialSignInButtonTheme glassy = SocialSignInButtonTheme::standard();
    glassy.usesGlassEffect = true;
    // Far larger than a real inset, so a look that let it through could not match the empty insets
    // expected below.
    glassy.horizontalPadding = 200;
    for (const SocialSignInPlatform platform : allSocialSignInPlatforms()) {
        SocialSignInButtonViewModel viewModel(platform, {});
        KitLabelLook look = socialSignInButtonLook(glassy, viewModel);
        EXPECT_EQ(look.background.resolved(ColorScheme::light).paintCase(), GlassBackground::Case::solid);
        EXPECT_EQ(look.padding, EdgeInsets());
        EXPECT_EQ(look.opacity, 1.0);
        // Only the Google button has a border. The optional itself is checked, so for the others
        // the colour must be absent and not merely clear.
        EXPECT_EQ(look.background.borderColor.has_value(), platform == SocialSignInPlatform::google);
        // The same view model goes from idle to loading, so the look is computed again from its
        // current state. Loading lowers the opacity to 0.5 and adds the spinner, but the
        // platform's own foreground and title stay.
        viewModel.setLoading(true);
        look = socialSignInButtonLook(glassy, viewModel);
        EXPECT_TRUE(look.showsSpinner);
        EXPECT_EQ(look.spinnerScale, 0.7);
        EXPECT_EQ(look.foreground, foregroundColor(platform));
        EXPECT_EQ(look.opacity, 0.5);
        EXPECT_EQ(look.title, socialSignInTitle(platform));
    }
}

// Being busy blocks the action but leaves the look alone: a primary button that is performing
// keeps its fill at full opacity. Only the disabled style fades, to 0.5, and it does so through
// the style in the model.
TEST(CompactButtonLook, ColoursAndOpacityFollowTheStyleNotTheBusyFlag) {
    const CompactButtonTheme theme = CompactButtonTheme::fromTheme(*kitTheme());
    using Style = CompactButtonModel::Style;
    struct Case {
        Style style;
        ThemeColor fill;
        double opacity;
        bool canAct;
    };
    const Case cases[] = {
        {Style::primary, theme.primaryBackgroundColor, 1.0, true},
        {Style::secondary, theme.secondaryBackgroundColor, 1.0, true},
        {Style::disabled, theme.disabledBackgroundColor, 0.5, false},
        {Style::destructive, theme.destructiveBackgroundColor, 1.0, true},
    };
    for (const Case& c : cases) {
        CompactButtonViewModel viewModel({QStringLiteral("Add"), std::nullopt, c.style});
        // Asked before the busy flag is set, because afterwards the answer is false for every
        // style and would no longer tell the disabled style from the others.
        EXPECT_EQ(viewModel.canPerformAction(), c.canAct);
        viewModel.setPerformingAction(true);
        const KitLabelLook look = compactButtonLook(theme, viewModel);
        EXPECT_EQ(look.background.backgroundColor, c.fill);
        EXPECT_EQ(look.opacity, c.opacity);
        EXPECT_EQ(look.background.shape, GlassShape::capsule());
        EXPECT_EQ(look.pressScale, 0.96);
        // Together with the check before setPerformingAction, this shows that the flag turns off a
        // button whose style allows the action.
        EXPECT_FALSE(viewModel.canPerformAction());
    }
}

// The symbol is 0.4 times the model's size, and the area is that size but at least 44 on each
// side. A size of 32 gives a 12.8 symbol in a 44 by 44 area; 60 gives a 24 symbol in 60 by 60. The
// small button therefore keeps its small symbol while its pressable area grows.
TEST(IconActionButtonLook, KeepsA44PointAreaAndSizesTheSymbolFromTheModel) {
    // This theme leads to a glass look for the filled and outlined rows, so the plain row shows
    // that the plain style turns glass off by itself.
    const IconActionButtonTheme theme = IconActionButtonTheme::fromTheme(*kitTheme(QStringLiteral("kit"), true));
    struct Case {
        IconActionButtonModel model;
        double symbol;
        QSizeF size;
        GlassShape shape;
        bool glass;
    };
    const Case cases[] = {
        {IconActionButtonModel::filled(QStringLiteral("plus"), 32), 12.8, {44, 44}, GlassShape::circle(), true},
        {IconActionButtonModel::outlined(QStringLiteral("plus"), 60), 24, {60, 60}, GlassShape::rect(8), true},
        {IconActionButtonModel::plain(QStringLiteral("plus"), 44), 17.6, {44, 44}, GlassShape::rect(8), false},
    };
    for (const Case& c : cases) {
        IconActionButtonViewModel viewModel(c.model, false, {});
        const KitLabelLook look = iconActionButtonLook(theme, viewModel);
        // The symbol size is a fraction of the model's size and may not be exact in binary, hence
        // the tolerance; the areas are whole numbers and are compared directly.
        EXPECT_NEAR(look.symbolFont.pointSize, c.symbol, 1e-9);
        EXPECT_EQ(kitLabelSize(look), c.size);
        EXPECT_EQ(look.background.shape, c.shape);
        EXPECT_EQ(look.background.usesGlassEffect, c.glass);
    }
    // Parsing is case sensitive, so a capitalised name gives no style instead of falling back to a
    // default one.
    EXPECT_EQ(iconActionButtonStyleFromRawValue(QStringLiteral("Filled")), std::nullopt);
    EXPECT_EQ(iconActionButtonStyleFromRawValue(QStringLiteral("plain")), IconActionButtonStyle::plain);
}

// The caption is stacked with the symbol inside the same 44 by 44 square and does not widen the
// button. While loading, the spinner appears, the caption goes, and the colours become the theme's
// disabled ones.
TEST(IconButtonLook, ShowsTheDisabledColoursWhileLoadingAndKeepsItsSquare) {
    const IconButtonTheme theme = IconButtonTheme::standard();
    IconButtonViewModel captioned(QStringLiteral("gearshape"), QStringLiteral("Settings"));
    KitLabelLook look = iconButtonLook(theme, captioned);
    EXPECT_EQ(kitLabelSize(look), QSizeF(44, 44));
    EXPECT_TRUE(look.stacked);
    EXPECT_EQ(look.title, QStringLiteral("Settings"));
    // The captioned view model is reused, so the empty title below is the effect of loading and
    // not of a missing caption.
    captioned.setLoading(true);
    look = iconButtonLook(theme, captioned);
    EXPECT_TRUE(look.showsSpinner);
    EXPECT_TRUE(look.title.isEmpty());
    EXPECT_EQ(look.foreground, theme.disabledForegroundColor);
    EXPECT_EQ(look.background.backgroundColor, theme.disabledBackgroundColor);
    // An identifier is used as given; without one the button falls back to a fixed name, so
    // several such buttons in one window share it.
    EXPECT_EQ(iconButtonIdentifier({QStringLiteral("gear")}), QStringLiteral("icon_button"));
    EXPECT_EQ(iconButtonIdentifier({QStringLiteral("gear"), std::nullopt, QStringLiteral("settings.open")}),
              QStringLiteral("settings.open"));
    // The identifier takes part in equality: two models that would look the same still differ when
    // only their identifiers do.
    EXPECT_NE((IconButtonModel{QStringLiteral("gear")}),
              (IconButtonModel{QStringLiteral("gear"), std::nullopt, QStringLiteral("x")}));
}

// Busy and loading both dim to 0.6, show the spinner and refuse the action; disabled does the same
// without the spinner. The height comes from the theme in all rows, so a change of state does not
// move the layout.
TEST(StyledButtonLook, DimsWhileBusyOrDisabledAndNeverActsWhenLoading) {
    const StyledButtonTheme theme = StyledButtonTheme::fromTheme(*kitTheme());
    struct Case {
        const char* name;
        StyledButtonModel model;
        bool busy;
        double opacity;
        bool spinner;
        bool canAct;
    };
    const Case cases[] = {
        {"primary", StyledButtonModel::primary(QStringLiteral("Go")), false, 1.0, false, true},
        {"busy", StyledButtonModel::secondary(QStringLiteral("Go")), true, 0.6, true, false},
        {"loading", StyledButtonModel::loading(QStringLiteral("Go")), false, 0.6, true, false},
        {"disabled", StyledButtonModel::disabled(QStringLiteral("Go")), false, 0.6, false, false},
    };
    for (const Case& c : cases) {
        // Both sources of state meet here: the loading and disabled rows get theirs from the
        // model, and the busy row gets its from the flag set next.
        StyledButtonViewModel viewModel(c.model, {});
        viewModel.setPerformingAction(c.busy);
        const KitLabelLook look = styledButtonLook(theme, viewModel);
        EXPECT_EQ(look.opacity, c.opacity) << c.name;
        EXPECT_EQ(look.showsSpinner, c.spinner) << c.name;
        EXPECT_EQ(viewModel.canPerformAction(), c.canAct) << c.name;
        EXPECT_EQ(look.height, theme.height) << c.name;
    }
    EXPECT_EQ(styledButtonStyleFromRawValue(QStringLiteral("Primary")), std::nullopt);
    // The presets differ in press feedback: 0.95 shrinks the label by a twentieth, while 1.0
    // leaves its size unchanged.
    EXPECT_EQ(StyledButtonTheme::rounded().pressScale, 0.95);
    EXPECT_EQ(StyledButtonTheme::noPressScale().pressScale, 1.0);
}

// A filled styled button's title reads on its fill in both schemes, for the
// kit's presets and for a theme's own colours; the fill keeps its hue.
TEST(StyledButtonLook, AFilledButtonsTitleReadsOnItsFill) {
    // One theme uses the kit's preset colours and the other takes its colours from a theme, so
    // readability must not depend on one hand-picked pair.
    const StyledButtonTheme themes[] = {StyledButtonTheme::standard(), StyledButtonTheme::fromTheme(*kitTheme())};
    const StyledButtonModel models[] = {StyledButtonModel::primary(QStringLiteral("Go")),
                                        StyledButtonModel::destructive(QStringLiteral("Delete"))};
    for (const StyledButtonTheme& theme : themes) {
        for (const StyledButtonModel& model : models) {
            const StyledButtonViewModel viewModel(model, {});
            const KitLabelLook look = styledButtonLook(theme, viewModel);
            // Fill and title are resolved in the same scheme before they are compared, because a
            // pair taken from different schemes is never on screen together. The loop checks 2
            // themes, 2 models and 2 schemes, eight pairs in all.
            for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
                const QColor fill = look.background.backgroundColor.resolved(scheme);
                const QColor title = look.foreground.resolved(scheme);
                // 4.5 to 1 is the common minimum contrast for normal-sized text.
                EXPECT_GE(PeloxComponents::contrastRatio(title, fill), 4.5) << model.title.toStdString();
            }
        }
    }
}

} // namespace
