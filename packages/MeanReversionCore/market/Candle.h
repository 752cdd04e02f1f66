// One price bar of the market-data price history: its time in epoch
// milliseconds and its prices and volume. It is the input of every indicator,
// the index, the back-test and the walk-forward analysis.
//
// JSON: the keys of the price-history answer ("datetime", "datetimeISO8601",
// "open", "high", "low", "close", "volume"); only "datetimeISO8601" may be
// missing. The identifier is never encoded: every candle made or decoded gets a
// fresh one.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Field.h"
#include "platform/ObjectStore/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace MeanReversionCore {

struct Candle {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::int64_t datetime = 0;
    std::optional<std::string> datetimeISO8601;
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    std::int64_t volume = 0;

    static Candle make(std::int64_t datetime, double open, double high, double low, double close,
                       std::int64_t volume = 0) {
        Candle candle;
        candle.datetime = datetime;
        candle.open = open;
        candle.high = high;
        candle.low = low;
        candle.close = close;
        candle.volume = volume;
        return candle;
    }

    // The bar's time: `datetime` milliseconds after 1970-01-01 UTC.
    Clock::Instant date() const { return Clock::fromEpochMilliseconds(datetime); }

    // high − low without a previous close, else the largest of high − low,
    // |high − previousClose| and |low − previousClose|.
    double trueRange(std::optional<double> previousClose = std::nullopt) const;

    static constexpr std::string_view codingTypeName = "Candle";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("datetime", &Candle::datetime), Coding::field("datetimeISO8601", &Candle::datetimeISO8601),
        Coding::field("open", &Candle::open), Coding::field("high", &Candle::high),
        Coding::field("low", &Candle::low), Coding::field("close", &Candle::close),
        Coding::field("volume", &Candle::volume));
};

} // namespace MeanReversionCore
