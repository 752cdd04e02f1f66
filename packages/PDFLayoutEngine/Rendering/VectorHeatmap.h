#pragma once

// A grid of square cells drawn as vectors, with row labels at the left and
// column labels on top; each cell is filled from a colour scale by its value
// (clamped to 0 … 1) and may print its label or its value in percent. Only
// labelled rows and columns are drawn. Never split.

#include <optional>
#include <vector>

#include <QColor>
#include <QString>
#include <QStringList>

#include "PDFLayoutEngine/Rendering/PDFSection.h"
#include "PDFLayoutEngine/Rendering/VectorText.h"

namespace PDFLayoutEngine {

struct HeatmapCell {
    double value = 0;
    std::optional<QString> label;
};

class VectorHeatmap : public PDFSection {
public:
    struct ColorScale {
        enum class Kind { custom, greenRed, redGreen, blueScale };
        Kind kind = Kind::greenRed;
        QColor low;   // custom scales only
        QColor high;

        static ColorScale greenRed() { return {Kind::greenRed, {}, {}}; }
        static ColorScale redGreen() { return {Kind::redGreen, {}, {}}; }
        static ColorScale blueScale() { return {Kind::blueScale, {}, {}}; }
        static ColorScale custom(QColor low, QColor high) { return {Kind::custom, low, high}; }

        // The colour at `t` in 0 … 1.
        QColor color(double t) const;
    };

    VectorHeatmap(std::string id, std::optional<QString> title, std::optional<std::string> outlineTitle,
                  QStringList rowLabels, QStringList columnLabels, std::vector<std::vector<HeatmapCell>> data,
                  ColorScale colorScale = ColorScale::greenRed(), double cellSize = 24, bool showValues = true)
        : PDFSection(std::move(id), outlineOrTitle(std::move(outlineTitle), title), false,
                     cellSize * rowLabels.size() + 20 + (title ? 50 : 20)),
          title_(std::move(title)), rowLabels_(std::move(rowLabels)), columnLabels_(std::move(columnLabels)),
          data_(std::move(data)), colorScale_(colorScale), cellSize_(cellSize), showValues_(showValues) {}

    double measureHeight(const HybridPDFRenderer&, double) const override { return minimumHeight() + 16; }
    double render(HybridPDFRenderer& renderer, double width) const override;

    // The value clamped to 0 … 1; a value that is not a number counts as 1.
    static double intensity(double value);
    // The text a cell prints, if any.
    static std::optional<QString> cellText(const HeatmapCell& cell, bool showValues);

private:
    std::optional<QString> title_;
    QStringList rowLabels_;
    QStringList columnLabels_;
    std::vector<std::vector<HeatmapCell>> data_;
    ColorScale colorScale_;
    double cellSize_;
    bool showValues_;
};

} // namespace PDFLayoutEngine
