/*
 * Draws a list of segments as rounded blocks along one bar and reports clicks on them.
 * segmentRects is the single source of geometry: painting and hit testing both call it, so a click
 * lands on what is drawn. The selection test is asked again at each paint, and a click only runs
 * the caller's action, so a new selection shows at the next repaint.
 */
#include "PeloxPatternKit/Widgets/WidgetSegmentBar.h"

#include "PeloxPatternKit/Data/WidgetBlockGeometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxPatternKit {

QString segmentsSpokenLabel(const std::vector<WidgetSegment>& segments) {
    QStringList parts;
    for (const WidgetSegment& segment : segments) {
        parts << segment.spokenLabel();
    }
    return parts.join(QStringLiteral(", "));
}

// Every segment counts as selected and there is no action, so the bar paints at full opacity and
// lets clicks pass.
WidgetSegmentBar::WidgetSegmentBar(std::vector<WidgetSegment> segments, QWidget* parent)
    : WidgetSegmentBar(std::move(segments), [](const QString&) { return true; }, nullptr, parent) {}

WidgetSegmentBar::WidgetSegmentBar(std::vector<WidgetSegment> segments, WidgetSelectedTest isSelected,
                                   WidgetSelectAction onSelect, QWidget* parent)
    : Themed<QWidget>(parent), m_segments(std::move(segments)), m_isSelected(std::move(isSelected)),
      m_onSelect(std::move(onSelect)) {
    setObjectName(QStringLiteral("widgetSegmentBar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Reads the member, as the parameter has already been moved from.
    setAccessibleName(segmentsSpokenLabel(m_segments));
    if (m_onSelect) {
        setCursor(Qt::PointingHandCursor);
    }
}

// Returns one entry for each segment in the same order, since callers index both lists together.
// Widths of 50, none and 30 give 0 to 50, an empty rectangle, and 54 to 84: an undrawn segment
// takes no gap either.
std::vector<QRectF> WidgetSegmentBar::segmentRects() const {
    std::vector<double> values;
    for (const WidgetSegment& segment : m_segments) {
        values.push_back(segment.value);
    }
    std::vector<QRectF> rects;
    double x = 0;
    for (const std::optional<double>& width : segmentWidths(values, width())) {
        if (!width) {
            rects.emplace_back();
            continue;
        }
        rects.emplace_back(x, 0, *width, height());
        x += *width + 4;
    }
    return rects;
}

QSize WidgetSegmentBar::sizeHint() const {
    const PeloxDesignSystem::DesignTheme theme = PeloxDesignSystem::designTheme(this);
    return {200, static_cast<int>(std::lround(theme.widgetMetrics().segmentBar * theme.typography.textScale()))};
}

void WidgetSegmentBar::paintEvent(QPaintEvent*) {
    const PeloxDesignSystem::DesignTheme theme = PeloxDesignSystem::designTheme(this);
    const double radius = theme.widgetMetrics().barRadius;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<QRectF> rects = segmentRects();
    bool drewAny = false;
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        if (rects[i].isEmpty()) {
            continue;
        }
        drewAny = true;
        QPainterPath shape;
        const double r = std::min({radius, rects[i].width() / 2, rects[i].height() / 2});
        shape.addRoundedRect(rects[i], r, r);
        // Opacity stays set on the painter, so it is assigned for each segment, not just for
        // dimmed ones.
        painter.setOpacity(m_isSelected(m_segments[i].id) ? 1.0 : dimmedOpacity);
        painter.fillPath(shape, m_segments[i].color);
    }
    // Nothing has touched the opacity when this is reached, so the track is painted at full
    // strength.
    if (!drewAny) {
        QPainterPath track;
        track.addRoundedRect(QRectF(rect()), std::min(radius, height() / 2.0), std::min(radius, height() / 2.0));
        painter.fillPath(track, theme.fill);
    }
}

// Without an action the press is left unaccepted and goes on to the parent widget, so a clickable
// card around the bar still gets it.
void WidgetSegmentBar::mousePressEvent(QMouseEvent* event) {
    // Accepting the press is what delivers the release here.
    event->setAccepted(static_cast<bool>(m_onSelect));
}

void WidgetSegmentBar::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_onSelect) {
        event->ignore();
        return;
    }
    // Only the release position counts. A release in a gap or outside the bar matches no rectangle
    // and selects nothing.
    const std::vector<QRectF> rects = segmentRects();
    for (std::size_t i = 0; i < m_segments.size(); ++i) {
        if (!rects[i].isEmpty() && rects[i].contains(event->position())) {
            m_onSelect(m_segments[i].id);
            return;
        }
    }
}

} // namespace PeloxPatternKit

#include "moc_WidgetSegmentBar.cpp"
