// Wiring of the form widgets: typing into the validated field, the secure
// field's eye button and its wiping on close, the help button's popover and
// the call to action's loading state.
#include "KitTestSupport.h"

#include "PeloxComponents/Kit/Forms/FormFieldFrame.h"
#include "PeloxComponents/Kit/Forms/FormLayout.h"
#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "PeloxComponents/Kit/Forms/TextFields.h"
#include "PeloxComponents/Kit/Help/HelpViews.h"

#include "testing/WaitUntil.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;

TEST(PeloxTextFieldWidget, TypingShowsAndHidesTheErrorRowAsTheValidatorAnswers) {
    QWidget window;
    // The field below is given no theme of its own. The brand border expected once the text is
    // valid comes from this theme, so it has to be set on the window that holds the field.
    setTheme(&window, kitTheme());
    // The window is passed as the parent and owns the view model, which is therefore freed with
    // the window at the end of the test.
    auto* viewModel = new TextFieldViewModel(
        {QStringLiteral("Ticker"), QStringLiteral("SPY")}, {}, false,
        [](const QString& text) {
            return text.size() < 3 ? std::optional<QString>(QStringLiteral("At least 3 letters")) : std::nullopt;
        },
        &window);
    auto* field = new PeloxTextField(viewModel, &window);
    (new QVBoxLayout(&window))->addWidget(field);
    window.show();
    // Parts are looked up by type and object name, so renaming "field.input" or "field.error" in
    // the widget makes these lookups return null and the test stops at the ASSERT.
    auto* input = field->findChild<FormLineEdit*>(QStringLiteral("field.input"));
    auto* error = field->findChild<KitText*>(QStringLiteral("field.error"));
    ASSERT_TRUE(input && error);
    EXPECT_FALSE(error->isHidden()) << "the empty field is validated at first display";
    input->setFocus();
    // Focus can arrive later than setFocus(), once the window is active. Waiting for the view
    // model to report it keeps the focused border check below from depending on timing.
    ASSERT_TRUE(Testing::waitUntil([&] { return viewModel->isFocused(); }));
    // Each key press runs the validator again. "QQ" has two letters and keeps the error row, the
    // third Q hides it, and Backspace brings it back.
    QTest::keyClicks(input, QStringLiteral("QQ"));
    EXPECT_EQ(viewModel->text(), QStringLiteral("QQ"));
    EXPECT_FALSE(error->isHidden());
    EXPECT_EQ(error->text(), QStringLiteral("At least 3 letters"));
    QTest::keyClicks(input, QStringLiteral("Q"));
    EXPECT_EQ(viewModel->text(), QStringLiteral("QQQ"));
    EXPECT_TRUE(error->isHidden());
    EXPECT_EQ(field->frame()->shown().box.borderColor, ThemeColor(kitBrand)) << "focused look once valid";
    QTest::keyClick(input, Qt::Key_Backspace);
    EXPECT_FALSE(error->isHidden());
    // The other direction: a change made on the view model has to reach the input, not just typing
    // reach the view model.
    viewModel->clear();
    EXPECT_TRUE(input->text().isEmpty());
}

TEST(PeloxTextFieldWidget, AFocusFlagFromOutsidePaintsButNeverMovesFocus) {
    QWidget window;
    auto* viewModel = new TextFieldViewModel(QStringLiteral("A"), QString(), &window);
    auto* field = new PeloxTextField(viewModel, TextFieldTheme::standard(), &window);
    (new QVBoxLayout(&window))->addWidget(field);
    window.show();
    // The flag is written on the view model without touching the input. It selects the focused
    // border, but keyboard focus stays where it was, so code that sets the flag cannot take focus
    // from another widget.
    viewModel->setFocused(true);
    EXPECT_FALSE(field->findChild<FormLineEdit*>(QStringLiteral("field.input"))->hasFocus());
    EXPECT_EQ(field->frame()->shown().box.borderColor, TextFieldTheme::standard().focusedBorderColor);
    viewModel->setDisabled(true);
    EXPECT_FALSE(field->findChild<FormLineEdit*>(QStringLiteral("field.input"))->isEnabled());
}

TEST(PeloxSecureFieldWidget, TheEyeButtonRevealsAndMasksWithoutLosingTheText) {
    QWidget window;
    auto* viewModel = new SecureFieldViewModel(QStringLiteral("Password"), QStringLiteral("Enter password"), {}, {},
                                               &window);
    auto* field = new PeloxSecureField(viewModel, &window);
    (new QVBoxLayout(&window))->addWidget(field);
    window.show();
    auto* input = field->findChild<FormLineEdit*>(QStringLiteral("field.input"));
    auto* eye = field->findChild<FormSymbolButton*>(QStringLiteral("field.visibility"));
    ASSERT_TRUE(input && eye);
    // Text is typed before the eye is used, so a switch of echo mode that reset the input would
    // show up as lost text.
    QTest::keyClicks(input, QStringLiteral("s3cret"));
    EXPECT_EQ(input->echoMode(), QLineEdit::Password);
    EXPECT_EQ(eye->symbol(), QStringLiteral("eye.fill"));
    QTest::mouseClick(eye, Qt::LeftButton);
    EXPECT_EQ(input->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(eye->symbol(), QStringLiteral("eye.slash.fill"));
    EXPECT_EQ(input->text(), QStringLiteral("s3cret"));
    QTest::mouseClick(eye, Qt::LeftButton);
    EXPECT_EQ(input->echoMode(), QLineEdit::Password);
    // The input is masked at this point, so a click that still worked would switch it to Normal
    // and fail the check.
    viewModel->setDisabled(true);
    QTest::mouseClick(eye, Qt::LeftButton);
    EXPECT_EQ(input->echoMode(), QLineEdit::Password) << "a disabled eye does not react";
}

TEST(PeloxSecureFieldWidget, ThePasswordIsClearedWhenItsFormClosesOrGoesAway) {
    // The window is held by pointer so that the test can destroy it midway and look at the view
    // model afterwards.
    auto window = std::make_unique<QWidget>();
    // No parent is given on purpose: the view model has to outlive the window to show that it was
    // wiped, and is deleted by hand at the end.
    auto* viewModel = new SecureFieldViewModel(QStringLiteral("Password"), QString(), QStringLiteral("hunter2"));
    // The field sits one level down, inside a section. It is the window that closes, so the wipe
    // has to work when an ancestor closes and not just the field itself.
    auto* section = new QWidget(window.get());
    auto* field = new PeloxSecureField(viewModel, section);
    (new QVBoxLayout(section))->addWidget(field);
    (new QVBoxLayout(window.get()))->addWidget(section);
    window->show();
    // The password is revealed first so that closing has a visible state to reset as well as a
    // text to clear.
    viewModel->togglePasswordVisibility();
    auto* input = field->findChild<FormLineEdit*>(QStringLiteral("field.input"));
    EXPECT_EQ(input->text(), QStringLiteral("hunter2"));
    window->close();
    EXPECT_TRUE(viewModel->text().isEmpty());
    EXPECT_TRUE(input->text().isEmpty());
    EXPECT_FALSE(viewModel->isPasswordVisible());

    // The text is filled in again because closing already emptied it. Without this the check after
    // the window is destroyed would pass even if destruction wiped nothing.
    viewModel->setText(QStringLiteral("again"));
    // Destroying the window also destroys the section and the field, which writes to its view
    // model on the way out. The view model must still be alive here, so its delete comes last.
    window.reset();
    EXPECT_TRUE(viewModel->text().isEmpty()) << "the field wipes its view model when it goes away";
    delete viewModel;
}

TEST(PeloxHelpButtonWidget, ClickPresentsThePopoverWithTheDefinitionsSections) {
    QWidget window;
    setTheme(&window, kitTheme());
    // Of the two texts between meaning and operator action, one is empty and the other absent.
    // Both have to be left out of the tooltip and the popover, which leaves two sections.
    PeloxHelpDefinition definition{QStringLiteral("iv"), QStringLiteral("Implied Volatility"),
                                   QStringLiteral("Expected movement."), QString(), std::nullopt,
                                   QStringLiteral("Compare with realised.")};
    auto* button = new PeloxHelpButton(definition, HelpArrowEdge::top, &window);
    // Without a definition there is nothing to explain, so the button hides itself even after the
    // window has been shown.
    auto* bare = new PeloxHelpButton(std::nullopt, HelpArrowEdge::top, &window);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(button);
    column->addWidget(bare);
    window.show();
    EXPECT_TRUE(bare->isHidden());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Expected movement. Compare with realised."));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("About Implied Volatility"));
    EXPECT_EQ(button->accessibleDescription(), button->toolTip());
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(button->isPresented());
    QWidget* popover = button->popoverWindow();
    ASSERT_TRUE(popover);
    QList<QString> labels;
    for (KitText* label : popover->findChildren<KitText*>(QStringLiteral("helpPopover.label"))) {
        labels.append(label->text());
    }
    EXPECT_EQ(labels, (QList<QString>{QStringLiteral("Meaning"), QStringLiteral("Operator Action")}));
    EXPECT_GE(popover->width(), 280);
    EXPECT_LE(popover->width(), 380);
    // A top-level window's geometry is in screen coordinates, so the button's corner is mapped to
    // the screen before the two are compared.
    EXPECT_GT(popover->geometry().top(), button->mapToGlobal(QPoint(0, 0)).y()) << "top arrow: below the button";
    // The popover is closed directly and not through the button, which still has to notice and
    // reset its presented state.
    popover->close();
    EXPECT_FALSE(button->isPresented());
}

TEST(PrimaryActionButtonWidget, RunsOnceWhenIdleAndNeverWhileLoadingOrInADisabledContainer) {
    QWidget window;
    int runs = 0;
    auto* button = new PrimaryActionButton(QStringLiteral("Save"), false, [&runs] { ++runs; }, &window);
    (new QVBoxLayout(&window))->addWidget(button);
    window.show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    button->setLoading(true);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    // The order matters: loading ends while the container is disabled. setLoading(false) must not
    // make the button clickable again in that state, so the count stays at 1.
    window.setEnabled(false);
    button->setLoading(false);
    EXPECT_FALSE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
}

} // namespace
