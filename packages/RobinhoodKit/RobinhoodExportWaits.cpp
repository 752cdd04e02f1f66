#include "RobinhoodKit/RobinhoodExportWaits.h"

#include <charconv>
#include <cmath>

namespace RobinhoodKit::RobinhoodExportWaits {

std::chrono::milliseconds retryDelay(int attempt, std::optional<std::chrono::milliseconds> retryAfter) {
    if (retryAfter) return std::min(*retryAfter, longestWait);
    // 2^7 seconds already passes the cap; stopping there also keeps the shift small.
    if (attempt >= 7) return longestWait;
    const auto seconds = std::chrono::seconds(1LL << std::max(attempt, 0));
    return std::min<std::chrono::milliseconds>(seconds, longestWait);
}

std::optional<std::chrono::milliseconds> parseRetryAfterSeconds(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    auto value = *text;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!value.empty() && blank(value.front())) value.remove_prefix(1);
    while (!value.empty() && blank(value.back())) value.remove_suffix(1);
    if (value.empty()) return std::nullopt;
    double seconds = 0;
    // from_chars reads in the C locale whatever the user's settings.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds, std::chars_format::general);
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    if (!std::isfinite(seconds) || seconds < 0) return std::nullopt;
    // Anything past the cap waits the cap; this also keeps the count of milliseconds in range.
    const double milliseconds = std::round(std::min(seconds, 1e9) * 1000.0);
    return std::chrono::milliseconds(static_cast<long long>(milliseconds));
}

} // namespace RobinhoodKit::RobinhoodExportWaits
