/*
 * Drives endless animations by asking a widget to repaint about every 16 ms. The timer carries no
 * value: value() works it out from the elapsed time, so late ticks skip ahead instead of slowing
 * the motion. Show and hide events, theme manager changes and setWanted all lead to reconsider(),
 * the one place that starts or stops the timer.
 */
#include "PeloxComponents/Kit/Base/KitMotion.h"

#include "PeloxComponents/Theme/CurrentTheme.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace PeloxComponents::Kit {

bool reducesMotion(const QWidget* widget) {
    return widget ? themeManager(widget).reduceMotion() : ThemeManager::shared().reduceMotion();
}

double loopPhase(qint64 elapsedMilliseconds, const LoopSpec& spec) {
    // A zero duration would divide by zero below, so it rests at the start value.
    if (spec.durationMilliseconds <= 0 || elapsedMilliseconds <= 0) {
        return spec.from;
    }
    const qint64 cycle = elapsedMilliseconds / spec.durationMilliseconds;
    double fraction = static_cast<double>(elapsedMilliseconds % spec.durationMilliseconds) / spec.durationMilliseconds;
    // With a duration of 1000, 1250 ms lies in cycle 1 at fraction 0.25, which becomes 0.75 on the
    // way back. Easing is applied after the flip, so the way back retraces the same curve.
    if (spec.reverses && cycle % 2 == 1) {
        fraction = 1.0 - fraction;
    }
    const double eased = QEasingCurve(spec.easing).valueForProgress(fraction);
    return spec.from + (spec.to - spec.from) * eased;
}

KitLoop::KitLoop(QWidget* widget, LoopSpec spec)
    : QObject(widget), m_widget(widget), m_spec(spec), m_timer(new QTimer(this)) {
    m_timer->setInterval(16);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_widget) {
            m_widget->update();
        }
    });
    widget->installEventFilter(this);
    connect(&themeManager(widget), &ThemeManager::changed, this, &KitLoop::reconsider);
    reconsider();
}

double KitLoop::value() const {
    return m_timer->isActive() ? loopPhase(m_clock.elapsed(), m_spec) : m_spec.from;
}

bool KitLoop::isRunning() const { return m_timer->isActive(); }

void KitLoop::setWanted(bool wanted) {
    if (m_wanted != wanted) {
        m_wanted = wanted;
        reconsider();
    }
}

bool KitLoop::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_widget && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        reconsider();
    }
    return QObject::eventFilter(watched, event);
}

void KitLoop::reconsider() {
    const bool run = m_widget && m_wanted && m_widget->isVisible() && !reducesMotion(m_widget);
    // The clock restarts only on the change from stopped to running. Repeated calls while running
    // keep the phase, and each new run begins at the start value.
    if (run && !m_timer->isActive()) {
        m_clock.start();
        m_timer->start();
    } else if (!run && m_timer->isActive()) {
        m_timer->stop();
        // value() is back at its start once the timer stops; this last repaint shows it.
        if (m_widget) {
            m_widget->update();
        }
    }
}

} // namespace PeloxComponents::Kit

#include "moc_KitMotion.cpp"
