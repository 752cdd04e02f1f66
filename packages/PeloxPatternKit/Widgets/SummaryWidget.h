// The summary widget: a handful of headline figures, then what comes next (or
// a hint), with an optional refresh control. On a sixth the first figure is a
// metric with its label as the unit and the others follow in one line; wider
// classes set the first 3 (regular) or 4 (medium, full row) figures side by
// side with the refresh control at the end. With a refresh action the card is
// never a button; otherwise the open action makes the whole card one. Every
// figure is spoken, also those past the limit; the hint is not.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Data/WidgetStatItem.h"
#include "PeloxPatternKit/Widgets/WidgetFrame.h"

#include <optional>
#include <vector>

namespace PeloxPatternKit {

class SummaryWidget : public WidgetFrame {
    Q_OBJECT

public:
    SummaryWidget(std::vector<WidgetStatItem> stats, std::optional<QString> next = std::nullopt,
                  std::optional<QString> nextDetail = std::nullopt, std::optional<QString> hint = std::nullopt,
                  WidgetBrick brick = WidgetBrick::regular, bool isRefreshing = false,
                  std::function<void()> onRefresh = nullptr, std::function<void()> onOpen = nullptr,
                  QWidget* parent = nullptr);
};

} // namespace PeloxPatternKit
