/*
 * Shows a multi-line text input whose state lives in a view model and whose appearance is worked
 * out again on each refresh. Typing goes from the QPlainTextEdit through editorWrote into
 * handleTextChange, which cuts and stores the text; the changed signal then brings refresh, which
 * computes a ThemedTextEditorLook and pushes it into the child widgets. m_editorText mirrors what
 * the document holds, so refresh can tell typed text from text written elsewhere, and m_applying
 * keeps refresh's own writes from being taken for typing. The view model may go before the widget,
 * so the paths that use it test it first.
 */
#include "PeloxComponents/Kit/Themed/Text/ThemedTextEditor.h"

#include "PeloxComponents/Kit/Forms/StyledFields.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

ThemedTextEditorModel ThemedTextEditorModel::make(std::optional<QString> placeholder) {
    ThemedTextEditorModel model;
    model.placeholder = std::move(placeholder);
    return model;
}

ThemedTextEditorModel ThemedTextEditorModel::labelled(std::optional<QString> label, std::optional<QString> placeholder) {
    ThemedTextEditorModel model = make(std::move(placeholder));
    model.label = std::move(label);
    return model;
}

// QObject::tr is used because the model is a plain struct without a tr of its own. The label
// therefore sits in another translation context than the placeholder that the view model's notes()
// supplies.
ThemedTextEditorModel ThemedTextEditorModel::notes(std::optional<QString> placeholder) {
    return labelled(QObject::tr("Notes"), std::move(placeholder));
}

ThemedTextEditorModel ThemedTextEditorModel::description(std::optional<QString> placeholder) {
    return labelled(QObject::tr("Description"), std::move(placeholder));
}

ThemedTextEditorModel ThemedTextEditorModel::comment(std::optional<QString> placeholder) {
    return labelled(QObject::tr("Comment"), std::move(placeholder));
}

// The count is drawn only beside a label. Without one the text is still cut at maxLength, but no
// number appears, even though showCharacterCount is set.
ThemedTextEditorModel ThemedTextEditorModel::withCharacterLimit(int maxLength, std::optional<QString> label) {
    ThemedTextEditorModel model = labelled(std::move(label), QObject::tr("Enter text..."));
    model.maxLength = maxLength;
    model.showCharacterCount = true;
    return model;
}

ThemedTextEditorTheme ThemedTextEditorTheme::small() { return {Size::small}; }
ThemedTextEditorTheme ThemedTextEditorTheme::medium() { return {Size::medium}; }
ThemedTextEditorTheme ThemedTextEditorTheme::large() { return {Size::large}; }
ThemedTextEditorTheme ThemedTextEditorTheme::standard() { return {Size::medium}; }

// The list is kept by hand: a new Size has to be added here and given its padding in
// themedTextEditorLook.
const std::vector<ThemedTextEditorTheme::Size>& ThemedTextEditorTheme::allSizes() {
    static const std::vector<Size> sizes{Size::small, Size::medium, Size::large};
    return sizes;
}

// The starting text is stored as given, neither cut to maxLength nor reported to onTextChange.
// Twelve characters under a limit of ten stay twelve until the next edit, and remainingCharacters
// gives -2.
ThemedTextEditorViewModel::ThemedTextEditorViewModel(ThemedTextEditorModel model, QString text,
                                                     TextChange onTextChange, QObject* parent)
    : ThemedViewModel(parent), m_model(std::move(model)), m_text(std::move(text)),
      m_onTextChange(std::move(onTextChange)) {}

ThemedTextEditorViewModel::ThemedTextEditorViewModel(std::optional<QString> placeholder, QString text, QObject* parent)
    : ThemedTextEditorViewModel(ThemedTextEditorModel::make(std::move(placeholder)), std::move(text), {}, parent) {}

ThemedTextEditorViewModel* ThemedTextEditorViewModel::withCharacterLimit(int maxLength, QString text,
                                                                         std::optional<QString> label,
                                                                         QObject* parent) {
    return new ThemedTextEditorViewModel(ThemedTextEditorModel::withCharacterLimit(maxLength, std::move(label)),
                                         std::move(text), {}, parent);
}

ThemedTextEditorViewModel* ThemedTextEditorViewModel::notes(QString text, TextChange onTextChange, QObject* parent) {
    return new ThemedTextEditorViewModel(ThemedTextEditorModel::notes(tr("Add a note...")), std::move(text),
                                         std::move(onTextChange), parent);
}

ThemedTextEditorViewModel* ThemedTextEditorViewModel::description(QString text, TextChange onTextChange,
                                                                  QObject* parent) {
    return new ThemedTextEditorViewModel(ThemedTextEditorModel::description(tr("Add a description...")),
                                         std::move(text), std::move(onTextChange), parent);
}

ThemedTextEditorViewModel* ThemedTextEditorViewModel::comment(QString text, TextChange onTextChange, QObject* parent) {
    return new ThemedTextEditorViewModel(ThemedTextEditorModel::comment(tr("Write a comment...")), std::move(text),
                                         std::move(onTextChange), parent);
}

// The way in for an owner's write, which is stored uncut. Equal text returns without a signal,
// which ends the round trip when a listener writes back the value it has just been told.
void ThemedTextEditorViewModel::setText(QString text) {
    if (text == m_text) {
        return;
    }
    // The cached count belongs to the old text and must go before changed is emitted, since
    // refresh asks for characterCount inside that signal. Other code that writes m_text would have
    // to drop it too.
    m_count.reset();
    m_text = std::move(text);
    emit changed();
}

// Function objects cannot be compared, so changed goes out on each call.
void ThemedTextEditorViewModel::setOnTextChange(TextChange onTextChange) {
    m_onTextChange = std::move(onTextChange);
    emit changed();
}

// The cut comes first, so the callback gets what was stored: with a limit of 5, "abcdefg" is
// reported as "abcde". If the stored text changed, the widget has already refreshed by the time
// the callback runs.
void ThemedTextEditorViewModel::handleTextChange(const QString& text) {
    setText(graphemePrefix(text, m_model.maxLength));
    if (m_onTextChange) {
        // A copy, because the callback may call setText, which would replace m_text beneath the
        // reference it was given.
        const QString stored = m_text;
        m_onTextChange(stored);
    }
}

int ThemedTextEditorViewModel::characterCount() const {
    if (!m_count) {
        m_count = themedCharacterCount(m_text);
    }
    return *m_count;
}

std::optional<int> ThemedTextEditorViewModel::remainingCharacters() const {
    // A negative limit is no limit (nothing is cut for it), so nothing remains
    // to be counted down either.
    if (!m_model.maxLength || *m_model.maxLength < 0) {
        return std::nullopt;
    }
    // This can go below zero, because setText and setModel do not cut: a limit of 100 leaves 58
    // for 42 characters and -5 for 105.
    return *m_model.maxLength - characterCount();
}

// The message stays until clearError or a new model removes it; typing does not. An empty message
// still counts as an error, since the look tests only whether a value is present.
void ThemedTextEditorViewModel::setError(QString message) {
    changeInPlace([&] { m_model.errorMessage = std::move(message); });
}

void ThemedTextEditorViewModel::clearError() {
    changeInPlace([&] { m_model.errorMessage.reset(); });
}

// Negatives are tested first because they are below 10 as well: -1 gives the error colour, 0 and 9
// the warning, 10 the secondary text colour.
ColorRole themedCharacterCountColor(int remaining) {
    if (remaining < 0) {
        return ColorRole::error;
    }
    if (remaining < 10) {
        return ColorRole::warning;
    }
    return ColorRole::secondaryText;
}

ThemedTextEditorLook themedTextEditorLook(const ResolvedTheme& theme, const ThemedTextEditorTheme& editorTheme,
                                          const ThemedTextEditorViewModel& viewModel, bool focused) {
    const ThemedTextEditorModel& model = viewModel.model();
    ThemedTextEditorLook look;
    look.label = model.label;
    if (model.label && model.showCharacterCount) {
        // Both numbers in the user's locale, with or without a limit:
        // "1,234/2,000" and "1,234" in English, "1.234/2.000" in German.
        const QLocale locale;
        const QString count = locale.toString(viewModel.characterCount());
        // A value here means that maxLength is set and not negative, so it can be dereferenced
        // below. Without one the colour keeps its default.
        if (const std::optional<int> remaining = viewModel.remainingCharacters()) {
            look.count = count + QLatin1Char('/') + locale.toString(*model.maxLength);
            look.countColor = themedCharacterCountColor(*remaining);
        } else {
            look.count = count;
        }
    }
    look.spacing = theme.layout().spacingSmall();
    if (viewModel.text().isEmpty()) {
        look.placeholder = model.placeholder;
    }
    switch (editorTheme.size) {
    case ThemedTextEditorTheme::Size::small:
        look.padding = {12, 8, 12, 8};
        break;
    case ThemedTextEditorTheme::Size::medium:
        look.padding = {16, 12, 16, 12};
        break;
    case ThemedTextEditorTheme::Size::large:
        look.padding = {20, 16, 20, 16};
        break;
    }
    look.minHeight = model.minHeight;
    look.surface.cornerRadius = theme.corners().medium();
    look.surface.fill = model.isDisabled ? ThemedInk{ColorRole::tertiaryBackground, 0.5}
                                         : ThemedInk{ColorRole::secondaryBackground};
    look.surface.border = ThemedFieldSurfaceLook::Border::outline;
    look.surface.borderInk = ThemedInk{model.errorMessage ? ColorRole::error
                                       : focused          ? ColorRole::brandPrimary
                                                          : ColorRole::separator};
    look.error = model.errorMessage;
    if (!model.errorMessage) {
        look.helper = model.helperText;
    }
    look.inputEnabled = !model.isDisabled;
    return look;
}

// The view model may be null and is not taken over: the caller keeps it alive, or gives it a
// parent as bound() does. The layouts must be in place before the refresh at the end, which
// reaches them through layout() and casts the outer one to QVBoxLayout.
ThemedTextEditor::ThemedTextEditor(ThemedTextEditorViewModel* viewModel, ThemedTextEditorTheme editorTheme,
                                   QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_editorTheme(editorTheme),
      m_label(new ThemedTextLine({}, this)), m_count(new ThemedTextLine({}, this)),
      m_surface(new ThemedFieldSurface(this)), m_editor(new QPlainTextEdit(m_surface)),
      m_helper(new ThemedTextLine({}, this)), m_error(new ThemedTextLine({}, this)) {
    setObjectName(QStringLiteral("themedTextEditor"));
    m_label->setObjectName(QStringLiteral("themedTextEditor.label"));
    m_count->setObjectName(QStringLiteral("themedTextEditor.count"));
    m_surface->setObjectName(QStringLiteral("themedTextEditor.surface"));
    m_editor->setObjectName(QStringLiteral("themedTextEditor.editor"));
    m_helper->setObjectName(QStringLiteral("themedTextEditor.helper"));
    m_error->setObjectName(QStringLiteral("themedTextEditor.error"));
    m_label->setFontRole(FontRole::subheadline);
    m_label->setInk({ColorRole::primaryText});
    m_count->setFontRole(FontRole::caption);
    m_helper->setFontRole(FontRole::caption);
    m_helper->setInk({ColorRole::secondaryText});
    m_helper->setWraps(true);
    m_error->setFontRole(FontRole::caption);
    m_error->setInk({ColorRole::error});
    m_error->setSymbol(QString::fromLatin1("exclamationmark.circle"_symbol), FontRole::caption, {ColorRole::error});
    m_error->setSpacing(4);
    m_error->setWraps(true);
    m_editor->setFrameShape(QFrame::NoFrame);
    m_editor->setTabChangesFocus(true);
    m_editor->viewport()->setAutoFillBackground(false);
    m_editor->setAutoFillBackground(false);
    // The document's own margin would add to the padding that refresh puts around the editor.
    m_editor->document()->setDocumentMargin(0);
    m_editor->installEventFilter(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* labelRow = new QHBoxLayout;
    labelRow->setContentsMargins(0, 0, 0, 0);
    labelRow->addWidget(m_label);
    labelRow->addStretch(1);
    labelRow->addWidget(m_count);
    column->addLayout(labelRow);
    column->addWidget(m_surface, 1);
    column->addWidget(m_helper);
    column->addWidget(m_error);
    auto* inside = new QVBoxLayout(m_surface);
    inside->addWidget(m_editor);
    setFocusProxy(m_editor);
    if (m_viewModel) {
        // The text goes in before textChanged is connected, so filling the editor does not count
        // as typing. With m_editorText equal to the stored text, the first refresh leaves the
        // document alone.
        m_editorText = m_viewModel->text();
        m_editor->setPlainText(m_editorText);
        connect(m_editor, &QPlainTextEdit::textChanged, this, &ThemedTextEditor::editorWrote);
        connect(m_viewModel, &KitViewModel::changed, this, &ThemedTextEditor::refresh);
    }
    refresh();
}

// The child widgets are deleted by the QWidget base, after this class's own members are gone.
// Removing the filter and the connections first keeps a late focus or text change from running
// this class's code on a half-destroyed object.
ThemedTextEditor::~ThemedTextEditor() {
    m_editor->removeEventFilter(this);
    disconnect(m_editor, nullptr, this, nullptr);
    if (m_viewModel) {
        disconnect(m_viewModel, nullptr, this, nullptr);
    }
}

// binding.read is called once, for the starting text; later changes at its source do not come in
// by themselves. The view model must exist before the editor, so it gets its parent afterwards and
// is then deleted with the editor.
ThemedTextEditor* ThemedTextEditor::bound(QString placeholder, StyledTextBinding binding,
                                          ThemedTextEditorTheme editorTheme, QWidget* parent) {
    const QString initial = binding.read ? binding.read() : QString();
    auto* viewModel = new ThemedTextEditorViewModel(ThemedTextEditorModel::make(std::move(placeholder)), initial,
                                                    [write = std::move(binding.write)](const QString& text) {
                                                        if (write) {
                                                            write(text);
                                                        }
                                                    });
    auto* editor = new ThemedTextEditor(viewModel, editorTheme, parent);
    viewModel->setParent(editor);
    return editor;
}

ThemedTextEditorLook ThemedTextEditor::look() const {
    if (!m_viewModel) {
        return {};
    }
    return themedTextEditorLook(theme(), m_editorTheme, *m_viewModel, m_focused);
}

// m_applying filters out the textChanged that refresh causes through setPlainText.
void ThemedTextEditor::editorWrote() {
    if (m_applying || !m_viewModel) {
        return;
    }
    // Recorded before the view model is told, so the refresh that runs inside handleTextChange
    // finds both texts equal. It then leaves the document, its cursor and its undo history alone,
    // unless the text was cut.
    m_editorText = m_editor->toPlainText();
    // The change callback runs inside this call and may delete the view model, hence the second
    // test below.
    m_viewModel->handleTextChange(m_editorText);
    // A cut that stored nothing new (the text was at its limit already)
    // signalled nothing: the editor still shows the longer text.
    if (m_viewModel && m_viewModel->text() != m_editorText) {
        refresh();
    }
}

void ThemedTextEditor::refresh() {
    if (!m_viewModel) {
        return;
    }
    if (m_viewModel->text() != m_editorText) {
        // The owner wrote the text, or the limit cut it: show what is stored
        // and keep the cursor where it was, as far as the text reaches.
        m_applying = true;
        // Read before setPlainText, which puts the cursor back at the start. After pasting
        // "abcdefg" under a limit of 5 the position is 7, and the cursor lands at 5, the end of
        // the cut text.
        const int position = m_editor->textCursor().position();
        m_editorText = m_viewModel->text();
        m_editor->setPlainText(m_editorText);
        QTextCursor cursor = m_editor->textCursor();
        cursor.setPosition(std::min(position, static_cast<int>(m_editorText.size())));
        m_editor->setTextCursor(cursor);
        m_applying = false;
    }
    const ResolvedTheme& current = theme();
    const ThemedTextEditorLook shown = look();
    static_cast<QVBoxLayout*>(layout())->setSpacing(static_cast<int>(shown.spacing));
    m_label->setVisible(shown.label.has_value());
    m_label->setText(shown.label.value_or(QString()));
    m_count->setVisible(shown.count.has_value());
    m_count->setText(shown.count.value_or(QString()));
    m_count->setInk({shown.countColor});
    m_surface->setLook(shown.surface);
    m_surface->layout()->setContentsMargins(shown.padding.toMargins());
    m_editor->setMinimumHeight(static_cast<int>(shown.minHeight));
    // Taken from the model, since the look leaves the placeholder out while there is text;
    // QPlainTextEdit hides it by itself then.
    m_editor->setPlaceholderText(m_viewModel->model().placeholder.value_or(QString()));
    const QFont font = current.font(FontRole::body);
    // Font and palette are set only when they differ, because refresh runs on each stored edit and
    // setting them sends change events to the editor.
    if (m_editor->font() != font) {
        m_editor->setFont(font);
    }
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, current.color(ColorRole::primaryText));
    palette.setColor(QPalette::PlaceholderText, current.color(ColorRole::tertiaryText));
    palette.setColor(QPalette::Highlight, current.color(ColorRole::brandPrimary));
    if (palette != m_editor->palette()) {
        m_editor->setPalette(palette);
    }
    m_editor->setReadOnly(!shown.inputEnabled);
    m_editor->setEnabled(shown.inputEnabled);
    m_helper->setVisible(shown.helper.has_value());
    m_helper->setText(shown.helper.value_or(QString()));
    m_error->setVisible(shown.error.has_value());
    m_error->setText(shown.error.value_or(QString()));
}

void ThemedTextEditor::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

// look() takes the focus from m_focused and not from the view model, so m_focused is set first and
// refresh is called directly, whatever setFocused signals. The event is only observed here and
// goes on to the base class.
bool ThemedTextEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        m_focused = event->type() == QEvent::FocusIn;
        if (m_viewModel) {
            m_viewModel->setFocused(m_focused);
        }
        refresh();
    }
    return Themed<QWidget>::eventFilter(watched, event);
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedTextEditor.cpp"
