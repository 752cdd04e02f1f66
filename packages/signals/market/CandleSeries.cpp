/*
 * Builds, narrows, compares and codes views of candle storage that several series may share. New
 * storage comes from setCandles, which the constructor and the decoder also go through; slice
 * makes the narrower views by passing on the same storage with other bounds. begin_ and end_ are
 * half-open indices into that storage, so view positions are shifted by begin_.
 */
#include "signals/market/CandleSeries.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <algorithm>

namespace SignalKit {

CandleSeries::CandleSeries(std::vector<Candle> candles) {
    setCandles(std::move(candles));
}

std::shared_ptr<const CandleSeries::Storage> CandleSeries::makeStorage(std::vector<Candle> candles) {
    auto storage = std::make_shared<Storage>();
    storage->candles = std::move(candles);
    return storage;
}

// Copies of a series may be asked from several threads, so call_once lets one fill the list while
// the others wait. Equal timestamps are no descent: times 1, 3, 3, 2 record only index 3.
const std::vector<std::size_t>& CandleSeries::Storage::descents() const {
    std::call_once(descentsFound_, [this] {
        for (std::size_t i = 1; i < candles.size(); ++i) {
            if (candles[i].timestamp < candles[i - 1].timestamp) {
                descents_.push_back(i);
            }
        }
    });
    return descents_;
}

void CandleSeries::setCandles(std::vector<Candle> candles) {
    // Read before the move, which leaves the vector without its candles.
    const std::size_t count = candles.size();
    storage_ = makeStorage(std::move(candles));
    begin_ = 0;
    end_ = count;
}

std::optional<Candle> CandleSeries::latest() const {
    if (empty()) {
        return std::nullopt;
    }
    return storage_->candles[end_ - 1];
}

std::span<const Candle> CandleSeries::lastN(std::int64_t n) const {
    if (n < 1) {
        return {};
    }
    const auto all = candles();
    // Capped before the cast because last() must not be asked for more than the span holds.
    const auto count = static_cast<std::size_t>(std::min<std::int64_t>(n, static_cast<std::int64_t>(all.size())));
    return all.last(count);
}

CandleSeries CandleSeries::prefix(std::size_t count) const {
    return slice(0, count);
}

CandleSeries CandleSeries::slice(std::size_t begin, std::size_t end) const {
    const std::size_t length = size();
    // The end is clamped first and the begin against it, so a reversed range becomes empty. On a
    // view of storage [10, 20), slice(3, 50) gives [13, 20).
    end = std::min(end, length);
    begin = std::min(begin, end);
    return CandleSeries(storage_, begin_ + begin, begin_ + end);
}

CandleSeries CandleSeries::droppingLast() const {
    return empty() ? *this : slice(0, size() - 1);
}

bool CandleSeries::isAscending() const {
    if (!storage_) {
        return true;
    }
    // A descent at index d breaks this view when both d - 1 and d lie inside it.
    const auto& descents = storage_->descents();
    // A descent at begin_ itself compares with a candle outside the view, hence the strictly
    // greater search. With a descent at 2, view [2, 4) is ascending and [1, 3) is not.
    const auto first = std::upper_bound(descents.begin(), descents.end(), begin_);
    return first == descents.end() || *first >= end_;
}

bool CandleSeries::operator==(const CandleSeries& other) const {
    const auto a = candles();
    const auto b = other.candles();
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

namespace {

struct CandleSeriesRecord {
    std::vector<Candle> candles;
    static constexpr std::string_view codingTypeName = "CandleSeries";
    static constexpr auto codingFields = Coding::fields(Coding::field("candles", &CandleSeriesRecord::candles));
};

} // namespace

bool codingDecode(const Coding::Decoder& decoder, CandleSeries& out) {
    CandleSeriesRecord record;
    // Decoding into a separate record leaves out unchanged on failure.
    if (!decoder.decode(record)) {
        return false;
    }
    out.setCandles(std::move(record.candles));
    return true;
}

bool codingEncode(Coding::Encoder& encoder, const CandleSeries& value) {
    const auto candles = value.candles();
    // Copies just the viewed candles, not the whole storage; the key must match the one in
    // CandleSeriesRecord.
    return encoder.encode("candles", std::vector<Candle>(candles.begin(), candles.end()));
}

} // namespace SignalKit
