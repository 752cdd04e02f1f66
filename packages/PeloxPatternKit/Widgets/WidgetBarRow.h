// One row of the ranked bars: its id (reported to selection), title, value
// text, the bar's length as a share of the row, an optional bar colour (the
// soft accent without one) and an optional spoken label replacing "title,
// value".
#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace PeloxPatternKit {

struct WidgetBarRow {
    QString id;
    QString title;
    QString value;
    double fraction = 0;
    std::optional<QColor> color;
    std::optional<QString> accessibilityLabel;
};

} // namespace PeloxPatternKit
