// A countdown card for a timed period: a ring that empties with the
// minutes-and-seconds left in its middle, and, outside the narrowest class,
// the detail and the start/pause/resume, restart and skip buttons (each only
// when its action is given). In the narrowest class a click anywhere on the
// card toggles the timer.
//
// The card does not run the timer: its owner keeps the state and passes a new
// one after each action. While the state is running the card redraws once a
// second from the end time, reading "now" from the injected time source. The
// spoken sentence is built once, when the card is built. The time source
// must outlive the card.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Data/WidgetTimerState.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include "platform/Clock/TimeSource.h"

#include <QColor>

#include <functional>
#include <optional>

class QTimer;

namespace PeloxDesignSystem {
class WidgetRingGauge;
}

namespace PeloxPatternKit {

struct WidgetTimerActions {
    std::function<void()> onToggle;
    std::function<void()> onRestart;
    std::function<void()> onSkip;
};

class TimerWidget : public WidgetFrame {
    Q_OBJECT

public:
    TimerWidget(QString label, double duration, WidgetTimerState state, std::optional<QString> detail, bool isHero,
                std::optional<QColor> tint, WidgetBrick brick, WidgetTimerActions actions,
                const Clock::TimeSource& clock, QWidget* parent = nullptr);

    // Redraws the ring and its text for the clock's current time.
    void tick();

private:
    QString m_label;
    double m_duration;
    WidgetTimerState m_state;
    const Clock::TimeSource& m_clock;
    PeloxDesignSystem::WidgetRingGauge* m_ring = nullptr;
    QTimer* m_ticker = nullptr;
};

} // namespace PeloxPatternKit
