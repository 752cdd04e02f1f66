// The countdown of the timer widget: its state (idle, running until an end
// time, paused with seconds left) and what the card shows for it at a moment:
// the time left, the ring's range and value, the minutes-and-seconds text, the
// toggle's title and the spoken sentence. The owner keeps the state and passes
// a new one after each action; "now" is always handed in.
#pragma once

#include "platform/Clock/Instant.h"

#include <optional>
#include <string>

namespace PeloxPatternKit {

class WidgetTimerState {
public:
    enum class Kind { idle, running, paused };

    static WidgetTimerState idle() { return WidgetTimerState(Kind::idle, {}, 0); }
    static WidgetTimerState running(Clock::Instant endsAt) { return WidgetTimerState(Kind::running, endsAt, 0); }
    static WidgetTimerState paused(double remaining) { return WidgetTimerState(Kind::paused, {}, remaining); }

    Kind kind() const { return kind_; }
    bool isRunning() const { return kind_ == Kind::running; }
    // Running: the seconds to the end time, never below 0. Paused: the stored
    // seconds, as stored. Idle: none.
    std::optional<double> remaining(Clock::Instant at) const;

    bool operator==(const WidgetTimerState&) const = default;

private:
    WidgetTimerState(Kind kind, Clock::Instant endsAt, double remaining)
        : kind_(kind), endsAt_(endsAt), remaining_(remaining) {}

    Kind kind_;
    Clock::Instant endsAt_;
    double remaining_;
};

namespace WidgetTimer {

// The seconds left at `now`: the duration while idle, never below 0.
double timeLeft(const WidgetTimerState& state, double duration, Clock::Instant now);

// The ring runs from 0 to the duration (at least 1 second) and holds the time
// left, so it is full when a period starts and empties toward its end.
struct Ring {
    double total = 1;
    double value = 0;
    bool operator==(const Ring&) const = default;
};
Ring ring(const WidgetTimerState& state, double duration, Clock::Instant now);

// Whole seconds as minutes and seconds ("25:00", "1:01", "90:00"); a time
// that is negative or not finite reads "0:00".
std::string clockText(double seconds);

// "Start", "Pause" or "Resume".
std::string toggleTitle(const WidgetTimerState& state);

// Idle: "<label>, not running". Otherwise "<label>, running" (or "paused"),
// ", <minutes> minutes left" with the minutes rounded up, then ". <detail>".
std::string accessibilityLabel(const std::string& label, const WidgetTimerState& state, double duration,
                               const std::optional<std::string>& detail, Clock::Instant now);

} // namespace WidgetTimer

} // namespace PeloxPatternKit
