// What the read-out of a chart shows for the entry nearest the pointer: the
// entry's position in the screen's own data of the read-out series (skipped
// non-finite entries keep their positions counted), its key and the key's
// text, and one named value per series entry at that key (a candle gives
// open, high, low and close). The chart emits it with readOutChanged() and
// draws the same texts in a small box on the plot.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace ChartKit {

struct ReadOutEntry {
    QString name;
    double value = 0;
    // The value as the chart's value axis writes it.
    QString text;

    bool operator==(const ReadOutEntry&) const = default;
};

struct ReadOut {
    qsizetype index = -1;
    double key = 0;
    QString keyText;
    QList<ReadOutEntry> entries;

    bool operator==(const ReadOut&) const = default;
};

} // namespace ChartKit

Q_DECLARE_METATYPE(ChartKit::ReadOut)
