// The gauges and the timeline.
#include "PDFLayoutEngine/Rendering/VectorGauge.h"
#include "PDFLayoutEngine/Rendering/VectorTimeline.h"

#include <cmath>

#include "PDFLayoutEngine/Rendering/BasicSections.h"
#include "PDFLayoutEngine/Rendering/HybridPDFRenderer.h"

namespace PDFLayoutEngine {

// Centres the row of gauges in the width. Three gauges of 100 with a spacing of 20 take 340
// points, so in a width of 500 the row starts 80 points right of left. A row wider than the width
// gives a negative offset and sticks out equally on both sides.
double VectorGauge::rowStart(double left, double width) const {
    const double n = static_cast<double>(gauges_.size());
    return left + (width - (n * gaugeSize_ + (n - 1) * spacing_)) * 0.5;
}

double VectorGauge::render(HybridPDFRenderer& renderer, double width) const {
    const double titleHeight = drawSectionTitle(renderer, title_, 12);
    const auto [page, top, left] = beginSectionBody(renderer);
    const double x0 = rowStart(left, width);
    const double s = gaugeSize_;
    for (std::size_t i = 0; i < gauges_.size(); ++i) {
        const auto& gauge = gauges_[i];
        // With a gauge size of 100 the centre lies 60 points below the top and the radius is 40,
        // which leaves room for the 12 point stroke.
        const QPointF centre(x0 + (s + spacing_) * static_cast<double>(i) + s * 0.5, top - s * 0.5 - 10);
        const double radius = s * 0.5 - 10;
        // The full track goes down first, then the zones, then the value arc, so each covers the
        // one before.
        recordArc(page, centre, radius, M_PI, 0, PDFColors::whiteLevel(0.9), 12, true);
        if (gauge.zones) {
            for (const auto& zone : *gauge.zones) {
                QColor color = zone.color;
                color.setAlphaF(0.3f);
                // Percentages map onto angles backwards: 0 is π and 100 is 0. A zone from 60 to 80
                // therefore runs from 0.4π to 0.2π.
                recordArc(page, centre, radius, M_PI * (1 - zone.start / 100), M_PI * (1 - zone.end / 100), color,
                          12, false);
            }
        }
        // The value uses the same scale as a fraction, so 0.75 ends the arc at a quarter of π.
        recordArc(page, centre, radius, M_PI, M_PI - gauge.normalizedValue() * M_PI, gauge.color, 12, true);
        VectorText::draw(page, gauge.valueText(), reportFont(24, QFont::Bold), gauge.color, Qt::AlignHCenter,
                         QRectF(centre.x() - 50, centre.y() - 20, 100, 30));
        VectorText::draw(page, gauge.label, reportFont(9, QFont::Medium), PDFColors::gray(), Qt::AlignHCenter,
                         QRectF(centre.x() - 60, centre.y() - s * 0.5 - 5, 120, 14));
    }
    // The cursor moves by the same s + 30 that is returned. The label's lower edge is s + 15 below
    // the top, so it stays inside that space.
    finishSectionBody(renderer, s + 30);
    return titleHeight + s + 30;
}

QColor TimelineEvent::color(EventStatus status) {
    switch (status) {
    case EventStatus::completed: return PDFColors::systemGreen();
    case EventStatus::current: return PDFColors::systemBlue();
    case EventStatus::upcoming: return PDFColors::systemGray();
    case EventStatus::overdue: return PDFColors::systemRed();
    }
    return PDFColors::systemGray();
}

// Spreads the nodes evenly with 20 points kept free at each end. Six nodes in a width of 540 get a
// step of 100 and stand at left + 20 to left + 520. A single node goes in the middle, which also
// avoids dividing by zero, and a count of zero gives an empty list.
std::vector<double> VectorTimeline::nodePositions(int count, double left, double width) {
    std::vector<double> xs;
    if (count == 1) xs.push_back(left + width / 2);
    if (count < 2) return xs;
    const double step = (width - 40) / (count - 1);
    for (int i = 0; i < count; ++i) xs.push_back(left + 20 + step * i);
    return xs;
}

double VectorTimeline::render(HybridPDFRenderer& renderer, double width) const {
    const double titleHeight = drawSectionTitle(renderer, title_, 12);
    // Without events the section takes no more than its title, and no body is begun.
    if (events_.empty()) return titleHeight;
    const auto [page, top, left] = beginSectionBody(renderer);
    const double y = top - 30;
    // The line is recorded before the nodes so that they cover it. Its ends match the first and
    // last positions from nodePositions() when there are two or more events.
    recordLine(page, QPointF(left + 20, y), QPointF(left + width - 20, y), PDFColors::whiteLevel(0.85), 2);
    const auto xs = nodePositions(static_cast<int>(events_.size()), left, width);
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const auto& event = events_[i];
        const double x = xs[i];
        const QColor color = TimelineEvent::color(event.status);
        recordCircle(page, QPointF(x, y), nodeSize_, color);
        const bool completed = event.status == TimelineEvent::EventStatus::completed;
        if (completed) {
            recordCircle(page, QPointF(x, y), 6, PDFColors::white());
            VectorText::draw(page, QStringLiteral("✓"), reportFont(8, QFont::Bold), PDFColors::white(),
                             Qt::AlignHCenter, QRectF(x - 6, y - 5, 12, 10));
        }
        // y grows upwards here, so the date stands above the node while the title and subtitle
        // stand below it. The boxes have fixed widths whatever the step between nodes.
        VectorText::draw(page, event.date, reportFont(8, QFont::Medium), PDFColors::gray(), Qt::AlignHCenter,
                         QRectF(x - 40, y + nodeSize_ * 0.5 + 4, 80, 12));
        VectorText::draw(page, event.title, reportFont(9, QFont::DemiBold), color, Qt::AlignHCenter,
                         QRectF(x - 50, y - nodeSize_ * 0.5 - 18, 100, 14));
        if (event.subtitle)
            VectorText::draw(page, *event.subtitle, reportFont(7), PDFColors::gray(), Qt::AlignHCenter,
                             QRectF(x - 50, y - nodeSize_ * 0.5 - 32, 100, 12));
    }
    finishSectionBody(renderer, 75);
    return titleHeight + 75;
}

} // namespace PDFLayoutEngine
