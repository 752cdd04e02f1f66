// The styled text field, the text area and the quick input bar: their looks
// by state, the mirrored binding, and typing, Return and focus in the bar.
#include "KitTestSupport.h"

#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "PeloxComponents/Kit/Forms/QuickInputBar.h"
#include "PeloxComponents/Kit/Forms/StyledFields.h"
#include "PeloxComponents/Kit/Forms/TextFields.h"

#include "testing/WaitUntil.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace KitTests;
using namespace PeloxComponents::Kit;

TEST(StyledTextFieldLook, ErrorBeforeFocusIconColumnAndToggle) {
    const StyledTextFieldTheme theme = StyledTextFieldTheme::standard();
    // The factory is given no parent here, so the test owns the result and deletes it once the
    // password checks are done.
    StyledTextFieldViewModel* password = StyledTextFieldViewModel::password();
    // A look is a snapshot of the view model, so it has to be made again after each round of
    // changes.
    FormFieldFrameLook look = styledTextFieldLook(theme, *password);
    EXPECT_TRUE(look.masksInput);
    EXPECT_EQ(look.toggleSymbol, QStringLiteral("eye.slash.fill"));
    EXPECT_EQ(look.icon, QStringLiteral("lock.fill"));
    EXPECT_EQ(look.iconColumn, 22);
    EXPECT_EQ(look.boxPadding, (EdgeInsets{14, 16, 14, 16}));
    EXPECT_EQ(look.boxSpacing, 12);
    // The toggle symbol shows the present state: the struck-out eye while the input is masked, the
    // open eye once it is readable.
    password->setShowPassword(true);
    password->setFocused(true);
    // An error that is present but has no text still counts as an error: the box takes the error
    // fill, and the look passes the empty message on. Focus is set as well, to show that it loses
    // the box but keeps the icon colour.
    password->setError(QString());
    look = styledTextFieldLook(theme, *password);
    EXPECT_FALSE(look.masksInput);
    EXPECT_EQ(look.toggleSymbol, QStringLiteral("eye.fill"));
    EXPECT_EQ(look.box.backgroundColor, theme.errorBackground) << "the error look wins over focus";
    EXPECT_EQ(look.iconColor, theme.iconFocusedColor) << "the icon still follows focus";
    EXPECT_EQ(look.error, QString());
    delete password;
    // A secure model always gets its button; a plain one never does.
    EXPECT_TRUE(StyledTextFieldModel::make(QStringLiteral("P"), {}, std::nullopt, true, false).showPasswordToggle);
    // The first flag makes the field secure and the second asks for the toggle. Here the toggle is
    // asked for on a field that is not secure, and the request is ignored.
    StyledTextFieldViewModel plain(StyledTextFieldModel::make(QStringLiteral("N"), {}, std::nullopt, false, true, true, true));
    look = styledTextFieldLook(theme, plain);
    EXPECT_FALSE(look.toggleSymbol);
    EXPECT_FALSE(look.showsCaption);
}

TEST(StyledTextFieldWidget, TheBindingFormMirrorsEveryEditAndReadsTheBindingOnShow) {
    QWidget window;
    QString bound = QStringLiteral("x");
    QList<QString> writes;
    // The bound form takes a getter and a setter instead of a view model and makes its own, which
    // the test reaches through viewModel() further down.
    StyledTextField* field = StyledTextField::bound(
        QStringLiteral("Search"),
        {[&bound] { return bound; },
         [&bound, &writes](const QString& text) {
             bound = text;
             writes.append(text);
         }},
        QStringLiteral("magnifyingglass"), false, &window);
    (new QVBoxLayout(&window))->addWidget(field);
    auto* input = field->findChild<FormLineEdit*>(QStringLiteral("field.input"));
    ASSERT_TRUE(input);
    EXPECT_EQ(input->text(), QStringLiteral("x"));
    // A plain variable cannot announce its change, so the field has no way to learn of this until
    // it reads the binding again.
    bound = QStringLiteral("y");
    window.show();
    EXPECT_EQ(input->text(), QStringLiteral("y")) << "the binding is read when the field comes on screen";
    input->clear();
    field->viewModel()->clear();
    // Emptying the field may itself write to the binding. Forgetting those writes after both
    // clears leaves the list with nothing but what typing causes.
    writes.clear();
    // Each key press writes the whole text so far, not the added letter, so three keys give three
    // growing entries.
    QTest::keyClicks(input, QStringLiteral("abc"));
    EXPECT_EQ(writes, (QList<QString>{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc")}));
    EXPECT_EQ(bound, QStringLiteral("abc"));
}

TEST(StyledTextFieldWidget, FocusChangesFadeTheBoxWhileThePlainTextFieldChangesAtOnce) {
    QWidget window;
    StyledTextFieldTheme quick = StyledTextFieldTheme::standard();
    // Long enough for the check right after the focus change to catch the fade, short enough to
    // wait for its end.
    quick.focusAnimation = ThemeAnimation::easeInOut(0.05);
    auto* styledModel = StyledTextFieldViewModel::name({}, &window);
    auto* styled = new StyledTextField(styledModel, quick, &window);
    auto* plainModel = new TextFieldViewModel(QStringLiteral("Plain"), QString(), &window);
    auto* plain = new PeloxTextField(plainModel, &window);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(styled);
    column->addWidget(plain);
    window.show();
    // Only the flags of the view models are set, so the looks can be tested without the window
    // having real keyboard focus.
    styledModel->setFocused(true);
    plainModel->setFocused(true);
    EXPECT_TRUE(styled->frame()->box()->isFading());
    EXPECT_FALSE(plain->frame()->box()->isFading());
    // Although the fade is still running, background() already reports its target and not an
    // in-between colour.
    EXPECT_EQ(styled->frame()->box()->background().borderColor, quick.focusedBorderColor);
    EXPECT_TRUE(Testing::waitUntil([&] { return !styled->frame()->box()->isFading(); }));
}

TEST(StyledTextAreaLook, PlaceholderOnlyWhileEmptyAndFocusBorder) {
    StyledTextAreaViewModel* notes = StyledTextAreaViewModel::notes();
    const StyledTextAreaTheme theme = StyledTextAreaTheme::standard();
    StyledTextAreaLook look = styledTextAreaLook(theme, *notes);
    EXPECT_EQ(look.placeholder, QStringLiteral("Add your notes here..."));
    EXPECT_EQ(look.minHeight, 100);
    EXPECT_EQ(look.box.borderColor, theme.borderColor);
    // A letter followed by a combining accent: two UTF-16 units but one character to the reader.
    // The count must therefore be 1, where QString::size() would say 2.
    notes->setText(QStringLiteral("e\u0301"));
    notes->setFocused(true);
    look = styledTextAreaLook(theme, *notes);
    EXPECT_FALSE(look.placeholder);
    EXPECT_EQ(look.box.borderColor, theme.focusedBorderColor);
    EXPECT_EQ(notes->characterCount(), 1);
    // This view model was made without a parent, so the test deletes it.
    delete notes;
    // The area is empty, but its model has no placeholder text, so the look offers none instead of
    // an empty one. The mark for a required field is independent of that.
    StyledTextAreaViewModel blank({QStringLiteral("Empty"), QString(), true, 50});
    EXPECT_FALSE(styledTextAreaLook(theme, blank).placeholder);
    EXPECT_EQ(styledTextAreaLook(theme, blank).marker, QStringLiteral("*"));
    // The middle one of the test theme's spacings 4, 8 and 12.
    EXPECT_EQ(StyledTextAreaTheme::fromTheme(*kitTheme()).spacing, 8);
}

TEST(QuickInputBarViewModel, ClearAndFieldWritesAlwaysReportTheChange) {
    QList<std::pair<QString, QString>> changes;
    // The bar reports in two ways: the callback gets the old and new text of each write, while the
    // changed signal is kept for real differences.
    QuickInputBarViewModel viewModel(QuickInputBarModel::singleLine(QStringLiteral("Ask")), QStringLiteral("hi"), {},
                                     [&changes](const QString& from, const QString& to) { changes.append({from, to}); });
    int notifications = 0;
    QObject::connect(&viewModel, &KitViewModel::changed, [&notifications] { ++notifications; });
    // The first clear goes from "hi" to empty and reaches both listeners. The second goes from
    // empty to empty and reaches only the callback, which gives two entries but one notification.
    viewModel.clear();
    viewModel.clear();
    EXPECT_EQ(changes, (QList<std::pair<QString, QString>>{{QStringLiteral("hi"), QString()}, {QString(), QString()}}));
    EXPECT_EQ(notifications, 1) << "clearing an empty text notifies nobody";
    EXPECT_FALSE(viewModel.hasText());
    // A single space counts as text; nothing is trimmed before the check.
    viewModel.setText(QStringLiteral(" "));
    EXPECT_TRUE(viewModel.hasText());
}

TEST(QuickInputBarPlate, FocusFillAndBorderUnlessGlass) {
    const QuickInputBarTheme theme = QuickInputBarTheme::solid();
    const KitBackground rest = quickInputBarPlate(theme, false);
    const KitBackground focus = quickInputBarPlate(theme, true);
    EXPECT_EQ(rest.backgroundColor, theme.backgroundColor);
    EXPECT_EQ(focus.backgroundColor, theme.focusBackgroundColor);
    // At rest the border is not missing but fully transparent, so the two states differ only in
    // the opacity of the same colour.
    EXPECT_EQ(rest.borderColor, theme.focusBorderColor.opacity(0));
    EXPECT_EQ(focus.borderColor, theme.focusBorderColor.opacity(0.3));
    EXPECT_EQ(rest.shape, GlassShape::capsule());
    EXPECT_EQ(quickInputBarPlate(QuickInputBarTheme::rounded(), false).shape, GlassShape::rect(16));
    QuickInputBarTheme glass = theme;
    glass.usesGlassEffect = true;
    // With glass on, focus has no effect on the plate: both calls must give equal backgrounds.
    EXPECT_EQ(quickInputBarPlate(glass, false), quickInputBarPlate(glass, true));
    // The trailing underscore is needed because inline is a C++ keyword.
    EXPECT_EQ(QuickInputBarTheme::inline_().horizontalPadding, 8);
}

TEST(QuickInputBarWidget, ReturnSubmitsTheUntrimmedTextAndFocusIsReported) {
    QWidget window;
    QList<QString> submitted;
    QList<bool> focus;
    auto* viewModel = new QuickInputBarViewModel(
        QuickInputBarModel::singleLine(QStringLiteral("Ask")), {},
        [&submitted](const QString& text) { submitted.append(text); }, {},
        [&focus](bool focused) { focus.append(focused); }, &window);
    auto* bar = new QuickInputBar(viewModel, std::nullopt, nullptr, nullptr, &window);
    // A second widget that can take the focus, so the test can make the bar lose it.
    auto* other = new QLineEdit(&window);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(bar);
    column->addWidget(other);
    window.show();
    // Looked up as a plain QWidget by its object name, because both kinds of field use the same
    // name; the multi-line bar has a QPlainTextEdit there.
    QWidget* field = bar->findChild<QWidget*>(QStringLiteral("quickInputBar.field"));
    ASSERT_TRUE(field);
    viewModel->setFocused(true);
    EXPECT_FALSE(field->hasFocus()) << "the flag never moves focus";
    // The click is sent to the plate, not to the field, so the plate has to pass the focus on.
    QTest::mouseClick(bar->plate(), Qt::LeftButton, {}, QPoint(2, 2));
    // Real focus depends on the window becoming active, which can take some turns of the event
    // loop.
    ASSERT_TRUE(Testing::waitUntil([&] { return bar->fieldHasFocus(); }));
    QTest::keyClicks(field, QStringLiteral(" hi "));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(submitted, QList<QString>{QStringLiteral(" hi ")});
    EXPECT_EQ(viewModel->text(), QStringLiteral(" hi ")) << "the bar does not clear on submit";
    other->setFocus();
    ASSERT_TRUE(Testing::waitUntil([&] { return !bar->fieldHasFocus(); }));
    // Setting the flag earlier and then really gaining focus yield a single true between them, as
    // the state did not change the second time.
    EXPECT_EQ(focus, (QList<bool>{true, false}));
}

TEST(QuickInputBarWidget, TheVerticalFieldGrowsByLines) {
    QWidget window;
    auto* viewModel = QuickInputBarViewModel::multiline(QStringLiteral("Note"), {}, &window);
    auto* bar = new QuickInputBar(viewModel, QuickInputBarTheme::rounded(), nullptr, nullptr, &window);
    (new QVBoxLayout(&window))->addWidget(bar);
    window.resize(300, 200);
    window.show();
    auto* lines = bar->findChild<QPlainTextEdit*>(QStringLiteral("quickInputBar.field"));
    ASSERT_TRUE(lines);
    // Measured after show(), when the layout has given the field its real height for one line.
    const int oneLine = lines->height();
    // Set through the view model and not typed, so the field has to take over the text and adjust
    // its height in the same step. The lines are too short to wrap, so only the line breaks add
    // height.
    viewModel->setText(QStringLiteral("one\ntwo\nthree"));
    // Three lines are compared with twice the height of one and not three times, because margins
    // around the text do not repeat with each line.
    EXPECT_GT(lines->height(), 2 * oneLine);
    EXPECT_EQ(lines->toPlainText(), QStringLiteral("one\ntwo\nthree"));
}

} // namespace
