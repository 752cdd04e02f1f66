// A widget label that wraps onto several lines and gets the height they need.
// A box layout caps a fixed-height item at its one-line size hint even when
// the item reports a taller height for its width, so a wrapping label must be
// free to grow vertically for that height to take effect.
#pragma once

#include "PeloxPatternKit/Widgets/WidgetLabel.h"

namespace PeloxPatternKit {

// `lineLimit` 0 wraps without a limit.
WidgetLabel* wrappingLabel(const QString& text, PeloxDesignSystem::DesignTypographyRole role, WidgetLabel::Color color,
                           int lineLimit = 0, QWidget* parent = nullptr);

} // namespace PeloxPatternKit
