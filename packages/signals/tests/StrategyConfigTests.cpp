// The strategy configuration tree as a stored format: lenient decoding of the
// root and of the breakout, premium-exit and mean-reversion settings (old
// files miss newer keys), strict decoding of the others, presets, equality and
// round trips.
#include "Fixtures.h"

#include "signals/config/StrategyConfig.h"

#include <gtest/gtest.h>

namespace {

using namespace SignalKitFixtures;
using namespace SignalKit;
using Coding::DecodingError;

// Turns a decoding result inside out: a value means the text was refused, and an empty result
// means it loaded. The type must be named by the caller because it cannot be deduced from the
// text.
template <typename T>
std::optional<DecodingError> decodeError(std::string_view text) {
    auto value = Coding::decode<T>(text);
    if (value) {
        return std::nullopt;
    }
    return value.error();
}

TEST(StrategyConfigTests, MissingAndNullRootKeysTakeTheirDefaults) {
    EXPECT_EQ(decodeOrFail<StrategyConfig>("{}"), StrategyConfig::defaultMVP());
    // A null is treated like a missing key, and the unknown key further down is ignored, so newer
    // files also load here.
    EXPECT_EQ(decodeOrFail<StrategyConfig>(R"({"allow0DTE":null})"), StrategyConfig::defaultMVP());
    auto expected = StrategyConfig::defaultMVP();
    expected.allow0DTE = true;
    EXPECT_EQ(decodeOrFail<StrategyConfig>(R"({"allow0DTE":true,"futureSetting":[1,2]})"), expected);
}

// Only the one key is given, so every other breakout member must come from that type's own
// defaults. Comparing the whole tree also shows that the neighbouring settings stay untouched.
TEST(StrategyConfigTests, APartialBreakoutObjectFillsFromItsOwnDefaultsNotAPreset) {
    auto expected = StrategyConfig::defaultMVP();
    expected.breakoutAcceptance.holdCandlesRequired = 1;
    EXPECT_EQ(decodeOrFail<StrategyConfig>(R"({"breakoutAcceptance":{"holdCandlesRequired":1}})"), expected);
}

TEST(StrategyConfigTests, OldFilesWithMissingKeysAtEveryLenientLevelStillLoad) {
    // The risk object lists all its required keys because it is decoded strictly; the lenient
    // objects around it can be partial or even empty.
    const auto config = decodeOrFail<StrategyConfig>(R"({
        "allow0DTE": true, "maxSpreadPct": 0.05,
        "breakoutAcceptance": {"entryModel": "reclaimHoldAfterPullback", "allowedLevels": ["orh", "pdh", "orh"]},
        "premiumExit": {"usePremiumStops": true},
        "meanReversion": {"meanType": "ema20", "pathClearance": {}},
        "risk": {"accountEquity": 25000, "maxRiskPctPerTrade": 0.01, "target1RR": 1, "target2RR": 2},
        "retiredSetting": "ignored"
    })");
    EXPECT_TRUE(config.allow0DTE);
    EXPECT_EQ(config.maxSpreadPct, 0.05);
    EXPECT_EQ(config.breakoutAcceptance.entryModel, EntryModel::reclaimHoldAfterPullback);
    // The repeated orh collapses and the order in the file does not matter, since the levels are a
    // set.
    EXPECT_EQ(config.breakoutAcceptance.allowedLevels, (KeyLevelSet{KeyLevelType::pdh, KeyLevelType::orh}));
    EXPECT_EQ(config.breakoutAcceptance.maxSignalsPerDay, 3);
    // Turning on premium stops over the type's defaults is exactly this preset, so a change to
    // either one breaks the match.
    EXPECT_EQ(config.premiumExit, PremiumExitConfig::v10Default());
    EXPECT_EQ(config.meanReversion.meanType, MeanType::ema20);
    EXPECT_EQ(config.meanReversion.pathClearance, MeanReversionPathClearanceConfig::defaultMVP());
    EXPECT_EQ(config.risk.accountEquity, Coding::Decimal::fromInt64(25000));
    // A strict object may still be left out as a whole. The root then supplies its default, and
    // strictness applies once the key is present.
    EXPECT_EQ(config.regimeRouting, RegimeRoutingConfig::defaultMVP());
}

// The path leads to the value that was refused, but a missing key is reported at the object that
// lacks it: a risk object without target2RR gives "risk".
TEST(StrategyConfigTests, WrongTypesAndIncompleteStrictObjectsFailWithTheirPath) {
    struct Case {
        const char* json;
        DecodingError::Kind kind;
        const char* path;
    };
    // A value of the wrong JSON type is a typeMismatch. One of the right type that cannot be used
    // is dataCorrupted: 50.5 for a whole number, "PDH" for a level written in lower case, or a
    // range whose lower bound 0.6 exceeds its upper 0.45.
    const Case cases[] = {
        {R"({"minVolume":"50"})", DecodingError::Kind::typeMismatch, "minVolume"},
        {R"({"minVolume":50.5})", DecodingError::Kind::dataCorrupted, "minVolume"},
        {R"({"breakoutAcceptance":{"holdCandlesRequired":true}})", DecodingError::Kind::typeMismatch,
         "breakoutAcceptance.holdCandlesRequired"},
        {R"({"breakoutAcceptance":{"allowedLevels":["PDH"]}})", DecodingError::Kind::dataCorrupted,
         "breakoutAcceptance.allowedLevels.Index 0"},
        {R"({"regimeRouting":{"enabled":false}})", DecodingError::Kind::keyNotFound, "regimeRouting"},
        {R"({"risk":{"accountEquity":1,"maxRiskPctPerTrade":0.1,"target1RR":1}})", DecodingError::Kind::keyNotFound,
         "risk"},
        {R"({"optionExpression":{"defaultRiskProfile":"Safe"}})", DecodingError::Kind::dataCorrupted,
         "optionExpression.defaultRiskProfile"},
        {R"({"meanReversion":{"targets":{"t1":"mean"}}})", DecodingError::Kind::keyNotFound,
         "meanReversion.targets"},
        {R"({"deltaTargets":{"safeAbsDeltaRange":[0.6,0.45],"aggressiveAbsDeltaRange":[0.3,0.45]}})",
         DecodingError::Kind::dataCorrupted, "deltaTargets.safeAbsDeltaRange"},
        {R"({"dtePolicy":{"preferredDTEByWeekday":{"Mon":[1]}}})", DecodingError::Kind::dataCorrupted, "dtePolicy"},
        {R"({"execution":{"timeframe":"h1","slippageModel":{"type":"none"},"requireTightSpread":true}})",
         DecodingError::Kind::dataCorrupted, "execution.timeframe"},
        {R"({"execution":{"timeframe":"m1","slippageModel":{"type":"fixedBps"},"requireTightSpread":true}})",
         DecodingError::Kind::keyNotFound, "execution.slippageModel"},
        {R"([])", DecodingError::Kind::typeMismatch, ""},
    };
    for (const auto& testCase : cases) {
        const auto error = decodeError<StrategyConfig>(testCase.json);
        // Stops before the error is dereferenced, and names the text that was wrongly accepted.
        ASSERT_TRUE(error.has_value()) << testCase.json;
        EXPECT_EQ(error->kind, testCase.kind) << testCase.json << ": " << error->message();
        EXPECT_EQ(error->pathText(), testCase.path) << testCase.json;
    }
}

// A new root setting must be added to this count as well. The round trip alone would miss a key
// that is never written if the presets leave it at its default.
TEST(StrategyConfigTests, EveryPresetRoundTripsAndWritesAllSixteenRootKeys) {
    // Pointers to the shared presets avoid copying the whole tree for each pass.
    for (const auto* preset : {&StrategyConfig::defaultMVP(), &StrategyConfig::v10Quality(),
                               &StrategyConfig::v10Volume(), &StrategyConfig::v12ReclaimChampion()}) {
        const auto json = Coding::encodeJson(*preset);
        ASSERT_TRUE(json.has_value());
        EXPECT_EQ(json->size(), 16u);
        EXPECT_EQ(decodeOrFail<StrategyConfig>(encodeText(*preset)), *preset);
    }
}

TEST(StrategyConfigTests, PresetsCarryTheirDocumentedDifferences) {
    const auto& quality = StrategyConfig::v10Quality();
    EXPECT_TRUE(quality.allow0DTE);
    // The expected value is built from decimal text because risk is held as a decimal, and a
    // binary double cannot hold 0.05 exactly.
    EXPECT_EQ(quality.risk.maxRiskPctPerTrade, decimalLiteral("0.05"));
    EXPECT_EQ(quality.risk.minContracts, 5);
    EXPECT_EQ(quality.risk.maxContracts, 75);
    EXPECT_EQ(quality.risk.target1RR, 0.8);
    EXPECT_EQ(quality.execution.slippageModel, SlippageModel::fixedBps(3));
    EXPECT_EQ(quality.execution.timeframe, Timeframe::m1);
    EXPECT_EQ(quality.optionExpression.breakout, (OptionConstraintPreset{false, 0.20, 0.55, 0, 0}));
    EXPECT_EQ(quality.optionExpression.meanReversion, OptionExpressionConfig::defaultMVP().meanReversion);
    EXPECT_EQ(quality.breakoutAcceptance.mriRedZoneLong, 2.0);

    auto volume = StrategyConfig::v10Volume();
    EXPECT_EQ(volume.breakoutAcceptance.mriRedZone, 5.0);
    EXPECT_EQ(volume.breakoutAcceptance.maxEntryHourUTC, 19);
    // Once the breakout settings are replaced by those of the other preset, the two must be equal.
    // This proves that they differ nowhere else, without listing each field.
    volume.breakoutAcceptance = quality.breakoutAcceptance;
    EXPECT_EQ(volume, quality);

    auto champion = StrategyConfig::v12ReclaimChampion();
    EXPECT_EQ(champion.breakoutAcceptance.entryModel, EntryModel::reclaimHoldAfterPullback);
    EXPECT_EQ(champion.breakoutAcceptance.paMinTotalScore, 0.35);
    EXPECT_EQ(champion.premiumExit.maxHoldNoTrail, 20);
    // Two parts differ here, the breakout settings and the premium exit, so both are replaced
    // before comparing.
    champion.breakoutAcceptance = quality.breakoutAcceptance;
    champion.premiumExit = quality.premiumExit;
    EXPECT_EQ(champion, quality);
}

TEST(StrategyConfigTests, ChangingACopyLeavesThePresetAlone) {
    auto copy = StrategyConfig::v10Quality();
    // Moves the weight to the next representable double, the smallest change possible. Equality
    // therefore has to be exact, and a tolerance would make this fail.
    copy.weights.flow = std::nextafter(copy.weights.flow, 1.0);
    EXPECT_NE(copy, StrategyConfig::v10Quality());
    // The accessor hands out a shared object, so an edit through a copy must not reach it.
    EXPECT_EQ(StrategyConfig::v10Quality().weights.flow, 0.15);
}

TEST(BreakoutAcceptanceConfigTests, LeavesOutAnAbsentLongRedZoneAndReadsItBack) {
    // An absent long red zone is left out of the object instead of being written as null. A new
    // member that is written by default changes this count.
    EXPECT_EQ(Coding::encodeJson(BreakoutAcceptanceConfig::defaultMVP())->size(), 51u);
    auto expected = BreakoutAcceptanceConfig::defaultMVP();
    expected.mriRedZoneLong = 2.5;
    EXPECT_EQ(decodeOrFail<BreakoutAcceptanceConfig>(R"({"mriRedZoneLong":2.5})"), expected);
    EXPECT_EQ(decodeOrFail<BreakoutAcceptanceConfig>("{}"), BreakoutAcceptanceConfig::defaultMVP());
}

// Neither the order given nor a repeat affects equality, and the text follows the order of the
// enum, so equal sets write equal text.
TEST(BreakoutAcceptanceConfigTests, AllowedLevelsAreASetWrittenInDeclarationOrder) {
    const KeyLevelSet a{KeyLevelType::orl, KeyLevelType::pdh};
    const KeyLevelSet b{KeyLevelType::pdh, KeyLevelType::orl, KeyLevelType::pdh};
    EXPECT_EQ(a, b);
    EXPECT_EQ(encodeText(a), R"(["pdh","orl"])");
    EXPECT_EQ(decodeOrFail<KeyLevelSet>(R"(["pdh","pdh"])"), KeyLevelSet{KeyLevelType::pdh});
    EXPECT_EQ(decodeOrFail<KeyLevelSet>("[]"), KeyLevelSet{});
}

// Both named presets are the type's defaults plus a few keys: stops on for the first, and also the
// 20 and 30 minute limits for the second.
TEST(PremiumExitConfigTests, PartialObjectsDecodeToTheNamedPresets) {
    EXPECT_EQ(Coding::encodeJson(PremiumExitConfig::defaultMVP())->size(), 9u);
    EXPECT_EQ(decodeOrFail<PremiumExitConfig>(R"({"usePremiumStops":true})"), PremiumExitConfig::v10Default());
    EXPECT_EQ(
        decodeOrFail<PremiumExitConfig>(R"({"usePremiumStops":true,"maxHoldNoTrail":20,"maxHoldIfTrailing":30})"),
        PremiumExitConfig::v15Champion());
}

TEST(MeanReversionConfigTests, TargetsNeedBothKindsWhilePathClearanceIsLenient) {
    EXPECT_EQ(decodeOrFail<MeanReversionConfig>("{}"), MeanReversionConfig::defaultMVP());
    // Unlike path clearance, a targets object with t1 alone is refused and t2 is not filled in.
    EXPECT_FALSE(decodeError<MeanReversionConfig>(R"({"targets":{"t1":"mean"}})") == std::nullopt);
    // Names are matched by case, so "Mean" is not "mean".
    EXPECT_TRUE(decodeError<MeanReversionConfig>(R"({"targets":{"t1":"Mean","t2":"mean"}})").has_value());
    EXPECT_TRUE(decodeError<MeanReversionConfig>(R"({"meanType":"sma"})").has_value());
    auto expected = MeanReversionConfig::defaultMVP();
    expected.pathClearance.targetBufferATRMultiple = 0.2;
    // Makes sure that 0.2 is not already the default; otherwise the decode below would pass even
    // if the key were ignored.
    EXPECT_NE(expected, MeanReversionConfig::defaultMVP());
    EXPECT_EQ(decodeOrFail<MeanReversionConfig>(R"({"pathClearance":{"targetBufferATRMultiple":0.2}})"), expected);
}

TEST(RiskConfigTests, ContractBoundsAreOptionalAndDecimalsCompareByValue) {
    RiskConfig risk;
    // The four keys are equity, risk per trade and the two targets. The contract bounds are unset
    // by default and so are not written.
    EXPECT_EQ(Coding::encodeJson(risk)->size(), 4u);
    EXPECT_EQ(decodeOrFail<RiskConfig>(encodeText(risk)), risk);
    const auto withNull = decodeOrFail<RiskConfig>(
        R"({"accountEquity":1e5,"maxRiskPctPerTrade":0.0050,"minContracts":null,"target1RR":1,"target2RR":2})");
    // 1e5 and 0.0050 match the defaults by value whatever their notation, and a null bound reads
    // as no bound.
    EXPECT_EQ(withNull, risk);
    EXPECT_TRUE(decodeError<RiskConfig>(R"({"accountEquity":1,"maxRiskPctPerTrade":1,"target1RR":1})").has_value());
    EXPECT_EQ(encodeText(risk.maxRiskPctPerTrade), "0.005");
}

TEST(ExecutionConfigTests, SlippageModelsCodeTheirTypeAndValue) {
    // The stray value is ignored for this type and lost on writing, so the text is not reproduced
    // as it came.
    const auto none = decodeOrFail<SlippageModel>(R"({"type":"none","value":5})");
    EXPECT_EQ(none, SlippageModel::none());
    EXPECT_EQ(encodeText(none), R"({"type":"none"})");
    EXPECT_EQ(decodeOrFail<SlippageModel>(R"({"type":"fixedBps","value":3})"), SlippageModel::fixedBps(3));
    EXPECT_NE(SlippageModel::fixedBps(3), SlippageModel::fixedBps(4));
    EXPECT_TRUE(decodeError<SlippageModel>(R"({"type":"percent","value":3})").has_value());
    // Ten basis points are 10 / 10000 = 0.001, so a price of 100 moves to 100.1 when added and
    // 99.9 when taken off.
    EXPECT_DOUBLE_EQ(100 * (1 + SlippageModel::fixedBps(10).fraction()), 100.1);
    EXPECT_DOUBLE_EQ(100 * (1 - SlippageModel::fixedBps(10).fraction()), 99.9);
}

TEST(BacktestConfigTests, StartingEquityWrittenWithTrailingZerosIsTheSameValue) {
    const auto a = decodeOrFail<BacktestConfig>(
        R"({"entryFill":"mid","exitFill":"nextBarOpen","startingEquity":100000,"commissionPerContract":0.65,"spreadPenaltyBps":0})");
    const auto b = decodeOrFail<BacktestConfig>(
        R"({"entryFill":"mid","exitFill":"nextBarOpen","startingEquity":100000.00,"commissionPerContract":0.650,"spreadPenaltyBps":0})");
    // Trailing zeros do not take part in the comparison: 100000.00 equals 100000 and 0.650 equals
    // 0.65.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.entryFill, EntryFillRule::mid);
}

// Leaving the whole object out of the root is accepted and gives the default, while a present but
// incomplete one is refused.
TEST(OptionExpressionConfigTests, StrictObjectsRequireEveryMember) {
    EXPECT_TRUE(decodeError<OptionExpressionConfig>(
                    R"({"defaultRiskProfile":"safe","breakout":{"preferITM":true,"deltaMin":0.4,"deltaMax":0.6,"dteMin":0,"dteMax":3},"meanReversion":{"preferITM":true,"deltaMin":0.4,"deltaMax":0.6,"dteMin":0,"dteMax":3}})")
                    .has_value());
    EXPECT_EQ(decodeOrFail<StrategyConfig>("{}").optionExpression, OptionExpressionConfig::defaultMVP());
    // The stored name is lower case. The capitalised form comes from displayName and cannot be
    // read back.
    EXPECT_FALSE(Coding::fromString<RiskProfile>("Safe").has_value());
    EXPECT_EQ(displayName(RiskProfile::aggressive), "Aggressive");
    EXPECT_EQ(DeltaTargets::defaultMVP().targetAbsDelta(RiskProfile::safe), 0.525);
    EXPECT_EQ(DeltaTargets::defaultMVP().targetAbsDelta(RiskProfile::aggressive), 0.375);
}

TEST(DTEPolicyTests, RoundTripsWhateverOrderTheArraysComeIn) {
    const auto policy = decodeOrFail<DTEPolicy>(R"({"preferredDTEByWeekday":{"6":[7],"2":[3,1,2,1]}})");
    // JSON keys are text, so "2" becomes the number 2, and [3,1,2,1] is reduced to the set 1, 2,
    // 3.
    EXPECT_EQ(policy.preferredDTEByWeekday.at(2), (std::set<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(decodeOrFail<DTEPolicy>(encodeText(policy)), policy);
    EXPECT_EQ(decodeOrFail<DTEPolicy>(encodeText(DTEPolicy::defaultMVP())), DTEPolicy::defaultMVP());
}

} // namespace
