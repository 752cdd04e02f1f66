/*
 * Supplies the fixture folder from the build's TRADER_FIXTURES definition.
 */
#include "Fixtures.h"

namespace TraderFixtures {

std::string folder() {
    return TRADER_FIXTURES;
}

} // namespace TraderFixtures
