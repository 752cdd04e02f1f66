// The heatmap and the signature block.
#include "PDFLayoutEngine/Rendering/VectorHeatmap.h"
#include "PDFLayoutEngine/Rendering/VectorSignatureBlock.h"

#include <algorithm>
#include <cmath>

#include "PDFLayoutEngine/Rendering/BasicSections.h"
#include "PDFLayoutEngine/Rendering/HybridPDFRenderer.h"

namespace PDFLayoutEngine {

// Draws a heatmap grid and a list of signature lines, each on the one page that beginSectionBody
// hands out. Both renders go in the same order: the title, then the body measured downward from
// top (y grows upward, so lower rows have smaller y), then finishSectionBody with the body height,
// which is returned together with the title's. In the heatmap a value passes through intensity
// into the colour scale, while cellText works from the raw value. A custom scale mixes low and
// high linearly, alpha included; greenRed runs from red at 0 to green at 1, redGreen the other
// way.
QColor VectorHeatmap::ColorScale::color(double t) const {
    switch (kind) {
    case Kind::custom: {
        const auto mix = [t](double a, double b) { return a + t * (b - a); };
        return QColor::fromRgbF(mix(low.redF(), high.redF()), mix(low.greenF(), high.greenF()),
                                mix(low.blueF(), high.blueF()), mix(low.alphaF(), high.alphaF()));
    }
    case Kind::greenRed: return QColor::fromRgbF(1 - t, t, 0.2, 0.7);
    case Kind::redGreen: return QColor::fromRgbF(t, 1 - t, 0.2, 0.7);
    case Kind::blueScale: return QColor::fromRgbF(1 - 0.7 * t, 1 - 0.5 * t, 1, 0.8);
    }
    return QColor();
}

double VectorHeatmap::intensity(double value) {
    // NaN is caught first because std::clamp finds every comparison with it false and would hand
    // it on unchanged.
    if (std::isnan(value)) return 1;
    return std::clamp(value, 0.0, 1.0);
}

// A label wins even when showValues is off. The value is scaled but not clamped here, so 0.42 is
// passed on as 42 and 1.5 as 150.
std::optional<QString> VectorHeatmap::cellText(const HeatmapCell& cell, bool showValues) {
    if (cell.label) return cell.label;
    if (showValues) return wholeNumberText(cell.value * 100);
    return std::nullopt;
}

double VectorHeatmap::render(HybridPDFRenderer& renderer, double) const {
    const double titleHeight = drawSectionTitle(renderer, title_, 12);
    const auto [page, top, left] = beginSectionBody(renderer);
    const double c = cellSize_;
    const double gx = left + 80;
    for (int j = 0; j < columnLabels_.size(); ++j)
        VectorText::draw(page, columnLabels_[j], reportFont(7, QFont::Medium), PDFColors::darkGray(),
                         Qt::AlignHCenter, QRectF(gx + c * j, top - 14, c, 12));
    for (int r = 0; r < rowLabels_.size(); ++r) {
        // The lower edge of row r. The first 18 under top belong to the column labels, so with
        // cells of 24 row 0 starts at top - 42.
        const double yr = top - 18 - c * (r + 1);
        VectorText::draw(page, rowLabels_[r], reportFont(8), PDFColors::darkGray(), Qt::AlignRight,
                         QRectF(left, yr + (c - 12) * 0.5, 72, 12));
        // A labelled row without data keeps its label and its space.
        if (static_cast<std::size_t>(r) >= data_.size()) continue;
        const auto& row = data_[static_cast<std::size_t>(r)];
        for (std::size_t k = 0; k < row.size() && k < static_cast<std::size_t>(columnLabels_.size()); ++k) {
            const auto& cell = row[k];
            const double x = gx + c * static_cast<double>(k);
            // The inset of 1 on each side leaves a gap of 2 between neighbouring fills.
            recordFill(page, QRectF(x + 1, yr + 1, c - 2, c - 2), colorScale_.color(intensity(cell.value)));
            if (const auto text = cellText(cell, showValues_))
                VectorText::draw(page, *text, reportFont(7, QFont::Medium),
                                 cell.value > 0.5 ? PDFColors::white() : PDFColors::darkGray(), Qt::AlignHCenter,
                                 QRectF(x, yr + (c - 10) * 0.5, c, 10));
        }
    }
    // The 18 above the rows plus 10 below them: three rows of 24 give 100.
    const double body = c * rowLabels_.size() + 28;
    finishSectionBody(renderer, body);
    return titleHeight + body;
}

double VectorSignatureBlock::render(HybridPDFRenderer& renderer, double) const {
    const double titleHeight = drawSectionTitle(renderer, title_, 16);
    const auto [page, top, left] = beginSectionBody(renderer);
    const double d = lineWidth_;
    for (std::size_t i = 0; i < signatures_.size(); ++i) {
        const auto& slot = signatures_[i];
        const double yl = top - 50 * static_cast<double>(i) - 30;
        recordLine(page, QPointF(left, yl), QPointF(left + d, yl), PDFColors::black(), 0.5);
        if (slot.name)
            VectorText::draw(page, *slot.name, reportFont(10), PDFColors::black(), Qt::AlignLeft,
                             QRectF(left, yl + 4, d, 14));
        VectorText::draw(page, slot.title, reportFont(8, QFont::Medium), PDFColors::gray(), Qt::AlignLeft,
                         QRectF(left, yl - 14, d, 12));
        if (slot.showDateLine) {
            const double dx = left + d + 40;
            recordLine(page, QPointF(dx, yl), QPointF(dx + 100, yl), PDFColors::black(), 0.5);
            // Without a date the line and its caption still appear, with the space above the line
            // left blank.
            if (slot.date)
                VectorText::draw(page, *slot.date, reportFont(10), PDFColors::black(), Qt::AlignLeft,
                                 QRectF(dx, yl + 4, 100, 14));
            VectorText::draw(page, QStringLiteral("Date"), reportFont(8, QFont::Medium), PDFColors::gray(),
                             Qt::AlignLeft, QRectF(dx, yl - 14, 100, 12));
        }
    }
    const double body = 50 * static_cast<double>(signatures_.size());
    finishSectionBody(renderer, body);
    return titleHeight + body;
}

} // namespace PDFLayoutEngine
