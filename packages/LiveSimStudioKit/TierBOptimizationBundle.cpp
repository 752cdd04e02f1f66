#include "LiveSimStudioKit/TierBOptimizationBundle.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/JsonWriter.h"

namespace LiveSimStudioKit {

SignalKit::StrategyConfig StrategyConfigOverrides::applied(SignalKit::StrategyConfig base) const {
    if (breakoutAcceptance) {
        base.breakoutAcceptance = *breakoutAcceptance;
    }
    if (meanReversion) {
        base.meanReversion = *meanReversion;
    }
    return base;
}

tl::expected<TierBOptimizationBundle, std::string> decodeTierBBundle(std::string_view bytes) {
    Coding::DecoderOptions options;
    options.dateStrategy = Coding::DateDecodingStrategy::iso8601();
    auto bundle = Coding::decode<TierBOptimizationBundle>(bytes, options);
    if (!bundle) {
        return tl::unexpected(bundle.error().message());
    }
    return std::move(*bundle);
}

tl::expected<std::string, std::string> encodeTierBBundle(const TierBOptimizationBundle& bundle) {
    Coding::EncoderOptions options;
    options.dateStrategy = Coding::DateEncodingStrategy::iso8601();
    auto text = Coding::encode(bundle, options);
    if (!text) {
        return tl::unexpected(text.error().debugDescription);
    }
    return std::move(*text);
}

std::string_view toString(TierBOptimizationDepth depth) {
    switch (depth) {
    case TierBOptimizationDepth::quick:
        return "quick";
    case TierBOptimizationDepth::standard:
        return "standard";
    case TierBOptimizationDepth::comprehensive:
        return "comprehensive";
    }
    return "standard";
}

std::optional<TierBOptimizationDepth> tierBOptimizationDepthFromString(std::string_view text) {
    for (const auto depth : {TierBOptimizationDepth::quick, TierBOptimizationDepth::standard,
                             TierBOptimizationDepth::comprehensive}) {
        if (toString(depth) == text) {
            return depth;
        }
    }
    return std::nullopt;
}

} // namespace LiveSimStudioKit
