#pragma once

// A vertical sequence of steps drawn as vectors: a coloured circle with the
// status glyph, the title and an optional subtitle, circles joined by
// connector lines. May split between steps onto the next page.

#include <optional>
#include <vector>

#include <QColor>
#include <QString>

#include "PDFLayoutEngine/Rendering/PDFSection.h"
#include "PDFLayoutEngine/Rendering/VectorText.h"

namespace PDFLayoutEngine {

struct StatusStep {
    enum class StepStatus { completed, current, pending, skipped };

    QString title;
    StepStatus status = StepStatus::pending;
    std::optional<QString> subtitle;

    static QColor color(StepStatus status);
    static QString icon(StepStatus status);
};

class VectorStatusFlow : public PDFSection {
public:
    VectorStatusFlow(std::string id, std::optional<QString> title, std::optional<std::string> outlineTitle,
                     std::vector<StatusStep> steps, double stepHeight = 40)
        : PDFSection(std::move(id), outlineOrTitle(std::move(outlineTitle), title), true, 100),
          title_(std::move(title)), steps_(std::move(steps)), stepHeight_(stepHeight) {}

    double measureHeight(const HybridPDFRenderer&, double) const override {
        return (title_ ? 30 : 0) + stepHeight_ * static_cast<double>(steps_.size()) + 16;
    }
    double render(HybridPDFRenderer& renderer, double width) const override;

private:
    std::optional<QString> title_;
    std::vector<StatusStep> steps_;
    double stepHeight_;
};

} // namespace PDFLayoutEngine
