// The simulation's stored JSON forms of its settings: fixtures with missing,
// null and unknown keys, wrong kinds and letter cases, and round trips of the
// execution model, the replay request and the session.
#include "LiveSimKit/engine/ExecutionModel.h"
#include "LiveSimKit/engine/LiveSimSession.h"
#include "LiveSimKit/engine/MarketReplayRequest.h"

#include "ValueCodingSupport.h"

#include <gtest/gtest.h>

namespace LiveSimKit {
namespace {

using namespace ValueCodingTesting;

TEST(ExecutionModelCoding, DefaultModelWritesTheStoredObjectAndReadsBack) {
    EXPECT_EQ(encoded(SimExecutionModel{}),
              R"({"entryFill":"nextBarOpen","exitFill":"nextBarOpen","slippage":{"type":"bps","value":1},)"
              R"("commissionPerContract":0.65})");
    const auto decoded = Coding::decode<SimExecutionModel>(encoded(SimExecutionModel{}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->slippage, SlippageModel::bps(1));
    EXPECT_EQ(decoded->commissionPerContract, 0.65);
}

TEST(ExecutionModelCoding, ReadsSlippageByItsTypeAndRejectsWhatDoesNotFit) {
    struct Case {
        const char* json;
        std::optional<SlippageModel> expected;
    };
    const Case cases[] = {
        {R"({"type":"fixed","value":1})", SlippageModel::fixed(1.0)},
        {R"({"type":"none","value":7})", SlippageModel::none()},
        {R"({"type":"bps","value":5})", SlippageModel::bps(5)},
        {R"({"type":"bps","value":2.5})", std::nullopt},
        {R"({"type":"bps"})", std::nullopt},
        {R"({"type":"fixed"})", std::nullopt},
        {R"({"type":"BPS","value":1})", std::nullopt},
        {R"({"value":1})", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto decoded = Coding::decode<SlippageModel>(c.json);
        ASSERT_EQ(decoded.has_value(), c.expected.has_value()) << c.json;
        if (c.expected) {
            EXPECT_EQ(*decoded, *c.expected) << c.json;
        }
    }
}

TEST(ExecutionModelCoding, MissingKeyOrUnknownRuleFailsTheModel) {
    EXPECT_FALSE(Coding::decode<SimExecutionModel>(
        R"({"entryFill":"nextBarOpen","exitFill":"nextBarOpen","slippage":{"type":"none"}})"));
    EXPECT_FALSE(Coding::decode<SimExecutionModel>(
        R"({"entryFill":"mid","exitFill":"nextBarOpen","slippage":{"type":"none"},"commissionPerContract":1})"));
    EXPECT_FALSE(Coding::decode<SimExecutionModel>(
        R"({"entryFill":"nextBarOpen","exitFill":"nextBarOpen","slippage":{"type":"none"},"commissionPerContract":"1"})"));
}

TEST(SlippageModel, ComputesAmountsAndComparesByCaseAndPayload) {
    EXPECT_DOUBLE_EQ(SlippageModel::bps(1).amount(100), 0.01);
    EXPECT_DOUBLE_EQ(SlippageModel::bps(5).amount(2.5), 0.00125);
    EXPECT_EQ(SlippageModel::fixed(0.05).amount(1000), 0.05);
    EXPECT_EQ(SlippageModel::none().amount(100), 0);
    EXPECT_EQ(SlippageModel::bps(1), SlippageModel::bps(1));
    EXPECT_NE(SlippageModel::bps(1), SlippageModel::fixed(1.0));
    EXPECT_EQ(SlippageModel::none(), SlippageModel::none());
}

// Replay request

TEST(MarketReplayRequestCoding, AbsentDatesAreLeftOutAndReadBackAbsent) {
    const auto request = MarketReplayRequest::live({"SPY", "QQQ"}, Timeframe::m5);
    EXPECT_EQ(request.speed, 1.0);
    EXPECT_FALSE(request.startDate || request.endDate);
    const auto text = encoded(request);
    EXPECT_EQ(text.find("Date"), std::string::npos);
    const auto decoded = Coding::decode<MarketReplayRequest>(text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, request);

    const auto withNulls = Coding::decode<MarketReplayRequest>(
        R"({"mode":"historical","symbols":["SPY"],"timeframe":"m1","startDate":null,"includePremarket":false,)"
        R"("includeAfterHours":true,"speed":2,"stepMode":false,"extra":1})");
    ASSERT_TRUE(withNulls);
    EXPECT_FALSE(withNulls->startDate);
    EXPECT_TRUE(withNulls->includeAfterHours);
}

TEST(MarketReplayRequestCoding, ModeIsMatchedWithItsLetterCase) {
    EXPECT_FALSE(Coding::decode<MarketReplayRequest>(
        R"({"mode":"Historical","symbols":[],"timeframe":"m1","includePremarket":false,)"
        R"("includeAfterHours":false,"speed":0,"stepMode":false})"));
}

TEST(MarketReplayRequest, ConstructorsSetTheirOwnFieldsAndEqualityReadsEveryField) {
    const auto stepping = MarketReplayRequest::stepping({"SPY"}, Timeframe::m1, utc(2025, 1, 2, 14), utc(2025, 1, 2, 21),
                                                        false, false);
    EXPECT_EQ(stepping.speed, 0);
    EXPECT_TRUE(stepping.stepMode);
    EXPECT_EQ(stepping.mode, MarketReplayMode::historical);
    auto a = MarketReplayRequest::historical({"SPY"}, Timeframe::m1, std::nullopt, std::nullopt, false, false, 1.0);
    auto b = a;
    EXPECT_EQ(a, b);
    b.speed = 2.0;
    EXPECT_NE(a, b);
}

// Session

constexpr const char* minimalSession =
    R"({"id":"11111111-2222-3333-4444-555555555555","createdAt":700000000,"mode":"historical","status":"idle",)"
    R"("symbols":["SPY"],"timeframe":"m1","presetIDs":["AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE"],)"
    R"("execution":{"entryFill":"nextBarOpen","exitFill":"midWithSlippage","slippage":{"type":"none"},)"
    R"("commissionPerContract":0.5},"risk":{"accountEquity":25000,"maxRiskPctPerTrade":0.01,"target1RR":1,"target2RR":2})";

TEST(LiveSimSessionCoding, MissingAndNullOptionalKeysGiveTheSameEmptySession) {
    const auto missing = Coding::decode<LiveSimSession>(std::string(minimalSession) + "}");
    const auto nulls = Coding::decode<LiveSimSession>(
        std::string(minimalSession) +
        R"(,"startedAt":null,"endedAt":null,"presetConfigOverrides":null,"replayRequest":null,"configHash":null,)"
        R"("dataWindowStart":null,"dataWindowEnd":null,"maxTrades":null,"unknown":{"x":1}})");
    ASSERT_TRUE(missing) << missing.error().message();
    ASSERT_TRUE(nulls) << nulls.error().message();
    for (const auto* session : {&*missing, &*nulls}) {
        EXPECT_FALSE(session->startedAt || session->endedAt || session->presetConfigOverrides ||
                     session->replayRequest || session->configHash || session->dataWindowStart ||
                     session->dataWindowEnd || session->maxTrades);
        EXPECT_EQ(session->id, uuid(sessionID));
        EXPECT_EQ(session->execution.exitFill, ExitFillRule::midWithSlippage);
    }
    const std::vector<std::string> nine = {"id",        "createdAt", "mode",      "status",   "symbols",
                                           "timeframe", "presetIDs", "execution", "risk"};
    EXPECT_EQ(keysOf(*nulls), nine);
}

TEST(LiveSimSessionCoding, RequiredKeysAndExactRawStringsAreEnforced) {
    std::string withoutRisk(minimalSession);
    withoutRisk = withoutRisk.substr(0, withoutRisk.find(R"(,"risk")")) + "}";
    EXPECT_FALSE(Coding::decode<LiveSimSession>(withoutRisk));
    std::string badMode = std::string(minimalSession) + "}";
    badMode.replace(badMode.find("\"historical\""), 12, "\"Historical\"");
    EXPECT_FALSE(Coding::decode<LiveSimSession>(badMode));
    std::string badStatus = std::string(minimalSession) + "}";
    badStatus.replace(badStatus.find("\"idle\""), 6, "\"done\"");
    EXPECT_FALSE(Coding::decode<LiveSimSession>(badStatus));
}

TEST(LiveSimSessionCoding, ZeroTradeLimitIsALimitAndOverridesRoundTrip) {
    const auto decoded = Coding::decode<LiveSimSession>(std::string(minimalSession) + R"(,"maxTrades":0})");
    ASSERT_TRUE(decoded);
    ASSERT_TRUE(decoded->maxTrades);
    EXPECT_EQ(*decoded->maxTrades, 0);

    auto session = *decoded;
    SignalKit::StrategyConfig override;
    override.minVolume = 7;
    session.presetConfigOverrides = std::map<std::string, SignalKit::StrategyConfig>{{presetID, override}};
    session.replayRequest = MarketReplayRequest::live({"SPY"}, Timeframe::m1);
    session.startedAt = utc(2025, 3, 3, 15);
    const auto again = Coding::decode<LiveSimSession>(encoded(session));
    ASSERT_TRUE(again) << again.error().message();
    ASSERT_NE(again->overrideFor(uuid(presetID)), nullptr);
    EXPECT_EQ(again->overrideFor(uuid(presetID))->minVolume, 7);
    EXPECT_EQ(again->replayRequest, session.replayRequest);
    EXPECT_EQ(again->startedAt, session.startedAt);
}

TEST(LiveSimSession, OverrideKeyedByLowerCaseTextMatchesNoPreset) {
    LiveSimSession session;
    std::string lower = presetID;
    for (auto& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    session.presetConfigOverrides = std::map<std::string, SignalKit::StrategyConfig>{{lower, {}}};
    EXPECT_EQ(session.overrideFor(uuid(presetID)), nullptr);
}

// Orders, fills, positions

} // namespace
} // namespace LiveSimKit
