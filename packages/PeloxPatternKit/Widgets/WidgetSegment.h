// One part of a distribution, as the segment bar, the column bars and the
// distribution templates draw it: an id (the key of selection), a label, a
// value, a colour and an optional value text.
#pragma once

#include "PeloxPatternKit/Data/WidgetStrings.h"

#include <QColor>
#include <QString>

#include <optional>

namespace PeloxPatternKit {

struct WidgetSegment {
    QString id;
    QString label;
    double value = 0;
    QColor color;
    std::optional<QString> valueText;

    // The value text when given, else the value truncated to a whole number.
    QString displayValue() const {
        return valueText ? *valueText : QString::fromStdString(wholeNumberText(value));
    }
    // The label, a space and the display value.
    QString spokenLabel() const { return label + QLatin1Char(' ') + displayValue(); }
};

} // namespace PeloxPatternKit
