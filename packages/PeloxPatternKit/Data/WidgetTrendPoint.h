// One point of a trend card's history: a moment and its value. Points are
// identified by their date, so the dates of one series are distinct; the
// card draws them in the order given, oldest first.
#pragma once

#include "platform/Clock/Instant.h"

namespace PeloxPatternKit {

struct WidgetTrendPoint {
    Clock::Instant date{};
    double value = 0;

    bool operator==(const WidgetTrendPoint&) const = default;
};

// How the change text is coloured: better in the success colour, worse in the
// danger colour, flat in the secondary text colour.
enum class WidgetTrendDirection { better, worse, flat };

} // namespace PeloxPatternKit
