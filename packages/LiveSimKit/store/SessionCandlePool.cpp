/*
 * Maps a candle series onto places in a growing list of candles, and turns such places back into a
 * series. place() first tries the anchor, a stretch whose storage it can recognise by address, and
 * then walks whatever is left candle by candle, pooling what it cannot find. New candles count as
 * uncommitted until commit(); rollback() takes them out of the list, the timestamp lookup and the
 * anchor together, since all three must agree. SnapshotCandles::resolve works only on the series
 * handed to it and touches no pool state.
 */
#include "LiveSimKit/store/SessionCandlePool.h"

#include <algorithm>
#include <bit>

namespace LiveSimKit {

std::optional<SignalKit::CandleSeries> SnapshotCandles::resolve(const SignalKit::CandleSeries& pool) const {
    const auto size = static_cast<std::int64_t>(pool.size());
    for (const CandleRange& range : ranges) {
        // Written as a subtraction because start + count could overflow on damaged stored values.
        // With 10 candles, {8, 3} fails since 3 > 10 - 8, while {10, 0} passes as an empty
        // stretch.
        if (range.start < 0 || range.count < 0 || range.start > size || range.count > size - range.start) {
            return std::nullopt;
        }
    }
    if (ranges.size() == 1) {
        const auto begin = static_cast<std::size_t>(ranges.front().start);
        return pool.slice(begin, begin + static_cast<std::size_t>(ranges.front().count));
    }
    // No ranges at all also ends here and gives an empty series.
    std::vector<SignalKit::Candle> candles;
    const auto all = pool.candles();
    for (const CandleRange& range : ranges) {
        const auto part = all.subspan(static_cast<std::size_t>(range.start), static_cast<std::size_t>(range.count));
        candles.insert(candles.end(), part.begin(), part.end());
    }
    return SignalKit::CandleSeries(std::move(candles));
}

SessionCandlePool::SessionCandlePool(std::vector<SignalKit::Candle> stored) : candles_(std::move(stored)) {
    // Going upwards leaves each timestamp's places in ascending order, which find() and rollback()
    // rely on.
    for (std::size_t place = 0; place < candles_.size(); ++place) {
        byTime_[Clock::toEpochMicroseconds(candles_[place].timestamp)].push_back(place);
    }
    committed_ = candles_.size();
}

bool SessionCandlePool::sameCandle(const SignalKit::Candle& a, const SignalKit::Candle& b) {
    // Comparing doubles with == would merge 0.0 with -0.0 and never match a not-a-number, so the
    // bit patterns are compared instead.
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    return a.timestamp == b.timestamp && bits(a.open) == bits(b.open) && bits(a.high) == bits(b.high) &&
           bits(a.low) == bits(b.low) && bits(a.close) == bits(b.close) && bits(a.volume) == bits(b.volume);
}

std::size_t SessionCandlePool::append(const SignalKit::Candle& candle) {
    const std::size_t place = candles_.size();
    candles_.push_back(candle);
    byTime_[Clock::toEpochMicroseconds(candle.timestamp)].push_back(place);
    return place;
}

std::optional<std::size_t> SessionCandlePool::find(const SignalKit::Candle& candle) const {
    const auto found = byTime_.find(Clock::toEpochMicroseconds(candle.timestamp));
    if (found == byTime_.end()) {
        return std::nullopt;
    }
    // The newest version of a revised bar is the likeliest one.
    for (auto it = found->second.rbegin(); it != found->second.rend(); ++it) {
        if (sameCandle(candles_[*it], candle)) {
            return *it;
        }
    }
    return std::nullopt;
}

void SessionCandlePool::extend(std::vector<CandleRange>& ranges, std::size_t place, std::size_t count) {
    if (count == 0) {
        return;
    }
    // A stretch that starts where the last one ends is merged: {5, 3} followed by place 8, count 2
    // becomes {5, 5}, while place 9 would open a new range.
    if (!ranges.empty() && static_cast<std::size_t>(ranges.back().start + ranges.back().count) == place) {
        ranges.back().count += static_cast<std::int64_t>(count);
        return;
    }
    ranges.push_back({static_cast<std::int64_t>(place), static_cast<std::int64_t>(count)});
}

std::vector<CandleRange> SessionCandlePool::place(const SignalKit::CandleSeries& series) {
    const auto candles = series.candles();
    std::vector<CandleRange> ranges;
    if (candles.empty()) {
        return ranges;
    }
    std::size_t next = 0;

    // The same storage as the anchor: the candles it covers are known by
    // their offset, and the storage's candles right after it are new bars.
    if (anchor_ && series.sharesStorageWith(anchor_->view) && candles.data() >= anchor_->data &&
        candles.data() <= anchor_->data + anchor_->length) {
        const auto offset = static_cast<std::size_t>(candles.data() - anchor_->data);
        // Example: the anchor covers 100 candles from place 40, and the series starts at offset 10
        // with 95 candles. Then 90 are known, at places 50 to 139, and 5 remain.
        const std::size_t known = std::min(candles.size(), anchor_->length - offset);
        extend(ranges, anchor_->poolStart + offset, known);
        next = known;
        // The rest can be appended unseen only while the anchor's stretch ends the pool; otherwise
        // the new places would not follow it, and the walk below handles them.
        if (next < candles.size() && anchor_->poolStart + anchor_->length == candles_.size()) {
            const std::size_t first = candles_.size();
            for (std::size_t i = next; i < candles.size(); ++i) {
                append(candles[i]);
            }
            extend(ranges, first, candles.size() - next);
            anchor_->length += candles.size() - next;
            next = candles.size();
        }
    }

    for (std::size_t i = next; i < candles.size(); ++i) {
        const SignalKit::Candle& candle = candles[i];
        if (!ranges.empty()) {
            // Trying the next place before the lookup keeps a stretch whole even when an equal
            // candle is pooled elsewhere. This may be one past the pool's end, hence the bound
            // check.
            const auto following = static_cast<std::size_t>(ranges.back().start + ranges.back().count);
            if (following < candles_.size() && sameCandle(candles_[following], candle)) {
                ++ranges.back().count;
                continue;
            }
        }
        if (const auto place = find(candle)) {
            extend(ranges, *place, 1);
        } else {
            extend(ranges, append(candle), 1);
        }
    }

    // A series held as one stretch becomes the anchor, unless it covers less
    // of the same storage than the anchor already does.
    if (ranges.size() == 1) {
        // The shared-storage test comes first so that the addresses compared belong to one
        // storage. A series reaching the anchor's end or beyond replaces it, even if it starts
        // later, so a sliding window moves the anchor along.
        const bool keepOld = anchor_ && series.sharesStorageWith(anchor_->view) && candles.data() >= anchor_->data &&
                             candles.data() + candles.size() < anchor_->data + anchor_->length;
        if (!keepOld) {
            anchor_ = Anchor{series, candles.data(), static_cast<std::size_t>(ranges.front().start), candles.size()};
        }
    }
    return ranges;
}

void SessionCandlePool::rollback() {
    // Runs from the highest place down to committed_ (size 8, committed 5: places 7, 6, 5), so the
    // last entry under each timestamp is the place being removed.
    for (std::size_t place = candles_.size(); place-- > committed_;) {
        const auto key = Clock::toEpochMicroseconds(candles_[place].timestamp);
        auto& places = byTime_[key];
        places.pop_back();
        if (places.empty()) {
            byTime_.erase(key);
        }
    }
    // Only now, because the loop above still reads the timestamps of the dropped candles.
    candles_.resize(committed_);
    if (anchor_ && anchor_->poolStart + anchor_->length > committed_) {
        if (anchor_->poolStart >= committed_) {
            anchor_.reset();
        } else {
            // Keeps the stored part: poolStart 3, length 5 and 6 committed leave a length of 3.
            anchor_->length = committed_ - anchor_->poolStart;
        }
    }
}

} // namespace LiveSimKit
