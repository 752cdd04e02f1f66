#pragma once

// The weather card's record and what it shows: six display texts the host
// formatted, the colour role of the condition symbol, the temperature text
// and the spoken summary.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CardGridKit/CardDefinition.h"

namespace CardGridOverview {

struct WeatherCardData {
    std::string conditionSymbol;
    std::string temperature;
    std::string conditionLabel;
    std::string cityName;
    std::string highTemp;
    std::string lowTemp;

    bool operator==(const WeatherCardData&) const = default;
    static const WeatherCardData& sample();
};

// Which theme colour tints the condition symbol.
enum class WeatherTint { warning, info, secondaryText, brandPrimary };
WeatherTint weatherTint(std::string_view conditionSymbol);

// The temperature, or "—" when it is not known.
std::string weatherTemperatureText(const WeatherCardData& data);
// "Weather, in San Francisco, 72°, Partly Cloudy, high 78°, low 61°".
std::string weatherAccessibilitySummary(const WeatherCardData& data);

// The catalogue entry ("cardgridkit.overview.weather").
CardGridKit::CardDefinition weatherCardDefinition();

} // namespace CardGridOverview

namespace CardGridOverview {

// One entry of the hourly forecast strip.
struct SkyHourPoint {
    std::string id;
    std::string label;
    std::string conditionSymbol;
    std::string temperature;
    bool operator==(const SkyHourPoint&) const = default;
    // Now, 2p … 6p; a new list on each call.
    static std::vector<SkyHourPoint> sampleHourly();
};

// The first six entries (all of them when there are fewer).
std::vector<SkyHourPoint> shownHours(const std::vector<SkyHourPoint>& hourly);
// "Weather, in San Francisco, 72°, Partly Cloudy": high, low and hours are not spoken.
std::string weatherSkyAccessibilitySummary(const WeatherCardData& data);

} // namespace CardGridOverview

namespace CardGridOverview {

// The "My Day" card's record: a greeting, the weather and its hours, a streak
// and an idea in the spotlight.
struct CombinedInsightData {
    std::string greeting;
    WeatherCardData weather;
    std::vector<SkyHourPoint> hourly;
    std::int64_t streakDays = 0;
    std::string ideaTitle;
    std::string ideaProject;

    bool operator==(const CombinedInsightData&) const = default;
    static const CombinedInsightData& sample();
};

// "12 day streak".
std::string streakText(std::int64_t days);
// "Good afternoon. Partly Cloudy, 72°. 12 day streak. Idea: …", empty fields as they are.
std::string combinedInsightSummary(const CombinedInsightData& data);
// The first four hours.
std::vector<SkyHourPoint> insightHours(const std::vector<SkyHourPoint>& hourly);

} // namespace CardGridOverview
