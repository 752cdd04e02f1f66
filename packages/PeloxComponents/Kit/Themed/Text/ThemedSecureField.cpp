/*
 * Runs a masked text input whose state lives in a view model and whose appearance is recomputed
 * from that state. An edit goes from the input to handleTextChange, which cuts and stores it;
 * refresh then gets a plain description of the field from themedSecureFieldLook and copies it onto
 * the child widgets. Clicks on the reveal button, changes signalled by the view model and theme
 * changes end in the same refresh. The text is held twice, in the view model and in the input, so
 * wiping has to clear both.
 */
#include "PeloxComponents/Kit/Themed/Text/ThemedSecureField.h"

#include "PeloxComponents/Kit/Forms/FormFieldFrame.h"
#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "PeloxComponents/Kit/Forms/StyledFields.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

namespace {

// Common start of the factories below. Label, helper, error and maxLength stay unset and the field
// stays enabled, so each factory adds just what differs.
ThemedSecureFieldModel secureModel(QString placeholder, const char* icon) {
    ThemedSecureFieldModel model;
    model.placeholder = std::move(placeholder);
    model.icon = QString::fromLatin1(icon);
    // Set explicitly because the model's default is no reveal button.
    model.showToggle = true;
    return model;
}

} // namespace

ThemedSecureFieldModel ThemedSecureFieldModel::labelled(QString label, QString placeholder) {
    ThemedSecureFieldModel model = secureModel(std::move(placeholder), "lock"_symbol);
    model.label = std::move(label);
    return model;
}

ThemedSecureFieldModel ThemedSecureFieldModel::password(QString placeholder) {
    return secureModel(std::move(placeholder), "lock"_symbol);
}

ThemedSecureFieldModel ThemedSecureFieldModel::confirmPassword(QString placeholder) {
    return secureModel(std::move(placeholder), "lock.shield"_symbol);
}

ThemedSecureFieldModel ThemedSecureFieldModel::pin(QString placeholder) {
    ThemedSecureFieldModel model = secureModel(std::move(placeholder), "number"_symbol);
    // Enforced in handleTextChange, not by the input itself: typing "1234567" stores "123456", and
    // the next refresh writes the shorter text back.
    model.maxLength = 6;
    return model;
}

ThemedSecureFieldTheme ThemedSecureFieldTheme::default_() {
    return {Size::medium};
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. A new size must be added here by hand and given its padding in themedSecureFieldLook.
const std::vector<ThemedSecureFieldTheme::Size>& ThemedSecureFieldTheme::allSizes() {
    static const std::vector<Size> sizes{Size::small, Size::medium, Size::large};
    return sizes;
}

ThemedSecureFieldViewModel::ThemedSecureFieldViewModel(ThemedSecureFieldModel model, QString text, Submit onSubmit,
                                                       TextChange onTextChange, QObject* parent)
    : ThemedViewModel(parent), m_model(std::move(model)), m_text(std::move(text)), m_onSubmit(std::move(onSubmit)),
      m_onTextChange(std::move(onTextChange)) {}

// Leaves both callbacks empty; they can be supplied later through setOnSubmit and setOnTextChange.
ThemedSecureFieldViewModel::ThemedSecureFieldViewModel(QString placeholder, QString text, QObject* parent)
    : ThemedSecureFieldViewModel(ThemedSecureFieldModel::password(std::move(placeholder)), std::move(text), {}, {},
                                 parent) {}

// Without a parent the caller owns the result. The placeholder is translated once, at creation.
ThemedSecureFieldViewModel* ThemedSecureFieldViewModel::password(QString text, Submit onSubmit, QObject* parent) {
    return new ThemedSecureFieldViewModel(ThemedSecureFieldModel::password(tr("Password")), std::move(text),
                                          std::move(onSubmit), {}, parent);
}

ThemedSecureFieldViewModel* ThemedSecureFieldViewModel::confirmPassword(QString text, Submit onSubmit,
                                                                        QObject* parent) {
    return new ThemedSecureFieldViewModel(ThemedSecureFieldModel::confirmPassword(tr("Confirm Password")),
                                          std::move(text), std::move(onSubmit), {}, parent);
}

ThemedSecureFieldViewModel* ThemedSecureFieldViewModel::pin(QString text, Submit onSubmit, QObject* parent) {
    return new ThemedSecureFieldViewModel(ThemedSecureFieldModel::pin(tr("PIN")), std::move(text), std::move(onSubmit),
                                          {}, parent);
}

// Two std::function values cannot be compared, so changed is emitted on each call, even when the
// same callback is set again.
void ThemedSecureFieldViewModel::setOnSubmit(Submit onSubmit) {
    m_onSubmit = std::move(onSubmit);
    emit changed();
}

void ThemedSecureFieldViewModel::setOnTextChange(TextChange onTextChange) {
    m_onTextChange = std::move(onTextChange);
    emit changed();
}

// Entry point for user edits. Code that sets the text itself uses setText, which leaves the
// callback alone.
void ThemedSecureFieldViewModel::handleTextChange(const QString& text) {
    setText(graphemePrefix(text, m_model.maxLength));
    if (m_onTextChange) {
        // The callback gets a copy because it may call setText on this object, which would change
        // m_text while the callback still holds a reference to it.
        const QString stored = m_text;
        m_onTextChange(stored);
    }
}

void ThemedSecureFieldViewModel::toggleVisibility() {
    changeInPlace([this] { m_isSecured = !m_isSecured; });
}

void ThemedSecureFieldViewModel::setError(QString message) {
    // The look tests whether a message is present, not whether it has characters, so an empty
    // message still turns the field to its error colours. Use clearError to leave that state.
    changeInPlace([&] { m_model.errorMessage = std::move(message); });
}

void ThemedSecureFieldViewModel::clearError() {
    changeInPlace([&] { m_model.errorMessage.reset(); });
}

// Works through the setters, so the text-change callback does not run and a bound value is not
// overwritten with an empty string.
void ThemedSecureFieldViewModel::wipe() {
    setText(QString());
    setSecured(true);
    setFocused(false);
}

// Pure mapping from state to appearance: it touches no widget, so equal inputs give equal looks
// and the result can be compared or checked without showing a field.
ThemedSecureFieldLook themedSecureFieldLook(const ResolvedTheme& theme, const ThemedSecureFieldTheme& fieldTheme,
                                            const ThemedSecureFieldModel& model, bool isSecured, bool focused) {
    using Size = ThemedSecureFieldTheme::Size;
    const bool hasError = model.errorMessage.has_value();
    ThemedSecureFieldLook look;
    look.label = model.label;
    look.stackSpacing = theme.layout().spacingSmall();
    look.rowSpacing = theme.layout().spacingSmall();
    look.icon = model.icon;
    // An error outranks focus: a focused field with an error gets the error colour, and
    // brandPrimary returns once the error is cleared. This value colours the border; the icon
    // follows the same order below but rests on secondaryText instead of separator.
    const ColorRole state = hasError ? ColorRole::error : focused ? ColorRole::brandPrimary : ColorRole::separator;
    look.iconColor = hasError ? ColorRole::error : focused ? ColorRole::brandPrimary : ColorRole::secondaryText;
    look.masksInput = isSecured;
    if (model.showToggle) {
        // The symbol shows what a click will do: the plain eye while the text is masked, the
        // crossed eye while it is readable.
        look.toggleSymbol = QString::fromLatin1(isSecured ? "eye"_symbol : "eye.slash"_symbol);
    }
    // The reveal button goes with its field: a disabled field reveals nothing.
    look.toggleEnabled = !model.isDisabled;
    // These starting values are the medium padding, which is why the medium case below just
    // breaks.
    double vertical = 12;
    double horizontal = 16;
    switch (fieldTheme.size) {
    case Size::small:
        vertical = 8;
        horizontal = 12;
        break;
    case Size::medium:
        break;
    case Size::large:
        vertical = 16;
        horizontal = 20;
        break;
    }
    // The order is left, top, right, bottom. A small field therefore gets 12 at the sides and 8
    // above and below, a large one 20 and 16.
    look.rowPadding = QMarginsF(horizontal, vertical, horizontal, vertical);
    look.surface.cornerRadius = theme.corners().medium();
    look.surface.fill = model.isDisabled ? ThemedInk{ColorRole::tertiaryBackground, 0.5}
                                         : ThemedInk{ColorRole::secondaryBackground};
    look.surface.border = ThemedFieldSurfaceLook::Border::outline;
    look.surface.borderInk = ThemedInk{state};
    look.surface.borderWidth = 1;
    look.error = model.errorMessage;
    // Error and helper share one place under the row, so the helper text is withheld while an
    // error is present and comes back when it is reset.
    if (!hasError) {
        look.helper = model.helperText;
    }
    look.inputEnabled = !model.isDisabled;
    return look;
}

// The view model is not taken over: its owner must keep it alive, or parent it to the field as
// bound does. A null view model gives a field with no connections.
ThemedSecureField::ThemedSecureField(ThemedSecureFieldViewModel* viewModel, ThemedSecureFieldTheme fieldTheme,
                                     QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_fieldTheme(fieldTheme),
      m_label(new ThemedTextLine({}, this)), m_row(new ThemedFieldSurface(this)), m_icon(new ThemedTextLine({}, m_row)),
      m_input(new FormLineEdit(m_row)), m_toggle(new FormSymbolButton(m_row)), m_helper(new ThemedTextLine({}, this)),
      m_error(new ThemedTextLine({}, this)) {
    setObjectName(QStringLiteral("themedSecureField"));
    m_label->setObjectName(QStringLiteral("themedSecureField.label"));
    m_row->setObjectName(QStringLiteral("themedSecureField.row"));
    m_icon->setObjectName(QStringLiteral("themedSecureField.icon"));
    m_input->setObjectName(QStringLiteral("themedSecureField.input"));
    m_toggle->setObjectName(QStringLiteral("themedSecureField.reveal"));
    m_helper->setObjectName(QStringLiteral("themedSecureField.helper"));
    m_error->setObjectName(QStringLiteral("themedSecureField.error"));
    m_toggle->setAccessibleName(tr("Show or hide the text"));
    m_helper->setWraps(true);
    m_error->setWraps(true);
    m_label->setFontRole(FontRole::subheadline);
    m_label->setInk({ColorRole::primaryText});
    m_helper->setFontRole(FontRole::caption);
    m_helper->setInk({ColorRole::secondaryText});
    m_error->setFontRole(FontRole::caption);
    m_error->setInk({ColorRole::error});
    m_error->setSymbol(QString::fromLatin1("exclamationmark.circle"_symbol), FontRole::caption, {ColorRole::error});
    m_error->setSpacing(4);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_label);
    column->addWidget(m_row);
    column->addWidget(m_helper);
    column->addWidget(m_error);
    // Both layouts must be installed before the first refresh, which casts layout() and
    // m_row->layout() to these exact types and uses them unchecked.
    auto* row = new QHBoxLayout(m_row);
    row->addWidget(m_icon);
    row->addWidget(m_input, 1);
    row->addWidget(m_toggle);
    // Giving focus to the field puts the cursor in the input.
    setFocusProxy(m_input);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (m_viewModel) {
        m_input->setText(m_viewModel->text());
        // textEdited fires for user edits but not for setText, so the setText in refresh cannot
        // come back here and loop. The lambda tests the view model again because its owner may
        // have deleted it since.
        connect(m_input, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (m_viewModel) {
                m_viewModel->handleTextChange(text);
                // Needed even if the stored text stayed the same. With "123456" in a PIN field,
                // typing a 7 is cut back to "123456", and this call removes the extra digit from
                // the input without relying on a changed signal.
                refresh();
            }
        });
        connect(m_input, &QLineEdit::returnPressed, this, [this] {
            // The submit callback is optional, and calling an empty std::function throws.
            if (m_viewModel && m_viewModel->onSubmit()) {
                m_viewModel->onSubmit()();
            }
        });
        connect(m_input, &FormLineEdit::focusChanged, this, [this](bool focused) {
            // The field keeps its own flag, set from the input's real focus, and look() reads this
            // one rather than the view model's.
            m_focused = focused;
            if (m_viewModel) {
                m_viewModel->setFocused(focused);
            }
            refresh();
        });
        connect(m_toggle, &QAbstractButton::clicked, this, [this] {
            if (m_viewModel && !m_viewModel->model().isDisabled) {
                m_viewModel->toggleVisibility();
            }
        });
        connect(m_viewModel, &KitViewModel::changed, this, &ThemedSecureField::refresh);
    }
    refresh();
}

ThemedSecureField::~ThemedSecureField() {
    // Connections are cut before the wipe, because clearing the view model signals a change and
    // would otherwise run refresh on a field being destroyed. The child widgets still exist at
    // this point; QObject deletes them after this body.
    disconnect(m_input, nullptr, this, nullptr);
    disconnect(m_toggle, nullptr, this, nullptr);
    if (m_viewModel) {
        disconnect(m_viewModel, nullptr, this, nullptr);
    }
    wipe();
}

ThemedSecureField* ThemedSecureField::bound(QString placeholder, StyledTextBinding binding,
                                            ThemedSecureFieldTheme fieldTheme, QWidget* parent) {
    // The binding is read once, here. Later changes at its source do not reach the field through
    // it.
    const QString initial = binding.read ? binding.read() : QString();
    auto* viewModel = new ThemedSecureFieldViewModel(ThemedSecureFieldModel::password(std::move(placeholder)), initial,
                                                     {}, [write = std::move(binding.write)](const QString& text) {
                                                         // The write half of the binding may be empty. It
                                                         // receives text already cut by handleTextChange.
                                                         if (write) {
                                                             write(text);
                                                         }
                                                     });
    auto* field = new ThemedSecureField(viewModel, fieldTheme, parent);
    // The view model has to exist before the field, so it is created without a parent and handed
    // over afterwards; it then dies with the field.
    viewModel->setParent(field);
    return field;
}

ThemedSecureFieldLook ThemedSecureField::look() const {
    if (!m_viewModel) {
        return {};
    }
    return themedSecureFieldLook(theme(), m_fieldTheme, m_viewModel->model(), m_viewModel->isSecured(), m_focused);
}

// Can be called at any time and as often as needed, since it rewrites the whole appearance from
// current state. Once the view model is gone, the widgets keep what they last showed.
void ThemedSecureField::refresh() {
    if (!m_viewModel) {
        return;
    }
    // Compared first because QLineEdit::setText moves the cursor to the end and drops the undo
    // history, which would disturb typing in the middle of the text.
    if (m_input->text() != m_viewModel->text()) {
        m_input->setText(m_viewModel->text());
    }
    const ResolvedTheme& current = theme();
    const ThemedSecureFieldLook shown = look();
    // Layout spacing is whole pixels, so a fraction is dropped: 8.5 becomes 8.
    static_cast<QVBoxLayout*>(layout())->setSpacing(static_cast<int>(shown.stackSpacing));
    m_label->setVisible(shown.label.has_value());
    m_label->setText(shown.label.value_or(QString()));
    auto* row = static_cast<QHBoxLayout*>(m_row->layout());
    row->setSpacing(static_cast<int>(shown.rowSpacing));
    row->setContentsMargins(shown.rowPadding.toMargins());
    m_row->setLook(shown.surface);
    m_icon->setVisible(shown.icon.has_value());
    if (shown.icon) {
        m_icon->setSymbol(shown.icon, FontRole::body, {shown.iconColor});
    }
    m_input->setPlaceholderText(m_viewModel->model().placeholder);
    m_input->applyLook(current.themeFont(FontRole::body), current.color(ColorRole::primaryText),
                       current.color(ColorRole::tertiaryText), current.color(ColorRole::brandPrimary));
    m_input->setEchoMode(shown.masksInput ? QLineEdit::Password : QLineEdit::Normal);
    m_input->setEnabled(shown.inputEnabled);
    m_toggle->setVisible(shown.toggleSymbol.has_value());
    if (shown.toggleSymbol) {
        // The symbol is sized from the theme's body font, at nine tenths of its line height, so it
        // grows and shrinks with the text beside it.
        m_toggle->setSymbol(*shown.toggleSymbol, ThemeColor(current.color(ColorRole::secondaryText)),
                            QFontMetricsF(current.font(FontRole::body)).height() * 0.9,
                            shown.toggleEnabled ? 1.0 : 0.5);
        m_toggle->setEnabled(shown.toggleEnabled);
    }
    m_helper->setVisible(shown.helper.has_value());
    m_helper->setText(shown.helper.value_or(QString()));
    m_error->setVisible(shown.error.has_value());
    m_error->setText(shown.error.value_or(QString()));
}

// Colours, fonts and spacing were copied into the widgets by the last refresh, so a new theme
// shows only after another one.
void ThemedSecureField::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

void ThemedSecureField::wipe() {
    if (m_viewModel) {
        m_viewModel->wipe();
    }
    // Clears the input directly, because refresh does not do it when the view model is gone or, in
    // the destructor, already disconnected.
    m_input->clear();
}

// Keeps the event filter on the window that currently holds the field. Repeated calls for the same
// window do nothing.
void ThemedSecureField::watchWindow() {
    QWidget* current = window();
    if (current == m_watchedWindow) {
        return;
    }
    // The pointer is a QPointer, so a window that was deleted meanwhile reads as null and is
    // skipped.
    if (m_watchedWindow) {
        m_watchedWindow->removeEventFilter(this);
    }
    m_watchedWindow = current;
    // When the field is itself the window, its own close event reaches event(), so no filter is
    // needed.
    if (current && current != this) {
        current->installEventFilter(this);
    }
}

bool ThemedSecureField::event(QEvent* event) {
    // ParentChange covers a move of the field itself. Show covers a field whose ancestor was moved
    // to another window and then shown again.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
        watchWindow();
    }
    if (event->type() == QEvent::Close) {
        wipe();
    }
    return Themed<QWidget>::event(event);
}

// Closing a window sends the event to the window and not to its children, hence the filter. The
// event is passed on, so the window still handles its own closing.
bool ThemedSecureField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watchedWindow && event->type() == QEvent::Close) {
        wipe();
    }
    return Themed<QWidget>::eventFilter(watched, event);
}

void clearSecureTexts(QWidget* root) {
    if (!root) {
        return;
    }
    // findChildren leaves out the object it is called on, so a root that is itself a secure field
    // is handled separately.
    if (auto* self = qobject_cast<ThemedSecureField*>(root)) {
        self->wipe();
    }
    // The search is recursive and reaches fields at any depth.
    for (ThemedSecureField* field : root->findChildren<ThemedSecureField*>()) {
        field->wipe();
    }
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedSecureField.cpp"
