// The themed button's and menu's looks by variant and size, the button's
// busy guard, and its synchronous action on the GUI thread.
#include "ControlTestSupport.h"

#include "PeloxComponents/Kit/Themed/Controls/ThemedButton.h"
#include "PeloxComponents/Kit/Themed/Controls/ThemedMenu.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <coroutine>
#include <memory>
#include <vector>

namespace {

using namespace ControlTests;
using namespace PeloxComponents::Kit;

// Holds an action until opened.
class ButtonGate {
public:
    // The flag is set first, so a coroutine that awaits the gate again while being resumed passes
    // straight through. The handles are moved to a local list because a push_back into the list
    // being walked would invalidate the loop. Each resume() runs its coroutine inside this call,
    // up to its next suspension or its end.
    void open() {
        m_open = true;
        auto waiters = std::move(m_waiters);
        for (auto waiter : waiters) {
            waiter.resume();
        }
    }
    auto operator co_await() {
        struct Awaiter {
            // The awaiter refers to the gate, so the gate has to outlive every coroutine suspended
            // on it. The test below holds it in a shared_ptr.
            ButtonGate& gate;
            bool await_ready() const { return gate.m_open; }
            void await_suspend(std::coroutine_handle<> handle) { gate.m_waiters.push_back(handle); }
            void await_resume() const {}
        };
        return Awaiter{*this};
    }

private:
    bool m_open = false;
    // These handles don't own their coroutines; if the gate is never opened, whatever waits here
    // stays suspended.
    std::vector<std::coroutine_handle<>> m_waiters;
};

TEST(ThemedButtonLook, VariantsPickFillInkAndBorderFromTheTheme) {
    const ResolvedTheme theme = resolvedControlTheme();
    // The looks are only computed and the action never runs, so an empty one is enough.
    ThemedButtonViewModel viewModel(QStringLiteral("Go"), themedSynchronousAction({}));
    struct Case {
        ThemedButtonTheme::Variant variant;
        QColor fill;
        QColor ink;
        std::optional<QColor> border;
    };
    // Tertiary and ghost share a transparent fill and the brand ink. The border alone tells them
    // apart: none for tertiary, the brand colour at 0.3 opacity for ghost.
    const Case cases[] = {
        {ThemedButtonTheme::Variant::primary, controlButtonFill, controlOnButton, std::nullopt},
        {ThemedButtonTheme::Variant::secondary, controlButtonSecondary, controlPrimaryText, controlSeparator},
        {ThemedButtonTheme::Variant::tertiary, Qt::transparent, controlBrand, std::nullopt},
        {ThemedButtonTheme::Variant::destructive, controlError, controlPrimaryBackground, std::nullopt},
        {ThemedButtonTheme::Variant::ghost, Qt::transparent, controlBrand,
         ThemeColor(controlBrand).opacity(0.3).resolved(ColorScheme::light)},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.variant));
        const KitLabelLook look = themedButtonLook(theme, {sample.variant, ControlSize::medium}, viewModel);
        // rgba() compares 8-bit channels with alpha included, so a transparent fill has to match
        // Qt::transparent fully, as black with alpha 0.
        EXPECT_EQ(look.background.backgroundColor.resolved(ColorScheme::light).rgba(), sample.fill.rgba());
        EXPECT_EQ(look.foreground.resolved(ColorScheme::light), sample.ink);
        // ASSERT ends the test on a mismatch; going on would dereference an empty optional below
        // when a border is expected but missing.
        ASSERT_EQ(look.background.borderColor.has_value(), sample.border.has_value());
        if (sample.border) {
            EXPECT_EQ(look.background.borderColor->resolved(ColorScheme::light), *sample.border);
        }
        EXPECT_EQ(look.background.shadowRadius, 0);
        EXPECT_TRUE(look.background.isInteractive);
    }
}

TEST(ThemedButtonLook, SizesPickFontWeightPaddingHeightWidthAndCorners) {
    const ResolvedTheme theme = resolvedControlTheme();
    ThemedButtonViewModel viewModel(QStringLiteral("Go"), themedSynchronousAction({}));
    struct Case {
        ControlSize size;
        double pointSize;
        FontWeight weight;
        double vertical;
        double horizontal;
        double minHeight;
        bool fillsWidth;
        double radius;
    };
    // Large is the one size that also stretches to the available width; small and medium keep to
    // their content.
    const Case cases[] = {
        {ControlSize::small, 11, FontWeight::medium, 6, 12, 32, false, 4},
        {ControlSize::medium, 14, FontWeight::semibold, 10, 16, 44, false, 8},
        {ControlSize::large, 17, FontWeight::bold, 14, 24, 52, true, 12},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.size));
        const KitLabelLook look = themedButtonLook(theme, {ThemedButtonTheme::Variant::primary, sample.size}, viewModel);
        EXPECT_EQ(look.titleFont.pointSize, sample.pointSize);
        EXPECT_EQ(look.titleFont.weight, sample.weight);
        EXPECT_EQ(look.padding.top, sample.vertical);
        EXPECT_EQ(look.padding.leading, sample.horizontal);
        EXPECT_EQ(look.minHeight, sample.minHeight);
        EXPECT_EQ(look.fillsWidth, sample.fillsWidth);
        EXPECT_EQ(look.background.shape, GlassShape::rect(sample.radius));
        // Unlike the other measures, the gap is the same 8 at all three sizes.
        EXPECT_EQ(look.spacing, 8);
    }
}

TEST(ThemedButtonLook, PressingDimsTheFillAndScalesToTheTapScale) {
    const ResolvedTheme theme = resolvedControlTheme();
    ThemedButtonViewModel viewModel(QStringLiteral("Go"), themedSynchronousAction({}));
    // The last argument asks for the pressed look, which the other tests leave at its default.
    const KitLabelLook pressed = themedButtonLook(theme, ThemedButtonTheme::primary(), viewModel, true);
    // QColor stores alpha as an integer channel, so the value read back may differ slightly from
    // 0.8 and needs a tolerance.
    EXPECT_NEAR(pressed.background.backgroundColor.resolved(ColorScheme::light).alphaF(), 0.8, 0.01);
    EXPECT_EQ(pressed.pressScale, 0.9);
}

TEST(ThemedButtonLook, TheSpinnerStandsInTheIconsPlaceWhileTheActionRuns) {
    const ResolvedTheme theme = resolvedControlTheme();
    ThemedButtonViewModel viewModel(QStringLiteral("star"), QStringLiteral("Save"), themedSynchronousAction({}));
    EXPECT_FALSE(themedButtonLook(theme, ThemedButtonTheme::primary(), viewModel).showsSpinner);
    // Sets the busy flag directly, so the look can be checked without a running coroutine. The
    // title has to survive the change, as only the icon gives way to the spinner.
    viewModel.setPerformingAction(true);
    const KitLabelLook busy = themedButtonLook(theme, ThemedButtonTheme::primary(), viewModel);
    EXPECT_TRUE(busy.showsSpinner);
    EXPECT_EQ(busy.title, QStringLiteral("Save"));
}

TEST(ThemedButtonTheme, PresetsKeepTheirOrderAndValues) {
    using V = ThemedButtonTheme::Variant;
    // Prominent and subtle are not variants of their own: prominent is primary at the large size,
    // subtle is secondary at the small one.
    const std::pair<ThemedButtonTheme, ThemedButtonTheme> cases[] = {
        {ThemedButtonTheme::defaultTheme(), {V::primary, ControlSize::medium}},
        {ThemedButtonTheme::destructive(), {V::destructive, ControlSize::medium}},
        {ThemedButtonTheme::small(), {V::primary, ControlSize::small}},
        {ThemedButtonTheme::prominent(), {V::primary, ControlSize::large}},
        {ThemedButtonTheme::subtle(), {V::secondary, ControlSize::small}},
    };
    for (const auto& [preset, expected] : cases) {
        EXPECT_EQ(preset.variant, expected.variant);
        EXPECT_EQ(preset.size, expected.size);
    }
}

TEST(ThemedButtonViewModel, RunsOneActionAtATimeAndNothingWhileDisabled) {
    auto gate = std::make_shared<ButtonGate>();
    auto runs = std::make_shared<int>(0);
    // The lambda is itself a coroutine, and its captures live in the closure object rather than in
    // the coroutine's frame. The closure therefore has to stay alive while the action is suspended
    // at the gate.
    ThemedButtonViewModel viewModel(QStringLiteral("Go"), [gate, runs]() -> QCoro::Task<> {
        ++*runs;
        co_await *gate;
    });
    // The action starts at once and runs up to the closed gate, so the count is 1 and the busy
    // flag is up when this returns. The second call finds the flag set and leaves the count at 1.
    startDetached(viewModel.performAction());
    EXPECT_TRUE(viewModel.isPerformingAction());
    startDetached(viewModel.performAction());
    EXPECT_EQ(*runs, 1);
    // Resumes the action in place, and performAction finishes with it. The flag is already down on
    // the next line, with no event loop involved.
    gate->open();
    EXPECT_FALSE(viewModel.isPerformingAction());

    // The final true disables the model. The count must stay at the 1 left from the first run, and
    // the busy flag must not stay raised after the refused call.
    viewModel.setModel({QStringLiteral("Go"), std::nullopt, std::nullopt, true});
    startDetached(viewModel.performAction());
    EXPECT_EQ(*runs, 1);
    EXPECT_FALSE(viewModel.isPerformingAction());
}

TEST(ThemedButtonViewModel, ASynchronousActionRunsOnceOnTheGuiThread) {
    int runs = 0;
    QThread* ranOn = nullptr;
    // Capturing locals by reference works here because the action has finished by the time
    // startDetached returns, as the checks right after it require.
    ThemedButtonViewModel viewModel(QStringLiteral("Go"), themedSynchronousAction([&] {
                                        ++runs;
                                        ranOn = QThread::currentThread();
                                    }));
    startDetached(viewModel.performAction());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, QThread::currentThread());
    EXPECT_FALSE(viewModel.isPerformingAction());
}

TEST(ThemedButtonViewModel, AnEqualModelIsSilentAndADifferentOneSignalsOnce) {
    ThemedButtonViewModel viewModel(QStringLiteral("Go"), themedSynchronousAction({}));
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    // This has to equal the model that the title-only constructor built, so it also checks that
    // both leave the remaining fields at the same defaults.
    viewModel.setModel(ThemedButtonModel{QStringLiteral("Go")});
    EXPECT_EQ(changes.count(), 0);
    // The title is the same as before, so the signal shows that a cancel model differs in some
    // other field.
    viewModel.setModel(ThemedButtonModel::cancel(QStringLiteral("Go")));
    EXPECT_EQ(changes.count(), 1);
}

TEST(ThemedMenuLook, VariantsAndSizesOfTheTrigger) {
    const ResolvedTheme theme = resolvedControlTheme();
    struct Case {
        ThemedMenuTheme::Variant variant;
        QColor ink;
        QColor fill;
        std::optional<QColor> border;
    };
    const Case cases[] = {
        {ThemedMenuTheme::Variant::primary, Qt::white, controlBrand, std::nullopt},
        {ThemedMenuTheme::Variant::secondary, controlPrimaryText, controlSecondaryBackground, controlSeparator},
        {ThemedMenuTheme::Variant::tertiary, controlSecondaryText, controlTertiaryBackground, controlSeparator},
        {ThemedMenuTheme::Variant::ghost, controlBrand, Qt::transparent,
         ThemeColor(controlBrand).opacity(0.3).resolved(ColorScheme::light)},
    };
    const ThemedMenuModel model{QStringLiteral("More"), QStringLiteral("ellipsis")};
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.variant));
        const KitLabelLook look = themedMenuTriggerLook(theme, {sample.variant, ControlSize::medium}, model);
        EXPECT_EQ(look.foreground.resolved(ColorScheme::light), sample.ink);
        EXPECT_EQ(look.background.backgroundColor.resolved(ColorScheme::light).rgba(), sample.fill.rgba());
        ASSERT_EQ(look.background.borderColor.has_value(), sample.border.has_value());
        if (sample.border) {
            EXPECT_EQ(look.background.borderColor->resolved(ColorScheme::light), *sample.border);
        }
    }
    struct SizeCase {
        ControlSize size;
        double icon;
        double title;
        double vertical;
        double horizontal;
        double radius;
    };
    const SizeCase sizes[] = {
        {ControlSize::small, 10, 11, 6, 12, 4},
        {ControlSize::medium, 11, 14, 10, 16, 8},
        {ControlSize::large, 14, 17, 14, 24, 12},
    };
    for (const SizeCase& sample : sizes) {
        SCOPED_TRACE(static_cast<int>(sample.size));
        // The variant is held at ghost while the size varies, as the loop above covered the
        // variants at medium.
        const KitLabelLook look = themedMenuTriggerLook(theme, {ThemedMenuTheme::Variant::ghost, sample.size}, model);
        EXPECT_EQ(look.symbolFont.pointSize, sample.icon);
        EXPECT_EQ(look.titleFont.pointSize, sample.title);
        EXPECT_EQ(look.padding.top, sample.vertical);
        EXPECT_EQ(look.padding.trailing, sample.horizontal);
        EXPECT_EQ(look.background.shape, GlassShape::rect(sample.radius));
        // The trigger sets no minimum height, whereas the button asks for 32, 44 or 52; the
        // trigger's height is left to its padding and content.
        EXPECT_EQ(look.minHeight, 0);
    }
}

TEST(ThemedMenuLook, APrimaryTriggerOnALightBrandColourTurnsItsInkDark) {
    // White on this pale yellow has a contrast ratio of only about 1.2 to 1, so the white ink that
    // primary uses on the test theme's brand colour can't be kept. The check demands some other
    // ink without fixing which one.
    const ResolvedTheme pale(PeloxComponentsTests::oneColorTheme(QStringLiteral("pale-brand"), QColor(250, 240, 120)),
                             ColorScheme::light);
    const KitLabelLook look =
        themedMenuTriggerLook(pale, ThemedMenuTheme::primary(), ThemedMenuModel{QStringLiteral("More")});
    EXPECT_NE(look.foreground.resolved(ColorScheme::light), QColor(Qt::white));
}

TEST(ThemedMenuLook, AnIconOnlyTriggerHasNoTitle) {
    const ResolvedTheme theme = resolvedControlTheme();
    const KitLabelLook look =
        themedMenuTriggerLook(theme, ThemedMenuTheme::defaultTheme(), ThemedMenuModel::iconOnly(QStringLiteral("gearshape")));
    // isEmpty() accepts a null string as well as an empty one, so the test doesn't depend on which
    // of them the look carries.
    EXPECT_TRUE(look.title.isEmpty());
    EXPECT_EQ(look.symbol, QStringLiteral("gearshape"));
}

TEST(ThemedControlLook, ADisabledButtonOrMenuIsDimmedByTheThemesDisabledOpacity) {
    const ResolvedTheme theme = resolvedControlTheme();
    ThemedButtonViewModel button(ThemedButtonModel{QStringLiteral("Go")}, themedSynchronousAction({}));
    EXPECT_EQ(themedButtonLook(theme, ThemedButtonTheme::primary(), button).opacity, 1.0);
    // Being busy must not dim the button: its opacity stays at 1.0 while the spinner shows. The
    // flag is cleared again before the model is disabled, so the 0.4 that follows can only come
    // from the disabled state.
    button.setPerformingAction(true);
    EXPECT_EQ(themedButtonLook(theme, ThemedButtonTheme::primary(), button).opacity, 1.0);
    button.setPerformingAction(false);
    button.setModel(ThemedButtonModel{QStringLiteral("Go"), std::nullopt, std::nullopt, true});
    EXPECT_EQ(themedButtonLook(theme, ThemedButtonTheme::primary(), button).opacity, 0.4);

    // The menu model takes its disabled flag as the third field, after title and icon, while the
    // button model above takes it as the fourth.
    EXPECT_EQ(themedMenuTriggerLook(theme, ThemedMenuTheme::primary(), ThemedMenuModel{QStringLiteral("Menu")}).opacity, 1.0);
    EXPECT_EQ(
        themedMenuTriggerLook(theme, ThemedMenuTheme::primary(), ThemedMenuModel{QStringLiteral("Menu"), std::nullopt, true})
            .opacity,
        0.4);
}

} // namespace
