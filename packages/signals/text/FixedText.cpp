#include "signals/text/FixedText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace SignalKit {

std::string fixedText(double value, int decimals) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    std::array<char, 400> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc{}) {
        return "nan";
    }
    return std::string(buffer.data(), result.ptr);
}

} // namespace SignalKit
