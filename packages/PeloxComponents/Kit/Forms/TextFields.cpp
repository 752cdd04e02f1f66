/*
 * Drives two single-line inputs, a plain one and a masked one, from view models. An edit in the
 * frame's line edit is written to the view model; its changed signal runs the widget's refresh(),
 * which copies the text back where it differs, builds a complete look from the effective theme and
 * the view model, and applies it to the frame. The look functions hold no state, so drawing
 * depends on their two arguments. The masked widget also follows the window it sits in and empties
 * both view model and input when that window closes or the widget is destroyed.
 */
#include "PeloxComponents/Kit/Forms/TextFields.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

// Counts what a reader sees as characters, not QChar units. "e" followed by a combining acute
// accent is two units, but the finder's first boundary is at 2 and the next call returns -1, so
// the count is 1. Empty text gives 0.
int graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0) {
        ++count;
    }
    return count;
}

namespace {

// A function and not a constant, so the translation is looked up at each call and follows the
// translator installed at that moment.
QString textFieldMarker() { return QCoreApplication::translate("FormFields", "*"); }

// The presets differ just in these five values; the rest is shared here. The list is positional
// and must follow the member order of TextFieldTheme, as must the one in fromTheme(). Swapping two
// neighbouring numbers or colours would still compile.
TextFieldTheme textFieldPreset(double padding, double spacing, ThemeColor fill, ThemeColor border, ThemeColor focused) {
    return {12,
            padding,
            spacing,
            1,
            std::move(fill),
            ThemeColor::black(),
            SystemColors::gray().opacity(0.5),
            std::move(border),
            SystemColors::red(),
            std::move(focused),
            ThemeFont::preferred(TextStyle::body),
            ThemeFont::preferred(TextStyle::caption1),
            ThemeFont::preferred(TextStyle::caption2),
            SystemColors::gray(),
            SystemColors::red(),
            SystemColors::red().opacity(0.05),
            SystemColors::blue().opacity(0.02),
            ThemeAnimation::easeInOut(0.15),
            false};
}

// Wires a frame's input to a view model with text and focus: edits write the
// text, focus changes write the focus flag (one way: the flag never moves
// keyboard focus).
template <typename ViewModel>
void wireFormInput(QWidget* owner, FormFieldFrame* frame, ViewModel* viewModel) {
    FormLineEdit* edit = frame->edit();
    // Filled before the connections are made. Later writes are harmless too, since QLineEdit emits
    // textEdited for the user's edits but not for setText(), so a refresh cannot loop back into
    // the view model.
    edit->setText(viewModel->text());
    // Two lifetimes are covered: with the owner as context the connection ends when the widget
    // goes, and the QPointer turns null if the view model goes first.
    QObject::connect(edit, &QLineEdit::textEdited, owner, [guard = QPointer<ViewModel>(viewModel)](const QString& text) {
        if (guard) {
            guard->setText(text);
        }
    });
    QObject::connect(edit, &FormLineEdit::focusChanged, owner, [guard = QPointer<ViewModel>(viewModel)](bool focused) {
        if (guard) {
            guard->setFocused(focused);
        }
    });
}

template <typename ViewModel>
void syncFormInput(FormFieldFrame* frame, const ViewModel& viewModel) {
    // Writing equal text would not be harmless: QLineEdit::setText() moves the cursor to the end
    // and drops the selection. Typing in the middle of a word comes back here through changed with
    // equal text, and the comparison leaves the cursor where it was.
    if (frame->edit()->text() != viewModel.text()) {
        frame->edit()->setText(viewModel.text());
    }
}

} // namespace

// ---- Text field ----

TextFieldTheme TextFieldTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const auto typography = theme.typography();
    // The one error colour serves three places: the error border, the required marker and, at 5
    // percent opacity, the error fill.
    return {theme.corners()->medium(),
            theme.layout()->spacingSmall(),
            theme.layout()->spacingXS(),
            1,
            colors->inputBackground(),
            colors->primaryText(),
            colors->secondaryText().opacity(0.5),
            colors->separator(),
            colors->error(),
            colors->brandPrimary(),
            typography->body(),
            typography->caption(),
            typography->caption2(),
            colors->secondaryText(),
            colors->error(),
            colors->error().opacity(0.05),
            colors->brandPrimary().opacity(0.02),
            theme.animations()->fast(),
            theme.usesGlassEffect()};
}

TextFieldTheme TextFieldTheme::standard() {
    return preset<TextFieldTheme>([] {
        return textFieldPreset(12, 8, ThemeColor::white(), SystemColors::gray().opacity(0.3), SystemColors::blue());
    });
}

// Differs from standard() in padding (8 against 12) and spacing (4 against 8); the corner radius
// stays 12 because textFieldPreset fixes it.
TextFieldTheme TextFieldTheme::compact() {
    return preset<TextFieldTheme>([] {
        return textFieldPreset(8, 4, ThemeColor::white(), SystemColors::gray().opacity(0.3), SystemColors::blue());
    });
}

// Makes a field look red in its resting state without its view model reporting an error. The fill,
// the resting border and the focused border are what differ from standard().
TextFieldTheme TextFieldTheme::error() {
    return preset<TextFieldTheme>([] {
        return textFieldPreset(12, 8, SystemColors::red().opacity(0.05), SystemColors::red(), SystemColors::red());
    });
}

TextFieldViewModel::TextFieldViewModel(TextFieldModel model, QString text, bool isDisabled, Validator validator,
                                       QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_text(std::move(text)), m_isDisabled(isDisabled),
      m_validator(std::move(validator)) {}

TextFieldViewModel::TextFieldViewModel(QString label, QString placeholder, QObject* parent)
    : TextFieldViewModel(TextFieldModel{std::move(label), std::move(placeholder)}, {}, false, {}, parent) {}

// Sets up the label, the placeholder and the required mark but passes an empty validator, so the
// address format goes unchecked until setValidator() is called. Without a parent the caller owns
// the returned object.
TextFieldViewModel* TextFieldViewModel::email(QString text, QObject* parent) {
    return new TextFieldViewModel(TextFieldModel::required(QObject::tr("Email"), QStringLiteral("name@example.com")),
                                  std::move(text), false, {}, parent);
}

TextFieldViewModel* TextFieldViewModel::password(QString text, QObject* parent) {
    return new TextFieldViewModel(TextFieldModel::required(QObject::tr("Password"), QObject::tr("Enter password")),
                                  std::move(text), false, {}, parent);
}

// Signals every time, because two std::function values cannot be compared for a change. The signal
// makes a connected field ask for displayedError() again; an empty validator switches the check
// off.
void TextFieldViewModel::setValidator(Validator validator) {
    m_validator = std::move(validator);
    emit changed();
}

// The model's fixed message wins over the validator: with "Taken" in the model and a validator
// that would return "Too short", the result is "Taken" and the validator is not run. Otherwise it
// runs on the current text at each call, empty text included, and again on each refresh, so it
// should be quick and free of side effects.
std::optional<QString> TextFieldViewModel::displayedError() const {
    if (m_model.errorMessage) {
        return m_model.errorMessage;
    }
    if (m_validator) {
        return m_validator(m_text);
    }
    return std::nullopt;
}

FormFieldFrameLook textFieldLook(const TextFieldTheme& theme, const TextFieldViewModel& viewModel) {
    const bool hasError = viewModel.hasError();
    const bool focused = viewModel.isFocused();
    FormFieldFrameLook look;
    look.caption = viewModel.model().label;
    if (viewModel.model().isRequired) {
        look.marker = textFieldMarker();
    }
    look.labelFont = theme.labelFont;
    look.labelColor = theme.labelColor;
    look.markerColor = theme.requiredIndicatorColor;
    look.captionSpacing = theme.spacing;
    look.spacing = theme.spacing;
    // Error beats focus and focus beats rest, for fill and border alike: a focused field with an
    // error gets errorBackground and errorBorderColor. The last three entries give this field no
    // shadow.
    look.box = {theme.usesGlassEffect,
                false,
                GlassShape::rect(theme.cornerRadius),
                hasError ? theme.errorBackground : (focused ? theme.focusedBackground : theme.backgroundColor),
                hasError ? theme.errorBorderColor : (focused ? theme.focusedBorderColor : theme.borderColor),
                ThemeColor::clear(),
                0,
                QSizeF()};
    look.boxPadding = EdgeInsets::all(theme.padding);
    look.placeholder = viewModel.model().placeholder;
    look.inputFont = theme.inputFont;
    look.inputColor = theme.foregroundColor;
    look.placeholderColor = theme.placeholderColor;
    look.accentColor = theme.focusedBorderColor;
    look.inputEnabled = viewModel.isEnabled();
    look.error = viewModel.displayedError();
    look.errorFont = theme.errorFont;
    look.errorColor = theme.errorBorderColor;
    look.errorSpacing = theme.spacing;
    // Fades the whole frame, caption included, where secureFieldLook fades the box and the toggle.
    look.opacity = viewModel.isDisabled() ? 0.6 : 1.0;
    return look;
}

PeloxTextField::PeloxTextField(TextFieldViewModel* viewModel, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_frame(new FormFieldFrame(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_frame);
    // Focus given to this widget, by a call or by tabbing, is passed on to the frame.
    setFocusProxy(m_frame);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A null view model is accepted: nothing is wired and refresh() returns early, leaving the
    // frame without a look.
    if (viewModel) {
        wireFormInput(this, m_frame, viewModel);
        connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    }
    refresh();
}

PeloxTextField::PeloxTextField(TextFieldViewModel* viewModel, TextFieldTheme theme, QWidget* parent)
    : PeloxTextField(viewModel, parent) {
    // The delegated constructor has already refreshed without this theme, so a second refresh is
    // needed to show it.
    m_explicitTheme = std::move(theme);
    refresh();
}

// Worked out on each call and not stored, so after a theme change a plain refresh() is enough to
// pick up the new values.
TextFieldTheme PeloxTextField::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

void PeloxTextField::refresh() {
    if (!m_viewModel) {
        return;
    }
    syncFormInput(m_frame, *m_viewModel);
    m_frame->apply(textFieldLook(effective(), *m_viewModel));
}

void PeloxTextField::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

// ---- Secure field ----

SecureFieldTheme SecureFieldTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const auto typography = theme.typography();
    const ThemeShadow shadow = theme.shadows()->small();
    // Also positional. The third and fourth entries both come from spacingXS, while standard()
    // gives them 8 and 6. The shadow's offset is a point in the theme and a size here: x becomes
    // the width and y the height.
    return {theme.corners()->medium(),
            theme.layout()->spacingSmall(),
            theme.layout()->spacingXS(),
            theme.layout()->spacingXS(),
            colors->inputBackground(),
            colors->primaryText(),
            colors->separator(),
            colors->error(),
            colors->error().opacity(0.05),
            colors->secondaryText(),
            colors->secondaryText(),
            typography->callout(),
            typography->body(),
            typography->caption2(),
            shadow.color,
            shadow.radius,
            QSizeF(shadow.offset.x(), shadow.offset.y()),
            theme.animations()->fast(),
            theme.usesGlassEffect()};
}

SecureFieldTheme SecureFieldTheme::standard() {
    return preset<SecureFieldTheme>([] {
        return SecureFieldTheme{12,
                                12,
                                8,
                                6,
                                ThemeColor::white(),
                                ThemeColor::black(),
                                SystemColors::gray().opacity(0.3),
                                SystemColors::red(),
                                SystemColors::red().opacity(0.05),
                                SystemColors::gray().opacity(0.5),
                                SystemColors::gray(),
                                ThemeFont::preferred(TextStyle::callout),
                                ThemeFont::preferred(TextStyle::body),
                                ThemeFont::preferred(TextStyle::caption2),
                                ThemeColor::black().opacity(0.1),
                                2,
                                QSizeF(0, 1),
                                ThemeAnimation::easeInOut(0.15),
                                false};
    });
}

SecureFieldViewModel::SecureFieldViewModel(SecureFieldModel model, QString text, bool isDisabled, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_text(std::move(text)), m_isDisabled(isDisabled) {}

SecureFieldViewModel::SecureFieldViewModel(QString label, QString placeholder, QString text,
                                           std::optional<QString> errorMessage, QObject* parent)
    : SecureFieldViewModel(SecureFieldModel{std::move(label), std::move(placeholder), std::move(errorMessage)},
                           std::move(text), false, parent) {}

void SecureFieldViewModel::togglePasswordVisibility() {
    m_isPasswordVisible = !m_isPasswordVisible;
    emit changed();
}

// Resets more than the text: a revealed password goes back to masked, so the next entry starts
// hidden. The focus part is just the flag; the input keeps the keyboard focus if it has it.
void SecureFieldViewModel::clear() {
    setText(QString());
    setPasswordVisible(false);
    setFocused(false);
}

// Blanks do not count as text. Tab is tested by itself because Unicode classes it as a control
// character, not a space separator. So " \t" gives false and " a" gives true, while a line break,
// also a control character, counts as text.
bool SecureFieldViewModel::hasText() const {
    for (const QChar c : m_text) {
        if (!(c.category() == QChar::Separator_Space || c == QLatin1Char('\t'))) {
            return true;
        }
    }
    return false;
}

// Measured in visible characters, so a flag emoji made of four QChar units adds 1. Nothing is
// trimmed: eight spaces satisfy a length of 8. A length of zero or less is met by empty text.
bool SecureFieldViewModel::hasMinimumLength(int length) const { return graphemeCount(m_text) >= length; }

FormFieldFrameLook secureFieldLook(const SecureFieldTheme& theme, const SecureFieldViewModel& viewModel) {
    const bool hasError = viewModel.hasError();
    const bool disabled = viewModel.isDisabled();
    FormFieldFrameLook look;
    look.caption = viewModel.model().label;
    if (viewModel.model().isRequired) {
        look.marker = textFieldMarker();
    }
    look.labelFont = theme.labelFont;
    look.labelColor = theme.foregroundColor;
    look.markerColor = theme.errorBorderColor;
    look.captionSpacing = 4;
    look.spacing = theme.spacing;
    // Unlike the plain field, focus plays no part in the colours here; error decides fill and
    // border. Disabling removes the shadow by clearing its colour, while radius and offset stay as
    // they are.
    look.box = {theme.usesGlassEffect,
                false,
                GlassShape::rect(theme.cornerRadius),
                hasError ? theme.errorBackgroundColor : theme.backgroundColor,
                hasError ? theme.errorBorderColor : theme.borderColor,
                disabled ? ThemeColor::clear() : theme.shadowColor,
                theme.shadowRadius,
                theme.shadowOffset};
    look.boxPadding = EdgeInsets::all(theme.padding);
    look.boxSpacing = theme.labelSpacing;
    look.boxOpacity = disabled ? 0.6 : 1.0;
    look.placeholder = viewModel.model().placeholder;
    look.inputFont = theme.inputFont;
    look.inputColor = theme.foregroundColor;
    look.placeholderColor = theme.placeholderColor;
    look.accentColor = theme.foregroundColor;
    look.masksInput = !viewModel.isPasswordVisible();
    look.inputEnabled = !disabled;
    // The symbol shows what a click will do, not the present state: the slashed eye appears while
    // the password is readable.
    look.toggleSymbol = viewModel.isPasswordVisible() ? QStringLiteral("eye.slash.fill") : QStringLiteral("eye.fill");
    look.toggleColor = theme.visibilityToggleColor;
    look.toggleSize = 16;
    look.toggleOpacity = disabled ? 0.5 : 1.0;
    look.toggleEnabled = !disabled;
    // Taken straight from the model; this field has no validator to fall back on.
    look.error = viewModel.model().errorMessage;
    look.errorFont = theme.errorFont;
    look.errorColor = theme.errorBorderColor;
    look.errorSpacing = theme.spacing;
    look.boxAnimation = theme.animation;
    return look;
}

PeloxSecureField::PeloxSecureField(SecureFieldViewModel* viewModel, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_frame(new FormFieldFrame(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_frame);
    setFocusProxy(m_frame);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The button shows just a symbol, so a screen reader needs this text to announce it.
    m_frame->toggle()->setAccessibleName(tr("Show or hide the password"));
    if (viewModel) {
        wireFormInput(this, m_frame, viewModel);
        connect(m_frame->toggle(), &QAbstractButton::clicked, this, [this] {
            // Checked at click time, since the view model may have been destroyed or disabled
            // after the connection was made.
            if (m_viewModel && m_viewModel->isEnabled()) {
                m_viewModel->togglePasswordVisibility();
            }
        });
        connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    }
    refresh();
}

PeloxSecureField::PeloxSecureField(SecureFieldViewModel* viewModel, SecureFieldTheme theme, QWidget* parent)
    : PeloxSecureField(viewModel, parent) {
    m_explicitTheme = std::move(theme);
    refresh();
}

// Runs while the frame still exists, because child widgets are deleted later, in the base class
// destructor. The view model can outlive this widget, which is why it is emptied too.
PeloxSecureField::~PeloxSecureField() { wipe(); }

SecureFieldTheme PeloxSecureField::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

void PeloxSecureField::refresh() {
    if (!m_viewModel) {
        return;
    }
    syncFormInput(m_frame, *m_viewModel);
    m_frame->apply(secureFieldLook(effective(), *m_viewModel));
}

void PeloxSecureField::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

// Clearing the view model normally empties the input as well, through changed and refresh(). The
// direct clear covers the case where the view model is already gone. A host sharing the view model
// finds its text empty afterwards, so it must read the password first.
void PeloxSecureField::wipe() {
    if (m_viewModel) {
        m_viewModel->clear();
    }
    m_frame->edit()->clear();
}

void PeloxSecureField::watchWindow() {
    QWidget* current = window();
    // Show events repeat, so an unchanged window ends the work here. On a real change the old
    // window's filter is removed first, or closing a window the field has left would still wipe
    // it.
    if (current == m_watchedWindow) {
        return;
    }
    if (m_watchedWindow) {
        m_watchedWindow->removeEventFilter(this);
    }
    m_watchedWindow = current;
    // window() returns the widget itself when it has no parent window. In that case event() sees
    // the close directly, and a filter on itself would handle it twice.
    if (current && current != this) {
        current->installEventFilter(this);
    }
}

bool PeloxSecureField::event(QEvent* event) {
    // Moving an ancestor to another window sends this widget no ParentChange of its own, so the
    // window is checked again whenever the field is shown.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show) {
        watchWindow();
    }
    if (event->type() == QEvent::Close) {
        wipe();
    }
    return Themed<QWidget>::event(event);
}

bool PeloxSecureField::eventFilter(QObject* watched, QEvent* event) {
    // The form's window closes: the password goes with it.
    if (watched == m_watchedWindow && event->type() == QEvent::Close) {
        wipe();
    }
    // The close event is observed, not consumed: the base class result is returned so the window
    // can go on to handle it. A filter runs before the window's own handler, so the text is
    // already gone when closeEvent() starts.
    return Themed<QWidget>::eventFilter(watched, event);
}

} // namespace PeloxComponents::Kit

#include "moc_TextFields.cpp"
