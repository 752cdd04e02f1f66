#pragma once

// A centred row of half-circle dial gauges drawn as vectors: a grey track,
// optional coloured zones (in percent of the dial), a value arc from the left
// end in proportion to the value (not clamped), the value in large type and a
// caption. Never split.

#include <optional>
#include <vector>

#include <QColor>
#include <QString>

#include "PDFLayoutEngine/Rendering/PDFSection.h"
#include "PDFLayoutEngine/Rendering/VectorText.h"

namespace PDFLayoutEngine {

struct GaugeData {
    struct GaugeZone {
        double start = 0;  // percent of the dial from its left end
        double end = 0;
        QColor color;
    };

    double value = 0;
    double minValue = 0;
    double maxValue = 100;
    QString label;
    std::optional<QString> valueLabel;
    QColor color;
    std::optional<std::vector<GaugeZone>> zones;

    // The value's place on the dial, 0 at the left end and 1 at the right; a
    // dial without a span (max equal to min) shows an empty arc.
    double normalizedValue() const {
        const double span = maxValue - minValue;
        return span == 0 ? 0 : (value - minValue) / span;
    }
    QString valueText() const { return valueLabel.value_or(wholeNumberText(value)); }
};

class VectorGauge : public PDFSection {
public:
    VectorGauge(std::string id, std::optional<QString> title, std::optional<std::string> outlineTitle,
                std::vector<GaugeData> gauges, double gaugeSize = 120, double spacing = 24)
        : PDFSection(std::move(id), outlineOrTitle(std::move(outlineTitle), title), false,
                     gaugeSize + 40 + (title ? 30 : 0)),
          title_(std::move(title)), gauges_(std::move(gauges)), gaugeSize_(gaugeSize), spacing_(spacing) {}

    double measureHeight(const HybridPDFRenderer&, double) const override { return minimumHeight() + 16; }
    double render(HybridPDFRenderer& renderer, double width) const override;

    // The left edge of the centred row of dials.
    double rowStart(double left, double width) const;

private:
    std::optional<QString> title_;
    std::vector<GaugeData> gauges_;
    double gaugeSize_;
    double spacing_;
};

} // namespace PDFLayoutEngine
