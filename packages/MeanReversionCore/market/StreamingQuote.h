// One live quote of the quote stream. Its last price drives the live index;
// it has no identity and no JSON form.
#pragma once

#include "platform/Clock/Instant.h"

#include <cstdint>
#include <string>

namespace MeanReversionCore {

struct StreamingQuote {
    std::string symbol;
    Clock::Instant timestamp{};
    double bidPrice = 0;
    double askPrice = 0;
    double lastPrice = 0;
    std::int64_t volume = 0;
};

} // namespace MeanReversionCore
