/*
 * Makes one item view for each row shown and stacks the views by hand, without a Qt layout.
 * sizeHint and resizeEvent both build on rowHeight and rowSpacing, and must keep doing so for the
 * views to fit the height asked for. Each view is given a callback that runs paintBarRow, along
 * with the selection test and action. paintBarRow lays down the track, then the bar, then the
 * texts in two clipped passes, one for each ground.
 */
#include "PeloxPatternKit/Widgets/WidgetRankedBars.h"

#include "PeloxPatternKit/Data/WidgetBlockGeometry.h"

#include "PeloxComponents/Theme/ThemePalette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;

namespace {

constexpr double rowSpacing = 4;

double rowHeightFor(const DesignTheme& theme) {
    return theme.widgetMetrics().rankedRow * theme.typography.textScale();
}

// Draws in the painter's current opacity, which the text passes read to work out their inks.
void paintBarRow(QPainter& painter, const QRectF& rect, const WidgetBarRow& row, const DesignTheme& theme) {
    const double radius = std::min(innerCornerRadius(theme.widgetRadius, theme.widgetInset), rect.height() / 2);
    QPainterPath track;
    track.addRoundedRect(rect, radius, radius);
    painter.fillPath(track, theme.fill);
    const double length = rect.width() * clampFraction(row.fraction);
    const QColor barFill = row.color.value_or(theme.accentSoft);
    const QRectF filled(rect.left(), rect.top(), length, rect.height());
    if (length > 0) {
        QPainterPath bar;
        // A short bar gets a smaller radius, so its corners never need more than its length: a bar
        // 6 long is held to 3.
        const double r = std::min(radius, length / 2);
        bar.addRoundedRect(filled, r, r);
        painter.fillPath(bar, barFill);
    }
    const QFont body = theme.font(DesignTypographyRole::body);
    const QFontMetricsF metrics(body);
    painter.setFont(body);
    const QRectF inner = rect.adjusted(8, 0, -8, 0);
    // The value takes its room first and the title gets the rest after a gap of 8: in a row 200
    // wide the inner width is 184, so a value of 40 leaves 136. A value filling the whole inner
    // width leaves the title 0, not a negative width.
    const double valueWidth = std::min(metrics.horizontalAdvance(row.value), inner.width());
    const double titleWidth = std::max(inner.width() - valueWidth - 8, 0.0);
    const QString title = metrics.elidedText(row.title, Qt::ElideRight, titleWidth);
    // The texts run over the bar and the track; each part is written in an ink that reads on what it is on.
    const auto drawTexts = [&](const QRectF& clip, const QColor& ground) {
        // Skips the bar pass when the fraction is 0 and the track pass when the bar fills the row.
        if (clip.width() <= 0) return;
        painter.save();
        painter.setClipRect(clip, Qt::IntersectClip);
        // A dimmed row (another one is selected) fades its bar and its texts alike: the ink is worked out on
        // the faded colours and then written as it is, so a faded row still reads.
        const double faded = painter.opacity();
        const auto fadedBy = [faded](QColor colour) {
            colour.setAlphaF(static_cast<float>(colour.alphaF() * faded));
            return colour;
        };
        // The painter's opacity has to be read before it is reset to 1. Left at 0.3, it would fade
        // the ink a second time, down to 0.09.
        const QColor shownGround = PeloxComponents::opaqueOver(fadedBy(ground), theme.widgetBackground);
        painter.setOpacity(1);
        painter.setPen(PeloxComponents::readableOnGrounds(fadedBy(theme.text), theme.text, shownGround,
                                                          {shownGround}, 4.6));
        painter.drawText(inner, Qt::AlignTrailing | Qt::AlignVCenter, row.value);
        painter.drawText(QRectF(inner.left(), inner.top(), titleWidth, inner.height()),
                         Qt::AlignLeading | Qt::AlignVCenter, title);
        painter.restore();
    };
    // The bar lies over the track, which is translucent: the bar's ground is both of them laid together.
    const QColor trackFace = PeloxComponents::opaqueOver(theme.fill, theme.widgetBackground);
    const QColor barOverTrack = PeloxComponents::opaqueOver(barFill, trackFace);
    // Both passes draw the same texts at the same place and differ only in clip and ink, so a
    // letter crossing the bar's end changes colour at the edge.
    drawTexts(filled, barOverTrack);
    drawTexts(QRectF(filled.right(), rect.top(), rect.width() - length, rect.height()), theme.fill);
}

} // namespace

WidgetRankedBars::WidgetRankedBars(std::vector<WidgetBarRow> rows, int limit, WidgetSelectedTest isSelected,
                                   WidgetSelectAction onSelect, QWidget* parent)
    : Themed<QWidget>(parent) {
    setObjectName(QStringLiteral("widgetRankedBars"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const std::size_t shown = limitedCount(rows.size(), limit);
    for (std::size_t i = 0; i < shown; ++i) {
        const WidgetBarRow& row = rows[i];
        // The callback captures the row by value, because `rows` is gone once the constructor
        // returns while the views go on painting.
        m_items.push_back(WidgetItemView::dimmable(
            row.id, itemSpokenLabel(row.accessibilityLabel, row.title, row.value), isSelected, onSelect,
            QStringLiteral("widgetBarRow-"),
            [row](QPainter& painter, const QRectF& rect, const DesignTheme& theme) { paintBarRow(painter, rect, row, theme); },
            this));
    }
}

double WidgetRankedBars::rowHeight() const {
    return rowHeightFor(PeloxDesignSystem::designTheme(this));
}

// Three rows of 30 need 3 × 30 + 2 × 4 = 98. The early return for no rows keeps the gap term from
// making the height −4.
QSize WidgetRankedBars::sizeHint() const {
    const auto count = static_cast<double>(m_items.size());
    if (count == 0) {
        return {0, 0};
    }
    return {200, static_cast<int>(std::ceil(count * rowHeight() + (count - 1) * rowSpacing))};
}

void WidgetRankedBars::resizeEvent(QResizeEvent*) {
    const double h = rowHeight();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // Each top is worked out from the index, so rounding does not add up down the list.
        // toAlignedRect rounds outwards: with rows of 22.5 the second spans 26.5 to 49 and gets 26
        // to 49, so no part of it is clipped.
        m_items[i]->setGeometry(QRectF(0, static_cast<double>(i) * (h + rowSpacing), width(), h).toAlignedRect());
    }
}

} // namespace PeloxPatternKit

#include "moc_WidgetRankedBars.cpp"
