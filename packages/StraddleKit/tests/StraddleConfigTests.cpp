#include "StraddleKit/StraddlePreset.h"

#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

#include <gtest/gtest.h>

#include <string>

namespace StraddleKit {
namespace {

TEST(StraddleConfigTests, ApplyingAPresetReplacesTheModesAndTheAtrPeriodToo) {
    StraddleConfig config;
    config.mode = StraddleMode::strangle;
    config.levelsMode = LevelsMode::atrBand;
    config.atrLookback = 20;
    config.strangleOffset = 7.5;

    config = presetConfig(StraddlePreset::conservative);

    EXPECT_EQ(config.mode, StraddleMode::straddle);
    EXPECT_EQ(config.levelsMode, LevelsMode::percentBand);
    EXPECT_EQ(config.atrLookback, 14);
    EXPECT_EQ(config.strangleOffset, 5.0);
    EXPECT_EQ(config.dteAtEntry, 45);
}

TEST(StraddleConfigTests, RecognisesEachPresetAndCustomSettings) {
    for (const auto preset : Coding::allCases<StraddlePreset>()) {
        EXPECT_EQ(matchingPreset(presetConfig(preset)), preset) << Coding::toString(preset);
    }
    EXPECT_EQ(matchingPreset(StraddleConfig{}), StraddlePreset::standard);
    StraddleConfig custom = presetConfig(StraddlePreset::aggressive);
    custom.thetaDecayRate = 0.05;
    EXPECT_EQ(matchingPreset(custom), std::nullopt);
}

TEST(StraddleConfigTests, EnumerationsListTheirCasesInPickerOrderAndReadOnlyExactRawValues) {
    EXPECT_EQ(Coding::allCases<StraddleMode>()[0], StraddleMode::straddle);
    EXPECT_EQ(Coding::allCases<LevelsMode>()[1], LevelsMode::atrBand);
    EXPECT_EQ(Coding::fromString<StraddleMode>("strangle"), StraddleMode::strangle);
    EXPECT_EQ(Coding::fromString<StraddleMode>("Strangle"), std::nullopt);
    EXPECT_EQ(Coding::fromString<StraddlePreset>("Conservative"), std::nullopt);
}

// A complete configuration in which one member is replaced or removed.
std::string configWith(const std::string& key, const std::string& value) {
    auto json = Coding::encodeJson(StraddleConfig{}).value();
    if (value.empty()) {
        json.erase(key);
    } else {
        json[key] = Coding::parseJson(value).value();
    }
    return Coding::writeJson(json).value();
}

TEST(StraddleConfigTests, DecodingRequiresEveryKeyWithItsJsonType) {
    struct Case {
        const char* key;
        const char* value; // empty: the key is removed
        bool decodes;
    };
    const Case cases[] = {
        {"thetaDecayRate", "", false},
        {"mode", "", false},
        {"maxPremiumPct", "", false},
        {"mode", "\"Strangle\"", false},
        {"levelsMode", "\"atr\"", false},
        {"confirmBars", "2.5", false},
        {"trailEnabled", "\"true\"", false},
        {"initialCapital", "null", false},
        {"mode", "\"strangle\"", true},
        {"somethingNew", "1", true},
    };
    for (const auto& c : cases) {
        const auto decoded = Coding::decode<StraddleConfig>(configWith(c.key, c.value));
        EXPECT_EQ(decoded.has_value(), c.decodes) << c.key << " = " << c.value;
    }
}

TEST(StraddleConfigTests, EveryPresetRoundTripsThroughJson) {
    for (const auto preset : Coding::allCases<StraddlePreset>()) {
        StraddleConfig config = presetConfig(preset);
        config.mode = StraddleMode::strangle;
        config.levelsMode = LevelsMode::atrBand;
        const auto text = Coding::encode(config).value();
        EXPECT_EQ(Coding::decode<StraddleConfig>(text).value(), config) << text;
    }
}

} // namespace
} // namespace StraddleKit
