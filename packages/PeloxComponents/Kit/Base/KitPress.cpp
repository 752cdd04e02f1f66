/*
 * Turns pressed and released into a progress value that the widget reads when it paints. Both the
 * instant and the animated path store the progress here and request a repaint, and setPressed is
 * the single entry for state changes.
 */
#include "PeloxComponents/Kit/Base/KitPress.h"

#include "PeloxComponents/Kit/Base/KitMotion.h"

#include <QAbstractButton>
#include <QVariantAnimation>

namespace PeloxComponents::Kit {

KitPressTracker::KitPressTracker(QWidget* widget)
    : QObject(widget), m_button(widget), m_running(new QVariantAnimation(this)) {
    connect(m_running, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        if (m_button) {
            m_button->update();
        }
    });
}

KitPressTracker::KitPressTracker(QAbstractButton* button) : KitPressTracker(static_cast<QWidget*>(button)) {
    connect(button, &QAbstractButton::pressed, this, [this] { setPressed(true); });
    connect(button, &QAbstractButton::released, this, [this] { setPressed(false); });
}

void KitPressTracker::setPressed(bool pressed, bool animated) {
    // A repeated state neither restarts the animation nor signals again.
    if (pressed == m_pressed) {
        return;
    }
    m_pressed = pressed;
    m_running->stop();
    const double target = pressed ? 1.0 : 0.0;
    if (!animated || reducesMotion(m_button) || m_animation.durationMilliseconds() <= 0) {
        m_progress = target;
        if (m_button) {
            m_button->update();
        }
    } else {
        // Starts from where the progress stands, so a release at 0.6 runs from 0.6 to 0 without a
        // jump, though over the full duration.
        m_running->setStartValue(m_progress);
        m_running->setEndValue(target);
        m_running->setDuration(m_animation.durationMilliseconds());
        m_running->setEasingCurve(m_animation.easingCurve());
        m_running->start();
    }
    // Sent when the state changes, not when the animation ends; listeners may still see the old
    // progress.
    emit pressedChanged(pressed);
}

} // namespace PeloxComponents::Kit

#include "moc_KitPress.cpp"
