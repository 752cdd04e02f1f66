#pragma once

// A check list drawn as vectors: a mark ("✓" in the check colour, or "○" in
// grey) and a line of text per item, optionally on a background block. The
// list may split between items onto the next page.

#include <optional>
#include <vector>

#include <QColor>
#include <QString>
#include <QStringList>

#include "PDFLayoutEngine/Rendering/PDFSection.h"
#include "PDFLayoutEngine/Rendering/VectorText.h"

namespace PDFLayoutEngine {

struct CheckListItem {
    QString text;
    bool isChecked = true;
};

class VectorCheckList : public PDFSection {
public:
    VectorCheckList(std::string id, std::optional<QString> title, std::optional<std::string> outlineTitle,
                    std::vector<CheckListItem> items, double rowHeight = 20,
                    std::optional<QColor> backgroundColor = {}, QColor checkColor = PDFColors::systemGreen())
        : PDFSection(std::move(id), outlineOrTitle(std::move(outlineTitle), title), true, 60),
          title_(std::move(title)), items_(std::move(items)), rowHeight_(rowHeight),
          backgroundColor_(backgroundColor), checkColor_(checkColor) {}

    // Every text a checked item, rows 20 points high.
    static VectorCheckList checked(std::string id, std::optional<QString> title,
                                   std::optional<std::string> outlineTitle, const QStringList& items,
                                   std::optional<QColor> backgroundColor = {},
                                   QColor checkColor = PDFColors::systemGreen());

    double measureHeight(const HybridPDFRenderer&, double) const override {
        return (backgroundColor_ ? 16 : 0) + (title_ ? 30 : 0) + rowHeight_ * static_cast<double>(items_.size()) + 16;
    }
    double render(HybridPDFRenderer& renderer, double width) const override;

private:
    std::optional<QString> title_;
    std::vector<CheckListItem> items_;
    double rowHeight_;
    std::optional<QColor> backgroundColor_;
    QColor checkColor_;
};

} // namespace PDFLayoutEngine
