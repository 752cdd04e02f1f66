#pragma once

// A table drawn as vectors: a header band, rows of plain or badge cells, an
// optional tint on every second row and a border. Columns are given either in
// points (a width above 1) or as shares of the width the fixed columns leave.
//
// The table may split: when a row does not fit on the page it continues on the
// next page below a repeated header band, so no row runs over the page number
// or off the page. Every page's part gets its own border.

#include <optional>
#include <utility>
#include <vector>

#include <QColor>
#include <QString>

#include "PDFLayoutEngine/Rendering/PDFSection.h"

namespace PDFLayoutEngine {

struct TableColumn {
    QString header;
    // At most 1: a share of the free width; above 1: points.
    double width = 1;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct TableCell {
    struct BadgeStyle {
        QColor backgroundColor;
        QColor textColor;
    };

    QString text;
    std::optional<QColor> color;  // black when absent
    bool isBold = false;
    std::optional<BadgeStyle> badge;

    static TableCell plain(QString text) { return {std::move(text), std::nullopt, false, std::nullopt}; }
    static TableCell bold(QString text, std::optional<QColor> color = {}) {
        return {std::move(text), color, true, std::nullopt};
    }
    static TableCell badgeCell(QString text, QColor backgroundColor) {
        return {std::move(text), std::nullopt, false, BadgeStyle{backgroundColor, QColor(255, 255, 255)}};
    }
};

class VectorTable : public PDFSection {
public:
    struct ColumnPlacement {
        double x = 0;
        double width = 0;
        bool operator==(const ColumnPlacement&) const = default;
    };

    VectorTable(std::string id, std::optional<QString> title, std::optional<std::string> outlineTitle,
                std::vector<TableColumn> columns, std::vector<std::vector<TableCell>> rows, double rowHeight = 24,
                double headerHeight = 26, QColor headerBackground = QColor::fromRgbF(0.95, 0.95, 0.95),
                std::optional<QColor> alternateRowBackground = QColor::fromRgbF(0.98, 0.98, 0.98));

    double measureHeight(const HybridPDFRenderer& renderer, double width) const override;
    double render(HybridPDFRenderer& renderer, double width) const override;

    // Where each column starts and how wide it is, inside 8 points of padding.
    std::vector<ColumnPlacement> columnLayout(double width, double left) const;

private:
    std::optional<QString> title_;
    std::vector<TableColumn> columns_;
    std::vector<std::vector<TableCell>> rows_;
    double rowHeight_;
    double headerHeight_;
    QColor headerBackground_;
    std::optional<QColor> alternateRowBackground_;
};

} // namespace PDFLayoutEngine
