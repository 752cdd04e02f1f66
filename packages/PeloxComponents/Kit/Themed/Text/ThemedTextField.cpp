/*
 * Shows a single-line input whose state lives in a view model and whose appearance is derived from
 * theme, model, focus and text. Typing and the clear button store raw text in the view model; its
 * changed signal brings refresh, which first lets runTextRule cut the text and call the change
 * callback, then pushes the look into the child widgets. m_handledText holds the last text that
 * went through the rule, and m_handling marks a rule in progress, so the rule's own writes do not
 * start it again. An owner's write takes the same path as typing and so reaches the callback too.
 */
#include "PeloxComponents/Kit/Themed/Text/ThemedTextField.h"

#include "PeloxComponents/Kit/Forms/FormFieldFrame.h"
#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "PeloxComponents/Kit/Forms/StyledFields.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

ThemedTextFieldModel ThemedTextFieldModel::make(QString placeholder) {
    ThemedTextFieldModel model;
    model.placeholder = std::move(placeholder);
    return model;
}

ThemedTextFieldModel ThemedTextFieldModel::labelled(QString label, QString placeholder) {
    ThemedTextFieldModel model = make(std::move(placeholder));
    model.label = std::move(label);
    return model;
}

ThemedTextFieldModel ThemedTextFieldModel::withIcon(QString icon, QString placeholder) {
    ThemedTextFieldModel model = make(std::move(placeholder));
    model.icon = std::move(icon);
    return model;
}

ThemedTextFieldModel ThemedTextFieldModel::email(QString placeholder) {
    return withIcon(QString::fromLatin1("envelope"_symbol), std::move(placeholder));
}

// isSecure ends up in refresh as QLineEdit's Password echo mode; it masks the display, while the
// view model holds the text as typed.
ThemedTextFieldModel ThemedTextFieldModel::password(QString placeholder) {
    ThemedTextFieldModel model = withIcon(QString::fromLatin1("lock"_symbol), std::move(placeholder));
    model.isSecure = true;
    return model;
}

ThemedTextFieldModel ThemedTextFieldModel::search(QString placeholder) {
    return withIcon(QString::fromLatin1("magnifyingglass"_symbol), std::move(placeholder));
}

ThemedTextFieldTheme ThemedTextFieldTheme::default_() {
    return {Style::outlined, Size::regular};
}

const std::vector<ThemedTextFieldTheme::Style>& ThemedTextFieldTheme::allStyles() {
    static const std::vector<Style> styles{Style::outlined, Style::filled, Style::underlined, Style::plain};
    return styles;
}

const std::vector<ThemedTextFieldTheme::Size>& ThemedTextFieldTheme::allSizes() {
    static const std::vector<Size> sizes{Size::small, Size::regular, Size::large};
    return sizes;
}

// The starting text is stored as given, neither cut to maxLength nor reported to onTextChange.
ThemedTextFieldViewModel::ThemedTextFieldViewModel(ThemedTextFieldModel model, QString text, Submit onSubmit,
                                                   TextChange onTextChange, QObject* parent)
    : ThemedViewModel(parent), m_model(std::move(model)), m_text(std::move(text)), m_onSubmit(std::move(onSubmit)),
      m_onTextChange(std::move(onTextChange)) {}

ThemedTextFieldViewModel::ThemedTextFieldViewModel(QString placeholder, QString text, QObject* parent)
    : ThemedTextFieldViewModel(ThemedTextFieldModel::make(std::move(placeholder)), std::move(text), {}, {}, parent) {}

ThemedTextFieldViewModel* ThemedTextFieldViewModel::email(QString text, TextChange onTextChange, QObject* parent) {
    return new ThemedTextFieldViewModel(ThemedTextFieldModel::email(tr("Email")), std::move(text), {},
                                        std::move(onTextChange), parent);
}

ThemedTextFieldViewModel* ThemedTextFieldViewModel::password(QString text, Submit onSubmit, QObject* parent) {
    return new ThemedTextFieldViewModel(ThemedTextFieldModel::password(tr("Password")), std::move(text),
                                        std::move(onSubmit), {}, parent);
}

ThemedTextFieldViewModel* ThemedTextFieldViewModel::search(QString text, TextChange onTextChange, QObject* parent) {
    return new ThemedTextFieldViewModel(ThemedTextFieldModel::search(tr("Search")), std::move(text), {},
                                        std::move(onTextChange), parent);
}

void ThemedTextFieldViewModel::setOnSubmit(Submit onSubmit) {
    m_onSubmit = std::move(onSubmit);
    emit changed();
}

void ThemedTextFieldViewModel::setOnTextChange(TextChange onTextChange) {
    m_onTextChange = std::move(onTextChange);
    emit changed();
}

// Cuts first and reports what was stored: with a limit of 5, "abcdef" reaches the callback as
// "abcde". The field calls this from runTextRule when the uncut text is already stored, so other
// listeners to changed may see the longer text for a moment.
void ThemedTextFieldViewModel::handleTextChange(const QString& text) {
    setText(graphemePrefix(text, m_model.maxLength));
    if (m_onTextChange) {
        // A copy: the callback may write the text again.
        const QString stored = m_text;
        m_onTextChange(stored);
    }
}

void ThemedTextFieldViewModel::setError(QString message) {
    changeInPlace([&] { m_model.errorMessage = std::move(message); });
}

void ThemedTextFieldViewModel::clearError() {
    changeInPlace([&] { m_model.errorMessage.reset(); });
}

namespace {

template <typename Value>
Value bySize(ThemedTextFieldTheme::Size size, Value small, Value regular, Value large) {
    switch (size) {
    case ThemedTextFieldTheme::Size::small:
        return small;
    case ThemedTextFieldTheme::Size::regular:
        return regular;
    case ThemedTextFieldTheme::Size::large:
        return large;
    }
    return regular;
}

} // namespace

// Touches no widget and works only from its arguments. An error outranks focus in the colours,
// while focus alone decides the width of an outlined or underlined border: a focused outlined
// field in error gets a border 2 wide in the error colour, an unfocused one 1 wide.
ThemedTextFieldLook themedTextFieldLook(const ResolvedTheme& theme, const ThemedTextFieldTheme& fieldTheme,
                                        const ThemedTextFieldModel& model, bool focused, bool hasText) {
    using Size = ThemedTextFieldTheme::Size;
    using Style = ThemedTextFieldTheme::Style;
    using Border = ThemedFieldSurfaceLook::Border;
    const Size size = fieldTheme.size;
    const bool hasError = model.errorMessage.has_value();
    ThemedTextFieldLook look;
    look.label = model.label;
    look.labelFont = bySize(size, FontRole::caption, FontRole::subheadline, FontRole::body);
    look.inputFont = bySize(size, FontRole::subheadline, FontRole::body, FontRole::headline);
    look.iconFont = bySize(size, FontRole::subheadline, FontRole::body, FontRole::title3);
    look.messageFont = bySize(size, FontRole::caption2, FontRole::caption, FontRole::footnote);
    const double vertical = bySize(size, 8.0, 12.0, 16.0);
    const double horizontal = bySize(size, 10.0, 14.0, 18.0);
    look.rowPadding = QMarginsF(horizontal, vertical, horizontal, vertical);
    look.stackSpacing = theme.layout().spacingXS();
    look.rowSpacing = theme.layout().spacingSmall();

    const ColorRole stateColor = hasError ? ColorRole::error : focused ? ColorRole::brandPrimary : ColorRole::inputBorder;
    // The label ignores focus, unlike the icon and the outlined border.
    look.labelColor = hasError ? ColorRole::error : ColorRole::secondaryText;
    look.iconColor = hasError ? ColorRole::error : focused ? ColorRole::brandPrimary : ColorRole::tertiaryText;
    look.icon = model.icon;
    look.masksInput = model.isSecure;
    look.showsClearButton = focused && hasText;

    ThemedFieldSurfaceLook& surface = look.surface;
    surface.cornerRadius = fieldTheme.style == Style::underlined
                               ? 0
                               : bySize(size, theme.corners().small(), theme.corners().medium(), theme.corners().large());
    switch (fieldTheme.style) {
    case Style::outlined:
        surface.border = Border::insetStroke;
        surface.borderInk = ThemedInk{stateColor};
        surface.borderWidth = focused ? 2 : 1;
        break;
    case Style::filled:
        surface.fill = ThemedInk{ColorRole::inputBackground};
        surface.border = Border::insetStroke;
        // The error state leaves the filled border alone.
        if (focused) {
            surface.borderInk = ThemedInk{ColorRole::brandPrimary};
        }
        surface.borderWidth = 2;
        break;
    case Style::underlined:
        surface.border = Border::underline;
        surface.borderInk = ThemedInk{stateColor};
        surface.borderWidth = focused ? 2 : 1;
        break;
    // With no border, an error in this style shows only in the label, the icon and the message.
    case Style::plain:
        surface.border = Border::none;
        break;
    }

    if (hasError) {
        look.message = model.errorMessage;
        look.messageIsError = true;
        look.messageColor = ColorRole::error;
    } else if (model.helperText) {
        look.message = model.helperText;
        look.messageColor = ColorRole::tertiaryText;
    }
    look.opacity = model.isDisabled ? 0.6 : 1.0;
    look.inputEnabled = !model.isDisabled;
    return look;
}

// The view model may be null and is not taken over here: nothing is connected then, and refresh
// stops early. Both layouts must be in place before the refresh at the end, which casts layout()
// and m_row->layout() to the box types made here.
ThemedTextField::ThemedTextField(ThemedTextFieldViewModel* viewModel, ThemedTextFieldTheme fieldTheme, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_fieldTheme(fieldTheme),
      m_label(new ThemedTextLine({}, this)), m_row(new ThemedFieldSurface(this)), m_icon(new ThemedTextLine({}, m_row)),
      m_input(new FormLineEdit(m_row)), m_clear(new FormSymbolButton(m_row)), m_message(new ThemedTextLine({}, this)),
      m_dim(new QGraphicsOpacityEffect(this)) {
    setObjectName(QStringLiteral("themedTextField"));
    m_label->setObjectName(QStringLiteral("themedTextField.label"));
    m_row->setObjectName(QStringLiteral("themedTextField.row"));
    m_icon->setObjectName(QStringLiteral("themedTextField.icon"));
    m_input->setObjectName(QStringLiteral("themedTextField.input"));
    m_clear->setObjectName(QStringLiteral("themedTextField.clear"));
    m_message->setObjectName(QStringLiteral("themedTextField.message"));
    m_message->setWraps(true);
    // The clear button hides when the input loses focus, so it takes none.
    m_clear->setFocusPolicy(Qt::NoFocus);
    m_clear->setAccessibleName(tr("Clear text"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_label);
    column->addWidget(m_row);
    column->addWidget(m_message);
    auto* row = new QHBoxLayout(m_row);
    row->addWidget(m_icon);
    row->addWidget(m_input, 1);
    row->addWidget(m_clear);
    setFocusProxy(m_input);
    // The effect starts switched off, and refresh turns it on only for an opacity below 1, so an
    // enabled field is painted without the detour through it.
    m_dim->setEnabled(false);
    setGraphicsEffect(m_dim);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (m_viewModel) {
        // Marking the starting text as handled keeps the first refresh from cutting it or calling
        // the change callback.
        m_handledText = m_viewModel->text();
        m_input->setText(m_viewModel->text());
        // textEdited reports the user's edits and not setText calls, so refresh can write to the
        // input without coming back here. The raw text is stored; the cut follows in refresh.
        connect(m_input, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (m_viewModel) {
                m_viewModel->setText(text);
            }
        });
        connect(m_input, &QLineEdit::returnPressed, this, [this] {
            if (m_viewModel && m_viewModel->onSubmit()) {
                m_viewModel->onSubmit()();
            }
        });
        connect(m_input, &FormLineEdit::focusChanged, this, [this](bool focused) {
            // Set before the view model is told, because look() reads m_focused and setFocused may
            // already bring a refresh.
            m_focused = focused;
            if (m_viewModel) {
                m_viewModel->setFocused(focused);
            }
            refresh();
        });
        // Empties the stored text, not the input: refresh then clears the input and runs the text
        // rule, so the change callback hears of the empty text.
        connect(m_clear, &QAbstractButton::clicked, this, [this] {
            if (m_viewModel) {
                m_viewModel->setText(QString());
            }
        });
        connect(m_viewModel, &KitViewModel::changed, this, &ThemedTextField::refresh);
    }
    refresh();
}

ThemedTextField::~ThemedTextField() {
    // The input loses its focus while the widget goes: nothing may react.
    disconnect(m_input, nullptr, this, nullptr);
    if (m_viewModel) {
        disconnect(m_viewModel, nullptr, this, nullptr);
    }
}

// binding.read supplies the starting text once; later changes at its source do not come in by
// themselves. As runTextRule does not ask who wrote a text, an owner's write to the view model
// goes out through binding.write as well. The field becomes the view model's parent, so both are
// deleted together.
ThemedTextField* ThemedTextField::bound(QString placeholder, StyledTextBinding binding,
                                        ThemedTextFieldTheme fieldTheme, QWidget* parent) {
    const QString initial = binding.read ? binding.read() : QString();
    auto* viewModel = new ThemedTextFieldViewModel(ThemedTextFieldModel::make(std::move(placeholder)), initial, {},
                                                   [write = std::move(binding.write)](const QString& text) {
                                                       if (write) {
                                                           write(text);
                                                       }
                                                   });
    auto* field = new ThemedTextField(viewModel, fieldTheme, parent);
    viewModel->setParent(field);
    return field;
}

ThemedTextFieldLook ThemedTextField::look() const {
    if (!m_viewModel) {
        return {};
    }
    return themedTextFieldLook(theme(), m_fieldTheme, m_viewModel->model(), m_focused, !m_viewModel->text().isEmpty());
}

// Handles a stored text that differs from the last one handled. With a limit of 5 and "abcde"
// handled, typing an f stores "abcdef"; the rule brings it back to "abcde", reports that and
// records it, and refresh then corrects the input, which still shows the f.
void ThemedTextField::runTextRule() {
    if (!m_viewModel || m_handling || m_viewModel->text() == m_handledText) {
        return;
    }
    // The rule's own store (a cut) is part of this change, not a new one.
    m_handling = true;
    const QString changed = m_viewModel->text();
    m_viewModel->handleTextChange(changed);
    m_handling = false;
    // The callback may have deleted the view model. If it wrote another text instead, that text is
    // recorded as handled, so it is neither cut nor reported; otherwise a callback that rewrites
    // its text could go round without end.
    if (m_viewModel) {
        m_handledText = m_viewModel->text();
    }
}

void ThemedTextField::refresh() {
    // The rule comes first so that the widgets show the text after the cut. A refresh that arrives
    // while the rule runs stops at the m_handling test and leaves the drawing to the outer
    // refresh, which continues once the rule is done.
    runTextRule();
    if (!m_viewModel || m_handling) {
        return;
    }
    // QLineEdit::setText moves the cursor to the end, so it is called only when the texts differ;
    // typing in the middle of a text keeps its place.
    if (m_input->text() != m_viewModel->text()) {
        m_input->setText(m_viewModel->text());
    }
    const ResolvedTheme& current = theme();
    const ThemedTextFieldLook shown = look();
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->setSpacing(static_cast<int>(shown.stackSpacing));
    m_label->setVisible(shown.label.has_value());
    m_label->setText(shown.label.value_or(QString()));
    m_label->setFontRole(shown.labelFont);
    m_label->setInk({shown.labelColor});
    auto* row = static_cast<QHBoxLayout*>(m_row->layout());
    row->setSpacing(static_cast<int>(shown.rowSpacing));
    row->setContentsMargins(shown.rowPadding.toMargins());
    m_row->setLook(shown.surface);
    m_icon->setVisible(shown.icon.has_value());
    if (shown.icon) {
        m_icon->setSymbol(shown.icon, shown.iconFont, {shown.iconColor});
    }
    m_input->setPlaceholderText(m_viewModel->model().placeholder);
    m_input->applyLook(current.themeFont(shown.inputFont), current.color(ColorRole::primaryText),
                       current.color(ColorRole::tertiaryText), current.color(ColorRole::brandPrimary));
    m_input->setEchoMode(shown.masksInput ? QLineEdit::Password : QLineEdit::Normal);
    m_input->setEnabled(shown.inputEnabled);
    m_clear->setVisible(shown.showsClearButton);
    // The symbol is sized from the height of the input font: a height of 20 gives 17.
    m_clear->setSymbol(QString::fromLatin1("xmark.circle.fill"_symbol), ThemeColor(current.color(ColorRole::tertiaryText)),
                       QFontMetricsF(current.font(shown.inputFont)).height() * 0.85, 1);
    m_message->setVisible(shown.message.has_value());
    m_message->setText(shown.message.value_or(QString()));
    m_message->setFontRole(shown.messageFont);
    m_message->setInk({shown.messageColor});
    m_dim->setOpacity(shown.opacity);
    m_dim->setEnabled(shown.opacity < 1.0);
    setEnabled(shown.inputEnabled);
}

// Fonts, colours and spacing all come from the theme, so the look is computed again before the
// base class takes its turn.
void ThemedTextField::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

} // namespace PeloxComponents::Kit

#include "moc_ThemedTextField.cpp"
