// An ordered run of candles, oldest first, the current bar last.
//
// A series is a view of candles held once in shared, immutable storage: every
// market snapshot of a replayed day looks at the same storage up to its own
// bar, and an engine that judges the previous bar takes a shorter view of it.
// Taking a view (prefix, slice, droppingLast) costs a reference count and two
// indices, never a copy of the candles. Storage is only created from a vector
// of candles (or by decoding), and replacing the candles of one series
// (setCandles) gives it new storage without touching the views that others
// hold.
//
// Candles are meant to be in ascending time order. Whether a view is really
// in that order is known without rescanning it: the storage records, once and
// on first demand, where the timestamps step backwards.
//
// Equality compares the candles of the two views element by element,
// whichever storage they live in. JSON: {"candles": [ ...candles ]}, the key
// required; decoding gives the series its own storage.
#pragma once

#include "signals/market/Candle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace Coding {
class Decoder;
class Encoder;
} // namespace Coding

namespace SignalKit {

class CandleSeries {
public:
    // An empty series.
    CandleSeries() = default;
    explicit CandleSeries(std::vector<Candle> candles);

    std::span<const Candle> candles() const {
        return storage_ ? std::span<const Candle>(storage_->candles).subspan(begin_, end_ - begin_)
                        : std::span<const Candle>();
    }
    std::size_t size() const { return end_ - begin_; }
    bool empty() const { return end_ == begin_; }
    const Candle& operator[](std::size_t index) const { return storage_->candles[begin_ + index]; }

    // The last candle; absent for an empty series.
    std::optional<Candle> latest() const;

    // The last n candles in their order: all of them when n is at least the
    // count, none when n is below 1.
    std::span<const Candle> lastN(std::int64_t n) const;

    // Views of this series' storage: the first `count` candles, the candles
    // [begin, end) of this view, and all but the last. Out-of-range bounds are
    // clamped to the view.
    CandleSeries prefix(std::size_t count) const;
    CandleSeries slice(std::size_t begin, std::size_t end) const;
    CandleSeries droppingLast() const;

    // Replaces the candles of this series with new storage of its own.
    void setCandles(std::vector<Candle> candles);

    // True when no timestamp of this view is earlier than the one before it.
    bool isAscending() const;

    // True when both views look at the same storage (a test of sharing).
    bool sharesStorageWith(const CandleSeries& other) const {
        return storage_ != nullptr && storage_ == other.storage_;
    }

    bool operator==(const CandleSeries& other) const;

    friend bool codingDecode(const Coding::Decoder& decoder, CandleSeries& out);
    friend bool codingEncode(Coding::Encoder& encoder, const CandleSeries& value);

private:
    // The candles, and where their timestamps step backwards (indices i with
    // candles[i].timestamp < candles[i - 1].timestamp), found on first demand
    // and kept: the storage is immutable, so the answer never changes.
    struct Storage {
        std::vector<Candle> candles;
        const std::vector<std::size_t>& descents() const;

    private:
        mutable std::once_flag descentsFound_;
        mutable std::vector<std::size_t> descents_;
    };

    CandleSeries(std::shared_ptr<const Storage> storage, std::size_t begin, std::size_t end)
        : storage_(std::move(storage)), begin_(begin), end_(end) {}

    static std::shared_ptr<const Storage> makeStorage(std::vector<Candle> candles);

    std::shared_ptr<const Storage> storage_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

} // namespace SignalKit
