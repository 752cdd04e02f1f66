// The weather looks the kit can lay over a view: rain, a thunderstorm with
// lightning, snow, fog and sunshine, each with a title and a symbol, and the
// mapping from the weather service's conditions onto them (a condition with
// no look maps to none). paintWeatherFrame() draws one frame of a look with
// QPainter over an area, at a time in seconds since the look started; the
// drawing is a pure function of the size and the time, so a frame can be
// tested and measured on its own.
#pragma once

#include <QRectF>
#include <QString>

#include <array>
#include <optional>

class QPainter;

namespace PeloxComponents::Kit {

enum class WeatherEffect { rain, storm, snow, fog, sunny };

inline constexpr std::array<WeatherEffect, 5> allWeatherEffects{WeatherEffect::rain, WeatherEffect::storm,
                                                                WeatherEffect::snow, WeatherEffect::fog,
                                                                WeatherEffect::sunny};

QString rawValue(WeatherEffect effect);
// Exact and case-sensitive: "rain" is rain, "Rain" is none.
std::optional<WeatherEffect> weatherEffectFromRawValue(const QString& text);
QString displayName(WeatherEffect effect);
QString symbolName(WeatherEffect effect);

// The weather service's condition types, by their wire names.
enum class WeatherCondition {
    blizzard,
    blowingDust,
    blowingSnow,
    breezy,
    clear,
    cloudy,
    drizzle,
    flurries,
    foggy,
    freezingDrizzle,
    freezingRain,
    frigid,
    hail,
    haze,
    heavyRain,
    heavySnow,
    hot,
    hurricane,
    isolatedThunderstorms,
    mostlyClear,
    mostlyCloudy,
    partlyCloudy,
    rain,
    scatteredThunderstorms,
    sleet,
    smoky,
    snow,
    strongStorms,
    sunFlurries,
    sunShowers,
    thunderstorms,
    tropicalStorm,
    windy,
    wintryMix,
};

inline constexpr int weatherConditionCount = static_cast<int>(WeatherCondition::wintryMix) + 1;

QString rawValue(WeatherCondition condition);
// Exact; a name the service may add later is none.
std::optional<WeatherCondition> weatherConditionFromRawValue(const QString& text);

// The look of a condition; none for conditions without one.
std::optional<WeatherEffect> weatherEffect(WeatherCondition condition);

// The brightness of the storm's lightning, 0 to 1, at `elapsed` seconds: a
// double flash at the start of every 5.5-second cycle, dark in between.
double lightningIntensity(double elapsedSeconds);

// One frame of `effect` over `area` at `elapsed` seconds.
void paintWeatherFrame(QPainter& painter, const QRectF& area, WeatherEffect effect, double elapsedSeconds);

} // namespace PeloxComponents::Kit
