// The kit base: the effective theme, change-only view models, the busy guard
// shared by the buttons, loop phases and press tracking.
#include "KitTestSupport.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Base/KitMotion.h"
#include "PeloxComponents/Kit/Base/KitPress.h"
#include "PeloxComponents/Kit/Buttons/PrimaryButton.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"

#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <QDBusConnection>
#include <QSettings>

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;

TEST(KitEffectiveTheme, AnExplicitThemeWinsAsAWholeAndOtherwiseTheCurrentThemeIsReadAfresh) {
    // Two themes with different button fills. Asking for the derived theme with one and then the
    // other must give each its own colour, which a result kept from the first call would not.
    const ThemePointer first = kitTheme(QStringLiteral("first"));
    ThemeDefinition other = PeloxComponentsTests::oneColorDefinition(QStringLiteral("second"), QColor(1, 2, 3));
    const ThemePointer second = BasicTheme::make(other);

    EXPECT_EQ(effectiveTheme<PrimaryButtonTheme>(std::nullopt, *first).backgroundColor, ThemeColor(kitButtonFill));
    EXPECT_EQ(effectiveTheme<PrimaryButtonTheme>(std::nullopt, *second).backgroundColor, ThemeColor(QColor(1, 2, 3)));

    // One field of a preset is changed so the result can be checked for mixing: the fill must be
    // that of the large preset and not kitButtonFill, and the changed scale must survive.
    PrimaryButtonTheme chosen = PrimaryButtonTheme::large();
    chosen.pressScale = 0.95;
    const PrimaryButtonTheme resolved = effectiveTheme<PrimaryButtonTheme>(chosen, *first);
    EXPECT_EQ(resolved.backgroundColor, PrimaryButtonTheme::large().backgroundColor);
    EXPECT_EQ(resolved.minHeight, 56);
    EXPECT_EQ(resolved.pressScale, 0.95);
    // A preset is handed out as a copy: changing one leaves the next read alone.
    EXPECT_EQ(PrimaryButtonTheme::large().pressScale, 1.0);
}

TEST(KitViewModel, SignalsOnlyWhenAnAssignmentChangesAValue) {
    PrimaryButtonViewModel viewModel(QStringLiteral("Save"), {});
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    // A new object with equal contents. Models are compared by value, so this assignment is no
    // change.
    viewModel.setModel(PrimaryButtonModel{QStringLiteral("Save")});
    viewModel.setPerformingAction(false);
    EXPECT_EQ(changes.count(), 0);
    // From here two assignments change something, the loading model and the first busy flag; the
    // repeated flag adds nothing, so the count is 2.
    viewModel.setModel(PrimaryButtonModel::loading(QStringLiteral("Save")));
    viewModel.setPerformingAction(true);
    viewModel.setPerformingAction(true);
    EXPECT_EQ(changes.count(), 2);
}

TEST(KitBusyGuard, RunsOneActionAtATimeAndClearsTheFlagWhenItReturns) {
    // Gate and counter are shared with the action, which keeps its own references to them. The
    // closed gate holds the action half-way, so the busy state can be looked at.
    auto gate = std::make_shared<Gate>();
    auto runs = std::make_shared<int>(0);
    PrimaryButtonViewModel viewModel(QStringLiteral("Go"), gatedAction(gate, runs));

    // The action runs up to the gate before this call returns, so the checks below need no event
    // loop.
    startDetached(viewModel.performAction());
    EXPECT_TRUE(viewModel.isPerformingAction());
    EXPECT_TRUE(viewModel.showsProgress());
    EXPECT_FALSE(viewModel.canPerformAction());
    // A second start while the first runs returns at once.
    startDetached(viewModel.performAction());
    EXPECT_EQ(*runs, 1);
    // One waiter shows that the second call was turned away and not queued behind the first.
    EXPECT_EQ(gate->waiting(), 1);

    // open() resumes the waiting action directly, so its clean-up is done by the time this
    // returns. The gate then stays open, and the next action passes through without waiting.
    gate->open();
    EXPECT_FALSE(viewModel.isPerformingAction());
    EXPECT_TRUE(viewModel.canPerformAction());
    startDetached(viewModel.performAction());
    EXPECT_EQ(*runs, 2);
}

TEST(KitBusyGuard, GuardsByModelState) {
    struct Case {
        const char* name;
        PrimaryButtonModel model;
        int expectedRuns;
    };
    const Case cases[] = {
        {"enabled", {QStringLiteral("A")}, 1},
        {"disabled", {QStringLiteral("A"), std::nullopt, true, false}, 0},
        // A loading model keeps taps away through the disabled button, but a
        // direct call still runs.
        {"loading only", {QStringLiteral("A"), std::nullopt, false, true}, 1},
        {"loading factory", PrimaryButtonModel::loading(QStringLiteral("A")), 0},
    };
    for (const Case& c : cases) {
        auto gate = std::make_shared<Gate>();
        // Opened in advance so that an admitted action runs to its end inside startDetached(), and
        // the counter and flag can be read straight after.
        gate->open();
        auto runs = std::make_shared<int>(0);
        PrimaryButtonViewModel viewModel(c.model, gatedAction(gate, runs));
        startDetached(viewModel.performAction());
        EXPECT_EQ(*runs, c.expectedRuns) << c.name;
        EXPECT_FALSE(viewModel.isPerformingAction()) << c.name;
    }
}

TEST(KitBusyGuard, AViewModelDestroyedWhileItsActionRunsIsNotTouchedAfterwards) {
    auto gate = std::make_shared<Gate>();
    auto runs = std::make_shared<int>(0);
    auto* viewModel = new PrimaryButtonViewModel(QStringLiteral("Go"), gatedAction(gate, runs));
    startDetached(viewModel->performAction());
    // The action is still held at the gate. Opening it resumes the rest of performAction() with
    // its view model gone, so that code must notice this before it clears the busy flag.
    delete viewModel;
    gate->open();
    EXPECT_EQ(*runs, 1);
}

TEST(KitLoopPhase, FollowsTheLoopsCurveDirectionAndRestsAtItsStart) {
    // A spec gives start, end, duration in milliseconds, curve and whether the loop runs back.
    // Without running back it jumps to the start after each round.
    const LoopSpec linear{0, 1, 1000, QEasingCurve::Linear, false};
    const LoopSpec reversing{0.8, 0.3, 1000, QEasingCurve::Linear, true};
    struct Case {
        LoopSpec spec;
        qint64 elapsed;
        double expected;
    };
    // The one-way loop repeats each second, so 1250 ms equals 250 ms and gives 0.25. The reversing
    // one falls from 0.8 to 0.3 and climbs again: 500 ms gives 0.8 - 0.25 = 0.55, 1250 ms is a
    // quarter of the way back and gives 0.425, and 2000 ms is at 0.8 again. A negative time or a
    // zero duration rests at the start value.
    const Case cases[] = {
        {linear, 0, 0},       {linear, 250, 0.25},     {linear, 1250, 0.25},   {linear, -5, 0},
        {reversing, 0, 0.8},  {reversing, 500, 0.55},  {reversing, 1250, 0.425}, {reversing, 2000, 0.8},
        {{0, 1, 0}, 500, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(loopPhase(c.elapsed, c.spec), c.expected, 1e-9) << c.elapsed;
    }
}

TEST(KitLoop, RunsOnlyWhileItsWidgetIsShownAndWanted) {
    QWidget widget;
    widget.resize(40, 40);
    KitLoop loop(&widget, LoopSpec{});
    EXPECT_FALSE(loop.isRunning());
    widget.show();
    EXPECT_TRUE(loop.isRunning());
    // Being wanted and being shown are separate conditions, and losing either stops the loop. Here
    // the widget stays visible; further down the loop is wanted but the widget is hidden.
    loop.setWanted(false);
    EXPECT_FALSE(loop.isRunning());
    EXPECT_EQ(loop.value(), 0);
    loop.setWanted(true);
    widget.hide();
    EXPECT_FALSE(loop.isRunning());
}

TEST(KitMotion, UnderReduceMotionLoopsRestAndPressesJump) {
    Testing::TemporarySettings temporary;
    ThemeLibrary library;
    // No connection is registered under this name, so the bus object is a disconnected one and the
    // scheme works without a desktop session bus.
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    library.registerEntry(PeloxComponentsTests::oneColorEntry(QStringLiteral("calm"), QColor(200, 200, 200)));
    // Declared after the library and the system scheme it is given, so it is destroyed before
    // them.
    ThemeManager manager(library, std::make_unique<QSettings>(), system, ThemeManager::Registrars{});
    manager.setThemeById(QStringLiteral("calm"));
    QWidget window;
    withThemeManager(&window, manager);
    auto* button = new QPushButton(&window);
    KitLoop loop(&window, LoopSpec{});
    KitPressTracker tracker(button);
    tracker.setAnimation(ThemeAnimation::easeInOut(5));
    window.show();
    EXPECT_TRUE(loop.isRunning());
    // The loop must react to the switch while it is running, and start again by itself once the
    // switch is off, without a new show event or setWanted() call.
    manager.setReduceMotion(true);
    EXPECT_FALSE(loop.isRunning());
    EXPECT_EQ(loop.value(), 0);
    // A five-second press animation is skipped: the label is pressed at once.
    tracker.setPressed(true);
    EXPECT_EQ(tracker.progress(), 1.0);
    manager.setReduceMotion(false);
    EXPECT_TRUE(loop.isRunning());
}

TEST(KitPressTracker, FollowsTheButtonsPressAndAnimatesTheProgress) {
    QPushButton button;
    KitPressTracker tracker(&button);
    // Short enough to wait for, yet the progress still has to travel: the pressed flag flips at
    // once, while the progress reaches 1 only later.
    tracker.setAnimation(ThemeAnimation::easeInOut(0.05));
    QSignalSpy changes(&tracker, &KitPressTracker::pressedChanged);
    emit button.pressed();
    EXPECT_TRUE(tracker.isPressed());
    EXPECT_TRUE(Testing::waitUntil([&] { return tracker.progress() == 1.0; }));
    // At full progress the scale is the one asked for, and at rest it is 1 whatever was asked for.
    EXPECT_NEAR(tracker.scale(0.9), 0.9, 1e-9);
    emit button.released();
    EXPECT_TRUE(Testing::waitUntil([&] { return tracker.progress() == 0.0; }));
    EXPECT_EQ(tracker.scale(0.9), 1.0);
    // One signal for the press and one for the release; the steps of the animation in between do
    // not count.
    EXPECT_EQ(changes.count(), 2);
}

} // namespace
