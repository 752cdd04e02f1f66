#include "Corvak/OptionsPicker/OptionChainDisplay.h"

#include "UsEnglishLocale.h"

#include <gtest/gtest.h>

namespace {

using Corvak::buildChainBadges;
using Corvak::buildSideDisplay;
using Corvak::ChainPickBadge;
using SchwabKit::SchwabExpirationMap;
using SchwabKit::SchwabOptionContract;

class OptionChainDisplayTests : public OptionsPickerTest::UsEnglishLocale {};

SchwabOptionContract displayContract(std::optional<std::string> symbol, double strike) {
    SchwabOptionContract result;
    result.symbol = std::move(symbol);
    result.strikePrice = strike;
    result.bid = 1.0;
    result.ask = 1.2;
    result.totalVolume = 300;
    result.openInterest = 1200;
    result.delta = 0.41;
    result.volatility = 18.5;
    return result;
}

std::vector<QString> rowIds(const Corvak::OptionChainExpirationGroup& group) {
    std::vector<QString> ids;
    for (const auto& row : group.rows)
        ids.push_back(row.id);
    return ids;
}

TEST_F(OptionChainDisplayTests, GroupsFollowKeyAndNumericStrikeOrder) {
    SchwabExpirationMap map;
    map["2025-01-24:10"]["100.0"] = {displayContract("B100", 100)};
    map["2025-01-17:3"]["100.0"] = {displayContract("A100", 100), displayContract("A100b", 100)};
    map["2025-01-17:3"]["95.0"] = {displayContract("A95", 95)};
    map["2025-01-17:3"]["102.5"] = {displayContract("A102", 102.5)};
    map["2025-01-17:3"]["103.0"] = {};
    map["2025-01-17:3"]["104.0"] = {displayContract(std::nullopt, 104)};

    const auto display = buildSideDisplay(map);
    ASSERT_EQ(display.groups.size(), 2u);
    const auto& first = display.groups[0];
    EXPECT_EQ(first.id, "2025-01-17:3");
    EXPECT_EQ(first.title, "Fri, Jan 17");
    EXPECT_EQ(first.dte, 3);
    // Numeric order, not text order; the empty strike gives no row; the
    // contract without a symbol gets a composed id.
    EXPECT_EQ(rowIds(first), (std::vector<QString>{"A95", "A100", "A102", "2025-01-17:3|104.0"}));
    EXPECT_FALSE(first.rows[3].symbol);
    EXPECT_EQ(first.strikeCount, 4);
    // Both contracts of the 100 strike count; the empty strike does not.
    EXPECT_EQ(first.contractCount, 5);
    EXPECT_EQ(first.subtitle(), "3 DTE \u00B7 4 strikes");
    EXPECT_EQ(first.rows[2].strikeText, "$102.5");
    EXPECT_EQ(first.rows[1].volume, 300);
    EXPECT_EQ(first.rows[1].volatility, 18.5);
    EXPECT_FALSE(first.rows[1].mark);

    EXPECT_EQ(display.groups[1].strikeCount, 1);
    // The 100 strike of both expirations counts once in the side's figure.
    EXPECT_EQ(display.summaryText, "2 expirations \u00B7 4 strikes \u00B7 6 contracts");
}

TEST_F(OptionChainDisplayTests, KeysThatAreNotDatesKeepTheirText) {
    struct Case {
        const char* key;
        const char* title;
        std::optional<int> dte;
        const char* subtitle;
    };
    const Case cases[] = {
        {"2025-01-17:3", "Fri, Jan 17", 3, "3 DTE \u00B7 1 strikes"},
        {"2025-01-17", "Fri, Jan 17", std::nullopt, "1 strikes"},
        {"weekly:5", "weekly", 5, "5 DTE \u00B7 1 strikes"},
        {"monthly", "monthly", std::nullopt, "1 strikes"},
        {"2025-01-17:soon", "Fri, Jan 17", std::nullopt, "1 strikes"},
    };
    for (const auto& c : cases) {
        SchwabExpirationMap map;
        map[c.key]["abc"] = {displayContract("X", 1)};
        const auto display = buildSideDisplay(map);
        ASSERT_EQ(display.groups.size(), 1u) << c.key;
        EXPECT_EQ(display.groups[0].title, c.title) << c.key;
        EXPECT_EQ(display.groups[0].dte, c.dte) << c.key;
        EXPECT_EQ(display.groups[0].subtitle(), c.subtitle) << c.key;
        EXPECT_TRUE(display.summaryText.startsWith("1 expirations")) << c.key;
    }
}

TEST_F(OptionChainDisplayTests, EmptyOrAbsentSidesAndLargeCounts) {
    EXPECT_TRUE(buildSideDisplay(std::nullopt).groups.empty());
    EXPECT_TRUE(buildSideDisplay(std::nullopt).summaryText.isEmpty());
    EXPECT_TRUE(buildSideDisplay(SchwabExpirationMap{}).summaryText.isEmpty());

    SchwabExpirationMap map;
    std::vector<SchwabOptionContract> many(1284, displayContract("M", 1));
    map["2025-01-17:3"]["1.0"] = many;
    EXPECT_EQ(buildSideDisplay(map).summaryText, "1 expirations \u00B7 1 strikes \u00B7 1,284 contracts");

    QSet<QString> strikes;
    std::int64_t total = 7;
    EXPECT_FALSE(Corvak::buildExpirationGroup("2025-02-01:20", map, strikes, total));
    EXPECT_EQ(total, 7);
    EXPECT_TRUE(strikes.isEmpty());
}

TEST_F(OptionChainDisplayTests, BadgesMarkTheBestAndEachAlternate) {
    using OptionsExpressionKit::OptionContractCandidate;
    using OptionsExpressionKit::OptionRecommendation;
    auto named = [](std::string symbol) { return OptionContractCandidate{.symbol = std::move(symbol)}; };

    EXPECT_TRUE(buildChainBadges(std::nullopt).isEmpty());
    EXPECT_TRUE(buildChainBadges(OptionRecommendation{.best = OptionContractCandidate::placeholder()}).isEmpty());

    const auto badges = buildChainBadges(OptionRecommendation{
        .best = named("BEST"), .alternates = {named("ALT1"), named("BEST"), named("ALT3")}});
    EXPECT_EQ(badges.size(), 3);
    EXPECT_EQ(badges.value("ALT1"), ChainPickBadge::alternate(1));
    // The best pick listed again as alternate 2 shows as that alternate.
    EXPECT_EQ(badges.value("BEST"), ChainPickBadge::alternate(2));
    EXPECT_EQ(badges.value("ALT3"), ChainPickBadge::alternate(3));

    const auto placeholderAlternates = buildChainBadges(
        OptionRecommendation{.best = OptionContractCandidate::placeholder(), .alternates = {named("ALT1")}});
    EXPECT_FALSE(placeholderAlternates.contains("N/A"));
    EXPECT_EQ(buildChainBadges(OptionRecommendation{.best = named("ONLY")}).value("ONLY"), ChainPickBadge::best());

    // The badge of the first alternate, spelled out field by field.
    EXPECT_EQ(ChainPickBadge::alternate(1), (ChainPickBadge{ChainPickBadge::Kind::alternate, 1}));
    EXPECT_EQ(ChainPickBadge::best(), (ChainPickBadge{ChainPickBadge::Kind::best, 0}));
    EXPECT_NE(ChainPickBadge::alternate(1), ChainPickBadge::alternate(2));
    EXPECT_NE(ChainPickBadge::alternate(1), ChainPickBadge::best());
}

} // namespace

namespace {

TEST_F(OptionChainDisplayTests, RelativeSpreadNeedsAPositiveBidAndAsk) {
    struct Case {
        std::optional<double> bid, ask;
        std::optional<double> spread;
    };
    const Case cases[] = {
        {1.0, 1.2, 0.2 / 1.1},   // (ask - bid) / mid
        {2.0, 2.0, 0.0},         // a locked quote
        {1.2, 1.0, -0.2 / 1.1},  // a crossed quote gives a negative spread
        {0.0, 0.05, std::nullopt},
        {0.05, 0.0, std::nullopt},
        {std::nullopt, 1.0, std::nullopt},
        {1.0, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto spread = Corvak::relativeSpread(c.bid, c.ask);
        ASSERT_EQ(spread.has_value(), c.spread.has_value());
        if (spread) {
            EXPECT_NEAR(*spread, *c.spread, 1e-12);
        }
    }
}

} // namespace
