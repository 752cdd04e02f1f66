#include "CardGridKit/Overview/WeatherCardModel.h"

#include <algorithm>
#include <cctype>

#include "CardGridKit/CatalogDefinitions.h"

namespace CardGridOverview {

const WeatherCardData& WeatherCardData::sample() {
    static const WeatherCardData data{"cloud.sun.fill", "72°", "Partly Cloudy", "San Francisco", "78°", "61°"};
    return data;
}

WeatherTint weatherTint(std::string_view conditionSymbol) {
    std::string lower(conditionSymbol);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto has = [&](std::string_view word) { return lower.find(word) != std::string::npos; };
    if (has("sun") || has("clear")) return WeatherTint::warning;
    if (has("rain") || has("drizzle") || has("snow")) return WeatherTint::info;
    if (has("bolt") || has("thunder")) return WeatherTint::warning;
    if (has("cloud") || has("moon")) return WeatherTint::secondaryText;
    return WeatherTint::brandPrimary;
}

std::string weatherTemperatureText(const WeatherCardData& data) {
    return data.temperature.empty() ? "—" : data.temperature;
}

std::string weatherAccessibilitySummary(const WeatherCardData& data) {
    std::string summary = "Weather";
    const auto add = [&](const std::string& prefix, const std::string& value) {
        if (!value.empty()) summary += ", " + prefix + value;
    };
    add("in ", data.cityName);
    add("", data.temperature);
    add("", data.conditionLabel);
    add("high ", data.highTemp);
    add("low ", data.lowTemp);
    return summary;
}

CardGridKit::CardDefinition weatherCardDefinition() { return CardGridKit::WeatherCardDefinition(); }

} // namespace CardGridOverview

namespace CardGridOverview {

std::vector<SkyHourPoint> SkyHourPoint::sampleHourly() {
    return {{"1", "Now", "cloud.sun.fill", "72°"}, {"2", "2p", "sun.max.fill", "74°"},
            {"3", "3p", "sun.max.fill", "75°"},    {"4", "4p", "cloud.sun.fill", "73°"},
            {"5", "5p", "cloud.fill", "70°"},      {"6", "6p", "cloud.moon.fill", "66°"}};
}

std::vector<SkyHourPoint> shownHours(const std::vector<SkyHourPoint>& hourly) {
    return {hourly.begin(), hourly.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(hourly.size(), 6))};
}

std::string weatherSkyAccessibilitySummary(const WeatherCardData& data) {
    std::string summary = "Weather";
    for (const std::string* part : {&data.cityName, &data.temperature, &data.conditionLabel}) {
        if (part->empty()) continue;
        summary += ", ";
        if (part == &data.cityName) summary += "in ";
        summary += *part;
    }
    return summary;
}

} // namespace CardGridOverview

namespace CardGridOverview {

const CombinedInsightData& CombinedInsightData::sample() {
    static const CombinedInsightData data{"Good afternoon", WeatherCardData::sample(), SkyHourPoint::sampleHourly(), 12,
                                          "Instrument chrome for every dashboard card", "Lantern"};
    return data;
}

std::string streakText(std::int64_t days) { return std::to_string(days) + " day streak"; }

std::string combinedInsightSummary(const CombinedInsightData& data) {
    return data.greeting + ". " + data.weather.conditionLabel + ", " + data.weather.temperature + ". " +
           streakText(data.streakDays) + ". Idea: " + data.ideaTitle;
}

std::vector<SkyHourPoint> insightHours(const std::vector<SkyHourPoint>& hourly) {
    return {hourly.begin(), hourly.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(hourly.size(), 4))};
}

} // namespace CardGridOverview
