// One stretch of time the candle cache holds completely for a symbol and bar
// size: every bar whose start lies in [start, end] that the data source had
// is cached. A stored batch covers the span of its bars (or the range it was
// fetched for); stretches that overlap, or lie less than one bar apart, are
// merged into one, so a key has few of them and every gap between two is a
// hole of at least one bar.
#pragma once

#include "platform/Clock/Instant.h"

#include <string>

namespace ObjectStore {
class EntityDescription;
}

namespace LiveSimKit {

struct CachedCoverage {
    std::string symbolTimeframeKey;
    Clock::Instant start{};
    Clock::Instant end{};

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace LiveSimKit
