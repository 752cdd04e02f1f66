/*
 * Turns a theme and a view model's state into a styled one-line field and a styled multi-line
 * area. For both, a free function computes a look from the two, and the widget's refresh() applies
 * it, so what a state looks like is decided apart from the widgets. User input is written to the
 * view model, whose changed signal leads back to refresh(); theme changes enter at the same point.
 * With a null view model refresh() returns at once and no look is applied. A field made by bound()
 * owns its view model and also passes text to and from the host's callbacks.
 */
#include "PeloxComponents/Kit/Forms/StyledFields.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "PeloxComponents/Kit/Forms/TextFields.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

namespace {

// Padding and spacing are where standard() (12 and 8) and compact() (8 and 4) differ; the rest is
// shared. Values are matched to the struct by position, so the order here and in fromTheme() has
// to follow its declaration.
StyledTextFieldTheme styledFieldPreset(double padding, double spacing) {
    return {12,
            padding,
            spacing,
            1,
            ThemeColor::white(),
            ThemeColor::black(),
            SystemColors::gray().opacity(0.5),
            SystemColors::gray().opacity(0.3),
            SystemColors::blue(),
            SystemColors::red(),
            SystemColors::gray(),
            SystemColors::red(),
            SystemColors::gray(),
            SystemColors::blue(),
            17,
            SystemColors::gray(),
            SystemColors::red().opacity(0.05),
            SystemColors::blue().opacity(0.02),
            ThemeFont::preferred(TextStyle::body),
            ThemeFont::preferred(TextStyle::caption1),
            ThemeFont::preferred(TextStyle::caption2),
            ThemeAnimation::easeInOut(0.15),
            false};
}

StyledTextAreaTheme styledAreaPreset(double padding, double spacing) {
    return {12,
            padding,
            spacing,
            1,
            ThemeColor::white(),
            ThemeColor::black(),
            SystemColors::gray().opacity(0.5),
            SystemColors::gray().opacity(0.3),
            SystemColors::blue(),
            ThemeFont::preferred(TextStyle::body),
            ThemeFont::preferred(TextStyle::caption1),
            SystemColors::gray(),
            SystemColors::red(),
            ThemeAnimation::easeInOut(0.15),
            false};
}

// A function and not a constant, because the translation has to be looked up when a look is built;
// a file-level constant would be set before the application can install a translator.
QString styledMarker() { return QCoreApplication::translate("FormFields", "*"); }

const QString styledEmailPlaceholder = QStringLiteral("name@example.com");

} // namespace

// ---- Styled text field ----

StyledTextFieldModel StyledTextFieldModel::make(QString label, QString placeholder, std::optional<QString> icon,
                                                bool isSecure, bool showPasswordToggle, bool isRequired, bool hideLabel,
                                                std::optional<QString> accessibilityIdentifier) {
    // A secure field gets the show/hide toggle whatever `showPasswordToggle` says: isSecure true
    // with showPasswordToggle false still yields true. The opposite pair stays in the model as
    // given, but styledTextFieldLook() sets no toggle unless the field is secure.
    return {std::move(label),         std::move(placeholder), std::move(icon), isSecure,
            showPasswordToggle || isSecure, isRequired,       hideLabel,       std::move(accessibilityIdentifier)};
}

// The three booleans in the middle of the make() call are isSecure, showPasswordToggle and
// isRequired. Email and password come out required, name optional.
StyledTextFieldModel StyledTextFieldModel::email(QString label, std::optional<QString> icon, bool hideLabel) {
    return make(std::move(label), styledEmailPlaceholder, std::move(icon), false, false, true, hideLabel);
}

StyledTextFieldModel StyledTextFieldModel::password(QString label, std::optional<QString> icon, bool hideLabel) {
    return make(std::move(label), QObject::tr("Enter password"), std::move(icon), true, true, true, hideLabel);
}

StyledTextFieldModel StyledTextFieldModel::name(QString label, std::optional<QString> icon, bool hideLabel) {
    return make(std::move(label), QObject::tr("Enter your name"), std::move(icon), false, false, false, hideLabel);
}

// The fills for error and focus are the error and brand colours thinned to 0.05 and 0.02.
// styledTextFieldLook() uses them in place of the input background, not on top of it.
StyledTextFieldTheme StyledTextFieldTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const auto typography = theme.typography();
    return {theme.corners()->medium(),
            theme.layout()->spacingSmall(),
            theme.layout()->spacingXS(),
            1,
            colors->inputBackground(),
            colors->primaryText(),
            colors->placeholderText(),
            colors->inputBorder(),
            colors->brandPrimary(),
            colors->error(),
            colors->secondaryText(),
            colors->error(),
            colors->tertiaryText(),
            colors->brandPrimary(),
            17,
            colors->tertiaryText(),
            colors->error().opacity(0.05),
            colors->brandPrimary().opacity(0.02),
            typography->body(),
            typography->caption(),
            typography->caption2(),
            theme.animations()->fast(),
            theme.usesGlassEffect()};
}

StyledTextFieldTheme StyledTextFieldTheme::standard() {
    return preset<StyledTextFieldTheme>([] { return styledFieldPreset(12, 8); });
}

StyledTextFieldTheme StyledTextFieldTheme::compact() {
    return preset<StyledTextFieldTheme>([] { return styledFieldPreset(8, 4); });
}

StyledTextFieldViewModel::StyledTextFieldViewModel(StyledTextFieldModel model, QString text,
                                                   std::optional<QString> errorMessage, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_text(std::move(text)), m_errorMessage(std::move(errorMessage)) {}

// This factory and the two after it choose label and icon and start without an error; the model
// factories they call add the placeholder and the required flag. With a null parent the caller has
// to see to the result's deletion.
StyledTextFieldViewModel* StyledTextFieldViewModel::password(QString text, QObject* parent) {
    return new StyledTextFieldViewModel(StyledTextFieldModel::password(QObject::tr("Password"), QStringLiteral("lock.fill")),
                                        std::move(text), std::nullopt, parent);
}

StyledTextFieldViewModel* StyledTextFieldViewModel::name(QString text, QObject* parent) {
    return new StyledTextFieldViewModel(StyledTextFieldModel::name(QObject::tr("Name"), QStringLiteral("person.fill")),
                                        std::move(text), std::nullopt, parent);
}

StyledTextFieldViewModel* StyledTextFieldViewModel::email(QString text, QObject* parent) {
    return new StyledTextFieldViewModel(StyledTextFieldModel::email(QObject::tr("Email"), QStringLiteral("envelope.fill")),
                                        std::move(text), std::nullopt, parent);
}

// Reads the theme and the view model and touches no widget. refresh() calls it afresh and applies
// the whole look instead of patching the last one, so a new visual state needs a change here and
// not in the widget.
FormFieldFrameLook styledTextFieldLook(const StyledTextFieldTheme& theme, const StyledTextFieldViewModel& viewModel) {
    const StyledTextFieldModel& model = viewModel.model();
    const bool hasError = viewModel.hasError();
    const bool focused = viewModel.isFocused();
    FormFieldFrameLook look;
    look.showsCaption = !model.hideLabel;
    look.caption = model.label;
    if (model.isRequired) {
        look.marker = styledMarker();
    }
    look.labelFont = theme.labelFont;
    look.labelColor = theme.labelColor;
    look.markerColor = theme.requiredIndicatorColor;
    look.captionSpacing = 4;
    look.spacing = theme.spacing;
    // An error outranks focus for fill and border, so a focused field with an error shows the
    // error colours. The resting colours apply when there is neither. The icon further down looks
    // at focus alone and takes its focused colour even beside an error.
    look.box = {theme.usesGlassEffect,
                false,
                GlassShape::rect(theme.cornerRadius),
                hasError ? theme.errorBackground : (focused ? theme.focusedBackground : theme.backgroundColor),
                hasError ? theme.errorColor : (focused ? theme.focusedBorderColor : theme.borderColor),
                ThemeColor::clear(),
                0,
                QSizeF()};
    // The theme's values are a base to which fixed amounts are added. The standard padding of 12
    // gives 14 and 16, the compact 8 gives 10 and 12. The box spacing works the same way: 8
    // becomes 12 and 4 becomes 8.
    look.boxPadding = {theme.padding + 2, theme.padding + 4, theme.padding + 2, theme.padding + 4};
    look.boxSpacing = theme.spacing + 4;
    look.placeholder = model.placeholder;
    look.inputFont = theme.inputFont;
    look.inputColor = theme.textColor;
    look.placeholderColor = theme.placeholderColor;
    look.accentColor = theme.focusedBorderColor;
    // A field that is not secure stays readable whatever showPassword() says.
    look.masksInput = model.isSecure && !viewModel.showPassword();
    look.icon = model.icon;
    look.iconColor = focused ? theme.iconFocusedColor : theme.iconColor;
    look.iconSize = theme.iconSize;
    look.iconColumn = 22;
    // Both flags are tested because make() lets a plain field carry the toggle flag. The symbol
    // tells the present state and not what a click will do: the open eye goes with a visible
    // password, the crossed one with a hidden one.
    if (model.isSecure && model.showPasswordToggle) {
        look.toggleSymbol = viewModel.showPassword() ? QStringLiteral("eye.fill") : QStringLiteral("eye.slash.fill");
        look.toggleColor = theme.toggleIconColor;
        look.toggleSize = theme.iconSize - 1;
    }
    look.error = viewModel.errorMessage();
    look.errorFont = theme.errorFont;
    look.errorColor = theme.errorColor;
    look.errorSpacing = theme.spacing;
    look.boxAnimation = theme.focusAnimation;
    return look;
}

// The constructor does not take over the view model; bound() does that itself with setParent().
StyledTextField::StyledTextField(StyledTextFieldViewModel* viewModel, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_frame(new FormFieldFrame(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_frame);
    setFocusProxy(m_frame);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_frame->toggle()->setAccessibleName(tr("Show or hide the password"));
    if (viewModel) {
        FormLineEdit* edit = m_frame->edit();
        edit->setText(viewModel->text());
        // textEdited is silent on setText(), so refresh() can write to the field without the text
        // coming back as user input.
        connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (m_viewModel) {
                m_viewModel->setText(text);
            }
        });
        connect(edit, &FormLineEdit::focusChanged, this, [this](bool focused) {
            if (m_viewModel) {
                m_viewModel->setFocused(focused);
            }
        });
        // The click just flips the flag. The masking and the new symbol follow from the refresh()
        // that the view model's change leads to.
        connect(m_frame->toggle(), &QAbstractButton::clicked, this, [this] {
            if (m_viewModel) {
                m_viewModel->setShowPassword(!m_viewModel->showPassword());
            }
        });
        connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    }
    refresh();
}

// The delegated constructor has already run refresh() without the explicit theme, so a second call
// is needed to bring the stored theme to the widgets.
StyledTextField::StyledTextField(StyledTextFieldViewModel* viewModel, StyledTextFieldTheme theme, QWidget* parent)
    : StyledTextField(viewModel, parent) {
    m_explicitTheme = std::move(theme);
    refresh();
}

// Builds a field for hosts that supply callbacks instead of a view model. The label is empty and
// hidden, and a secure field still gets its toggle through make(). The field's constructor needs
// the view model, so the view model is made first and gets its parent afterwards; from then on it
// is deleted with the field.
StyledTextField* StyledTextField::bound(QString placeholder, StyledTextBinding binding, std::optional<QString> icon,
                                        bool isSecure, QWidget* parent) {
    // Has to be read before the binding is moved into the field further down. Without a read
    // callback the field starts empty.
    const QString initial = binding.read ? binding.read() : QString();
    auto* viewModel = new StyledTextFieldViewModel(
        StyledTextFieldModel::make(QString(), std::move(placeholder), std::move(icon), isSecure, false, false, true),
        initial);
    auto* field = new StyledTextField(viewModel, parent);
    viewModel->setParent(field);
    field->m_binding = std::move(binding);
    // Each change of the text is written to the host's binding.
    connect(viewModel, &KitViewModel::changed, field, [field, last = initial]() mutable {
        if (field->m_viewModel && field->m_viewModel->text() != last) {
            last = field->m_viewModel->text();
            if (field->m_binding && field->m_binding->write) {
                field->m_binding->write(last);
            }
        }
    });
    return field;
}

// Fetches the host's value again when the field is shown, so a change made while it was hidden
// appears. The text takes the normal route through the view model, so the slot from bound() sees
// it differ from its last text and hands the same value back to write().
void StyledTextField::showEvent(QShowEvent* event) {
    Themed<QWidget>::showEvent(event);
    if (m_binding && m_binding->read && m_viewModel) {
        m_viewModel->setText(m_binding->read());
    }
}

StyledTextFieldTheme StyledTextField::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

void StyledTextField::refresh() {
    if (!m_viewModel) {
        return;
    }
    // setText() puts the cursor at the end and drops the selection, so the field is left alone
    // when it already holds the text, as it does after a keystroke.
    if (m_frame->edit()->text() != m_viewModel->text()) {
        m_frame->edit()->setText(m_viewModel->text());
    }
    m_frame->apply(styledTextFieldLook(effective(), *m_viewModel));
}

// refresh() asks effective() again on each call, so there are no stored theme values to clear
// first.
void StyledTextField::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

// ---- Styled text area ----

StyledTextAreaTheme StyledTextAreaTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const auto typography = theme.typography();
    return {theme.corners()->medium(),
            theme.layout()->spacingSmall(),
            theme.layout()->spacingSmall(),
            1,
            colors->inputBackground(),
            colors->primaryText(),
            colors->placeholderText(),
            colors->inputBorder(),
            colors->brandPrimary(),
            typography->body(),
            typography->caption(),
            colors->secondaryText(),
            colors->error(),
            theme.animations()->fast(),
            theme.usesGlassEffect()};
}

StyledTextAreaTheme StyledTextAreaTheme::standard() {
    return preset<StyledTextAreaTheme>([] { return styledAreaPreset(12, 8); });
}

StyledTextAreaTheme StyledTextAreaTheme::compact() {
    return preset<StyledTextAreaTheme>([] { return styledAreaPreset(8, 4); });
}

// The false leaves the area optional, and the number is the editor's minimum height: 100 here, 120
// in description().
StyledTextAreaViewModel* StyledTextAreaViewModel::notes(QString text, QObject* parent) {
    return new StyledTextAreaViewModel({QObject::tr("Notes"), QObject::tr("Add your notes here..."), false, 100},
                                       std::move(text), parent);
}

StyledTextAreaViewModel* StyledTextAreaViewModel::description(QString text, QObject* parent) {
    return new StyledTextAreaViewModel({QObject::tr("Description"), QObject::tr("Enter a description..."), false, 120},
                                       std::move(text), parent);
}

// Goes through graphemeCount() and not QString::size(), which counts UTF-16 units and gives 2 for
// a single emoji outside the basic plane.
int StyledTextAreaViewModel::characterCount() const { return graphemeCount(m_text); }

// Unlike the one-line field, the area has no error colours, and focus changes the border while the
// fill stays the same.
StyledTextAreaLook styledTextAreaLook(const StyledTextAreaTheme& theme, const StyledTextAreaViewModel& viewModel) {
    const StyledTextAreaModel& model = viewModel.model();
    StyledTextAreaLook look;
    look.caption = model.label;
    if (model.isRequired) {
        look.marker = styledMarker();
    }
    look.labelFont = theme.labelFont;
    look.labelColor = theme.labelColor;
    look.markerColor = theme.requiredIndicatorColor;
    look.spacing = theme.spacing;
    look.box = {theme.usesGlassEffect,
                false,
                GlassShape::rect(theme.cornerRadius),
                theme.backgroundColor,
                viewModel.isFocused() ? theme.focusedBorderColor : theme.borderColor,
                ThemeColor::clear(),
                0,
                QSizeF()};
    look.padding = theme.padding;
    look.minHeight = model.minHeight;
    look.inputFont = theme.inputFont;
    look.inputColor = theme.foregroundColor;
    // The placeholder stays unset as soon as there is text, and also when the model has none;
    // refresh() turns unset into an empty string.
    if (viewModel.isEmpty() && !model.placeholder.isEmpty()) {
        look.placeholder = model.placeholder;
    }
    look.placeholderColor = theme.placeholderColor;
    return look;
}

// C++ initialises members in the order of their declaration, not of this list, so m_box has to be
// declared ahead of m_editor, which takes it as its parent.
StyledTextArea::StyledTextArea(StyledTextAreaViewModel* viewModel, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_caption(new KitText({}, this)), m_marker(new KitText({}, this)),
      m_box(new FormBox(this)), m_editor(new QPlainTextEdit(m_box)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* captionRow = new QHBoxLayout;
    captionRow->setSpacing(2);
    captionRow->addWidget(m_caption);
    captionRow->addWidget(m_marker);
    captionRow->addStretch(1);
    column->addLayout(captionRow);
    column->addWidget(m_box);
    auto* boxColumn = new QVBoxLayout(m_box);
    boxColumn->addWidget(m_editor);
    m_caption->setObjectName(QStringLiteral("area.caption"));
    m_marker->setObjectName(QStringLiteral("area.required"));
    m_box->setObjectName(QStringLiteral("area.box"));
    m_editor->setObjectName(QStringLiteral("area.editor"));
    m_editor->setFrameShape(QFrame::NoFrame);
    // Lets the box's fill show through the editor; the transparent Base colour in refresh() serves
    // the same end.
    m_editor->viewport()->setAutoFillBackground(false);
    m_editor->setTabChangesFocus(true);
    // QPlainTextEdit has no signal for focus, so eventFilter() picks it up from the events.
    m_editor->installEventFilter(this);
    m_box->setFocusProxy(m_editor);
    setFocusProxy(m_editor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (viewModel) {
        m_editor->setPlainText(viewModel->text());
        // This fires for the setPlainText() in refresh() too. It then writes back the text the
        // view model has just supplied, so the two still agree.
        connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
            if (m_viewModel) {
                m_viewModel->setText(m_editor->toPlainText());
            }
        });
        connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    }
    refresh();
}

StyledTextArea::StyledTextArea(StyledTextAreaViewModel* viewModel, StyledTextAreaTheme theme, QWidget* parent)
    : StyledTextArea(viewModel, parent) {
    m_explicitTheme = std::move(theme);
    refresh();
}

StyledTextAreaTheme StyledTextArea::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

void StyledTextArea::refresh() {
    if (!m_viewModel) {
        return;
    }
    const StyledTextAreaLook look = styledTextAreaLook(effective(), *m_viewModel);
    const ColorScheme scheme = theme().colorScheme();
    // setPlainText() resets the cursor and the undo history, so running it after each keystroke
    // would make typing in the middle of a text impossible.
    if (m_editor->toPlainText() != m_viewModel->text()) {
        m_editor->setPlainText(m_viewModel->text());
    }
    // The cast relies on the constructor having installed a QVBoxLayout on the area itself.
    static_cast<QVBoxLayout*>(layout())->setSpacing(static_cast<int>(look.spacing));
    m_caption->setText(look.caption);
    m_caption->setFont(look.labelFont);
    m_caption->setColor(look.labelColor);
    m_marker->setVisible(look.marker.has_value());
    m_marker->setText(look.marker.value_or(QString()));
    m_marker->setFont(look.labelFont);
    m_marker->setColor(look.markerColor);
    m_box->setAnimation(effective().focusAnimation);
    m_box->setBackground(look.box);
    const int inset = static_cast<int>(look.padding);
    m_box->layout()->setContentsMargins(inset, inset, inset, inset);
    // The minimum applies to the editor and the inset comes on top: 100 with a padding of 12 needs
    // a box at least 124 high.
    m_editor->setMinimumHeight(static_cast<int>(look.minHeight));
    m_editor->setFont(look.inputFont.toQFont());
    m_editor->setPlaceholderText(look.placeholder.value_or(QString()));
    // Starting from the editor's own palette keeps the roles that are not set here, such as the
    // selection colours.
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, look.inputColor.resolved(scheme));
    palette.setColor(QPalette::PlaceholderText, look.placeholderColor.resolved(scheme));
    m_editor->setPalette(palette);
}

void StyledTextArea::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

// Focus is noted here and the event passed on, so the editor still handles it. The view model's
// change then brings refresh() to redraw the border.
bool StyledTextArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor && m_viewModel) {
        if (event->type() == QEvent::FocusIn) {
            m_viewModel->setFocused(true);
        } else if (event->type() == QEvent::FocusOut) {
            m_viewModel->setFocused(false);
        }
    }
    return Themed<QWidget>::eventFilter(watched, event);
}

} // namespace PeloxComponents::Kit

#include "moc_StyledFields.cpp"
