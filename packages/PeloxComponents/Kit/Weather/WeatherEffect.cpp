/*
 * Names the weather looks and the service's conditions, maps conditions to looks, and paints
 * single frames of a look. A condition's wire name is parsed, mapped to a look or to none, and the
 * look is handed to paintWeatherFrame(), which clips to the area and picks the matching painter.
 * No particle state is kept between frames: a streak, flake or fog band gets its place from its
 * index, a hash of that index and the elapsed time, so the same time and area give the same
 * picture. Lightning brightness and the bolt's position share one 5.5-second cycle.
 */
#include "PeloxComponents/Kit/Weather/WeatherEffect.h"

#include "platform/Symbols/SymbolLiteral.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVarLengthArray>

#include <cmath>
#include <numbers>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

// These strings are also what weatherEffectFromRawValue() matches against, so renaming one changes
// what can be read back. The switch has no default, which lets the compiler warn when a look is
// added without a name; the empty result is left for values outside the enum.
QString rawValue(WeatherEffect effect) {
    switch (effect) {
    case WeatherEffect::rain:
        return QStringLiteral("rain");
    case WeatherEffect::storm:
        return QStringLiteral("storm");
    case WeatherEffect::snow:
        return QStringLiteral("snow");
    case WeatherEffect::fog:
        return QStringLiteral("fog");
    case WeatherEffect::sunny:
        return QStringLiteral("sunny");
    }
    return {};
}

// Searches by calling rawValue() on the listed looks, so the spellings live in one place. A look
// missing from allWeatherEffects could be written but not read back.
std::optional<WeatherEffect> weatherEffectFromRawValue(const QString& text) {
    for (const WeatherEffect effect : allWeatherEffects) {
        if (rawValue(effect) == text) {
            return effect;
        }
    }
    return std::nullopt;
}

// Text for people, translated at the moment of the call, so it must not be stored or compared as
// an identifier. The strings stay literal so that Qt's translation tools can extract them.
QString displayName(WeatherEffect effect) {
    switch (effect) {
    case WeatherEffect::rain:
        return QCoreApplication::translate("WeatherEffect", "Rain");
    case WeatherEffect::storm:
        return QCoreApplication::translate("WeatherEffect", "Storm");
    case WeatherEffect::snow:
        return QCoreApplication::translate("WeatherEffect", "Snow");
    case WeatherEffect::fog:
        return QCoreApplication::translate("WeatherEffect", "Fog");
    case WeatherEffect::sunny:
        return QCoreApplication::translate("WeatherEffect", "Sunny");
    }
    return {};
}

QString symbolName(WeatherEffect effect) {
    switch (effect) {
    case WeatherEffect::rain:
        return QString::fromLatin1("cloud.rain.fill"_symbol);
    case WeatherEffect::storm:
        return QString::fromLatin1("cloud.bolt.rain.fill"_symbol);
    case WeatherEffect::snow:
        return QString::fromLatin1("snowflake"_symbol);
    case WeatherEffect::fog:
        return QString::fromLatin1("cloud.fog.fill"_symbol);
    case WeatherEffect::sunny:
        return QString::fromLatin1("sun.max.fill"_symbol);
    }
    return {};
}

namespace {

using Condition = WeatherCondition;

// Indexed by the enum's value, so the order must follow WeatherCondition exactly: drizzle is value
// 6 and its name sits at index 6. Too many names fail to compile, but too few would leave null
// pointers at the end.
constexpr std::array<const char*, weatherConditionCount> weatherConditionNames{
    "blizzard",     "blowingDust", "blowingSnow",  "breezy",       "clear",      "cloudy",
    "drizzle",      "flurries",    "foggy",        "freezingDrizzle", "freezingRain", "frigid",
    "hail",         "haze",        "heavyRain",    "heavySnow",    "hot",        "hurricane",
    "isolatedThunderstorms", "mostlyClear", "mostlyCloudy", "partlyCloudy", "rain", "scatteredThunderstorms",
    "sleet",        "smoky",       "snow",         "strongStorms", "sunFlurries", "sunShowers",
    "thunderstorms", "tropicalStorm", "windy",     "wintryMix"};

// A repeatable number in [0, 1) for particle `index` and stream `salt`.
double weatherNoise(int index, int salt) {
    // Unsigned arithmetic wraps at 32 bits by definition, which the mixing relies on. The added
    // constant matters for index 0 with salt 0: without it the bits would start at zero, and the
    // shifts and multiplications below would keep them zero.
    auto bits = static_cast<quint32>(index) * 747796405U + static_cast<quint32>(salt) * 2891336453U + 12345U;
    bits ^= bits >> 16;
    bits *= 0x7feb352dU;
    bits ^= bits >> 15;
    bits *= 0x846ca68bU;
    bits ^= bits >> 16;
    // The divisor is 2 to the 32nd, so the largest value, 4294967295, still lands just below 1.
    return static_cast<double>(bits) / 4294967296.0;
}

// fmod() keeps the sign of its first argument, so negative values are moved up by one span: with a
// span of 200, 430 becomes 30 and -30 becomes 170. The span must be above zero, which
// paintWeatherFrame() ensures by returning early on an empty area.
double weatherWrap(double value, double span) {
    const double wrapped = std::fmod(value, span);
    return wrapped < 0 ? wrapped + span : wrapped;
}

void paintWeatherRain(QPainter& painter, const QRectF& area, double elapsed, int streaks, int alpha) {
    painter.fillRect(area, QColor(18, 28, 48, 46));
    // The inline room of 256 covers the 140 streaks of rain and the 200 of a storm, so a frame
    // needs no heap allocation for them.
    QVarLengthArray<QLineF, 256> lines;
    constexpr double slant = 0.18;
    for (int index = 0; index < streaks; ++index) {
        // The second argument picks an independent stream, so length, speed and the two start
        // positions don't move together. The painters here use separate salts: 0 to 3 for rain, 7
        // and 8 for lightning, 10 to 14 for snow, 20 and 21 for fog.
        const double length = 12 + 18 * weatherNoise(index, 2);
        const double speed = 520 + 380 * weatherNoise(index, 3);
        // The streak's own length is added so that it wraps out of sight. In an area 400 high, a
        // streak of 20 has a span of 420, and its upper end runs from 20 above the top to the
        // bottom edge.
        const double span = area.height() + length;
        const double y = area.top() + weatherWrap(weatherNoise(index, 1) * span + speed * elapsed, span) - length;
        // The drop shifts left by 0.18 pixel for each pixel it falls, the same slant the line is
        // drawn with, so it travels along its own direction: 100 pixels down means 18 to the left.
        const double x = area.left() + weatherWrap(weatherNoise(index, 0) * area.width() - slant * (y - area.top()),
                                                   area.width());
        lines.append(QLineF(x, y, x - slant * length, y + length));
    }
    // A cosmetic one-pixel pen takes the painter's fast line path.
    QPen streak(QColor(220, 230, 255, alpha), 1, Qt::SolidLine, Qt::FlatCap);
    streak.setCosmetic(true);
    painter.setPen(streak);
    painter.drawLines(lines.constData(), static_cast<int>(lines.size()));
}

void paintWeatherLightning(QPainter& painter, const QRectF& area, double elapsed) {
    const double intensity = lightningIntensity(elapsed);
    if (intensity <= 0) {
        return;
    }
    painter.save();
    // Screen blending can only lighten what is already painted, so the flash brightens the rain
    // and the view instead of covering them.
    painter.setCompositionMode(QPainter::CompositionMode_Screen);
    painter.fillRect(area, QColor(200, 210, 255, static_cast<int>(std::lround(110 * intensity))));
    // One jagged bolt per cycle, placed by the cycle's number.
    const int cycle = static_cast<int>(std::floor(elapsed / 5.5));
    QPainterPath bolt;
    // Starts between a quarter and three quarters of the width.
    double x = area.left() + area.width() * (0.25 + 0.5 * weatherNoise(cycle, 7));
    double y = area.top();
    bolt.moveTo(x, y);
    // Seven steps of 9 % take the bolt 63 % of the way down, and each one moves at most 6 % of the
    // width sideways. The factor 11 exceeds the seven steps, so cycles don't share noise: cycle 0
    // uses 0 to 6, cycle 1 uses 11 to 17.
    for (int step = 0; step < 7; ++step) {
        x += (weatherNoise(cycle * 11 + step, 8) - 0.5) * area.width() * 0.12;
        y += area.height() * 0.09;
        bolt.lineTo(x, y);
    }
    painter.setPen(QPen(QColor(255, 255, 255, static_cast<int>(std::lround(230 * intensity))), 2.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(bolt);
    painter.restore();
}

void paintWeatherSnow(QPainter& painter, const QRectF& area, double elapsed) {
    painter.fillRect(area, QColor(235, 242, 255, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 215));
    constexpr int flakes = 140;
    for (int index = 0; index < flakes; ++index) {
        const double radius = 1.2 + 2.6 * weatherNoise(index, 12);
        const double speed = 26 + 40 * weatherNoise(index, 13);
        // A flake's centre runs from one radius above the top to one radius below the bottom, so
        // it is out of sight when it wraps.
        const double span = area.height() + 2 * radius;
        const double y = area.top() + weatherWrap(weatherNoise(index, 11) * span + speed * elapsed, span) - radius;
        // Adding the index shifts the phase, so the flakes don't swing in step. The sway reaches
        // 14 pixels either way, and the wrap below brings a flake that leaves one side back in at
        // the other.
        const double sway = 14 * std::sin(elapsed * (0.6 + weatherNoise(index, 14)) + index);
        const double x = area.left() + weatherWrap(weatherNoise(index, 10) * area.width() + sway, area.width());
        painter.drawEllipse(QPointF(x, y), radius, radius);
    }
}

void paintWeatherFog(QPainter& painter, const QRectF& area, double elapsed) {
    painter.fillRect(area, QColor(210, 215, 222, 60));
    constexpr int bands = 4;
    for (int band = 0; band < bands; ++band) {
        const double height = area.height() * (0.28 + 0.12 * weatherNoise(band, 20));
        const double centre = area.top() + area.height() * (0.15 + 0.7 * weatherNoise(band, 21)) +
                              area.height() * 0.05 * std::sin(elapsed * 0.25 + band * 1.7);
        const QRectF strip(area.left(), centre - height / 2, area.width(), height);
        QLinearGradient gradient(strip.topLeft(), strip.bottomLeft());
        // The sine is scaled to 0 to 1 first, so the middle of a band breathes between alpha 70
        // and 110.
        const int alpha = static_cast<int>(70 + 40 * (0.5 + 0.5 * std::sin(elapsed * 0.4 + band)));
        gradient.setColorAt(0, QColor(235, 238, 242, 0));
        gradient.setColorAt(0.5, QColor(235, 238, 242, alpha));
        gradient.setColorAt(1, QColor(235, 238, 242, 0));
        // A band may reach outside the area: centred at 10 % with a height of 40 %, it starts 10 %
        // above the top. Only the fill is cut; the gradient stays tied to the whole strip, so the
        // shading doesn't shift.
        painter.fillRect(strip.intersected(area), gradient);
    }
}

void paintWeatherSun(QPainter& painter, const QRectF& area, double elapsed) {
    const QPointF sun(area.right() - area.width() * 0.18, area.top() + area.height() * 0.12);
    // Scaled from the diagonal, so the light keeps its proportions in other sizes. An area of 400
    // by 300 has a diagonal of 500, a reach of 375 and a glow radius of 225.
    const double reach = std::hypot(area.width(), area.height()) * 0.75;
    // The glow fades out well inside the rays' reach; only its disc is filled.
    const double glowRadius = reach * 0.6;
    QRadialGradient glow(sun, glowRadius);
    const double pulse = 0.5 + 0.5 * std::sin(elapsed * 0.8);
    glow.setColorAt(0, QColor(255, 236, 170, static_cast<int>(120 + 30 * pulse)));
    glow.setColorAt(0.45, QColor(255, 210, 120, 40));
    glow.setColorAt(1, QColor(255, 200, 120, 0));
    painter.fillRect(QRectF(sun.x() - glowRadius, sun.y() - glowRadius, 2 * glowRadius, 2 * glowRadius).intersected(area),
                     glow);
    // The faint rays as one shape, without antialiasing: their edges are
    // too soft to show it, and the fill stays one pass.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath rays;
    constexpr int rayCount = 12;
    const double turn = elapsed * 0.08;
    for (int ray = 0; ray < rayCount; ++ray) {
        // Twelve rays stand 30 degrees apart, each 0.1 radian or nearly 6 degrees wide, so they
        // meet only at the sun and one fill gives them an even tint. At 0.08 radian a second the
        // pattern looks the same again after about 6.5 seconds.
        const double angle = turn + ray * 2 * std::numbers::pi / rayCount;
        const double half = 0.05;
        rays.moveTo(sun);
        rays.lineTo(sun + QPointF(std::cos(angle - half), std::sin(angle - half)) * reach);
        rays.lineTo(sun + QPointF(std::cos(angle + half), std::sin(angle + half)) * reach);
        rays.closeSubpath();
    }
    painter.fillPath(rays, QColor(255, 245, 210, 30));
    painter.restore();
}

} // namespace

// The value is used as an index without a check, so it must be a real enumerator.
QString rawValue(WeatherCondition condition) {
    return QString::fromLatin1(weatherConditionNames[static_cast<std::size_t>(condition)]);
}

std::optional<WeatherCondition> weatherConditionFromRawValue(const QString& text) {
    for (int index = 0; index < weatherConditionCount; ++index) {
        if (text == QLatin1String(weatherConditionNames[static_cast<std::size_t>(index)])) {
            // The cast is valid because the enumerators run without gaps from 0 and the count is
            // the last one plus one.
            return static_cast<WeatherCondition>(index);
        }
    }
    return std::nullopt;
}

// Conditions without a look are listed by name instead of falling to a default, so a newly added
// one can draw a compiler warning and be decided on.
std::optional<WeatherEffect> weatherEffect(WeatherCondition condition) {
    switch (condition) {
    case Condition::drizzle:
    case Condition::freezingDrizzle:
    case Condition::freezingRain:
    case Condition::heavyRain:
    case Condition::rain:
    case Condition::sunShowers:
        return WeatherEffect::rain;
    case Condition::hurricane:
    case Condition::isolatedThunderstorms:
    case Condition::scatteredThunderstorms:
    case Condition::strongStorms:
    case Condition::thunderstorms:
    case Condition::tropicalStorm:
        return WeatherEffect::storm;
    case Condition::blizzard:
    case Condition::blowingSnow:
    case Condition::flurries:
    case Condition::frigid:
    case Condition::hail:
    case Condition::heavySnow:
    case Condition::sleet:
    case Condition::snow:
    case Condition::wintryMix:
        return WeatherEffect::snow;
    case Condition::foggy:
    case Condition::haze:
    case Condition::smoky:
        return WeatherEffect::fog;
    case Condition::clear:
    case Condition::hot:
    case Condition::mostlyClear:
    case Condition::partlyCloudy:
        return WeatherEffect::sunny;
    case Condition::blowingDust:
    case Condition::breezy:
    case Condition::cloudy:
    case Condition::mostlyCloudy:
    case Condition::sunFlurries:
    case Condition::windy:
        return std::nullopt;
    }
    return std::nullopt;
}

double lightningIntensity(double elapsedSeconds) {
    // Written as a negated comparison so that NaN is turned away together with negative times.
    if (!(elapsedSeconds >= 0)) {
        return 0;
    }
    const double phase = std::fmod(elapsedSeconds, 5.5);
    // Half a sine wave: 0 at both ends of the flash and 1 in the middle. At 5.56 seconds the phase
    // is 0.06, the middle of the first flash, giving 1; at phase 0.29 the second peaks at 0.7.
    // From 0.38 to the end of the cycle it stays dark.
    const auto flash = [phase](double start, double length) {
        if (phase < start || phase > start + length) {
            return 0.0;
        }
        return std::sin((phase - start) / length * std::numbers::pi);
    };
    return std::max(flash(0.0, 0.12), 0.7 * flash(0.2, 0.18));
}

void paintWeatherFrame(QPainter& painter, const QRectF& area, WeatherEffect effect, double elapsedSeconds) {
    if (area.isEmpty()) {
        return;
    }
    // NaN, infinite and negative times are drawn as the first frame, so the painters below can
    // count on a finite time of at least 0.
    const double elapsed = std::isfinite(elapsedSeconds) ? std::max(0.0, elapsedSeconds) : 0.0;
    painter.save();
    // Intersecting keeps a clip the caller has already set. The clip is needed because streaks,
    // flakes and rays are drawn past the area's edges.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (effect) {
    case WeatherEffect::rain:
        paintWeatherRain(painter, area, elapsed, 140, 120);
        break;
    case WeatherEffect::storm:
        paintWeatherRain(painter, area, elapsed, 200, 140);
        // After the rain, so that the flash lightens the streaks as well.
        paintWeatherLightning(painter, area, elapsed);
        break;
    case WeatherEffect::snow:
        paintWeatherSnow(painter, area, elapsed);
        break;
    case WeatherEffect::fog:
        paintWeatherFog(painter, area, elapsed);
        break;
    case WeatherEffect::sunny:
        paintWeatherSun(painter, area, elapsed);
        break;
    }
    painter.restore();
}

} // namespace PeloxComponents::Kit
