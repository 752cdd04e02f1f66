/*
 * Turns an option chain and the current index reading into a short ranked list of contracts. The
 * signal picks one side of the chain, contracts that fail the qualifying test are dropped, and the
 * rest are scored and explained before the list is sorted and cut. Score and reason are worked out
 * separately from the same contract and reading, so changing a threshold in one leaves the other
 * as it was. No state is kept between calls.
 */
#include "MeanReversionCore/suggestions/OptionRecommendation.h"

#include "MeanReversionCore/text/FixedText.h"

#include <algorithm>
#include <cmath>

namespace MeanReversionCore {

namespace {

using Zone = MeanReversionIndex::Zone;
using Signal = MeanReversionIndex::Signal;


// Gate for the scoring below: a missing delta is refused first, so delta may be dereferenced once
// this returns true. The absolute value lets puts, whose deltas are negative, share one range with
// calls: a put at -0.42 passes with 30 days left and fails with 46.
bool qualifies(const OptionContractResponse& contract) {
    if (!contract.delta) {
        return false;
    }
    const double delta = std::fabs(*contract.delta);
    return contract.daysToExpiration >= 7 && contract.daysToExpiration <= 45 && delta >= 0.3 && delta <= 0.5;
}

} // namespace

double zoneBonus(Zone zone) {
    switch (zone) {
    case Zone::greenUpper:
    case Zone::greenLower:
        return 4;
    case Zone::yellowUpper:
    case Zone::yellowLower:
        return 12;
    case Zone::redUpper:
    case Zone::redLower:
        return 20;
    }
    // Reached only by a value outside the enumerators, which then counts as green.
    return 4;
}

double recommendationScore(const OptionContractResponse& contract, const MeanReversionIndex::MRIResult& mri) {
    const double delta = std::fabs(contract.delta.value_or(0));
    const double days = static_cast<double>(contract.daysToExpiration);
    // Peaks at 25 for a delta of 0.4 and falls to 20 at 0.3 or 0.5. Unlike the expiry and spread
    // fits it has no floor: a delta of 1 would give -5, which the qualifying range rules out.
    const double deltaFit = 25 * (1 - 2 * std::fabs(delta - 0.4));
    // 35 days earns the full 20, 45 days about 13.3 and 7 days about 1.3.
    const double expiryFit = 20 * std::max(0.0, 1 - std::fabs(days - 35) / 30);
    // Each half is capped at 15, so heavy volume cannot make up for thin open interest: 500 open
    // and 1000 traded give 7.5 + 15 = 22.5. The casts keep the divisions fractional.
    const double liquidity = 15 * (std::min(static_cast<double>(contract.openInterest) / 1000, 1.0) +
                                   std::min(static_cast<double>(contract.totalVolume) / 500, 1.0));
    const double mid = (contract.bid + contract.ask) * 0.5;
    // A bid of 1.95 and an ask of 2.05 give a spread of 5% of mid and so 10 points; from 10%
    // upward nothing is left. Testing mid first also keeps the division away from zero.
    const double spreadFit = mid > 0 ? 20 * std::max(0.0, 1 - 10 * (contract.ask - contract.bid) / mid) : 0.0;
    return deltaFit + expiryFit + liquidity + spreadFit + zoneBonus(mri.zone);
}

std::vector<OptionRecommendation> buildOptionRecommendations(const OptionChainResponse& chain, Signal signal,
                                                             const MeanReversionIndex::MRIResult& mri) {
    std::vector<OptionRecommendation> recommendations;
    // Points into the caller's chain, so no contracts are copied until one qualifies.
    const ExpirationDateMap* map = nullptr;
    OptionType type = OptionType::call;
    if (MeanReversionIndex::isBuy(signal)) {
        map = chain.callExpDateMap ? &*chain.callExpDateMap : nullptr;
        type = OptionType::call;
    } else if (MeanReversionIndex::isSell(signal)) {
        map = chain.putExpDateMap ? &*chain.putExpDateMap : nullptr;
        type = OptionType::put;
    }
    // Covers both a neutral signal and a chain that lacks the wanted side.
    if (map == nullptr) {
        return recommendations;
    }
    for (const auto& [expiration, strikes] : *map) {
        for (const auto& [strike, contracts] : strikes) {
            for (const auto& contract : contracts) {
                if (!qualifies(contract)) {
                    continue;
                }
                OptionRecommendation recommendation;
                recommendation.symbol = contract.symbol;
                recommendation.optionType = type;
                recommendation.strikePrice = contract.strikePrice;
                recommendation.expirationDate = contract.expirationDate;
                recommendation.daysToExpiration = contract.daysToExpiration;
                recommendation.delta = *contract.delta;
                recommendation.theta = contract.theta;
                recommendation.impliedVolatility = contract.volatility;
                recommendation.bidPrice = contract.bid;
                recommendation.askPrice = contract.ask;
                recommendation.openInterest = contract.openInterest;
                recommendation.volume = contract.totalVolume;
                recommendation.score = recommendationScore(contract, mri);
                recommendation.signal = signal;
                recommendation.reason = recommendationReason(contract, mri);
                recommendation.reading = mri;
                recommendations.push_back(std::move(recommendation));
            }
        }
    }
    // Sorting has to come before the cut, or the first five gathered would be kept instead of the
    // best five.
    std::stable_sort(recommendations.begin(), recommendations.end(),
                     [](const OptionRecommendation& left, const OptionRecommendation& right) {
                         return left.score > right.score;
                     });
    if (recommendations.size() > 5) {
        recommendations.erase(recommendations.begin() + 5, recommendations.end());
    }
    return recommendations;
}

// Parts are added in a fixed order, and the RSI and TSI limits are strict: an RSI of exactly 30 or
// 70 adds nothing. With a green zone, middling oscillators and no delta the result is an empty
// string.
std::string recommendationReason(const OptionContractResponse& contract, const MeanReversionIndex::MRIResult& mri) {
    std::vector<std::string> parts;
    const std::string multiple = fixedText(mri.atrMultiple, 1);
    switch (mri.zone) {
    case Zone::yellowUpper:
        parts.push_back("Overbought (" + multiple + " ATR above mean)");
        break;
    case Zone::redUpper:
        parts.push_back("Extremely overbought (" + multiple + " ATR above mean)");
        break;
    case Zone::yellowLower:
        parts.push_back("Oversold (" + multiple + " ATR below mean)");
        break;
    case Zone::redLower:
        parts.push_back("Extremely oversold (" + multiple + " ATR below mean)");
        break;
    case Zone::greenUpper:
    case Zone::greenLower:
        break;
    }
    if (mri.rsi < 30) {
        parts.push_back("RSI oversold (" + fixedText(mri.rsi, 0) + ")");
    } else if (mri.rsi > 70) {
        parts.push_back("RSI overbought (" + fixedText(mri.rsi, 0) + ")");
    }
    if (mri.tsi) {
        const double tsi = mri.tsi->tsi;
        if (tsi < -25) {
            parts.push_back("TSI oversold (" + fixedText(tsi, 0) + ")");
        } else if (tsi > 25) {
            parts.push_back("TSI overbought (" + fixedText(tsi, 0) + ")");
        }
    }
    if (contract.delta) {
        // The delta keeps its sign here, unlike in the score, so a put reads as a negative number.
        parts.push_back("Delta " + fixedText(*contract.delta, 2));
    }
    std::string reason;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            reason += " | ";
        }
        reason += parts[i];
    }
    return reason;
}

} // namespace MeanReversionCore
