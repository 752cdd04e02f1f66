// The weather card's tints, texts and spoken summary, and its catalogue entry.
#include <gtest/gtest.h>

#include "CardGridKit/CardGridKitLibrary.h"
#include "CardGridKit/Overview/WeatherCardModel.h"

namespace CardGridOverview {
namespace {

TEST(WeatherCardModel, TintsTextsAndSummary) {
    struct Case {
        const char* symbol;
        WeatherTint tint;
    };
    // The order of the checks shows in the mixed symbols: rain beats bolt, so
    // "cloud.bolt.rain.fill" is info while "cloud.bolt.fill" is warning. A symbol such as "wind"
    // gets the brand colour, and case is ignored.
    for (const Case c : {Case{"cloud.sun.fill", WeatherTint::warning}, Case{"cloud.bolt.rain.fill", WeatherTint::info},
                         Case{"cloud.moon.fill", WeatherTint::secondaryText}, Case{"wind", WeatherTint::brandPrimary},
                         Case{"SUN.MAX", WeatherTint::warning}, Case{"cloud.bolt.fill", WeatherTint::warning},
                         Case{"snowflake", WeatherTint::info}}) {
        EXPECT_EQ(weatherTint(c.symbol), c.tint) << c.symbol;
    }
    EXPECT_EQ(weatherAccessibilitySummary(WeatherCardData::sample()),
              "Weather, in San Francisco, 72°, Partly Cloudy, high 78°, low 61°");
    // An empty field drops out of the spoken summary together with its separator, while the
    // visible temperature shows a dash in its place.
    WeatherCardData sparse = WeatherCardData::sample();
    sparse.temperature.clear();
    sparse.highTemp.clear();
    EXPECT_EQ(weatherTemperatureText(sparse), "—");
    EXPECT_EQ(weatherAccessibilitySummary(sparse), "Weather, in San Francisco, Partly Cloudy, low 61°");
    // With every field at its default only the leading word remains, without a trailing comma.
    EXPECT_EQ(weatherAccessibilitySummary(WeatherCardData{}), "Weather");
    const auto definition = weatherCardDefinition();
    EXPECT_EQ(definition.id, "cardgridkit.overview.weather");
    // The definition must also be registered in the library under the same id; building it here
    // does not prove that.
    EXPECT_TRUE(CardGridKit::CardGridKitLibrary::containsCard(definition.id));
    EXPECT_EQ(definition.resolvedDefaultSize(), CardGridKit::CardSize::pill);
}

} // namespace
} // namespace CardGridOverview

namespace CardGridOverview {
namespace {

TEST(WeatherSkyCardModel, HoursAndSummary) {
    const auto sample = SkyHourPoint::sampleHourly();
    ASSERT_EQ(sample.size(), 6u);
    EXPECT_EQ(sample.front().label, "Now");
    EXPECT_EQ(sample.back().conditionSymbol, "cloud.moon.fill");
    // A seventh hour is added to pass the limit of six. Shorter lists come back whole, neither
    // padded nor rejected.
    auto seven = sample;
    seven.push_back({"7", "7p", "moon.fill", "63°"});
    EXPECT_EQ(shownHours(seven).size(), 6u);
    EXPECT_EQ(shownHours(std::vector<SkyHourPoint>(sample.begin(), sample.begin() + 3)).size(), 3u);
    EXPECT_TRUE(shownHours({}).empty());
    // Unlike the plain weather card's summary, this one leaves out the high and low for the same
    // sample.
    EXPECT_EQ(weatherSkyAccessibilitySummary(WeatherCardData::sample()), "Weather, in San Francisco, 72°, Partly Cloudy");
    WeatherCardData empty;
    empty.temperature = "50°";
    EXPECT_EQ(weatherSkyAccessibilitySummary(empty), "Weather, 50°");
}

} // namespace
} // namespace CardGridOverview

namespace CardGridOverview {
namespace {

TEST(CombinedInsightModel, SummaryStreakAndHours) {
    EXPECT_EQ(combinedInsightSummary(CombinedInsightData::sample()),
              "Good afternoon. Partly Cloudy, 72°. 12 day streak. Idea: Instrument chrome for every dashboard card");
    EXPECT_EQ(streakText(1), "1 day streak");
    EXPECT_EQ(streakText(0), "0 day streak");
    // This card keeps four hours of the six in the sample, a tighter limit than shownHours
    // applies.
    EXPECT_EQ(insightHours(SkyHourPoint::sampleHourly()).size(), 4u);
    EXPECT_EQ(insightHours({}).size(), 0u);
    // The summary is a fixed template, so unlike the weather summaries it keeps its punctuation
    // around empty fields: greeting then ". ", condition then ", ", temperature then ". ", and a
    // streak of 0.
    CombinedInsightData empty;
    EXPECT_EQ(combinedInsightSummary(empty), ". , . 0 day streak. Idea: ") << "empty fields stay in place";
}

} // namespace
} // namespace CardGridOverview
