#pragma once

// Chart sections: a chart across the content width (ChartSection) or two
// charts side by side (DualChartSection), each under an optional title. A
// chart is not drawn as vectors here: its painter runs into a bitmap at the
// page configuration's render scale when the section is drawn, and the page
// places that bitmap. The painters run on the thread that lays out the report
// (the UI thread when they build chart widgets); nothing is cached.

#include <functional>
#include <optional>

#include <QImage>
#include <QRectF>
#include <QString>

#include "PDFLayoutEngine/Rendering/PDFSection.h"

class QPainter;

namespace PDFLayoutEngine {

// Paints a chart into `rect` (points) of a painter.
using ChartPainter = std::function<void(QPainter& painter, const QRectF& rect)>;

// The chart painted into a transparent bitmap of width × height points at
// `scale` pixels per point; a null image when the size is empty.
QImage rasteriseChart(const ChartPainter& paint, double width, double height, double scale);

class ChartSection : public PDFSection {
public:
    ChartSection(std::string id, std::optional<QString> title, std::optional<std::string> outlineTitle, double height,
                 ChartPainter chart);

    double measureHeight(const HybridPDFRenderer&, double) const override { return minimumHeight() + 16; }
    double render(HybridPDFRenderer& renderer, double width) const override;

    double chartHeight() const { return chartHeight_; }

private:
    std::optional<QString> title_;
    double chartHeight_;
    ChartPainter chart_;
};

class DualChartSection : public PDFSection {
public:
    DualChartSection(std::string id, std::optional<QString> title, std::optional<std::string> outlineTitle,
                     double height, double spacing, ChartPainter leftChart, ChartPainter rightChart);

    double measureHeight(const HybridPDFRenderer&, double) const override { return minimumHeight() + 16; }
    double render(HybridPDFRenderer& renderer, double width) const override;

    // Each chart's width: half of what the gap leaves.
    static double halfWidth(double width, double spacing) { return (width - spacing) * 0.5; }

private:
    std::optional<QString> title_;
    double chartHeight_;
    double spacing_;
    ChartPainter leftChart_;
    ChartPainter rightChart_;
};

namespace ChartBuilder {
// A chart section whose title is also its outline entry.
inline ChartSection section(std::string id, std::optional<QString> title, double height, ChartPainter chart) {
    std::optional<std::string> outline = title ? std::optional(title->toStdString()) : std::nullopt;
    return ChartSection(std::move(id), std::move(title), std::move(outline), height, std::move(chart));
}
} // namespace ChartBuilder

} // namespace PDFLayoutEngine
