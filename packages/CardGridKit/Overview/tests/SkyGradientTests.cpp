// The sky's keyframes at fixed hours, its condition tints and classification,
// and its deterministic particles, against values worked out here.
#include <gtest/gtest.h>

#include <cmath>

#include "CardGridKit/Overview/SkyGradient.h"

namespace CardGridOverview {
namespace {

// The size is asserted before the loop because the loop indexes both lists. A failed ASSERT
// returns from this helper only, so the calling test carries on; the text in what tells which call
// failed.
void expectStops(const std::vector<SkyRGB>& actual, const std::vector<SkyRGB>& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].r, expected[i].r, 1e-12) << what << " stop " << i;
        EXPECT_NEAR(actual[i].g, expected[i].g, 1e-12) << what << " stop " << i;
        EXPECT_NEAR(actual[i].b, expected[i].b, 1e-12) << what << " stop " << i;
    }
}

TEST(SkyGradient, KeyframesAtFixedTimes) {
    const auto& frames = skyKeyframes();
    // Asserted because the fixed indices 0, 1, 4 and 5 are read below. The loops further down also
    // rely on nine stops in each of those palettes.
    ASSERT_EQ(frames.size(), 9u);
    const auto& night = frames[0].stops;
    const auto& noon = frames[4].stops;
    const auto& dusk = frames[5].stops;
    EXPECT_DOUBLE_EQ(noon[4].g, 0.64) << "the noon palette's centre";
    expectStops(skyStops(12), noon, "noon");
    // 14.75 is halfway from 12 to 17.5.
    std::vector<SkyRGB> halfway;
    // (14.75 − 12) / (17.5 − 12) = 2.75 / 5.5 = 0.5, so each expected channel is the plain mean of
    // noon and dusk.
    for (std::size_t i = 0; i < 9; ++i) {
        halfway.push_back({(noon[i].r + dusk[i].r) / 2, (noon[i].g + dusk[i].g) / 2, (noon[i].b + dusk[i].b) / 2});
    }
    expectStops(skyStops(14.75), halfway, "14.75");
    // Hours late in the evening, at both ends of the day, below zero and not a number all give the
    // night palette, so none of them leaves the card without a sky.
    for (const double h : {21.5, 23.0, 0.0, 24.0, -1.0, std::nan("")}) expectStops(skyStops(h), night, "night");
    std::vector<SkyRGB> early;
    const auto& five = frames[1].stops;
    // Between midnight and the keyframe at 5, hour 2.5 has weight 2.5 / 5 = 0.5, applied as start
    // + (end − start) × weight.
    for (std::size_t i = 0; i < 9; ++i) {
        early.push_back({night[i].r + (five[i].r - night[i].r) * 0.5, night[i].g + (five[i].g - night[i].g) * 0.5,
                         night[i].b + (five[i].b - night[i].b) * 0.5});
    }
    expectStops(skyStops(2.5), early, "2.5");
    EXPECT_NEAR(skyStops(6.5)[7].r, 0.96, 1e-12) << "the sunrise keyframe itself";
    EXPECT_EQ(blendSky(night, std::vector<SkyRGB>(3), 0.5).size(), 3u) << "the shorter list decides";
}

TEST(SkyGradient, ConditionsAndTints) {
    struct Case {
        const char* symbol;
        std::int64_t hour;
        SkyCondition condition;
    };
    // Symbols can match several words, so precedence matters: rain wins over bolt and cloud, and
    // cloud wins over sun and moon. A moon symbol is clear at 6 and 20 but night at 5, 21 and even
    // 25, while a sun symbol stays clear at 23. Upper case matches too.
    const Case cases[] = {{"cloud.sun.fill", 12, SkyCondition::cloudy},   {"cloud.bolt.rain.fill", 12, SkyCondition::rainy},
                          {"tornado", 12, SkyCondition::stormy},          {"cloud.snow.fill", 3, SkyCondition::snowy},
                          {"sun.haze.fill", 12, SkyCondition::foggy},     {"cloud.fill", 12, SkyCondition::cloudy},
                          {"cloud.moon.fill", 23, SkyCondition::cloudy},  {"moon.stars.fill", 6, SkyCondition::clear},
                          {"moon.stars.fill", 20, SkyCondition::clear},   {"moon.stars.fill", 5, SkyCondition::night},
                          {"moon.stars.fill", 21, SkyCondition::night},   {"sun.max.fill", 23, SkyCondition::clear},
                          {"CLOUD.SUN.FILL", 12, SkyCondition::cloudy},   {"moon.fill", 25, SkyCondition::night}};
    for (const Case& c : cases) EXPECT_EQ(classifySky(c.symbol, c.hour), c.condition) << c.symbol << " " << c.hour;

    const std::vector<SkyRGB> grey = {{0.2, 0.5, 1.0}};
    // Each channel moves 35% of the way towards 0.52: red goes from 0.2 to 0.2 + 0.32 × 0.35 =
    // 0.312, and blue falls from 1 to 0.832.
    expectStops(tintedSky(grey, SkyCondition::cloudy), {{0.2 + 0.32 * 0.35, 0.5 + 0.02 * 0.35, 1 - 0.48 * 0.35}}, "cloudy");
    // Rain first moves each channel 30% towards 0.35, then darkens the result by 0.85: red becomes
    // 0.245, then 0.20825. Darkening before mixing would give other values.
    expectStops(tintedSky(grey, SkyCondition::rainy),
                {{(0.2 + 0.15 * 0.3) * 0.85, (0.5 - 0.15 * 0.3) * 0.85, (1 - 0.65 * 0.3) * 0.85}}, "rainy");
    expectStops(tintedSky(grey, SkyCondition::night), grey, "night");
    EXPECT_TRUE(tintedSky({}, SkyCondition::foggy).empty());
}

TEST(SkyGradient, ParticlesAreDeterministic) {
    struct Case {
        SkyCondition condition;
        std::size_t count;
    };
    for (const Case c : {Case{SkyCondition::clear, 0}, Case{SkyCondition::cloudy, 4}, Case{SkyCondition::foggy, 4},
                         Case{SkyCondition::rainy, 30}, Case{SkyCondition::stormy, 50}, Case{SkyCondition::snowy, 25},
                         Case{SkyCondition::night, 30}}) {
        const auto particles = skyParticles(c.condition);
        EXPECT_EQ(particles.size(), c.count);
        const auto again = skyParticles(c.condition);
        // Ids follow the position in the list, and a second call must give the same x, so no
        // random state may carry over between calls.
        for (std::size_t i = 0; i < particles.size(); ++i) {
            EXPECT_EQ(particles[i].id, static_cast<int>(i));
            EXPECT_DOUBLE_EQ(particles[i].x, again[i].x);
        }
    }
    const auto stars = skyParticles(SkyCondition::night);
    // For star 0 the index adds nothing to the hash. That leaves x at 0 and y at 40503 / 16777215,
    // scaled by 0.65 to about 0.00157; the scale keeps stars in the upper 65% of the height.
    EXPECT_DOUBLE_EQ(stars[0].x, 0);
    EXPECT_DOUBLE_EQ(stars[0].y, 0.65 * 40503 / 16777215.0);
    // Particle 1, salt 2: (2654435761 + 2·40503) mod 2^24.
    EXPECT_DOUBLE_EQ(skyUnit(1, 2), static_cast<double>((2654435761ULL + 81006ULL) % 16777216ULL) / 16777215.0);
    EXPECT_DOUBLE_EQ(skyParticles(SkyCondition::foggy)[2].opacity, 0.35);
    // Both bounds are inclusive: the remainder runs from 0 to 16777215 and is divided by 16777215,
    // so exactly 1 can occur.
    for (const auto& p : skyParticles(SkyCondition::stormy)) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 1);
    }
    // The given hour counts only when the flag is true and it is a number. Otherwise the clock's 3
    // and 30 make 3 + 30 / 60 = 3.5.
    EXPECT_DOUBLE_EQ(paintedSkyHour(9.5, true, 3, 30), 9.5);
    EXPECT_DOUBLE_EQ(paintedSkyHour(0, false, 3, 30), 3.5);
    EXPECT_DOUBLE_EQ(paintedSkyHour(std::nan(""), true, 3, 30), 3.5) << "a hour that is not a number uses the clock";
}

} // namespace
} // namespace CardGridOverview
