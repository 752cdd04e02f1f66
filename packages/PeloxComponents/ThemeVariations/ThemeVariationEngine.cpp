/*
 * Derives new theme files from a base file by recalculating the light and dark hex colours in its
 * JSON form. Each public variant function supplies a rule or a rewrite; makeVariant() encodes the
 * base, lets the rewrite change the "colors" object, sets the new id and description and decodes
 * the result. Scaling and inversion work directly on RGB channels, while seasonal variants go
 * through HSL and back. Text that is no colour passes through unchanged, and a failed encode or
 * decode yields the base's colours under the new id, so callers get a file in every case and no
 * error. Nothing is shared between calls except constant key lists.
 */
#include "PeloxComponents/ThemeVariations/ThemeVariationEngine.h"

#include "PeloxComponents/DesignTokens/TokenCoding.h"

#include <QStringList>

#include <cmath>
#include <functional>

namespace PeloxComponents::ThemeVariationEngine {

namespace {

using ColorPair = std::pair<QString, QString>;
using PairRule = std::function<std::optional<ColorPair>(const QString& key, const QString& light, const QString& dark)>;

// The keys that the dark, light and high-contrast variants recalculate. A colour under any other
// key keeps the base's values, so a new colour token has to be added here to take part.
const QStringList& variationPrimaryKeys() {
    static const QStringList keys = {
        QStringLiteral("primaryBackground"), QStringLiteral("secondaryBackground"),
        QStringLiteral("tertiaryBackground"), QStringLiteral("groupedBackground"),
        QStringLiteral("secondaryGroupedBackground"), QStringLiteral("tertiaryGroupedBackground"),
        QStringLiteral("primaryText"), QStringLiteral("secondaryText"), QStringLiteral("tertiaryText"),
        QStringLiteral("quaternaryText"), QStringLiteral("placeholderText"), QStringLiteral("brandPrimary"),
        QStringLiteral("brandSecondary"), QStringLiteral("brandAccent"), QStringLiteral("success"),
        QStringLiteral("warning"), QStringLiteral("error"), QStringLiteral("info"), QStringLiteral("buttonPrimary"),
        QStringLiteral("buttonSecondary"), QStringLiteral("inputBackground"), QStringLiteral("inputBorder"),
        QStringLiteral("separator"), QStringLiteral("opaqueSeparator"), QStringLiteral("link")};
    return keys;
}

// Leaves out the text, input, separator and link colours, so a seasonal variant keeps those
// exactly as they are in the base.
const QStringList& variationSeasonalKeys() {
    static const QStringList keys = {
        QStringLiteral("primaryBackground"), QStringLiteral("secondaryBackground"),
        QStringLiteral("tertiaryBackground"), QStringLiteral("groupedBackground"),
        QStringLiteral("secondaryGroupedBackground"), QStringLiteral("tertiaryGroupedBackground"),
        QStringLiteral("brandPrimary"), QStringLiteral("brandSecondary"), QStringLiteral("brandAccent"),
        QStringLiteral("success"), QStringLiteral("warning"), QStringLiteral("error"), QStringLiteral("info"),
        QStringLiteral("buttonPrimary"), QStringLiteral("buttonSecondary")};
    return keys;
}

// Picks the keys that the dark and light variants invert instead of merely scaling; the
// high-contrast and seasonal rules do not ask.
bool isVariationTextKey(const QString& key) {
    return key == u"primaryText" || key == u"secondaryText" || key == u"tertiaryText" || key == u"quaternaryText" ||
           key == u"placeholderText";
}

// c × k, or (1 − c) × k when `invert`; the text itself when it is no colour.
QString scaledColor(const QString& text, double factor, bool invert = false) {
    const auto rgb = hexToRGB(text);
    if (!rgb) {
        return text;
    }
    // Results above 1 are allowed here, because rgbToHex() limits them. Inverting #000000 with
    // factor 0.95 gives 0.95 per channel, 242.25 of 255, and so #F2F2F2.
    const auto apply = [&](double channel) { return (invert ? 1.0 - channel : channel) * factor; };
    return rgbToHex({apply(rgb->red), apply(rgb->green), apply(rgb->blue)});
}

// Rewrites the light/dark pairs under `keys` of the file's colour JSON.
void rewriteColorPairs(Coding::Json& colors, const QStringList& keys, const PairRule& rule) {
    for (const QString& key : keys) {
        const std::string name = key.toStdString();
        const auto it = colors.find(name);
        // A key the base lacks is skipped and not created, so a variant gains no colours through
        // this function.
        if (it == colors.end() || !it->is_object()) {
            continue;
        }
        const auto light = it->find("light");
        const auto dark = it->find("dark");
        // Both sides must be present as strings, since a rule may build either result from the
        // other side. An incomplete pair stays untouched.
        if (light == it->end() || dark == it->end() || !light->is_string() || !dark->is_string()) {
            continue;
        }
        const auto result = rule(key, TokenCoding::toQString(light->get_ref<const std::string&>()),
                                 TokenCoding::toQString(dark->get_ref<const std::string&>()));
        // The whole object is replaced, so anything it held besides light and dark is dropped. A
        // rule that returns nothing leaves the pair as it was.
        if (result) {
            *it = Coding::Json{{"light", result->first.toStdString()}, {"dark", result->second.toStdString()}};
        }
    }
}

DesignTokenFile makeVariant(const DesignTokenFile& base, const std::function<void(Coding::Json&)>& rewrite,
                            const QString& idSuffix, const QString& descriptionSuffix) {
    // Prepared first, because every failure below returns it: the base's colours with the new id
    // and description. A caller cannot tell from the id whether the colours were really changed.
    DesignTokenFile fallback = base;
    // Suffixes add up when a variant serves as the base: "ocean" becomes "ocean-dark", and a light
    // variant of that "ocean-dark-light".
    fallback.id = base.id + idSuffix;
    fallback.description = base.description.value_or(QString()) + descriptionSuffix;
    auto json = encodeDesignTokenFile(base);
    if (!json || !json->is_object() || !json->contains("colors") || !(*json)["colors"].is_object()) {
        return fallback;
    }
    rewrite((*json)["colors"]);
    (*json)["id"] = fallback.id.toStdString();
    (*json)["description"] = fallback.description->toStdString();
    // The edited JSON goes through the normal decoder, so a rewrite that leaves something the
    // decoder rejects ends in the fallback and not in a broken file.
    auto decoded = decodeDesignTokenFile(*json);
    return decoded ? std::move(*decoded) : fallback;
}

// The lambda refers to keys and rule by reference, which holds because makeVariant() calls it
// before returning and does not keep it.
DesignTokenFile pairVariant(const DesignTokenFile& base, const QStringList& keys, const PairRule& rule,
                            const QString& idSuffix, const QString& descriptionSuffix) {
    return makeVariant(
        base, [&](Coding::Json& colors) { rewriteColorPairs(colors, keys, rule); }, idSuffix, descriptionSuffix);
}

// The saturation is a factor and the hue shift a fraction of the full colour circle, so 0.05 means
// 18 degrees.
struct SeasonParameters {
    double saturation;
    double hueShift;
};

SeasonParameters seasonParameters(Season season) {
    switch (season) {
    case Season::spring:
        return {1.0, 0.05};
    case Season::summer:
        return {1.1, 0.08};
    case Season::autumn:
        return {1.3, 0.12};
    case Season::winter:
        return {0.9, -0.10};
    }
    // Reached only by a value outside the enumerators; these numbers leave hue and saturation as
    // they are.
    return {1.0, 0.0};
}

} // namespace

// The word becomes part of a seasonal variant's id and is also what seasonFromRawValue() matches,
// so changing one changes new ids and stops old text from being recognised.
QString seasonRawValue(Season season) {
    switch (season) {
    case Season::spring:
        return QStringLiteral("spring");
    case Season::summer:
        return QStringLiteral("summer");
    case Season::autumn:
        return QStringLiteral("autumn");
    case Season::winter:
        return QStringLiteral("winter");
    }
    return {};
}

// Compares with the words from seasonRawValue(), so the two cannot drift apart. The match is
// exact: "spring" is found, "Spring" is not.
std::optional<Season> seasonFromRawValue(const QString& text) {
    for (const Season season : allSeasons) {
        if (seasonRawValue(season) == text) {
            return season;
        }
    }
    return std::nullopt;
}

// Capitalises the first letter for the description: autumn gives " (Autumn)", with the leading
// space that separates it from the base's text.
QString seasonSuffix(Season season) {
    const QString raw = seasonRawValue(season);
    return QStringLiteral(" (") + raw.left(1).toUpper() + raw.mid(1) + QStringLiteral(")");
}

// Accepts six characters once any # at either end is removed, so short forms such as #FFF and
// forms with alpha such as #FF000080 give nullopt.
std::optional<RGB> hexToRGB(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u'#') {
        ++begin;
    }
    while (end > begin && text.at(end - 1) == u'#') {
        --end;
    }
    const QString rest = text.mid(begin, end - begin);
    if (rest.size() != 6) {
        return std::nullopt;
    }
    qsizetype at = 0;
    while (at < rest.size() && rest.at(at).isSpace()) {
        ++at;
    }
    // An 0x prefix is skipped but has already counted towards the six characters: "0x1234" is read
    // as 1234, giving red 0, green 0x12 and blue 0x34.
    if (at + 1 < rest.size() && rest.at(at) == u'0' && (rest.at(at + 1) == u'x' || rest.at(at + 1) == u'X')) {
        at += 2;
    }
    quint64 value = 0;
    int digits = 0;
    for (; at < rest.size(); ++at) {
        const char16_t c = rest.at(at).unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9') {
            digit = c - u'0';
        } else if (c >= u'a' && c <= u'f') {
            digit = c - u'a' + 10;
        } else if (c >= u'A' && c <= u'F') {
            digit = c - u'A' + 10;
        }
        // Reading stops at the first character that is no hex digit and keeps the digits so far;
        // only text without a single leading digit is refused below.
        if (digit < 0) {
            break;
        }
        value = value * 16 + static_cast<quint64>(digit);
        ++digits;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    return RGB{static_cast<double>((value >> 16) & 0xFF) / 255.0, static_cast<double>((value >> 8) & 0xFF) / 255.0,
               static_cast<double>(value & 0xFF) / 255.0};
}

QString rgbToHex(const RGB& color) {
    const auto byte = [](double channel) {
        // Limits the channel to 0..1 before scaling, which the callers rely on, since brightening
        // and extra saturation can leave that range. The fraction is cut off, not rounded: 0.5
        // becomes 127.5 and then 7F.
        const double scaled = channel < 1.0 ? std::max(channel, 0.0) * 255.0 : 255.0;
        return static_cast<int>(std::trunc(scaled));
    };
    return QStringLiteral("#%1%2%3")
        .arg(byte(color.red), 2, 16, QLatin1Char('0'))
        .arg(byte(color.green), 2, 16, QLatin1Char('0'))
        .arg(byte(color.blue), 2, 16, QLatin1Char('0'))
        .toUpper();
}

HSL rgbToHSL(const RGB& color) {
    const double maximum = std::max({color.red, color.green, color.blue});
    const double minimum = std::min({color.red, color.green, color.blue});
    HSL result;
    result.lightness = (maximum + minimum) * 0.5;
    // Greys, black and white have no hue, and going on would divide by a difference of zero.
    if (maximum == minimum) {
        return result;
    }
    const double d = maximum - minimum;
    result.saturation = result.lightness > 0.5 ? d / (2.0 - maximum - minimum) : d / (maximum + minimum);
    double hue = 0;
    if (color.red == maximum) {
        // When red leads and blue exceeds green the quotient is negative, and adding 6 brings it
        // back onto the circle: red 1, green 0, blue 0.5 gives -0.5 + 6 = 5.5, a hue of about
        // 0.917 after the division by 6.
        hue = (color.green - color.blue) / d + (color.green < color.blue ? 6.0 : 0.0);
    } else if (color.green == maximum) {
        hue = (color.blue - color.red) / d + 2.0;
    } else {
        hue = (color.red - color.green) / d + 4.0;
    }
    result.hue = hue / 6.0;
    return result;
}

RGB hslToRGB(const HSL& color) {
    const double c = color.saturation * (1.0 - std::abs(2.0 * color.lightness - 1.0));
    const double h6 = color.hue * 6.0;
    // The inner bracket is h6 modulo 2, which makes x rise and fall across each pair of sectors.
    // For a hue of 0.25, h6 is 1.5 and x is half of c; the sector from 1 to 2 then gives green c
    // and red x.
    const double x = c * (1.0 - std::abs((h6 - 2.0 * std::trunc(h6 / 2.0)) - 1.0));
    // Added to all three channels at the end, it lifts the colour to the wanted lightness.
    const double m = color.lightness - c / 2.0;
    double r = 0;
    double g = 0;
    double b = 0;
    if (h6 >= 0 && h6 < 1) {
        r = c, g = x;
    } else if (h6 >= 1 && h6 < 2) {
        r = x, g = c;
    } else if (h6 >= 2 && h6 < 3) {
        g = c, b = x;
    } else if (h6 >= 3 && h6 < 4) {
        g = x, b = c;
    } else if (h6 >= 4 && h6 < 5) {
        r = x, b = c;
    } else {
        r = c, b = x;
    }
    return {m + r, m + g, m + b};
}

// Moves the hue and scales the saturation, keeping the lightness. In spring #FF0000 goes from hue
// 0 to 0.05, which gives green 0.3, cut to 76, and so #FF4C00.
QString seasonShift(const QString& text, Season season) {
    const auto rgb = hexToRGB(text);
    if (!rgb) {
        return text;
    }
    const auto parameters = seasonParameters(season);
    HSL hsl = rgbToHSL(*rgb);
    // fmod() keeps the sign, so winter's negative shift can fall below zero: 0.05 - 0.10 = -0.05
    // becomes 0.95 in the next step. hslToRGB() needs this, as it picks the sector from the hue.
    double hue = std::fmod(hsl.hue + parameters.hueShift, 1.0);
    if (hue < 0) {
        hue += 1.0;
    }
    hsl.hue = hue;
    // May exceed 1, as with a fully saturated colour in autumn at 1.3. The channels then leave
    // 0..1 and rgbToHex() limits them.
    hsl.saturation *= parameters.saturation;
    return rgbToHex(hslToRGB(hsl));
}

DesignTokenFile darkVariant(const DesignTokenFile& base) {
    return pairVariant(
        base, variationPrimaryKeys(),
        [](const QString& key, const QString& light, const QString& dark) -> std::optional<ColorPair> {
            if (isVariationTextKey(key)) {
                // Text crosses sides: the new light value is the inverted old dark one and the
                // reverse. The pair #000000 and #FFFFFF becomes #000000 and #F2F2F2.
                return ColorPair{scaledColor(dark, 0.95, true), scaledColor(light, 0.95, true)};
            }
            // Other colours stay on their side and only get darker; a light #FFFFFF becomes
            // #4C4C4C.
            return ColorPair{scaledColor(light, 0.3), scaledColor(dark, 0.2)};
        },
        QStringLiteral("-dark"), QStringLiteral(" (Dark Variant)"));
}

DesignTokenFile lightVariant(const DesignTokenFile& base) {
    return pairVariant(
        base, variationPrimaryKeys(),
        [](const QString& key, const QString& light, const QString& dark) -> std::optional<ColorPair> {
            if (isVariationTextKey(key)) {
                // Crosses and inverts like the dark variant but with a smaller factor: the pair
                // #000000 and #FFFFFF becomes #000000 and #4C4C4C.
                return ColorPair{scaledColor(dark, 0.3, true), scaledColor(light, 0.3, true)};
            }
            // Here the other colours cross sides too. A light #808080 turns into a dark value of
            // #E6E6E6, while black stays black because the factor only multiplies.
            return ColorPair{scaledColor(dark, 1.7), scaledColor(light, 1.8)};
        },
        QStringLiteral("-light"), QStringLiteral(" (Light Variant)"));
}

// Writes the three brand colours directly, so they are created even when the base has none. The
// given accents go into brandPrimary as they are, without a check that they are colours.
DesignTokenFile accentAdjustedVariant(const DesignTokenFile& base, const QString& lightAccent,
                                      const QString& darkAccent) {
    return makeVariant(
        base,
        [&](Coding::Json& colors) {
            const auto pair = [](const QString& light, const QString& dark) {
                return Coding::Json{{"light", light.toStdString()}, {"dark", dark.toStdString()}};
            };
            colors["brandPrimary"] = pair(lightAccent, darkAccent);
            // The derived shades move apart by side, lighter in light mode and darker in dark
            // mode. From #808080 on both sides, brandSecondary becomes #939393 and #6C6C6C, and
            // brandAccent #A6A6A6 and #595959.
            colors["brandSecondary"] = pair(scaledColor(lightAccent, 1.15), scaledColor(darkAccent, 0.85));
            colors["brandAccent"] = pair(scaledColor(lightAccent, 1.3), scaledColor(darkAccent, 0.7));
        },
        QStringLiteral("-accent"), QStringLiteral(" (Accent Adjusted)"));
}

DesignTokenFile highContrastVariant(const DesignTokenFile& base) {
    return pairVariant(
        base, variationPrimaryKeys(),
        [](const QString&, const QString& light, const QString& dark) -> std::optional<ColorPair> {
            // The same factors apply to each listed key, text included: #808080 becomes #999999 on
            // the light side and #666666 on the dark side.
            return ColorPair{scaledColor(light, 1.2), scaledColor(dark, 0.8)};
        },
        QStringLiteral("-high-contrast"), QStringLiteral(" (High Contrast)"));
}

// Shifts light and dark separately with the same season, so each keeps its own lightness. Autumn
// adds "-autumn" to the id and " (Autumn)" to the description.
DesignTokenFile seasonalVariant(const DesignTokenFile& base, Season season) {
    return pairVariant(
        base, variationSeasonalKeys(),
        [season](const QString&, const QString& light, const QString& dark) -> std::optional<ColorPair> {
            return ColorPair{seasonShift(light, season), seasonShift(dark, season)};
        },
        QStringLiteral("-") + seasonRawValue(season), seasonSuffix(season));
}

} // namespace PeloxComponents::ThemeVariationEngine
