/*
 * Splits the row into one WidgetItemView per column, each painting its own track, fill and text.
 * The widget itself only creates the items, reports a size and places them. Item height is worked
 * out in plotHeight() and textHeight(), while painting steps down through the same parts with its
 * own arithmetic, so a change to a gap or font must be made in both. The selection is read once,
 * at construction.
 */
#include "PeloxPatternKit/Widgets/WidgetLabeledColumns.h"

#include "PeloxPatternKit/Data/WidgetBlockGeometry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

namespace {

constexpr double labeledColumnSpacing = 8;
// Shared by painting, sizeHint() and resizeEvent(), which must agree or the text would run past
// the item's bottom edge.
constexpr double plotToText = 4;

double plotHeightFor(const DesignTheme& theme) {
    return theme.widgetMetrics().columnPlot * theme.typography.textScale();
}

// The caption alone shrinks to three quarters before it is cut.
QFont fittedCaption(const DesignTheme& theme, const QString& text, double width) {
    QFont font = theme.font(DesignTypographyRole::caption);
    const double natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural > width && natural > 0) {
        // A caption 50 wide in a 44 wide column is scaled by 0.88. One 80 wide would need 0.55,
        // stops at 0.75 and is cut with an ellipsis when drawn.
        font.setPointSizeF(font.pointSizeF() * std::max(0.75, width / natural));
    }
    return font;
}

void paintLabeledColumn(QPainter& painter, const QRectF& rect, const WidgetColumn& column, bool showsValues,
                        const DesignTheme& theme) {
    const double radius = innerCornerRadius(theme.widgetRadius, theme.widgetInset);
    const double plot = plotHeightFor(theme);
    const QRectF track(rect.left(), rect.top(), rect.width(), plot);
    // A corner cannot exceed half of either side: a track 10 wide limits a radius of 8 to 5.
    const double r = std::min({radius, track.width() / 2, track.height() / 2});
    QPainterPath trackShape;
    trackShape.addRoundedRect(track, r, r);
    painter.fillPath(trackShape, theme.fill);
    // The fill grows upwards from the track's bottom: with a plot of 60, a fraction of 0.25 gives
    // a bar 15 high that starts 45 below the top. At zero nothing is drawn over the track.
    const double fill = plot * clampFraction(column.fraction);
    if (fill > 0) {
        QPainterPath fillShape;
        // Low fills need a smaller radius still: a bar 6 high gets at most 3.
        const double fr = std::min(r, fill / 2);
        fillShape.addRoundedRect(QRectF(track.left(), track.bottom() - fill, track.width(), fill), fr, fr);
        painter.fillPath(fillShape, column.color);
    }
    double y = track.bottom() + plotToText;
    // When values are shown the caption keeps its full size, so labels match across the row, and
    // is only cut; the value below it does the shrinking instead.
    const QFont caption = showsValues ? theme.font(DesignTypographyRole::caption)
                                      : fittedCaption(theme, column.label, rect.width());
    const QFontMetricsF captionMetrics(caption);
    painter.setFont(caption);
    painter.setPen(theme.secondaryText);
    painter.drawText(QRectF(rect.left(), y, rect.width(), captionMetrics.height()), Qt::AlignLeading | Qt::AlignVCenter,
                     captionMetrics.elidedText(column.label, Qt::ElideRight, rect.width()));
    if (showsValues) {
        // The gap of 2 is repeated in textHeight(), and the two must stay equal.
        y += captionMetrics.height() + 2;
        QFont value = theme.font(DesignTypographyRole::headline);
        const double natural = QFontMetricsF(value).horizontalAdvance(column.value);
        if (natural > rect.width() && natural > 0) {
            value.setPointSizeF(value.pointSizeF() * std::max(0.75, rect.width() / natural));
        }
        const QFontMetricsF valueMetrics(value);
        painter.setFont(value);
        painter.setPen(theme.text);
        painter.drawText(QRectF(rect.left(), y, rect.width(), valueMetrics.height()), Qt::AlignLeading | Qt::AlignVCenter,
                         valueMetrics.elidedText(column.value, Qt::ElideRight, rect.width()));
    }
}

} // namespace

WidgetLabeledColumns::WidgetLabeledColumns(std::vector<WidgetColumn> columns, bool showsValues,
                                           WidgetSelectedTest isSelected, WidgetSelectAction onSelect, QWidget* parent)
    : Themed<QWidget>(parent), m_columns(std::move(columns)), m_showsValues(showsValues) {
    setObjectName(QStringLiteral("widgetLabeledColumns"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (const WidgetColumn& column : m_columns) {
        // Items are children of this widget, so Qt deletes them and m_items only borrows them.
        // Each paint callback holds its own copy of the column, since the loop's reference ends
        // with the constructor.
        m_items.push_back(WidgetItemView::dimmable(
            column.id, itemSpokenLabel(column.accessibilityLabel, column.label, column.value), isSelected, onSelect,
            QStringLiteral("widgetColumn-"),
            [column, showsValues](QPainter& painter, const QRectF& rect, const DesignTheme& theme) {
                paintLabeledColumn(painter, rect, column, showsValues, theme);
            },
            this));
    }
}

double WidgetLabeledColumns::plotHeight() const {
    return plotHeightFor(PeloxDesignSystem::designTheme(this));
}

// Uses the unshrunk fonts, so each column reserves the same height whether or not its own text had
// to shrink, and the tracks line up.
double WidgetLabeledColumns::textHeight() const {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    const double caption = QFontMetricsF(theme.font(DesignTypographyRole::caption)).height();
    return m_showsValues ? caption + 2 + QFontMetricsF(theme.font(DesignTypographyRole::headline)).height() : caption;
}

QSize WidgetLabeledColumns::sizeHint() const {
    // Without this, the count of -1 gaps would give a width of -8.
    if (m_columns.empty()) {
        return {0, 0};
    }
    const auto count = static_cast<double>(m_columns.size());
    // Each column asks for 44, so three want 3 * 44 + 2 * 8 = 148. The height is rounded up so
    // that the last text line is not clipped.
    return {static_cast<int>(count * 44 + (count - 1) * labeledColumnSpacing),
            static_cast<int>(std::ceil(plotHeight() + plotToText + textHeight()))};
}

void WidgetLabeledColumns::resizeEvent(QResizeEvent*) {
    const auto count = static_cast<double>(m_items.size());
    if (count == 0) {
        return;
    }
    // In a width of 160, three columns get (160 - 16) / 3 = 48 each and start at 0, 56 and 112.
    // When the gaps alone exceed the width, the result is held at zero rather than going negative.
    const double columnWidth = std::max((width() - (count - 1) * labeledColumnSpacing) / count, 0.0);
    const double columnHeight = std::ceil(plotHeight() + plotToText + textHeight());
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // Bottom-aligned in the row.
        m_items[i]->setGeometry(QRectF(static_cast<double>(i) * (columnWidth + labeledColumnSpacing), height() - columnHeight,
                                       columnWidth, columnHeight)
                                    .toAlignedRect());
    }
}

} // namespace PeloxPatternKit

#include "moc_WidgetLabeledColumns.cpp"
