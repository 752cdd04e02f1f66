// The themed toast view's buttons and reading, and the container driven by a
// toast centre.
#include "PeloxComponents/Kit/Forms/FormFieldFrame.h"
#include "PeloxComponents/Kit/Themed/Toast/ThemedToastView.h"
#include "PeloxComponents/tests/TestThemes.h"

#include "platform/Clock/ManualClock.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using namespace std::chrono_literals;

TEST(ThemedToastTheme, TakesEveryFieldFromTheTheme) {
    const ResolvedTheme theme(PeloxComponentsTests::oneColorTheme(QStringLiteral("toast"), QColor(10, 20, 30)),
                              ColorScheme::light);
    const ThemedToastTheme look = ThemedToastTheme::fromTheme(theme);
    EXPECT_EQ(look.backgroundColor, theme.color(ColorRole::secondaryBackground));
    EXPECT_EQ(look.borderColor, theme.color(ColorRole::separator));
    EXPECT_EQ(look.cornerRadius, theme.corners().medium());
    EXPECT_EQ(look.shadowRadius, theme.shadows().medium().radius);
    // The expected offset is a plain constant, 4 down and none sideways, while the radius above
    // comes from the theme's medium shadow.
    EXPECT_EQ(look.shadowOffset, QSizeF(0, 4));
    EXPECT_EQ(look.titleColor, theme.color(ColorRole::primaryText));
    EXPECT_EQ(look.bodyColor, theme.color(ColorRole::secondaryText));
    EXPECT_EQ(look.actionColor, theme.color(ColorRole::brandPrimary));
    // The mapping is spelled out here instead of being taken from the code under test, so two
    // swapped roles would show if the theme gives them different colours. Info is the branch left
    // over when the other three do not match.
    for (ToastStyle style : allToastStyles()) {
        const ColorRole role = style == ToastStyle::success ? ColorRole::success
                               : style == ToastStyle::error ? ColorRole::error
                               : style == ToastStyle::warning ? ColorRole::warning
                                                              : ColorRole::info;
        EXPECT_EQ(ThemedToastTheme::accentColor(style, theme), theme.color(role));
    }
}

TEST(ThemedToastViewWidget, ButtonsCallBackAndTheActionNeedsBothLabelAndAction) {
    int dismissed = 0;
    int acted = 0;
    ToastMessage message = ToastMessage::warning(QStringLiteral("Low balance"), QStringLiteral("Top up soon"));
    message.actionLabel = QStringLiteral("Top up");
    // The callbacks capture the counters by reference, so the counters are declared before the
    // view and outlive it.
    ThemedToastView withAction(message, [&] { ++dismissed; }, [&] { ++acted; });
    withAction.resize(420, withAction.heightForWidth(420));
    // A child widget reports itself visible only once its window is shown, so this has to come
    // before the isVisible() check on the action button.
    withAction.show();
    auto* action = withAction.findChild<QAbstractButton*>(QStringLiteral("themedToastView.action"));
    auto* dismiss = withAction.findChild<QAbstractButton*>(QStringLiteral("themedToastView.dismiss"));
    // Stops the test here if either button is missing, because both pointers are dereferenced
    // below.
    ASSERT_TRUE(action && dismiss);
    EXPECT_TRUE(action->isVisible());
    EXPECT_EQ(dismiss->accessibleName(), QStringLiteral("Dismiss"));
    action->click();
    EXPECT_EQ(acted, 1);
    EXPECT_EQ(dismissed, 0);  // the toast stays
    dismiss->click();
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(withAction.accessibleName(), QStringLiteral("Warning: Low balance"));
    EXPECT_EQ(withAction.accessibleDescription(), QStringLiteral("Top up soon"));

    // The message still has its label here but no action callback is passed; the next view has the
    // callback but no label. Either half missing is enough to hide the button.
    ThemedToastView noAction(message, [] {});
    EXPECT_FALSE(noAction.showsActionButton());
    message.actionLabel.reset();
    ThemedToastView noLabel(message, [] {}, [] {});
    EXPECT_FALSE(noLabel.showsActionButton());
    // A symbol set on the message wins over the style's own. Once it is reset below, the warning
    // style's triangle comes back.
    message.icon = QStringLiteral("star");
    EXPECT_EQ(ThemedToastView(message, [] {}).iconName(), QStringLiteral("star"));
    message.icon.reset();
    message.body.reset();
    ThemedToastView plain(message, [] {});
    EXPECT_EQ(plain.iconName(), QStringLiteral("exclamationmark.triangle.fill"));
    EXPECT_EQ(plain.accessibleDescription(), QString());
}

TEST(ThemedToastViewWidget, ALongBodyWrapsOntoMoreLines) {
    ToastMessage shortOne = ToastMessage::info(QStringLiteral("Note"), QStringLiteral("Short"));
    ToastMessage longOne = ToastMessage::info(
        QStringLiteral("Note"), QStringLiteral("A much longer body that cannot fit on one line of a narrow toast card, "
                                               "so it takes several lines instead of being cut"));
    // Both toasts share title, style and width, so the body is the only thing that can make one
    // taller. Comparing the two heights avoids depending on the font's exact line height.
    ThemedToastView a(shortOne, [] {});
    ThemedToastView b(longOne, [] {});
    EXPECT_GT(b.heightForWidth(320), a.heightForWidth(320));
}

TEST(ThemedToastContainerWidget, ShowsTheCentresStackAndDismissesThroughIt) {
    Clock::ManualClock clock{Clock::Instant{} + 5h};
    // Locals are destroyed in reverse order: the host with its children goes first, then the
    // centre, then the clock, which must outlive the centre.
    ToastCenter centre(clock);
    QWidget host;
    host.resize(800, 600);
    ThemedToastContainer* container = themedToastContainer(centre, &host);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_FALSE(container->isVisible());  // empty: covers nothing
    // This toast has a 3 second timer and the next one has none, so the second can leave only by
    // its dismiss button and the first is left for the clock.
    centre.show(ToastMessage::success(QStringLiteral("One"), std::nullopt, 3));
    centre.show(ToastMessage::error(QStringLiteral("Two")));
    ASSERT_EQ(container->toastViews().size(), 2);
    EXPECT_TRUE(container->isVisible());
    EXPECT_EQ(container->toastViews()[0]->message().title, QStringLiteral("One"));
    EXPECT_LE(container->width(), 460);
    // The host is 600 high, so a position below 300 lies in its lower half.
    EXPECT_GT(container->y(), 300);  // bottom edge by default
    // Toasts in a container offer no action.
    EXPECT_FALSE(container->toastViews()[0]->showsActionButton());

    // Toasts are listed oldest first, so index 1 is "Two".
    auto* dismiss =
        container->toastViews()[1]->findChild<QAbstractButton*>(QStringLiteral("themedToastView.dismiss"));
    ASSERT_NE(dismiss, nullptr);
    dismiss->click();
    // The click has to reach the centre's queue, not just remove a view, so both the queue and the
    // container's views are counted.
    ASSERT_EQ(centre.messages().size(), 1);
    EXPECT_EQ(container->toastViews().size(), 1);

    centre.setPosition(ToastPosition::top);
    EXPECT_LT(container->y(), 100);
    // The clock has not moved since "One" was shown, so 3 seconds lands exactly on its due time.
    // The checks that follow run without an event loop turn, so the dismissal and the hiding must
    // both happen within this call.
    clock.advance(3s);
    EXPECT_TRUE(container->toastViews().isEmpty());
    EXPECT_FALSE(container->isVisible());
}

} // namespace
