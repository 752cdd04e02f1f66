#include "StraddleKit/StraddleBacktestEngine.h"
#include "StraddleKit/StraddlePreset.h"
#include "StraddleKit/tests/StraddleTestSupport.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace StraddleKit {
namespace {

std::string golden(const std::string& name) {
    std::ifstream file(std::string(STRADDLE_GOLDEN_DIR) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Key order carries no meaning and 250 equals 250.0, so documents are
// compared as unordered JSON values.
nlohmann::json canonical(std::string_view text) {
    return nlohmann::json::parse(text);
}

ObjectStore::Uuid uuid(const char* text) {
    return *ObjectStore::Uuid::fromString(text);
}

// 2001-01-01 00:00 UTC plus whole and fractional seconds.
Clock::Instant referenceDatePlus(double seconds) {
    return Clock::fromEpochMicroseconds(
        (Clock::referenceDateOffsetSeconds * 1'000'000) + static_cast<std::int64_t>(seconds * 1'000'000));
}

// One trade whose call ran to the end of the data, one equity point, and an
// infinite profit factor: no trade lost.
StraddleBacktestResults goldenResults() {
    StraddleBacktestResults results;
    results.config = presetConfig(StraddlePreset::aggressive);
    results.symbol = "SPY";
    results.startDate = referenceDatePlus(600'000'000);
    results.endDate = referenceDatePlus(757'382'400.5);

    StraddleTrade trade;
    trade.id = uuid("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    trade.entryDate = referenceDatePlus(700'000'000);
    trade.entrySpot = 250;
    trade.callStrike = 250;
    trade.putStrike = 250;
    trade.estimatedCallPremium = 4;
    trade.estimatedPutPremium = 4;
    trade.estimatedCallExitPremium = 11.5;
    trade.estimatedPutExitPremium = 1.25;
    trade.callExitSpot = 260;
    trade.putExitSpot = 255.5;
    trade.putExitDate = referenceDatePlus(700'259'200);
    trade.callExitReason = ExitReason::endOfData;
    trade.putExitReason = ExitReason::trailFromTrough;
    trade.callPnL = 15000;
    trade.putPnL = -5500;
    trade.totalPnL = 9500;
    trade.peakSpot = 261;
    trade.troughSpot = 248.75;
    trade.holdingBars = 12;
    results.trades.push_back(trade);

    StraddleEquityPoint point;
    point.id = uuid("0A1B2C3D-4E5F-4061-8293-A4B5C6D7E8F9");
    point.date = referenceDatePlus(700'259'200);
    point.equity = 109500;
    results.equityCurve.push_back(point);

    results.metrics.totalReturn = 0.095;
    results.metrics.annualizedReturn = 0.0475;
    results.metrics.winRate = 1;
    results.metrics.totalTrades = 1;
    results.metrics.profitFactor = std::numeric_limits<double>::infinity();
    results.metrics.finalEquity = 109500;
    results.metrics.avgHoldingBars = 12;
    results.metrics.callWinRate = 1;
    results.metrics.avgCallPnL = 15000;
    results.metrics.avgPutPnL = -5500;
    return results;
}

TEST(StraddleCodingTests, ConfigurationsMatchTheirGoldenFiles) {
    const std::pair<StraddlePreset, const char*> files[] = {
        {StraddlePreset::standard, "config-standard.json"},
        {StraddlePreset::conservative, "config-conservative.json"},
        {StraddlePreset::aggressive, "config-aggressive.json"},
    };
    for (const auto& [preset, file] : files) {
        EXPECT_EQ(canonical(Coding::encode(presetConfig(preset)).value()), canonical(golden(file))) << file;
        EXPECT_EQ(Coding::decode<StraddleConfig>(golden(file)).value(), presetConfig(preset)) << file;
    }
    EXPECT_EQ(canonical(Coding::encode(StraddleConfig{}).value()), canonical(golden("config-standard.json")));
}

TEST(StraddleCodingTests, ResultsMatchTheGoldenFileWithReferenceDateSecondsAndReadableInfinity) {
    const auto text = Coding::encode(goldenResults());
    ASSERT_TRUE(text.has_value()) << text.error().debugDescription;
    EXPECT_EQ(canonical(*text), canonical(golden("results.json")));

    const auto decoded = Coding::decode<StraddleBacktestResults>(golden("results.json"));
    ASSERT_TRUE(decoded.has_value()) << decoded.error().message();
    EXPECT_EQ(*decoded, goldenResults());
}

TEST(StraddleCodingTests, EngineResultsRoundTrip) {
    StraddleConfig config;
    config.mode = StraddleMode::strangle;
    const auto candles = testing::warmupThenPath(100, 2, 15, {100.5, 99.0, 98.0, 97.5, 98.0, 99.0, 101.0, 100.3});
    const auto results = StraddleBacktestEngine::run(candles, "QQQ", config, testing::dateOfBar(0));
    ASSERT_FALSE(results.trades.empty());
    const auto text = Coding::encode(results);
    ASSERT_TRUE(text.has_value()) << text.error().debugDescription;
    EXPECT_EQ(Coding::decode<StraddleBacktestResults>(*text).value(), results);
}

// The golden results with one member of the first trade replaced or removed.
std::string resultsWithTradeMember(const std::string& key, const char* value) {
    auto json = Coding::parseJson(golden("results.json")).value();
    auto& trade = json["trades"][0];
    if (value == nullptr) {
        trade.erase(key);
    } else {
        trade[key] = Coding::parseJson(value).value();
    }
    return Coding::writeJson(json).value();
}

TEST(StraddleCodingTests, DecodingResultsRequiresEveryKeyButTheExitDates) {
    struct Case {
        const char* key;
        const char* value; // null: the key is removed
        bool decodes;
    };
    const Case cases[] = {
        {"putExitDate", nullptr, true},
        {"callExitDate", "757382400", true},
        {"holdingBars", nullptr, false},
        {"holdingBars", "1.5", false},
        {"putExitReason", "\"trail\"", false},
        {"id", "\"not-a-uuid\"", false},
        {"entryDate", "\"2024-01-01\"", false},
    };
    for (const auto& c : cases) {
        const auto decoded = Coding::decode<StraddleBacktestResults>(resultsWithTradeMember(c.key, c.value));
        EXPECT_EQ(decoded.has_value(), c.decodes) << c.key;
    }
    auto json = Coding::parseJson(golden("results.json")).value();
    json["metrics"]["profitFactor"] = "lots";
    EXPECT_FALSE(Coding::decode<StraddleBacktestResults>(Coding::writeJson(json).value()).has_value());
    json["metrics"].erase("profitFactor");
    EXPECT_FALSE(Coding::decode<StraddleBacktestResults>(Coding::writeJson(json).value()).has_value());
}

TEST(StraddleCodingTests, NonFiniteFiguresOtherThanTheProfitFactorFailToEncode) {
    auto results = goldenResults();
    results.metrics.totalReturn = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(Coding::encode(results).has_value());
    StraddleConfig config;
    config.invalidationPct = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(Coding::encode(config).has_value());
}

} // namespace
} // namespace StraddleKit
