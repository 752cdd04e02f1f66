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

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Widgets/WidgetColumn.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"
#include "PeloxPatternKit/Widgets/WidgetInteractiveHeader.h"
#include "PeloxPatternKit/Widgets/WidgetItemView.h"

#include <optional>
#include <vector>

namespace PeloxPatternKit {

class ColumnComparisonWidget : public WidgetFrame {
    Q_OBJECT

public:
    struct Fields {
        std::optional<QString> value;
        QString unit;
        std::optional<QString> caption;
        std::optional<QString> footnote;
        std::vector<WidgetColumn> columns;
        // None selects every column.
        WidgetSelectedTest isSelected;
        WidgetSelectAction onSelect;
        std::optional<WidgetFilters> filters;
        std::optional<WidgetHeaderAction> action;
        QString emptyMessage;
        WidgetBrick brick = WidgetBrick::regular;
    };

    explicit ColumnComparisonWidget(Fields fields, QWidget* parent = nullptr);

    QString filterTitle() const { return WidgetInteractiveHeader::filterTitle(m_fields.filters); }
    bool hasFilters() const { return m_fields.filters.has_value(); }
    WidgetInteractiveHeader* header() const { return m_header; }

private:
    Fields m_fields;
    WidgetInteractiveHeader* m_header = nullptr;
};

} // namespace PeloxPatternKit
