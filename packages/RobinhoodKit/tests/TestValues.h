// Builds values from JSON text, so test fixtures read like the replies they stand for.
#pragma once

#include "RobinhoodKit/RobinhoodValue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

namespace RobinhoodKit::TestSupport {

inline RobinhoodValue json(std::string_view text) {
    auto parsed = RobinhoodValue::parse(text);
    if (!parsed) {
        throw std::invalid_argument("fixture is not JSON");
    }
    return *parsed;
}

} // namespace RobinhoodKit::TestSupport
