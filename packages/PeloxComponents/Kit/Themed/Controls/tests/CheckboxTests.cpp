// The themed checkbox: state moves, the box's look by state, the derived
// theme, the geometry by size and the change reports.
#include "ControlTestSupport.h"

#include "PeloxComponents/Kit/Themed/Controls/ThemedCheckbox.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ControlTests;
using namespace PeloxComponents::Kit;

// A click never leads to the mixed state: the three inputs map only to checked, unchecked and
// checked. Mixed can therefore only be set by the host.
TEST(CheckboxState, AClickChecksUncheckedAndMixedAndUnchecksChecked) {
    const std::pair<CheckboxState, CheckboxState> cases[] = {
        {CheckboxState::unchecked, CheckboxState::checked},
        {CheckboxState::checked, CheckboxState::unchecked},
        {CheckboxState::indeterminate, CheckboxState::checked},
    };
    for (const auto& [from, to] : cases) {
        EXPECT_EQ(toggled(from), to);
    }
    // Mixed counts as not checked, so code that reduces the state to a bool reads it as off.
    EXPECT_TRUE(isChecked(CheckboxState::checked));
    EXPECT_FALSE(isChecked(CheckboxState::indeterminate));
    EXPECT_EQ(checkboxStateText(CheckboxState::indeterminate), QStringLiteral("Mixed"));
}

TEST(ThemedCheckboxTheme, TheDerivedThemeReadsTheThemesRoles) {
    const ThemePointer theme = controlTheme();
    const ThemedCheckboxTheme derived = ThemedCheckboxTheme::fromTheme(*theme, ThemedCheckboxTheme::Size::large);
    // A theme colour gives a plain QColor only once a scheme is chosen, so every colour here is
    // compared in its light form.
    const auto light = [](const ThemeColor& color) { return color.resolved(ColorScheme::light); };
    EXPECT_EQ(derived.size, ThemedCheckboxTheme::Size::large);
    // The test theme gives the brand (110, 10, 20) and the button fill (10, 20, 200) different
    // values, so a box filled from the button role would fail here.
    EXPECT_EQ(light(derived.checkmarkFillColor), controlBrand);
    EXPECT_EQ(light(derived.checkmarkGlyphColor), QColor(255, 255, 255));
    EXPECT_EQ(light(derived.uncheckedBorderColor), controlInputBorder);
    EXPECT_EQ(light(derived.uncheckedBackground), controlInputBackground);
    // The 0.4 is the disabledOpacity that controlTheme sets. The standard theme below has 0.5,
    // which shows that the derived value comes from the theme and not from a default.
    EXPECT_EQ(derived.disabledOpacity, 0.4);
    EXPECT_EQ(derived.cornerRadius, 4);
    EXPECT_EQ(light(derived.labelColor), controlPrimaryText);
    EXPECT_EQ(light(derived.subtitleColor), controlSecondaryText);
    EXPECT_EQ(light(derived.iconColor), controlBrand);
    EXPECT_EQ(ThemedCheckboxTheme::standard().disabledOpacity, 0.5);
    EXPECT_EQ(ThemedCheckboxTheme::standard().cornerRadius, 4);
}

TEST(ThemedCheckboxLook, FillBorderAndGlyphByStateAndTheDisabledOpacity) {
    // The temporary theme pointer lives until the end of this statement, long enough for fromTheme
    // to read it.
    const ThemedCheckboxTheme theme = ThemedCheckboxTheme::fromTheme(*controlTheme(), ThemedCheckboxTheme::Size::regular);
    struct Case {
        CheckboxState state;
        bool disabled;
        QColor fill;
        QColor border;
        // Empty means that no glyph is drawn, as for an unchecked box.
        std::optional<QString> glyph;
        double opacity;
    };
    // The second and fourth rows differ only in the disabled flag: the colours and the glyph stay,
    // and the opacity drops from 1.0 to the theme's 0.4.
    const Case cases[] = {
        {CheckboxState::unchecked, false, controlInputBackground, controlInputBorder, std::nullopt, 1.0},
        {CheckboxState::checked, false, controlBrand, controlBrand, QStringLiteral("checkmark"), 1.0},
        {CheckboxState::indeterminate, false, controlBrand, controlBrand, QStringLiteral("minus"), 1.0},
        {CheckboxState::checked, true, controlBrand, controlBrand, QStringLiteral("checkmark"), 0.4},
    };
    for (const Case& sample : cases) {
        // A failure inside the loop would not say which row it came from. The trace adds the state
        // as a number, which both checked rows share.
        SCOPED_TRACE(static_cast<int>(sample.state));
        const CheckboxBoxLook look = checkboxBoxLook(theme, sample.state, sample.disabled);
        EXPECT_EQ(look.fill.resolved(ColorScheme::light), sample.fill);
        EXPECT_EQ(look.border.resolved(ColorScheme::light), sample.border);
        EXPECT_EQ(look.glyph, sample.glyph);
        EXPECT_EQ(look.opacity, sample.opacity);
    }
}

TEST(ThemedCheckboxLook, BoxSideAndGlyphFontGrowWithTheSize) {
    // Each step up in size adds 4 to the box side and 2 to the glyph font: 18 and 11, 22 and 13,
    // 26 and 15.
    const std::tuple<ThemedCheckboxTheme::Size, double, double> cases[] = {
        {ThemedCheckboxTheme::Size::compact, 18, 11},
        {ThemedCheckboxTheme::Size::regular, 22, 13},
        {ThemedCheckboxTheme::Size::large, 26, 15},
    };
    for (const auto& [size, side, glyph] : cases) {
        EXPECT_EQ(checkboxBoxSide(size), side);
        EXPECT_EQ(checkboxGlyphFont(size).pointSize, glyph);
        EXPECT_EQ(checkboxGlyphFont(size).weight, FontWeight::bold);
    }
}

TEST(ThemedCheckboxViewModel, AClickReportsTheNewStateAndADisabledOneNothing) {
    std::vector<CheckboxState> reports;
    ThemedCheckboxViewModel viewModel(QStringLiteral("Alerts"), CheckboxState::indeterminate,
                                      [&](CheckboxState state) { reports.push_back(state); });
    // The first click takes mixed to checked, the second checked to unchecked.
    viewModel.toggle();
    viewModel.toggle();
    EXPECT_EQ(reports, (std::vector<CheckboxState>{CheckboxState::checked, CheckboxState::unchecked}));

    // The host's writes redraw but report nothing; an equal one is silent.
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    // The state is unchecked at this point, so the first write is a change and the second one
    // repeats it.
    viewModel.setState(CheckboxState::indeterminate);
    viewModel.setState(CheckboxState::indeterminate);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(reports.size(), 2u);

    // The last field disables the checkbox. This comes after the signal count is checked, so a
    // change signal from the new model does not matter there.
    viewModel.setModel({QStringLiteral("Alerts"), std::nullopt, std::nullopt, true});
    viewModel.toggle();
    EXPECT_EQ(viewModel.state(), CheckboxState::indeterminate);
    EXPECT_EQ(reports.size(), 2u);
}

} // namespace
