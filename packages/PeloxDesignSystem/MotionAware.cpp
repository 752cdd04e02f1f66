/*
 * Moves one number to a new target and passes each step to a callback. setValue either applies the
 * target at once or runs a single reused QVariantAnimation, which updates m_current and calls
 * m_apply on each change; jumpTo stops that animation and skips the steps.
 */
#include "PeloxDesignSystem/MotionAware.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"

#include <QVariantAnimation>
#include <QWidget>

namespace PeloxDesignSystem {

bool MotionPolicy::isMotionReduced(const QWidget* view) {
    return effectiveReduceMotion(view);
}

MotionAware::MotionAware(QWidget* view, PeloxComponents::ThemeAnimation animation, double initial,
                         std::function<void(double)> apply)
    : QObject(view), m_view(view), m_animation(animation), m_target(initial), m_current(initial), m_apply(std::move(apply)) {}

bool MotionAware::isAnimating() const {
    return m_running != nullptr && m_running->state() == QAbstractAnimation::Running;
}

void MotionAware::jumpTo(double value) {
    if (m_running != nullptr) {
        m_running->stop();
    }
    m_target = value;
    m_current = value;
    m_apply(value);
}

void MotionAware::setValue(double value) {
    // Compares with the target, not the drawn value, so repeating a target midway does not restart
    // the animation.
    if (value == m_target) {
        return;
    }
    m_target = value;
    if (m_running != nullptr) {
        m_running->stop();
    }
    if (!m_view || MotionPolicy::isMotionReduced(m_view)) {
        m_current = value;
        m_apply(value);
        return;
    }
    if (m_running == nullptr) {
        m_running = new QVariantAnimation(this);
        connect(m_running, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_current = v.toDouble();
            m_apply(m_current);
        });
    }
    m_running->setDuration(m_animation.durationMilliseconds());
    m_running->setEasingCurve(m_animation.easingCurve());
    // Starts from where the last run stopped: reversed at 0.85 on the way to 0.7, it returns from
    // 0.85 without a jump.
    m_running->setStartValue(m_current);
    m_running->setEndValue(value);
    m_running->start();
}

} // namespace PeloxDesignSystem

#include "moc_MotionAware.cpp"
