/*
 * Converts gradient stops between colours and stored hex text, edits stop lists and does the angle
 * arithmetic, all without widgets or changing state. Loading drops unreadable texts and may refuse
 * the whole list, while saving writes one text for each stop. The list functions take their list
 * by value and return the result, so the caller has to assign it back.
 */
#include "SettingsKit/Parts/GradientModel.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace SettingsKit {

namespace {

// The same colour as GradientStops::fallbackHex, written a second time; the two have to change
// together.
const QColor systemBlue = QColor::fromRgb(0x00, 0x7A, 0xFF);
const QColor systemPurple = QColor::fromRgb(0xAF, 0x52, 0xDE);

// Accepts ASCII digits and letters only and gives -1 for the rest, which the parser uses as its
// end mark.
int hexDigit(QChar character) {
    const char16_t c = character.unicode();
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

int component(double value) {
    // The clamp keeps the result within two hex digits, as colours in extended RGB can lie outside
    // 0 to 1. A value of 0.5 gives 127.5, rounded to 128, or "80".
    return static_cast<int>(std::round(std::clamp(value, 0.0, 1.0) * 255.0));
}

} // namespace

QList<QColor> GradientStops::initial() {
    return {systemBlue, systemPurple};
}

std::optional<QString> gradientHexString(const QColor& color) {
    if (!color.isValid()) {
        return std::nullopt;
    }
    // Converts colours held in another model, such as HSV, before the components are read. Padding
    // to two digits keeps the length fixed: 0, 122, 255 gives "#007AFF".
    const QColor rgb = color.toRgb();
    return QStringLiteral("#%1%2%3")
        .arg(component(rgb.redF()), 2, 16, QLatin1Char('0'))
        .arg(component(rgb.greenF()), 2, 16, QLatin1Char('0'))
        .arg(component(rgb.blueF()), 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<QColor> gradientColor(const QString& text) {
    QString cleaned = text.trimmed();
    cleaned.remove(QLatin1Char('#'));
    qsizetype position = 0;
    // Removing "#" can expose new leading space, as in "# 007AFF", which the first trim could not
    // reach.
    while (position < cleaned.size() && cleaned.at(position).isSpace()) {
        ++position;
    }
    // The prefix is skipped only when a hex digit follows. A bare "0x" is thus read as the digit
    // 0, ended by the "x", and gives black instead of no colour.
    if (position + 1 < cleaned.size() && cleaned.at(position) == QLatin1Char('0') &&
        (cleaned.at(position + 1) == QLatin1Char('x') || cleaned.at(position + 1) == QLatin1Char('X')) &&
        position + 2 < cleaned.size() && hexDigit(cleaned.at(position + 2)) >= 0) {
        position += 2;
    }
    std::uint64_t value = 0;
    bool readDigit = false;
    for (; position < cleaned.size(); ++position) {
        const int digit = hexDigit(cleaned.at(position));
        if (digit < 0) {
            break;
        }
        // Past sixteen digits only the low bits, which hold the colour, matter.
        value = (value << 4) | static_cast<std::uint64_t>(digit);
        readDigit = true;
    }
    if (!readDigit) {
        return std::nullopt;
    }
    // Eight digits such as "FF007AFF" lose their first two here and give the same colour as
    // "007AFF".
    return QColor::fromRgb(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                           static_cast<int>(value & 0xFF));
}

std::optional<QList<QColor>> loadedGradientStops(const QStringList& stored) {
    QList<QColor> stops;
    for (const QString& text : stored) {
        if (auto color = gradientColor(text)) {
            stops.append(*color);
        }
    }
    // The count is of readable colours, not stored texts: "#FF0000" with "zzz" leaves one and is
    // refused.
    if (stops.size() < 2) {
        return std::nullopt;
    }
    return stops;
}

QStringList savedGradientStops(const QList<QColor>& stops) {
    QStringList texts;
    for (const QColor& stop : stops) {
        // A stop that cannot be converted still gets a text, so the saved list keeps its length
        // and order.
        texts.append(gradientHexString(stop).value_or(GradientStops::fallbackHex));
    }
    return texts;
}

QList<QColor> addingGradientStop(QList<QColor> stops) {
    stops.append(stops.isEmpty() ? systemBlue : stops.last());
    return stops;
}

QList<QColor> removingGradientStop(QList<QColor> stops, qsizetype index) {
    if (index >= 0 && index < stops.size()) {
        stops.removeAt(index);
    }
    return stops;
}

GradientPoints gradientPoints(double angleDegrees) {
    const double theta = angleDegrees * std::numbers::pi / 180.0;
    // Both points lie on a circle of radius 0.5 around the centre, half a turn apart. At 45
    // degrees they are about (0.85, 0.85) and (0.15, 0.15), short of the corners.
    return {{0.5 + 0.5 * std::cos(theta), 0.5 + 0.5 * std::sin(theta)},
            {0.5 + 0.5 * std::cos(theta + std::numbers::pi), 0.5 + 0.5 * std::sin(theta + std::numbers::pi)}};
}

QString gradientAngleLabel(double angleDegrees, const QLocale& locale) {
    // Infinities and NaN become 0 here, since the clamp would let NaN through to the integer cast.
    double whole = std::isfinite(angleDegrees) ? std::trunc(angleDegrees) : 0.0;
    // A hand-edited file may hold anything; the label stays within 64 bits.
    constexpr double limit = 9.0e18;
    whole = std::clamp(whole, -limit, limit);
    return locale.toString(static_cast<qlonglong>(whole)) + QStringLiteral("\u00B0");
}

} // namespace SettingsKit
