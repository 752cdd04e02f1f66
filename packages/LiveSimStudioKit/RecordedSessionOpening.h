// The part of a recorded session's trading day that the recording missed: a
// capture that starts after the 9:30 open holds no quote of the opening range
// and none of the volume the session's VWAP is built from, so a replay of the
// recording alone would measure both from its own first quote. A recorded run
// fetches the day's bars from the open up to the recording's start and puts
// them in front of the recorded bars, so the snapshot builder counts the
// session from the open; those earlier bars are never replayed themselves.
//
// - openingGap: the stretch from the open of the recording's day to the
//   recording's start (at most to the day's close); absent when the
//   recording starts at or before the open or on a day without a session.
// - openingBarsBefore: the fetched bars that lie in the gap and end before the
//   recording's first bar begins (bars are stamped with their start, and the
//   first recorded bar covers the timeframe's bucket the recording starts
//   in), in time order.
// - withOpeningBars: those bars followed by the recorded ones.
//
// Plain values; New York time through the market calendar.
#pragma once

#include "LiveSimStudioKit/MarketCalendar.h"
#include "platform/Clock/Instant.h"
#include "signals/market/Candle.h"
#include "signals/market/Timeframe.h"

#include <optional>
#include <span>
#include <vector>

namespace LiveSimStudioKit {

struct OpeningGap {
    Clock::Instant open{};
    Clock::Instant recordingStart{};

    bool operator==(const OpeningGap&) const = default;
};

std::optional<OpeningGap> openingGap(Clock::Instant recordingStart, const MarketCalendar& calendar);

std::vector<SignalKit::Candle> openingBarsBefore(std::span<const SignalKit::Candle> fetched, const OpeningGap& gap,
                                                 SignalKit::Timeframe timeframe, const MarketCalendar& calendar);

std::vector<SignalKit::Candle> withOpeningBars(std::span<const SignalKit::Candle> opening,
                                               std::vector<SignalKit::Candle> recorded);

} // namespace LiveSimStudioKit
