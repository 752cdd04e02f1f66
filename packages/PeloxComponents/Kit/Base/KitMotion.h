// Motion of the component kit. An endless animation (a spinner's turn, a
// pulsing border, a drifting phase) is a KitLoop on its widget: it ticks only
// while the widget is visible and the reduce-motion setting is off, so a
// hidden view costs no timer, and under reduce motion the value rests at its
// start. loopPhase() is the plain rule from elapsed time to value.
#pragma once

#include "PeloxComponents/Theme/ThemeMetrics.h"

#include <QElapsedTimer>
#include <QEasingCurve>
#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;

namespace PeloxComponents::Kit {

// Whether the widget's theme manager asks for reduced motion.
bool reducesMotion(const QWidget* widget);

struct LoopSpec {
    double from = 0;
    double to = 1;
    int durationMilliseconds = 1000;
    QEasingCurve::Type easing = QEasingCurve::Linear;
    // Each second cycle runs back from `to` to `from`.
    bool reverses = false;
};

// The value `elapsed` milliseconds into an endless loop.
double loopPhase(qint64 elapsedMilliseconds, const LoopSpec& spec);

class KitLoop final : public QObject {
    Q_OBJECT

public:
    // Repaints `widget` on each tick; starts and stops with its visibility.
    KitLoop(QWidget* widget, LoopSpec spec);

    double value() const;
    bool isRunning() const;
    // Turns the loop on or off as a whole (a spinner runs only while shown).
    void setWanted(bool wanted);
    bool isWanted() const { return m_wanted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reconsider();

    QPointer<QWidget> m_widget;
    LoopSpec m_spec;
    QTimer* m_timer;
    QElapsedTimer m_clock;
    bool m_wanted = true;
};

} // namespace PeloxComponents::Kit
