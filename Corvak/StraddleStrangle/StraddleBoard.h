// The widget board of the straddle tabs: each card as a metric, trend or summary
// widget marked with its width class, on the compact widget theme.
#pragma once

#include "Corvak/StraddleStrangle/StraddleTexts.h"

#include <vector>

class QWidget;

namespace PeloxPatternKit {
class WidgetBoard;
}

namespace Corvak {

PeloxPatternKit::WidgetBoard* makeStraddleBoard(const std::vector<StraddleTexts::BoardCard>& cards,
                                                QWidget* parent = nullptr);

} // namespace Corvak
