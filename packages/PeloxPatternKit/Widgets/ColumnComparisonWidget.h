// The column comparison: a few values side by side as labelled columns under
// or beside the interactive header. The wide cards set the header column
// (with its caption and, at its foot, a one-line footnote) beside columns
// that show their values; the narrow ones stack the header without caption
// over columns with their labels only. Without a value, or without columns,
// the empty message stands in their place. The caller owns the selection: a
// click on a column reports its id, and `isSelected` sets every column's
// emphasis whether or not columns can be picked.
//
// The card is a group carrying the spoken summary (the figure and the
// caption); the columns speak for themselves.
#pragma once

#include "PeloxPatternKit/Widgets/InteractiveWidgetFrame.h"
#include "PeloxPatternKit/Widgets/WidgetColumn.h"

#include <optional>
#include <vector>

namespace PeloxPatternKit {

class ColumnComparisonWidget : public InteractiveWidgetFrame {
    Q_OBJECT

public:
    struct Fields : InteractiveWidgetFields {
        std::optional<QString> value;
        QString unit;
        std::optional<QString> caption;
        std::optional<QString> footnote;
        std::vector<WidgetColumn> columns;
        // None selects every column.
        WidgetSelectedTest isSelected;
        WidgetSelectAction onSelect;
    };

    explicit ColumnComparisonWidget(Fields fields, QWidget* parent = nullptr);

private:
    Fields m_fields;
};

} // namespace PeloxPatternKit
