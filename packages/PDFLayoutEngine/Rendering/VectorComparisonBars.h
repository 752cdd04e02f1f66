#pragma once

// One row per comparison, drawn as vectors: a label and two thin percentage
// bars (not clamped) with their values, under an optional legend that names
// the first row's two series. May split between rows onto the next page.

#include <optional>
#include <vector>

#include <QColor>
#include <QString>

#include "PDFLayoutEngine/Rendering/PDFSection.h"
#include "PDFLayoutEngine/Rendering/VectorText.h"

namespace PDFLayoutEngine {

struct ComparisonData {
    QString label;
    double value1 = 0;  // percent of the bar length
    double value2 = 0;
    QString label1;
    QString label2;
    QColor color1;
    QColor color2;
};

class VectorComparisonBars : public PDFSection {
public:
    VectorComparisonBars(std::string id, std::optional<QString> title, std::optional<std::string> outlineTitle,
                         std::vector<ComparisonData> comparisons, double rowHeight = 30, bool showLegend = true)
        : PDFSection(std::move(id), outlineOrTitle(std::move(outlineTitle), title), true, 100),
          title_(std::move(title)), comparisons_(std::move(comparisons)), rowHeight_(rowHeight),
          showLegend_(showLegend) {}

    double measureHeight(const HybridPDFRenderer&, double) const override {
        return (title_ ? 30 : 0) + (showLegend_ ? 24 : 0) + rowHeight_ * static_cast<double>(comparisons_.size()) + 16;
    }
    double render(HybridPDFRenderer& renderer, double width) const override;

private:
    std::optional<QString> title_;
    std::vector<ComparisonData> comparisons_;
    double rowHeight_;
    bool showLegend_;
};

} // namespace PDFLayoutEngine
