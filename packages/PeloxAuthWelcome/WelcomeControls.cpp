#include "PeloxAuthWelcome/WelcomeControls.h"

#include "PeloxAuthWelcome/AuthBackdrop.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/Theme/ThemeFont.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxDesignSystem/MotionAware.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTimerEvent>
#include <QToolButton>

#include <cmath>

namespace PeloxAuth {

using namespace Symbols::Literals;
using PeloxComponents::FontRole;
using PeloxComponents::FontWeight;
using PeloxComponents::ThemeFont;

namespace {

constexpr int controlHeight = 44;
constexpr int symbolColumn = 22;
constexpr int verticalPadding = 16;

QFont systemFont(double size, FontWeight weight) {
    return ThemeFont::system(size, weight).toQFont();
}

QRectF capsuleRect(const QRect& rect) {
    return QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
}

void drawCapsule(QPainter& painter, const QRectF& rect, const QColor& fill, const QColor& outline) {
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = rect.height() / 2;
    painter.setPen(outline.isValid() ? QPen(outline, 1) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(rect, radius, radius);
}

// The placeholder: white a little faded, brought up as far as it needs to
// read on the field's white fill at `fillOpacity` over the lightest ground the
// backdrop leaves (a grey on which white reads at the backdrop's least).
QColor placeholderInk(double fillOpacity) {
    QColor lightest(Qt::black);
    for (int level = 255; level >= 0; --level) {
        const QColor grey(level, level, level);
        if (PeloxComponents::contrastRatio(Qt::white, grey) >= AuthBackdrop::leastWhiteContrast) {
            lightest = grey;
            break;
        }
    }
    const QColor field = PeloxComponents::opaqueOver(whiteAt(fillOpacity), lightest);
    return PeloxComponents::readableOnGrounds(whiteAt(0.55), Qt::white, field, {field}, 4.6);
}

} // namespace

QColor whiteAt(double opacity) {
    QColor colour(Qt::white);
    colour.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

QFont roleFont(const PeloxComponents::ResolvedTheme& theme, FontRole role, FontWeight weight) {
    QFont font = theme.font(role);
    font.setWeight(PeloxComponents::toQtWeight(weight));
    return font;
}

WelcomeFieldLook WelcomeFieldLook::at(double focus) {
    const double f = std::clamp(focus, 0.0, 1.0);
    const auto mix = [f](double from, double to) { return from + (to - from) * f; };
    return {mix(0.6, 1.0), mix(0.12, 0.2), mix(0.2, 0.5)};
}

WelcomeCapsuleField::WelcomeCapsuleField(QString icon, const QString& placeholder, QWidget* parent)
    : Themed<QWidget>(parent), m_icon(std::move(icon)) {
    setAttribute(Qt::WA_Hover);
    m_row = new QHBoxLayout(this);
    m_symbol = new QLabel(this);
    m_symbol->setFixedWidth(symbolColumn);
    m_symbol->setAlignment(Qt::AlignCenter);
    m_row->addWidget(m_symbol);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("welcome.entry"));
    m_edit->setFrame(false);
    m_edit->setPlaceholderText(placeholder);
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_edit->installEventFilter(this);
    m_row->addWidget(m_edit, 1);
    setFocusProxy(m_edit);
    connect(m_edit, &QLineEdit::textChanged, this, &WelcomeCapsuleField::textChanged);
    PeloxComponents::ThemeAnimation curve;
    m_focusMotion = new PeloxDesignSystem::MotionAware(this, curve, 0, [this](double value) {
        m_focus = value;
        restyle();
        update();
    });
    restyle();
}

QString WelcomeCapsuleField::text() const {
    return m_edit->text();
}

void WelcomeCapsuleField::setText(const QString& text) {
    if (m_edit->text() != text) {
        m_edit->setText(text);
    }
}

void WelcomeCapsuleField::addTrailing(QWidget* widget) {
    m_row->addWidget(widget);
}

QSize WelcomeCapsuleField::sizeHint() const {
    const int content = std::max(m_edit->sizeHint().height(), QFontMetrics(theme().font(FontRole::body)).height());
    return {260, content + 2 * verticalPadding};
}

QSize WelcomeCapsuleField::minimumSizeHint() const {
    return {160, sizeHint().height()};
}

void WelcomeCapsuleField::themeDidChange() {
    restyle();
    Themed<QWidget>::themeDidChange();
}

void WelcomeCapsuleField::restyle() {
    const auto& current = theme();
    const int horizontal = static_cast<int>(std::lround(current.layout().spacingMedium()));
    m_row->setContentsMargins(horizontal, verticalPadding, horizontal, verticalPadding);
    m_row->setSpacing(static_cast<int>(std::lround(current.layout().spacingSmall())));
    const QFont body = current.font(FontRole::body);
    m_edit->setFont(body);
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::PlaceholderText, placeholderInk(look().fillOpacity));
    palette.setColor(QPalette::Highlight, whiteAt(0.35));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    m_edit->setPalette(palette);
    const int size = QFontMetrics(body).height();
    m_symbol->setPixmap(Symbols::pixmap(m_icon, size, whiteAt(look().iconOpacity), devicePixelRatioF()));
}

void WelcomeCapsuleField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto tones = look();
    drawCapsule(painter, capsuleRect(rect()), whiteAt(tones.fillOpacity), whiteAt(tones.strokeOpacity));
}

bool WelcomeCapsuleField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        m_focused = event->type() == QEvent::FocusIn;
        // The curve follows the theme's fast duration at the moment of the change.
        delete m_focusMotion;
        m_focusMotion = new PeloxDesignSystem::MotionAware(
            this, PeloxComponents::ThemeAnimation::easeOut(theme().animations().fastDuration()), m_focus,
            [this](double value) {
                m_focus = value;
                restyle();
                update();
            });
        m_focusMotion->setValue(m_focused ? 1 : 0);
    }
    return Themed<QWidget>::eventFilter(watched, event);
}

WelcomeTextField::WelcomeTextField(const QString& placeholder, QString icon, QWidget* parent)
    : WelcomeCapsuleField(std::move(icon), placeholder, parent) {}

WelcomeSecureField::WelcomeSecureField(const QString& placeholder, QString icon, QWidget* parent)
    : WelcomeCapsuleField(std::move(icon), placeholder, parent) {
    m_reveal = new QToolButton(this);
    m_reveal->setObjectName(QStringLiteral("welcome.reveal"));
    m_reveal->setAutoRaise(true);
    m_reveal->setCursor(Qt::PointingHandCursor);
    m_reveal->setFocusPolicy(Qt::TabFocus);
    addTrailing(m_reveal);
    connect(m_reveal, &QToolButton::clicked, this, [this] { setShowPassword(!m_showPassword); });
    lineEdit()->setEchoMode(QLineEdit::Password);
    restyle();
}

void WelcomeSecureField::setShowPassword(bool shown) {
    if (m_showPassword == shown) {
        return;
    }
    m_showPassword = shown;
    lineEdit()->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    restyle();
}

QString WelcomeSecureField::revealSymbol() const {
    return m_showPassword ? "eye.fill"_symbol : "eye.slash.fill"_symbol;
}

void WelcomeSecureField::restyle() {
    WelcomeCapsuleField::restyle();
    if (m_reveal == nullptr) {
        return;
    }
    const int size = QFontMetrics(theme().font(FontRole::subheadline)).height();
    m_reveal->setIconSize(QSize(size, size));
    m_reveal->setIcon(Symbols::icon(revealSymbol(), whiteAt(0.5)));
    m_reveal->setToolTip(m_showPassword ? tr("Hide password") : tr("Show password"));
}

WelcomeButtonStyle WelcomeButtonStyle::apple() {
    WelcomeButtonStyle style;
    style.symbol = "applelogo"_symbol;
    style.titleWeight = FontWeight::semibold;
    style.label = Qt::black;
    style.fill = Qt::white;
    return style;
}

WelcomeButtonStyle WelcomeButtonStyle::google(QColor label) {
    WelcomeButtonStyle style;
    style.symbol = "g.circle.fill"_symbol;
    style.label = label;
    style.fill = Qt::white;
    return style;
}

WelcomeButtonStyle WelcomeButtonStyle::email() {
    WelcomeButtonStyle style;
    style.symbol = "envelope.fill"_symbol;
    style.symbolSize = 16;
    style.label = Qt::white;
    // Dark glass: a white wash over the mid-tone backdrop left the white
    // title under 4.5 to 1; a quarter of black keeps it above.
    style.fill = QColor::fromRgbF(0, 0, 0, 0.25f);
    style.outline = whiteAt(0.3);
    return style;
}

WelcomeButtonStyle WelcomeButtonStyle::submit() {
    WelcomeButtonStyle style;
    style.titleWeight = FontWeight::semibold;
    style.label = Qt::white;
    style.brandFill = true;
    return style;
}

WelcomeButtonStyle WelcomeButtonStyle::resend() {
    WelcomeButtonStyle style = email();
    style.symbol = "arrow.clockwise"_symbol;
    return style;
}

QColor WelcomeButtonStyle::googleTextColor() {
    return QColor::fromRgbF(0.18f, 0.18f, 0.22f, 1.0f);
}

QColor welcomeSubmitFill(const QColor& brand, const QColor& window, const QColor& label, bool formValid) {
    QColor fill = brand;
    if (!formValid) {
        const double t = 0.4;
        fill = QColor::fromRgbF(static_cast<float>(window.redF() + (brand.redF() - window.redF()) * t),
                                static_cast<float>(window.greenF() + (brand.greenF() - window.greenF()) * t),
                                static_cast<float>(window.blueF() + (brand.blueF() - window.blueF()) * t));
    }
    return fill.alpha() == 255 ? PeloxComponents::readableFillUnder(fill, label) : fill;
}

WelcomeCapsuleButton::WelcomeCapsuleButton(const QString& title, WelcomeButtonStyle style, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_style(std::move(style)) {
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(controlHeight);
}

void WelcomeCapsuleButton::setFormValid(bool valid) {
    m_formValid = valid;
    refreshEnabled();
    update();
}

void WelcomeCapsuleButton::setLoading(bool loading) {
    m_loading = loading;
    if (loading && !m_spin.isActive() && !PeloxDesignSystem::MotionPolicy::isMotionReduced(this)) {
        m_spin.start(16, this);
    } else if (!loading) {
        m_spin.stop();
    }
    refreshEnabled();
    update();
}

void WelcomeCapsuleButton::refreshEnabled() {
    setEnabled(m_formValid && !m_loading);
}

QColor WelcomeCapsuleButton::currentFill() const {
    if (m_style.brandFill) {
        return welcomeSubmitFill(theme().color(PeloxComponents::ColorRole::brandPrimary),
                                 theme().color(PeloxComponents::ColorRole::primaryBackground), m_style.label,
                                 m_formValid);
    }
    return m_style.fill;
}

QSize WelcomeCapsuleButton::sizeHint() const {
    const QFontMetrics metrics(systemFont(16, m_style.titleWeight));
    return {metrics.horizontalAdvance(text()) + m_style.symbolSize + 60, controlHeight};
}

QSize WelcomeCapsuleButton::minimumSizeHint() const {
    return {std::min(sizeHint().width(), 200), controlHeight};
}

void WelcomeCapsuleButton::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_spin.timerId()) {
        m_angle = (m_angle + 8) % 360;
        update();
        return;
    }
    Themed<QAbstractButton>::timerEvent(event);
}

void WelcomeCapsuleButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawCapsule(painter, capsuleRect(rect()), currentFill(), m_style.outline);
    if (hasFocus()) {
        painter.setPen(QPen(whiteAt(0.8), 1.5));
        painter.setBrush(Qt::NoBrush);
        const auto ring = QRectF(rect()).adjusted(2, 2, -2, -2);
        painter.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
    }
    QFont font = systemFont(16, m_style.titleWeight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.3);
    const QFontMetrics metrics(font);
    const int spacing = m_style.brandFill ? 8 : 10;
    const bool showsSpinner = m_loading;
    const bool showsTitle = !m_loading || m_keepsTitle;
    const int spinnerSize = 14;
    const int leadWidth = showsSpinner ? spinnerSize : (m_style.symbol.isEmpty() ? 0 : m_style.symbolSize);
    const int titleWidth = showsTitle ? metrics.horizontalAdvance(text()) : 0;
    const int total = leadWidth + (leadWidth > 0 && titleWidth > 0 ? spacing : 0) + titleWidth;
    double x = (width() - total) / 2.0;
    const double middle = height() / 2.0;
    if (showsSpinner) {
        const QRectF arc(x, middle - spinnerSize / 2.0, spinnerSize, spinnerSize);
        painter.setPen(QPen(m_style.label, 2, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(arc, -m_angle * 16, 270 * 16);
    } else if (leadWidth > 0) {
        painter.drawPixmap(QPointF(x, middle - leadWidth / 2.0),
                           Symbols::pixmap(m_style.symbol, leadWidth, m_style.label, devicePixelRatioF()));
    }
    if (showsTitle) {
        x += leadWidth + (leadWidth > 0 ? spacing : 0);
        painter.setFont(font);
        painter.setPen(m_style.label);
        painter.drawText(QRectF(x, 0, titleWidth + 2, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
}

AppleLoginButton::AppleLoginButton(QWidget* parent)
    : WelcomeCapsuleButton(tr("Continue with Apple"), WelcomeButtonStyle::apple(), parent) {
    setObjectName(QStringLiteral("welcome.apple"));
}

GoogleLoginButton::GoogleLoginButton(QWidget* parent, QColor googleTextColor)
    : WelcomeCapsuleButton(tr("Continue with Google"), WelcomeButtonStyle::google(googleTextColor), parent) {
    setObjectName(QStringLiteral("welcome.google"));
}

EmailLoginButton::EmailLoginButton(QWidget* parent)
    : WelcomeCapsuleButton(tr("Continue with Email"), WelcomeButtonStyle::email(), parent) {
    setObjectName(QStringLiteral("welcome.email"));
}

WelcomeLinkButton::WelcomeLinkButton(const QString& title, QWidget* parent, FontRole role, double opacity,
                                     bool underlined)
    : Themed<QAbstractButton>(parent), m_role(role), m_opacity(opacity), m_underlined(underlined) {
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont WelcomeLinkButton::labelFont() const {
    QFont font = roleFont(theme(), m_role, FontWeight::medium);
    font.setUnderline(m_underlined);
    return font;
}

QSize WelcomeLinkButton::sizeHint() const {
    const QFontMetrics metrics(labelFont());
    return {metrics.horizontalAdvance(text()) + 6, metrics.height() + 4};
}

void WelcomeLinkButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(labelFont());
    painter.setPen(whiteAt(isDown() ? m_opacity * 0.7 : (isEnabled() ? m_opacity : m_opacity * 0.5)));
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(whiteAt(0.6), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

WelcomeText::WelcomeText(const QString& text, FontRole role, FontWeight weight, QColor colour, QWidget* parent)
    : Themed<QWidget>(parent), m_role(role), m_weight(weight), m_colour(std::move(colour)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(text, this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
    restyle();
}

QString WelcomeText::text() const {
    return m_label->text();
}

void WelcomeText::setText(const QString& text) {
    m_label->setText(text);
}

void WelcomeText::setColour(QColor colour) {
    m_colour = std::move(colour);
    restyle();
}

void WelcomeText::setAlignment(Qt::Alignment alignment) {
    m_label->setAlignment(alignment);
}

void WelcomeText::themeDidChange() {
    restyle();
    Themed<QWidget>::themeDidChange();
}

void WelcomeText::restyle() {
    m_label->setFont(roleFont(theme(), m_role, m_weight));
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::WindowText, m_colour);
    m_label->setPalette(palette);
}

} // namespace PeloxAuth

#include "moc_WelcomeControls.cpp"
