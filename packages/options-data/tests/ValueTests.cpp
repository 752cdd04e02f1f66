#include "options-data/CapturePolicy.h"
#include "options-data/CaptureSession.h"
#include "options-data/OptionContractKey.h"
#include "options-data/OptionQuote.h"
#include "options-data/UnderlyingQuote.h"
#include "options-data/Uuid.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace OptionsDataKit;

TEST(OptionContractKey, KeysCompareAndHashByEveryFieldWithoutCaseFolding) {
    const OptionContractKey call{"SPY", 20251219, OptionRight::call, 600000};
    const OptionContractKey put{"SPY", 20251219, OptionRight::put, 600000};
    const OptionContractKey lower{"spy", 20251219, OptionRight::call, 600000};

    EXPECT_NE(call, put);
    EXPECT_NE(call, lower);
    EXPECT_EQ(call, (OptionContractKey{"SPY", 20251219, OptionRight::call, 600000}));
    EXPECT_EQ(std::hash<OptionContractKey>{}(call), std::hash<OptionContractKey>{}(OptionContractKey(call)));

    const std::unordered_set<OptionContractKey> keys{call, put, lower, call};
    EXPECT_EQ(keys.size(), 3u);
}

TEST(OptionRight, OnlyUpperCaseCAndPAreRights) {
    EXPECT_EQ(Coding::fromString<OptionRight>("C"), OptionRight::call);
    EXPECT_EQ(Coding::fromString<OptionRight>("P"), OptionRight::put);
    EXPECT_EQ(Coding::fromString<OptionRight>("c"), std::nullopt);
    EXPECT_EQ(Coding::fromString<OptionRight>("CALL"), std::nullopt);
    EXPECT_EQ(Coding::toString(OptionRight::put), "P");
}

TEST(OptionQuote, DerivedMarkIsTheMidOnlyWhenMarkIsAbsentAndBothSidesAreKnown) {
    OptionQuote quote;
    quote.bid = 1.10;
    quote.ask = 1.30;
    EXPECT_NEAR(quote.withDerivedMark().mark.value(), 1.2, 1e-12);

    quote.ask.reset();
    EXPECT_FALSE(quote.withDerivedMark().mark.has_value());

    quote.ask = 1.30;
    quote.mark = 1.25;
    EXPECT_EQ(quote.withDerivedMark().mark, 1.25);
}

TEST(OptionQuote, EncodesOnlyKeyAndTimeWhenEverythingElseIsAbsent) {
    OptionQuote quote;
    quote.key = OptionContractKey{"SPY", 20251219, OptionRight::put, 595500};
    quote.ts = 1766000000000;
    EXPECT_EQ(Coding::encode(quote).value(),
              R"({"key":{"symbol":"SPY","expiryYYYYMMDD":20251219,"right":"P","strikeX1000":595500},"ts":1766000000000})");

    quote.bid = 1.5;
    quote.volume = 12;
    const auto decoded = Coding::decode<OptionQuote>(Coding::encode(quote).value());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->key, quote.key);
    EXPECT_EQ(decoded->bid, 1.5);
    EXPECT_EQ(decoded->volume, 12);
    EXPECT_FALSE(decoded->ask);
}

TEST(ValueCoding, RequiredKeysWrongKindsAndUnknownRightsFailWhileNullAndUnknownKeysAreAccepted) {
    struct Case {
        const char* name;
        bool decodes;
        bool (*decode)(const char*);
        const char* json;
    };
    const auto key = [](const char* json) { return Coding::decode<OptionContractKey>(json).has_value(); };
    const auto policy = [](const char* json) { return Coding::decode<CapturePolicy>(json).has_value(); };
    const auto underlying = [](const char* json) { return Coding::decode<UnderlyingQuote>(json).has_value(); };
    const std::vector<Case> cases = {
        {"upper-case right", true, key, R"({"symbol":"SPY","expiryYYYYMMDD":20251219,"right":"C","strikeX1000":1})"},
        {"lower-case right", false, key, R"({"symbol":"SPY","expiryYYYYMMDD":20251219,"right":"c","strikeX1000":1})"},
        {"missing strike", false, key, R"({"symbol":"SPY","expiryYYYYMMDD":20251219,"right":"C"})"},
        {"text expiry", false, key, R"({"symbol":"SPY","expiryYYYYMMDD":"20251219","right":"C","strikeX1000":1})"},
        {"policy without deltaMin", true, policy,
         R"({"sampleIntervalMs":5000,"dteMin":0,"dteMax":7,"maxStrikeDistancePct":0.05,"deltaMax":0.6,)"
         R"("maxStrikesPerExpiryPerRight":12,"alwaysCaptureTradedContracts":true})"},
        {"policy without dteMax", false, policy,
         R"({"sampleIntervalMs":5000,"dteMin":0,"maxStrikeDistancePct":0.05,)"
         R"("maxStrikesPerExpiryPerRight":12,"alwaysCaptureTradedContracts":true})"},
        {"null optionals and unknown keys", true, underlying,
         R"({"symbol":"SPY","ts":1,"last":null,"extra":[1,2]})"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(testCase.decode(testCase.json), testCase.decodes) << testCase.name;
    }
}

TEST(CaptureSession, RoundTripsThroughJsonWithItsIdAsUpperCaseText) {
    CaptureSession session;
    session.id = Uuid::fromString("1b4e28ba-2fa1-11d2-883f-0016d3cca427").value();
    session.startedTs = 1700000000000;
    session.sampleIntervalMs = 5000;
    session.policy = CapturePolicy{5000, 0, 7, 0.05, 0.2, std::nullopt, 12, true};
    session.appVersion = "1.2";
    session.build = "34";

    const auto text = Coding::encode(session).value();
    EXPECT_NE(text.find(R"("id":"1B4E28BA-2FA1-11D2-883F-0016D3CCA427")"), std::string::npos);
    EXPECT_EQ(text.find("endedTs"), std::string::npos);
    EXPECT_EQ(text.find("notes"), std::string::npos);

    const auto decoded = Coding::decode<CaptureSession>(text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->id, session.id);
    EXPECT_EQ(decoded->policy.deltaMin, 0.2);
    EXPECT_FALSE(decoded->policy.deltaMax);
}

TEST(Uuid, ParsesEitherCaseAndRefusesMalformedText) {
    EXPECT_TRUE(Uuid::fromString("1B4E28BA-2FA1-11D2-883F-0016D3CCA427"));
    EXPECT_FALSE(Uuid::fromString("1B4E28BA2FA111D2883F0016D3CCA427"));
    EXPECT_FALSE(Uuid::fromString("1B4E28BA-2FA1-11D2-883F-0016D3CCA42G"));
    EXPECT_FALSE(Uuid::fromString(""));
    const auto random = Uuid::random();
    EXPECT_EQ(Uuid::fromString(random.toString()), random);
    EXPECT_NE(Uuid::random(), random);
}
