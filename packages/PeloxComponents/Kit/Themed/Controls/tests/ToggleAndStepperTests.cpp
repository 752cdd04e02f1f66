// The watched values of the toggle, the stepper and the colour picker: each
// change reports to onChange once, whether a view shows the view model or
// not; the stepper's clamps and steps; their label looks.
#include "ControlTestSupport.h"

#include "PeloxComponents/Kit/Themed/Controls/ThemedColorPicker.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedStepper.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedToggle.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace ControlTests;
using namespace PeloxComponents::Kit;

// Runs the same steps without and with a view, because a view also watches the view model and
// could report a flip a second time.
TEST(ThemedToggleViewModel, EachFlipReportsOnceWithOrWithoutAView) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "not shown");
        std::vector<bool> reports;
        // The order of these locals matters: the callback writes to reports, and the view in the
        // host points at the view model, so the host has to be destroyed first and reports last.
        ThemedToggleViewModel viewModel(QStringLiteral("Alerts"), false, [&](bool on) { reports.push_back(on); });
        ControlWindow host;
        if (shown) {
            host.add(new ThemedToggle(&viewModel, ThemedToggleTheme::defaultTheme(), &host.window));
        }
        // A flip through toggle() reports once in both rounds, so the view must not add its own
        // report for the same change.
        viewModel.toggle();
        EXPECT_EQ(reports, std::vector<bool>{true});
        // From code: reported while shown, not otherwise; an equal value never.
        viewModel.setOn(false);
        viewModel.setOn(false);
        EXPECT_EQ(reports, shown ? (std::vector<bool>{true, false}) : std::vector<bool>{true});
    }
}

// Starts switched on and disabled. The toggle has to stop before the state changes, so neither the
// callback nor the changed signal may run.
TEST(ThemedToggleViewModel, ADisabledToggleNeitherFlipsNorReports) {
    int reports = 0;
    ThemedToggleViewModel viewModel(ThemedToggleModel{QStringLiteral("Alerts"), std::nullopt, std::nullopt, true}, true,
                                    [&](bool) { ++reports; });
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    viewModel.toggle();
    EXPECT_TRUE(viewModel.isOn());
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(changes.count(), 0);
}

// Pins the icon's text style and the two font roles for each of the three sizes.
TEST(ThemedToggleLook, SizesPickTheIconStyleAndTheTextRoles) {
    const std::tuple<ThemedToggleTheme::Size, TextStyle, FontRole, FontRole> cases[] = {
        {ThemedToggleTheme::Size::compact, TextStyle::body, FontRole::subheadline, FontRole::caption2},
        {ThemedToggleTheme::Size::regular, TextStyle::title3, FontRole::body, FontRole::caption},
        {ThemedToggleTheme::Size::large, TextStyle::title2, FontRole::headline, FontRole::subheadline},
    };
    for (const auto& [size, icon, label, subtitle] : cases) {
        EXPECT_EQ(toggleIconTextStyle(size), icon);
        EXPECT_EQ(toggleLabelRole(size), label);
        EXPECT_EQ(toggleSubtitleRole(size), subtitle);
    }
    EXPECT_EQ(ThemedToggleTheme::large().style, ThemedToggleTheme::Style::switch_);
    EXPECT_EQ(ThemedToggleTheme::checkbox().size, ThemedToggleTheme::Size::regular);
}

// Separates the two ways a value gets in: the constructor clamps it, setValue does not.
TEST(ThemedStepperViewModel, StartingValuesAreClampedIntoTheRange) {
    // The model is built with its default range, which these pairs pin as 0 to 100: 150 comes down
    // to 100, -5 goes up to 0, and 42 stays.
    const std::pair<int, int> cases[] = {{150, 100}, {-5, 0}, {42, 42}};
    for (const auto& [start, expected] : cases) {
        ThemedStepperViewModel viewModel(QStringLiteral("Legs"), start, {});
        EXPECT_EQ(viewModel.value(), expected);
    }
    // From code the value is not clamped.
    ThemedStepperViewModel viewModel(QStringLiteral("Legs"), 5, {});
    // Whoever calls setValue has to keep the value in range, since 500 is taken as it is.
    viewModel.setValue(500);
    EXPECT_EQ(viewModel.value(), 500);
}

// Runs one step per row and checks the value and the reports.
TEST(ThemedStepperViewModel, StepsStopAtTheBoundInTheirDirection) {
    struct Case {
        const char* name;
        ClosedRange<int> range;
        int step;
        int start;
        bool up;
        int after;
    };
    // A step that would pass the bound lands on it: 95 + 10 gives 100 and not 105, and 3 - 5 gives
    // 0. In the last row the start is 3 below the largest int, so adding 10 directly would
    // overflow, which is undefined for signed numbers. The bound has to be checked without forming
    // that sum.
    const Case cases[] = {
        {"up to the bound", {0, 100}, 10, 95, true, 100},
        {"up at the bound", {0, 100}, 10, 100, true, 100},
        {"down to the bound", {0, 100}, 5, 3, false, 0},
        {"down by one", {0, 100}, 1, 50, false, 49},
        {"a zero step", {0, 100}, 0, 50, true, 50},
        {"near the int's limit", {0, std::numeric_limits<int>::max()}, 10, std::numeric_limits<int>::max() - 3, true,
         std::numeric_limits<int>::max()},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        std::vector<int> reports;
        ThemedStepperViewModel viewModel({QStringLiteral("Legs"), sample.range, sample.step}, sample.start,
                                         [&](int value) { reports.push_back(value); });
        if (sample.up) {
            viewModel.increment();
        } else {
            viewModel.decrement();
        }
        EXPECT_EQ(viewModel.value(), sample.after);
        // A step that moves nothing, at the bound or with a step of 0, must not report.
        EXPECT_EQ(reports, sample.after == sample.start ? std::vector<int>{} : std::vector<int>{sample.after});
    }
}

// The view watches the view model too, so this guards against a change being reported by both of
// them.
TEST(ThemedStepperViewModel, AnIncrementWhileShownReportsOnce) {
    std::vector<int> reports;
    ThemedStepperViewModel viewModel({QStringLiteral("Legs"), {0, 100}, 10}, 95, [&](int value) { reports.push_back(value); });
    ControlWindow host;
    host.add(new ThemedStepper(&viewModel, ThemedStepperTheme::defaultTheme(), &host.window));
    // The first step goes from 95 to 100 and reports. The second is already at the bound, and the
    // later setValue(100) is equal, so the list keeps its single entry.
    viewModel.increment();
    viewModel.increment();
    EXPECT_EQ(reports, std::vector<int>{100});
    viewModel.setValue(100);
    EXPECT_EQ(reports, std::vector<int>{100});
}

TEST(ThemedStepperLook, VariantsColourTheLabel) {
    EXPECT_EQ(stepperLabelRole(ThemedStepperTheme::Variant::primary), ColorRole::primaryText);
    EXPECT_EQ(stepperLabelRole(ThemedStepperTheme::Variant::secondary), ColorRole::secondaryText);
    // Accent takes the primary brand colour here, whereas the slider's accent takes the secondary
    // one.
    EXPECT_EQ(stepperLabelRole(ThemedStepperTheme::Variant::accent), ColorRole::brandPrimary);
    EXPECT_EQ(ThemedStepperTheme::prominent().variant, ThemedStepperTheme::Variant::accent);
    EXPECT_EQ(ThemedStepperTheme::prominent().size, ControlSize::large);
}

// Compares two ways to set the colour: updateColor, which reports by itself, and setSelectedColor,
// whose changes are reported while a view shows the view model.
TEST(ThemedColorPickerViewModel, UpdateColorReportsOnceAndAnEqualColourIsSilent) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "not shown");
        std::vector<QColor> reports;
        // The factory returns a plain pointer without a parent, so the unique_ptr owns it. It is
        // declared before the host, so the view is gone before its view model.
        auto viewModel = std::unique_ptr<ThemedColorPickerViewModel>(ThemedColorPickerViewModel::withOpacity(
            QStringLiteral("Line"), QColor(10, 20, 30), [&](QColor color) { reports.push_back(color); }));
        ControlWindow host;
        if (shown) {
            host.add(new ThemedColorPicker(viewModel.get(), ThemedColorPickerTheme::defaultTheme(), &host.window));
        }
        QSignalSpy changes(viewModel.get(), &KitViewModel::changed);
        viewModel->updateColor(QColor(200, 0, 0));
        EXPECT_EQ(reports, std::vector<QColor>{QColor(200, 0, 0)});
        // Repeating the colour still reports, which makes two reports, but the state is unchanged
        // and the signal count stays at 1.
        viewModel->updateColor(QColor(200, 0, 0));
        EXPECT_EQ(reports.size(), 2u);
        EXPECT_EQ(changes.count(), 1);
        // A panel choice of the current colour changes and reports nothing.
        viewModel->setSelectedColor(QColor(200, 0, 0));
        EXPECT_EQ(reports.size(), 2u);
        // A new colour set this way brings the third report when a view is present. Without one
        // the count stays at 2.
        viewModel->setSelectedColor(QColor(0, 0, 200));
        EXPECT_EQ(reports.size(), shown ? 3u : 2u);
    }
}

// Checks the label colours and what becomes of a chosen colour's alpha.
TEST(ThemedColorPickerLook, LabelColourByVariantAndOpacityByModel) {
    EXPECT_EQ(colorPickerLabelRole(ThemedColorPickerTheme::Variant::accent), ColorRole::brandPrimary);
    EXPECT_EQ(colorPickerLabelRole(ThemedColorPickerTheme::Variant::secondary), ColorRole::secondaryText);
    const QColor translucent(10, 20, 30, 100);
    EXPECT_EQ(colorPickerChoice(ThemedColorPickerModel::withOpacity(QStringLiteral("A")), translucent).alpha(), 100);
    // Without opacity support the alpha of 100 is raised to 255, so a translucent choice becomes
    // opaque instead of being refused.
    EXPECT_EQ(colorPickerChoice(ThemedColorPickerModel::withoutOpacity(QStringLiteral("A")), translucent).alpha(), 255);
}

} // namespace
