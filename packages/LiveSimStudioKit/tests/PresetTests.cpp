/*
 * Checks how the studio's list of strategy presets is put together, with and without an
 * optimisation bundle, and how bundle JSON is read. One helper writes a valid bundle text whose
 * parts a test can swap. That text goes through decodeTierBBundle directly, or through
 * firstReadableBundle, whose result builtInPresets then places ahead of the built-in presets.
 * Tests find presets by position, so the order of the list is part of what is checked.
 */
#include "LiveSimStudioKit/PresetCatalog.h"

#include <gtest/gtest.h>

#include <set>

using namespace LiveSimStudioKit;
using SignalKit::StrategyConfig;

namespace {

// With its defaults this gives a bundle that decodes. Each parameter changes one part, so a test
// can break just that part. The arguments are pasted in unescaped: band must itself be JSON, and a
// name must not contain quotes or backslashes.
std::string bundleJSON(const std::string& createdAt = "2026-03-02T14:30:00Z",
                       const std::string& band = "[0.5, 0.6]", bool withTopBreakout = true,
                       const std::string& combinedName = "TB Combined") {
    const std::string metrics =
        R"("metrics": {"totalTrades": 40, "winRate": 0.55, "profitFactor": 1.4, "maxDrawdown": 900, "totalPnL": 2500})";
    std::string text = R"({"version": 2, "createdAt": ")" + createdAt + R"(", "symbol": "SPY", "timeframe": "m5",
        "startDate": "2026-01-02T14:30:00Z", "endDate": "2026-02-27T21:00:00Z",
        "breakout": {"name": "TB Breakout", "overrides": {"breakoutAcceptance": {"holdCandlesRequired": 3}}, )" +
                       metrics + R"(},
        "meanReversion": {"name": "TB Reversion", "overrides": {"meanReversion": {"extensionATRMultiplier": 1.1}}, )" +
                       metrics + R"(},
        "combined": {"name": ")" + combinedName + R"(", "overrides": {}, )" + metrics + R"(},)";
    // The fragment carries its own trailing comma, so leaving it out still gives well-formed JSON
    // with a key missing, which is a different case from an empty list.
    if (withTopBreakout) {
        text += R"("topBreakout": [],)";
    }
    text += R"("topMeanReversion": [],
        "constraints": {"minWinRate": 0.5, "preferredWinRate": 0.6, "minProfitFactor": 1.2, "minTrades": 20,
                        "maxDrawdownPct": 10, "avoidWinRateBand": )" + band + R"(}})";
    return text;
}

std::vector<std::string> names(const std::vector<LiveSimKit::StrategyPreset>& presets) {
    std::vector<std::string> result;
    for (const auto& preset : presets) {
        result.push_back(preset.name);
    }
    return result;
}

// In list order. The tests below index into the presets by these positions, for example 3 for
// Conservative and 6 for Test Mode, so a reordering must be carried through to them.
const std::vector<std::string> builtInNames = {"V12 RECLAIM", "V10.3 Quality", "V10.3 Volume", "Conservative",
                                               "Balanced",    "Aggressive",    "Test Mode"};

} // namespace

TEST(PresetCatalogTests, SevenBuiltInPresetsWithoutABundle) {
    SignalKit::SequentialUuidSource ids;
    const auto presets = builtInPresets(std::nullopt, ids);
    EXPECT_EQ(names(presets), builtInNames);
    EXPECT_EQ(presets[0].config, StrategyConfig::v12ReclaimChampion());
    EXPECT_EQ(presets[1].config, StrategyConfig::v10Quality());
    EXPECT_EQ(presets[2].config, StrategyConfig::v10Volume());

    // Balanced keeps the default risk per trade but has breakout rules of its own, so both
    // equality and inequality with the defaults are checked.
    const auto& defaults = StrategyConfig::defaultMVP();
    const auto& balanced = presets[4].config;
    EXPECT_EQ(balanced.risk.maxRiskPctPerTrade, defaults.risk.maxRiskPctPerTrade);
    EXPECT_NE(balanced.breakoutAcceptance, defaults.breakoutAcceptance);
    EXPECT_EQ(balanced.breakoutAcceptance.timeStopCandles, 15);
    EXPECT_FALSE(balanced.breakoutAcceptance.allowedLevels.contains(SignalKit::KeyLevelType::lvn));
    const auto& conservative = presets[3].config;
    EXPECT_EQ(conservative.risk.maxRiskPctPerTrade, SignalKit::decimalLiteral("0.002"));
    EXPECT_EQ(conservative.meanReversion.targets.t2, SignalKit::MeanReversionTargets::TargetType::mean);
    EXPECT_TRUE(conservative.meanReversion.requiresRejectionCandle);
    EXPECT_EQ(presets[6].config.meanReversion.extensionATRMultiplier, 0.3);
    EXPECT_EQ(presets[5].config.meanReversion.stopATRMultiplier, 2.0);
    EXPECT_EQ(conservative.execution, defaults.execution);

    // Two calls draw from the same source: the ids of the second list must not occur in the first,
    // while the configurations stay equal position by position.
    SignalKit::RandomUuidSource random;
    const auto first = builtInPresets(std::nullopt, random);
    const auto second = builtInPresets(std::nullopt, random);
    std::set<SignalKit::Uuid> seen;
    for (const auto& preset : first) {
        seen.insert(preset.id);
    }
    for (std::size_t i = 0; i < second.size(); ++i) {
        EXPECT_FALSE(seen.contains(second[i].id));
        EXPECT_EQ(second[i].config, first[i].config);
    }
}

TEST(PresetCatalogTests, ABundlesPresetsComeFirst) {
    SignalKit::SequentialUuidSource ids;
    const auto bundle = firstReadableBundle({bundleJSON()});
    ASSERT_TRUE(bundle);
    const auto presets = builtInPresets(bundle, ids);
    // Three presets from the bundle plus seven built-in ones. This is an ASSERT because the lines
    // below index into the list.
    ASSERT_EQ(presets.size(), 10u);
    const auto listed = names(presets);
    // The combined preset leads, although the JSON has it after the breakout and reversion
    // entries.
    EXPECT_EQ(listed[0], "TB Combined");
    EXPECT_EQ(listed[1], "TB Breakout");
    EXPECT_EQ(listed[2], "TB Reversion");
    EXPECT_EQ(std::vector<std::string>(listed.begin() + 3, listed.end()), builtInNames);

    const auto& defaults = StrategyConfig::defaultMVP();
    EXPECT_EQ(presets[0].config, defaults); // no base configuration, no overrides
    // An override replaces only the field it names: this preset gets 3 hold candles, while its
    // mean reversion section still equals the defaults.
    EXPECT_EQ(presets[1].config.breakoutAcceptance.holdCandlesRequired, 3);
    EXPECT_EQ(presets[1].config.meanReversion, defaults.meanReversion);
    EXPECT_EQ(presets[2].config.meanReversion.extensionATRMultiplier, 1.1);
    EXPECT_EQ(presets[2].config.breakoutAcceptance, defaults.breakoutAcceptance);
}

TEST(PresetCatalogTests, TheFirstReadableBundleWinsAndOthersAreNotMerged) {
    // The two texts differ only in the combined preset's name, so that name tells which bundle was
    // chosen.
    const auto user = bundleJSON("2026-03-02T14:30:00Z", "[0.5, 0.6]", true, "User");
    const auto fallback = bundleJSON("2026-03-02T14:30:00Z", "[0.5, 0.6]", true, "Default");
    EXPECT_EQ(firstReadableBundle({user, fallback})->combined.name, "User");
    // A text that can't be parsed is passed over like an absent one, and the search goes on to the
    // next candidate.
    EXPECT_EQ(firstReadableBundle({std::string("{not json"), fallback})->combined.name, "Default");
    EXPECT_EQ(firstReadableBundle({std::nullopt, fallback})->combined.name, "Default");
    EXPECT_FALSE(firstReadableBundle({std::nullopt, std::nullopt}));
}

TEST(PresetCatalogTests, MalformedBundlesAreRejectedWhole) {
    struct Case {
        const char* name;
        std::string json;
    };
    // Apart from the last, each case is the valid bundle with one part changed, so a rejection can
    // be traced to that part.
    const std::vector<Case> cases = {
        {"fractional seconds", bundleJSON("2026-03-02T14:30:00.5Z")},
        {"inverted band", bundleJSON("2026-03-02T14:30:00Z", "[0.6, 0.5]")},
        {"band of three", bundleJSON("2026-03-02T14:30:00Z", "[0.4, 0.5, 0.6]")},
        {"no topBreakout", bundleJSON("2026-03-02T14:30:00Z", "[0.5, 0.6]", false)},
        {"not an object", "[]"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(decodeTierBBundle(c.json)) << c.name;
    }
    // The unchanged bundle has to decode, otherwise the rejections above would prove nothing about
    // the changed parts.
    const auto good = decodeTierBBundle(bundleJSON());
    ASSERT_TRUE(good) << good.error();
    // An empty overrides object leaves both sections unset; they aren't filled with default values
    // at decoding.
    EXPECT_FALSE(good->combined.overrides.breakoutAcceptance);
    EXPECT_FALSE(good->combined.overrides.meanReversion);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(good->constraints.avoidWinRateBand, (SignalKit::ClosedRange{0.5, 0.6}));
    // Encoding and decoding again must give an equal bundle, so a field lost on either side that
    // takes part in the comparison shows up here.
    const auto again = decodeTierBBundle(*encodeTierBBundle(*good));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *good);
}

TEST(PresetCatalogTests, DepthRawValuesConvertBothWays) {
    for (const auto depth : {TierBOptimizationDepth::quick, TierBOptimizationDepth::standard,
                             TierBOptimizationDepth::comprehensive}) {
        EXPECT_EQ(tierBOptimizationDepthFromString(toString(depth)), depth);
    }
    // The match is case-sensitive: a capital first letter already gives no value.
    EXPECT_FALSE(tierBOptimizationDepthFromString("Quick"));
}
