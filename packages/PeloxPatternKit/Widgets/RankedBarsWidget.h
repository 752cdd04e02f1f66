// The ranked bars widget: one headline figure over a ranked list of bars, in
// the order the caller gives. How many bars it draws and how many rows its
// spoken summary names depend on the width class (RankedBarsLayout): the
// narrowest card draws none yet names the leader; only the full-row card
// draws the caption and a "N more" line for the rows it leaves out. Without
// rows the empty message stands in their place. The header stays at the top
// however tall the card is. The caller owns the selection: a click on a row
// reports its id.
#pragma once

#include "PeloxPatternKit/Widgets/InteractiveWidgetFrame.h"
#include "PeloxPatternKit/Widgets/WidgetBarRow.h"

#include <optional>
#include <vector>

namespace PeloxPatternKit {

class WidgetRankedBars;

class RankedBarsWidget : public InteractiveWidgetFrame {
    Q_OBJECT

public:
    struct Fields : InteractiveWidgetFields {
        std::optional<QString> value;
        QString unit;
        std::optional<QString> caption;
        std::vector<WidgetBarRow> rows;
        // None selects every row.
        WidgetSelectedTest isSelected;
        WidgetSelectAction onSelect;
    };

    explicit RankedBarsWidget(Fields fields, QWidget* parent = nullptr);

    // The bars, none while there are no rows.
    WidgetRankedBars* bars() const { return m_bars; }

private:
    Fields m_fields;
    WidgetRankedBars* m_bars = nullptr;
};

} // namespace PeloxPatternKit
