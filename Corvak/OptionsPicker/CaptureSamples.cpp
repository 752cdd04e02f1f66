#include "Corvak/OptionsPicker/CaptureSamples.h"

#include "options-data/OptionSymbolParser.h"

namespace Corvak {

std::optional<OptionsDataKit::UnderlyingQuote> captureUnderlyingSample(
    const std::optional<OptionsExpressionKit::LevelOneEquityTick>& sampled, std::int64_t nowMs, bool delayed) {
    if (!sampled)
        return std::nullopt;
    const auto& tick = *sampled;
    std::optional<double> volume;
    if (tick.totalVolume)
        volume = static_cast<double>(*tick.totalVolume);
    return OptionsDataKit::UnderlyingQuote{
        .symbol = tick.symbol,
        .ts = nowMs,
        .last = tick.last,
        .bid = tick.bid,
        .ask = tick.ask,
        .volume = volume,
        .delayed = delayed};
}

std::vector<OptionsDataKit::OptionQuote> captureOptionSamples(
    const OptionsExpressionKit::StreamerSnapshot& snapshot,
    const std::unordered_set<OptionsDataKit::OptionContractKey>& captured, std::int64_t nowMs,
    const std::function<bool(const std::string& symbol)>& streams,
    const std::function<bool(const std::string& symbol)>& delayed) {
    std::vector<OptionsDataKit::OptionQuote> quotes;
    if (captured.empty())
        return quotes;
    for (const auto& [symbol, tick] : snapshot.options) {
        if (!tick.bid && !tick.ask)
            continue;
        auto key = OptionsDataKit::OptionSymbolParser::parse(tick.symbol);
        if (!key || !captured.contains(*key) || !streams(tick.symbol))
            continue;
        quotes.push_back(OptionsDataKit::OptionQuote{
            .key = std::move(*key),
            .ts = nowMs,
            .bid = tick.bid,
            .ask = tick.ask,
            .mark = tick.mark ? tick.mark : tick.mid(),
            .last = tick.last,
            .volume = tick.volume,
            .openInterest = tick.openInterest,
            .iv = tick.impliedVol,
            .delta = tick.delta,
            .gamma = tick.gamma,
            .theta = tick.theta,
            .vega = tick.vega,
            .delayed = delayed && delayed(tick.symbol),
        });
    }
    return quotes;
}

} // namespace Corvak
