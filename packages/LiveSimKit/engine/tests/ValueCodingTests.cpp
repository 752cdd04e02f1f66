// The simulation's stored JSON forms: fixtures with missing, null and unknown
// keys, wrong kinds and letter cases, and round trips; plus the derived
// read-outs (labels, notional, P&L) and the configuration hash.
#include "LiveSimKit/engine/ConfigHasher.h"
#include "LiveSimKit/engine/ExecutionModel.h"
#include "LiveSimKit/engine/LiveSimSession.h"
#include "LiveSimKit/engine/MarketReplayRequest.h"
#include "LiveSimKit/engine/Sha256.h"
#include "LiveSimKit/engine/SimEvent.h"
#include "LiveSimKit/engine/SimPortfolio.h"
#include "LiveSimKit/engine/StrategyPreset.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace LiveSimKit {
namespace {

using SignalKit::Timeframe;

constexpr const char* sessionID = "11111111-2222-3333-4444-555555555555";
constexpr const char* presetID = "AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE";

Uuid uuid(const char* text) {
    return *Uuid::parse(text);
}

template <typename T>
std::string encoded(const T& value) {
    auto text = Coding::encode(value);
    EXPECT_TRUE(text.has_value()) << (text ? "" : text.error().debugDescription);
    return text ? *text : std::string();
}

// Key names of an encoded object, in their written order.
template <typename T>
std::vector<std::string> keysOf(const T& value) {
    std::vector<std::string> keys;
    const auto json = Coding::encodeJson(value);
    for (const auto& [key, member] : json->items()) {
        keys.push_back(key);
    }
    return keys;
}

Clock::Instant utc(int year, int month, int day, int hour, int minute = 0) {
    using namespace std::chrono;
    return Clock::Instant(sys_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute));
}

// Execution model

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

VirtualOrder optionOrder() {
    VirtualOrder order;
    order.id = uuid(presetID);
    order.symbol = "SPY";
    order.optionType = OptionType::call;
    order.strike = 600;
    order.expiration = utc(2025, 1, 17, 21); // 4 pm in New York
    return order;
}

TEST(VirtualOrder, ContractCodeWritesTheNewYorkExpiryDate) {
    struct Case {
        const char* name;
        void (*change)(VirtualOrder&);
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"call", [](VirtualOrder&) {}, "SPY 250117C600"},
        {"put rounds the strike", [](VirtualOrder& o) { o.optionType = OptionType::put; o.strike = 600.6; },
         "SPY 250117P601"},
        {"underlying is the root", [](VirtualOrder& o) { o.underlyingSymbol = "SPX"; }, "SPX 250117C600"},
        // 02:00 UTC on the 18th is still the 17th in New York.
        {"late evening in New York", [](VirtualOrder& o) { o.expiration = utc(2025, 1, 18, 2); }, "SPY 250117C600"},
        {"no expiration", [](VirtualOrder& o) { o.expiration.reset(); }, std::nullopt},
        {"no strike", [](VirtualOrder& o) { o.strike.reset(); }, std::nullopt},
    };
    for (const auto& c : cases) {
        auto order = optionOrder();
        c.change(order);
        EXPECT_EQ(order.contractCode(), c.expected) << c.name;
    }
}

TEST(VirtualOrderCoding, AbsentOptionalsAreLeftOutAndNullsReadAsAbsent) {
    VirtualOrder order;
    order.id = uuid(presetID);
    order.sessionID = uuid(sessionID);
    order.presetID = uuid(presetID);
    order.symbol = "SPY";
    order.contracts = 3;
    const auto keys = keysOf(order);
    EXPECT_EQ(keys.size(), 10u);
    auto json = *Coding::encodeJson(order);
    json["premium"] = nullptr;
    json["optionType"] = nullptr;
    const auto decoded = Coding::decodeJson<VirtualOrder>(json);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->premium || decoded->optionType);
    EXPECT_EQ(decoded->contracts, 3);
    EXPECT_EQ(json["id"], presetID);

    json["status"] = "canceled";
    EXPECT_FALSE(Coding::decodeJson<VirtualOrder>(json));
    json["status"] = "cancelled";
    json.erase("contracts");
    EXPECT_FALSE(Coding::decodeJson<VirtualOrder>(json));
}

TEST(VirtualFill, NotionalUsesTheOptionMultiplier) {
    VirtualFill fill;
    fill.price = 2.5;
    fill.contracts = 3;
    EXPECT_DOUBLE_EQ(fill.notional(), 7.5);
    fill.optionType = OptionType::put;
    EXPECT_DOUBLE_EQ(fill.notional(), 750);
    const auto decoded = Coding::decode<VirtualFill>(encoded(fill));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->optionType, OptionType::put);
    EXPECT_FALSE(decoded->modelPrice);
}

TEST(VirtualPosition, AmountsAndLabels) {
    VirtualPosition position;
    position.symbol = "SPY";
    position.entryPrice = 1.5;
    position.lastPrice = 2.0;
    position.contracts = 2;
    position.optionType = OptionType::call;
    EXPECT_DOUBLE_EQ(position.costBasis(), 300);
    EXPECT_DOUBLE_EQ(position.marketValue(), 400);
    EXPECT_DOUBLE_EQ(position.pnlAt(2.0), 100);
    position.side = PositionSide::short_;
    EXPECT_DOUBLE_EQ(position.pnlAt(2.0), -100);
    EXPECT_FALSE(position.optionLabel());
    position.strike = 600;
    position.expiration = utc(2025, 1, 18, 1);
    EXPECT_EQ(position.optionLabel(), "SPY $600 CALL 1/17");

    VirtualPosition shares;
    shares.entryPrice = 50;
    shares.contracts = 100;
    EXPECT_DOUBLE_EQ(shares.costBasis(), 5000);
    EXPECT_TRUE(shares.isOpen());
    shares.closedAt = utc(2025, 1, 2, 15);
    EXPECT_FALSE(shares.isOpen());
}

TEST(VirtualPositionCoding, TargetsAreAlwaysWrittenAndRequired) {
    VirtualPosition position;
    auto json = *Coding::encodeJson(position);
    EXPECT_EQ(json["targets"], Coding::Json::array());
    EXPECT_TRUE(Coding::decodeJson<VirtualPosition>(json));
    json.erase("targets");
    EXPECT_FALSE(Coding::decodeJson<VirtualPosition>(json));
}

TEST(SimPortfolio, StartsEmptyAndComputesEquityAndMetrics) {
    SimPortfolio portfolio(10000, 10000);
    EXPECT_TRUE(portfolio.openPositions.empty() && portfolio.closedPositions.empty());
    EXPECT_EQ(portfolio.totalCommissions, 0);
    EXPECT_EQ(SimMetrics::of(portfolio).winRate, 0);

    VirtualPosition open;
    open.id = uuid(presetID);
    open.side = PositionSide::short_;
    open.lastPrice = 10;
    open.contracts = 5;
    open.unrealizedPnL = -20;
    portfolio.openPositions.emplace(open.id, open);
    VirtualPosition flat;
    flat.closedAt = utc(2025, 1, 2, 15);
    flat.realizedPnL = 0;
    VirtualPosition winner = flat;
    winner.realizedPnL = 30;
    portfolio.closedPositions = {flat, winner};
    portfolio.recomputeEquity();
    EXPECT_DOUBLE_EQ(portfolio.equity, 10000 - 50);
    const auto metrics = SimMetrics::of(portfolio);
    EXPECT_EQ(metrics.wins, 1);
    EXPECT_EQ(metrics.losses, 1); // a P&L of exactly 0 is a loss
    EXPECT_EQ(metrics.winRate, 0.5);
    EXPECT_EQ(metrics.totalTrades, 2);
    EXPECT_EQ(metrics.openPositions, 1);
    EXPECT_DOUBLE_EQ(metrics.unrealizedPnL, -20);

    const auto decoded = Coding::decode<SimPortfolio>(encoded(portfolio));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->openPositions.count(open.id), 1u);
}

// Events and metrics

TEST(SimEventCoding, SixRequiredKeysAreEnoughAndKindsAreExact) {
    const std::string text = R"({"id":"11111111-2222-3333-4444-555555555555","sessionID":")" + std::string(sessionID) +
                             R"(","kind":"riskBreach","timestamp":0,"seq":1,"symbol":"SPY"})";
    const auto event = Coding::decode<SimEvent>(text);
    ASSERT_TRUE(event) << event.error().message();
    EXPECT_EQ(event->kind, SimEventKind::riskBreach);
    EXPECT_FALSE(event->snapshot || event->signal || event->order || event->fill || event->position ||
                 event->message || event->metrics);
    EXPECT_EQ(keysOf(*event).size(), 6u);
    std::string wrongCase = text;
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
    EXPECT_EQ(decoded->message, "preset:" + std::string(presetID));
}

TEST(SimMetricsCoding, EveryKeyIsRequiredAndWinRateIsKeptAsStored) {
    EXPECT_FALSE(Coding::decode<SimMetrics>(
        R"({"equity":1,"cash":1,"realizedPnL":0,"unrealizedPnL":0,"totalCommissions":0,"openPositions":0,)"
        R"("closedPositions":0,"totalTrades":0,"wins":0,"losses":0})"));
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
    EXPECT_FALSE(Coding::decode<StrategyPreset>(R"({"id":")" + std::string(presetID) + R"(","name":"x"})"));
}

TEST(Sha256, MatchesTheStandardVectors) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(sha256Hex(std::string(1000, 'a')),
              "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
}

TEST(ConfigHasher, EqualConfigurationsHashAlikeAndAnyChangeShows) {
    const auto base = SignalKit::StrategyConfig::v10Quality();
    const auto hash = ConfigHasher::hash(base);
    EXPECT_EQ(hash.size(), 64u);
    EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos);
    auto copy = base;
    EXPECT_EQ(ConfigHasher::hash(copy), hash);
    EXPECT_EQ(ConfigHasher::shortHash(copy), hash.substr(0, 8));
    copy.premiumExit.maxHoldIfTrailing = 45;
    EXPECT_NE(ConfigHasher::hash(copy), hash);
    copy = base;
    copy.meanReversion.pathClearance.minimumRR = 0.81;
    EXPECT_FALSE(ConfigHasher::isEquivalent(copy, base));
    // Presets with other names and ids hash alike: only the configuration counts.
    EXPECT_TRUE(ConfigHasher::isEquivalent(StrategyPreset{uuid(presetID), "A", base}.config,
                                           StrategyPreset{uuid(sessionID), "B", base}.config));
}

TEST(ConfigHasher, ConfigurationWithoutJsonFormMatchesNothingNotEvenItself) {
    auto broken = SignalKit::StrategyConfig::defaultMVP();
    broken.maxSpreadPct = std::numeric_limits<double>::infinity();
    const auto first = ConfigHasher::hash(broken);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_FALSE(ConfigHasher::isEquivalent(broken, broken));
}

} // namespace
} // namespace LiveSimKit
