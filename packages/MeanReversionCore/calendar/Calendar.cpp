/*
 * Converts instants to calendar days and back in one time zone, with a null zone pointer standing
 * for UTC throughout. The factories choose the zone, toLocal and fromLocal apply its offset, and
 * the day, year and text functions work on the local time these give.
 */
#include "MeanReversionCore/calendar/Calendar.h"

#include <date/date.h>
#include <date/tz.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace MeanReversionCore {

namespace {

// The library reports an unknown name by throwing; here that becomes null, as does an empty name.
const date::time_zone* locate(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    try {
        return date::locate_zone(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// TZ wins over the system setting, less a leading colon (":Europe/Paris" is looked up as
// "Europe/Paris"). A name that is not found falls through to the system zone, and a failure there
// gives null, so UTC.
const date::time_zone* machineZone() {
    if (const char* variable = std::getenv("TZ"); variable != nullptr && *variable != '\0') {
        std::string_view name(variable);
        if (name.front() == ':') {
            name.remove_prefix(1);
        }
        if (const auto* zone = locate(name)) {
            return zone;
        }
    }
    try {
        return date::current_zone();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The year range both the date library and the instant can hold.
constexpr std::int64_t minimumYear = -32'000;
constexpr std::int64_t maximumYear = 32'000;

} // namespace

Calendar Calendar::current() {
    // Looked up once per process: a later change of TZ has no effect.
    static const date::time_zone* const zone = machineZone();
    return Calendar(zone);
}

Calendar Calendar::newYork() {
    static const date::time_zone* const zone = locate("America/New_York");
    return Calendar(zone);
}

Calendar Calendar::utc() {
    return Calendar(nullptr);
}

std::optional<Calendar> Calendar::named(std::string_view name) {
    // Handled before the lookup, since below a null zone means an unknown name, not UTC.
    if (name == "UTC" || name == "Etc/UTC") {
        return utc();
    }
    const auto* zone = locate(name);
    if (zone == nullptr) {
        return std::nullopt;
    }
    return Calendar(zone);
}

std::string Calendar::zoneName() const {
    return m_zone != nullptr ? std::string(m_zone->name()) : std::string("UTC");
}

Calendar::LocalDuration Calendar::toLocal(Clock::Instant instant) const {
    if (m_zone == nullptr) {
        return instant.time_since_epoch();
    }
    return m_zone->to_local(instant).time_since_epoch();
}

Clock::Instant Calendar::fromLocal(LocalDuration local) const {
    if (m_zone == nullptr) {
        return Clock::Instant{local};
    }
    // A local time that occurs twice when clocks go back gives the earlier instant; without a
    // choice to_sys would throw for it.
    return m_zone->to_sys(date::local_time<Clock::Duration>{local}, date::choose::earliest);
}

CalendarDate Calendar::date(Clock::Instant instant) const {
    const auto local = toLocal(instant);
    // Floor, not truncation, keeps instants before 1970 on their own day.
    const auto days = std::chrono::floor<date::days>(local);
    const date::year_month_day ymd{date::sys_days{days}};
    return CalendarDate{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                        static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::int64_t Calendar::dayDifference(Clock::Instant from, Clock::Instant to) const {
    // Counts full 24-hour spans of local time, not midnights: Monday 16:00 to Tuesday 09:30 is 0.
    // Using local times keeps a clock change from costing a day.
    const auto elapsed = toLocal(to) - toLocal(from);
    return std::chrono::duration_cast<date::days>(elapsed).count();
}

std::optional<Clock::Instant> Calendar::addingYears(Clock::Instant instant, std::int64_t years) const {
    const auto local = toLocal(instant);
    const auto days = std::chrono::floor<date::days>(local);
    const auto timeOfDay = local - days;
    const date::year_month_day ymd{date::sys_days{days}};
    const std::int64_t year = static_cast<int>(ymd.year());
    // Compared as differences so a huge `years` cannot overflow, and checked before the narrowing
    // to int below.
    if (years > maximumYear - year || years < minimumYear - year) {
        return std::nullopt;
    }
    auto target = date::year(static_cast<int>(year + years)) / ymd.month() / ymd.day();
    // Only 29 February can fail here: 2024-02-29 plus one year becomes 2025-02-28.
    if (!target.ok()) {
        target = date::year_month_day{date::year(static_cast<int>(year + years)) / ymd.month() / date::last};
    }
    return fromLocal(date::sys_days{target}.time_since_epoch() + timeOfDay);
}

std::string Calendar::formatDay(Clock::Instant instant) const {
    const auto day = date(instant);
    // Formatted by hand: locale-aware facilities could choose other digits.
    char text[32];
    const auto year = day.year;
    if (year >= 0) {
        std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(year), day.month, day.day);
    } else {
        // The sign is written apart so the year keeps four digits: -5 gives "-0005".
        std::snprintf(text, sizeof text, "-%04lld-%02d-%02d", static_cast<long long>(-year), day.month, day.day);
    }
    return text;
}

} // namespace MeanReversionCore
