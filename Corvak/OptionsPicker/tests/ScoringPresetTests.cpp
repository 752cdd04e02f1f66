// The weight presets of the config tab: their raw values, titles and weights,
// and which preset a set of weights matches (exactly, or none).
#include "Corvak/OptionsPicker/ScoringPreset.h"

#include <gtest/gtest.h>

namespace {

using Corvak::ScoringPreset;
using SignalKit::ScoringWeights;

TEST(ScoringPreset, RawValuesTitlesAndWeights) {
    struct Case {
        ScoringPreset preset;
        const char* raw;
        const char* title;
        ScoringWeights weights;
    };
    const Case cases[] = {
        {ScoringPreset::defaultMVP, "defaultMVP", "Default", {0.45, 0.15, 0.25, 0.10, -0.15}},
        {ScoringPreset::highLiquidity, "highLiquidity", "High liquidity", {0.30, 0.25, 0.30, 0.10, -0.10}},
        {ScoringPreset::lowLiquidity, "lowLiquidity", "Low liquidity", {0.55, 0.10, 0.20, 0.10, -0.20}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Corvak::rawValue(c.preset), c.raw);
        EXPECT_EQ(Corvak::scoringPresetFromRawValue(QString::fromLatin1(c.raw)), c.preset);
        EXPECT_EQ(Corvak::title(c.preset), c.title);
        EXPECT_EQ(Corvak::weights(c.preset), c.weights) << c.raw;
        EXPECT_EQ(Corvak::matchingScoringPreset(c.weights), c.preset) << c.raw;
    }
    for (const auto* raw : {"", "default", "DefaultMVP", "highLiquidity "})
        EXPECT_FALSE(Corvak::scoringPresetFromRawValue(QString::fromLatin1(raw))) << raw;
    // The default configuration's weights are the "Default" preset.
    EXPECT_EQ(Corvak::matchingScoringPreset(ScoringWeights{}), ScoringPreset::defaultMVP);
}

TEST(ScoringPreset, AnyWeightOffAPresetMatchesNone) {
    for (const auto preset : Corvak::allScoringPresets) {
        for (auto member : {&ScoringWeights::liquidity, &ScoringWeights::flow, &ScoringWeights::deltaFit,
                            &ScoringWeights::dteFit, &ScoringWeights::extremeDeltaPenalty}) {
            auto moved = Corvak::weights(preset);
            moved.*member += 0.05;
            EXPECT_FALSE(Corvak::matchingScoringPreset(moved)) << Corvak::rawValue(preset).toStdString();
            // No tolerance: the smallest step off the value counts.
            moved = Corvak::weights(preset);
            moved.*member = std::nextafter(moved.*member, 1.0);
            EXPECT_FALSE(Corvak::matchingScoringPreset(moved));
        }
    }
}

} // namespace
