/*
 * Turns the date strings of decoded JSON into instants. A bare yyyy-MM-dd text becomes the start
 * of that day in the given or current time zone; other text is tried as an ISO-8601 timestamp,
 * with and then without fractional seconds. The decoder options wrap this parser as a custom date
 * strategy and report a decoding failure when nothing matches. Callers can build options for a
 * zone of their own or use the shared set, which takes the current zone.
 */
#include "AutoResearchKit/AutoResearchDecoder.h"

#include "platform/Coding/CivilTime.h"
#include "platform/Coding/Iso8601.h"

#include <date/tz.h>

#include <charconv>

namespace AutoResearchKit {

namespace {

// The digit check comes first because from_chars would accept a minus sign, letting "-1" pass as a
// two-character month. An empty part passes the loop but fails in from_chars.
std::optional<int> decimal(std::string_view part) {
    for (const char c : part) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto* end = part.data() + part.size();
    const auto [ptr, ec] = std::from_chars(part.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Looking up the current zone can throw, for instance when the time zone database cannot be read.
// Null then tells parseDayDate to use midnight UTC.
const date::time_zone* zoneOrCurrent(const date::time_zone* zone) {
    if (zone) {
        return zone;
    }
    try {
        return date::current_zone();
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

std::optional<Clock::Instant> parseDayDate(std::string_view text, const date::time_zone* zone) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto year = decimal(text.substr(0, 4));
    const auto month = decimal(text.substr(5, 2));
    const auto day = decimal(text.substr(8, 2));
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const Coding::CivilTime civil{*year, *month, *day};
    if (!civil.isValid()) {
        return std::nullopt;
    }
    const auto* local = zoneOrCurrent(zone);
    const auto days = date::local_days(date::year(*year) / date::month(static_cast<unsigned>(*month)) /
                                       date::day(static_cast<unsigned>(*day)));
    if (!local) {
        return civil.toInstant(0);
    }
    try {
        // A day that begins in a spring-forward gap begins at the first valid
        // instant after it.
        const auto info = local->get_info(days);
        // If midnight occurs twice because clocks go back, the earlier one starts the day.
        const auto sys = info.result == date::local_info::nonexistent
                             ? info.second.begin
                             : local->to_sys(days, date::choose::earliest);
        return Clock::Instant(std::chrono::duration_cast<Clock::Duration>(sys.time_since_epoch()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Clock::Instant> parseAutoResearchDate(std::string_view text, const date::time_zone* zone) {
    if (auto day = parseDayDate(text, zone)) {
        return day;
    }
    if (auto stamp = Coding::parseIso8601(text, Coding::FractionalSeconds::required)) {
        return stamp;
    }
    return Coding::parseIso8601(text, Coding::FractionalSeconds::forbidden);
}

Coding::DecoderOptions makeAutoResearchDecoderOptions(const date::time_zone* zone) {
    Coding::DecoderOptions options;
    // The zone is looked up once and captured, so a later change of the system's zone does not
    // affect these options. If the lookup gave null, each parse tries it again.
    const auto* fixed = zoneOrCurrent(zone);
    options.dateStrategy = Coding::DateDecodingStrategy::custom([fixed](const Coding::Decoder& decoder, Clock::Instant& out) {
        const auto& json = decoder.json();
        if (!json.is_string()) {
            return decoder.failTypeMismatch("String");
        }
        const auto& text = json.get_ref<const std::string&>();
        const auto parsed = parseAutoResearchDate(text, fixed);
        if (!parsed) {
            return decoder.failDataCorrupted("Expected an ISO-8601 timestamp or a yyyy-MM-dd date, found " + text);
        }
        out = *parsed;
        return true;
    });
    return options;
}

const Coding::DecoderOptions& autoResearchDecoder() {
    // Made once, under the guard of a function-local static.
    static const Coding::DecoderOptions options = makeAutoResearchDecoderOptions();
    return options;
}

} // namespace AutoResearchKit
