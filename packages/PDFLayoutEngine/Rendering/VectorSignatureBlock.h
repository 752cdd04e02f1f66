#pragma once

// Stacked signature lines drawn as vectors: the signer's name above a line,
// the role below it and, when asked, a date line with its caption to the
// right. Never split.

#include <optional>
#include <vector>

#include <QString>

#include "PDFLayoutEngine/Rendering/PDFSection.h"
#include "PDFLayoutEngine/Rendering/VectorText.h"

namespace PDFLayoutEngine {

struct SignatureData {
    QString title;
    std::optional<QString> name;
    std::optional<QString> date;
    bool showDateLine = true;
};

class VectorSignatureBlock : public PDFSection {
public:
    VectorSignatureBlock(std::string id, std::optional<QString> title, std::optional<std::string> outlineTitle,
                         std::vector<SignatureData> signatures, double lineWidth = 200)
        : PDFSection(std::move(id), outlineOrTitle(std::move(outlineTitle), title), false, 80),
          title_(std::move(title)), signatures_(std::move(signatures)), lineWidth_(lineWidth) {}

    double measureHeight(const HybridPDFRenderer&, double) const override {
        return (title_ ? 30 : 0) + 50 * static_cast<double>(signatures_.size()) + 16;
    }
    double render(HybridPDFRenderer& renderer, double width) const override;

private:
    std::optional<QString> title_;
    std::vector<SignatureData> signatures_;
    double lineWidth_;
};

} // namespace PDFLayoutEngine
