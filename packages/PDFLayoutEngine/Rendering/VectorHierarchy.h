#pragma once

// An indented tree drawn as vectors, one row per item in pre-order: a dot, the
// title and an optional value at the right; rows below the top level hang on
// thin connector lines. May split between rows onto the next page.

#include <optional>
#include <vector>

#include <QColor>
#include <QString>

#include "PDFLayoutEngine/Rendering/PDFSection.h"
#include "PDFLayoutEngine/Rendering/VectorText.h"

namespace PDFLayoutEngine {

struct HierarchyItem {
    QString title;
    std::optional<QString> value;
    std::optional<QColor> color;
    std::vector<HierarchyItem> children;

    // The item and all of its descendants.
    int rowCount() const;
};

class VectorHierarchy : public PDFSection {
public:
    VectorHierarchy(std::string id, std::optional<QString> title, std::optional<std::string> outlineTitle,
                    std::vector<HierarchyItem> items, double indentSize = 20, double rowHeight = 22)
        : PDFSection(std::move(id), outlineOrTitle(std::move(outlineTitle), title), true, 100),
          title_(std::move(title)), items_(std::move(items)), indentSize_(indentSize), rowHeight_(rowHeight) {}

    double measureHeight(const HybridPDFRenderer&, double) const override {
        return (title_ ? 30 : 0) + rowHeight_ * rowCount() + 16;
    }
    double render(HybridPDFRenderer& renderer, double width) const override;

    int rowCount() const;

private:
    void drawItem(HybridPDFRenderer& renderer, class RowPlacer& placer, const HierarchyItem& item, int level,
                  double width) const;

    std::optional<QString> title_;
    std::vector<HierarchyItem> items_;
    double indentSize_;
    double rowHeight_;
};

} // namespace PDFLayoutEngine
