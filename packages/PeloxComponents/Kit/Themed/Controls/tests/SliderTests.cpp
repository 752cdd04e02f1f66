// The themed slider: the readout's format, the positions of stepped and
// continuous sliders, its reports and its look by variant and size.
#include "ControlTestSupport.h"

#include "PeloxComponents/Kit/Themed/Controls/ThemedSlider.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ControlTests;
using namespace PeloxComponents::Kit;

// Checks the text beside the slider for whole, fractional and missing steps.
TEST(ThemedSliderReadout, WholeStepsHaveNoDecimalsAndTheRestTwoWithoutTheLocale) {
    struct Case {
        double value;
        std::optional<double> step;
        const char* text;
    };
    // The step picks the format, not the value: 50 reads "50" with a step of 1 and "50.00" without
    // a step. A step of 0.5 is not whole and gives two decimals. 1234567 shows that no group
    // separators appear, and 2.346 that the second decimal is rounded.
    const Case cases[] = {
        {50, 1, "50"},
        {50, std::nullopt, "50.00"},
        {0.5, 0.5, "0.50"},
        {1234567, 5, "1234567"},
        {2.346, std::nullopt, "2.35"},
        {-3, 1, "-3"},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.text);
        // One range wide enough for every sample, so no value lies outside it.
        EXPECT_EQ(sliderReadout({sample.value, {-10, 2000000}, sample.step}), QString::fromLatin1(sample.text));
    }
}

// Checks the conversion between model values and the whole-number positions of the slider, in both
// directions.
TEST(ThemedSliderPositions, StepsMapToWholePositionsAndBack) {
    const ThemedSliderModel stepped{30, {0, 100}, 10};
    // The count is the highest position, not the number of stops: 100 / 10 gives 10, with stops at
    // 0 to 10. Position 3 stands for 3 * 10 = 30.
    EXPECT_EQ(sliderPositionCount(stepped), 10);
    EXPECT_EQ(sliderPosition(stepped, 30), 3);
    EXPECT_EQ(sliderPositionValue(stepped, 3), 30);
    EXPECT_EQ(sliderPositionValue(stepped, 10), 100);
    // A range that is not a whole number of steps ends at its upper bound.
    const ThemedSliderModel uneven{0, {0, 10}, 4};
    // Steps of 4 from 0 reach 8 and would next reach 12. The last position has to give 10, so that
    // the user can reach the end of the range.
    EXPECT_EQ(sliderPositionValue(uneven, sliderPositionCount(uneven)), 10);
    const ThemedSliderModel continuous{0.25, {0, 1}};
    // Without a step the value passes through a whole position and back, so it is compared with a
    // tolerance instead of exactly.
    EXPECT_NEAR(sliderPositionValue(continuous, sliderPosition(continuous, 0.25)), 0.25, 1e-9);
    // Out of range values show at the ends; the model keeps them.
    EXPECT_EQ(sliderPosition(continuous, 7), sliderPositionCount(continuous));
    EXPECT_EQ(sliderPosition(continuous, -7), 0);
    // A range of zero width leaves nothing to divide by, so it needs its own answer: position 0.
    EXPECT_EQ(sliderPosition({5, {3, 3}}, 5), 0);
}

// updateValue is the path for the user's changes and setModel the one for the host's, and they
// differ in what they send out.
TEST(ThemedSliderViewModel, UpdateValueAlwaysSignalsAndReportsButSetModelReportsNothing) {
    std::vector<double> values;
    std::vector<bool> editing;
    ThemedSliderViewModel viewModel(ThemedSliderModel{50, {0, 100}}, [&](double value) { values.push_back(value); },
                                    [&](bool isEditing) { editing.push_back(isEditing); });
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    // The value is 50 already, yet this write still signals and reports.
    viewModel.updateValue(50);
    viewModel.updateValue(60);
    EXPECT_EQ(values, (std::vector<double>{50, 60}));
    EXPECT_EQ(changes.count(), 2);
    // The first call moves 60 to 70 and brings the third signal. The second is equal and silent,
    // and neither reaches the value callback.
    viewModel.setModel(ThemedSliderModel{70, {0, 100}});
    viewModel.setModel(ThemedSliderModel{70, {0, 100}});
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ(changes.count(), 3);
    // The start and end of a drag go to their own callback, in order.
    viewModel.editingChanged(true);
    viewModel.editingChanged(false);
    EXPECT_EQ(editing, (std::vector<bool>{true, false}));
}

TEST(ThemedSliderLook, TintAndReadoutFontsAndPresets) {
    EXPECT_EQ(sliderTintRole(ThemedSliderTheme::Variant::primary), ColorRole::brandPrimary);
    EXPECT_EQ(sliderTintRole(ThemedSliderTheme::Variant::secondary), ColorRole::brandSecondary);
    // Secondary and accent share one tint, so these two variants cannot be told apart by colour.
    EXPECT_EQ(sliderTintRole(ThemedSliderTheme::Variant::accent), ColorRole::brandSecondary);
    EXPECT_EQ(sliderReadoutRole(ControlSize::small), FontRole::caption2);
    EXPECT_EQ(sliderReadoutRole(ControlSize::medium), FontRole::caption);
    EXPECT_EQ(sliderReadoutRole(ControlSize::large), FontRole::body);
    const ThemedSliderTheme prominent = ThemedSliderTheme::prominent();
    EXPECT_EQ(prominent.variant, ThemedSliderTheme::Variant::accent);
    EXPECT_EQ(prominent.size, ControlSize::medium);
    EXPECT_TRUE(prominent.showValue);
    EXPECT_TRUE(ThemedSliderTheme::withValue().showValue);
    EXPECT_FALSE(ThemedSliderTheme::defaultTheme().showValue);
}

} // namespace
