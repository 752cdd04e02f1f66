#pragma once

// A row of metric cards drawn as vectors: each card a tinted rectangle with a
// title, a large value in the card's colour and a context line. The row is
// never split; the generator moves it to a fresh page when it does not fit.

#include <vector>

#include <QColor>
#include <QString>

#include "PDFLayoutEngine/Rendering/PDFSection.h"

namespace PDFLayoutEngine {

struct MetricCardData {
    QString title;
    QString value;
    QString subtitle;
    QColor color;
};

class VectorMetricCards : public PDFSection {
public:
    VectorMetricCards(std::string id, std::optional<std::string> outlineTitle, std::vector<MetricCardData> metrics,
                      double cardHeight = 80, double spacing = 12)
        : PDFSection(std::move(id), std::move(outlineTitle), false, 90), metrics_(std::move(metrics)),
          cardHeight_(cardHeight), spacing_(spacing) {}

    double measureHeight(const HybridPDFRenderer&, double) const override { return cardHeight_ + spacing_; }
    double render(HybridPDFRenderer& renderer, double width) const override;

    // The x of each card's left edge and the common card width.
    static std::vector<double> cardOrigins(int count, double left, double width, double spacing, double* cardWidth);

private:
    std::vector<MetricCardData> metrics_;
    double cardHeight_;
    double spacing_;
};

} // namespace PDFLayoutEngine
