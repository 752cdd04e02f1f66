// The texts a widget paints for itself (a card's figures, a chart's axis
// labels, a gauge's ticks), which no widget property holds. The widget is
// painted alone, without its children, onto a device whose engine keeps each
// run of text and where it stands, and draws nothing; a chart is painted as
// the vectors it draws for reports.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <vector>

class QWidget;

namespace Screens::PaintedText {

struct Run {
    QString text;
    // Where the run stands, in the widget's coordinates: its advance from
    // the pen position, from the font's ascent to its descent.
    QRectF rect;
    // The part of the widget the painter could draw on when the run was
    // painted (the widget's rect when nothing narrower was set).
    QRectF drawable;
    // The pen the run was written with (invalid when the pen is not one
    // solid colour, a gradient's text), and its size in device pixels and
    // weight, which tell large text from small.
    QColor colour;
    qreal pixelSize = 0;
    bool bold = false;
};

std::vector<Run> runs(QWidget& widget);

} // namespace Screens::PaintedText
