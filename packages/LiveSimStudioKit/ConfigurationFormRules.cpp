/*
 * Holds the decisions behind the configuration form as free functions: checking typed tickers,
 * computing quick date ranges, choosing the preset to show and limiting the contract steppers. The
 * range functions take the calendar and the present instant as arguments and read no clock, so
 * equal inputs can be replayed. Refusals are returned as sentences for the user, not thrown. No
 * state is kept between calls.
 */
#include "LiveSimStudioKit/ConfigurationFormRules.h"

#include "platform/Coding/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace LiveSimStudioKit {

namespace {

// Accepts capitals only, so checkTickerEntry has to convert the text to upper case before this
// test.
bool isTickerCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '/';
}

// The cast matters because std::isspace is undefined for negative values other than EOF, which a
// plain char can hold for non-ASCII bytes.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

QuickRange refused(std::string sentence) { return {std::nullopt, std::move(sentence)}; }

// Only the end is clipped to now. Callers choose a start that has already passed, otherwise the
// range would run backwards.
QuickRange session(Clock::Instant start, Clock::Instant end, Clock::Instant now) {
    return {TradingRange{start, std::min(end, now)}, {}};
}

} // namespace

std::vector<std::string> symbolOptions(const std::string& selectedSymbol) {
    std::vector<std::string> options;
    if (std::find(commonSymbols.begin(), commonSymbols.end(), selectedSymbol) == commonSymbols.end()) {
        options.push_back(selectedSymbol);
    }
    options.insert(options.end(), commonSymbols.begin(), commonSymbols.end());
    return options;
}

// The steps run as trim, blank test, upper case, characters, length. For example " brk.b " is
// accepted as "BRK.B", and spaces inside the text are refused.
TickerEntry checkTickerEntry(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return {};
    }
    std::string symbol;
    for (const char c : text) {
        symbol.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    if (!std::all_of(symbol.begin(), symbol.end(), isTickerCharacter)) {
        return {TickerEntry::Outcome::refused, {},
                "A ticker uses only letters, digits, \".\", \"-\" and \"/\"."};
    }
    // Coming after the character test, size() counts characters as well as bytes, since only ASCII
    // is left. A long entry with a forbidden character is therefore refused for the character.
    if (symbol.size() > maxTickerLength) {
        return {TickerEntry::Outcome::refused, {}, "A ticker has at most 10 characters."};
    }
    return {TickerEntry::Outcome::accepted, std::move(symbol), {}};
}

QuickRange todayRange(const MarketCalendar& calendar, Clock::Instant now) {
    if (!calendar.isTradingDay(now)) {
        return refused("The market is closed today.");
    }
    const auto open = calendar.marketOpen(now);
    if (now < open) {
        return refused("Today's session has not started yet.");
    }
    return session(open, calendar.marketClose(now), now);
}

QuickRange yesterdayRange(const MarketCalendar& calendar, Clock::Instant now) {
    auto day = calendar.day(calendar.latestTradingDay(now));
    // A session still running, or not yet begun, is not complete, so the day before it is used. On
    // a Wednesday at 11:00 this gives Tuesday; after Wednesday's close it gives Wednesday. A close
    // exactly at now counts as passed.
    if (calendar.marketClose(calendar.startOfDay(day)) > now) {
        day = MarketCalendar::previousTradingDay(day);
    }
    const auto start = calendar.startOfDay(day);
    return session(calendar.marketOpen(start), calendar.marketClose(start), now);
}

QuickRange lastWeekRange(const MarketCalendar& calendar, Clock::Instant now) {
    // The same New York wall-clock time seven calendar days back.
    const MarketCalendar::Day weekAgoDay{std::chrono::sys_days(calendar.day(now)) - std::chrono::days(7)};
    const auto weekAgo = calendar.startOfDay(weekAgoDay) + (now - calendar.startOfDay(now));
    // Start and end each look up their own latest trading day, so a holiday at one end does not
    // shift the other.
    return session(calendar.marketOpen(calendar.latestTradingDay(weekAgo)),
                   calendar.marketClose(calendar.latestTradingDay(now)), now);
}

std::string tradingDaysText(std::size_t count) {
    if (count == 0) {
        return "No trading days in range";
    }
    return std::to_string(count) + (count == 1 ? " trading day" : " trading days");
}

std::string speedLabel(double speed) {
    if (speed == 0) {
        return "Step";
    }
    if (speed == 1) {
        return "1x";
    }
    if (speed >= 100) {
        return "Max";
    }
    // Reached for speeds other than 0 and 1 that lie below 100; the text has no decimals, so 12
    // reads "12x".
    return Coding::fixedText(speed, 0) + "x";
}

std::string importButtonTitle(std::size_t newFiles) {
    if (newFiles == 0) {
        return "Import Python Backtest";
    }
    return "Import Python Backtest (" + std::to_string(newFiles) + " new)";
}

std::optional<std::string_view> presetDescription(std::string_view name) {
    // The views point at string literals, which live as long as the program, so a returned
    // description stays valid after the call.
    static constexpr std::pair<std::string_view, std::string_view> descriptions[] = {
        {"V10.3 Quality", "92.9% WR, PF 24.98 \u2014 MRI \u22643.0/2.0, 1-min, 0DTE, ~1.6 trades/wk"},
        {"V10.3 Volume", "94.4% WR, PF 18.31 \u2014 Wider MRI, later window, ~2.0 trades/wk"},
        {"Conservative", "Strict signals, lower risk, fewer trades."},
        {"Balanced", "Middle ground between confirmation and trade frequency."},
        {"Aggressive", "Looser filters, higher risk, more trades."},
        {"Test Mode", "Debug profile with very loose thresholds."},
    };
    for (const auto& [preset, description] : descriptions) {
        // Names must match exactly, including case: "balanced" finds nothing.
        if (preset == name) {
            return description;
        }
    }
    return std::nullopt;
}

// The returned pointer refers to an element of available and is valid only while that vector lives
// unchanged. With presets A, B, C and a selection of C then B, the result is B.
const LiveSimKit::StrategyPreset* shownPreset(const std::vector<LiveSimKit::StrategyPreset>& available,
                                              const std::vector<SignalKit::Uuid>& selected) {
    for (const auto& preset : available) {
        if (std::find(selected.begin(), selected.end(), preset.id) != selected.end()) {
            return &preset;
        }
    }
    // The first preset stands in only when the selection is empty. If ids are selected but none is
    // available, the result is null, so callers must test for it.
    return selected.empty() && !available.empty() ? &available.front() : nullptr;
}

std::optional<std::string_view> selectedPresetDescription(const std::vector<LiveSimKit::StrategyPreset>& available,
                                                          const std::vector<SignalKit::Uuid>& selected) {
    for (const auto& preset : available) {
        if (std::find(selected.begin(), selected.end(), preset.id) != selected.end()) {
            // The search ends at the first selected preset even if it has no description. With
            // nothing selected there is no text, although shownPreset falls back to the first
            // preset.
            return presetDescription(preset.name);
        }
    }
    return std::nullopt;
}

StepperBounds minContractsBounds(std::int64_t maxContracts) {
    // A maximum of 5 gives 1 to 5, 50 gives 1 to 10, and 0 gives 1 to 1, because the outer max
    // keeps the upper bound from falling below the lower.
    return {1, std::max<std::int64_t>(1, std::min<std::int64_t>(maxContracts, 10))};
}

StepperBounds maxContractsBounds(std::int64_t minContracts) {
    // A minimum of 0 gives 1 to 100, and 150 gives 100 to 100.
    return {std::clamp<std::int64_t>(minContracts, 1, 100), 100};
}

} // namespace LiveSimStudioKit
