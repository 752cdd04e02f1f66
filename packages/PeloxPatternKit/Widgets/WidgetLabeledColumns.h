// A row of labelled value columns, bottom-aligned and 8 points apart. Each
// column is a rounded track (the column plot height, growing with the text
// size) filled from the bottom to its clamped fraction, with its label under
// it, or its label over its value in the stat-row look when values are shown.
// A column the caller's answer does not select draws at 0.3. With a selection
// action each column is a plain button calling it with the column's id;
// without one each column is one element, spoken as its own label or as
// "label, value".
#pragma once

#include "PeloxPatternKit/Widgets/WidgetColumn.h"
#include "PeloxPatternKit/Widgets/WidgetItemView.h"

#include <QWidget>

#include <vector>

namespace PeloxPatternKit {

class WidgetLabeledColumns : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    WidgetLabeledColumns(std::vector<WidgetColumn> columns, bool showsValues, WidgetSelectedTest isSelected,
                         WidgetSelectAction onSelect = nullptr, QWidget* parent = nullptr);

    const std::vector<WidgetItemView*>& items() const { return m_items; }
    double plotHeight() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    double textHeight() const;

    std::vector<WidgetColumn> m_columns;
    bool m_showsValues;
    std::vector<WidgetItemView*> m_items;
};

} // namespace PeloxPatternKit
