// The styled search field: presets and the derived theme, the capsule's
// border by focus and glass, the asynchronous submit, the rule that only the
// latest submission's result is shown, and the widget searched with the
// keyboard.
#include "NavigationTestSupport.h"

#include "PeloxComponents/Kit/Navigation/StyledSearchField.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColors.h"

#include "testing/WaitUntil.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace NavigationTests;
using namespace PeloxComponents::Kit;

// Tests the search field's themes, its look, its view model and the widget. The view model is the
// centre: submit() starts the action or the search as a coroutine, and a search hands back a
// function that shows its result. That function is run just for the latest submission, so a slow
// older search cannot overwrite a newer one. The tests hold the coroutines at gates and open these
// in a chosen order, which makes the overlap exact without timers. The widget test then goes
// through typing, Return and the clear button with real events.
TEST(StyledSearchFieldTheme, PresetsAndDerivedTheme) {
    const StyledSearchFieldTheme standard = StyledSearchFieldTheme::default_();
    EXPECT_EQ(standard.backgroundColor, SystemColors::gray().opacity(0.15));
    EXPECT_EQ(standard.borderColor, SystemColors::gray().opacity(0.3));
    EXPECT_EQ(standard.placeholderColor, SystemColors::secondaryLabel().opacity(0.6));
    EXPECT_EQ(standard.cornerRadius, 20);
    EXPECT_EQ(standard.height, 44);
    EXPECT_EQ(standard.horizontalPadding, 16);
    EXPECT_EQ(StyledSearchFieldTheme::bordered(), standard);
    // The two colours that differ are checked and then put back to the standard ones, so the final
    // comparison catches a difference in the remaining fields too.
    StyledSearchFieldTheme minimal = StyledSearchFieldTheme::minimal();
    EXPECT_EQ(minimal.backgroundColor, ThemeColor::clear());
    EXPECT_EQ(minimal.borderColor, ThemeColor::clear());
    minimal.backgroundColor = standard.backgroundColor;
    minimal.borderColor = standard.borderColor;
    EXPECT_EQ(minimal, standard);

    const ThemePointer theme = navigationTheme();
    const StyledSearchFieldTheme derived = StyledSearchFieldTheme::fromTheme(*theme);
    EXPECT_EQ(derived.backgroundColor, ThemeColor(navigationInputBackground));
    EXPECT_EQ(derived.borderColor, ThemeColor(KitTests::kitInputBorder));
    EXPECT_EQ(derived.placeholderColor, ThemeColor(navigationPlaceholder));
    EXPECT_EQ(derived.horizontalPadding, theme->layout()->spacingMedium());
    EXPECT_EQ(derived.height, 44);
    EXPECT_EQ(StyledSearchFieldModel::default_().placeholder, QStringLiteral("Search"));
    EXPECT_EQ(styledSearchFieldIdentifier(StyledSearchFieldModel::default_()), QStringLiteral("styledSearchField"));
}

// Covers the four combinations of glass and focus. Plain goes from 0.3 to 0.6 when focused; glass
// goes from no border at all to 0.4, so a glass field shows its border only while it has the
// focus.
TEST(StyledSearchFieldLook, CapsuleBorderFollowsFocusAndGlass) {
    struct Case {
        bool glass;
        bool focused;
        double opacity;
    };
    const Case cases[] = {{false, false, 0.3}, {false, true, 0.6}, {true, false, 0.0}, {true, true, 0.4}};
    for (const Case& sample : cases) {
        StyledSearchFieldTheme theme = StyledSearchFieldTheme::default_();
        theme.usesGlassEffect = sample.glass;
        // A radius of 3 is far from what a capsule needs at this height. If the look used the
        // theme's radius, the shape check below would fail.
        theme.cornerRadius = 3;
        const StyledSearchFieldLook look =
            styledSearchFieldLook(theme, StyledSearchFieldModel::default_(), QStringLiteral(" "), sample.focused);
        EXPECT_DOUBLE_EQ(look.plate.borderOpacity, sample.opacity) << sample.glass << sample.focused;
        EXPECT_EQ(look.plate.background.shape, GlassShape::capsule()) << "the radius never shapes the field";
        EXPECT_EQ(look.plate.background.shadowRadius, 0);
        EXPECT_TRUE(look.showsClear) << "spaces count as text";
    }
}

// Uses an action that counts its starts in runs and then waits at the gate, so several submissions
// can be seen in flight at once.
TEST(StyledSearchFieldViewModel, SubmitStartsTheActionAndWritesSignal) {
    auto gate = std::make_shared<KitTests::Gate>();
    auto runs = std::make_shared<int>(0);
    StyledSearchFieldViewModel viewModel(StyledSearchFieldModel::default_());
    // No action has been set yet, so submitting must do nothing and not fail.
    viewModel.submit();
    EXPECT_EQ(*runs, 0);
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    const KitAction action = KitTests::gatedAction(gate, runs);
    viewModel.setOnSubmit(action);
    // The same action is set a second time. It is not compared with the one already held, so this
    // signals again, unlike the setters for plain values.
    viewModel.setOnSubmit(action);
    EXPECT_EQ(changes.count(), 2) << "setting the action always signals";
    viewModel.submit();
    viewModel.submit();
    EXPECT_EQ(*runs, 2) << "each submission starts its own task, the empty text included";
    EXPECT_EQ(gate->waiting(), 2);
    // Releases both waiting tasks, so that neither is left suspended when the view model goes out
    // of scope.
    gate->open();
    viewModel.clear();
    // The count is still 2, which also shows that the two submissions with an action, and their
    // completion, emitted no change.
    EXPECT_EQ(changes.count(), 2) << "clearing an empty text is silent";
    viewModel.setText(QStringLiteral("SPY"));
    EXPECT_FALSE(viewModel.isEmpty());
}

// Tries both orders in which two overlapping searches can end. In the first the older one ends
// while the newer still runs; in the second it ends after the newer one. Its result is dropped in
// both.
TEST(StyledSearchFieldViewModel, OnlyTheLatestSubmissionsResultIsShown) {
    StyledSearchFieldViewModel viewModel(StyledSearchFieldModel::default_());
    std::map<QString, std::shared_ptr<KitTests::Gate>> gates;
    QStringList shown;
    // The text is taken by value because the coroutine uses it after it has been suspended. The
    // captured references are read after that point as well, from the closure itself, so the
    // stored function has to outlive its running searches.
    viewModel.setOnSearch([&gates, &shown](QString text) -> QCoro::Task<StyledSearchFieldViewModel::SearchShow> {
        auto gate = std::make_shared<KitTests::Gate>();
        // Gates are stored under the submitted text, so each submission in this test needs a text
        // of its own. A repeated text would replace the earlier gate and leave no way to open it
        // from here.
        gates[text] = gate;
        co_await *gate;
        // The search returns what to do with its result instead of doing it. The view model can
        // then decide, once the search has ended, whether the function is run at all.
        co_return [&shown, text] { shown << text; };
    });
    viewModel.setText(QStringLiteral("S"));
    viewModel.submit();
    viewModel.setText(QStringLiteral("SPY"));
    viewModel.submit();
    // Stays true until the latest submission has ended, whatever becomes of the older ones.
    EXPECT_TRUE(viewModel.isSearching());
    // The older, slower search ends first while the newer one runs: dropped.
    gates[QStringLiteral("S")]->open();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(viewModel.isSearching()) << "the latest search still runs";
    gates[QStringLiteral("SPY")]->open();
    EXPECT_EQ(shown, QStringList{QStringLiteral("SPY")});
    EXPECT_FALSE(viewModel.isSearching());

    // The newer ends first; the older ending afterwards changes nothing.
    viewModel.setText(QStringLiteral("Q"));
    viewModel.submit();
    viewModel.setText(QStringLiteral("QQQ"));
    viewModel.submit();
    gates[QStringLiteral("QQQ")]->open();
    gates[QStringLiteral("Q")]->open();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("SPY"), QStringLiteral("QQQ")}));
    EXPECT_FALSE(viewModel.isSearching());
    // Each call to submit() counts, including the two whose results were dropped: S, SPY, Q and
    // QQQ make 4.
    EXPECT_EQ(viewModel.submissions(), 4u);
}

// Joins the parts in a shown window: keys change the view model's text, Return starts the search
// with it, and the button empties both the field and the view model.
TEST(StyledSearchFieldWidget, TypingReturnAndTheClearButton) {
    QWidget window;
    setTheme(&window, navigationTheme());
    window.resize(400, 80);
    QStringList searched;
    auto* viewModel = new StyledSearchFieldViewModel(StyledSearchFieldModel::default_(), {}, {}, &window);
    viewModel->setOnSearch([&searched](QString text) -> QCoro::Task<StyledSearchFieldViewModel::SearchShow> {
        searched << text;
        // Returns an empty function, so there is nothing to show. The view model has to accept
        // that as a result.
        co_return {};
    });
    auto* field = new StyledSearchField(viewModel, std::nullopt, &window);
    field->setGeometry(0, 0, 400, 60);
    auto* other = new QLineEdit(&window);
    other->setGeometry(0, 60, 100, 20);
    // Gives the initial focus to another widget, so the unfocused border of 0.3 can be checked
    // before the field gets the focus.
    other->setFocus(Qt::OtherFocusReason);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(field->objectName(), QStringLiteral("styledSearchField"));
    // The widget was given 60 points of height, but its plate keeps the theme's 44.
    EXPECT_EQ(field->plate()->height(), 44);
    auto* line = field->findChild<QLineEdit*>(QStringLiteral("styledSearchField.field"));
    auto* clear = field->findChild<QToolButton*>(QStringLiteral("styledSearchField.clear"));
    ASSERT_NE(line, nullptr);
    ASSERT_NE(clear, nullptr);
    EXPECT_DOUBLE_EQ(field->plate()->plateLook().borderOpacity, 0.3);
    line->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(Testing::waitUntil([&] { return viewModel->isFocused(); }));
    EXPECT_DOUBLE_EQ(field->plate()->plateLook().borderOpacity, 0.6);

    QTest::keyClicks(line, QStringLiteral("IWM"));
    EXPECT_EQ(viewModel->text(), QStringLiteral("IWM"));
    EXPECT_TRUE(clear->isVisible());
    QTest::keyClick(line, Qt::Key_Return);
    // The search has started by the time the key click returns, so no waiting is needed here.
    EXPECT_EQ(searched, QStringList{QStringLiteral("IWM")});

    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(viewModel->text().isEmpty());
    EXPECT_TRUE(line->text().isEmpty());
    // Hiding the button is animated, unlike in the plain search bar, so it stays visible for a
    // while after the text is gone. Checking at once would fail.
    EXPECT_TRUE(Testing::waitUntil([&] { return !clear->isVisible(); })) << "the button leaves once its fade ends";
    EXPECT_TRUE(viewModel->isFocused()) << "clearing leaves the focus alone";
}

} // namespace
