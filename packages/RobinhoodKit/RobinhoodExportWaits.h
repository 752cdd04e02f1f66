// How long the order-history export waits when Robinhood limits its requests:
// the broker's Retry-After when it sends one, else a doubling wait, never more
// than two minutes either way.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace RobinhoodKit::RobinhoodExportWaits {

inline constexpr std::chrono::milliseconds longestWait = std::chrono::seconds(120);

// The wait before retry number `attempt` (1 for the first): `retryAfter`
// capped at 120 seconds, else 2^attempt seconds capped the same way.
std::chrono::milliseconds retryDelay(int attempt, std::optional<std::chrono::milliseconds> retryAfter);

// A Retry-After header in its seconds form ("30", " 1.5 "), rounded to whole
// milliseconds. Absent, negative, not a number, partly a number or an HTTP
// date give nothing.
std::optional<std::chrono::milliseconds> parseRetryAfterSeconds(std::optional<std::string_view> text);

} // namespace RobinhoodKit::RobinhoodExportWaits
