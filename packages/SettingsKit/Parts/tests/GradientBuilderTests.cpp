// The gradient builder's wiring over a binding kept by the test: loading on
// show, the add and remove buttons by stop count, saving hex texts, the angle
// slider and label, and the switch to the gradient mode on every edit.
#include "SettingsKit/Parts/GradientBuilderView.h"

#include "SettingsKit/Document/Settings.h"

#include "platform/Clock/ManualClock.h"
#include "testing/TemporaryFolder.h"
#include "testing/TemporarySettings.h"

#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using SettingsKit::GradientBuilderView;

// Stands in for the settings with plain members, so a test can see what the view stored and count
// how often it asked for the gradient mode.
class GradientBuilderTest : public ::testing::Test {
protected:
    // The five callbacks are, in order, read colours, store colours, read angle, store angle and
    // switch the mode. They capture the fixture, so a view built from them must not be used after
    // it; the tests keep their views as locals.
    SettingsKit::GradientSettingsBinding binding() {
        return {[this] { return colors; }, [this](const QStringList& stored) { colors = stored; },
                [this] { return angle; }, [this](double value) { angle = value; }, [this] { ++modeSwitches; }};
    }

    Testing::TemporarySettings settings;
    QStringList colors;
    double angle = 0;
    int modeSwitches = 0;
};

TEST_F(GradientBuilderTest, ShowingLoadsTheStoredStopsAndWritesNothing) {
    colors = {"#FF0000"};
    GradientBuilderView single(binding());
    single.show();
    // A single stored colour is too few for a gradient, so the view shows its two initial stops.
    // The stored list must keep its one entry, since showing is not an edit.
    EXPECT_EQ(single.stops().size(), 2) << "one stored colour keeps the initial two";
    EXPECT_EQ(colors, QStringList{"#FF0000"});
    EXPECT_EQ(modeSwitches, 0);

    colors = {"#010101", "#020202", "#030303", "#040404", "#050505", "#060606", "#070707"};
    GradientBuilderView seven(binding());
    seven.show();
    EXPECT_EQ(seven.stops().size(), 7);
    // Seven stored stops are all shown, but the add button is gone because adding ends at six.
    // Remove buttons are numbered from zero, so the seventh stop has number 6.
    EXPECT_EQ(seven.findChild<QToolButton*>(QStringLiteral("gradientStopAdd")), nullptr);
    EXPECT_NE(seven.findChild<QToolButton*>(QStringLiteral("gradientStopRemove6")), nullptr);
}

TEST_F(GradientBuilderTest, AddingAndRemovingSaveTheStopsAndSwitchToTheGradient) {
    colors = {"#FF0000", "#00FF00"};
    GradientBuilderView view(binding());
    view.show();
    // Two stops are the minimum, so no remove button exists until one has been added.
    EXPECT_EQ(view.findChild<QToolButton*>(QStringLiteral("gradientStopRemove0")), nullptr);
    view.findChild<QToolButton*>(QStringLiteral("gradientStopAdd"))->click();
    EXPECT_EQ(colors, (QStringList{"#FF0000", "#00FF00", "#00FF00"}));
    EXPECT_EQ(modeSwitches, 1);
    // The button is looked up again after the add, because it did not exist while there were only
    // two stops. Removing stop 0 leaves the old second stop and its copy.
    view.findChild<QToolButton*>(QStringLiteral("gradientStopRemove0"))->click();
    EXPECT_EQ(colors, (QStringList{"#00FF00", "#00FF00"}));
    EXPECT_EQ(modeSwitches, 2);

    view.setColorChooser([](const QColor&, QWidget*) { return std::optional<QColor>(QColor::fromRgbF(1, 0.5, 0, 0.5)); });
    // The opacity is dropped when saving: red 1 gives FF, green 0.5 gives 127.5, rounded to 80 in
    // hex, and blue 0 gives 00.
    view.setStop(1, QColor::fromRgbF(1, 0.5, 0, 0.5));
    EXPECT_EQ(colors, (QStringList{"#00FF00", "#FF8000"}));
}

TEST_F(GradientBuilderTest, TheSliderStoresTheAngleInStepsOfFifteenAndTheLabelFollows) {
    GradientBuilderView view(binding());
    view.show();
    auto* slider = view.findChild<QSlider*>(QStringLiteral("gradientAngle"));
    auto* label = view.findChild<QLabel*>(QStringLiteral("gradientAngleLabel"));
    ASSERT_TRUE(slider && label);
    // The slider counts steps of 15 degrees, so position 3 stores 45.
    slider->setValue(3);
    EXPECT_EQ(angle, 45);
    EXPECT_EQ(modeSwitches, 1);
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("45")));
    // 22.5 lies between two slider steps. Refreshing must show it, truncated to 22, without
    // storing a rounded angle or switching the mode, so the count stays at 1.
    angle = 22.5;
    view.refreshAngle();
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("22")));
    EXPECT_EQ(modeSwitches, 1) << "a change made elsewhere is only shown";
}

TEST_F(GradientBuilderTest, OverTheSettingsDocumentEditsLandInItsAppearanceSection) {
    Testing::TemporaryFolder folder;
    Clock::ManualClock clock(Clock::fromEpochMilliseconds(1'749'830'400'000));
    SettingsKit::Settings store(folder.path(), clock);
    store.update([](SettingsKit::SettingsData& document) {
        // Starting from the solid mode makes the switch to gradient visible after the click.
        document.appearance.backgroundMode = SettingsKit::BackgroundMode::solid;
        document.appearance.gradientColors = {"#FF0000", "#00FF00"};
    });
    GradientBuilderView view(store);
    view.show();
    view.findChild<QToolButton*>(QStringLiteral("gradientStopAdd"))->click();
    const auto& appearance = store.preferences().appearance;
    EXPECT_EQ(appearance.gradientColors, (std::vector<std::string>{"#FF0000", "#00FF00", "#00FF00"}));
    EXPECT_EQ(appearance.backgroundMode, SettingsKit::BackgroundMode::gradient);

    auto* label = view.findChild<QLabel*>(QStringLiteral("gradientAngleLabel"));
    // No refreshAngle() call follows: over a settings store the view has to pick up document
    // changes by itself.
    store.update([](SettingsKit::SettingsData& document) { document.appearance.gradientAngle = 90; });
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("90")));
}

} // namespace
