// The preview pages of the secure field, the text editor and the text field.
#include "PeloxComponents/Kit/Themed/Presentations/PresentationPreviews.h"

#include "PeloxComponents/Kit/Themed/Presentations/PreviewParts.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedSecureField.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedTextEditor.h"
#include "PeloxComponents/Kit/Themed/Text/ThemedTextField.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QVBoxLayout>

#include <vector>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

// Turns a page number into a column of sample inputs for three kinds of text input. Each public
// function picks a case, fills in models and wraps each sample in a factory that builds nothing
// yet. inputPage then hands those factories to PreviewParts::page, whose callback runs each one
// with the page as parent, so models must be complete before they are wrapped. The samples share
// this fixed width, and no state is kept between calls.
constexpr int inputSampleWidth = 420;

// A page of samples, each made by `make` with the page as parent.
template <typename Make>
QWidget* inputPage(const QString& objectName, const QString& heading, int spacing, bool scrolls,
                   const std::vector<Make>& samples) {
    // The callback borrows the list by reference, and callers pass a temporary vector that dies
    // when their return statement ends. PreviewParts::page therefore has to run the callback
    // before it returns; keeping it for later would leave a dangling reference.
    return PreviewParts::page(objectName, heading, spacing, scrolls, [&samples](QWidget* page, QVBoxLayout* column) {
        for (const Make& make : samples) {
            // The sample does not exist before this call, so naming, sizing and placing it must
            // follow. Samples appear in the order of the list.
            QWidget* sample = make(page);
            // The suffix is added to the name the widget already has, so "x" becomes "x.preview"
            // and can be told apart from the same control used elsewhere. Setting the name
            // outright would lose the part that identifies the control.
            sample->setObjectName(sample->objectName() + QStringLiteral(".preview"));
            // A fixed width sets both the minimum and the maximum, so the layout can neither
            // stretch nor squeeze the sample; its height stays free.
            sample->setFixedWidth(inputSampleWidth);
            column->addWidget(sample, 0, Qt::AlignHCenter);
        }
    });
}

using MakeSample = std::function<QWidget*(QWidget*)>;

// Returns a factory, not a widget, because the page that will be the parent does not exist yet.
// The model and text are taken by value and moved into the closure, so later changes to the
// caller's model have no effect on the sample.
MakeSample secureSample(ThemedSecureFieldModel model, QString text = {},
                        ThemedSecureFieldTheme::Size size = ThemedSecureFieldTheme::Size::medium) {
    return [model = std::move(model), text = std::move(text), size](QWidget* page) -> QWidget* {
        // The captures are const inside the lambda, so model and text are read and not used up,
        // and a second call would build another field from the same values. The page goes to both
        // the view model and the widget.
        return new ThemedSecureField(new ThemedSecureFieldViewModel(model, text, {}, {}, page), {size}, page);
    };
}

// Sets what the samples on pages 3 to 6 have in common. Label, helper text and error message keep
// the model's defaults, and a case that needs them assigns them on the returned copy.
ThemedSecureFieldModel secureModel(const QString& placeholder, const char* icon) {
    ThemedSecureFieldModel model;
    model.placeholder = placeholder;
    // The icon name is read one byte per character, so it has to stay within Latin-1.
    model.icon = QString::fromLatin1(icon);
    model.showToggle = true;
    return model;
}

// Works like secureSample: the values are stored now and the editor is built when inputPage
// supplies the page. The size affects the theme alone; the minimum height travels in the model, so
// a case that changes one must choose the other itself.
MakeSample editorSample(ThemedTextEditorModel model, QString text = {},
                        ThemedTextEditorTheme::Size size = ThemedTextEditorTheme::Size::medium) {
    return [model = std::move(model), text = std::move(text), size](QWidget* page) -> QWidget* {
        return new ThemedTextEditor(new ThemedTextEditorViewModel(model, text, {}, page), {size}, page);
    };
}

// A label of std::nullopt gives an editor without one, as on the sizes page.
ThemedTextEditorModel editorModel(const QString& placeholder, std::optional<QString> label, double minHeight = 100) {
    ThemedTextEditorModel model = ThemedTextEditorModel::labelled(std::move(label), placeholder);
    // Assigned after labelled() so that it replaces whatever height that function chose; with no
    // third argument the result is 100.
    model.minHeight = minHeight;
    return model;
}

// Takes a whole theme where the other two helpers take a size, because text fields vary in style
// as well.
MakeSample fieldSample(ThemedTextFieldModel model, QString text = {}, ThemedTextFieldTheme theme = {}) {
    return [model = std::move(model), text = std::move(text), theme](QWidget* page) -> QWidget* {
        return new ThemedTextField(new ThemedTextFieldViewModel(model, text, {}, {}, page), theme, page);
    };
}

} // namespace

// Pages 2 to 6 have their own case; any other number, including 1, 0 and negatives, falls to the
// default page. The pages share one object name, so the name does not tell which page is shown.
QWidget* makeThemedSecureFieldPreviewPage(int page) {
    const QString id = QStringLiteral("themed-secure-field");
    using Size = ThemedSecureFieldTheme::Size;
    switch (page) {
    case 2:
        // MakeSample is spelled out because a braced list gives the compiler nothing to deduce the
        // element type from. The {} before Size::small fills the text argument so that the size
        // can be reached, while the middle sample relies on the default of medium.
        return inputPage<MakeSample>(id, QObject::tr("Secure Field Sizes"), 16, false,
                                     {secureSample(ThemedSecureFieldModel::password(QObject::tr("Small")), {}, Size::small),
                                      secureSample(ThemedSecureFieldModel::password(QObject::tr("Medium"))),
                                      secureSample(ThemedSecureFieldModel::password(QObject::tr("Large")), {}, Size::large)});
    case 3: {
        // QObject::tr runs while the page is being built, so a page already on screen keeps its
        // wording if the language changes later.
        ThemedSecureFieldModel first = secureModel(QObject::tr("Enter password"), "lock"_symbol);
        first.label = QObject::tr("Password");
        first.helperText = QObject::tr("Must be at least 8 characters");
        ThemedSecureFieldModel second = secureModel(QObject::tr("Confirm password"), "lock"_symbol);
        second.label = QObject::tr("Confirm Password");
        second.helperText = QObject::tr("Re-enter your password");
        return inputPage<MakeSample>(id, QObject::tr("With Labels & Helper Text"), 16, false,
                                     {secureSample(first), secureSample(second)});
    }
    // The messages are fixed strings put straight into the models. Nothing here compares the two
    // fields or checks their content, so "sunlight" is sample text and does not trigger the
    // mismatch message.
    case 4: {
        ThemedSecureFieldModel first = secureModel(QObject::tr("Password"), "lock"_symbol);
        first.label = QObject::tr("Password");
        first.errorMessage = QObject::tr("Password is required");
        ThemedSecureFieldModel second = secureModel(QObject::tr("Confirm Password"), "lock"_symbol);
        second.label = QObject::tr("Confirm Password");
        second.errorMessage = QObject::tr("Passwords do not match");
        return inputPage<MakeSample>(id, QObject::tr("Error States"), 16, false,
                                     {secureSample(first), secureSample(second, QStringLiteral("sunlight"))});
    }
    // Size, toggle and starting text are the same in the four samples, which leaves the icon and
    // placeholder as the differences.
    case 5:
        return inputPage<MakeSample>(id, QObject::tr("Different Icons"), 16, false,
                                     {secureSample(secureModel(QObject::tr("Password"), "lock"_symbol)),
                                      secureSample(secureModel(QObject::tr("Confirm Password"), "lock.shield"_symbol)),
                                      secureSample(secureModel(QObject::tr("PIN"), "number"_symbol)),
                                      secureSample(secureModel(QObject::tr("Passphrase"), "key"_symbol))});
    case 6: {
        ThemedSecureFieldModel without = secureModel(QObject::tr("Without toggle"), "lock"_symbol);
        // Must come after secureModel, which turns the toggle on, and before secureSample copies
        // the model.
        without.showToggle = false;
        return inputPage<MakeSample>(
            id, QObject::tr("Visibility Toggle"), 16, false,
            {secureSample(secureModel(QObject::tr("With toggle (default)"), "lock"_symbol), QStringLiteral("meadowlark123")),
             secureSample(without, QStringLiteral("meadowlark123"))});
    }
    // These samples take their view models from the ready-made factories, so this page shows their
    // presets and bypasses secureModel. Each lambda has its own type and is converted to
    // MakeSample as the list is built.
    default:
        return inputPage<MakeSample>(
            id, QObject::tr("Themed Secure Fields"), 16, false,
            {[](QWidget* parent) -> QWidget* { return new ThemedSecureField(ThemedSecureFieldViewModel::password({}, {}, parent), {}, parent); },
             [](QWidget* parent) -> QWidget* {
                 return new ThemedSecureField(ThemedSecureFieldViewModel::confirmPassword({}, {}, parent), {}, parent);
             },
             [](QWidget* parent) -> QWidget* { return new ThemedSecureField(ThemedSecureFieldViewModel::pin({}, {}, parent), {}, parent); }});
    }
}

// Follows the same page numbering as the secure fields, but Size now means the editor's enum.
// Pages 2 to 6 ask for scrolling and the default page does not.
QWidget* makeThemedTextEditorPreviewPage(int page) {
    const QString id = QStringLiteral("themed-text-editor");
    using Size = ThemedTextEditorTheme::Size;
    switch (page) {
    case 2:
        // Height and size are paired by hand: 60 with small, the default 100 with medium and 150
        // with large.
        return inputPage<MakeSample>(id, QObject::tr("Text Editor Sizes"), 16, true,
                                     {editorSample(editorModel(QObject::tr("Small editor"), std::nullopt, 60), {}, Size::small),
                                      editorSample(editorModel(QObject::tr("Medium editor"), std::nullopt)),
                                      editorSample(editorModel(QObject::tr("Large editor"), std::nullopt, 150), {}, Size::large)});
    case 3: {
        ThemedTextEditorModel notes = editorModel(QObject::tr("Enter your notes..."), QObject::tr("Notes"));
        notes.helperText = QObject::tr("Add any important notes here");
        ThemedTextEditorModel description = editorModel(QObject::tr("Describe the issue..."), QObject::tr("Description"));
        description.helperText = QObject::tr("Provide a detailed description");
        return inputPage<MakeSample>(id, QObject::tr("With Labels & Helper Text"), 16, true,
                                     {editorSample(notes), editorSample(description)});
    }
    case 4: {
        // Shows the count without setting a limit, whereas the next two models set both. The two
        // settings are independent, so a limit alone would not switch the count on here.
        ThemedTextEditorModel counted = editorModel(QObject::tr("Enter text..."), QObject::tr("With character count"));
        counted.showCharacterCount = true;
        ThemedTextEditorModel hundred = editorModel(QObject::tr("Enter text..."), QObject::tr("Limited to 100 characters"));
        hundred.maxLength = 100;
        hundred.showCharacterCount = true;
        ThemedTextEditorModel fifty = editorModel(QObject::tr("Enter text..."), QObject::tr("Limited to 50 characters"));
        fifty.maxLength = 50;
        fifty.showCharacterCount = true;
        // The starting texts are translated, so their lengths vary by language. In English the
        // second one uses 38 of its 100 characters.
        return inputPage<MakeSample>(id, QObject::tr("Character Limits"), 16, true,
                                     {editorSample(counted, QObject::tr("Some text")),
                                      editorSample(hundred, QObject::tr("This editor has a 100 character limit.")),
                                      editorSample(fifty, QObject::tr("Almost at limit..."))});
    }
    case 5: {
        ThemedTextEditorModel description = editorModel(QObject::tr("Enter description..."), QObject::tr("Description"));
        description.errorMessage = QObject::tr("Description is required");
        ThemedTextEditorModel comment = editorModel(QObject::tr("Enter comment..."), QObject::tr("Comment"));
        // The minimum of 10 exists in this wording alone; the model is given a maximum of 200 and
        // no minimum. The sample text "Short" has 5 characters, which matches the message in
        // English.
        comment.errorMessage = QObject::tr("Comment must be at least 10 characters");
        comment.maxLength = 200;
        comment.showCharacterCount = true;
        return inputPage<MakeSample>(id, QObject::tr("Error States"), 16, true,
                                     {editorSample(description), editorSample(comment, QObject::tr("Short"))});
    }
    case 6:
        // The heights in the placeholders are typed by hand and must be kept equal to the numbers
        // passed. "Standard (100pt)" passes none and depends on editorModel's default. The four
        // minimum heights add up to 510 before labels and spacing.
        return inputPage<MakeSample>(id, QObject::tr("Different Heights"), 16, true,
                                     {editorSample(editorModel(QObject::tr("Compact (60pt)"), QObject::tr("Compact"), 60)),
                                      editorSample(editorModel(QObject::tr("Standard (100pt)"), QObject::tr("Standard"))),
                                      editorSample(editorModel(QObject::tr("Tall (150pt)"), QObject::tr("Tall"), 150)),
                                      editorSample(editorModel(QObject::tr("Extra tall (200pt)"), QObject::tr("Extra Tall"), 200))});
    default:
        return inputPage<MakeSample>(id, QObject::tr("Themed Text Editors"), 16, false,
                                     {editorSample(editorModel(QObject::tr("Add a note..."), QObject::tr("Notes"))),
                                      editorSample(editorModel(QObject::tr("Add a description..."), QObject::tr("Description"))),
                                      editorSample(editorModel(QObject::tr("Write a comment..."), QObject::tr("Comment")))});
    }
}

// Unlike the other two functions, the spacing differs by page, 24 or 20, and no page asks for
// scrolling.
QWidget* makeThemedTextFieldPreviewPage(int page) {
    const QString id = QStringLiteral("themed-text-field");
    using Style = ThemedTextFieldTheme::Style;
    using Size = ThemedTextFieldTheme::Size;
    // Shortens the common case of a field with a placeholder, no starting text and perhaps a
    // theme. The name means a simple sample and has nothing to do with Style::plain.
    const auto plain = [](const QString& placeholder, ThemedTextFieldTheme theme = {}) {
        return fieldSample(ThemedTextFieldModel::make(placeholder), {}, theme);
    };
    switch (page) {
    case 2:
        // The first sample passes no theme, so its caption is true as long as the default style is
        // outlined. Themes are written as style first, then size.
        return inputPage<MakeSample>(id, QObject::tr("TextField Styles"), 24, false,
                                     {plain(QObject::tr("Outlined Style")),
                                      plain(QObject::tr("Filled Style"), {Style::filled, Size::regular}),
                                      plain(QObject::tr("Underlined Style"), {Style::underlined, Size::regular}),
                                      plain(QObject::tr("Plain Style"), {Style::plain, Size::regular})});
    case 3:
        // "Regular" likewise leans on the default theme, while the other two name the outlined
        // style so that size is what varies.
        return inputPage<MakeSample>(id, QObject::tr("TextField Sizes"), 20, false,
                                     {plain(QObject::tr("Small"), {Style::outlined, Size::small}),
                                      plain(QObject::tr("Regular")),
                                      plain(QObject::tr("Large"), {Style::outlined, Size::large})});
    case 4: {
        // The string given to the email model is a plain literal and stays the same in every
        // language, unlike the label and helper text below.
        ThemedTextFieldModel email = ThemedTextFieldModel::email(QStringLiteral("maya@example.com"));
        email.label = QObject::tr("Email Address");
        email.helperText = QObject::tr("We'll never share your email");
        ThemedTextFieldModel password = ThemedTextFieldModel::password(QObject::tr("Create a password"));
        password.label = QObject::tr("Password");
        password.helperText = QObject::tr("At least 8 characters");
        return inputPage<MakeSample>(id, QObject::tr("With Labels"), 24, false, {fieldSample(email), fieldSample(password)});
    }
    // As on the other error pages, the messages are preset and not worked out from the text. The
    // samples are chosen to fit them: "brisk" has 5 characters against the 8 the message asks for.
    case 5: {
        ThemedTextFieldModel email = ThemedTextFieldModel::email(QObject::tr("Email"));
        email.label = QObject::tr("Email");
        email.errorMessage = QObject::tr("Please enter a valid email address");
        ThemedTextFieldModel password = ThemedTextFieldModel::password(QObject::tr("Password"));
        password.label = QObject::tr("Password");
        password.errorMessage = QObject::tr("Password must be at least 8 characters");
        return inputPage<MakeSample>(id, QObject::tr("Error States"), 24, false,
                                     {fieldSample(email, QStringLiteral("invalid-email")),
                                      fieldSample(password, QStringLiteral("brisk"))});
    }
    case 6: {
        ThemedTextFieldModel disabled = ThemedTextFieldModel::make(QObject::tr("Disabled field"));
        // Disabling goes through the model, not through the finished widget, so it has to be set
        // before fieldSample copies the model. This sample cannot use the plain helper, which
        // takes neither a model nor a starting text.
        disabled.isDisabled = true;
        return inputPage<MakeSample>(id, QObject::tr("Field States"), 20, false,
                                     {plain(QObject::tr("Enabled field")), fieldSample(disabled, QObject::tr("Cannot edit"))});
    }
    // Mixes one field made from a model with three whose view models come from ready-made
    // factories. Each of those lambdas gives its view model and its widget the same parent, as the
    // sample helpers do.
    default:
        return inputPage<MakeSample>(
            id, QObject::tr("Themed Text Fields"), 20, false,
            {plain(QObject::tr("Enter your name")),
             [](QWidget* parent) -> QWidget* { return new ThemedTextField(ThemedTextFieldViewModel::email({}, {}, parent), {}, parent); },
             [](QWidget* parent) -> QWidget* { return new ThemedTextField(ThemedTextFieldViewModel::password({}, {}, parent), {}, parent); },
             [](QWidget* parent) -> QWidget* { return new ThemedTextField(ThemedTextFieldViewModel::search({}, {}, parent), {}, parent); }});
    }
}

} // namespace PeloxComponents::Kit
