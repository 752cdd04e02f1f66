#include "LiveSimStudioKit/PresetCatalog.h"
#include "LiveSimStudioKit/StudioPreferences.h"

#include <gtest/gtest.h>

using namespace LiveSimStudioKit;

namespace {

Clock::Instant utc(int y, unsigned m, unsigned d, int hour, int minute) {
    using namespace std::chrono;
    return Clock::Instant{sys_days{year_month_day{year{y}, month{m}, day{d}}} + hours{hour} + minutes{minute}};
}

class PreferencesTest : public ::testing::Test {
protected:
    std::vector<LiveSimKit::StrategyPreset> presets() {
        SignalKit::SequentialUuidSource ids;
        return builtInPresets(std::nullopt, ids);
    }

    // The inputs a record restores onto a freshly made studio.
    std::optional<StudioInputs> restored(const std::string& json) {
        auto record = PersistedPreferences::decode(json);
        if (!record) {
            ADD_FAILURE() << record.error();
            return std::nullopt;
        }
        return record->restore(created, presets(), now);
    }

    const Clock::Instant now = utc(2026, 3, 10, 15, 0);
    StudioInputs created = [this] {
        StudioInputs inputs;
        inputs.selectedPresetIDs = {presets()[0].id};
        inputs.historicalStartDate = utc(2026, 3, 9, 13, 30);
        inputs.historicalEndDate = utc(2026, 3, 9, 20, 0);
        return inputs;
    }();
};

} // namespace

TEST_F(PreferencesTest, ARecordRoundTripsInItsKeyOrder) {
    const auto list = presets();
    StudioInputs inputs = created;
    inputs.mode = LiveSimKit::LiveSimMode::historical;
    inputs.timeframe = SignalKit::Timeframe::m5;
    inputs.selectedSymbol = "QQQ";
    inputs.replaySpeed = 4;
    inputs.maxTrades = 3;
    inputs.selectedPresetIDs = {list[1].id, list[4].id};
    inputs.selectedRecordedSessionID = OptionsDataKit::Uuid::fromString("4F0B7A2E-1C3D-4E5F-8A9B-0C1D2E3F4A5B");
    inputs.tierBOptimizationDepth = TierBOptimizationDepth::comprehensive;
    inputs.enablePathClearanceStagePatch = true;

    const auto record = PersistedPreferences::from(inputs, list);
    EXPECT_EQ(record.selectedPresetNames, (std::vector<std::string>{"V10.3 Quality", "Balanced"}));
    const auto text = record.encode();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->starts_with(R"({"schemaVersion":3,"modeRawValue":"historical","replaySpeed":4,)"
                                  R"("historicalStartDate":"2026-03-09T13:30:00Z",)"))
        << *text;
    const auto back = restored(*text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, inputs);

    // A relaunch draws new preset ids: the names carry the selection.
    SignalKit::RandomUuidSource random;
    const auto relaunched = builtInPresets(std::nullopt, random);
    const auto again = PersistedPreferences::decode(*text)->restore(created, relaunched, now);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->selectedPresetIDs, (std::vector<SignalKit::Uuid>{relaunched[1].id, relaunched[4].id}));
}

// A search's combination taken over for a preset is kept with the inputs,
// and left out without one.
TEST_F(PreferencesTest, AnAppliedConfigurationIsKeptWithTheInputs) {
    const auto list = presets();
    StudioInputs inputs = created;
    inputs.selectedPresetIDs = {list[2].id};
    auto record = PersistedPreferences::from(inputs, list);
    EXPECT_EQ(record.encode()->find("appliedConfiguration"), std::string::npos);
    auto config = list[2].config;
    config.breakoutAcceptance.holdCandlesRequired = 1;
    record.appliedConfiguration =
        PersistedAppliedConfiguration{list[2].id.toString(), list[2].name, "Risk: 1.0% | RR: 1.0/2.0 | ATR: 1.0x | Hold: 1", config};
    const auto back = PersistedPreferences::decode(*record.encode());
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->appliedConfiguration);
    EXPECT_EQ(*back->appliedConfiguration, *record.appliedConfiguration);
}

TEST_F(PreferencesTest, AbsentLimitsAreLeftOutAndIdsAreSorted) {
    const auto list = presets();
    StudioInputs inputs = created;
    inputs.selectedPresetIDs = {list[5].id, list[2].id};
    const auto text = *PersistedPreferences::from(inputs, list).encode();
    EXPECT_EQ(text.find("maxTrades"), std::string::npos);
    EXPECT_EQ(text.find("selectedRecordedSessionID"), std::string::npos);
    const auto record = PersistedPreferences::from(inputs, list);
    EXPECT_TRUE(std::is_sorted(record.selectedPresetIDStrings.begin(), record.selectedPresetIDStrings.end()));
}

TEST_F(PreferencesTest, MissingKeysTakeTheFirstValues) {
    const auto back = restored(R"({"schemaVersion": 2})");
    ASSERT_TRUE(back);
    StudioInputs expected;
    expected.historicalStartDate = now;
    expected.historicalEndDate = now;
    expected.selectedPresetIDs = created.selectedPresetIDs;
    EXPECT_EQ(*back, expected);
}

TEST_F(PreferencesTest, NewerOrUnreadableRecordsRestoreNothing) {
    EXPECT_FALSE(PersistedPreferences::decode(R"({"schemaVersion": 4})")->restore(created, presets(), now));
    EXPECT_FALSE(PersistedPreferences::decode("not json"));
    EXPECT_FALSE(PersistedPreferences::decode(R"({"replaySpeed": "fast"})"));
    EXPECT_FALSE(PersistedPreferences::decode(R"({"historicalStartDate": "2026-03-02T14:30:00.250Z"})"));
    EXPECT_TRUE(PersistedPreferences::decode(R"({"replaySpeed": null, "unknown": 1})"));
}

TEST_F(PreferencesTest, RestoredValuesAreClamped) {
    struct Case {
        std::string json;
        std::function<bool(const StudioInputs&)> holds;
    };
    const std::vector<Case> cases = {
        {R"({"replaySpeed": -3})", [](const StudioInputs& i) { return i.replaySpeed == 0; }},
        {R"({"replaySpeed": 250})", [](const StudioInputs& i) { return i.replaySpeed == 100; }},
        {R"({"startingCapital": 5000})", [](const StudioInputs& i) { return i.startingCapital == 10000; }},
        {R"({"startingCapital": 2000000})", [](const StudioInputs& i) { return i.startingCapital == 500000; }},
        {R"({"riskPerTrade": 0.05})", [](const StudioInputs& i) { return i.riskPerTrade == 0.1; }},
        {R"({"riskPerTrade": 25})", [](const StudioInputs& i) { return i.riskPerTrade == 10; }},
        {R"({"minContracts": 0})", [](const StudioInputs& i) { return i.minContracts == 1; }},
        {R"({"minContracts": 80, "maxContracts": 60})",
         [](const StudioInputs& i) { return i.minContracts == 50 && i.maxContracts == 60; }},
        {R"({"minContracts": 5, "maxContracts": 3})", [](const StudioInputs& i) { return i.maxContracts == 5; }},
        {R"({"maxContracts": 500})", [](const StudioInputs& i) { return i.maxContracts == 100; }},
        {R"({"maxTrades": 0})", [](const StudioInputs& i) { return !i.maxTrades; }},
        {R"({"maxTrades": 7})", [](const StudioInputs& i) { return i.maxTrades == 7; }},
        {"{\"selectedSymbol\": \"  qqq\\n\"}", [](const StudioInputs& i) { return i.selectedSymbol == "QQQ"; }},
        {R"({"selectedSymbol": "   "})", [](const StudioInputs& i) { return i.selectedSymbol == "SPY"; }},
        {R"({"timeframeRawValue": "M5"})", [](const StudioInputs& i) { return i.timeframe == SignalKit::Timeframe::m1; }},
        {R"({"modeRawValue": "Historical"})",
         [](const StudioInputs& i) { return i.mode == LiveSimKit::LiveSimMode::forward; }},
        {R"({"tierBOptimizationDepthRawValue": "deep"})",
         [](const StudioInputs& i) { return i.tierBOptimizationDepth == TierBOptimizationDepth::standard; }},
        {R"({"historicalStartDate": "2026-03-06T14:30:00Z", "historicalEndDate": "2026-03-05T21:00:00Z"})",
         [](const StudioInputs& i) { return i.historicalEndDate == i.historicalStartDate; }},
    };
    for (const auto& c : cases) {
        const auto back = restored(c.json);
        ASSERT_TRUE(back) << c.json;
        EXPECT_TRUE(c.holds(*back)) << c.json;
    }
}

TEST_F(PreferencesTest, PresetsComeBackByIdThenByNameThenTheFirst) {
    const auto list = presets();
    const auto byID = restored(R"({"selectedPresetIDStrings": ["nonsense", ")" + list[3].id.toString() +
                               R"("], "selectedPresetNames": ["Balanced"]})");
    EXPECT_EQ(byID->selectedPresetIDs, (std::vector<SignalKit::Uuid>{list[3].id}));

    const auto byName = restored(R"({"selectedPresetIDStrings": ["00000000-0000-4000-8000-0000000000FF"],
                                    "selectedPresetNames": ["aggressive", "v10.3 quality", "gone"]})");
    EXPECT_EQ(byName->selectedPresetIDs, (std::vector<SignalKit::Uuid>{list[1].id, list[5].id}));

    created.selectedPresetIDs.clear();
    const auto first = restored(R"({"selectedPresetNames": ["gone"]})");
    EXPECT_EQ(first->selectedPresetIDs, (std::vector<SignalKit::Uuid>{list[0].id}));
}

TEST_F(PreferencesTest, PresetDefaultsAndSessionRisk) {
    LiveSimKit::StrategyPreset preset;
    preset.config.risk.accountEquity = Coding::Decimal::fromInt64(25000);
    preset.config.risk.maxRiskPctPerTrade = SignalKit::decimalLiteral("0.01");
    preset.config.risk.maxContracts = 5;
    preset.config.execution.timeframe = SignalKit::Timeframe::m5;
    StudioInputs inputs;
    inputs.minContracts = 2;
    const auto sized = withPresetDefaults(inputs, preset);
    EXPECT_EQ(sized.startingCapital, 25000);
    EXPECT_EQ(sized.riskPerTrade, 1.0);
    EXPECT_EQ(sized.minContracts, 2);
    EXPECT_EQ(sized.maxContracts, 5);
    EXPECT_EQ(sized.timeframe, SignalKit::Timeframe::m5);

    SignalKit::RiskConfig templateRisk;
    templateRisk.target1RR = 0.8;
    templateRisk.target2RR = 1.5;
    const auto risk = makeRiskSettings(templateRisk, StudioInputs{});
    EXPECT_EQ(risk.accountEquity, Coding::Decimal::fromInt64(100000));
    EXPECT_EQ(risk.maxRiskPctPerTrade, SignalKit::decimalLiteral("0.005"));
    EXPECT_EQ(risk.minContracts, 1);
    EXPECT_EQ(risk.maxContracts, 10);
    EXPECT_EQ(risk.target1RR, 0.8);
    EXPECT_EQ(risk.target2RR, 1.5);
}
