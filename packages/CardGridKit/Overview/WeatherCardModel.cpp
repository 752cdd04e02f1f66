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
