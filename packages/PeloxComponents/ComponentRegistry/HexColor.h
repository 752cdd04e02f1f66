// The kit's reader and writer of hex colour text, used by the brand
// configuration, the design-token files, the desktop tokens and several
// views; every caller supplies its own colour when the text gives none.
//
// colorFromHex reads the text the way the token files and the product
// settings have always been read, quirks included:
//   1. characters that are not letters, marks or digits are dropped from both
//      ends (so "#", spaces and line breaks around the value go; a "0x"
//      prefix stays, and so does anything in the middle);
//   2. a hexadecimal number is read from the start (an optional "0x"/"0X",
//      then hex digits of either case, up to the first other character);
//      no digit at all gives nothing;
//   3. the length of the whole trimmed text, not just of the digits read,
//      decides the layout: 3 is RGB (each digit × 17), 6 is RRGGBB, 8 is
//      RRGGBBAA (alpha last); any other length gives nothing.
// So "FF FF FF" (8 characters, value 0xFF) is opaque black
// (0, 0, 0, 255), "12G" is (0, 17, 34) and "0xFFFFFF" is (0, 255, 255, 255).
#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

#include <optional>

namespace PeloxComponents {

std::optional<QColor> colorFromHex(QStringView text);
inline std::optional<QColor> colorFromHex(const QString& text) { return colorFromHex(QStringView(text)); }
inline std::optional<QColor> colorFromHex(const char* text) { return colorFromHex(QString::fromUtf8(text)); }

// "#RRGGBB" of the colour's first three components times 255, truncated
// toward zero and not clamped (an extended-range 1.5 writes "17E"); alpha is
// dropped. Nothing for an invalid colour or a component that is not a finite
// number or does not fit an integer.
std::optional<QString> colorToHex(const QColor& color);

// An opaque colour whose red, green and blue are each uniform over 0…1
// (both ends included), drawn from the system's random source.
QColor randomColor();

} // namespace PeloxComponents
