// Trade signals as stored in the simulation's events: their JSON form, the
// stop-model coding, withdrawal through withState, equality, and ids.
#include "Fixtures.h"

#include "signals/signal/TradeSignal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using namespace SignalKitFixtures;
using namespace SignalKit;

TradeSignal sampleSignal() {
    TradeSignal signal;
    signal.id = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    signal.strategyType = StrategyType::meanReversion;
    signal.side = TradeSide::short_;
    signal.timestamp = at(900);
    signal.symbol = "QQQ";
    signal.triggerLevel = KeyLevel{KeyLevelType::vah, 401.25};
    signal.entryModel = EntryModel::rejectionBreakdown;
    signal.stopModel = StopModel::atrBased(1.5);
    signal.targets = {Target{"T1", 399.5, 1.0}, Target{"T2", 398, 2.0}};
    signal.reasons = {"Extended", "Rejected"};
    signal.confidence = 0.72;
    signal.state = SignalState::confirmed;
    return signal;
}

TEST(TradeSignalTests, RoundTripsThroughJsonWithTwelveKeysInFieldOrder) {
    const auto signal = sampleSignal();
    const auto text = encodeText(signal);
    EXPECT_EQ(text.find("{\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\",\"strategyType\":\"meanReversion\""), 0u)
        << text;
    EXPECT_EQ(Coding::encodeJson(signal)->size(), 12u);
    EXPECT_EQ(decodeOrFail<TradeSignal>(text), signal);
}

TEST(TradeSignalTests, AStopPriceIsWrittenAfterTheTwelveKeysAndASignalWithoutOneStillReads) {
    auto signal = sampleSignal();
    signal.stopPrice = 402.75;
    const auto json = *Coding::encodeJson(signal);
    EXPECT_EQ(json.size(), 13u);
    EXPECT_EQ(json["stopPrice"], 402.75);
    EXPECT_EQ(decodeOrFail<TradeSignal>(encodeText(signal)), signal);

    // A signal stored before stops had a price reads with none.
    auto older = json;
    older.erase("stopPrice");
    const auto decoded = Coding::decodeJson<TradeSignal>(older);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_FALSE(decoded->stopPrice.has_value());
    EXPECT_NE(*decoded, signal);

    // The stop's distance in ATRs and its anchor follow, each when present.
    signal.stopDistanceATR = 5.7;
    signal.stopAnchor = "VWAP";
    const auto measured = *Coding::encodeJson(signal);
    EXPECT_EQ(measured.size(), 15u);
    EXPECT_EQ(measured["stopAnchor"], "VWAP");
    EXPECT_EQ(decodeOrFail<TradeSignal>(encodeText(signal)), signal);
}

TEST(TradeSignalTests, StopModelsCodeAsTypeAndOptionalMultiplier) {
    EXPECT_EQ(encodeText(StopModel::atrBased(1.5)), R"({"type":"atrBased","multiplier":1.5})");
    EXPECT_EQ(encodeText(StopModel::vwapInvalidation()), R"({"type":"vwapInvalidation"})");
    EXPECT_EQ(decodeOrFail<StopModel>(R"({"type":"levelInvalidation","multiplier":3})"),
              StopModel::levelInvalidation());
    EXPECT_FALSE(Coding::decode<StopModel>(R"({"type":"atrBased"})").has_value());
    EXPECT_FALSE(Coding::decode<StopModel>(R"({"type":"trailing"})").has_value());
    EXPECT_FALSE(Coding::decode<StopModel>(R"({"multiplier":1})").has_value());
}

TEST(TradeSignalTests, StopModelsAreEqualByKindAndForAtrBasedByMultiplier) {
    EXPECT_EQ(StopModel::atrBased(1.5), StopModel::atrBased(1.5));
    EXPECT_NE(StopModel::atrBased(1.5), StopModel::atrBased(2));
    EXPECT_NE(StopModel::vwapInvalidation(), StopModel::levelInvalidation());
}

TEST(TradeSignalTests, DecodingRefusesMissingKeysAndUnknownRawValues) {
    auto json = *Coding::encodeJson(sampleSignal());
    auto broken = json;
    broken["state"] = "Confirmed";
    EXPECT_FALSE(Coding::decodeJson<TradeSignal>(broken).has_value());
    broken = json;
    broken.erase("reasons");
    EXPECT_FALSE(Coding::decodeJson<TradeSignal>(broken).has_value());
    broken = json;
    broken["id"] = "not-a-uuid";
    EXPECT_FALSE(Coding::decodeJson<TradeSignal>(broken).has_value());
    broken = json;
    broken["unknown"] = 1;
    EXPECT_TRUE(Coding::decodeJson<TradeSignal>(broken).has_value());
}

TEST(TradeSignalTests, EmptyTargetsAndReasonsAreWrittenAsEmptyArrays) {
    auto signal = sampleSignal();
    signal.targets.clear();
    signal.reasons.clear();
    const auto text = encodeText(signal);
    EXPECT_NE(text.find("\"targets\":[]"), std::string::npos);
    EXPECT_NE(text.find("\"reasons\":[]"), std::string::npos);
}

TEST(TradeSignalTests, WithStateReplacesOnlyWhatItIsGiven) {
    const auto signal = sampleSignal();
    const auto invalidated = signal.withState(SignalState::invalidated);
    EXPECT_EQ(invalidated.state, SignalState::invalidated);
    EXPECT_EQ(invalidated.withState(SignalState::confirmed), signal);

    const auto moved = signal.withState(SignalState::invalidated, at(901), std::vector<std::string>{});
    EXPECT_EQ(moved.id, signal.id);
    EXPECT_EQ(moved.timestamp, at(901));
    EXPECT_TRUE(moved.reasons.empty());
}

TEST(TradeSignalTests, EqualityCoversTheIdAndNeverHoldsForNotANumber) {
    auto other = sampleSignal();
    other.id = *Uuid::parse("00000000-0000-4000-8000-000000000001");
    EXPECT_NE(other, sampleSignal());
    auto broken = sampleSignal();
    broken.confidence = std::nan("");
    EXPECT_NE(broken, broken);
}

TEST(UuidTests, ParsesEitherCaseAndWritesUpperCase) {
    const auto uuid = Uuid::parse("6f9619ff-8b86-d011-b42d-00c04fc964ff");
    ASSERT_TRUE(uuid.has_value());
    EXPECT_EQ(uuid->toString(), "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    for (const auto* bad : {"", "6f9619ff8b86d011b42d00c04fc964ff", "6f9619ff-8b86-d011-b42d-00c04fc964fg",
                            "6f9619ff-8b86-d011-b42d-00c04fc964f", "6f9619f-f8b86-d011-b42d-00c04fc964ff"}) {
        EXPECT_FALSE(Uuid::parse(bad).has_value()) << bad;
    }
}

TEST(UuidTests, SourcesGiveVersionFourIdsOrACountedSequence) {
    RandomUuidSource random;
    std::set<Uuid> seen;
    for (int i = 0; i < 100; ++i) {
        const auto uuid = random.next();
        EXPECT_EQ(uuid.bytes[6] >> 4, 4);
        EXPECT_EQ(uuid.bytes[8] >> 6, 2);
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 100u);

    SequentialUuidSource sequence;
    EXPECT_EQ(sequence.next().toString(), "00000000-0000-4000-8000-000000000001");
    EXPECT_EQ(sequence.next().toString(), "00000000-0000-4000-8000-000000000002");
}

} // namespace
