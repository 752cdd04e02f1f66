// The heat grid: a matrix of percentages, named rows against named columns,
// each cell tinted by its level on a four-step scale (WidgetHeatScale), with
// a legend of the steps under the grid. A hero column of a fixed width (280
// points, growing with the text size) holds the interactive header and an
// optional longer explanation; the grid takes the rest, the same at every
// width class. A cell is named by its (row, column) pair, so names containing
// any character never make two cells share an identity. Each position shows
// the first matching cell or a placeholder ("—" on the fill colour, spoken
// as "no evidence") that is selectable under the same pair. Without cells the
// empty message replaces grid and legend.
//
// The card is a group carrying the spoken summary (the figure and the
// caption); every cell speaks its own label.
#pragma once

#include "PeloxPatternKit/Data/WidgetHeatScale.h"
#include "PeloxPatternKit/Widgets/InteractiveWidgetFrame.h"

#include <QColor>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace PeloxPatternKit {

struct WidgetHeatCellID {
    QString row;
    QString column;
    bool operator==(const WidgetHeatCellID&) const = default;
};

struct WidgetHeatCell {
    QString row;
    QString column;
    // The cell's percentage; none when there is no evidence for it.
    std::optional<double> value;
    // Spoken instead of the generated label.
    std::optional<QString> accessibilityLabel;

    WidgetHeatCellID id() const { return {row, column}; }
};

class HeatGridWidget : public InteractiveWidgetFrame {
    Q_OBJECT

public:
    struct Fields : InteractiveWidgetFields {
        std::optional<QString> value;
        QString unit;
        std::optional<QString> caption;
        std::optional<QString> detail;
        QStringList rows;
        QStringList columns;
        std::vector<WidgetHeatCell> cells;
        WidgetHeatScale scale;
        // None: the theme's danger colour.
        std::optional<QColor> tint;
        // None selects no cell.
        std::function<bool(const WidgetHeatCellID&)> isSelected;
        // None makes the cells inert.
        std::function<void(const WidgetHeatCellID&)> onSelect;
        // `brick` is where the caller places the card; the layout is the same at every width.
    };

    explicit HeatGridWidget(Fields fields, QWidget* parent = nullptr);

    // The cell views, row by row; empty while there are no cells.
    const std::vector<WidgetItemView*>& cellViews() const { return m_cellViews; }

private:
    Fields m_fields;
    std::vector<WidgetItemView*> m_cellViews;
};

} // namespace PeloxPatternKit
