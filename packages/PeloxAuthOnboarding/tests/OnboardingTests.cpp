// The paged onboarding: walks through configurations of several, one and no
// pages (what each press leads to, the labels, symbols and dots), the colours
// of the gradient pages, and the wiring of the card, the container that ends
// once and the window scene.
#include "PeloxAuthOnboarding/MacOnboardingGradientPage.h"
#include "PeloxAuthOnboarding/MacOnboardingView.h"
#include "PeloxAuthOnboarding/MacOnboardingWindowScene.h"
#include "PeloxAuthOnboarding/OnboardingContainerView.h"
#include "PeloxAuthOnboarding/OnboardingPager.h"

#include "testing/WaitUntil.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using PeloxAuth::OnboardingConfiguration;
using PeloxAuth::OnboardingPage;
using PeloxAuthOnboarding::OnboardingPager;
using PeloxComponents::ColorRole;
using Action = OnboardingPager::Action;

// Builds pages whose ids count from 0 and titles from 1, with zooms 1.0, 1.2, 1.4 and so on. The
// picture names are meant to match no resource, so the card has to draw its gradient page instead.
OnboardingConfiguration configWith(int pages, QString finalText = QStringLiteral("Get Started")) {
    OnboardingConfiguration config;
    for (int index = 0; index < pages; ++index) {
        OnboardingPage page;
        page.id = index;
        page.title = QStringLiteral("Page %1").arg(index + 1);
        page.subtitle = QStringLiteral("What page %1 is about.").arg(index + 1);
        page.macImageName = QStringLiteral("NoSuchPicture%1").arg(index);
        page.zoomScale = 1.0 + 0.2 * index;
        config.pages << page;
    }
    config.finalButtonText = std::move(finalText);
    return config;
}

enum class Press { continuePress, left, right };

// One press and what must hold right after it: the returned action, then the index, Continue title
// and left symbol the pager has moved to.
struct Step {
    Press press;
    Action action;
    int index;
    const char* continueTitle;
    const char* leftSymbol;
};

// Runs the steps on one pager in order, so each step starts from the state the previous one left.
// The right symbol is checked after every press because it does not depend on the page.
void walk(OnboardingPager& pager, std::initializer_list<Step> steps) {
    int number = 0;
    for (const auto& step : steps) {
        // Names the step, counted from 1, in any failure below; without it each failure would
        // point to the same loop lines.
        SCOPED_TRACE(::testing::Message() << "step " << ++number);
        const Action action = step.press == Press::continuePress ? pager.pressContinue()
                              : step.press == Press::left         ? pager.pressLeft()
                                                                  : pager.pressRight();
        EXPECT_EQ(action, step.action);
        EXPECT_EQ(pager.activeIndex(), step.index);
        EXPECT_EQ(pager.continueTitle(), QString::fromUtf8(step.continueTitle));
        EXPECT_EQ(pager.leftSymbol(), QString::fromUtf8(step.leftSymbol));
        EXPECT_EQ(pager.rightSymbol(), QStringLiteral("checkmark"));
    }
}

TEST(OnboardingPager, ThreePagesMoveForwardAndBackWithinTheirBounds) {
    OnboardingPager pager(configWith(3));
    EXPECT_EQ(pager.continueTitle(), QStringLiteral("Continue"));
    EXPECT_EQ(pager.leftSymbol(), QStringLiteral("xmark"));
    // With three pages the last index is 2, so the third and fourth presses of Continue complete
    // without moving. Going back from 2 to 1 brings the title "Continue" back, and only index 0
    // turns the left button into a skip.
    walk(pager, {
                    {Press::continuePress, Action::advanced, 1, "Continue", "chevron.left"},
                    {Press::continuePress, Action::advanced, 2, "Get Started", "chevron.left"},
                    {Press::continuePress, Action::completed, 2, "Get Started", "chevron.left"},
                    {Press::continuePress, Action::completed, 2, "Get Started", "chevron.left"},
                    {Press::right, Action::skipped, 2, "Get Started", "chevron.left"},
                    {Press::left, Action::wentBack, 1, "Continue", "chevron.left"},
                    {Press::left, Action::wentBack, 0, "Continue", "xmark"},
                    {Press::left, Action::skipped, 0, "Continue", "xmark"},
                    {Press::right, Action::skipped, 0, "Continue", "xmark"},
                });
    // The walk ended on index 0, so the optional holds the first page.
    EXPECT_EQ(pager.activePage()->title, QStringLiteral("Page 1"));
}

// With one page, index 0 is both first and last: Continue completes at once while the left button
// already skips.
TEST(OnboardingPager, OnePageIsItsOwnLastPage) {
    OnboardingPager pager(configWith(1));
    EXPECT_TRUE(pager.isLastPage());
    EXPECT_EQ(pager.continueTitle(), QStringLiteral("Get Started"));
    walk(pager, {
                    {Press::continuePress, Action::completed, 0, "Get Started", "xmark"},
                    {Press::left, Action::skipped, 0, "Get Started", "xmark"},
                    {Press::right, Action::skipped, 0, "Get Started", "xmark"},
                });
}

// Here pageCount() - 1 is -1 and would never equal index 0, so the last-page answer rests on the
// empty check alone.
TEST(OnboardingPager, NoPagesIsFinishedFromTheStart) {
    OnboardingPager pager(configWith(0));
    EXPECT_TRUE(pager.isEmpty());
    EXPECT_FALSE(pager.activePage().has_value());
    walk(pager, {
                    {Press::continuePress, Action::completed, 0, "Get Started", "xmark"},
                    {Press::left, Action::skipped, 0, "Get Started", "xmark"},
                    {Press::right, Action::skipped, 0, "Get Started", "xmark"},
                });
    // Without pages the final text would be used; as it is empty, the title falls back to
    // "Continue".
    OnboardingPager untitled(configWith(0, QString()));
    EXPECT_EQ(untitled.continueTitle(), QStringLiteral("Continue")) << "never an empty button";
}

TEST(OnboardingPager, TheActiveDotIsWideAndOpaque) {
    OnboardingPager pager(configWith(4));
    // Two presses move from index 0 to 2, which makes the third dot the wide one.
    pager.pressContinue();
    pager.pressContinue();
    const double widths[] = {6, 6, 25, 6};
    const double opacities[] = {0.4, 0.4, 1, 0.4};
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(pager.dotWidth(index), widths[index]) << index;
        EXPECT_EQ(pager.dotOpacity(index), opacities[index]) << index;
    }
}

TEST(OnboardingGradient, ColoursFollowTheIdModuloThreeWithItsSign) {
    const std::pair primarySecondary{ColorRole::brandPrimary, ColorRole::brandSecondary};
    const std::pair secondaryAccent{ColorRole::brandSecondary, ColorRole::brandAccent};
    const std::pair accentPrimary{ColorRole::brandAccent, ColorRole::brandPrimary};
    // The negative ids pin the truncated remainder: -4 gives -1 and so accent then primary, where
    // a remainder that is never negative would give 2 and the same pair. For -2 the two differ: -2
    // against 1, which would pick secondary then accent.
    const struct {
        qint64 id;
        std::pair<ColorRole, ColorRole> colours;
    } cases[] = {
        {0, primarySecondary}, {1, secondaryAccent}, {2, accentPrimary}, {3, primarySecondary},
        {4, secondaryAccent},  {6, primarySecondary}, {7, secondaryAccent}, {-1, accentPrimary},
        {-2, accentPrimary},   {-3, primarySecondary}, {-4, accentPrimary},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(PeloxAuthOnboarding::gradientPageColors(item.id), item.colours) << item.id;
    }
}

TEST(OnboardingGradient, PagesWhoseIdsShareARemainderLookAlike) {
    // Every page is grabbed at the same size, so a difference between two images comes from the
    // id.
    const auto render = [](qint64 id) {
        PeloxAuthOnboarding::MacOnboardingGradientPage page(id);
        page.resize(120, 80);
        return page.grab().toImage();
    };
    // 0 and 3 share remainder 0, and 1 and 7 share remainder 1; the unequal pairs below cover all
    // three colour choices.
    EXPECT_EQ(render(0), render(3));
    EXPECT_EQ(render(1), render(7));
    EXPECT_NE(render(0), render(1));
    EXPECT_NE(render(1), render(2));
}

// Counts the host actions; the tests capture it by reference, so it is declared before the view or
// scene that calls it.
struct Calls {
    int completions = 0;
    int skips = 0;
};

TEST(MacOnboardingView, ButtonsMoveThePagesAndRunTheHostsActions) {
    Calls calls;
    PeloxAuthOnboarding::MacOnboardingView view(
        configWith(3), [&] { ++calls.completions; }, [&] { ++calls.skips; });
    // Wider than the card, to show that the card keeps its 600 points when given more room.
    view.resize(900, 760);
    view.show();
    EXPECT_EQ(view.continueButton()->text(), QStringLiteral("Continue"));
    EXPECT_TRUE(view.cardRect().width() == PeloxAuthOnboarding::MacOnboardingView::cardWidth);

    view.leftButton()->click();
    EXPECT_EQ(calls.skips, 1) << "the close button on the first page skips";
    view.continueButton()->click();
    EXPECT_EQ(view.pager().activeIndex(), 1);
    view.leftButton()->click();
    EXPECT_EQ(view.pager().activeIndex(), 0);
    EXPECT_EQ(calls.skips, 1) << "back is not a skip";

    // The key goes to the view itself, not the button. From index 0 two presses arrive at index 2;
    // arriving on the last page is not yet a completion, so the count stays 0.
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(view.pager().activeIndex(), 2);
    EXPECT_EQ(view.continueButton()->text(), QStringLiteral("Get Started"));
    EXPECT_EQ(calls.completions, 0);
    // Both presses happen on the last page, and the card passes each one on. Reporting only the
    // first is the container's job.
    view.continueButton()->click();
    view.continueButton()->click();
    EXPECT_EQ(calls.completions, 2) << "one completion per press; the host decides what ends";
    EXPECT_EQ(view.pager().activeIndex(), 2);
    view.rightButton()->click();
    EXPECT_EQ(calls.skips, 2);

    // The presses above started page changes, so the grab waits until the last one has settled.
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isAnimating(); }));
    EXPECT_FALSE(view.grab().isNull());
}

TEST(MacOnboardingView, AConfigurationWithoutPagesShowsItsFinishedState) {
    Calls calls;
    PeloxAuthOnboarding::MacOnboardingView view(
        configWith(0), [&] { ++calls.completions; }, [&] { ++calls.skips; });
    view.resize(view.sizeHint());
    view.show();
    // Painting must work with no active page to draw.
    EXPECT_FALSE(view.grab().isNull());
    view.continueButton()->click();
    view.rightButton()->click();
    // On an empty configuration the left button skips just as the right one does, which makes two
    // skips.
    view.leftButton()->click();
    EXPECT_EQ(calls.completions, 1);
    EXPECT_EQ(calls.skips, 2);
}

TEST(OnboardingContainerView, EndsOnceOnCompletionOrSkip) {
    const struct {
        const char* name;
        std::function<void(PeloxAuthOnboarding::MacOnboardingView&)> finish;
    } cases[] = {
        {"skip button", [](auto& card) { card.rightButton()->click(); }},
        {"close on the first page", [](auto& card) { card.leftButton()->click(); }},
        {"continue through the last page",
         [](auto& card) {
             // With three pages the first two presses advance to index 2 and the third completes.
             for (int press = 0; press < 3; ++press) {
                 card.continueButton()->click();
             }
         }},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        int ended = 0;
        // Each case needs its own container, since one that has ended stays ended.
        PeloxAuthOnboarding::OnboardingContainerView container(configWith(3), [&] { ++ended; });
        container.show();
        item.finish(container.card());
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(container.hasEnded());
        // The skip here would be a second end in every case. Continue would be one only in the
        // last case, where the card is still on its last page; in the other two it merely moves
        // from index 0 to 1.
        container.card().rightButton()->click();
        container.card().continueButton()->click();
        EXPECT_EQ(ended, 1) << "the onboarding ends once";
    }
}

TEST(MacOnboardingWindowScene, OpensOneBorderlessWindowByItsIdentifier) {
    Calls calls;
    // The scene takes skip first, unlike the card in the tests above.
    PeloxAuthOnboarding::MacOnboardingWindowScene scene(
        configWith(2), [&] { ++calls.skips; }, [&] { ++calls.completions; });
    // An unknown identifier opens nothing, so the next call still creates the first window.
    EXPECT_EQ(scene.openWindow(QStringLiteral("pelox-settings")), nullptr);
    QWidget* window = scene.openWindow(QStringLiteral("pelox-onboarding"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("pelox-onboarding"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("OnBoarding"));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(scene.openWindow(QStringLiteral("pelox-onboarding")), window) << "raised, not doubled";

    auto* card = window->findChild<PeloxAuthOnboarding::MacOnboardingView*>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(window->width(), PeloxAuthOnboarding::MacOnboardingView::cardWidth);
    card->rightButton()->click();
    // With two pages the first press advances and the second completes, which gives one
    // completion.
    card->continueButton()->click();
    card->continueButton()->click();
    EXPECT_EQ(calls.skips, 1);
    EXPECT_EQ(calls.completions, 1);
    EXPECT_TRUE(scene.window() != nullptr) << "the scene leaves closing to its host";

    scene.close();
    // The window is deleted on close and that may happen only once events are processed. Waiting
    // for the scene's pointer to clear makes the next call build a window instead of raising the
    // old one.
    ASSERT_TRUE(Testing::waitUntil([&] { return scene.window() == nullptr; }));
    QWidget* reopened = scene.openWindow(QStringLiteral("pelox-onboarding"));
    ASSERT_NE(reopened, nullptr);
    // The earlier card was left on index 1, so index 0 shows that the reopened window holds a new
    // card.
    EXPECT_EQ(reopened->findChild<PeloxAuthOnboarding::MacOnboardingView*>()->pager().activeIndex(), 0);
}

} // namespace
