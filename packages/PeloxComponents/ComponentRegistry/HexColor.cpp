#include "PeloxComponents/ComponentRegistry/HexColor.h"

#include <QRandomGenerator>
#include <QRgba64>
#include <QTextBoundaryFinder>

#include <cmath>
#include <cstdint>
#include <limits>

namespace PeloxComponents {

namespace {

bool hexColorKeepsCodePoint(char32_t codePoint) {
    return QChar::isLetterOrNumber(codePoint) || QChar::isMark(codePoint);
}

// The code point that starts at `index`, and how many UTF-16 units it takes.
std::pair<char32_t, qsizetype> hexColorCodePointAt(QStringView text, qsizetype index) {
    const QChar unit = text[index];
    if (unit.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
        return {QChar::surrogateToUcs4(unit, text[index + 1]), 2};
    }
    return {unit.unicode(), 1};
}

std::pair<char32_t, qsizetype> hexColorCodePointBefore(QStringView text, qsizetype end) {
    const QChar unit = text[end - 1];
    if (unit.isLowSurrogate() && end >= 2 && text[end - 2].isHighSurrogate()) {
        return {QChar::surrogateToUcs4(text[end - 2], unit), 2};
    }
    return {unit.unicode(), 1};
}

int hexColorDigit(QChar character) {
    const char16_t unit = character.unicode();
    if (unit >= u'0' && unit <= u'9') return unit - u'0';
    if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
    return -1;
}

// What a user counts as characters: grapheme clusters (the ASCII case, by far
// the common one, is one unit each).
qsizetype hexColorCharacterCount(QStringView text) {
    bool ascii = true;
    for (const QChar unit : text) {
        if (unit.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.toString());
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0) ++count;
    return count;
}

} // namespace

std::optional<QColor> colorFromHex(QStringView text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last) {
        const auto [codePoint, width] = hexColorCodePointAt(text, first);
        if (hexColorKeepsCodePoint(codePoint)) break;
        first += width;
    }
    while (last > first) {
        const auto [codePoint, width] = hexColorCodePointBefore(text, last);
        if (hexColorKeepsCodePoint(codePoint)) break;
        last -= width;
    }
    const QStringView trimmed = text.sliced(first, last - first);

    qsizetype position = 0;
    if (trimmed.size() >= 3 && trimmed[0] == u'0' && (trimmed[1] == u'x' || trimmed[1] == u'X') &&
        hexColorDigit(trimmed[2]) >= 0) {
        position = 2;
    }
    std::uint64_t value = 0;
    bool readDigit = false;
    for (; position < trimmed.size(); ++position) {
        const int digit = hexColorDigit(trimmed[position]);
        if (digit < 0) break;
        readDigit = true;
        // A number too large for 64 bits reads as the largest one, as the
        // platform scanner does; such a text is too long to be a colour anyway.
        value = value > (std::numeric_limits<std::uint64_t>::max() >> 4) ? std::numeric_limits<std::uint64_t>::max()
                                                                         : value * 16 + static_cast<unsigned>(digit);
    }
    if (!readDigit) return std::nullopt;

    const auto channel = [value](int shift, std::uint64_t mask) { return static_cast<int>((value >> shift) & mask); };
    switch (hexColorCharacterCount(trimmed)) {
    case 3:
        return QColor(channel(8, 0xF) * 17, channel(4, 0xF) * 17, channel(0, 0xF) * 17);
    case 6:
        return QColor(channel(16, 0xFF), channel(8, 0xFF), channel(0, 0xFF));
    case 8:
        return QColor(channel(24, 0xFF), channel(16, 0xFF), channel(8, 0xFF), channel(0, 0xFF));
    default:
        return std::nullopt;
    }
}

std::optional<QString> colorToHex(const QColor& color) {
    if (!color.isValid()) return std::nullopt;
    double components[3];
    if (color.spec() == QColor::ExtendedRgb) {
        components[0] = color.redF();
        components[1] = color.greenF();
        components[2] = color.blueF();
    } else {
        // The stored 16-bit channels, so a colour made from 8-bit values
        // writes those values back.
        const QRgba64 stored = color.toRgb().rgba64();
        components[0] = stored.red() / 65535.0;
        components[1] = stored.green() / 65535.0;
        components[2] = stored.blue() / 65535.0;
    }
    QString text = QStringLiteral("#");
    for (const double component : components) {
        // Truncated toward zero; the tiny allowance keeps a value that is a
        // whole number but for the double's rounding (30/255 × 255) whole.
        const double scaled = std::trunc(component * 255.0 + (component >= 0 ? 1e-9 : -1e-9));
        if (!std::isfinite(scaled) || std::abs(scaled) > 9.0e18) return std::nullopt;
        // As "%02X" of a 64-bit integer writes it.
        const auto bits = static_cast<unsigned long long>(static_cast<long long>(scaled));
        text += QString::number(bits, 16).toUpper().rightJustified(2, u'0');
    }
    return text;
}

QColor randomColor() {
    constexpr std::uint64_t steps = std::uint64_t{1} << 53;
    const auto unit = [] {
        return static_cast<double>(QRandomGenerator::system()->bounded(static_cast<quint64>(steps + 1))) / static_cast<double>(steps);
    };
    const double red = unit();
    const double green = unit();
    const double blue = unit();
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue), 1.0f);
}

} // namespace PeloxComponents
