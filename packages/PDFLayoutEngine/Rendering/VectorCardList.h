#pragma once

// A list of cards drawn as vectors: each a framed box with a title, an
// optional description, an optional progress figure with its bar, and an
// optional status badge. The list may split between cards onto the next page.

#include <optional>
#include <vector>

#include <QColor>
#include <QString>

#include "PDFLayoutEngine/Rendering/PDFSection.h"
#include "PDFLayoutEngine/Rendering/VectorText.h"

namespace PDFLayoutEngine {

struct CardData {
    struct StatusBadge {
        QString text;
        QColor color;
    };

    QString title;
    std::optional<QString> subtitle;
    std::optional<double> progress;  // percent, 0 … 100
    std::optional<StatusBadge> status;
};

class VectorCardList : public PDFSection {
public:
    VectorCardList(std::string id, std::optional<QString> title, std::optional<std::string> outlineTitle,
                   std::vector<CardData> cards, double cardHeight = 60, double cardSpacing = 8)
        : PDFSection(std::move(id), outlineOrTitle(std::move(outlineTitle), title), true, 80),
          title_(std::move(title)), cards_(std::move(cards)), cardHeight_(cardHeight), cardSpacing_(cardSpacing) {}

    double measureHeight(const HybridPDFRenderer&, double) const override {
        return (title_ ? 30 : 0) + (cardHeight_ + cardSpacing_) * static_cast<double>(cards_.size()) + 8;
    }
    double render(HybridPDFRenderer& renderer, double width) const override;

    // The progress figure: the percentage truncated toward zero, then "%".
    static QString progressText(double progress);

private:
    std::optional<QString> title_;
    std::vector<CardData> cards_;
    double cardHeight_;
    double cardSpacing_;
};

} // namespace PDFLayoutEngine
