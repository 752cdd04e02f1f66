// The market state of one symbol at the close of one bar: everything the
// signal engines read. A snapshot builder makes one per bar; the engines judge
// it under a strategy configuration.
//
// The candle series is a view into storage shared by all snapshots of a
// replay (CandleSeries.h), so copying a snapshot or replacing its series never
// copies candles.
//
// Stored inside the simulation's events and exports, so the JSON form is
// fixed: the 34 members below in declaration order, named as the fields. The
// 20 optional members may be missing or null (absent) and are left out when
// absent; every other member is required. Equality compares all 34 fields;
// a field holding not-a-number makes a snapshot unequal even to itself.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Field.h"
#include "signals/market/CandleSeries.h"
#include "signals/market/SessionState.h"
#include "signals/market/Timeframe.h"
#include "signals/market/ValueArea.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace SignalKit {

struct MarketStateSnapshot {
    std::string symbol;
    Clock::Instant timestamp{};
    Timeframe timeframe = Timeframe::m1;
    CandleSeries candleSeries;
    double vwap = 0;
    // Average change of the VWAP per bar over the last 5 bars.
    double vwapSlope = 0;
    // The previous trading day's high and low; absent when the bars of that
    // day are not at hand (the first day of a series).
    std::optional<double> pdh;
    std::optional<double> pdl;
    double orh = 0;
    double orl = 0;
    double volumeNow = 0;
    double volumeAvg = 0;
    double atr14 = 0;
    std::optional<ValueArea> valueArea;
    std::optional<double> rsi14;
    SessionState sessionState = SessionState::regular;
    std::optional<double> ema20;
    std::optional<double> ema50;
    std::optional<double> ema9;
    std::optional<double> ema200;
    // Distance of the close from EMA 200 in multiples of ATR(14).
    std::optional<double> mri;
    std::optional<double> tsi;
    std::optional<double> tsiSignal;
    std::optional<double> roc10;
    std::optional<double> volRatio;
    std::optional<double> bodyRatio;
    std::optional<double> upperWickRatio;
    std::optional<double> lowerWickRatio;
    std::optional<double> volumeSlope3;
    std::optional<double> volumeSlope10;
    std::optional<double> atrRatio;
    std::int32_t emaStackBull = 0;
    std::int32_t emaStackBear = 0;
    std::optional<double> rsiSlope;

    // A copy with another candle series and, when given, another timestamp;
    // every indicator value stays. The series may be empty.
    MarketStateSnapshot replacing(CandleSeries series, std::optional<Clock::Instant> newTimestamp = {}) const;

    bool operator==(const MarketStateSnapshot&) const = default;

    static constexpr std::string_view codingTypeName = "MarketStateSnapshot";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("symbol", &MarketStateSnapshot::symbol),
        Coding::field("timestamp", &MarketStateSnapshot::timestamp),
        Coding::field("timeframe", &MarketStateSnapshot::timeframe),
        Coding::field("candleSeries", &MarketStateSnapshot::candleSeries),
        Coding::field("vwap", &MarketStateSnapshot::vwap),
        Coding::field("vwapSlope", &MarketStateSnapshot::vwapSlope),
        Coding::field("pdh", &MarketStateSnapshot::pdh), Coding::field("pdl", &MarketStateSnapshot::pdl),
        Coding::field("orh", &MarketStateSnapshot::orh), Coding::field("orl", &MarketStateSnapshot::orl),
        Coding::field("volumeNow", &MarketStateSnapshot::volumeNow),
        Coding::field("volumeAvg", &MarketStateSnapshot::volumeAvg),
        Coding::field("atr14", &MarketStateSnapshot::atr14),
        Coding::field("valueArea", &MarketStateSnapshot::valueArea),
        Coding::field("rsi14", &MarketStateSnapshot::rsi14),
        Coding::field("sessionState", &MarketStateSnapshot::sessionState),
        Coding::field("ema20", &MarketStateSnapshot::ema20), Coding::field("ema50", &MarketStateSnapshot::ema50),
        Coding::field("ema9", &MarketStateSnapshot::ema9), Coding::field("ema200", &MarketStateSnapshot::ema200),
        Coding::field("mri", &MarketStateSnapshot::mri), Coding::field("tsi", &MarketStateSnapshot::tsi),
        Coding::field("tsiSignal", &MarketStateSnapshot::tsiSignal),
        Coding::field("roc10", &MarketStateSnapshot::roc10),
        Coding::field("volRatio", &MarketStateSnapshot::volRatio),
        Coding::field("bodyRatio", &MarketStateSnapshot::bodyRatio),
        Coding::field("upperWickRatio", &MarketStateSnapshot::upperWickRatio),
        Coding::field("lowerWickRatio", &MarketStateSnapshot::lowerWickRatio),
        Coding::field("volumeSlope3", &MarketStateSnapshot::volumeSlope3),
        Coding::field("volumeSlope10", &MarketStateSnapshot::volumeSlope10),
        Coding::field("atrRatio", &MarketStateSnapshot::atrRatio),
        Coding::field("emaStackBull", &MarketStateSnapshot::emaStackBull),
        Coding::field("emaStackBear", &MarketStateSnapshot::emaStackBear),
        Coding::field("rsiSlope", &MarketStateSnapshot::rsiSlope));
};

} // namespace SignalKit
