// One column of the labelled columns: its id (reported to selection), the
// caption under it, its value text, the filled share of its plot, the fill
// colour and an optional spoken label replacing "label, value".
#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace PeloxPatternKit {

struct WidgetColumn {
    QString id;
    QString label;
    QString value;
    double fraction = 0;
    QColor color;
    std::optional<QString> accessibilityLabel;
};

} // namespace PeloxPatternKit
