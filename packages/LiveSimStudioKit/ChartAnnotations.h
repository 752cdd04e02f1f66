// The entry and exit marks of simulated trades on the studio's chart, newest
// last, at most maxCount (the oldest go first).
//
// - Every fill gets an entry mark "ENTRY CALL $512 3x @$1.25" (an option) or
//   "ENTRY @512.34" (a stock), at the underlying's price where the fill knows
//   it, else the strike, else the close of the chart candle nearest in time,
//   else the fill price.
// - An opened position gets the same mark from its own fields, unless an
//   entry mark already sits within one second of its opening (the mark of the
//   fill that opened it), so one entry is never marked twice.
// - A closed position gets "EXIT CALL (+$125)" or "EXIT (-$40)" at the close
//   of the chart candle nearest its closing time, or without candles at its
//   underlying's last or entry price, its strike, or its last price.
// Marks are placed with the candles of the moment and never move afterwards.
// Number texts do not depend on the process locale.
#pragma once

#include "LiveSimKit/engine/VirtualFill.h"
#include "LiveSimKit/engine/VirtualPosition.h"
#include "signals/market/Candle.h"
#include "signals/signal/Uuid.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

enum class ChartAnnotationKind { signal, entry, exit };

struct ChartAnnotation {
    SignalKit::Uuid id;
    Clock::Instant timestamp{};
    // The price at which the mark sits.
    double value = 0;
    std::string label;
    ChartAnnotationKind kind = ChartAnnotationKind::entry;

    bool operator==(const ChartAnnotation&) const = default;
};

// The close of the candle nearest in time (the earlier on a tie); none
// without candles.
std::optional<double> snapToCandleTime(std::span<const SignalKit::Candle> candles, Clock::Instant time);

// The closes of a candle list by time, for placing many marks at once: built
// once, then each lookup is a bisection and gives what snapToCandleTime gives.
class CandleTimeIndex {
public:
    explicit CandleTimeIndex(std::span<const SignalKit::Candle> candles);
    std::optional<double> nearestClose(Clock::Instant time) const;

private:
    // In time order; candles of equal time in their list order.
    std::vector<std::pair<Clock::Instant, double>> points_;
};

// The text after "ENTRY ".
std::string entryDetail(const std::optional<LiveSimKit::OptionType>& optionType, const std::optional<double>& strike,
                        std::int64_t contracts, double price);
// "EXIT CALL (+$125)"; none for a position that is still open.
std::optional<std::string> exitLabel(const LiveSimKit::VirtualPosition& position);

class ChartAnnotationList {
public:
    static constexpr std::size_t maxCount = 300;

    // The newest maxCount marks.
    const std::vector<ChartAnnotation>& items() const;
    bool empty() const { return items_.empty(); }
    void clear() { items_.clear(); }

    // Each returns whether a mark was added.
    bool addEntry(const LiveSimKit::VirtualPosition& position, std::span<const SignalKit::Candle> candles,
                  SignalKit::Uuid id);
    bool addFill(const LiveSimKit::VirtualFill& fill, std::span<const SignalKit::Candle> candles, SignalKit::Uuid id);
    bool addExit(const LiveSimKit::VirtualPosition& position, std::span<const SignalKit::Candle> candles,
                 SignalKit::Uuid id);
    // The same over an index of the candles, for many positions at once.
    bool addEntry(const LiveSimKit::VirtualPosition& position, const CandleTimeIndex& candles, SignalKit::Uuid id);
    bool addExit(const LiveSimKit::VirtualPosition& position, const CandleTimeIndex& candles, SignalKit::Uuid id);

    void append(ChartAnnotation annotation);
    // True when a mark whose label begins with `prefix` sits within `seconds`
    // (inclusive) of `time`.
    bool hasRecentEntryAnnotation(const std::string& prefix, Clock::Instant time, double seconds) const;

private:
    using Snap = std::function<std::optional<double>(Clock::Instant)>;
    bool addEntryWith(const LiveSimKit::VirtualPosition& position, const Snap& snap, SignalKit::Uuid id);
    bool addExitWith(const LiveSimKit::VirtualPosition& position, const Snap& snap, SignalKit::Uuid id);

    // May hold up to twice maxCount marks: the oldest are dropped in one go
    // (here or when read), so adding many marks costs no shift per mark.
    mutable std::vector<ChartAnnotation> items_;
};

} // namespace LiveSimStudioKit
