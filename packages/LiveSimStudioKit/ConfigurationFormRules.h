// The rules of the studio's configuration form that need no widget: the
// symbol picker's options, what the ticker field accepts, the quick date
// ranges, the trading-day line, the preset picker's selection and its
// description, the contract steppers' bounds and the speed and import texts.
//
// Ticker entry. The text is trimmed and upper-cased; a blank entry changes
// nothing. A ticker is at most 10 characters of letters (A-Z), digits, ".",
// "-" and "/"; anything else is refused with a sentence saying why.
//
// Quick ranges, all in New York time and never ending after `now`:
// - Today: the open of the present day to the earlier of its close and now.
//   Before the open, or on a day without a session, it is refused.
// - Yesterday: the last complete session: the latest trading day whose close
//   has passed (today's once it has closed, else the one before).
// - Last Week: the open of the latest session a week ago to the close of
//   the latest session now, clipped to now.
//
// Presets are read in their display order (the order of the available
// presets): the picker shows the first selected one, and the description is
// that preset's.
#pragma once

#include "LiveSimKit/engine/StrategyPreset.h"
#include "LiveSimStudioKit/MarketCalendar.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LiveSimStudioKit {

inline constexpr std::array<std::string_view, 22> commonSymbols = {
    "SPY", "QQQ", "AAPL", "TSLA", "NVDA", "AMD", "META", "AMZN", "MSFT", "GOOG", "NFLX",
    "GOOGL", "JPM", "BAC", "V", "MA", "DIS", "PYPL", "INTC", "COIN", "GME", "AMC"};

inline constexpr std::size_t maxTickerLength = 10;

// The common symbols, led by the selected one when it is not among them.
std::vector<std::string> symbolOptions(const std::string& selectedSymbol);

struct TickerEntry {
    enum class Outcome { blank, accepted, refused };

    Outcome outcome = Outcome::blank;
    // The ticker to select when accepted.
    std::string symbol;
    // Why it was refused.
    std::string reason;

    bool operator==(const TickerEntry&) const = default;
};

TickerEntry checkTickerEntry(std::string_view text);

// A quick range, or the sentence saying why there is none.
struct QuickRange {
    std::optional<TradingRange> range;
    std::string refusal;

    bool operator==(const QuickRange&) const = default;
};

QuickRange todayRange(const MarketCalendar& calendar, Clock::Instant now);
QuickRange yesterdayRange(const MarketCalendar& calendar, Clock::Instant now);
QuickRange lastWeekRange(const MarketCalendar& calendar, Clock::Instant now);

// "No trading days in range", "1 trading day", "5 trading days".
std::string tradingDaysText(std::size_t count);

// "Step" at 0, "1x" at 1, "Max" from 100, else "12x".
std::string speedLabel(double speed);

// "Import Python Backtest", or with new files "Import Python Backtest (3 new)".
std::string importButtonTitle(std::size_t newFiles);

// The description of a preset by its exact name; none for other names.
std::optional<std::string_view> presetDescription(std::string_view name);

// The preset the picker shows: the first selected one in display order, the
// first available one when none is selected, none without presets.
const LiveSimKit::StrategyPreset* shownPreset(const std::vector<LiveSimKit::StrategyPreset>& available,
                                              const std::vector<SignalKit::Uuid>& selected);

// The description under the picker: the first selected preset's, if it has one.
std::optional<std::string_view> selectedPresetDescription(const std::vector<LiveSimKit::StrategyPreset>& available,
                                                          const std::vector<SignalKit::Uuid>& selected);

struct StepperBounds {
    std::int64_t minimum = 1;
    std::int64_t maximum = 1;

    bool operator==(const StepperBounds&) const = default;
};

// Min contracts: 1 to the smaller of the maximum and 10; max contracts: the
// minimum to 100. Both stay valid (minimum ≤ maximum) whatever a preset set.
StepperBounds minContractsBounds(std::int64_t maxContracts);
StepperBounds maxContractsBounds(std::int64_t minContracts);

} // namespace LiveSimStudioKit
