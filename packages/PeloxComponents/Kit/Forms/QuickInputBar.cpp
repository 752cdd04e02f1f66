/*
 * Keeps one text field, the plate under it and a view model in step. Typing goes from the field
 * into the view model, which tells the host; the view model's changed signal then leads to
 * refresh(), which pushes text, colours, font and paddings into the widgets. The loop ends there
 * because refresh() leaves a field alone when it already holds the view model's text. Keyboard
 * focus is followed by an event filter and kept in the bar itself, so a bar without a view model
 * still draws its focused plate.
 */
#include "PeloxComponents/Kit/Forms/QuickInputBar.h"

#include "PeloxComponents/Kit/Base/KitBase.h"
#include "PeloxComponents/Kit/Forms/FormParts.h"
#include "PeloxComponents/Theme/SystemColors.h"
#include "PeloxComponents/Theme/ThemeGroups.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxComponents::Kit {

namespace {

// The braces fill QuickInputBarTheme by position, so a field added or moved in the struct has to
// be matched here and in fromTheme(), or neighbouring doubles and colours can swap without a
// compile error.
QuickInputBarTheme quickBarPreset(double radius, bool capsule, double horizontal, double vertical, double outer,
                                  ThemeColor fill, double focusOpacity) {
    return {radius,
            capsule,
            horizontal,
            vertical,
            outer,
            std::move(fill),
            SystemColors::accent().opacity(focusOpacity),
            SystemColors::label(),
            SystemColors::accent(),
            0.3,
            ThemeFont::preferred(TextStyle::body),
            ThemeAnimation::easeInOut(0.15),
            false};
}

} // namespace

// The theme's input border colour lands in focusBorderColor, so the plate shows it at 0.3 opacity
// during focus. The radius of 22 has no effect while the capsule flag is set.
QuickInputBarTheme QuickInputBarTheme::fromTheme(const Theme& theme) {
    const auto colors = theme.colors();
    const auto layout = theme.layout();
    return {22,
            true,
            layout->spacingMedium(),
            layout->spacingSmall(),
            layout->spacingSmall(),
            colors->tertiaryBackground(),
            colors->inputBackground(),
            colors->primaryText(),
            colors->inputBorder(),
            0.3,
            theme.typography()->body(),
            theme.animations()->fast(),
            theme.usesGlassEffect()};
}

QuickInputBarTheme QuickInputBarTheme::standard() {
    return preset<QuickInputBarTheme>(
        [] { return quickBarPreset(22, true, 12, 8, 8, SystemColors::gray().opacity(0.12), 0.1); });
}

QuickInputBarTheme QuickInputBarTheme::rounded() {
    return preset<QuickInputBarTheme>(
        [] { return quickBarPreset(16, false, 12, 8, 8, SystemColors::gray().opacity(0.12), 0.1); });
}

QuickInputBarTheme QuickInputBarTheme::solid() {
    return preset<QuickInputBarTheme>(
        [] { return quickBarPreset(22, true, 12, 8, 8, SystemColors::gray().opacity(0.15), 0.08); });
}

// At rest the plate has no visible fill; focus brings up the accent at 0.06 along with the border.
QuickInputBarTheme QuickInputBarTheme::minimal() {
    return preset<QuickInputBarTheme>([] { return quickBarPreset(12, false, 12, 8, 8, ThemeColor::clear(), 0.06); });
}

// The trailing underscore is needed because `inline` is a C++ keyword.
QuickInputBarTheme QuickInputBarTheme::inline_() {
    return preset<QuickInputBarTheme>([] { return quickBarPreset(12, false, 8, 4, 6, ThemeColor::clear(), 0.06); });
}

QuickInputBarViewModel::QuickInputBarViewModel(QuickInputBarModel model, QString text, Submit onSubmit,
                                               TextChanged onTextChanged, FocusChanged onFocusChanged, QObject* parent)
    : KitViewModel(parent), m_model(std::move(model)), m_text(std::move(text)), m_onSubmit(std::move(onSubmit)),
      m_onTextChanged(std::move(onTextChanged)), m_onFocusChanged(std::move(onFocusChanged)) {}

QuickInputBarViewModel* QuickInputBarViewModel::singleLine(QString placeholder, Submit onSubmit, QObject* parent) {
    return new QuickInputBarViewModel(QuickInputBarModel::singleLine(std::move(placeholder)), {}, std::move(onSubmit),
                                      {}, {}, parent);
}

QuickInputBarViewModel* QuickInputBarViewModel::multiline(QString placeholder, Submit onSubmit, QObject* parent) {
    return new QuickInputBarViewModel(QuickInputBarModel::multiline(std::move(placeholder)), {}, std::move(onSubmit), {},
                                      {}, parent);
}

// setText() overwrites m_text, so the old value is copied first: clearing "abc" reports ("abc",
// ""). In the multi-line bar the emptied editor fires textChanged as well, but by then its text
// equals the view model's, so the host hears of the clear once.
void QuickInputBarViewModel::clear() {
    const QString old = m_text;
    setText(QString());
    if (m_onTextChanged) {
        m_onTextChanged(old, QString());
    }
}

// The view model is updated before the host is told, so a callback that reads text() gets the new
// value. setText() itself does not call the host, so host code can set the text without getting
// its own change back as an edit.
void QuickInputBarViewModel::writeFromField(const QString& text) {
    const QString old = m_text;
    setText(text);
    if (m_onTextChanged) {
        m_onTextChanged(old, text);
    }
}

void QuickInputBarViewModel::focusFromField(bool focused) {
    setFocused(focused);
    if (m_onFocusChanged) {
        m_onFocusChanged(focused);
    }
}

// Submitting leaves the text in place, and an empty text is submitted as well.
void QuickInputBarViewModel::submit() {
    if (m_onSubmit) {
        m_onSubmit(m_text);
    }
}

// The glass plate returns first and is the same with and without focus. Otherwise focus swaps the
// fill rather than layering one over the other: with standard(), gray at 0.12 gives way to the
// accent at 0.1, and the border goes from opacity 0 to 0.3.
KitBackground quickInputBarPlate(const QuickInputBarTheme& theme, bool focused) {
    const GlassShape shape = theme.usesCapsuleShape ? GlassShape::capsule() : GlassShape::rect(theme.cornerRadius);
    if (theme.usesGlassEffect) {
        return {true, true, shape, ThemeColor::clear(), std::nullopt, ThemeColor::clear(), 0, QSizeF()};
    }
    const ThemeColor fill = focused ? theme.focusBackgroundColor : theme.backgroundColor;
    const ThemeColor border = theme.focusBorderColor.opacity(focused ? theme.focusBorderOpacity : 0.0);
    return {false, false, shape, fill, border, ThemeColor::clear(), 0, QSizeF()};
}

// Works with a null view model: the bar then holds a single-line field without prompt or
// reporting. The axis is read once, here, so the kind of field is fixed for the bar's life and
// exactly one of m_line and m_lines is set, which field(), refresh() and eventFilter() rely on.
QuickInputBar::QuickInputBar(QuickInputBarViewModel* viewModel, std::optional<QuickInputBarTheme> theme,
                             QWidget* leading, QWidget* trailing, QWidget* parent)
    : Themed<QWidget>(parent), m_viewModel(viewModel), m_explicitTheme(std::move(theme)), m_plate(new FormBox(this)) {
    setObjectName(QStringLiteral("quickInputBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    if (leading) {
        row->addWidget(leading, 0, Qt::AlignVCenter);
    }
    row->addWidget(m_plate, 1, Qt::AlignVCenter);
    if (trailing) {
        row->addWidget(trailing, 0, Qt::AlignVCenter);
    }
    m_plate->setObjectName(QStringLiteral("quickInputBar.plate"));
    auto* inside = new QVBoxLayout(m_plate);
    const bool vertical = viewModel && viewModel->model().axis == Qt::Vertical;
    QWidget* input = nullptr;
    if (vertical) {
        m_lines = new QPlainTextEdit(m_plate);
        m_lines->setFrameShape(QFrame::NoFrame);
        m_lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_lines->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_lines->viewport()->setAutoFillBackground(false);
        m_lines->setTabChangesFocus(true);
        // fitLines() counts lines and knows nothing of a document margin, so Qt's default one
        // would cut into the text.
        m_lines->document()->setDocumentMargin(0);
        input = m_lines;
    } else {
        m_line = new FormLineEdit(m_plate);
        input = m_line;
    }
    input->setObjectName(QStringLiteral("quickInputBar.field"));
    input->installEventFilter(this);
    inside->addWidget(input);
    m_plate->setFocusProxy(input);
    m_plate->installEventFilter(this);
    setFocusProxy(input);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (viewModel) {
        if (m_line) {
            m_line->setText(viewModel->text());
            // textEdited fires for the user's edits and not for setText(), so text that refresh()
            // puts into the field is not reported as typing.
            connect(m_line, &QLineEdit::textEdited, this, [this](const QString& text) {
                if (m_viewModel) {
                    m_viewModel->writeFromField(text);
                }
            });
            connect(m_line, &QLineEdit::returnPressed, this, [this] {
                if (m_viewModel) {
                    m_viewModel->submit();
                }
            });
        } else {
            m_lines->setPlainText(viewModel->text());
            // Unlike textEdited, textChanged also fires for setPlainText(). The comparison drops
            // that case, because the view model already holds the text by then.
            connect(m_lines, &QPlainTextEdit::textChanged, this, [this] {
                if (m_viewModel && m_lines->toPlainText() != m_viewModel->text()) {
                    m_viewModel->writeFromField(m_lines->toPlainText());
                }
                fitLines();
            });
        }
        connect(viewModel, &KitViewModel::changed, this, [this] { refresh(); });
    }
    refresh();
}

QWidget* QuickInputBar::field() const { return m_line ? static_cast<QWidget*>(m_line) : m_lines; }

QuickInputBarTheme QuickInputBar::effective() const { return effectiveTheme(m_explicitTheme, theme().theme()); }

void QuickInputBar::fitLines() {
    if (!m_lines) {
        return;
    }
    // At least one line, and as many as the text takes, without a bound. The
    // plain-text layout measures the document in lines.
    const QFontMetricsF metrics(m_lines->font());
    // An empty document still gets one line. Three lines at a line spacing of 17.6 make 52.8,
    // rounded up to 53, and the added 2 gives a height of 55.
    const double lines = std::max(1.0, m_lines->document()->size().height());
    const double height = lines * metrics.lineSpacing();
    m_lines->setFixedHeight(static_cast<int>(std::ceil(height)) + 2);
}

void QuickInputBar::refresh() {
    const QuickInputBarTheme current = effective();
    const ColorScheme scheme = theme().colorScheme();
    static_cast<QHBoxLayout*>(layout())->setSpacing(static_cast<int>(current.outerSpacing));
    m_plate->layout()->setContentsMargins(static_cast<int>(current.horizontalPadding),
                                          static_cast<int>(current.verticalPadding),
                                          static_cast<int>(current.horizontalPadding),
                                          static_cast<int>(current.verticalPadding));
    m_plate->setAnimation(current.animation);
    m_plate->setBackground(quickInputBarPlate(current, m_focused));
    const QColor ink = current.foregroundColor.resolved(scheme);
    const QColor placeholder = SystemColors::placeholderText().resolved(scheme);
    const QString prompt = m_viewModel ? m_viewModel->model().placeholder : QString();
    if (m_line) {
        m_line->applyLook(current.font, ink, placeholder, current.focusBorderColor.resolved(scheme));
        m_line->setPlaceholderText(prompt);
        // setText() moves the cursor to the end, so writing back what the user has just typed
        // would throw the cursor out of the middle of a word.
        if (m_viewModel && m_line->text() != m_viewModel->text()) {
            m_line->setText(m_viewModel->text());
        }
    } else {
        m_lines->setFont(current.font.toQFont());
        m_lines->setPlaceholderText(prompt);
        QPalette palette = m_lines->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Text, ink);
        palette.setColor(QPalette::PlaceholderText, placeholder);
        m_lines->setPalette(palette);
        if (m_viewModel && m_lines->toPlainText() != m_viewModel->text()) {
            m_lines->setPlainText(m_viewModel->text());
        }
        fitLines();
    }
}

void QuickInputBar::themeDidChange() {
    refresh();
    Themed<QWidget>::themeDidChange();
}

bool QuickInputBar::eventFilter(QObject* watched, QEvent* event) {
    QWidget* input = field();
    if (watched == input && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool focused = event->type() == QEvent::FocusIn;
        if (focused != m_focused) {
            // m_focused has to be set before refresh(), which reads it to pick the plate. The host
            // is told last, when the bar has already taken on the new state.
            m_focused = focused;
            refresh();
            if (m_viewModel) {
                m_viewModel->focusFromField(focused);
            }
        }
    } else if (watched == m_lines && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the keypad carries a modifier of its own, so the test looks for Shift alone.
        // Returning true keeps the editor from adding a line break; with Shift the key goes
        // through and does add one. The single-line field submits through returnPressed instead.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & Qt::ShiftModifier)) {
            if (m_viewModel) {
                m_viewModel->submit();
            }
            return true;
        }
    } else if (watched == m_lines && event->type() == QEvent::Resize) {
        fitLines();
    } else if (watched == m_plate && event->type() == QEvent::MouseButtonPress) {
        // A tap anywhere on the plate, corners included, focuses the field.
        input->setFocus(Qt::MouseFocusReason);
    }
    return Themed<QWidget>::eventFilter(watched, event);
}

} // namespace PeloxComponents::Kit

#include "moc_QuickInputBar.cpp"
