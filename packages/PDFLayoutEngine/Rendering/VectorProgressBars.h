#pragma once

// Labelled progress bars drawn as vectors: a label, a grey track, a coloured
// fill for the percentage (not clamped) and the value as a whole number.

#include <optional>
#include <vector>

#include <QColor>
#include <QString>

#include "PDFLayoutEngine/Rendering/PDFSection.h"
#include "PDFLayoutEngine/Rendering/VectorText.h"

namespace PDFLayoutEngine {

struct ProgressBarData {
    QString label;
    double value = 0;  // percent, 0 … 100
    QColor color;
    bool showValue = true;
};

class VectorProgressBars : public PDFSection {
public:
    VectorProgressBars(std::string id, std::optional<QString> title, std::optional<std::string> outlineTitle,
                       std::vector<ProgressBarData> bars, double rowHeight = 24, double labelWidth = 120,
                       double barHeight = 8)
        : PDFSection(std::move(id), outlineOrTitle(std::move(outlineTitle), title), false, 100),
          title_(std::move(title)), bars_(std::move(bars)), rowHeight_(rowHeight), labelWidth_(labelWidth),
          barHeight_(barHeight) {}

    double measureHeight(const HybridPDFRenderer&, double) const override {
        return (title_ ? 30 : 0) + rowHeight_ * static_cast<double>(bars_.size()) + 16;
    }
    double render(HybridPDFRenderer& renderer, double width) const override;

private:
    std::optional<QString> title_;
    std::vector<ProgressBarData> bars_;
    double rowHeight_;
    double labelWidth_;
    double barHeight_;
};

} // namespace PDFLayoutEngine
