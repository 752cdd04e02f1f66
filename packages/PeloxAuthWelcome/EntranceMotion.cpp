/*
 * Turns one progress value into an entrance. The constructor applies 0, start() waits out the
 * delay, run() hands the value to the animation, and each new value comes back through apply(),
 * which sets both offset and opacity. Reaching 1 also drops the opacity effect.
 */
#include "PeloxAuthWelcome/EntranceMotion.h"

#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/ThemeGroups.h"
#include "PeloxDesignSystem/MotionAware.h"

#include <QGraphicsOpacityEffect>

#include <algorithm>
#include <QWidget>

namespace PeloxAuth {

EntranceMotion::EntranceMotion(QWidget* target, double delaySeconds, double offset,
                               std::function<void(double)> applyOffset)
    : QObject(target), m_target(target), m_delay(delaySeconds), m_offset(offset),
      m_applyOffset(std::move(applyOffset)) {
    m_effect = new QGraphicsOpacityEffect(target);
    target->setGraphicsEffect(m_effect);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &EntranceMotion::run);
    // Calls applyOffset with the full offset during construction, so whatever the callback uses
    // must already exist.
    apply(0);
}

void EntranceMotion::start() {
    if (m_started || !m_target) {
        return;
    }
    // Set before either path, so later show events change nothing.
    m_started = true;
    if (PeloxDesignSystem::MotionPolicy::isMotionReduced(m_target)) {
        apply(1);
        return;
    }
    // Seconds to milliseconds: 0.1 becomes 100.
    m_timer.start(static_cast<int>(m_delay * 1000));
}

void EntranceMotion::run() {
    if (!m_target) {
        return;
    }
    const auto spring = PeloxComponents::resolvedTheme(m_target).animations().spring();
    m_motion = new PeloxDesignSystem::MotionAware(m_target, spring, 0, [this](double value) { apply(value); });
    m_motion->setValue(1);
}

void EntranceMotion::apply(double progress) {
    m_progress = progress;
    if (m_applyOffset) {
        // With an offset of 20, progress 0.25 gives 15. Clamping keeps a spring that overshoots to
        // 1.1 at 0 rather than -2.
        m_applyOffset(m_offset * (1.0 - std::clamp(progress, 0.0, 1.0)));
    }
    if (!m_target) {
        return;
    }
    if (progress >= 1.0) {
        if (m_effect != nullptr) {
            // Deletes the effect.
            m_target->setGraphicsEffect(nullptr);
            m_effect = nullptr;
        }
        return;
    }
    if (m_effect != nullptr) {
        m_effect->setOpacity(std::clamp(progress, 0.0, 1.0));
    }
}

} // namespace PeloxAuth

#include "moc_EntranceMotion.cpp"
