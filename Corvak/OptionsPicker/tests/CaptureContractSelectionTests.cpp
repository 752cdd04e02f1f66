#include "Corvak/OptionsPicker/CaptureContractSelection.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using Corvak::selectCaptureContracts;
using OptionsDataKit::CapturePolicy;
using SchwabKit::SchwabOptionChainResponse;
using SchwabKit::SchwabOptionContract;

// "SPY   250124C00510000" for a call at 510 expiring 2025-01-24.
std::string symbol(char right, double strike, const char* yymmdd = "250124") {
    char text[32];
    std::snprintf(text, sizeof text, "SPY   %s%c%08d", yymmdd, right, static_cast<int>(strike * 1000));
    return text;
}

SchwabOptionContract selectionContract(char right, double strike, std::optional<double> delta, std::int64_t dte = 7,
                              const char* yymmdd = "250124") {
    SchwabOptionContract c;
    c.symbol = symbol(right, strike, yymmdd);
    c.strikePrice = strike;
    c.delta = delta;
    c.daysToExpiration = dte;
    return c;
}

struct ChainBuilder {
    SchwabOptionChainResponse chain;

    ChainBuilder& price(std::optional<double> underlyingPrice) {
        chain.underlyingPrice = underlyingPrice;
        return *this;
    }
    ChainBuilder& call(SchwabOptionContract c, const std::string& expiration = "2025-01-24:7") {
        add(chain.callExpDateMap, std::move(c), expiration);
        return *this;
    }
    ChainBuilder& put(SchwabOptionContract c, const std::string& expiration = "2025-01-24:7") {
        add(chain.putExpDateMap, std::move(c), expiration);
        return *this;
    }

private:
    static void add(std::optional<SchwabKit::SchwabExpirationMap>& map, SchwabOptionContract c,
                    const std::string& expiration) {
        if (!map)
            map.emplace();
        char key[16];
        std::snprintf(key, sizeof key, "%.1f", *c.strikePrice);
        (*map)[expiration][key].push_back(std::move(c));
    }
};

std::vector<std::string> symbols(const std::vector<Corvak::CaptureCandidate>& candidates) {
    std::vector<std::string> result;
    for (const auto& candidate : candidates)
        result.push_back(candidate.symbol);
    return result;
}

const CapturePolicy shipped = Corvak::defaultCapturePolicy(SignalKit::StrategyConfig{});

TEST(CaptureContractSelectionTests, DefaultPolicySpansBothPresets) {
    EXPECT_EQ(shipped.sampleIntervalMs, 5000);
    EXPECT_EQ(shipped.dteMin, 0);
    EXPECT_EQ(shipped.dteMax, 21);
    EXPECT_DOUBLE_EQ(shipped.maxStrikeDistancePct, 0.025);
    EXPECT_EQ(shipped.deltaMin, 0.45);
    EXPECT_EQ(shipped.deltaMax, 0.65);
    EXPECT_EQ(shipped.maxStrikesPerExpiryPerRight, 12);
    EXPECT_TRUE(shipped.alwaysCaptureTradedContracts);

    EXPECT_EQ(Corvak::captureStrikeCount(shipped), 24);
    CapturePolicy narrow = shipped;
    narrow.maxStrikesPerExpiryPerRight = 5;
    EXPECT_EQ(Corvak::captureStrikeCount(narrow), 20);
}

TEST(CaptureContractSelectionTests, FiltersByDaysDistanceDeltaAndSide) {
    struct Case {
        const char* name;
        SchwabOptionContract contract;
        bool asCall;
        bool selected;
    };
    SchwabOptionContract noSymbol = selectionContract('C', 505, 0.5);
    noSymbol.symbol.reset();
    SchwabOptionContract noDays = selectionContract('C', 505, 0.5);
    noDays.daysToExpiration.reset();
    const Case cases[] = {
        {"call 2% away", selectionContract('C', 510, 0.50), true, true},
        {"call 3% away", selectionContract('C', 515, 0.50), true, false},
        {"put by absolute delta", selectionContract('P', 495, -0.50), false, true},
        {"put delta too deep", selectionContract('P', 495, -0.70), false, false},
        {"delta at both bounds", selectionContract('C', 500, 0.45), true, true},
        {"delta just below", selectionContract('C', 500, 0.449), true, false},
        {"no delta with both bounds", selectionContract('C', 500, std::nullopt), true, false},
        {"last day of the window", selectionContract('C', 500, 0.5, 21), true, true},
        {"past the window", selectionContract('C', 500, 0.5, 22), true, false},
        {"no symbol", noSymbol, true, false},
        {"no days", noDays, true, false},
        {"put symbol in the call map", selectionContract('P', 500, 0.5), true, false},
    };
    for (const auto& c : cases) {
        ChainBuilder builder;
        builder.price(500);
        if (c.asCall)
            builder.call(c.contract);
        else
            builder.put(c.contract);
        EXPECT_EQ(selectCaptureContracts(builder.chain, shipped).size(), c.selected ? 1u : 0u) << c.name;
    }
}

TEST(CaptureContractSelectionTests, MissingBoundsOrPriceDropTheirTests) {
    CapturePolicy noDelta = shipped;
    noDelta.deltaMin.reset();
    ChainBuilder withoutDelta;
    withoutDelta.price(500).call(selectionContract('C', 505, std::nullopt)).call(selectionContract('C', 500, 0.9));
    EXPECT_EQ(selectCaptureContracts(withoutDelta.chain, noDelta).size(), 2u);

    // No price anywhere: no distance test.
    ChainBuilder farAway;
    farAway.price(std::nullopt).call(selectionContract('C', 900, 0.5));
    EXPECT_EQ(selectCaptureContracts(farAway.chain, shipped).size(), 1u);

    // The quote's last stands in for a missing underlying price.
    farAway.chain.underlying = SchwabKit::SchwabUnderlyingQuote{};
    farAway.chain.underlying->last = 500;
    EXPECT_TRUE(selectCaptureContracts(farAway.chain, shipped).empty());
    farAway.chain.underlying->last.reset();
    farAway.chain.underlying->mark = 890;
    EXPECT_EQ(Corvak::captureUnderlyingPrice(farAway.chain), 890);
    EXPECT_EQ(selectCaptureContracts(farAway.chain, shipped).size(), 1u);
}

TEST(CaptureContractSelectionTests, EachGroupKeepsTheNearestStrikes) {
    CapturePolicy wide = shipped;
    wide.maxStrikeDistancePct = 1;
    wide.deltaMin.reset();
    ChainBuilder builder;
    builder.price(500);
    // Twenty calls of one expiry, five puts of another, a call of a later expiry.
    for (int step = 0; step < 20; ++step)
        builder.call(selectionContract('C', 490 + step, 0.5));
    for (int step = 0; step < 5; ++step)
        builder.put(selectionContract('P', 480 + step * 10, -0.5, 3, "250120"), "2025-01-20:3");
    builder.call(selectionContract('C', 500, 0.5, 14, "250131"), "2025-01-31:14");

    const auto selection = selectCaptureContracts(builder.chain, wide);
    // Expiry order, calls before puts; nearest first, ties by strike.
    const std::vector<std::string> expected = {
        symbol('P', 500, "250120"), symbol('P', 490, "250120"), symbol('P', 510, "250120"),
        symbol('P', 480, "250120"), symbol('P', 520, "250120"),
        symbol('C', 500), symbol('C', 499), symbol('C', 501), symbol('C', 498), symbol('C', 502),
        symbol('C', 497), symbol('C', 503), symbol('C', 496), symbol('C', 504), symbol('C', 495),
        symbol('C', 505), symbol('C', 494),
        symbol('C', 500, "250131"),
    };
    EXPECT_EQ(symbols(selection), expected);
    EXPECT_EQ(selection.front().key.expiryYYYYMMDD, 20250120);
    EXPECT_EQ(selection.front().key.strikeX1000, 500'000);
    EXPECT_EQ(selection.front().strike, 500);

    wide.maxStrikesPerExpiryPerRight = 0;
    EXPECT_TRUE(selectCaptureContracts(builder.chain, wide).empty());
    wide.maxStrikesPerExpiryPerRight = -3;
    EXPECT_TRUE(selectCaptureContracts(builder.chain, wide).empty());
}

} // namespace
