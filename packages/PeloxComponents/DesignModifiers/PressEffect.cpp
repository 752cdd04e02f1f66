/*
 * Turns mouse presses on a widget into an animated progress between 0 and 1, from which scale and
 * opacity are derived. The event filter calls setPressed(), the animation moves the progress and
 * requests repaints, and the widget's paintEvent reads the result through apply().
 */
#include "PeloxComponents/DesignModifiers/PressEffect.h"

#include "PeloxComponents/Theme/CurrentTheme.h"

#include <QEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>

namespace PeloxComponents {

PressEffect::PressEffect(QWidget* widget) : QObject(widget), m_widget(widget), m_animation(new QVariantAnimation(this)) {
    widget->installEventFilter(this);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        if (m_widget) {
            m_widget->update();
        }
    });
}

double PressEffect::scale() const {
    const double tapScale = m_widget ? resolvedTheme(m_widget).states().tapScale() : 1.0;
    // Interpolates from 1: a tap scale of 0.9 at half progress gives 0.95.
    return 1.0 + (tapScale - 1.0) * m_progress;
}

double PressEffect::opacity() const {
    const double pressedOpacity = m_widget ? resolvedTheme(m_widget).states().pressedOpacity() : 0.0;
    return 1.0 - pressedOpacity * m_progress;
}

// The changes stay on the painter, so a caller that draws anything else afterwards has to save and
// restore it.
void PressEffect::apply(QPainter& painter, const QRectF& rect) const {
    const double factor = scale();
    painter.translate(rect.center());
    painter.scale(factor, factor);
    painter.translate(-rect.center());
    painter.setOpacity(painter.opacity() * opacity());
}

void PressEffect::setPressed(bool pressed) {
    if (pressed == m_pressed || !m_widget) {
        return;
    }
    m_pressed = pressed;
    const ThemeAnimation fast = resolvedTheme(m_widget).animations().fast();
    m_animation->stop();
    // Starting from the current progress lets a release in mid-press turn back without a jump.
    m_animation->setStartValue(m_progress);
    m_animation->setEndValue(pressed ? 1.0 : 0.0);
    m_animation->setDuration(fast.durationMilliseconds());
    m_animation->setEasingCurve(fast.easingCurve());
    // With no duration there is nothing to animate, so the end state is set at once.
    if (m_animation->duration() == 0) {
        m_progress = pressed ? 1.0 : 0.0;
        m_widget->update();
        return;
    }
    m_animation->start();
}

bool PressEffect::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_widget) {
        if (event->type() == QEvent::MouseButtonPress) {
            setPressed(true);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            setPressed(false);
        }
    }
    // The widget still receives its mouse events.
    return false;
}

} // namespace PeloxComponents

#include "moc_PressEffect.cpp"
