// A dashboard card with a total split into coloured segments: the figure, an
// optional context line, the segments as one bar (as columns in the narrowest
// class, with its shorter unit) and a legend of each segment's label and
// value. Without a value the card shows only the nothing-yet block with the
// empty message. Segments are drawn all selected; the card is not
// interactive per segment.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"
#include "PeloxPatternKit/Widgets/WidgetSegment.h"

#include <functional>
#include <optional>
#include <vector>

namespace PeloxPatternKit {

class DistributionWidget : public WidgetFrame {
    Q_OBJECT

public:
    // Without a compact unit the narrowest class uses `unit`.
    DistributionWidget(std::optional<QString> value, QString unit, std::optional<QString> compactUnit,
                       std::optional<QString> context, std::vector<WidgetSegment> segments, QString emptyMessage,
                       WidgetBrick brick, std::function<void()> onOpen, QWidget* parent = nullptr);
};

} // namespace PeloxPatternKit
