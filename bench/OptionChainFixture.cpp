/*
 * Builds a synthetic SPY option chain, encodes it as JSON and counts the contracts in a chain. The
 * builder walks expirations, then strikes, then call and put, and files each contract in a map by
 * expiration key and strike key. All random figures come from one generator that is seeded anew in
 * each call, so repeated calls give equal chains, and the order of the draws is part of the data.
 * The JSON is always encoded from a newly built chain; the count works on any chain and gives 8 *
 * 200 * 2 = 3,200 for the built one.
 */
#include "OptionChainFixture.h"

#include <cmath>
#include <cstdio>
#include <random>

namespace MarketDataBench {

namespace {

using namespace SchwabMarketDataAPI::Components::Schemas;

// Pads with a zero, so 5 becomes "05", as the dates and the option symbols need a fixed width.
std::string twoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

OptionChain makeOptionChain() {
    std::mt19937_64 random(7);
    // A new distribution object is made for each call, so the only state carried from one draw to
    // the next is the generator's.
    auto uniform = [&random](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto integer = [&random](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    const double spot = 512.08;

    OptionChain chain;
    chain.symbol = "SPY";
    chain.status = "SUCCESS";
    chain.underlying = Underlying{.ask = 512.09, .askSize = 3, .bid = 512.07, .bidSize = 7, .change = 4.58,
                                  .close = 507.5, .delayed = false, .description = "SPDR S&P 500",
                                  .exchangeName = Underlying::exchangeNamePayload::PAC, .fiftyTwoWeekHigh = 513.5,
                                  .fiftyTwoWeekLow = 380.65, .highPrice = 513.29, .last = spot, .lowPrice = 508.56,
                                  .mark = spot, .markChange = 4.58, .markPercentChange = 0.9025, .openPrice = 509.35,
                                  .percentChange = 0.9025, .quoteTime = 1709683199967, .symbol = "SPY",
                                  .totalVolume = 75614342, .tradeTime = 1709683199000};
    chain.strategy = OptionChain::strategyPayload::SINGLE;
    chain.interval = 0.0;
    chain.isDelayed = false;
    chain.isIndex = false;
    chain.daysToExpiration = 0.0;
    chain.interestRate = 5.33;
    chain.underlyingPrice = spot;
    chain.volatility = 29.0;
    // Both maps are optional. They have to be given a value here, because the end of the loop
    // dereferences them.
    chain.callExpDateMap.emplace();
    chain.putExpDateMap.emplace();

    // One entry is needed for each expiration. A shorter list would be filled up with zeros and
    // repeat the key of the first. Of these values only 7 and 14 get expiration type S below; the
    // others get W.
    const int days[expirationCount] = {0, 1, 2, 3, 4, 7, 14, 30};
    for (std::size_t e = 0; e < expirationCount; ++e) {
        const int dte = days[e];
        // The remainder keeps the day of the month between 5 and 30. For 14 days the date is
        // 2024-03-19 and the key "2024-03-19:14"; the day count in the key makes it distinct for
        // each entry of the list.
        const std::string date = "2024-03-" + twoDigits(5 + dte % 26);
        const std::string expirationKey = date + ":" + std::to_string(dte);
        OptionContractMap calls;
        OptionContractMap puts;
        for (std::size_t s = 0; s < strikeCount; ++s) {
            // The spot rounds to 512, so strikes run from 412 to 611 in whole dollars, with the
            // one nearest the spot at s = 100.
            const double strike = std::round(spot) - 100.0 + static_cast<double>(s);
            char strikeKey[32];
            std::snprintf(strikeKey, sizeof strikeKey, "%.1f", strike);
            for (const bool isCall : {true, false}) {
                // At a strike of 500 the call is worth 512.08 - 500 = 12.08 and the put 0. The
                // same value later decides whether the contract is in the money.
                const double intrinsic = std::max(0.0, isCall ? spot - strike : strike - spot);
                // Time value grows with the square root of the days left. Adding 1 keeps it above
                // zero on the day of expiration; with 3 days the factor is 2, for a range of 0.02
                // to 8.
                const double extrinsic = uniform(0.01, 4.0) * std::sqrt(dte + 1.0);
                // Rounded to whole cents: 12.08 + 1.234 = 13.314 becomes 13.31.
                const double mark = std::round((intrinsic + extrinsic) * 100) / 100;
                char symbol[40];
                // The strike in thousandths fills eight digits, so the 412 call expiring on 5
                // March is "SPY   240305C00412000".
                std::snprintf(symbol, sizeof symbol, "SPY   2403%s%c%08d", twoDigits(5 + dte % 26).c_str(),
                              isCall ? 'C' : 'P', static_cast<int>(strike * 1000));
                // Initialisers in braces are evaluated in the order written, so moving a member
                // that draws a number, or adding one, changes the contracts that follow. The bid
                // is held at 0 or above, because a mark of 0.01 less 0.02 would be negative.
                OptionContract contract{
                    .putCall = isCall ? OptionContract::putCallPayload::CALL : OptionContract::putCallPayload::PUT,
                    .symbol = symbol,
                    .description = "SPY Mar " + std::to_string(5 + dte) + " 2024 " + strikeKey + (isCall ? " Call" : " Put"),
                    .exchangeName = "OPR",
                    .bidPrice = std::max(0.0, mark - 0.02),
                    .askPrice = mark + 0.02,
                    .lastPrice = mark,
                    .markPrice = mark,
                    .bidSize = static_cast<std::int32_t>(integer(1, 900)),
                    .askSize = static_cast<std::int32_t>(integer(1, 900)),
                    .lastSize = static_cast<std::int32_t>(integer(0, 50)),
                    .highPrice = mark * 1.2,
                    .lowPrice = mark * 0.8,
                    .openPrice = mark * 0.95,
                    .closePrice = mark * 0.97,
                    .totalVolume = integer(0, 250'000),
                    .tradeDate = 20240305,
                    .quoteTimeInLong = 1709672399910 - integer(0, 10'000),
                    .tradeTimeInLong = 1709672398000 - integer(0, 100'000),
                    .netChange = uniform(-2, 2),
                    .volatility = uniform(8, 60),
                    .delta = isCall ? uniform(0, 1) : -uniform(0, 1),
                    .gamma = uniform(0, 0.1),
                    .theta = -uniform(0, 1),
                    .vega = uniform(0, 0.5),
                    .rho = uniform(-0.1, 0.1),
                    .timeValue = extrinsic,
                    .openInterest = static_cast<double>(integer(0, 150'000)),
                    .isInTheMoney = intrinsic > 0,
                    .theoreticalOptionValue = mark,
                    .theoreticalVolatility = 29.0,
                    .isMini = false,
                    .isNonStandard = false,
                    .optionDeliverablesList = std::vector<OptionDeliverables>{OptionDeliverables{
                        .symbol = "SPY", .assetType = "STOCK", .deliverableUnits = "100.0", .currencyType = "USD"}},
                    .strikePrice = strike,
                    .expirationDate = date + "T20:00:00.000+00:00",
                    .daysToExpiration = dte,
                    .expirationType = dte % 7 == 0 && dte > 0 ? ExpirationType::S : ExpirationType::W,
                    .lastTradingDay = 1709672400000 + dte * 86'400'000LL,
                    .multiplier = 100.0,
                    .settlementType = SettlementType::P,
                    .deliverableNote = "",
                    .isIndexOption = false,
                    .percentChange = uniform(-50, 50),
                    .markChange = uniform(-2, 2),
                    .markPercentChange = uniform(-50, 50),
                    .isPennyPilot = true,
                    .intrinsicValue = intrinsic,
                    .optionRoot = "SPY"};
                (isCall ? calls : puts).additionalProperties[strikeKey].push_back(std::move(contract));
            }
        }
        // The maps for this expiration are complete now and are moved rather than copied; the next
        // pass starts with new ones.
        chain.callExpDateMap->additionalProperties.emplace(expirationKey, std::move(calls));
        chain.putExpDateMap->additionalProperties.emplace(expirationKey, std::move(puts));
    }
    return chain;
}

// Nothing is cached: each call builds and encodes the whole chain again.
std::string optionChainJson() {
    return Coding::encode(makeOptionChain(), SchwabMarketDataAPI::encoderOptions()).value();
}

std::size_t countContracts(const OptionChain& chain) {
    std::size_t count = 0;
    // Generic, so it accepts the type of either map. A side that is absent adds nothing to the
    // count.
    auto add = [&count](const auto& map) {
        if (!map) {
            return;
        }
        for (const auto& [expiration, strikes] : map->additionalProperties) {
            for (const auto& [strike, contracts] : strikes.additionalProperties) {
                // A strike holds a list of contracts, so its length is added rather than 1.
                count += contracts.size();
            }
        }
    };
    add(chain.callExpDateMap);
    add(chain.putExpDateMap);
    return count;
}

} // namespace MarketDataBench
