// Every setting of the breakout strategies: which key levels may trigger, how
// a break is accepted (closes beyond the level, or a pullback and reclaim),
// the volume, momentum, RSI, MRI, TSI and regime filters, the entry window in
// UTC, stop placement, re-entry and the optional price-action scoring. The
// breakout acceptance engine and the V10 engine read it; the snapshot builders
// read volumeLookbackMinutes and the bar back-test timeStopCandles.
//
// The member initialisers are the values of defaultMVP(). JSON: the 52
// members named as the fields; every one may be missing or null and then
// keeps its defaultMVP value (never a preset's), so settings written before a
// member existed still load. "mriRedZoneLong" is left out when absent. No
// ranges are checked here: the engines treat odd values safely.
#pragma once

#include "platform/Coding/Field.h"
#include "signals/market/KeyLevel.h"
#include "signals/signal/SignalEnumerations.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

namespace SignalKit {

struct BreakoutAcceptanceConfig {
    std::int32_t holdCandlesRequired = 2;
    std::int32_t volumeLookbackMinutes = 20;
    double volumeAccelMultiplier = 1.2;
    double pullbackFibMin = 0.38;
    double pullbackFibMax = 0.5;
    bool rejectReturnIntoValue = true;
    KeyLevelSet allowedLevels{KeyLevelType::pdh, KeyLevelType::pdl, KeyLevelType::orh, KeyLevelType::orl,
                              KeyLevelType::lvn};
    std::int32_t timeStopCandles = 6;
    bool useMRIFilter = false;
    bool mriBlockRed = false;
    double mriRedZone = 3.0;
    std::optional<double> mriRedZoneLong;
    double rsiExtremeLong = 75.0;
    double rsiExtremeShort = 25.0;
    bool tsiConfirmation = false;
    bool requireMomentum = false;
    bool requireRegime = false;
    bool requireVolume = true;
    std::int32_t maxSignalsPerDay = 3;
    std::int32_t minEntryHourUTC = 14;
    std::int32_t minEntryMinuteUTC = 50;
    std::int32_t maxEntryHourUTC = 19;
    std::int32_t maxEntryMinuteUTC = 30;
    double proximityATR = 0.5;
    // The V10 stop lies stopATRMultiplier ATRs beyond the level or VWAP, and
    // at least minATRDistance ATRs from the signal's close.
    double stopATRMultiplier = 1.5;
    std::int32_t orSettleBars = 20;
    double minATRDistance = 0.4;
    EntryModel entryModel = EntryModel::breakHold;
    double pullbackProximityATR = 0.5;
    std::int32_t maxPullbackBars = 10;
    bool allowReentry = false;
    std::int32_t reentryCooldownBars = 30;
    double minBodyRatio = 0.0;
    bool requireBodyDirection = false;
    bool useRegimeFilter = false;
    bool blockChoppyRegime = false;
    bool blockHighVolRegime = false;
    double choppyVWAPSlopeThreshold = 0.01;
    double highVolATRMultiplier = 1.5;
    double regimeStrengthThreshold = 0.7;
    bool usePriceActionScoring = false;
    double paMinTotalScore = 0.0;
    double paMinCandleQuality = 0.0;
    double paMinMomentumScore = 0.0;
    double paMinPullbackScore = 0.0;
    double paMinTrendScore = 0.0;
    double paCandleQualityWeight = 0.3;
    double paMomentumWeight = 0.25;
    double paPullbackWeight = 0.25;
    double paTrendWeight = 0.2;
    std::int32_t paMomentumLookback = 5;
    bool paRequireVWAPHold = false;

    // Built once, on first use; callers copy.
    static const BreakoutAcceptanceConfig& defaultMVP();
    static const BreakoutAcceptanceConfig& v10Quality();
    static const BreakoutAcceptanceConfig& v10Volume();
    static const BreakoutAcceptanceConfig& v12ReclaimChampion();

    bool operator==(const BreakoutAcceptanceConfig&) const = default;

    using Self = BreakoutAcceptanceConfig;
    static constexpr std::string_view codingTypeName = "BreakoutAcceptanceConfig";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("holdCandlesRequired", &Self::holdCandlesRequired),
        Coding::defaulted("volumeLookbackMinutes", &Self::volumeLookbackMinutes),
        Coding::defaulted("volumeAccelMultiplier", &Self::volumeAccelMultiplier),
        Coding::defaulted("pullbackFibMin", &Self::pullbackFibMin),
        Coding::defaulted("pullbackFibMax", &Self::pullbackFibMax),
        Coding::defaulted("rejectReturnIntoValue", &Self::rejectReturnIntoValue),
        Coding::defaulted("allowedLevels", &Self::allowedLevels),
        Coding::defaulted("timeStopCandles", &Self::timeStopCandles),
        Coding::defaulted("useMRIFilter", &Self::useMRIFilter), Coding::defaulted("mriBlockRed", &Self::mriBlockRed),
        Coding::defaulted("mriRedZone", &Self::mriRedZone), Coding::defaulted("mriRedZoneLong", &Self::mriRedZoneLong),
        Coding::defaulted("rsiExtremeLong", &Self::rsiExtremeLong),
        Coding::defaulted("rsiExtremeShort", &Self::rsiExtremeShort),
        Coding::defaulted("tsiConfirmation", &Self::tsiConfirmation),
        Coding::defaulted("requireMomentum", &Self::requireMomentum),
        Coding::defaulted("requireRegime", &Self::requireRegime),
        Coding::defaulted("requireVolume", &Self::requireVolume),
        Coding::defaulted("maxSignalsPerDay", &Self::maxSignalsPerDay),
        Coding::defaulted("minEntryHourUTC", &Self::minEntryHourUTC),
        Coding::defaulted("minEntryMinuteUTC", &Self::minEntryMinuteUTC),
        Coding::defaulted("maxEntryHourUTC", &Self::maxEntryHourUTC),
        Coding::defaulted("maxEntryMinuteUTC", &Self::maxEntryMinuteUTC),
        Coding::defaulted("proximityATR", &Self::proximityATR),
        Coding::defaulted("stopATRMultiplier", &Self::stopATRMultiplier),
        Coding::defaulted("orSettleBars", &Self::orSettleBars),
        Coding::defaulted("minATRDistance", &Self::minATRDistance),
        Coding::defaulted("entryModel", &Self::entryModel),
        Coding::defaulted("pullbackProximityATR", &Self::pullbackProximityATR),
        Coding::defaulted("maxPullbackBars", &Self::maxPullbackBars),
        Coding::defaulted("allowReentry", &Self::allowReentry),
        Coding::defaulted("reentryCooldownBars", &Self::reentryCooldownBars),
        Coding::defaulted("minBodyRatio", &Self::minBodyRatio),
        Coding::defaulted("requireBodyDirection", &Self::requireBodyDirection),
        Coding::defaulted("useRegimeFilter", &Self::useRegimeFilter),
        Coding::defaulted("blockChoppyRegime", &Self::blockChoppyRegime),
        Coding::defaulted("blockHighVolRegime", &Self::blockHighVolRegime),
        Coding::defaulted("choppyVWAPSlopeThreshold", &Self::choppyVWAPSlopeThreshold),
        Coding::defaulted("highVolATRMultiplier", &Self::highVolATRMultiplier),
        Coding::defaulted("regimeStrengthThreshold", &Self::regimeStrengthThreshold),
        Coding::defaulted("usePriceActionScoring", &Self::usePriceActionScoring),
        Coding::defaulted("paMinTotalScore", &Self::paMinTotalScore),
        Coding::defaulted("paMinCandleQuality", &Self::paMinCandleQuality),
        Coding::defaulted("paMinMomentumScore", &Self::paMinMomentumScore),
        Coding::defaulted("paMinPullbackScore", &Self::paMinPullbackScore),
        Coding::defaulted("paMinTrendScore", &Self::paMinTrendScore),
        Coding::defaulted("paCandleQualityWeight", &Self::paCandleQualityWeight),
        Coding::defaulted("paMomentumWeight", &Self::paMomentumWeight),
        Coding::defaulted("paPullbackWeight", &Self::paPullbackWeight),
        Coding::defaulted("paTrendWeight", &Self::paTrendWeight),
        Coding::defaulted("paMomentumLookback", &Self::paMomentumLookback),
        Coding::defaulted("paRequireVWAPHold", &Self::paRequireVWAPHold));
};

} // namespace SignalKit
