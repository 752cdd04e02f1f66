#include "PeloxPatternKit/Widgets/WidgetRankedBars.h"

#include "PeloxPatternKit/Data/WidgetBlockGeometry.h"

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

void paintBarRow(QPainter& painter, const QRectF& rect, const WidgetBarRow& row, const DesignTheme& theme) {
    const double radius = std::min(innerCornerRadius(theme.widgetRadius, theme.widgetInset), rect.height() / 2);
    QPainterPath track;
    track.addRoundedRect(rect, radius, radius);
    painter.fillPath(track, theme.fill);
    const double length = rect.width() * clampFraction(row.fraction);
    if (length > 0) {
        QPainterPath bar;
        const double r = std::min(radius, length / 2);
        bar.addRoundedRect(QRectF(rect.left(), rect.top(), length, rect.height()), r, r);
        painter.fillPath(bar, row.color.value_or(theme.accentSoft));
    }
    const QFont body = theme.font(DesignTypographyRole::body);
    const QFontMetricsF metrics(body);
    painter.setFont(body);
    painter.setPen(theme.text);
    const QRectF inner = rect.adjusted(8, 0, -8, 0);
    const double valueWidth = std::min(metrics.horizontalAdvance(row.value), inner.width());
    painter.drawText(inner, Qt::AlignTrailing | Qt::AlignVCenter, row.value);
    const double titleWidth = std::max(inner.width() - valueWidth - 8, 0.0);
    painter.drawText(QRectF(inner.left(), inner.top(), titleWidth, inner.height()), Qt::AlignLeading | Qt::AlignVCenter,
                     metrics.elidedText(row.title, Qt::ElideRight, titleWidth));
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
        m_items[i]->setGeometry(QRectF(0, static_cast<double>(i) * (h + rowSpacing), width(), h).toAlignedRect());
    }
}

} // namespace PeloxPatternKit

#include "moc_WidgetRankedBars.cpp"
