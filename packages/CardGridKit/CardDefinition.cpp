/*
 * Resolves a new card's starting size from the current fields on each call, so nothing cached goes
 * stale.
 */
#include "CardGridKit/CardDefinition.h"

#include <algorithm>

namespace CardGridKit {

CardSize CardDefinition::resolvedDefaultSize() const {
    if (std::find(allowedSizes.begin(), allowedSizes.end(), defaultSize) != allowedSizes.end()) {
        return defaultSize;
    }
    return allowedSizes.empty() ? CardSize::small : allowedSizes.front();
}

} // namespace CardGridKit
