// The themed text field: its look by size, style and state, the
// text-change rule, and the wiring of typing, clearing, submitting and focus.
#include "PeloxComponents/Kit/Forms/FormFieldFrame.h"
#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "PeloxComponents/Kit/Forms/StyledFields.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedTextField.h"
#include "ThemedTextTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using FieldStyle = ThemedTextFieldTheme::Style;
using FieldSize = ThemedTextFieldTheme::Size;
using FieldBorder = ThemedFieldSurfaceLook::Border;

// The size picks four font roles, the paddings and the corner radius together, while the two
// spacings stay the same for the three sizes.
TEST(ThemedTextFieldLook, SizesPickFontsPaddingsAndRadii) {
    const ResolvedTheme theme = ThemedTextTests::textTestTheme();  // corners 4, 8, 12; spacing XS 4, small 8
    struct Case {
        FieldSize size;
        FontRole label, input, icon, message;
        double vertical, horizontal, radius;
    };
    const Case cases[] = {
        {FieldSize::small, FontRole::caption, FontRole::subheadline, FontRole::subheadline, FontRole::caption2, 8, 10, 4},
        {FieldSize::regular, FontRole::subheadline, FontRole::body, FontRole::body, FontRole::caption, 12, 14, 8},
        {FieldSize::large, FontRole::body, FontRole::headline, FontRole::title3, FontRole::footnote, 16, 18, 12},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.size));
        // The two flags at the end are focus and whether there is text. Both are off, so just the
        // size can affect the values checked here.
        const ThemedTextFieldLook look =
            themedTextFieldLook(theme, {FieldStyle::outlined, sample.size}, ThemedTextFieldModel::make({}), false, false);
        EXPECT_EQ(look.labelFont, sample.label);
        EXPECT_EQ(look.inputFont, sample.input);
        EXPECT_EQ(look.iconFont, sample.icon);
        EXPECT_EQ(look.messageFont, sample.message);
        // QMarginsF starts with the left side, so the horizontal value comes first: the small size
        // gives (10, 8, 10, 8).
        EXPECT_EQ(look.rowPadding, QMarginsF(sample.horizontal, sample.vertical, sample.horizontal, sample.vertical));
        EXPECT_EQ(look.surface.cornerRadius, sample.radius);
        EXPECT_EQ(look.stackSpacing, 4);
        EXPECT_EQ(look.rowSpacing, 8);
        // The underlined style is square whatever the size.
        EXPECT_EQ(themedTextFieldLook(theme, {FieldStyle::underlined, sample.size}, {}, false, false).surface.cornerRadius, 0);
    }
}

// A table over style, focus and error. The label colour reacts to an error but not to focus, while
// the icon colour reacts to both, with the error ranking higher.
TEST(ThemedTextFieldLook, StylesAndStatesPickBorderAndColours) {
    const ResolvedTheme theme = ThemedTextTests::textTestTheme();
    ThemedTextFieldModel idle = ThemedTextFieldModel::labelled(QStringLiteral("Name"), QStringLiteral("Your name"));
    idle.icon = QStringLiteral("person");
    // The failing model is a copy of the idle one plus a message, so differences between their
    // rows come from the error alone.
    ThemedTextFieldModel failing = idle;
    failing.errorMessage = QStringLiteral("Required");
    // In the expected values an empty borderColor or fill means that nothing is drawn there, not
    // that the value goes unchecked; the loop compares presence first.
    struct Case {
        const char* name;
        FieldStyle style;
        // Rows point at the two local models instead of copying them, so those must stay alive for
        // as long as the table.
        const ThemedTextFieldModel* model;
        bool focused;
        FieldBorder border;
        std::optional<ColorRole> borderColor;
        double borderWidth;
        std::optional<ColorRole> fill;
        ColorRole label;
        ColorRole icon;
    };
    // The styles treat states differently. Outlined and underlined go from width 1 to 2 on focus.
    // Filled keeps width 2 and merely gains a colour on focus, so its size does not shift; its
    // error shows in the label and icon alone. Plain draws no border in any state listed.
    const Case cases[] = {
        {"outlined idle", FieldStyle::outlined, &idle, false, FieldBorder::insetStroke, ColorRole::inputBorder, 1, {},
         ColorRole::secondaryText, ColorRole::tertiaryText},
        {"outlined focused", FieldStyle::outlined, &idle, true, FieldBorder::insetStroke, ColorRole::brandPrimary, 2, {},
         ColorRole::secondaryText, ColorRole::brandPrimary},
        {"outlined error wins over focus", FieldStyle::outlined, &failing, true, FieldBorder::insetStroke, ColorRole::error, 2,
         {}, ColorRole::error, ColorRole::error},
        {"filled idle: clear border", FieldStyle::filled, &idle, false, FieldBorder::insetStroke, std::nullopt, 2,
         ColorRole::inputBackground, ColorRole::secondaryText, ColorRole::tertiaryText},
        {"filled focused", FieldStyle::filled, &idle, true, FieldBorder::insetStroke, ColorRole::brandPrimary, 2,
         ColorRole::inputBackground, ColorRole::secondaryText, ColorRole::brandPrimary},
        {"filled error leaves the border", FieldStyle::filled, &failing, false, FieldBorder::insetStroke, std::nullopt, 2,
         ColorRole::inputBackground, ColorRole::error, ColorRole::error},
        {"underlined idle", FieldStyle::underlined, &idle, false, FieldBorder::underline, ColorRole::inputBorder, 1, {},
         ColorRole::secondaryText, ColorRole::tertiaryText},
        {"underlined focused thickens", FieldStyle::underlined, &idle, true, FieldBorder::underline, ColorRole::brandPrimary, 2,
         {}, ColorRole::secondaryText, ColorRole::brandPrimary},
        {"plain has no border", FieldStyle::plain, &failing, true, FieldBorder::none, std::nullopt, 1, {}, ColorRole::error,
         ColorRole::error},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        const ThemedTextFieldLook look = themedTextFieldLook(theme, {sample.style, FieldSize::regular}, *sample.model,
                                                             sample.focused, false);
        EXPECT_EQ(look.surface.border, sample.border);
        EXPECT_EQ(look.surface.borderInk.has_value(), sample.borderColor.has_value());
        // Both optionals are checked before they are read. If just one is set, the presence check
        // above has already failed, and this guard avoids reading an empty one.
        if (sample.borderColor && look.surface.borderInk) {
            EXPECT_EQ(look.surface.borderInk->role, *sample.borderColor);
        }
        // A width means nothing without a border, so the 1 in the plain row is a filler that is
        // never compared.
        if (sample.border != FieldBorder::none) {
            EXPECT_EQ(look.surface.borderWidth, sample.borderWidth);
        }
        EXPECT_EQ(look.surface.fill.has_value(), sample.fill.has_value());
        EXPECT_EQ(look.labelColor, sample.label);
        EXPECT_EQ(look.iconColor, sample.icon);
    }
}

// There is one message line for two texts. An error present in the model takes it over from the
// helper, even when the error is empty, and colours the label as well.
TEST(ThemedTextFieldLook, TheErrorLineReplacesTheHelperLine) {
    const ResolvedTheme theme = ThemedTextTests::textTestTheme();
    ThemedTextFieldModel model = ThemedTextFieldModel::make(QStringLiteral("Email"));
    // With neither helper nor error the message is absent, and so is the label. That differs from
    // the empty but present message checked further down.
    EXPECT_FALSE(themedTextFieldLook(theme, {}, model, false, false).message);
    EXPECT_FALSE(themedTextFieldLook(theme, {}, model, false, false).label);
    model.helperText = QStringLiteral("We never share it");
    ThemedTextFieldLook look = themedTextFieldLook(theme, {}, model, false, false);
    EXPECT_EQ(look.message, QStringLiteral("We never share it"));
    EXPECT_EQ(look.messageColor, ColorRole::tertiaryText);
    model.errorMessage = QString();  // present but empty: still an error
    look = themedTextFieldLook(theme, {}, model, false, false);
    // This comparison fails for an absent message: an optional equals QString() only if it holds
    // an empty string. The line is kept and is empty.
    EXPECT_EQ(look.message, QString());
    EXPECT_TRUE(look.messageIsError);
    EXPECT_EQ(look.messageColor, ColorRole::error);
    EXPECT_EQ(look.labelColor, ColorRole::error);
    // The clear button needs focus and text; disabled dims to 0.6.
    EXPECT_FALSE(themedTextFieldLook(theme, {}, model, false, true).showsClearButton);
    // Focus without text is not enough, just as text without focus was not in the check above.
    // Both flags must be on for the button to show.
    EXPECT_FALSE(themedTextFieldLook(theme, {}, model, true, false).showsClearButton);
    EXPECT_TRUE(themedTextFieldLook(theme, {}, model, true, true).showsClearButton);
    model.isDisabled = true;
    // Disabling dims the whole field through its opacity; the editor and the secure field change
    // their fill to 0.5 instead.
    EXPECT_EQ(themedTextFieldLook(theme, {}, model, false, false).opacity, 0.6);
    EXPECT_FALSE(themedTextFieldLook(theme, {}, model, false, false).inputEnabled);
}

// handleTextChange cuts to whole characters, stores the result and reports what was stored, not
// what was typed.
TEST(ThemedTextFieldViewModel, TheTextRuleCutsStoresAndReportsOnce) {
    struct Case {
        const char* name;
        std::optional<int> maxLength;
        QString typed;
        QString stored;
    };
    // In the accent row the typed text has five characters in six code units. The limit of 3 keeps
    // a, the accented e and b, which is four code units.
    const Case cases[] = {
        {"no limit", std::nullopt, QStringLiteral("hello"), QStringLiteral("hello")},
        {"cut to three characters, accent kept", 3, QStringLiteral("ae\u0301bcd"), QStringLiteral("ae\u0301b")},
        {"zero keeps nothing", 0, QStringLiteral("abc"), QString()},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        QStringList reported;
        ThemedTextFieldModel model = ThemedTextFieldModel::make({});
        model.maxLength = sample.maxLength;
        // The arguments after the model are the initial text, the submit callback and the change
        // callback. The two empty braces skip the first two.
        ThemedTextFieldViewModel viewModel(model, {}, {}, [&](const QString& text) { reported << text; });
        viewModel.handleTextChange(sample.typed);
        EXPECT_EQ(viewModel.text(), sample.stored);
        // Comparing the whole list checks two things at once: there was exactly one report, and it
        // carried the cut text. For the zero limit that is a list holding one empty string.
        EXPECT_EQ(reported, QStringList{sample.stored});
    }
}

// The setters compare before they signal, so writing back the current text, focus or model costs
// no update. Setting and clearing an error are real model changes and signal once each.
TEST(ThemedTextFieldViewModel, EqualWritesAreSilentAndErrorsSignalOnce) {
    ThemedTextFieldViewModel viewModel(QStringLiteral("Name"), QStringLiteral("Ada"));
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    viewModel.setText(QStringLiteral("Ada"));
    viewModel.setFocused(false);
    // Passing the view model its own model is the plainest equal write, and it must not signal.
    viewModel.setModel(viewModel.model());
    EXPECT_EQ(changes.count(), 0);
    viewModel.setError(QStringLiteral("Taken"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(viewModel.model().errorMessage, QStringLiteral("Taken"));
    viewModel.clearError();
    EXPECT_EQ(changes.count(), 2);
    EXPECT_FALSE(viewModel.model().errorMessage);
    // Function objects cannot be compared with each other, so the setter cannot tell that an empty
    // callback replaces an empty one. It signals regardless.
    viewModel.setOnSubmit({});
    EXPECT_EQ(changes.count(), 3);  // callbacks always signal
}

// The factories hand over raw pointers, which the unique_ptrs own from here on. The presets differ
// in symbol, placeholder and the secure flag.
TEST(ThemedTextFieldFactories, CarryTheirSymbolsAndPlaceholders) {
    std::unique_ptr<ThemedTextFieldViewModel> email(ThemedTextFieldViewModel::email());
    std::unique_ptr<ThemedTextFieldViewModel> password(ThemedTextFieldViewModel::password());
    std::unique_ptr<ThemedTextFieldViewModel> search(ThemedTextFieldViewModel::search());
    EXPECT_EQ(email->model().icon, QStringLiteral("envelope"));
    EXPECT_EQ(email->model().placeholder, QStringLiteral("Email"));
    EXPECT_EQ(password->model().icon, QStringLiteral("lock"));
    EXPECT_TRUE(password->model().isSecure);
    EXPECT_EQ(search->model().icon, QStringLiteral("magnifyingglass"));
    // Fails if the search preset carries a label, a limit or the disabled flag. The three are
    // joined in one check, so a failure does not tell which it was.
    EXPECT_FALSE(search->model().label || search->model().maxLength || search->model().isDisabled);
}

// Covers the loop between input and view model. Writing the cut text back changes the input again,
// and that second change must not be reported as another edit.
TEST(ThemedTextFieldWidget, EachChangeReachesOnTextChangeOnceAfterTheCut) {
    QStringList reported;
    ThemedTextFieldModel model = ThemedTextFieldModel::make(QStringLiteral("Code"));
    model.maxLength = 3;
    ThemedTextFieldViewModel viewModel(model, {}, {}, [&](const QString& text) { reported << text; });
    ThemedTextField field(&viewModel);
    ASSERT_TRUE(ThemedTextTests::showInWindow(&field));
    auto* input = field.findChild<FormLineEdit*>(QStringLiteral("themedTextField.input"));
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(ThemedTextTests::focusOn(input));
    // The first three keys fit within the limit. The fourth makes "abcd", which is stored as "abc"
    // and written back to the input, so four keys give four reports and not five.
    QTest::keyClicks(input, QStringLiteral("abcd"));
    EXPECT_EQ(viewModel.text(), QStringLiteral("abc"));
    EXPECT_EQ(input->text(), QStringLiteral("abc"));
    // "abcd" was cut back to "abc": that change reports "abc" once more.
    EXPECT_EQ(reported, (QStringList{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc"),
                                     QStringLiteral("abc")}));

    // The owner's write runs the rule once too, and shows in the input.
    reported.clear();
    // setText applies the limit and reports here, unlike setText on the secure field and the
    // editor, which stores the text as given and stays silent.
    viewModel.setText(QStringLiteral("wxyz"));
    EXPECT_EQ(viewModel.text(), QStringLiteral("wxy"));
    EXPECT_EQ(input->text(), QStringLiteral("wxy"));
    EXPECT_EQ(reported, QStringList{QStringLiteral("wxy")});
}

// Walks through one session in order: unfocused, focused, submitted, cleared. The order matters,
// because the clear button needs both focus and text, and the click removes the text.
TEST(ThemedTextFieldWidget, ClearButtonSubmitAndFocusMirror) {
    QStringList reported;
    int submits = 0;
    ThemedTextFieldViewModel viewModel(ThemedTextFieldModel::make(QStringLiteral("Search")), QStringLiteral("spy"),
                                       [&] { ++submits; }, [&](const QString& text) { reported << text; });
    ThemedTextField field(&viewModel);
    auto* input = field.findChild<FormLineEdit*>(QStringLiteral("themedTextField.input"));
    auto* clear = field.findChild<FormSymbolButton*>(QStringLiteral("themedTextField.clear"));
    ASSERT_TRUE(input && clear);
    // isVisibleTo asks whether the button would show if the field did. Plain isVisible would be
    // false for any child here, since the field is not on screen yet.
    EXPECT_FALSE(clear->isVisibleTo(&field));  // unfocused, even with text
    ASSERT_TRUE(ThemedTextTests::showInWindow(&field));
    ASSERT_TRUE(ThemedTextTests::focusOn(input));
    EXPECT_TRUE(viewModel.isFocused());
    // The field is on screen now, so isVisible has meaning. Focus has arrived and the text is
    // "spy", which meets both conditions.
    EXPECT_TRUE(clear->isVisible());
    // Return runs the submit callback once and leaves the text as it is.
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(viewModel.text(), QStringLiteral("spy"));
    // The click empties the text through the change rule, so the owner hears of it like any other
    // edit. With no text left, the button hides itself.
    clear->click();
    EXPECT_EQ(viewModel.text(), QString());
    // Expects a list holding one empty string, which is not the same as an empty list: clearing is
    // reported exactly once, and the submit before it added nothing.
    EXPECT_EQ(reported, QStringList{QString()});
    EXPECT_FALSE(clear->isVisible());
    // Writing the flag does not move the keyboard focus.
    viewModel.setFocused(false);
    // The flag mirrors the keyboard focus in one direction. The input tells the view model, but
    // changing the flag leaves the input focused, so it cannot be used to dismiss the keyboard.
    EXPECT_TRUE(input->hasFocus());
}

// The bound form needs no view model from the caller. The getter supplies the text shown at first,
// and the setter receives the edits.
TEST(ThemedTextFieldWidget, TheBindingFormWritesEveryEditBack) {
    QString bound = QStringLiteral("start");
    // Both lambdas refer to bound, so it is declared first and outlives the field.
    std::unique_ptr<ThemedTextField> field(ThemedTextField::bound(
        QStringLiteral("Name"), StyledTextBinding{[&] { return bound; }, [&](const QString& text) { bound = text; }}));
    ASSERT_TRUE(ThemedTextTests::showInWindow(field.get()));
    auto* input = field->findChild<FormLineEdit*>(QStringLiteral("themedTextField.input"));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->text(), QStringLiteral("start"));
    ASSERT_TRUE(ThemedTextTests::focusOn(input));
    // The key lands after the text that came from the getter, and the setter receives the full new
    // text "start!", not just the added character.
    QTest::keyClicks(input, QStringLiteral("!"));
    EXPECT_EQ(bound, QStringLiteral("start!"));
}

// Follows the label, the message and the enabled state from the model into the child widgets,
// including changes made after the field was built.
TEST(ThemedTextFieldWidget, ADisabledModelBlocksInputAndShowsTheModelsTexts) {
    ThemedTextFieldModel model = ThemedTextFieldModel::labelled(QStringLiteral("Name"), QStringLiteral("Your name"));
    model.helperText = QStringLiteral("As on your passport");
    ThemedTextFieldViewModel viewModel(model);
    ThemedTextField field(&viewModel);
    ASSERT_TRUE(ThemedTextTests::showInWindow(&field));
    auto* label = field.findChild<ThemedTextLine*>(QStringLiteral("themedTextField.label"));
    auto* message = field.findChild<ThemedTextLine*>(QStringLiteral("themedTextField.message"));
    ASSERT_TRUE(label && message);
    EXPECT_EQ(label->text(), QStringLiteral("Name"));
    EXPECT_EQ(message->text(), QStringLiteral("As on your passport"));
    // The same message widget switches from the helper to the error, in both text and colour.
    viewModel.setError(QStringLiteral("Required"));
    EXPECT_EQ(message->text(), QStringLiteral("Required"));
    EXPECT_EQ(message->ink().role, ColorRole::error);
    // This local model has no error message, so handing it over also replaces the "Required" set
    // above. The check that follows looks at the disabled state alone.
    model.isDisabled = true;
    viewModel.setModel(model);
    EXPECT_FALSE(field.findChild<FormLineEdit*>(QStringLiteral("themedTextField.input"))->isEnabled());
}

} // namespace
