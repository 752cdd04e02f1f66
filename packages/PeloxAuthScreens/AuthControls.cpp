/*
 * Supplies the shared parts from which the sign-in controls are drawn and animated. The motion
 * helpers are children of the widget they serve: a press helper and a spinner hold state that
 * advances on a timer and request repaints, and the widget's own painting must then call their
 * apply or paint method for anything to show. The entrance helper instead pushes its progress into
 * a callback. Theme colours are looked up while painting, except in the label, which copies them
 * into its palette on each theme change.
 */
#include "PeloxAuthScreens/AuthControls.h"

#include "PeloxDesignSystem/MotionAware.h"
#include "platform/Symbols/Symbols.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

namespace PeloxAuth {

using PeloxComponents::ColorRole;

QFont authFont(double pointSize, PeloxComponents::FontWeight weight) {
    return PeloxComponents::ThemeFont::system(pointSize, weight).toQFont();
}

PressFeedback::PressFeedback(QAbstractButton* button, double pressedScale)
    : QObject(button), m_button(button), m_pressedScale(pressedScale), m_animation(new QVariantAnimation(this)) {
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_scale = value.toDouble();
        m_button->update();
    });
    connect(button, &QAbstractButton::pressed, this, [this] { moveTo(m_pressedScale, 100); });
    connect(button, &QAbstractButton::released, this, [this] { moveTo(1.0, 150); });
}

// Starts from the scale reached so far, so a quick release does not jump: with a pressed scale of
// 0.9, letting go at 0.95 animates from 0.95 to 1. Stopping first also matters when motion is
// reduced, since a running animation would overwrite the scale set here.
void PressFeedback::moveTo(double target, int milliseconds) {
    m_animation->stop();
    if (PeloxDesignSystem::MotionPolicy::isMotionReduced(m_button)) {
        m_scale = target;
        m_button->update();
        return;
    }
    m_animation->setDuration(milliseconds);
    m_animation->setStartValue(m_scale);
    m_animation->setEndValue(target);
    m_animation->start();
}

// Maps each point to centre + scale × (point − centre): at 0.9 over a width of 100, the edges 0
// and 100 land on 5 and 95. The transform stays on the painter, so callers save and restore it
// around anything that must not shrink.
void PressFeedback::apply(QPainter& painter, const QRectF& area) const {
    if (m_scale == 1.0) {
        return;
    }
    const QPointF centre = area.center();
    painter.translate(centre);
    painter.scale(m_scale, m_scale);
    painter.translate(-centre);
}

Entrance::Entrance(QWidget* view, PeloxComponents::ThemeAnimation spring, int delayMilliseconds,
                   std::function<void(double)> apply)
    : QObject(view), m_view(view), m_spring(spring), m_delay(delayMilliseconds), m_apply(std::move(apply)) {
    view->installEventFilter(this);
    // Runs inside the constructor, so whatever the callback uses must already exist.
    m_apply(0);
}

// The flag is set before the delay begins, so hiding and showing the view again neither restarts
// nor doubles the entrance. The event is passed on, not consumed.
bool Entrance::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_view && event->type() == QEvent::Show && !m_started) {
        m_started = true;
        if (PeloxDesignSystem::MotionPolicy::isMotionReduced(m_view)) {
            m_progress = 1;
            m_apply(1);
        } else {
            // With this object as context, the pending call is dropped if the view is destroyed
            // during the delay.
            QTimer::singleShot(m_delay, this, &Entrance::start);
        }
    }
    return QObject::eventFilter(watched, event);
}

void Entrance::start() {
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(m_spring.durationMilliseconds());
    m_animation->setEasingCurve(m_spring.easingCurve());
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        m_apply(m_progress);
    });
    m_animation->start();
}

AuthTextButton::AuthTextButton(QString text, QFont font, ColorRole color, QWidget* parent)
    : Themed<QPushButton>(std::move(text), parent), m_font(std::move(font)), m_color(color) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void AuthTextButton::setFillsWidth(bool fills) {
    setSizePolicy(fills ? QSizePolicy::Expanding : QSizePolicy::Maximum, QSizePolicy::Fixed);
}

// A font role, once set, wins over the fixed font and follows the current theme.
QFont AuthTextButton::effectiveFont() const {
    return m_fontRole ? theme().font(*m_fontRole) : m_font;
}

QSize AuthTextButton::sizeHint() const {
    const QFontMetrics metrics(effectiveFont());
    return {metrics.horizontalAdvance(text()) + 8, metrics.height() + 8};
}

QSize AuthTextButton::minimumSizeHint() const {
    return sizeHint();
}

void AuthTextButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Alpha is multiplied, not replaced, so translucent theme colours fade in proportion: 0.6
    // becomes 0.3 when disabled and 0.42 when pressed.
    QColor color = theme().color(m_color);
    if (!isEnabled()) {
        color.setAlphaF(color.alphaF() * 0.5F);
    } else if (isDown()) {
        color.setAlphaF(color.alphaF() * 0.7F);
    }
    painter.setPen(color);
    painter.setFont(effectiveFont());
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        QPen focus(theme().color(ColorRole::brandPrimary));
        focus.setWidthF(1);
        painter.setPen(focus);
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset keeps the one-pixel outline, which is centred on its path, inside
        // the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
}

AuthLabel::AuthLabel(QString text, QFont font, ColorRole color, QWidget* parent)
    : Themed<QLabel>(std::move(text), parent), m_font(std::move(font)), m_color(color) {
    setTextFormat(Qt::PlainText);
    themeDidChange();
}

void AuthLabel::setColorRole(ColorRole color) {
    m_color = color;
    themeDidChange();
}

void AuthLabel::themeDidChange() {
    setFont(m_font);
    // Starts from the current palette so that only the text colour changes.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, theme().color(m_color));
    setPalette(palette);
    Themed<QLabel>::themeDidChange();
}

AuthSymbol::AuthSymbol(QString name, int size, ColorRole color, QWidget* parent)
    : Themed<QWidget>(parent), m_name(std::move(name)), m_size(size), m_color(color) {
    setFixedSize(size, size);
}

void AuthSymbol::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, Symbols::pixmap(m_name, m_size, theme().color(m_color), devicePixelRatioF()));
}

AuthSpinner::AuthSpinner(QWidget* host) : QObject(host), m_host(host), m_rotation(new QVariantAnimation(this)) {
    m_rotation->setStartValue(0.0);
    m_rotation->setEndValue(360.0);
    m_rotation->setDuration(900);
    m_rotation->setLoopCount(-1);
    // Each step repaints the whole host.
    connect(m_rotation, &QVariantAnimation::valueChanged, m_host, qOverload<>(&QWidget::update));
}

void AuthSpinner::setRunning(bool running) {
    if (running && m_rotation->state() != QAbstractAnimation::Running) {
        m_rotation->start();
    } else if (!running) {
        m_rotation->stop();
    }
}

bool AuthSpinner::isRunning() const {
    return m_rotation->state() == QAbstractAnimation::Running;
}

// The stroke is a ninth of the side, at least 1.5: a 20 by 40 area gives a centred circle of 20
// with a stroke of about 2.2. Insetting by half the stroke keeps it within the circle's bounds.
void AuthSpinner::paint(QPainter& painter, const QRectF& area, const QColor& color) const {
    const double side = std::min(area.width(), area.height());
    const QRectF circle(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    QPen pen(color);
    pen.setWidthF(std::max(1.5, side / 9));
    pen.setCapStyle(Qt::RoundCap);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor track = color;
    track.setAlphaF(0.25F);
    QPen trackPen = pen;
    trackPen.setColor(track);
    painter.setPen(trackPen);
    painter.drawEllipse(circle.adjusted(pen.widthF() / 2, pen.widthF() / 2, -pen.widthF() / 2, -pen.widthF() / 2));
    painter.setPen(pen);
    const double angle = m_rotation->state() == QAbstractAnimation::Running ? m_rotation->currentValue().toDouble() : 0;
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock, so the negated
    // start turns the arc clockwise: 90 degrees gives −1440, and the span of 100 degrees is 1600.
    // When stopped, the arc rests at zero.
    painter.drawArc(circle.adjusted(pen.widthF() / 2, pen.widthF() / 2, -pen.widthF() / 2, -pen.widthF() / 2),
                    static_cast<int>(-angle * 16), 100 * 16);
    painter.restore();
}

} // namespace PeloxAuth

#include "moc_AuthControls.cpp"
