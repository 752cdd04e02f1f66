/*
 * Implements the form controls of the auth screens: text field, primary and secondary buttons,
 * divider and footer. The widgets paint themselves from the current theme, while child widgets
 * such as the line edit and the footer's links get their colours pushed to them in
 * themeDidChange(). In the field, focus events of the inner input drive an animation whose
 * progress colours the outline and the icon. The primary button combines its loading and action
 * flags into one enabled state. The footer picks its text colour by measured contrast against the
 * page.
 */
#include "PeloxAuthScreens/AuthComponents.h"

#include "PeloxAuthScreens/AuthComponentLook.h"
#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/Theme/ThemedWidgets.h"
#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxDesignSystem/MotionAware.h"
#include "PeloxDesignSystem/Tokens/DesignContrast.h"
#include "platform/Symbols/Symbols.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace PeloxAuth {

using PeloxComponents::ColorRole;
using PeloxComponents::FontWeight;

namespace {

constexpr int fieldPadding = 18;
constexpr int fieldSpacing = 14;
constexpr int iconColumn = 22;
constexpr double fieldRadius = 16;
constexpr int buttonHeight = 56;
constexpr double buttonRadius = 16;

// Mixes the four channels linearly, alpha included; t runs from 0, giving `from`, to 1, giving
// `to`. A channel going from 0.6 to 0.2 is 0.4 at t = 0.5.
QColor blend(const QColor& from, const QColor& to, double t) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t),
                            static_cast<float>(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

// The e-mail flag and the content type add up, so a field may have either, both or neither.
// Without a type only the e-mail hints apply. The e-mail content type alone turns off capitals and
// prediction but does not restrict the characters; that takes isEmail.
Qt::InputMethodHints hintsFor(std::optional<AuthTextContentType> type, bool isEmail) {
    Qt::InputMethodHints hints = Qt::ImhNone;
    if (isEmail) {
        hints |= Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText;
    }
    if (!type) {
        return hints;
    }
    switch (*type) {
    case AuthTextContentType::username:
    case AuthTextContentType::emailAddress:
        return hints | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText;
    case AuthTextContentType::password:
    case AuthTextContentType::newPassword:
        return hints | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    case AuthTextContentType::url:
        return hints | Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase;
    case AuthTextContentType::name:
        return hints;
    }
    return hints;
}

// A text and a leading symbol centred in a button's rectangle.
void paintLabel(QPainter& painter, const QRectF& area, const QString& title, const QFont& font,
                const std::optional<QString>& symbol, double symbolSize, const QColor& color, qreal ratio) {
    const QFontMetricsF metrics(font);
    const double spacing = 8;
    const double textWidth = metrics.horizontalAdvance(title);
    // Symbol and text are centred as one block. In an area 300 wide, a 100-point title with an
    // 18-point symbol totals 126, so the symbol starts at 87 and the text at 113. Without a symbol
    // its gap is left out too.
    const double total = textWidth + (symbol ? symbolSize + spacing : 0);
    double x = area.center().x() - total / 2;
    if (symbol) {
        const int size = static_cast<int>(std::lround(symbolSize));
        painter.drawPixmap(QPointF(x, area.center().y() - size / 2.0), Symbols::pixmap(*symbol, size, color, ratio));
        x += symbolSize + spacing;
    }
    painter.setFont(font);
    painter.setPen(color);
    // The 2 extra points keep rounding from clipping the last letter. As the text is aligned left,
    // they do not shift it.
    painter.drawText(QRectF(x, area.top(), textWidth + 2, area.height()), Qt::AlignVCenter | Qt::AlignLeft, title);
}

} // namespace

// The argument is moved into m_options before the body runs, so the body must read m_options and
// not `options`.
ModernAuthTextField::ModernAuthTextField(Options options, QWidget* parent)
    : Themed<QWidget>(parent), m_options(std::move(options)) {
    setObjectName(QStringLiteral("auth.textField"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(fieldPadding, fieldPadding, fieldPadding, fieldPadding);
    row->setSpacing(fieldSpacing);
    if (m_options.icon) {
        // The symbol is painted by the field into this slot, so its colour can
        // follow the focus animation.
        m_icon = new QWidget(this);
        m_icon->setFixedWidth(iconColumn);
        row->addWidget(m_icon);
    }
    m_input = new QLineEdit(this);
    m_input->setFrame(false);
    m_input->setPlaceholderText(m_options.placeholder);
    // Turns off the native macOS focus ring, since the field paints its own outline.
    m_input->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_input->setInputMethodHints(hintsFor(m_options.contentType, m_options.isEmail));
    if (m_options.accessibilityIdentifier) {
        m_input->setObjectName(*m_options.accessibilityIdentifier);
    }
    // Focus lands on the inner input, so the field has to watch it from outside. The filter uses
    // m_focusMotion, which is created further down; the input must not receive focus before that.
    m_input->installEventFilter(this);
    row->addWidget(m_input, 1);
    if (m_options.isSecure) {
        m_input->setEchoMode(QLineEdit::Password);
        m_toggle = new QToolButton(this);
        m_toggle->setAutoRaise(true);
        m_toggle->setCursor(Qt::PointingHandCursor);
        // Tab can reach the eye, but clicking it does not take focus, so the user can go on typing
        // after switching the view.
        m_toggle->setFocusPolicy(Qt::TabFocus);
        m_toggle->setIconSize(QSize(16, 16));
        connect(m_toggle, &QToolButton::clicked, this, [this] { setPasswordShown(!m_showPassword); });
        row->addWidget(m_toggle);
    }
    m_focusMotion = new PeloxDesignSystem::MotionAware(this, PeloxComponents::ThemeAnimation::easeOut(0.2), 0,
                                                       [this](double progress) {
                                                           m_focusProgress = progress;
                                                           update();
                                                       });
    connect(m_input, &QLineEdit::textChanged, this, &ModernAuthTextField::textChanged);
    connect(m_input, &QLineEdit::returnPressed, this, &ModernAuthTextField::returnPressed);
    // Giving the field focus passes it on to the input.
    setFocusProxy(m_input);
    // Comes last because it needs the input and, in a secure field, the toggle to exist already.
    applyInputLook();
}

QString ModernAuthTextField::text() const {
    return m_input->text();
}

void ModernAuthTextField::setText(const QString& text) {
    m_input->setText(text);
}

// Ignored for a field that is not secure, which therefore keeps its normal echo mode. The flag is
// stored before applyInputLook() runs, because that picks the eye symbol from it.
void ModernAuthTextField::setPasswordShown(bool shown) {
    if (!m_options.isSecure) {
        return;
    }
    m_showPassword = shown;
    // One input for both states, so the value and the cursor stay as they were.
    m_input->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    applyInputLook();
}

bool ModernAuthTextField::isMasked() const {
    return m_input->echoMode() != QLineEdit::Normal;
}

// Goes by the input's current echo mode and not by the option, so the answer for a secure field
// changes with setPasswordShown().
AutocorrectionSetting ModernAuthTextField::autocorrection() const {
    if (isMasked()) {
        return AutocorrectionSetting::unset;
    }
    return m_options.isEmail ? AutocorrectionSetting::disabled : AutocorrectionSetting::allowed;
}

// Only observes: the event still goes on to the base class, so the input handles its focus change
// as usual. The new target value starts the animation that updates m_focusProgress and repaints
// the field.
bool ModernAuthTextField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_input && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        m_focused = event->type() == QEvent::FocusIn;
        m_focusMotion->setValue(m_focused ? 1.0 : 0.0);
    }
    return Themed<QWidget>::eventFilter(watched, event);
}

// The input's palette and the eye's icon hold colours fixed when they were set, so a repaint alone
// would leave them in the old theme.
void ModernAuthTextField::themeDidChange() {
    applyInputLook();
    Themed<QWidget>::themeDidChange();
}

void ModernAuthTextField::applyInputLook() {
    const auto& resolved = theme();
    m_input->setFont(authFont(17));
    // Starts from the input's present palette to keep its other roles. The transparent base lets
    // the rounded fill painted by the field show behind the text.
    QPalette palette = m_input->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, resolved.color(ColorRole::primaryText));
    palette.setColor(QPalette::PlaceholderText, resolved.color(ColorRole::tertiaryText));
    m_input->setPalette(palette);
    if (m_toggle) {
        m_toggle->setIcon(
            Symbols::icon(AuthLook::passwordToggleSymbol(m_showPassword), resolved.color(ColorRole::tertiaryText)));
    }
}

void ModernAuthTextField::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The focus outline is 2 points wide and centred on the path, so an inset of 1 keeps it inside
    // the widget.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(area, fieldRadius, fieldRadius);
    painter.fillPath(shape, AuthLook::fieldFill(resolved.colorScheme()));
    if (m_focusProgress > 0) {
        QColor outline = resolved.color(ColorRole::brandPrimary);
        // The outline fades with the animation: at progress 0.5 it has half of the brand colour's
        // alpha, and at 0 it is not drawn.
        outline.setAlphaF(static_cast<float>(outline.alphaF() * m_focusProgress));
        QPen pen(outline);
        pen.setWidthF(2);
        painter.strokePath(shape, pen);
    }
    if (m_icon && m_options.icon) {
        const QColor color = blend(resolved.color(ColorRole::tertiaryText), resolved.color(ColorRole::brandPrimary),
                                   m_focusProgress);
        constexpr int symbolSize = 18;
        const QRect slot = m_icon->geometry();
        // The 1 added makes up for QRect::center() rounding down on even sizes. A slot 22 wide at
        // x = 18 has its centre at 28, and 28 - 9 + 1 = 20 leaves 2 points on both sides of the
        // 18-point symbol.
        painter.drawPixmap(slot.center().x() - symbolSize / 2 + 1, slot.center().y() - symbolSize / 2 + 1,
                           Symbols::pixmap(*m_options.icon, symbolSize, color, devicePixelRatioF()));
    }
}

ModernPrimaryButton::ModernPrimaryButton(QString title, QWidget* parent)
    : Themed<QPushButton>(std::move(title), parent), m_press(new PressFeedback(this, 0.98)),
      m_spinner(new AuthSpinner(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

// The enabled state has to be worked out after the flag is stored. The explicit repaint swaps
// title and spinner even when the enabled state does not change, as when the action was already
// disabled.
void ModernPrimaryButton::setLoading(bool loading) {
    m_isLoading = loading;
    m_spinner->setRunning(loading);
    applyEnabled();
    update();
}

void ModernPrimaryButton::setActionEnabled(bool enabled) {
    m_actionEnabled = enabled;
    applyEnabled();
}

// The two flags are kept apart so that neither overwrites the other: an action disabled during
// loading is still disabled when loading ends. Calling setEnabled() from outside would be undone
// by the next change of either flag.
void ModernPrimaryButton::applyEnabled() {
    setEnabled(m_actionEnabled && !m_isLoading);
}

QSize ModernPrimaryButton::sizeHint() const {
    const QFontMetrics metrics(authFont(18, FontWeight::semibold));
    // Leaves 24 points on both sides of the title. The minimum size is the same, so a layout does
    // not squeeze the title.
    return {metrics.horizontalAdvance(text()) + 48, buttonHeight};
}

QSize ModernPrimaryButton::minimumSizeHint() const {
    return sizeHint();
}

void ModernPrimaryButton::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    m_press->apply(painter, area);
    QPainterPath shape;
    shape.addRoundedRect(area, buttonRadius, buttonRadius);
    // The white title reads at 4.5:1: a brand too light for it is darkened,
    // and a dimmed face fades towards the page without letting it through.
    const auto face = PeloxComponents::readableButtonFace(
        PeloxDesignSystem::darkenedBehind(resolved.color(ColorRole::brandPrimary), Qt::white, 4.5), Qt::white,
        resolved.color(ColorRole::primaryBackground), m_dimmed ? 0.6 : 1.0);
    painter.fillPath(shape, face.fill);
    if (hasFocus()) {
        QPen focus(resolved.color(ColorRole::primaryText));
        focus.setWidthF(2);
        painter.strokePath(shape, focus);
    }
    if (m_isLoading) {
        // The spinner is 17 points square and takes the title's place. On a 200 by 56 button it
        // starts at (91.5, 19.5).
        const double side = 20 * 0.85;
        m_spinner->paint(painter, QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side),
                         face.title);
        return;
    }
    paintLabel(painter, area, text(), authFont(18, FontWeight::semibold), std::nullopt, 0, face.title,
               devicePixelRatioF());
}

void ModernPrimaryButton::setDimmed(bool dimmed) {
    if (dimmed != m_dimmed) {
        m_dimmed = dimmed;
        update();
    }
}

ModernSecondaryButton::ModernSecondaryButton(QString title, std::optional<QString> icon, QWidget* parent)
    : Themed<QPushButton>(std::move(title), parent), m_icon(std::move(icon)), m_press(new PressFeedback(this, 0.98)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

QSize ModernSecondaryButton::sizeHint() const {
    const QFontMetrics metrics(authFont(17, FontWeight::semibold));
    // The 26 is the symbol's 18 plus the gap of 8 that paintLabel() adds, so these numbers must
    // change together. A 100-point title with an icon asks for 100 + 26 + 48 = 174.
    return {metrics.horizontalAdvance(text()) + (m_icon ? 26 : 0) + 48, buttonHeight};
}

QSize ModernSecondaryButton::minimumSizeHint() const {
    return sizeHint();
}

void ModernSecondaryButton::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    m_press->apply(painter, area);
    QPainterPath shape;
    shape.addRoundedRect(area, buttonRadius, buttonRadius);
    painter.fillPath(shape, AuthLook::secondaryButtonFill(resolved.colorScheme()));
    if (hasFocus()) {
        QPen focus(resolved.color(ColorRole::brandPrimary));
        focus.setWidthF(2);
        painter.strokePath(shape, focus);
    }
    QColor content = resolved.color(ColorRole::primaryText);
    if (!isEnabled()) {
        // The disabled state dims the title and the symbol alike, since both are drawn in this
        // colour; the button's fill stays as it is.
        content.setAlphaF(content.alphaF() * 0.5F);
    }
    paintLabel(painter, area, text(), authFont(17, FontWeight::semibold), m_icon, 18, content, devicePixelRatioF());
}

AuthDivider::AuthDivider(QWidget* parent) : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("auth.divider"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize AuthDivider::sizeHint() const {
    const QFontMetrics metrics(authFont(14, FontWeight::medium));
    // The 64 covers the two gaps of 16 used in paintEvent() and leaves 16 for the line on either
    // side.
    return {metrics.horizontalAdvance(tr("or")) + 64, metrics.height()};
}

void AuthDivider::paintEvent(QPaintEvent*) {
    const auto& resolved = theme();
    QPainter painter(this);
    const QFont font = authFont(14, FontWeight::medium);
    const QString word = tr("or");
    const QFontMetricsF metrics(font);
    const double textWidth = metrics.horizontalAdvance(word);
    constexpr double spacing = 16;
    // The two lines share what the word leaves of the width.
    const double line = std::max(0.0, (width() - textWidth - 2 * spacing) / 2);
    const double middle = height() / 2.0;
    painter.fillRect(QRectF(0, middle - 0.5, line, 1), resolved.color(ColorRole::separator));
    painter.fillRect(QRectF(width() - line, middle - 0.5, line, 1), resolved.color(ColorRole::separator));
    painter.setFont(font);
    painter.setPen(resolved.color(ColorRole::tertiaryText));
    painter.drawText(QRectF(line + spacing, 0, textWidth + 1, height()), Qt::AlignCenter, word);
}

double authFooterContrast(const PeloxComponents::ResolvedTheme& theme, ColorRole role) {
    QColor page = theme.color(ColorRole::primaryBackground);
    // The page is taken as opaque, so there is a definite colour to lay the text over and compare
    // with.
    page.setAlpha(255);
    // Text colours may be translucent: what the eye reads is the text laid over the page.
    const QColor text = theme.color(role);
    const double alpha = text.alphaF();
    // Black text at alpha 0.5 over a white page is seen as a grey of 0.5, and that grey is what
    // gets measured. An opaque text colour comes out unchanged.
    const QColor seen = QColor::fromRgbF(text.redF() * alpha + page.redF() * (1 - alpha),
                                         text.greenF() * alpha + page.greenF() * (1 - alpha),
                                         text.blueF() * alpha + page.blueF() * (1 - alpha));
    return PeloxDesignSystem::DesignContrast::contrastRatio(PeloxDesignSystem::toRgb(seen),
                                                            PeloxDesignSystem::toRgb(page));
}

// Tries the roles from faint to strong and takes the first that reaches 4.5:1, so the footer stays
// as quiet as the theme allows. The primary text colour is the fallback and is returned without
// being measured.
ColorRole authFooterColorRole(const PeloxComponents::ResolvedTheme& theme) {
    for (const auto role : {ColorRole::tertiaryText, ColorRole::secondaryText}) {
        if (authFooterContrast(theme, role) >= 4.5) {
            return role;
        }
    }
    return ColorRole::primaryText;
}

AuthFooter::AuthFooter(std::function<void()> onPrivacy, std::function<void()> onTerms, QWidget* parent)
    : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("auth.footer"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addStretch(1);
    auto* privacy = new AuthTextButton(tr("Privacy"), authFont(13), ColorRole::tertiaryText, this);
    m_privacy = privacy;
    privacy->setObjectName(QStringLiteral("auth.privacy"));
    // The handler owns the callback and checks it on click, so an empty one leaves the link
    // visible but without effect.
    connect(privacy, &QPushButton::clicked, this, [onPrivacy = std::move(onPrivacy)] {
        if (onPrivacy) {
            onPrivacy();
        }
    });
    row->addWidget(privacy);
    auto* dot = new PeloxComponents::ThemedText(tr("·"), PeloxComponents::FontRole::body, ColorRole::tertiaryText, this);
    dot->setObjectName(QStringLiteral("auth.footerDot"));
    m_dot = dot;
    row->addWidget(dot);
    auto* terms = new AuthTextButton(tr("Terms"), authFont(13), ColorRole::tertiaryText, this);
    terms->setObjectName(QStringLiteral("auth.terms"));
    m_terms = terms;
    connect(terms, &QPushButton::clicked, this, [onTerms = std::move(onTerms)] {
        if (onTerms) {
            onTerms();
        }
    });
    row->addWidget(terms);
    row->addStretch(1);
    // The tertiary role given above is provisional; this call replaces it with the one that passes
    // the contrast test. It must come after both links and the dot exist, because themeDidChange()
    // uses all three without a check.
    themeDidChange();
}

void AuthFooter::themeDidChange() {
    const auto role = authFooterColorRole(theme());
    m_privacy->setColorRole(role);
    m_dot->setColorRole(role);
    m_terms->setColorRole(role);
    Themed<QWidget>::themeDidChange();
}

} // namespace PeloxAuth

#include "moc_AuthComponents.cpp"
