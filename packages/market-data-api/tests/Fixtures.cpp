/*
 * Gives tests the fixture folder path from the MARKET_DATA_FIXTURES compile-time macro.
 */
#include "Fixtures.h"

namespace MarketDataFixtures {

std::string folder() {
    return MARKET_DATA_FIXTURES;
}

} // namespace MarketDataFixtures
