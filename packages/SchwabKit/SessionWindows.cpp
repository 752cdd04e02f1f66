/*
 * Builds the day's trading windows as absolute instants and does the interval arithmetic on them.
 * Spans come either from the market-hours records, read by fromMarketHours through appendSpans and
 * fromIntervals, or from fixed wall-clock times that at() turns into instants. Both builders
 * return the spans as collected; merge then sorts and joins them, and clip cuts them to a range.
 * Nothing is stored between calls.
 */
#include "SchwabKit/SessionWindows.h"

#include "platform/Coding/Iso8601.h"

#include <algorithm>

namespace SchwabKit::SessionWindows {

namespace Schemas = SchwabMarketDataAPI::Components::Schemas;

namespace {

// Adds the wall-clock time to local midnight and lets the calendar's zone do the conversion, so
// the UTC offset in force on that day is applied rather than a fixed one.
Clock::Instant at(std::chrono::year_month_day day, int hour, int minute, const SignalKit::MarketCalendar& calendar) {
    const auto local = SignalKit::LocalTime{std::chrono::local_days{day}.time_since_epoch() + std::chrono::hours(hour) +
                                            std::chrono::minutes(minute)};
    return calendar.timeZone().toInstant(local);
}

std::optional<Clock::Instant> readInstant(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    // One parse mode demands a fraction and the other refuses it, so both are tried before the
    // text counts as unreadable.
    if (auto instant = Coding::parseIso8601(*text, Coding::FractionalSeconds::required)) {
        return instant;
    }
    return Coding::parseIso8601(*text, Coding::FractionalSeconds::forbidden);
}

// Absent session hours or an absent session name add nothing and raise no error; fromMarketHours
// notices the gap when its list stays empty.
void appendSpans(std::vector<SessionWindow>& out, const Schemas::Hours& hours, const char* session) {
    if (!hours.sessionHours) {
        return;
    }
    const auto& spans = hours.sessionHours->additionalProperties;
    if (const auto found = spans.find(session); found != spans.end()) {
        const auto windows = fromIntervals(found->second);
        out.insert(out.end(), windows.begin(), windows.end());
    }
}

} // namespace

std::vector<SessionWindow> merge(std::vector<SessionWindow> windows) {
    std::stable_sort(windows.begin(), windows.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    std::vector<SessionWindow> merged;
    for (const auto& window : windows) {
        if (!merged.empty() && window.start <= merged.back().end) {
            // The max matters for nested windows: 04:00-16:00 followed by 05:00-06:00 must still
            // end at 16:00, not shrink to 06:00.
            merged.back().end = std::max(merged.back().end, window.end);
        } else {
            merged.push_back(window);
        }
    }
    return merged;
}

std::vector<SessionWindow> clip(const std::vector<SessionWindow>& windows, Clock::Instant from, Clock::Instant to) {
    std::vector<SessionWindow> clipped;
    if (from > to) {
        return clipped;
    }
    for (const auto& window : windows) {
        const auto start = std::max(from, window.start);
        const auto end = std::min(to, window.end);
        // The strict comparison drops windows wholly outside the range as well as those that only
        // touch its edge, which would have zero length.
        if (end > start) {
            clipped.push_back({start, end});
        }
    }
    return clipped;
}

// Both ends count, so 16:00 sharp lies in the regular and in the after-hours window.
bool contains(Clock::Instant instant, const std::vector<SessionWindow>& windows) {
    return std::any_of(windows.begin(), windows.end(),
                       [&](const auto& window) { return window.start <= instant && instant <= window.end; });
}

std::vector<SessionWindow> fromIntervals(const std::vector<Schemas::Interval>& spans) {
    std::vector<SessionWindow> windows;
    for (const auto& span : spans) {
        const auto start = readInstant(span.start);
        const auto end = readInstant(span.end);
        if (start && end && *end > *start) {
            windows.push_back({*start, *end});
        }
    }
    return windows;
}

std::vector<SessionWindow> fromMarketHours(const std::vector<Schemas::Hours>& equity, std::chrono::year_month_day day,
                                           bool includePremarket, bool includeAfterHours,
                                           const SignalKit::MarketCalendar& calendar) {
    std::vector<SessionWindow> windows;
    bool anyOpen = false;
    for (const auto& hours : equity) {
        if (hours.isOpen != true) {
            continue;
        }
        anyOpen = true;
        if (includePremarket) {
            appendSpans(windows, hours, "preMarket");
        }
        appendSpans(windows, hours, "regularMarket");
        if (includeAfterHours) {
            appendSpans(windows, hours, "postMarket");
        }
    }
    // Keeps a closed day apart from an open day whose spans could not be read: both leave the list
    // empty, but only the second gets the 09:30-16:00 fallback below.
    if (!anyOpen) {
        return {};
    }
    if (windows.empty()) {
        windows.push_back(regular(day, calendar));
    }
    return windows;
}

std::vector<SessionWindow> fixedHours(std::chrono::year_month_day day, bool includePremarket, bool includeAfterHours,
                                      const SignalKit::MarketCalendar& calendar) {
    // The weekday follows from the calendar date alone, so no time zone is involved.
    const std::chrono::weekday weekday{std::chrono::sys_days{day}};
    if (weekday == std::chrono::Saturday || weekday == std::chrono::Sunday ||
        SignalKit::MarketCalendar::isHoliday(day)) {
        return {};
    }
    std::vector<SessionWindow> windows;
    if (includePremarket) {
        windows.push_back({at(day, 4, 0, calendar), at(day, 9, 30, calendar)});
    }
    windows.push_back(regular(day, calendar));
    if (includeAfterHours) {
        windows.push_back({at(day, 16, 0, calendar), at(day, 20, 0, calendar)});
    }
    return windows;
}

SessionWindow regular(std::chrono::year_month_day day, const SignalKit::MarketCalendar& calendar) {
    return {at(day, 9, 30, calendar), at(day, 16, 0, calendar)};
}

} // namespace SchwabKit::SessionWindows
