// Each button kind pressed with the mouse: one action per press, and a second
// press while the action still runs starts nothing.
#include "KitTestSupport.h"

#include "PeloxComponents/Kit/Buttons/CompactButton.h"
#include "PeloxComponents/Kit/Buttons/IconButtons.h"
#include "PeloxComponents/Kit/Buttons/LinkButton.h"
#include "PeloxComponents/Kit/Buttons/PrimaryButton.h"
#include "PeloxComponents/Kit/Buttons/SecondaryButton.h"
#include "PeloxComponents/Kit/Buttons/SocialSignInButton.h"
#include "PeloxComponents/Kit/Buttons/StyledButton.h"
#include "PeloxComponents/Kit/Base/KitPress.h"
#include "PeloxComponents/Theme/CurrentTheme.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;

// Lets the tests below treat every kind of button alike: make builds the button with its view
// model and returns the shared base type, and name tells which kind failed.
struct ButtonKind {
    const char* name;
    std::function<KitButton*(KitAction, QWidget*)> make;
};

// Each entry parents the view model and the button to the same widget, so the window deletes both
// and the tests free nothing. The view model is a sibling of its button here, not its child. A
// kind added to this table is covered by both tests that loop over it.
const ButtonKind buttonKinds[] = {
    {"primary", [](KitAction action, QWidget* parent) -> KitButton* {
         return new PrimaryButton(new PrimaryButtonViewModel(QStringLiteral("Save"), action, parent), parent);
     }},
    {"link", [](KitAction action, QWidget* parent) -> KitButton* {
         return new LinkButton(new LinkButtonViewModel({QStringLiteral("Details")}, action, parent), std::nullopt, parent);
     }},
    {"secondary", [](KitAction action, QWidget* parent) -> KitButton* {
         return new SecondaryButton(new SecondaryButtonViewModel({QStringLiteral("Cancel")}, action, parent),
                                    std::nullopt, parent);
     }},
    {"social", [](KitAction action, QWidget* parent) -> KitButton* {
         return new SocialSignInButton(new SocialSignInButtonViewModel(SocialSignInPlatform::github, action, parent),
                                       std::nullopt, parent);
     }},
    {"compact", [](KitAction action, QWidget* parent) -> KitButton* {
         return new CompactButton(new CompactButtonViewModel({QStringLiteral("Add")}, action, parent), std::nullopt,
                                  parent);
     }},
    {"icon action", [](KitAction action, QWidget* parent) -> KitButton* {
         return new IconActionButton(
             new IconActionButtonViewModel(QStringLiteral("plus"), IconActionButtonStyle::filled, action, parent),
             std::nullopt, parent);
     }},
    {"icon", [](KitAction action, QWidget* parent) -> KitButton* {
         return new IconButton(new IconButtonViewModel(QStringLiteral("gearshape"), std::nullopt, action, parent),
                               std::nullopt, parent);
     }},
    {"styled", [](KitAction action, QWidget* parent) -> KitButton* {
         return new StyledButton(new StyledButtonViewModel(StyledButtonModel::primary(QStringLiteral("Go")), action, parent),
                                 std::nullopt, parent);
     }},
};

// The gate holds the action open, which makes "still running" a fixed state and not a matter of
// timing. The count goes 1 on the first click, stays 1 on the second while the gate is closed, and
// reaches 2 on the third once the gate has opened.
TEST(KitButtonWidgets, APressRunsTheActionOnceAndASecondPressWhileBusyRunsNothing) {
    for (const ButtonKind& kind : buttonKinds) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // A new gate and counter for each kind, since a gate opened for one button must not let
        // the next one finish at once.
        auto gate = std::make_shared<Gate>();
        auto runs = std::make_shared<int>(0);
        KitButton* button = kind.make(gatedAction(gate, runs), &window);
        layout->addWidget(button);
        window.resize(320, 120);
        window.show();

        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(*runs, 1) << kind.name;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(*runs, 1) << kind.name;
        gate->open();
        // Checked right after the gate opens, with no wait in between: finishing the action must
        // enable the button again at once, or the third click would be lost.
        EXPECT_TRUE(button->isEnabled()) << kind.name;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(*runs, 2) << kind.name;
    }
}

// Qt passes a disabled state down from parent to child, so the button is blocked although nothing
// in its own view model says so. The press must respect the widget state as well as the view
// model.
TEST(KitButtonWidgets, AButtonInsideADisabledContainerTakesNoPress) {
    for (const ButtonKind& kind : buttonKinds) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto gate = std::make_shared<Gate>();
        // Opened in advance, so no unfinished action can be the reason why a press is ignored.
        gate->open();
        auto runs = std::make_shared<int>(0);
        KitButton* button = kind.make(gatedAction(gate, runs), &window);
        layout->addWidget(button);
        window.show();
        // Disabled only after it is shown, so the button has already been set up as a working one.
        window.setEnabled(false);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(*runs, 0) << kind.name;
    }
}

// The spinner needs two things at once: a busy view model and a visible button. The steps take
// them away in turn. Hiding the window stops it while the action still runs, showing the window
// starts it again, and opening the gate stops it while the window is still visible.
TEST(KitButtonWidgets, TheSpinnerTurnsOnlyWhileBusyAndShown) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto gate = std::make_shared<Gate>();
    auto runs = std::make_shared<int>(0);
    auto* viewModel = new PrimaryButtonViewModel(QStringLiteral("Save"), gatedAction(gate, runs), &window);
    auto* button = new PrimaryButton(viewModel, &window);
    layout->addWidget(button);
    window.show();
    EXPECT_FALSE(button->spinnerRuns());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->spinnerRuns());
    window.hide();
    EXPECT_FALSE(button->spinnerRuns());
    window.show();
    // The action was never restarted, so the button must pick the spinner up again from the busy
    // state when it is shown.
    EXPECT_TRUE(button->spinnerRuns());
    gate->open();
    EXPECT_FALSE(button->spinnerRuns());
}

// The social button is announced by its full title. An icon action button has no text, so its
// symbol name serves as the accessible name. An icon button without an identifier takes the fixed
// fallback as its object name, which is what a lookup by name has to use.
TEST(KitButtonWidgets, TheAccessibleNamesAndIdentifiersFollowTheModels) {
    QWidget window;
    auto* social = new SocialSignInButton(new SocialSignInButtonViewModel(SocialSignInPlatform::apple, {}, &window),
                                          std::nullopt, &window);
    EXPECT_EQ(social->accessibleName(), QStringLiteral("Sign in with Apple"));
    auto* action = new IconActionButton(
        new IconActionButtonViewModel(QStringLiteral("trash"), IconActionButtonStyle::plain, {}, &window), std::nullopt,
        &window);
    EXPECT_EQ(action->accessibleName(), QStringLiteral("trash"));
    auto* icon = new IconButton(new IconButtonViewModel(QStringLiteral("gear"), std::nullopt, {}, &window), std::nullopt,
                                &window);
    EXPECT_EQ(icon->objectName(), QStringLiteral("icon_button"));
}

// Both buttons exist before a theme is set on the window, and the theme is then replaced, so the
// derived look has to follow later changes and not just the theme found at construction. The
// button given its own theme keeps it through both.
TEST(KitButtonWidgets, AnExplicitThemeIgnoresTheSubtreeThemeWhileTheDerivedOneFollowsIt) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* derived = new PrimaryButton(new PrimaryButtonViewModel(QStringLiteral("A"), {}, &window), &window);
    auto* chosen = new PrimaryButton(new PrimaryButtonViewModel(QStringLiteral("B"), {}, &window),
                                     PrimaryButtonTheme::destructive(), &window);
    layout->addWidget(derived);
    layout->addWidget(chosen);
    setTheme(&window, kitTheme(QStringLiteral("first")));
    EXPECT_EQ(derived->look().background.backgroundColor, ThemeColor(kitButtonFill));
    // The second theme has a recognisable colour, 5, 6, 7, that could not be left over from the
    // first one.
    ThemeDefinition other = PeloxComponentsTests::oneColorDefinition(QStringLiteral("second"), QColor(5, 6, 7));
    setTheme(&window, BasicTheme::make(other));
    EXPECT_EQ(derived->look().background.backgroundColor.light(), QColor(5, 6, 7));
    EXPECT_EQ(chosen->look().background.backgroundColor, PrimaryButtonTheme::destructive().backgroundColor);
}

// Press and release are sent separately so that the pressed state can be read between them. The
// look carries the theme's scale, while the press tracker says whether the button is held.
TEST(KitButtonWidgets, APressScalesTheLabelWithTheThemesPressScale) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    PrimaryButtonTheme shrinking = PrimaryButtonTheme::standard();
    shrinking.pressScale = 0.95;
    // Kept very short so the press animation does not slow the test.
    shrinking.pressAnimation = ThemeAnimation::easeInOut(0.02);
    auto* button = new PrimaryButton(new PrimaryButtonViewModel(QStringLiteral("A"), {}, &window), shrinking, &window);
    layout->addWidget(button);
    window.show();
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(button->pressTracker()->isPressed());
    EXPECT_EQ(button->look().pressScale, 0.95);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_FALSE(button->pressTracker()->isPressed());
}

} // namespace

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;

// With create, the button makes its view model and becomes its parent, so deleting the button
// deletes both. Each button has its own busy state: the second click on the social button is
// ignored while the first action runs, yet the compact one still starts. That makes 1 + 0 + 1 = 2
// runs.
TEST(KitButtonWidgets, ButtonsMadeWithTheirOwnViewModelOwnAndRunIt) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto gate = std::make_shared<Gate>();
    auto runs = std::make_shared<int>(0);
    auto* social = SocialSignInButton::create(SocialSignInPlatform::apple, gatedAction(gate, runs), &window);
    auto* compact = CompactButton::create(QStringLiteral("Add"), std::nullopt, CompactButtonModel::Style::secondary,
                                          gatedAction(gate, runs), &window);
    layout->addWidget(social);
    layout->addWidget(compact);
    window.show();
    EXPECT_EQ(social->viewModel()->parent(), social);
    QTest::mouseClick(social, Qt::LeftButton);
    QTest::mouseClick(social, Qt::LeftButton);
    QTest::mouseClick(compact, Qt::LeftButton);
    EXPECT_EQ(*runs, 2);
    // A QPointer becomes null when its object is destroyed, so it can be read after the delete,
    // where a plain pointer would dangle.
    const QPointer<SocialSignInButtonViewModel> owned = social->viewModel();
    // Lets both actions finish before the social button goes, so its view model is not deleted in
    // the middle of one.
    gate->open();
    delete social;
    EXPECT_TRUE(owned.isNull());
}

} // namespace
