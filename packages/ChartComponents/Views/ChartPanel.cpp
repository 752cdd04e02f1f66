/*
 * Paints a chart's rounded card with its optional heading lines and returns the area left for the
 * plot. A running y moves down by each painted line's height plus a gap, so the chart starts right
 * below whatever was shown.
 */
#include "ChartComponents/Views/ChartPanel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace ChartComponents {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

// Returns the line height so that callers can stack lines; the painter keeps the font and pen set
// here.
double paintTextLine(QPainter& painter, const QString& text, const QFont& font, const QColor& color, double left,
                     double top, double width, Qt::Alignment alignment) {
    // Measuring against the painter's device keeps height and elision in step with its resolution.
    const QFontMetricsF metrics(font, painter.device());
    const double height = metrics.height();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(left, top, width, height), alignment | Qt::AlignVCenter | Qt::TextSingleLine,
                     metrics.elidedText(text, Qt::ElideRight, width));
    return height;
}

QRectF paintChartPanel(QPainter& painter, const QRectF& rect, const PeloxComponents::ResolvedTheme& theme,
                       const std::optional<QString>& title, const std::optional<QString>& subtitle) {
    const double padding = theme.layout().spacingMedium();
    const double spacing = theme.layout().spacingSmall();
    const double radius = theme.corners().medium();
    QPainterPath card;
    card.addRoundedRect(rect, radius, radius);
    // Save and restore confine the antialiasing hint to the card.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(card, theme.color(ColorRole::secondaryBackground));
    painter.restore();

    const QRectF inner = rect.adjusted(padding, padding, -padding, -padding);
    double y = inner.top();
    if (title) {
        y += paintTextLine(painter, *title, theme.font(FontRole::headline), theme.color(ColorRole::primaryText),
                           inner.left(), y, inner.width());
        // The gap is added only with its line, so a missing title leaves no empty band.
        y += spacing;
    }
    if (subtitle) {
        y += paintTextLine(painter, *subtitle, theme.font(FontRole::callout), theme.color(ColorRole::secondaryText),
                           inner.left(), y, inner.width());
        y += spacing;
    }
    // On a card too short for its headings the height stops at zero instead of going negative.
    return QRectF(inner.left(), y, inner.width(), std::max(0.0, inner.bottom() - y));
}

} // namespace ChartComponents
