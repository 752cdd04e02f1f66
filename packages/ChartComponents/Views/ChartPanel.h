#pragma once

// The titled card every report chart but the performance level bar puts its
// body in: the title in the headline font, the subtitle in the callout font,
// then the content across the full width, padded by the theme's medium
// spacing on a rounded card of its secondary background.

#include <optional>

#include <QRectF>
#include <QString>

#include "PeloxComponents/Theme/ResolvedTheme.h"

class QPainter;

namespace ChartComponents {

// Paints the card and its texts into `rect` and returns the content's rectangle.
QRectF paintChartPanel(QPainter& painter, const QRectF& rect, const PeloxComponents::ResolvedTheme& theme,
                       const std::optional<QString>& title, const std::optional<QString>& subtitle);

// A line of plain text at `top`; returns its height.
double paintTextLine(QPainter& painter, const QString& text, const QFont& font, const QColor& color, double left,
                     double top, double width, Qt::Alignment alignment = Qt::AlignLeft);

} // namespace ChartComponents
