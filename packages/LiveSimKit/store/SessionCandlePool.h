// The candles of one symbol in one session, each kept once, and the mapping
// of snapshot candle series onto them.
//
// A replay's snapshots look at one shared, growing run of bars (a prefix or a
// sliding window of it), so storing every snapshot's series would store each
// bar up to 2,000 times. The pool stores each bar once, at the next free
// place, and describes a series as the stretches of places it covers
// (SnapshotCandles). Placing is exact: a series reads back candle for candle,
// bit for bit, whatever it holds. A candle matches a pooled one only when all
// six fields have the same bits, so a bar that was revised (a forming bar
// that changed its close) is pooled again beside the older one.
//
// Placing costs the candles the pool has not seen: a series that shares its
// storage with the last one placed (CandleSeries::sharesStorageWith) is mapped
// by its offset in that storage without comparing candles. Other series are
// walked candle by candle, continuing the current stretch while the pool
// agrees and looking candles up by timestamp where it does not.
//
// The pool knows which places are stored (committed) and which were added
// since; rollback() forgets the latter when their save failed, so a retried
// batch places them again. One owner, no locks.
#pragma once

#include "platform/Coding/Field.h"
#include "signals/market/Candle.h"
#include "signals/market/CandleSeries.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace LiveSimKit {

// Places [start, start + count) of a pool.
struct CandleRange {
    std::int64_t start = 0;
    std::int64_t count = 0;

    bool operator==(const CandleRange&) const = default;

    static constexpr std::string_view codingTypeName = "CandleRange";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("start", &CandleRange::start), Coding::field("count", &CandleRange::count));
};

// Where a snapshot's series lies: the pool of `symbol` in the event's
// session, stretch after stretch. JSON {"symbol": ..., "ranges": [{"start",
// "count"}, ...]}, every key required.
struct SnapshotCandles {
    std::string symbol;
    std::vector<CandleRange> ranges;

    bool operator==(const SnapshotCandles&) const = default;

    // The series the ranges describe in `pool` (one symbol's candles, place
    // by place): a view of the pool's own storage when there is one range, a
    // copy otherwise. Nothing when a range lies outside the pool.
    std::optional<SignalKit::CandleSeries> resolve(const SignalKit::CandleSeries& pool) const;

    static constexpr std::string_view codingTypeName = "SnapshotCandles";
    static constexpr auto codingFields = Coding::fields(Coding::field("symbol", &SnapshotCandles::symbol),
                                                        Coding::field("ranges", &SnapshotCandles::ranges));
};

class SessionCandlePool {
public:
    // A pool holding `stored`, place by place, all committed.
    explicit SessionCandlePool(std::vector<SignalKit::Candle> stored = {});

    // The stretches of the pool that make up `series`, adding the candles the
    // pool does not hold yet. An empty series gives no ranges.
    std::vector<CandleRange> place(const SignalKit::CandleSeries& series);

    std::size_t size() const { return candles_.size(); }
    std::size_t committedSize() const { return committed_; }
    std::span<const SignalKit::Candle> candles() const { return candles_; }
    // The candles added since the last commit, with their first place.
    std::span<const SignalKit::Candle> uncommitted() const {
        return std::span<const SignalKit::Candle>(candles_).subspan(committed_);
    }

    // The uncommitted candles are stored now.
    void commit() { committed_ = candles_.size(); }
    // The uncommitted candles were not stored: forget them.
    void rollback();

    // All six fields bit for bit (a not-a-number equals itself).
    static bool sameCandle(const SignalKit::Candle& a, const SignalKit::Candle& b);

private:
    // storage[data, data + length) of `view`'s storage equals the pool's
    // places [poolStart, poolStart + length).
    struct Anchor {
        SignalKit::CandleSeries view;
        const SignalKit::Candle* data = nullptr;
        std::size_t poolStart = 0;
        std::size_t length = 0;
    };

    std::size_t append(const SignalKit::Candle& candle);
    std::optional<std::size_t> find(const SignalKit::Candle& candle) const;
    static void extend(std::vector<CandleRange>& ranges, std::size_t place, std::size_t count);

    std::vector<SignalKit::Candle> candles_;
    // Places by timestamp (microseconds), oldest first.
    std::unordered_map<std::int64_t, std::vector<std::size_t>> byTime_;
    std::size_t committed_ = 0;
    std::optional<Anchor> anchor_;
};

} // namespace LiveSimKit
