// The themed text editor: the count and its colours, the length limit per
// write, the placeholder, and the border by error and focus.
#include "PeloxComponents/Kit/Themed/Text/ThemedTextEditor.h"
#include "ThemedTextTestSupport.h"
#include "testing/DefaultLocale.h"

#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;

// Below zero is an error, 0 to 9 is a warning, and 10 or more is the normal colour. The rows sit
// on both sides of the two borders: -1 and 0, then 9 and 10.
TEST(ThemedTextEditorCount, RemainingCharactersPickTheCountColour) {
    struct Case {
        int remaining;
        ColorRole color;
    };
    for (const Case& sample : {Case{-1, ColorRole::error}, Case{0, ColorRole::warning}, Case{9, ColorRole::warning},
                               Case{10, ColorRole::secondaryText}, Case{500, ColorRole::secondaryText}}) {
        SCOPED_TRACE(sample.remaining);
        EXPECT_EQ(themedCharacterCountColor(sample.remaining), sample.color);
    }
}

// The count belongs to the label row, so it needs both a label and showCharacterCount. Its colour
// follows the remaining characters.
TEST(ThemedTextEditorLook, TheLabelRowShowsTheCountOnlyWithALabel) {
    const ResolvedTheme theme = ThemedTextTests::textTestTheme();
    // 91 of 100 leaves 9, the last value below the warning border; the 90 characters set further
    // down leave 10 and return to the normal colour.
    std::unique_ptr<ThemedTextEditorViewModel> limited(
        ThemedTextEditorViewModel::withCharacterLimit(100, QString(91, QLatin1Char('x')), QStringLiteral("Bio")));
    ThemedTextEditorLook look = themedTextEditorLook(theme, {}, *limited, false);
    EXPECT_EQ(look.count, QStringLiteral("91/100"));
    EXPECT_EQ(look.countColor, ColorRole::warning);
    limited->setText(QString(90, QLatin1Char('x')));
    EXPECT_EQ(themedTextEditorLook(theme, {}, *limited, false).countColor, ColorRole::secondaryText);
    // An initial text past the limit is kept until the next edit.
    limited->setText(QString(120, QLatin1Char('x')));
    // setText does not cut, so 100 - 120 gives -20. The negative value is kept, since it is what
    // selects the error colour.
    EXPECT_EQ(limited->remainingCharacters(), -20);
    EXPECT_EQ(themedTextEditorLook(theme, {}, *limited, false).countColor, ColorRole::error);

    ThemedTextEditorModel unlabelled = ThemedTextEditorModel::make(QStringLiteral("Type"));
    // The count is switched on but there is no label, so none is shown. Adding a label to the same
    // model below makes it appear.
    unlabelled.showCharacterCount = true;
    ThemedTextEditorViewModel noLabel(unlabelled);
    EXPECT_FALSE(themedTextEditorLook(theme, {}, noLabel, false).count);
    unlabelled.label = QStringLiteral("Notes");
    noLabel.setModel(unlabelled);
    noLabel.setText(QStringLiteral("e\u0301t\u00e9"));  // three characters, four code units
    // With no limit the count stands alone, without a slash, and there is no remaining number.
    EXPECT_EQ(themedTextEditorLook(theme, {}, noLabel, false).count, QStringLiteral("3"));
    EXPECT_FALSE(noLabel.remainingCharacters());
}

// The count and the limit read as the user's locale writes numbers, the
// count alone as well as "42/100"; a negative limit is no limit, so the count
// stands alone and nothing counts down.
TEST(ThemedTextEditorLook, TheCountFollowsTheLocaleAndANegativeLimitShowsNone) {
    const ResolvedTheme theme = ThemedTextTests::textTestTheme();
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    struct Case {
        QLocale locale;
        std::optional<int> maxLength;
        int characters;
        std::optional<QString> count;
        std::optional<int> remaining;
    };
    // The rows vary one thing at a time: digit grouping by locale, a text over its limit (10,000 -
    // 12,345 = -2,345), and the kind of limit. Zero is a real limit and shows "0/0" with 0
    // remaining, whereas negative limits behave like no limit.
    const Case cases[] = {
        {english, 100, 42, QStringLiteral("42/100"), 58},
        {english, 2000, 1234, QStringLiteral("1,234/2,000"), 766},
        {german, 2000, 1234, QStringLiteral("1.234/2.000"), 766},
        {english, 10000, 12345, QStringLiteral("12,345/10,000"), -2345},
        {english, 0, 0, QStringLiteral("0/0"), 0},
        {english, -1, 7, QStringLiteral("7"), std::nullopt},
        {english, -50, 1500, QStringLiteral("1,500"), std::nullopt},
        {german, -50, 1500, QStringLiteral("1.500"), std::nullopt},
        {english, std::nullopt, 3, QStringLiteral("3"), std::nullopt},
    };
    for (const Case& sample : cases) {
        // An absent limit is traced as -999, a number no row uses as its limit.
        SCOPED_TRACE(sample.maxLength.value_or(-999));
        // The locale object is created before the look and lives until the end of the iteration,
        // so the row's locale is in force while the numbers are formatted.
        const Testing::DefaultLocale locale(sample.locale);
        ThemedTextEditorModel model = ThemedTextEditorModel::labelled(QStringLiteral("Notes"), QStringLiteral("Add"));
        model.maxLength = sample.maxLength;
        model.showCharacterCount = true;
        // The initial text is not cut by the constructor, which is why the row with 12,345
        // characters can exceed its limit of 10,000.
        ThemedTextEditorViewModel viewModel(model, QString(sample.characters, QLatin1Char('x')));
        const ThemedTextEditorLook look = themedTextEditorLook(theme, {}, viewModel, false);
        EXPECT_EQ(look.count, sample.count);
        EXPECT_EQ(viewModel.remainingCharacters(), sample.remaining);
        // This tests whether the optional is empty, not whether it is zero. The "0/0" row has a
        // value and is skipped, because 0 remaining calls for the warning colour.
        if (!sample.remaining) {
            EXPECT_EQ(look.countColor, ColorRole::secondaryText) << "no limit, no warning";
        }
    }
    // A negative limit keeps everything typed.
    ThemedTextEditorModel unlimited = ThemedTextEditorModel::withCharacterLimit(-1, QStringLiteral("Notes"));
    ThemedTextEditorViewModel viewModel(unlimited);
    // handleTextChange is the call that applies the limit, so a negative limit has to be tried
    // through it and not through setText.
    viewModel.handleTextChange(QStringLiteral("kept whole"));
    EXPECT_EQ(viewModel.text(), QStringLiteral("kept whole"));
}

// One view model is taken through idle, focused, failing, cleared and disabled states. The final
// flag of the look is focus, passed in by the caller.
TEST(ThemedTextEditorLook, BorderFillPaddingAndPlaceholder) {
    const ResolvedTheme theme = ThemedTextTests::textTestTheme();
    ThemedTextEditorModel model = ThemedTextEditorModel::labelled(QStringLiteral("Notes"), QStringLiteral("Add"));
    model.helperText = QStringLiteral("Optional");
    ThemedTextEditorViewModel viewModel(model);
    EXPECT_EQ(themedTextEditorLook(theme, {}, viewModel, false).surface.borderInk->role, ColorRole::separator);
    EXPECT_EQ(themedTextEditorLook(theme, {}, viewModel, true).surface.borderInk->role, ColorRole::brandPrimary);
    EXPECT_EQ(themedTextEditorLook(theme, {}, viewModel, false).placeholder, QStringLiteral("Add"));
    EXPECT_EQ(themedTextEditorLook(theme, {}, viewModel, false).helper, QStringLiteral("Optional"));
    // A single space counts as text. The placeholder gives way to anything non-empty, and the text
    // is not trimmed first.
    viewModel.setText(QStringLiteral(" "));
    EXPECT_FALSE(themedTextEditorLook(theme, {}, viewModel, false).placeholder);
    // The look is taken with focus on, so the border shows that the error wins over focus. The
    // error also takes the place of the helper text.
    viewModel.setError(QStringLiteral("Too short"));
    ThemedTextEditorLook look = themedTextEditorLook(theme, {}, viewModel, true);
    EXPECT_EQ(look.surface.borderInk->role, ColorRole::error);
    EXPECT_EQ(look.error, QStringLiteral("Too short"));
    EXPECT_FALSE(look.helper);
    viewModel.clearError();
    // Once the error is gone, the same focused look falls back to the brand border.
    EXPECT_EQ(themedTextEditorLook(theme, {}, viewModel, true).surface.borderInk->role, ColorRole::brandPrimary);
    EXPECT_EQ(themedTextEditorLook(theme, ThemedTextEditorTheme::small(), viewModel, false).padding,
              QMarginsF(12, 8, 12, 8));
    EXPECT_EQ(themedTextEditorLook(theme, ThemedTextEditorTheme::large(), viewModel, false).padding,
              QMarginsF(20, 16, 20, 16));
    model.isDisabled = true;
    viewModel.setModel(model);
    look = themedTextEditorLook(theme, {}, viewModel, false);
    EXPECT_EQ(look.surface.fill, (ThemedInk{ColorRole::tertiaryBackground, 0.5}));
    EXPECT_FALSE(look.inputEnabled);
}

// handleTextChange cuts, stores and then reports the cut text. It does not compare with the stored
// text first, so a listener must accept repeated values.
TEST(ThemedTextEditorViewModel, EveryWriteIsCutAndReportedEvenWhenUnchanged) {
    QStringList reported;
    ThemedTextEditorModel model = ThemedTextEditorModel::make({});
    model.maxLength = 100;
    ThemedTextEditorViewModel viewModel(model, {}, [&](const QString& text) { reported << text; });
    viewModel.handleTextChange(QString(150, QLatin1Char('a')));
    EXPECT_EQ(viewModel.characterCount(), 100);
    EXPECT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0].size(), 100);
    // Another 150 characters are cut to the same 100, so nothing new is stored, yet a second
    // report arrives.
    viewModel.handleTextChange(QString(150, QLatin1Char('a')));
    EXPECT_EQ(reported.size(), 2);
    // Zero keeps nothing, unlike a negative or missing limit. The changed model has to be handed
    // over again before the next edit sees it.
    model.maxLength = 0;
    viewModel.setModel(model);
    viewModel.handleTextChange(QStringLiteral("abc"));
    EXPECT_EQ(viewModel.text(), QString());
}

// Follows typing through the real editor: a key changes the input, the view model cuts the text,
// and the cut text goes back into the input. Writes by the owner go the other way and run no
// callback.
TEST(ThemedTextEditorWidget, TypingRunsTheRuleAndOwnerWritesShow) {
    QStringList reported;
    ThemedTextEditorModel model = ThemedTextEditorModel::withCharacterLimit(5, QStringLiteral("Note"));
    ThemedTextEditorViewModel viewModel(model, {}, [&](const QString& text) { reported << text; });
    ThemedTextEditor editor(&viewModel);
    ASSERT_TRUE(ThemedTextTests::showInWindow(&editor));
    auto* input = editor.findChild<QPlainTextEdit*>(QStringLiteral("themedTextEditor.editor"));
    auto* count = editor.findChild<ThemedTextLine*>(QStringLiteral("themedTextEditor.count"));
    ASSERT_TRUE(input && count);
    // No placeholder was given, so this is the preset's own text.
    EXPECT_EQ(input->placeholderText(), QStringLiteral("Enter text..."));
    ASSERT_TRUE(ThemedTextTests::focusOn(input));
    EXPECT_TRUE(viewModel.isFocused());
    // Seven keys give seven reports, but f and g are cut off again. The count ends at "5/5", and 0
    // remaining gives it the warning colour.
    QTest::keyClicks(input, QStringLiteral("abcdefg"));
    EXPECT_EQ(viewModel.text(), QStringLiteral("abcde"));
    EXPECT_EQ(input->toPlainText(), QStringLiteral("abcde"));
    EXPECT_EQ(reported.size(), 7);
    EXPECT_EQ(count->text(), QStringLiteral("5/5"));
    EXPECT_EQ(count->ink().role, ColorRole::warning);
    reported.clear();
    // The owner's write reaches the input without a report, so an owner that writes from inside
    // its own callback does not set off another one.
    viewModel.setText(QStringLiteral("xy"));
    EXPECT_EQ(input->toPlainText(), QStringLiteral("xy"));
    EXPECT_TRUE(reported.isEmpty());
}

} // namespace
