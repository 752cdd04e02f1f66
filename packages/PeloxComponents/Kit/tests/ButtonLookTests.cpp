// What the primary button shows in each state, from its look function.
#include "KitTestSupport.h"

#include "PeloxComponents/Kit/Buttons/PrimaryButton.h"

#include <gtest/gtest.h>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;

// Literal values pin the mapping field by field, so a change in what fromTheme derives, or in the
// colours and numbers kitTheme supplies, fails on the exact field. Every comparison is against a
// named kit colour or a plain number, not against a second derived theme, which would hide a
// shared mistake.
TEST(PrimaryButtonTheme, DerivesEveryFieldFromTheTheme) {
    const PrimaryButtonTheme derived = PrimaryButtonTheme::fromTheme(*kitTheme(QStringLiteral("kit"), true));
    EXPECT_EQ(derived.cornerRadius, 8);
    EXPECT_EQ(derived.horizontalPadding, 12);
    EXPECT_EQ(derived.verticalPadding, 8);
    EXPECT_EQ(derived.backgroundColor, ThemeColor(kitButtonFill));
    EXPECT_EQ(derived.foregroundColor, ThemeColor(kitOnButton));
    EXPECT_EQ(derived.disabledBackgroundColor, ThemeColor(kitTertiaryBackground));
    EXPECT_EQ(derived.disabledForegroundColor, ThemeColor(kitTertiaryText));
    EXPECT_EQ(derived.fontWeight, FontWeight::semibold);
    EXPECT_EQ(derived.shadowRadius, 4);
    EXPECT_EQ(derived.shadowOffset, QSizeF(0, 2));
    EXPECT_EQ(derived.pressScale, 1.0);
    EXPECT_TRUE(derived.usesGlassEffect);
}

// A button can be busy in two ways: through the view model's performing flag, set at run time, or
// through the loading flag in its model. Both must give the spinner and the dimmed look, while a
// disabled button gets the same dimmed look with no spinner.
TEST(PrimaryButtonLook, ShowsEachStateWithItsColoursSpinnerAndOpacity) {
    const PrimaryButtonTheme theme = PrimaryButtonTheme::fromTheme(*kitTheme());
    struct Case {
        const char* name;
        PrimaryButtonModel model;
        bool busy;
        bool spinner;
        bool enabledLook;
    };
    // The last two values inside a model are its disabled and loading flags, in that order:
    // "loading" passes false, true and "disabled" passes true, false.
    const Case cases[] = {
        {"idle", {QStringLiteral("Save"), QStringLiteral("tray")}, false, false, true},
        {"busy", {QStringLiteral("Save"), QStringLiteral("tray")}, true, true, false},
        {"loading", {QStringLiteral("Save"), QStringLiteral("tray"), false, true}, false, true, false},
        {"disabled", {QStringLiteral("Save"), std::nullopt, true, false}, false, false, false},
    };
    for (const Case& c : cases) {
        PrimaryButtonViewModel viewModel(c.model, {});
        // Sets the flag directly, so no action has to be started and held open to see the busy
        // look.
        viewModel.setPerformingAction(c.busy);
        const KitLabelLook look = primaryButtonLook(theme, viewModel);
        EXPECT_EQ(look.showsSpinner, c.spinner) << c.name;
        EXPECT_EQ(look.title, QStringLiteral("Save")) << c.name;
        EXPECT_EQ(look.opacity, c.enabledLook ? 1.0 : 0.6) << c.name;
        EXPECT_EQ(look.foreground, c.enabledLook ? ThemeColor(kitOnButton) : ThemeColor(kitTertiaryText)) << c.name;
        EXPECT_EQ(look.background.backgroundColor,
                  c.enabledLook ? ThemeColor(kitButtonFill) : ThemeColor(kitTertiaryBackground))
            << c.name;
        // The shadow colour is clear whenever the button cannot act.
        EXPECT_EQ(look.background.shadowColor.isClear(), !c.enabledLook || theme.shadowColor.isClear()) << c.name;
        // Width and minimum height are the same in all four rows, so going busy does not shrink
        // the button.
        EXPECT_TRUE(look.fillsWidth) << c.name;
        EXPECT_EQ(look.minHeight, theme.minHeight) << c.name;
    }
}

// With no text to give the label its height, the 48 must come from the theme's minimum. The
// measured size is checked, not just the look's minHeight field.
TEST(PrimaryButtonLook, AnEmptyTitleStillKeepsTheMinimumHeight) {
    PrimaryButtonViewModel viewModel(QString(), {});
    const KitLabelLook look = primaryButtonLook(PrimaryButtonTheme::standard(), viewModel);
    EXPECT_GE(kitLabelSize(look).height(), 48);
}

} // namespace
