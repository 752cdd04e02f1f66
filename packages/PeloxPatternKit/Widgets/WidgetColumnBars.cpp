/*
 * Draws one upright bar per segment, in one of two modes chosen at construction. Without a
 * selection action the widget paints the bars itself and is read as a single element; with one,
 * each bar becomes a child button that paints itself. Both modes share the fill shares worked out
 * once in the constructor, the column rectangles and the painting function. Segments, shares and,
 * when present, buttons are matched by index.
 */
#include "PeloxPatternKit/Widgets/WidgetColumnBars.h"

#include "PeloxPatternKit/Data/WidgetBlockGeometry.h"
#include "PeloxPatternKit/Widgets/WidgetSegmentBar.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxPatternKit {

namespace {

constexpr double columnBarSpacing = 6;

// A track with the fill pushed to its bottom, both clipped to the track's shape.
void paintColumn(QPainter& painter, const QRectF& rect, double share, const QColor& color,
                 const PeloxDesignSystem::DesignTheme& theme) {
    // Held to half of the shorter side: a column 6 wide gets a radius of at most 3.
    const double radius = std::min({theme.widgetMetrics().barRadius, rect.width() / 2, rect.height() / 2});
    QPainterPath track;
    track.addRoundedRect(rect, radius, radius);
    painter.save();
    painter.setClipPath(track);
    painter.fillPath(track, theme.fill);
    // The share is expected between 0 and 1; a share of 0.25 in a column 80 high fills the lowest
    // 20 points.
    const double fill = rect.height() * share;
    if (fill > 0) {
        QPainterPath shape;
        // A very low fill has flatter corners than the track, and the clip keeps it from showing
        // outside the track's rounded bottom.
        shape.addRoundedRect(QRectF(rect.left(), rect.bottom() - fill, rect.width(), fill), radius, radius);
        painter.fillPath(shape, color);
    }
    painter.restore();
}

} // namespace

WidgetColumnBars::WidgetColumnBars(std::vector<WidgetSegment> segments, QWidget* parent)
    : WidgetColumnBars(std::move(segments), nullptr, nullptr, parent) {}

WidgetColumnBars::WidgetColumnBars(std::vector<WidgetSegment> segments, WidgetSelectedTest isSelected,
                                   WidgetSelectAction onSelect, QWidget* parent)
    : Themed<QWidget>(parent), m_segments(std::move(segments)) {
    setObjectName(QStringLiteral("widgetColumnBars"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    std::vector<double> values;
    // The shares are worked out from all the values together, so they are gathered first.
    for (const WidgetSegment& segment : m_segments) {
        values.push_back(segment.value);
    }
    m_shares = columnFillShares(values);
    if (!onSelect) {
        // Read as one element; `isSelected` is not consulted and nothing dims.
        setAccessibleName(segmentsSpokenLabel(m_segments));
        return;
    }
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        const WidgetSegment& segment = m_segments[i];
        // The share and colour are copied into the callback, so painting a button does not reach
        // back into this widget. The test and the action are passed on for every segment and must
        // not be moved from in this loop.
        m_buttons.push_back(WidgetItemView::dimmable(
            segment.id, segment.spokenLabel(), isSelected, onSelect, QStringLiteral("widgetColumn-"),
            [share = m_shares[i], color = segment.color](QPainter& painter, const QRectF& rect,
                                                         const PeloxDesignSystem::DesignTheme& theme) {
                paintColumn(painter, rect, share, color, theme);
            },
            this));
    }
}

// Splits the width evenly after taking off the gaps. Four columns in 212 points are (212 - 18) / 4
// = 48.5 wide and start at 0, 54.5, 109 and 163.5. A widget narrower than its gaps gives columns
// of zero width, not negative ones.
std::vector<QRectF> WidgetColumnBars::columnRects() const {
    std::vector<QRectF> rects;
    const auto count = static_cast<double>(m_segments.size());
    // Also avoids the division by zero below.
    if (count == 0) {
        return rects;
    }
    const double columnWidth = std::max((width() - (count - 1) * columnBarSpacing) / count, 0.0);
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        rects.emplace_back(static_cast<double>(i) * (columnWidth + columnBarSpacing), 0, columnWidth, height());
    }
    return rects;
}

QSize WidgetColumnBars::sizeHint() const {
    const PeloxDesignSystem::DesignTheme theme = PeloxDesignSystem::designTheme(this);
    return {200, static_cast<int>(std::lround(theme.widgetMetrics().columnPlot * theme.typography.textScale()))};
}

// Does nothing in the painted mode, where there are no buttons. Fractional rectangles are widened
// outwards to whole pixels, so a button may be slightly wider than its column.
void WidgetColumnBars::resizeEvent(QResizeEvent*) {
    const std::vector<QRectF> rects = columnRects();
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setGeometry(rects[i].toAlignedRect());
    }
}

void WidgetColumnBars::paintEvent(QPaintEvent*) {
    // Painting here too would draw every column twice, and the copy below would show through a
    // dimmed button.
    if (!m_buttons.empty()) {
        return;  // the buttons draw their columns
    }
    const PeloxDesignSystem::DesignTheme theme = PeloxDesignSystem::designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<QRectF> rects = columnRects();
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        paintColumn(painter, rects[i], m_shares[i], m_segments[i].color, theme);
    }
}

} // namespace PeloxPatternKit

#include "moc_WidgetColumnBars.cpp"
