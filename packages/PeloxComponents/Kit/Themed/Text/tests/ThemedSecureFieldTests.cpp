// The themed secure field: its look, the text rule per edit, the reveal
// button, the disabled state and the clearing of its text.
#include "PeloxComponents/Kit/Forms/FormFieldFrame.h"
#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "PeloxComponents/Kit/Forms/StyledFields.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedSecureField.h"
#include "ThemedTextTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using SecureSize = ThemedSecureFieldTheme::Size;

// The look is a function of theme, size, model and two flags. The last flag is focus; the one
// before it selects the reveal symbol, where true gives "eye" and false gives "eye.slash".
TEST(ThemedSecureFieldLook, SizeStateAndDisabledPickPaddingBorderAndFill) {
    const ResolvedTheme theme = ThemedTextTests::textTestTheme();
    ThemedSecureFieldModel model = ThemedSecureFieldModel::labelled(QStringLiteral("Password"), QStringLiteral("Enter"));
    struct SizeCase {
        SecureSize size;
        QMarginsF padding;
    };
    // QMarginsF takes left, top, right, bottom, so {12, 8, 12, 8} means 12 at the sides and 8
    // above and below.
    for (const SizeCase& sample : {SizeCase{SecureSize::small, {12, 8, 12, 8}}, SizeCase{SecureSize::medium, {16, 12, 16, 12}},
                                   SizeCase{SecureSize::large, {20, 16, 20, 16}}}) {
        const ThemedSecureFieldLook look = themedSecureFieldLook(theme, {sample.size}, model, true, false);
        EXPECT_EQ(look.rowPadding, sample.padding);
        EXPECT_EQ(look.surface.cornerRadius, 8);  // medium corners for every size
    }
    struct StateCase {
        const char* name;
        bool error;
        bool focused;
        ColorRole border;
        ColorRole icon;
    };
    // The error row is focused as well, which proves that an error outranks focus for both the
    // border and the icon.
    const StateCase states[] = {
        {"idle", false, false, ColorRole::separator, ColorRole::secondaryText},
        {"focused", false, true, ColorRole::brandPrimary, ColorRole::brandPrimary},
        {"error", true, true, ColorRole::error, ColorRole::error},
    };
    for (const StateCase& sample : states) {
        SCOPED_TRACE(sample.name);
        ThemedSecureFieldModel shown = model;
        if (sample.error) {
            // An empty string still fills the optional. The error state depends on the message
            // being present, not on it having any text.
            shown.errorMessage = QString();
        }
        shown.helperText = QStringLiteral("Eight characters or more");
        const ThemedSecureFieldLook look = themedSecureFieldLook(theme, {}, shown, true, sample.focused);
        EXPECT_EQ(look.surface.border, ThemedFieldSurfaceLook::Border::outline);
        EXPECT_EQ(look.surface.borderInk->role, sample.border);
        EXPECT_EQ(look.iconColor, sample.icon);
        // The error line (even an empty one) replaces the helper line.
        EXPECT_EQ(look.error.has_value(), sample.error);
        EXPECT_EQ(look.helper.has_value(), !sample.error);
    }
    EXPECT_EQ(themedSecureFieldLook(theme, {}, model, true, false).surface.fill,
              (ThemedInk{ColorRole::secondaryBackground, 1}));
    EXPECT_EQ(themedSecureFieldLook(theme, {}, model, true, false).toggleSymbol, QStringLiteral("eye"));
    EXPECT_EQ(themedSecureFieldLook(theme, {}, model, false, false).toggleSymbol, QStringLiteral("eye.slash"));
    // Disabling swaps the fill for a half-opaque one and turns off both the input and the reveal
    // button. The flag stays set for the toggle check below.
    model.isDisabled = true;
    const ThemedSecureFieldLook disabled = themedSecureFieldLook(theme, {}, model, true, false);
    EXPECT_EQ(disabled.surface.fill, (ThemedInk{ColorRole::tertiaryBackground, 0.5}));
    EXPECT_FALSE(disabled.inputEnabled);
    EXPECT_FALSE(disabled.toggleEnabled);
    // Without a toggle the symbol is absent altogether, which differs from the disabled toggle
    // just above.
    model.showToggle = false;
    EXPECT_FALSE(themedSecureFieldLook(theme, {}, model, true, false).toggleSymbol);
}

// The factories return raw pointers that the caller owns, so they go straight into unique_ptr.
TEST(ThemedSecureFieldModels, PresetsCarryTheirSymbolsAndLimits) {
    std::unique_ptr<ThemedSecureFieldViewModel> pin(ThemedSecureFieldViewModel::pin());
    std::unique_ptr<ThemedSecureFieldViewModel> confirm(ThemedSecureFieldViewModel::confirmPassword());
    EXPECT_EQ(pin->model().placeholder, QStringLiteral("PIN"));
    EXPECT_EQ(pin->model().icon, QStringLiteral("number"));
    EXPECT_EQ(pin->model().maxLength, 6);
    EXPECT_TRUE(pin->isSecured());
    EXPECT_EQ(confirm->model().icon, QStringLiteral("lock.shield"));
    EXPECT_EQ(confirm->model().placeholder, QStringLiteral("Confirm Password"));
    EXPECT_TRUE(confirm->model().showToggle);
}

// Typing passes through the length rule and the callback, while setText from the owner skips both.
// Code that writes the text itself must therefore respect the limit itself.
TEST(ThemedSecureFieldWidget, EachEditIsCutOnceAndOwnerWritesRunNothing) {
    QStringList reported;
    // The callback holds reported by reference, so the list is declared first and outlives the
    // view model.
    ThemedSecureFieldViewModel viewModel(ThemedSecureFieldModel::pin(QStringLiteral("PIN")), {}, {},
                                         [&](const QString& text) { reported << text; });
    ThemedSecureField field(&viewModel);
    // The field has to sit in a shown window before its input can take the keyboard focus.
    ASSERT_TRUE(ThemedTextTests::showInWindow(&field));
    auto* input = field.findChild<FormLineEdit*>(QStringLiteral("themedSecureField.input"));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->echoMode(), QLineEdit::Password);
    ASSERT_TRUE(ThemedTextTests::focusOn(input));
    // Seven keys give seven reports. The last key makes "12ab567", which is cut back to "12ab56"
    // and reported again although the stored text did not change.
    QTest::keyClicks(input, QStringLiteral("12ab567"));
    EXPECT_EQ(viewModel.text(), QStringLiteral("12ab56"));  // any characters, six of them
    EXPECT_EQ(input->text(), QStringLiteral("12ab56"));
    EXPECT_EQ(reported.size(), 7);
    EXPECT_EQ(reported.back(), QStringLiteral("12ab56"));
    reported.clear();
    // Nine characters pass the limit of six untouched, and the input shows them all.
    viewModel.setText(QStringLiteral("123456789"));
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_EQ(input->text(), QStringLiteral("123456789"));
}

// The button and toggleVisibility flip the same flag, and the echo mode follows it. Revealing
// changes how the text is drawn, not the text.
TEST(ThemedSecureFieldWidget, TheRevealButtonFlipsAndIsDisabledWithItsField) {
    ThemedSecureFieldViewModel viewModel(QStringLiteral("Password"), QStringLiteral("s3cret"));
    ThemedSecureField field(&viewModel);
    ASSERT_TRUE(ThemedTextTests::showInWindow(&field));
    auto* input = field.findChild<FormLineEdit*>(QStringLiteral("themedSecureField.input"));
    auto* reveal = field.findChild<FormSymbolButton*>(QStringLiteral("themedSecureField.reveal"));
    ASSERT_TRUE(input && reveal);
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    reveal->click();
    EXPECT_FALSE(viewModel.isSecured());
    EXPECT_EQ(input->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(input->text(), QStringLiteral("s3cret"));
    viewModel.toggleVisibility();
    EXPECT_TRUE(viewModel.isSecured());
    // One signal came from the click and one from toggleVisibility.
    EXPECT_EQ(changes.count(), 2);

    ThemedSecureFieldModel disabled = viewModel.model();
    disabled.isDisabled = true;
    viewModel.setModel(disabled);
    EXPECT_FALSE(input->isEnabled());
    EXPECT_FALSE(reveal->isEnabled());
    // Qt ignores click() on a disabled button, so the text must stay hidden.
    reveal->click();
    EXPECT_TRUE(viewModel.isSecured());
}

// Two ways of ending a presentation must wipe the text from both the view model and the input:
// closing the window, and calling clearSecureTexts on it.
TEST(ThemedSecureFieldWidget, TheTextIsClearedWhenItsWindowClosesOrItsPresentationCloses) {
    ThemedSecureFieldViewModel viewModel(QStringLiteral("Password"), QStringLiteral("hunter2"));
    // The text is revealed first, so that the later isSecured check shows closing also hides it
    // again.
    viewModel.toggleVisibility();
    auto window = std::make_unique<QWidget>();
    // The window is the parent and deletes the field, so there is no delete here. The view model
    // is declared before the window and outlives them both.
    auto* field = new ThemedSecureField(&viewModel, {}, window.get());
    ASSERT_TRUE(ThemedTextTests::showInWindow(window.get()));
    // Closing hides the window without destroying it, as delete-on-close is not set, so the field
    // can still be examined afterwards.
    window->close();
    EXPECT_EQ(viewModel.text(), QString());
    EXPECT_TRUE(viewModel.isSecured());
    EXPECT_EQ(field->input()->text(), QString());

    // A wiped field stays usable: a later write shows in the input again and gives the next step
    // something to clear.
    viewModel.setText(QStringLiteral("again"));
    EXPECT_EQ(field->input()->text(), QStringLiteral("again"));
    // Just the window is passed in, so the call has to find the secure field inside it and clear
    // the text through to the view model.
    clearSecureTexts(window.get());
    EXPECT_EQ(viewModel.text(), QString());
}

// The getter and setter lambdas refer to bound, which is declared before the field so that it
// outlives it. Two typed letters arrive through the setter and leave "pw" behind.
TEST(ThemedSecureFieldWidget, TheBindingReceivesEachEditAfterTheCut) {
    QString bound;
    std::unique_ptr<ThemedSecureField> field(ThemedSecureField::bound(
        QStringLiteral("Password"), StyledTextBinding{[&] { return bound; }, [&](const QString& text) { bound = text; }}));
    ASSERT_TRUE(ThemedTextTests::showInWindow(field.get()));
    ASSERT_TRUE(ThemedTextTests::focusOn(field->input()));
    QTest::keyClicks(field->input(), QStringLiteral("pw"));
    EXPECT_EQ(bound, QStringLiteral("pw"));
    // An owner's later write does not reach the binding.
    field->viewModel()->setText(QStringLiteral("other"));
    EXPECT_EQ(bound, QStringLiteral("pw"));
}

} // namespace
