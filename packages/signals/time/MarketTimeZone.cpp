/*
 * Converts between instants and wall-clock times in one of two ways: through a zone of the date
 * library when zone_ is set, or by adding offset_ when it is null. The factories choose the way,
 * and name(), toLocal() and toInstant() branch on it. weekday() builds on toLocal(), so it follows
 * the same choice.
 */
#include "signals/time/MarketTimeZone.h"

#include <date/tz.h>

#include <exception>

namespace SignalKit {

namespace {

const date::time_zone* locate(std::string_view name) {
    try {
        return date::locate_zone(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

MarketTimeZone MarketTimeZone::newYork() {
    // The lookup runs once, on the first call, and its result is kept even when it is null, so the
    // fallback then lasts for the whole process.
    static const date::time_zone* zone = locate("America/New_York");
    if (zone == nullptr) {
        return MarketTimeZone(nullptr, std::chrono::hours(-5), true);
    }
    return MarketTimeZone(zone, std::chrono::minutes(0), false);
}

MarketTimeZone MarketTimeZone::utc() {
    return MarketTimeZone(nullptr, std::chrono::minutes(0), false);
}

MarketTimeZone MarketTimeZone::fixedOffset(std::chrono::minutes eastOfUtc) {
    return MarketTimeZone(nullptr, eastOfUtc, false);
}

std::optional<MarketTimeZone> MarketTimeZone::named(std::string_view name) {
    const auto* zone = locate(name);
    if (zone == nullptr) {
        return std::nullopt;
    }
    return MarketTimeZone(zone, std::chrono::minutes(0), false);
}

std::string MarketTimeZone::name() const {
    if (zone_ != nullptr) {
        return std::string(zone_->name());
    }
    if (offset_.count() == 0) {
        return "UTC";
    }
    // Hours and leftover minutes come from the magnitude, so the sign is written once: -330 gives
    // "UTC-5:30".
    const auto minutes = offset_.count();
    const auto magnitude = minutes < 0 ? -minutes : minutes;
    std::string text = minutes < 0 ? "UTC-" : "UTC+";
    text.append(std::to_string(magnitude / 60));
    if (magnitude % 60 != 0) {
        text.push_back(':');
        text.append(std::to_string(magnitude % 60));
    }
    return text;
}

LocalTime MarketTimeZone::toLocal(Clock::Instant instant) const {
    if (zone_ != nullptr) {
        return LocalTime{zone_->to_local(instant).time_since_epoch()};
    }
    return LocalTime{(instant + offset_).time_since_epoch()};
}

Clock::Instant MarketTimeZone::toInstant(LocalTime local) const {
    if (zone_ != nullptr) {
        return zone_->to_sys(date::local_time<Clock::Duration>{local.time_since_epoch()}, date::choose::earliest);
    }
    return Clock::Instant{local.time_since_epoch()} - offset_;
}

int MarketTimeZone::weekday(Clock::Instant instant) const {
    // floor rounds towards the past, so times before 1970 also land on their own day.
    const auto day = std::chrono::floor<std::chrono::days>(toLocal(instant));
    // Sunday is 0 in the standard library's numbering.
    return static_cast<int>(std::chrono::weekday(day).c_encoding()) + 1;
}

} // namespace SignalKit
