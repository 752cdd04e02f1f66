// The entrance of a screen or card of the welcome-style flow: it starts
// transparent and a little below its resting place, and after a fixed delay
// fades in and rises with the theme's standard spring. Under reduce motion (the
// application setting or the design system's override on an ancestor) it
// stands in place at once. The offset is applied through a callback, so the
// owner decides what moves (usually the top margin of the moving part).
//
// The effect is removed once the entrance has finished, so a settled screen
// paints without an offscreen pass. Main thread; owned by the widget it moves.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QGraphicsOpacityEffect;
class QWidget;

namespace PeloxDesignSystem {
class MotionAware;
}

namespace PeloxAuth {

class EntranceMotion : public QObject {
    Q_OBJECT
public:
    EntranceMotion(QWidget* target, double delaySeconds, double offset, std::function<void(double)> applyOffset);

    // Starts the entrance when it has not run yet (call from showEvent).
    void start();
    // 0 before the entrance, 1 once it has finished.
    double progress() const { return m_progress; }
    bool hasFinished() const { return m_progress >= 1.0; }

private:
    void apply(double progress);
    void run();

    QPointer<QWidget> m_target;
    double m_delay;
    double m_offset;
    std::function<void(double)> m_applyOffset;
    QGraphicsOpacityEffect* m_effect = nullptr;
    PeloxDesignSystem::MotionAware* m_motion = nullptr;
    QTimer m_timer;
    double m_progress = 0;
    bool m_started = false;
};

} // namespace PeloxAuth
