// The stored JSON forms of the simulation's events, metrics and presets, and
// the configuration hash.
#include "LiveSimKit/engine/ConfigHasher.h"
#include "LiveSimKit/engine/LiveSimSession.h"
#include "LiveSimKit/engine/Sha256.h"
#include "LiveSimKit/engine/SimEvent.h"
#include "LiveSimKit/engine/SimPortfolio.h"
#include "LiveSimKit/engine/StrategyPreset.h"

#include <limits>

#include "ValueCodingSupport.h"

#include <gtest/gtest.h>

namespace LiveSimKit {
namespace {

using namespace ValueCodingTesting;

// Pins down what the stored forms accept and keep, mostly by encoding a value, decoding it and
// comparing, or by decoding hand-written JSON with a key missing or a word misspelt. The later
// tests turn to hashing: first the digest function on known inputs, then the configuration hash
// built for comparing configurations. Equal configurations must share a hash, a changed field must
// alter it, and a configuration that cannot be written as JSON must not match anything.
TEST(SimEventCoding, SixRequiredKeysAreEnoughAndKindsAreExact) {
    const std::string text = R"({"id":"11111111-2222-3333-4444-555555555555","sessionID":")" + std::string(sessionID) +
                             R"(","kind":"riskBreach","timestamp":0,"seq":1,"symbol":"SPY"})";
    const auto event = Coding::decode<SimEvent>(text);
    ASSERT_TRUE(event) << event.error().message();
    EXPECT_EQ(event->kind, SimEventKind::riskBreach);
    EXPECT_FALSE(event->snapshot || event->signal || event->order || event->fill || event->position ||
                 event->message || event->metrics);
    // The payloads were absent on input, and encoding leaves their keys out instead of writing
    // nulls, so the count is still six.
    EXPECT_EQ(keysOf(*event).size(), 6u);
    std::string wrongCase = text;
    // The new word has the same ten letters and differs in the case of the first, which shows that
    // kinds are matched case-sensitively.
    wrongCase.replace(wrongCase.find("riskBreach"), 10, "RiskBreach");
    EXPECT_FALSE(Coding::decode<SimEvent>(wrongCase));
}

TEST(SimEventCoding, PayloadsRoundTrip) {
    SimEvent event;
    event.kind = SimEventKind::metricsUpdated;
    event.seq = 42;
    event.message = SimEvent::presetMessage(uuid(presetID));
    event.metrics = SimMetrics{101000, 100000, 1000, 0, 1.3, 0, 2, 2, 1, 1, 0.5};
    SignalKit::MarketStateSnapshot snapshot;
    snapshot.symbol = "SPY";
    snapshot.candleSeries = SignalKit::CandleSeries({SignalKit::Candle{utc(2025, 1, 2, 15), 1, 2, 0.5, 1.5, 100}});
    event.snapshot = snapshot;
    const auto decoded = Coding::decode<SimEvent>(encoded(event));
    ASSERT_TRUE(decoded) << decoded.error().message();
    EXPECT_EQ(decoded->metrics, event.metrics);
    EXPECT_EQ(decoded->snapshot, event.snapshot);
    // The message carries the preset's id as text behind a fixed "preset:" prefix, and readers of
    // stored events depend on that form.
    EXPECT_EQ(decoded->message, "preset:" + std::string(presetID));
}

TEST(SimMetricsCoding, EveryKeyIsRequiredAndWinRateIsKeptAsStored) {
    // Every key but winRate is present, so its absence alone makes decoding fail.
    EXPECT_FALSE(Coding::decode<SimMetrics>(
        R"({"equity":1,"cash":1,"realizedPnL":0,"unrealizedPnL":0,"totalCommissions":0,"openPositions":0,)"
        R"("closedPositions":0,"totalTrades":0,"wins":0,"losses":0})"));
    // A rate of 0.75 with no trades contradicts the counts on purpose: it shows that decoding
    // takes the stored figure and does not recompute it from wins and trades.
    const auto kept = Coding::decode<SimMetrics>(
        R"({"equity":1,"cash":1,"realizedPnL":0,"unrealizedPnL":0,"totalCommissions":0,"openPositions":0,)"
        R"("closedPositions":0,"totalTrades":0,"wins":0,"losses":0,"winRate":0.75})");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->winRate, 0.75);
}

TEST(SimMetrics, EqualityReadsEveryField) {
    SimMetrics a{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0.5};
    auto b = a;
    EXPECT_EQ(a, b);
    b.totalCommissions = 5.5;
    EXPECT_NE(a, b);
    // NaN compares unequal to itself, so metrics holding one are not equal even to the same
    // object.
    a.equity = std::nan("");
    EXPECT_NE(a, a);
}

// Presets and the configuration hash

TEST(StrategyPreset, EqualityAndCoding) {
    StrategyPreset a{uuid(presetID), "Quality", SignalKit::StrategyConfig::v10Quality()};
    auto b = a;
    b.name = "Volume";
    EXPECT_NE(a, b);
    const auto decoded = Coding::decode<StrategyPreset>(encoded(a));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, a);
    // The config key is missing, and a preset without its configuration is refused instead of
    // getting a default one.
    EXPECT_FALSE(Coding::decode<StrategyPreset>(R"({"id":")" + std::string(presetID) + R"(","name":"x"})"));
}

TEST(Sha256, MatchesTheStandardVectors) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes leave no room in a 64-byte block for the padding byte and the 8-byte length,
    // so the padding runs into a second block.
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // 1000 bytes fill 15 blocks and leave 40 bytes over, which exercises the carrying of state
    // from block to block.
    EXPECT_EQ(sha256Hex(std::string(1000, 'a')),
              "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
}

TEST(ConfigHasher, EqualConfigurationsHashAlikeAndAnyChangeShows) {
    const auto base = SignalKit::StrategyConfig::v10Quality();
    const auto hash = ConfigHasher::hash(base);
    // A SHA-256 digest has 32 bytes, written as 64 lowercase hex digits.
    EXPECT_EQ(hash.size(), 64u);
    EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos);
    auto copy = base;
    EXPECT_EQ(ConfigHasher::hash(copy), hash);
    EXPECT_EQ(ConfigHasher::shortHash(copy), hash.substr(0, 8));
    copy.premiumExit.maxHoldIfTrailing = 45;
    EXPECT_NE(ConfigHasher::hash(copy), hash);
    // Starting again from the base makes the next nested field the sole difference.
    copy = base;
    copy.meanReversion.pathClearance.minimumRR = 0.81;
    EXPECT_FALSE(ConfigHasher::isEquivalent(copy, base));
    // Presets with other names and ids hash alike: only the configuration counts.
    EXPECT_TRUE(ConfigHasher::isEquivalent(StrategyPreset{uuid(presetID), "A", base}.config,
                                           StrategyPreset{uuid(sessionID), "B", base}.config));
}

TEST(ConfigHasher, ConfigurationWithoutJsonFormMatchesNothingNotEvenItself) {
    auto broken = SignalKit::StrategyConfig::defaultMVP();
    // JSON has no number for infinity, so this configuration cannot be encoded.
    broken.maxSpreadPct = std::numeric_limits<double>::infinity();
    const auto first = ConfigHasher::hash(broken);
    // The fallback has 32 digits, so it can never equal a 64-digit digest of some other
    // configuration.
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_FALSE(ConfigHasher::isEquivalent(broken, broken));
}

} // namespace
} // namespace LiveSimKit
