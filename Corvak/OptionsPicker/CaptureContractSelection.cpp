#include "Corvak/OptionsPicker/CaptureContractSelection.h"

#include "options-data/OptionSymbolParser.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Corvak {

using OptionsDataKit::CapturePolicy;
using OptionsDataKit::OptionRight;
using SchwabKit::SchwabExpirationMap;
using SchwabKit::SchwabOptionChainResponse;

CapturePolicy defaultCapturePolicy(const SignalKit::StrategyConfig& config) {
    const auto& breakout = config.optionExpression.breakout;
    const auto& meanReversion = config.optionExpression.meanReversion;
    return CapturePolicy{
        .sampleIntervalMs = 5000,
        .dteMin = std::min(breakout.dteMin, meanReversion.dteMin),
        .dteMax = std::max(breakout.dteMax, meanReversion.dteMax),
        .maxStrikeDistancePct = config.maxStrikeDistancePct,
        .deltaMin = std::min(breakout.deltaMin, meanReversion.deltaMin),
        .deltaMax = std::max(breakout.deltaMax, meanReversion.deltaMax),
        .maxStrikesPerExpiryPerRight = 12,
        .alwaysCaptureTradedContracts = true,
    };
}

std::int64_t captureStrikeCount(const CapturePolicy& policy) {
    return std::max<std::int64_t>(20, 2 * policy.maxStrikesPerExpiryPerRight);
}

double captureUnderlyingPrice(const SchwabOptionChainResponse& chain) {
    if (chain.underlyingPrice)
        return *chain.underlyingPrice;
    if (chain.underlying)
        return chain.underlying->last.value_or(chain.underlying->mark.value_or(0.0));
    return 0.0;
}

namespace {

bool passesFilters(const SchwabKit::SchwabOptionContract& contract, const CapturePolicy& policy, double price) {
    if (!contract.symbol || !contract.strikePrice || !contract.daysToExpiration)
        return false;
    if (*contract.daysToExpiration < policy.dteMin || *contract.daysToExpiration > policy.dteMax)
        return false;
    if (price > 0 && std::fabs(*contract.strikePrice - price) / price > policy.maxStrikeDistancePct)
        return false;
    if (policy.deltaMin && policy.deltaMax) {
        if (!contract.delta)
            return false;
        const double delta = std::fabs(*contract.delta);
        if (delta < *policy.deltaMin || delta > *policy.deltaMax)
            return false;
    }
    return true;
}

} // namespace

std::vector<CaptureCandidate> selectCaptureContracts(const SchwabOptionChainResponse& chain,
                                                     const CapturePolicy& policy) {
    const double price = captureUnderlyingPrice(chain);
    // Keyed by expiry then right, so groups come in expiry order, calls first.
    std::map<std::pair<std::int64_t, OptionRight>, std::vector<CaptureCandidate>> groups;
    auto walk = [&](const std::optional<SchwabExpirationMap>& map, OptionRight side) {
        if (!map)
            return;
        for (const auto& [expiration, strikes] : *map) {
            for (const auto& [strikeKey, contracts] : strikes) {
                for (const auto& contract : contracts) {
                    if (!passesFilters(contract, policy, price))
                        continue;
                    auto key = OptionsDataKit::OptionSymbolParser::parse(*contract.symbol);
                    if (!key || key->right != side)
                        continue;
                    const auto groupKey = std::make_pair(key->expiryYYYYMMDD, side);
                    groups[groupKey].push_back({std::move(*key), *contract.symbol, *contract.strikePrice});
                }
            }
        }
    };
    walk(chain.callExpDateMap, OptionRight::call);
    walk(chain.putExpDateMap, OptionRight::put);

    const auto limit = static_cast<std::size_t>(std::max<std::int64_t>(0, policy.maxStrikesPerExpiryPerRight));
    std::vector<CaptureCandidate> selection;
    for (auto& [groupKey, candidates] : groups) {
        std::stable_sort(candidates.begin(), candidates.end(), [price](const auto& left, const auto& right) {
            const double leftDistance = std::fabs(left.strike - price);
            const double rightDistance = std::fabs(right.strike - price);
            if (leftDistance != rightDistance)
                return leftDistance < rightDistance;
            return left.strike < right.strike;
        });
        const auto kept = std::min(limit, candidates.size());
        selection.insert(selection.end(), std::make_move_iterator(candidates.begin()),
                         std::make_move_iterator(candidates.begin() + static_cast<std::ptrdiff_t>(kept)));
    }
    return selection;
}

} // namespace Corvak
