/*
 * Builds the named presets of the breakout settings as function-local statics, each constructed on
 * its first call and then returned by const reference. They form a chain: v10Quality changes the
 * member defaults, and v10Volume and v12ReclaimChampion each copy v10Quality and change a few
 * members more. An edit to v10Quality therefore reaches both of the others unless they set that
 * member themselves.
 */
#include "signals/config/BreakoutAcceptanceConfig.h"

namespace SignalKit {

const BreakoutAcceptanceConfig& BreakoutAcceptanceConfig::defaultMVP() {
    static const BreakoutAcceptanceConfig value{};
    return value;
}

const BreakoutAcceptanceConfig& BreakoutAcceptanceConfig::v10Quality() {
    static const BreakoutAcceptanceConfig value = [] {
        BreakoutAcceptanceConfig config;
        config.holdCandlesRequired = 1;
        config.volumeAccelMultiplier = 0.9;
        config.pullbackFibMin = 0.15;
        config.pullbackFibMax = 0.65;
        config.allowedLevels = {KeyLevelType::pdh, KeyLevelType::pdl, KeyLevelType::orh, KeyLevelType::orl};
        config.useMRIFilter = true;
        config.mriBlockRed = true;
        config.mriRedZone = 3.0;
        // Optional and empty by default; setting it gives longs a separate value from mriRedZone.
        config.mriRedZoneLong = 2.0;
        config.rsiExtremeLong = 65.0;
        config.rsiExtremeShort = 35.0;
        config.tsiConfirmation = true;
        config.requireMomentum = true;
        config.requireRegime = true;
        config.requireVolume = false;
        config.maxEntryHourUTC = 18;
        config.maxEntryMinuteUTC = 0;
        return config;
    }();
    return value;
}

const BreakoutAcceptanceConfig& BreakoutAcceptanceConfig::v10Volume() {
    static const BreakoutAcceptanceConfig value = [] {
        // Works on a copy, so v10Quality keeps its own values. The inherited minute 0 makes the
        // last entry time 19:00, not the default 19:30, and mriRedZoneLong stays at 2.0.
        BreakoutAcceptanceConfig config = v10Quality();
        config.mriRedZone = 5.0;
        config.maxEntryHourUTC = 19;
        return config;
    }();
    return value;
}

const BreakoutAcceptanceConfig& BreakoutAcceptanceConfig::v12ReclaimChampion() {
    static const BreakoutAcceptanceConfig value = [] {
        BreakoutAcceptanceConfig config = v10Quality();
        config.entryModel = EntryModel::reclaimHoldAfterPullback;
        config.minBodyRatio = 0.5;
        config.useRegimeFilter = true;
        config.blockChoppyRegime = true;
        config.usePriceActionScoring = true;
        config.paMinTotalScore = 0.35;
        return config;
    }();
    return value;
}

} // namespace SignalKit
