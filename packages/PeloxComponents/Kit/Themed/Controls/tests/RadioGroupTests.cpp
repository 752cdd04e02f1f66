// The themed radio group: choosing by click and by arrow keys, the refused
// choices, the circle's look and the derived theme.
#include "ControlTestSupport.h"

#include "PeloxComponents/Kit/Themed/Controls/ThemedRadioGroup.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ControlTests;
using namespace PeloxComponents::Kit;

using Option = ThemedRadioOption<QString>;

// Builds an option from its id, with the upper-case id as the second field: "b" gives "b" and "B".
// The two optional fields stay unset.
Option radioOption(const char* id, bool disabled = false) {
    return {QString::fromLatin1(id), QString::fromLatin1(id).toUpper(), std::nullopt, std::nullopt, disabled};
}

// A view model together with the list of ids it has reported. The callback holds this, so a
// fixture must stay where it was built: a copy or a move would leave the callback writing to the
// old object. reports comes before viewModel so that it exists before the callback is made and
// outlives it.
struct RadioFixture {
    std::vector<QString> reports;
    ThemedRadioGroupViewModel<QString> viewModel;

    RadioFixture(std::vector<Option> options, std::optional<QString> selection, bool disabled = false)
        : viewModel(std::move(options), std::move(selection), disabled,
                    [this](QString id) { reports.push_back(std::move(id)); }) {}
};

// Each row gets a new fixture, taps one option, and checks both the resulting selection and
// whether the callback ran. An unchanged selection must come with no report.
TEST(ThemedRadioGroupViewModel, SelectChoosesListedEnabledOptionsOnce) {
    struct Case {
        const char* name;
        std::optional<QString> start;
        bool groupDisabled;
        Option tapped;
        std::optional<QString> after;
        bool reported;
    };
    // The tapped options are separate objects built here, so the view model has to find its own
    // entry by id. A tapped "z" has no such entry, and a tapped "c" is enabled in the copy but
    // disabled in the list.
    const Case cases[] = {
        {"an enabled option", std::nullopt, false, radioOption("b"), QStringLiteral("b"), true},
        {"the chosen one again", QStringLiteral("b"), false, radioOption("b"), QStringLiteral("b"), false},
        {"a disabled option", QStringLiteral("a"), false, radioOption("c"), QStringLiteral("a"), false},
        // The listed option decides, not the tapped copy.
        {"a copy of a disabled option claiming to be enabled", QStringLiteral("a"), false, radioOption("c", false),
         QStringLiteral("a"), false},
        {"an option not in the list", QStringLiteral("a"), false, radioOption("z"), QStringLiteral("a"), false},
        {"anything in a disabled group", QStringLiteral("a"), true, radioOption("b"), QStringLiteral("a"), false},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        // Every row uses the same list: "a" and "b" enabled, "c" disabled.
        RadioFixture fixture({radioOption("a"), radioOption("b"), radioOption("c", true)}, sample.start,
                             sample.groupDisabled);
        fixture.viewModel.select(sample.tapped);
        EXPECT_EQ(fixture.viewModel.selection(), sample.after);
        // The expected count is one or none, so a choice that reported twice would fail as well.
        EXPECT_EQ(fixture.reports.size(), sample.reported ? 1u : 0u);
    }
}

// Covers stepping through the list with selectNext and selectPrevious, including starts that give
// no position to step from.
TEST(ThemedRadioGroupViewModel, ArrowKeysWrapAndStopAtADisabledTarget) {
    struct Case {
        const char* name;
        std::vector<Option> options;
        std::optional<QString> start;
        bool next;
        std::optional<QString> after;
    };
    const std::vector<Option> plain{radioOption("a"), radioOption("b"), radioOption("c")};
    // From a listed choice the move goes to the direct neighbour, wrapping at the ends: from "c"
    // at index 2, next lands on "a" at index 0. A disabled neighbour is not skipped, so "a" stays
    // chosen although "c" behind "b" is enabled. With no choice, or one that is not listed, both
    // directions pick the first enabled option, which is why "gone" leads to "b" when "a" is
    // disabled.
    const Case cases[] = {
        {"next from the middle", plain, QStringLiteral("b"), true, QStringLiteral("c")},
        {"next from the last wraps", plain, QStringLiteral("c"), true, QStringLiteral("a")},
        {"previous from the first wraps", plain, QStringLiteral("a"), false, QStringLiteral("c")},
        {"next with nothing chosen", plain, std::nullopt, true, QStringLiteral("a")},
        {"previous with nothing chosen picks the first too", plain, std::nullopt, false, QStringLiteral("a")},
        {"a choice matching no option starts at the first enabled",
         {radioOption("a", true), radioOption("b"), radioOption("c")}, QStringLiteral("gone"), false,
         QStringLiteral("b")},
        {"a disabled target blocks the move", {radioOption("a"), radioOption("b", true), radioOption("c")},
         QStringLiteral("a"), true, QStringLiteral("a")},
        {"every option disabled", {radioOption("a", true), radioOption("b", true)}, std::nullopt, true, std::nullopt},
        {"no options", {}, std::nullopt, true, std::nullopt},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        // The table is const, so the fixture works on its own copy of the options.
        RadioFixture fixture(sample.options, sample.start);
        if (sample.next) {
            fixture.viewModel.selectNext();
        } else {
            fixture.viewModel.selectPrevious();
        }
        EXPECT_EQ(fixture.viewModel.selection(), sample.after);
        // A report is due exactly when the selection moved. The blocked move, the list with every
        // option disabled and the empty list therefore expect none.
        EXPECT_EQ(fixture.reports.size(), sample.after != sample.start ? 1u : 0u);
    }
}

// Separates the two outputs of the view model: changed tells views to redraw, while the callback
// tells the host of a choice made by the user.
TEST(ThemedRadioGroupViewModel, HostWritesRedrawWithoutReportsAndEqualWritesAreSilent) {
    RadioFixture fixture({radioOption("a"), radioOption("b")}, std::nullopt);
    QSignalSpy changes(&fixture.viewModel, &KitViewModel::changed);
    // Of these four writes the first alone alters anything, from no choice to "b". The second
    // repeats it, the options equal the present ones, and the group is already enabled, so the spy
    // counts one signal.
    fixture.viewModel.setSelection(QStringLiteral("b"));
    fixture.viewModel.setSelection(QStringLiteral("b"));
    fixture.viewModel.setOptions({radioOption("a"), radioOption("b")});
    fixture.viewModel.setDisabled(false);
    EXPECT_EQ(changes.count(), 1);
    // The host's own writes must not come back to it through the callback, or a host that stores
    // each report and writes it back would be answering itself.
    EXPECT_TRUE(fixture.reports.empty());
    // A disabled group keeps its choice and refuses the arrow keys.
    fixture.viewModel.setDisabled(true);
    // In an enabled group this would wrap from "b" to "a", so a selection that is still "b" shows
    // that the move was refused.
    fixture.viewModel.selectNext();
    EXPECT_EQ(fixture.viewModel.selection(), QStringLiteral("b"));
}

TEST(ThemedRadioGroupLook, TheChosenCircleFillsAndShowsTheDot) {
    // The theme is returned by value, so it stays usable after the temporary control theme is
    // gone.
    const ThemedRadioGroupTheme theme =
        ThemedRadioGroupTheme::fromTheme(*controlTheme(), ThemedRadioGroupTheme::Size::regular, RadioGroupLayout::horizontal);
    EXPECT_EQ(theme.layout, RadioGroupLayout::horizontal);
    EXPECT_EQ(theme.focusRingColor.resolved(ColorScheme::light), controlFocusRing);
    EXPECT_EQ(theme.focusRingWidth, 3);
    // The two flags are chosen and disabled, in that order.
    const RadioCircleLook chosen = radioCircleLook(theme, true, false);
    EXPECT_EQ(chosen.fill.resolved(ColorScheme::light), controlBrand);
    EXPECT_EQ(chosen.border.resolved(ColorScheme::light), controlBrand);
    ASSERT_TRUE(chosen.dot.has_value());
    EXPECT_EQ(chosen.dot->resolved(ColorScheme::light), QColor(255, 255, 255));
    // A disabled circle keeps the normal input colours and is dimmed through its opacity alone.
    const RadioCircleLook other = radioCircleLook(theme, false, true);
    EXPECT_EQ(other.fill.resolved(ColorScheme::light), controlInputBackground);
    EXPECT_EQ(other.border.resolved(ColorScheme::light), controlInputBorder);
    EXPECT_FALSE(other.dot.has_value());
    EXPECT_EQ(other.opacity, 0.4);
    // Each size adds 4 to the circle and 2 to the dot, so the gap around the dot grows with them:
    // (18 - 8) / 2 = 5, then 6, then 7.
    const std::tuple<ThemedRadioGroupTheme::Size, double, double> sizes[] = {
        {ThemedRadioGroupTheme::Size::compact, 18, 8},
        {ThemedRadioGroupTheme::Size::regular, 22, 10},
        {ThemedRadioGroupTheme::Size::large, 26, 12},
    };
    for (const auto& [size, circle, dot] : sizes) {
        EXPECT_EQ(radioCircleDiameter(size), circle);
        EXPECT_EQ(radioDotDiameter(size), dot);
    }
}

} // namespace
