#pragma once

// Where a titled section of a report landed: the source of the outline.

#include <optional>
#include <string>

namespace PDFLayoutEngine {

struct SectionRenderResult {
    std::string sectionId;
    int pageIndex = 0;
    // The y of the section's top edge, in page points from the lower edge.
    double yPosition = 0;
    double height = 0;
    std::optional<std::string> outlineTitle;

    bool operator==(const SectionRenderResult&) const = default;
};

} // namespace PDFLayoutEngine
