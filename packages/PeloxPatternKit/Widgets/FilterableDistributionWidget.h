// The filterable distribution: how a total splits into segments. Under (or,
// on the wide cards, beside) the interactive header sit a segment bar and a
// legend with one entry per segment, all of them in one row. The caller owns
// the selection and whatever the filter menu edits: a click on a legend entry
// or a bar segment reports the segment's id once, and the widget shows only
// what `isSelected` says, any number of segments at a time. Without a
// selection action the bar draws every segment at full strength while the
// legend still dims the unselected ones. The context shows as the header's
// caption on the wide cards only, and is spoken at every width.
//
// The card is not an open button: it is a group carrying the spoken summary
// whose header controls and legend entries stay reachable.
#pragma once

#include "PeloxPatternKit/Widgets/InteractiveWidgetFrame.h"
#include "PeloxPatternKit/Widgets/WidgetSegment.h"

#include <optional>
#include <vector>

namespace PeloxPatternKit {

class FilterableDistributionWidget : public InteractiveWidgetFrame {
    Q_OBJECT

public:
    struct Fields : InteractiveWidgetFields {
        std::optional<QString> value;
        QString unit;
        std::optional<QString> context;
        std::vector<WidgetSegment> segments;
        // None selects every segment.
        WidgetSelectedTest isSelected;
        WidgetSelectAction onSelect;
    };

    explicit FilterableDistributionWidget(Fields fields, QWidget* parent = nullptr);

private:
    Fields m_fields;
};

} // namespace PeloxPatternKit
