/*
 * Derives what a timer card shows from a state, a duration and a moment handed in, without reading
 * a clock. The ring and the spoken label both take their time from timeLeft, so they agree for the
 * same moment. The state itself is never changed here.
 */
#include "PeloxPatternKit/Data/WidgetTimerState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace PeloxPatternKit {

std::optional<double> WidgetTimerState::remaining(Clock::Instant at) const {
    switch (kind_) {
    case Kind::idle:
        return std::nullopt;
    case Kind::running:
        return std::max(0.0, std::chrono::duration<double>(endsAt_ - at).count());
    case Kind::paused:
        return remaining_;
    }
    return std::nullopt;
}

namespace WidgetTimer {

double timeLeft(const WidgetTimerState& state, double duration, Clock::Instant now) {
    // Idle has no remaining time, so the full duration stands in. Paused seconds come back as
    // stored, so a negative or NaN value becomes 0 here.
    const double left = state.remaining(now).value_or(duration);
    return std::isnan(left) ? 0.0 : std::max(0.0, left);
}

Ring ring(const WidgetTimerState& state, double duration, Clock::Instant now) {
    // NaN is tested first because std::max would pass it through. The value is capped at the
    // total: 90 seconds paused against a duration of 60 give a full ring of 60.
    const double total = std::isnan(duration) ? 1.0 : std::max(duration, 1.0);
    return Ring{total, std::min(total, timeLeft(state, duration, now))};
}

std::string clockText(double seconds) {
    // Beyond a year of minutes the text stops growing; no period gets near.
    constexpr double longest = 525'600.0 * 60;
    // The cap comes before the conversion, since a double too large for long long would be
    // undefined behaviour. Fractions are cut, so 61.9 reads "1:01".
    const auto whole = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(std::min(seconds, longest)) : 0LL;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld", whole / 60, whole % 60);
    return buffer;
}

std::string toggleTitle(const WidgetTimerState& state) {
    switch (state.kind()) {
    case WidgetTimerState::Kind::idle:
        return "Start";
    case WidgetTimerState::Kind::running:
        return "Pause";
    case WidgetTimerState::Kind::paused:
        return "Resume";
    }
    return "Start";
}

std::string accessibilityLabel(const std::string& label, const WidgetTimerState& state, double duration,
                               const std::optional<std::string>& detail, Clock::Instant now) {
    if (state.kind() == WidgetTimerState::Kind::idle) {
        return label + ", not running";
    }
    const double left = timeLeft(state, duration, now);
    // Rounded up so that 61 seconds read as 2 minutes, and 0 appears only when no time is left or
    // the time is infinite.
    const auto minutes = std::isfinite(left) ? static_cast<long long>(std::ceil(left / 60)) : 0LL;
    auto text = label + (state.isRunning() ? ", running" : ", paused") + ", " + std::to_string(minutes) +
                " minutes left";
    if (detail) {
        text += ". " + *detail;
    }
    return text;
}

} // namespace WidgetTimer

} // namespace PeloxPatternKit
