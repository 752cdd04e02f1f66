#pragma once

// A block of a PDF report. The generator measures a section to decide whether
// it starts on a fresh page (only when it does not fit and may not split),
// then lets it draw through the renderer from the cursor. Page breaks inside
// a section come from its own placements, each of which checks its space.

#include <optional>
#include <string>

namespace PDFLayoutEngine {

class HybridPDFRenderer;

class PDFSection {
public:
    // Space below every section of the engine after it is drawn.
    static constexpr double defaultSpacingAfter = 8;

    PDFSection(std::string id, std::optional<std::string> outlineTitle, bool canSplit, double minimumHeight)
        : id_(std::move(id)), outlineTitle_(std::move(outlineTitle)), canSplit_(canSplit),
          minimumHeight_(minimumHeight) {}
    virtual ~PDFSection() = default;

    const std::string& id() const { return id_; }
    const std::optional<std::string>& outlineTitle() const { return outlineTitle_; }
    bool canSplit() const { return canSplit_; }
    virtual double minimumHeight() const { return minimumHeight_; }
    virtual double spacingAfter() const { return defaultSpacingAfter; }

    // Estimated height at the width, used only for the page-break decision.
    virtual double measureHeight(const HybridPDFRenderer& renderer, double width) const = 0;
    // Draws from the cursor and returns the height used.
    virtual double render(HybridPDFRenderer& renderer, double width) const = 0;

private:
    std::string id_;
    std::optional<std::string> outlineTitle_;
    bool canSplit_;
    double minimumHeight_;
};

} // namespace PDFLayoutEngine
