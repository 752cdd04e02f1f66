/*
 * Finds price bars anywhere in a nested tool result and reads them into uniform series. collect()
 * walks objects and arrays down to maximumDepth, carrying the nearest known symbol along, and
 * decides for each array whether it is a run of bars. readBars() passes the elements of such a run
 * to bar(), which uses number() and time() to accept several key spellings and value formats. Keys
 * are compared without regard to case, except for tickers, which must be upper case. The time zone
 * matters only where a calendar day has to become an instant.
 */
#include "RobinhoodKit/RobinhoodBars.h"

#include "platform/Coding/Iso8601.h"

#include <date/tz.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace RobinhoodKit::RobinhoodBars {

namespace {

// Whether `key`, lower-cased, equals `lowerKey`, without building the lower-cased
// copy: bar arrays hold thousands of members, each looked at several times.
bool lowersTo(std::string_view key, std::string_view lowerKey) {
    // Only `key` is lowered, so `lowerKey` must already be lower case or it cannot match. The cast
    // keeps std::tolower defined for bytes above 127.
    return key.size() == lowerKey.size() && std::equal(key.begin(), key.end(), lowerKey.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

bool lowersToAny(std::string_view key, const std::vector<std::string_view>& lowerKeys) {
    return std::any_of(lowerKeys.begin(), lowerKeys.end(), [&](std::string_view lower) { return lowersTo(key, lower); });
}

const RobinhoodValue* firstMember(const RobinhoodValue::Object& object, std::string_view lowerKey) {
    for (const auto& [key, value] : object) {
        if (lowersTo(key, lowerKey)) {
            return &value;
        }
    }
    return nullptr;
}

// Epoch milliseconds above 1e12, epoch seconds above 1e9, nothing below.
std::optional<Clock::Instant> unixTime(double x) {
    // The limit is checked before the conversion so that the rounded microsecond count fits in 64
    // bits; it also turns away infinity and NaN.
    if (!std::isfinite(x) || std::fabs(x) > Clock::maxConvertibleSeconds * 1000.0) {
        return std::nullopt;
    }
    // 1700000000000 is read as milliseconds and 1700000000 as seconds, both giving the same
    // instant. Smaller numbers and negative ones are not taken as times.
    if (x > 1e12) {
        return Clock::Instant{Clock::Duration{static_cast<std::int64_t>(std::llround(x * 1000.0))}};
    }
    if (x > 1e9) {
        return Clock::Instant{Clock::Duration{static_cast<std::int64_t>(std::llround(x * 1'000'000.0))}};
    }
    return std::nullopt;
}

bool isInterpolated(const RobinhoodValue& element) {
    const auto* object = element.asObject();
    if (!object) {
        return false;
    }
    const auto* flag = firstMember(*object, "interpolated");
    return flag && flag->asBool() && *flag->asBool();
}

std::vector<Bar> readBars(const RobinhoodValue::Array& elements, bool skipInterpolated, const date::time_zone* zone) {
    std::vector<Bar> bars;
    for (const auto& element : elements) {
        if (skipInterpolated && isInterpolated(element)) {
            continue;
        }
        // The dereference relies on collect() having checked that all elements are objects.
        if (auto read = bar(*element.asObject(), zone)) {
            bars.push_back(*read);
        }
    }
    return bars;
}

void collect(const RobinhoodValue& value, const std::optional<std::string>& inherited, int depth, std::vector<Series>& output,
             const date::time_zone* zone) {
    if (depth > maximumDepth) {
        return;
    }
    if (const auto* object = value.asObject()) {
        // The symbol is looked up before the members are visited, so it applies to them all
        // wherever it is stored. It replaces the one inherited from above.
        auto own = inherited;
        if (const auto* symbol = firstMember(*object, "symbol")) {
            if (auto text = symbol->displayText()) {
                own = *text;
            }
        }
        for (const auto& [key, member] : *object) {
            // A key that looks like a ticker outranks the object's own symbol for what lies
            // beneath it: under {"ABC": [...]} the run belongs to ABC.
            collect(member, looksLikeTicker(key) ? std::optional<std::string>(key) : own, depth + 1, output, zone);
        }
        return;
    }
    const auto* array = value.asArray();
    if (!array) {
        return;
    }
    const auto n = array->size();
    // A run needs at least two elements, all of them objects; a lone bar object in an array forms
    // no series.
    const bool allObjects = n >= 2 && std::all_of(array->begin(), array->end(), [](const auto& e) { return e.isObject(); });
    if (allObjects) {
        const auto k = readBars(*array, false, zone).size();
        // At least 60 percent of the elements must read as bars: 3 of 5 is enough, 1 of 2 is not.
        // Interpolated bars count here, so a sparse run is still recognised.
        if (10 * k >= 6 * n) {
            auto bars = readBars(*array, true, zone);
            // When every readable bar is interpolated, they are kept after all, so a series has at
            // least one bar.
            if (bars.empty()) {
                bars = readBars(*array, false, zone);
            }
            // The stable sort keeps bars with equal times in their original order.
            std::stable_sort(bars.begin(), bars.end(), [](const Bar& a, const Bar& b) { return a.time < b.time; });
            output.push_back(Series{inherited, std::move(bars)});
            return;
        }
    }
    for (const auto& element : *array) {
        collect(element, inherited, depth + 1, output, zone);
    }
}

bool isDigits(std::string_view text) {
    // Excludes signs and blanks, which std::stoi would accept, and the empty text, on which it
    // would throw.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

bool looksLikeTicker(std::string_view key) {
    if (key.empty() || key.size() > 10) {
        return false;
    }
    return std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isupper(c) || c == '.' || c == '-'; });
}

std::vector<Series> series(const RobinhoodValue& value, const date::time_zone* zone) {
    std::vector<Series> output;
    collect(value, std::nullopt, 0, output, zone);
    return output;
}

std::optional<double> number(const std::vector<std::string_view>& keys, const RobinhoodValue::Object& object) {
    // The outer loop runs over the members, so the order of `keys` gives no priority. An
    // unreadable match doesn't end the search: a null "close" followed by "close_price": "10.5"
    // gives 10.5.
    for (const auto& [key, value] : object) {
        if (!lowersToAny(key, keys)) {
            continue;
        }
        if (const auto* x = value.asNumber()) {
            return *x;
        }
        if (const auto* text = value.asString()) {
            if (auto parsed = parseDecimalWithoutCommas(*text)) {
                return parsed;
            }
        }
    }
    return std::nullopt;
}

std::optional<Clock::Instant> parseDate(std::string_view text, const date::time_zone* zone) {
    if (auto instant = Coding::parseIso8601(text, Coding::FractionalSeconds::required)) {
        return instant;
    }
    if (auto instant = Coding::parseIso8601(text, Coding::FractionalSeconds::forbidden)) {
        return instant;
    }
    // A calendar day: any number of year digits, then "-MM-dd".
    const auto firstDash = text.find('-');
    // The month and day take exactly six characters from the first dash on: in "2024-03-05" that
    // dash is at 4, the length is 10 and the second dash is at 7.
    if (firstDash == std::string_view::npos || firstDash == 0 || text.size() != firstDash + 6 || text[firstDash + 3] != '-') {
        return std::nullopt;
    }
    const auto yearText = text.substr(0, firstDash);
    const auto monthText = text.substr(firstDash + 1, 2);
    const auto dayText = text.substr(firstDash + 4, 2);
    if (!isDigits(yearText) || !isDigits(monthText) || !isDigits(dayText) || yearText.size() > 6) {
        return std::nullopt;
    }
    int year = std::stoi(std::string(yearText));
    // One- and two-digit years are placed between 1970 and 2069: 69 becomes 2069 and 70 becomes
    // 1970.
    if (yearText.size() <= 2) {
        year += year < 70 ? 2000 : 1900;
    }
    const date::year_month_day day{date::year{year}, date::month{static_cast<unsigned>(std::stoi(std::string(monthText)))},
                                   date::day{static_cast<unsigned>(std::stoi(std::string(dayText)))}};
    // Rejects days that don't exist, such as 2023-02-30.
    if (!day.ok()) {
        return std::nullopt;
    }
    try {
        const auto* effective = zone ? zone : date::current_zone();
        // Clock changes can make local midnight occur twice or not at all. The explicit choice
        // settles both cases, where make_zoned would otherwise throw.
        const auto start = date::make_zoned(effective, date::local_days{day}, date::choose::earliest).get_sys_time();
        return std::chrono::time_point_cast<Clock::Duration>(start);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Clock::Instant> time(const RobinhoodValue::Object& object, const date::time_zone* zone) {
    static const std::vector<std::string_view> keys{"begins_at", "timestamp", "time", "date", "datetime", "t", "start_time", "interval_start"};
    for (const auto& [key, value] : object) {
        if (!lowersToAny(key, keys)) {
            continue;
        }
        if (const auto* x = value.asNumber()) {
            if (auto instant = parseDate(formatRobinhoodNumber(*x), zone)) {
                return instant;
            }
            if (auto instant = unixTime(*x)) {
                return instant;
            }
        } else if (const auto* text = value.asString()) {
            // Text is tried as a date first and then as an epoch number, so "1700000000" works
            // like the bare number. If neither succeeds, the next matching member is tried.
            const auto trimmed = trimmedText(*text);
            if (!trimmed.empty()) {
                if (auto instant = parseDate(trimmed, zone)) {
                    return instant;
                }
            }
            if (auto x = parseDecimalWithoutCommas(*text)) {
                if (auto instant = unixTime(*x)) {
                    return instant;
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<Bar> bar(const RobinhoodValue::Object& object, const date::time_zone* zone) {
    static const std::vector<std::string_view> closeKeys{"close", "close_price", "c"};
    static const std::vector<std::string_view> openKeys{"open", "open_price", "o"};
    static const std::vector<std::string_view> highKeys{"high", "high_price", "h"};
    static const std::vector<std::string_view> lowKeys{"low", "low_price", "l"};
    static const std::vector<std::string_view> volumeKeys{"volume", "v"};
    const auto close = number(closeKeys, object);
    if (!close) {
        return std::nullopt;
    }
    const auto when = time(object, zone);
    if (!when) {
        return std::nullopt;
    }
    Bar result;
    result.time = *when;
    result.close = *close;
    // Open is settled first because the fallbacks for high and low use it. With close 10 and open
    // 12 alone, high becomes 12 and low 10; with only a close, all four prices are 10.
    result.open = number(openKeys, object).value_or(*close);
    result.high = number(highKeys, object).value_or(std::max(result.open, result.close));
    result.low = number(lowKeys, object).value_or(std::min(result.open, result.close));
    // A missing volume stays absent and is not turned into zero.
    result.volume = number(volumeKeys, object);
    return result;
}

} // namespace RobinhoodKit::RobinhoodBars
