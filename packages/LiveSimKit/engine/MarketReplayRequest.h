// What market data a simulation replays: which symbols (their order settles
// ties between equal bar times), at which bar size, over which dates and
// session hours, how fast, and whether bar by bar. A plain value; sessions
// carry one and data-source factories receive one.
//
// JSON: the nine fields as keys; "startDate" and "endDate" may be missing or
// null (absent) and are left out when absent; every other key is required.
// Dates follow the encoder that carries the record.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "signals/market/Timeframe.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace LiveSimKit {

enum class MarketReplayMode { live, historical, recorded };

constexpr auto codingEnumeration(MarketReplayMode) {
    return Coding::stringEnumeration<MarketReplayMode>("MarketReplayMode",
                                                       {{MarketReplayMode::live, "live"},
                                                        {MarketReplayMode::historical, "historical"},
                                                        {MarketReplayMode::recorded, "recorded"}});
}

struct MarketReplayRequest {
    MarketReplayMode mode = MarketReplayMode::historical;
    std::vector<std::string> symbols;
    SignalKit::Timeframe timeframe = SignalKit::Timeframe::m1;
    // First and last instant of the replay, both inclusive.
    std::optional<Clock::Instant> startDate;
    std::optional<Clock::Instant> endDate;
    // Ask the bar provider for pre-market and after-hours bars.
    bool includePremarket = false;
    bool includeAfterHours = false;
    // Replay speed factor; 0 or less means no pacing.
    double speed = 1.0;
    // Release each snapshot only on a step or a resume.
    bool stepMode = false;

    // Live data: no dates, regular hours, speed 1, no stepping.
    static MarketReplayRequest live(std::vector<std::string> symbols, SignalKit::Timeframe timeframe);
    static MarketReplayRequest historical(std::vector<std::string> symbols, SignalKit::Timeframe timeframe,
                                          std::optional<Clock::Instant> startDate,
                                          std::optional<Clock::Instant> endDate, bool includePremarket,
                                          bool includeAfterHours, double speed);
    // Historical bars released one per step: speed 0, step mode.
    static MarketReplayRequest stepping(std::vector<std::string> symbols, SignalKit::Timeframe timeframe,
                                        std::optional<Clock::Instant> startDate,
                                        std::optional<Clock::Instant> endDate, bool includePremarket,
                                        bool includeAfterHours);

    bool operator==(const MarketReplayRequest&) const = default;

    using Self = MarketReplayRequest;
    static constexpr std::string_view codingTypeName = "MarketReplayRequest";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("mode", &Self::mode), Coding::field("symbols", &Self::symbols),
        Coding::field("timeframe", &Self::timeframe), Coding::field("startDate", &Self::startDate),
        Coding::field("endDate", &Self::endDate), Coding::field("includePremarket", &Self::includePremarket),
        Coding::field("includeAfterHours", &Self::includeAfterHours), Coding::field("speed", &Self::speed),
        Coding::field("stepMode", &Self::stepMode));
};

inline MarketReplayRequest MarketReplayRequest::live(std::vector<std::string> symbols,
                                                     SignalKit::Timeframe timeframe) {
    return MarketReplayRequest{MarketReplayMode::live, std::move(symbols), timeframe, std::nullopt, std::nullopt,
                               false, false, 1.0, false};
}

inline MarketReplayRequest MarketReplayRequest::historical(std::vector<std::string> symbols,
                                                           SignalKit::Timeframe timeframe,
                                                           std::optional<Clock::Instant> startDate,
                                                           std::optional<Clock::Instant> endDate,
                                                           bool includePremarket, bool includeAfterHours,
                                                           double speed) {
    return MarketReplayRequest{MarketReplayMode::historical, std::move(symbols), timeframe, startDate, endDate,
                               includePremarket, includeAfterHours, speed, false};
}

inline MarketReplayRequest MarketReplayRequest::stepping(std::vector<std::string> symbols,
                                                         SignalKit::Timeframe timeframe,
                                                         std::optional<Clock::Instant> startDate,
                                                         std::optional<Clock::Instant> endDate,
                                                         bool includePremarket, bool includeAfterHours) {
    return MarketReplayRequest{MarketReplayMode::historical, std::move(symbols), timeframe, startDate, endDate,
                               includePremarket, includeAfterHours, 0.0, true};
}

} // namespace LiveSimKit
