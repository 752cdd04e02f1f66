#include "LiveSimKit/engine/ParameterCombination.h"

#include "signals/text/FixedText.h"

namespace LiveSimKit {

std::string ParameterCombination::summary() const {
    using SignalKit::fixedText;
    return "Risk: " + fixedText(riskPerTrade * 100, 1) + "% | RR: " + fixedText(target1RR, 1) + "/" +
           fixedText(target2RR, 1) + " | ATR: " + fixedText(extensionATRMultiplier, 1) +
           "x | Delta: " + fixedText(deltaMin * 100, 0) + "-" + fixedText(deltaMax * 100, 0);
}

SignalKit::StrategyConfig ParameterCombination::apply(const SignalKit::StrategyConfig& base) const {
    SignalKit::StrategyConfig config = base;

    const auto risk = Coding::Decimal::fromDouble(riskPerTrade);
    if (risk) {
        config.risk.maxRiskPctPerTrade = *risk;
    }
    config.risk.target1RR = target1RR;
    config.risk.target2RR = target2RR;

    const auto& baseBreakout = base.breakoutAcceptance;
    SignalKit::BreakoutAcceptanceConfig breakout;
    breakout.holdCandlesRequired = static_cast<std::int32_t>(holdCandlesRequired);
    breakout.volumeLookbackMinutes = baseBreakout.volumeLookbackMinutes;
    breakout.volumeAccelMultiplier = volumeAccelMultiplier;
    breakout.pullbackFibMin = baseBreakout.pullbackFibMin;
    breakout.pullbackFibMax = baseBreakout.pullbackFibMax;
    breakout.rejectReturnIntoValue = baseBreakout.rejectReturnIntoValue;
    breakout.allowedLevels = baseBreakout.allowedLevels;
    breakout.timeStopCandles = static_cast<std::int32_t>(boTimeStopCandles);
    breakout.useMRIFilter = false;
    breakout.mriBlockRed = false;
    breakout.mriRedZone = 3.0;
    breakout.mriRedZoneLong = std::nullopt;
    breakout.rsiExtremeLong = 75;
    breakout.rsiExtremeShort = 25;
    breakout.tsiConfirmation = false;
    breakout.requireMomentum = false;
    breakout.requireRegime = false;
    breakout.requireVolume = true;
    breakout.maxSignalsPerDay = 3;
    breakout.minEntryHourUTC = 14;
    breakout.minEntryMinuteUTC = 50;
    breakout.maxEntryHourUTC = 19;
    breakout.maxEntryMinuteUTC = 30;
    breakout.proximityATR = 0.5;
    breakout.stopATRMultiplier = 1.5;
    breakout.orSettleBars = 20;
    breakout.minATRDistance = 0.4;
    breakout.entryModel = SignalKit::EntryModel::breakHold;
    breakout.pullbackProximityATR = 0.5;
    breakout.maxPullbackBars = 10;
    breakout.allowReentry = false;
    breakout.reentryCooldownBars = 30;
    breakout.minBodyRatio = 0;
    breakout.requireBodyDirection = false;
    breakout.useRegimeFilter = false;
    breakout.blockChoppyRegime = false;
    breakout.blockHighVolRegime = false;
    breakout.choppyVWAPSlopeThreshold = 0.01;
    breakout.highVolATRMultiplier = 1.5;
    breakout.regimeStrengthThreshold = 0.7;
    breakout.usePriceActionScoring = false;
    breakout.paMinTotalScore = 0;
    breakout.paMinCandleQuality = 0;
    breakout.paMinMomentumScore = 0;
    breakout.paMinPullbackScore = 0;
    breakout.paMinTrendScore = 0;
    breakout.paCandleQualityWeight = 0.3;
    breakout.paMomentumWeight = 0.25;
    breakout.paPullbackWeight = 0.25;
    breakout.paTrendWeight = 0.2;
    breakout.paMomentumLookback = 5;
    breakout.paRequireVWAPHold = false;
    config.breakoutAcceptance = breakout;

    const auto& baseMean = base.meanReversion;
    SignalKit::MeanReversionConfig meanReversion;
    meanReversion.extensionATRMultiplier = extensionATRMultiplier;
    meanReversion.meanType = baseMean.meanType;
    meanReversion.requiresRejectionCandle = baseMean.requiresRejectionCandle;
    meanReversion.microStructureBreakRequired = baseMean.microStructureBreakRequired;
    meanReversion.microStructureLookback = static_cast<std::int32_t>(microStructureLookback);
    meanReversion.rejectionWickToBodyRatio = rejectionWickToBodyRatio;
    meanReversion.stopATRMultiplier = baseMean.stopATRMultiplier;
    meanReversion.timeStopCandles = static_cast<std::int32_t>(mrTimeStopCandles);
    meanReversion.targets = baseMean.targets;
    meanReversion.minBodyATRFraction = baseMean.minBodyATRFraction;
    meanReversion.requireOutsideValueArea = baseMean.requireOutsideValueArea;
    meanReversion.pathClearance = SignalKit::MeanReversionPathClearanceConfig{};
    config.meanReversion = meanReversion;

    for (auto* preset : {&config.optionExpression.breakout, &config.optionExpression.meanReversion}) {
        preset->deltaMin = deltaMin;
        preset->deltaMax = deltaMax;
        preset->dteMin = static_cast<std::int32_t>(dteMin);
        preset->dteMax = static_cast<std::int32_t>(dteMax);
    }
    return config;
}

} // namespace LiveSimKit
