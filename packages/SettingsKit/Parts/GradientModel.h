// What the gradient builder computes, apart from its widgets: the stored hex
// text of a colour stop and back, loading and saving the stop list, adding and
// removing stops, the preview's start and end points for an angle, and the
// angle's label.
//
// Rules it keeps:
// - A stop is stored as "#" and six upper-case hexadecimal digits of its sRGB
//   red, green and blue (each component times 255, halves away from zero);
//   opacity is dropped. A colour with no sRGB form is stored as "#007AFF".
// - A stored text is read after trimming white space and removing every "#":
//   an optional "0x", then hexadecimal digits up to the first other character;
//   bits 16-23 are red, 8-15 green, 0-7 blue (higher bits ignored), opaque.
//   A text without a digit is skipped. No short forms: "F80" is 0x000F80.
// - Loading replaces the stops only when two or more colours result.
// - There are always at least two stops; adding is offered below six, removing
//   from three on. A stored list of more than six loads whole.
// - At angle θ the first stop lies at (0.5 + 0.5 cos θ, 0.5 + 0.5 sin θ) of the
//   preview (x leading to trailing, y top to bottom), the last at the opposite
//   point: at 0° the first stop is at the trailing edge, at 90° at the bottom.
#pragma once

#include <QColor>
#include <QList>
#include <QLocale>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

namespace SettingsKit {

struct GradientStops {
    static constexpr int maxStops = 6;
    static inline const QString fallbackHex = QStringLiteral("#007AFF");

    // The two stops a new builder starts with: system blue and purple.
    static QList<QColor> initial();
    static bool canAdd(qsizetype count) { return count < maxStops; }
    static bool canRemove(qsizetype count) { return count >= 3; }
};

std::optional<QString> gradientHexString(const QColor& color);
std::optional<QColor> gradientColor(const QString& text);

// The stops of a stored list, or nothing when fewer than two colours result.
std::optional<QList<QColor>> loadedGradientStops(const QStringList& stored);
QStringList savedGradientStops(const QList<QColor>& stops);
// A copy of the last stop appended (system blue for an empty list).
QList<QColor> addingGradientStop(QList<QColor> stops);
// Unchanged for an index outside the list.
QList<QColor> removingGradientStop(QList<QColor> stops, qsizetype index);

struct GradientPoints {
    QPointF start;
    QPointF end;
};
GradientPoints gradientPoints(double angleDegrees);

// The stored angle truncated toward zero, with a degree sign, in the user's numerals.
QString gradientAngleLabel(double angleDegrees, const QLocale& locale = QLocale());

} // namespace SettingsKit
