// Every setting of the mean-reversion strategy: how far the close must
// stretch from its mean, which confirmations an entry needs, where the stop
// and targets lie, the back-test's time stop, and the settings of a
// path-clearance stage that is off unless switched on (stored, coded and
// compared; no engine of this kit reads them).
//
// The member initialisers are the defaultMVP() values. JSON: every member of
// MeanReversionConfig and of MeanReversionPathClearanceConfig may be missing
// or null and then keeps its default; MeanReversionTargets needs both "t1" and
// "t2", so a present "targets" object without "t2" fails the whole decode.
#pragma once

#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "signals/market/SessionState.h"

#include <cstdint>
#include <string_view>
#include <tuple>

namespace SignalKit {

struct MeanReversionTargets {
    enum class TargetType { mean, valueEdge };

    TargetType t1 = TargetType::mean;
    TargetType t2 = TargetType::valueEdge;

    bool operator==(const MeanReversionTargets&) const = default;

    static constexpr std::string_view codingTypeName = "MeanReversionTargets";
    static constexpr auto codingFields = Coding::fields(Coding::field("t1", &MeanReversionTargets::t1),
                                                        Coding::field("t2", &MeanReversionTargets::t2));
};

constexpr auto codingEnumeration(MeanReversionTargets::TargetType) {
    using TargetType = MeanReversionTargets::TargetType;
    return Coding::stringEnumeration<TargetType>("MeanReversionTargets.TargetType",
                                                 {{TargetType::mean, "mean"}, {TargetType::valueEdge, "valueEdge"}});
}

struct MeanReversionPathClearanceConfig {
    bool enabled = false;
    double minimumRR = 0.8;
    double minimumClearanceRatio = 0.35;
    double noiseThresholdATRMultiple = 0.1;
    double targetBufferATRMultiple = 0.15;

    static const MeanReversionPathClearanceConfig& defaultMVP();

    bool operator==(const MeanReversionPathClearanceConfig&) const = default;

    using Self = MeanReversionPathClearanceConfig;
    static constexpr std::string_view codingTypeName = "MeanReversionPathClearanceConfig";
    static constexpr auto codingFields =
        Coding::fields(Coding::defaulted("enabled", &Self::enabled), Coding::defaulted("minimumRR", &Self::minimumRR),
                       Coding::defaulted("minimumClearanceRatio", &Self::minimumClearanceRatio),
                       Coding::defaulted("noiseThresholdATRMultiple", &Self::noiseThresholdATRMultiple),
                       Coding::defaulted("targetBufferATRMultiple", &Self::targetBufferATRMultiple));
};

struct MeanReversionConfig {
    double extensionATRMultiplier = 2.0;
    MeanType meanType = MeanType::vwap;
    bool requiresRejectionCandle = true;
    bool microStructureBreakRequired = false;
    std::int32_t microStructureLookback = 3;
    double rejectionWickToBodyRatio = 2.0;
    double stopATRMultiplier = 1.5;
    std::int32_t timeStopCandles = 6;
    MeanReversionTargets targets;
    double minBodyATRFraction = 0.1;
    bool requireOutsideValueArea = true;
    MeanReversionPathClearanceConfig pathClearance;

    static const MeanReversionConfig& defaultMVP();

    bool operator==(const MeanReversionConfig&) const = default;

    using Self = MeanReversionConfig;
    static constexpr std::string_view codingTypeName = "MeanReversionConfig";
    static constexpr auto codingFields = Coding::fields(
        Coding::defaulted("extensionATRMultiplier", &Self::extensionATRMultiplier),
        Coding::defaulted("meanType", &Self::meanType),
        Coding::defaulted("requiresRejectionCandle", &Self::requiresRejectionCandle),
        Coding::defaulted("microStructureBreakRequired", &Self::microStructureBreakRequired),
        Coding::defaulted("microStructureLookback", &Self::microStructureLookback),
        Coding::defaulted("rejectionWickToBodyRatio", &Self::rejectionWickToBodyRatio),
        Coding::defaulted("stopATRMultiplier", &Self::stopATRMultiplier),
        Coding::defaulted("timeStopCandles", &Self::timeStopCandles), Coding::defaulted("targets", &Self::targets),
        Coding::defaulted("minBodyATRFraction", &Self::minBodyATRFraction),
        Coding::defaulted("requireOutsideValueArea", &Self::requireOutsideValueArea),
        Coding::defaulted("pathClearance", &Self::pathClearance));
};

} // namespace SignalKit
