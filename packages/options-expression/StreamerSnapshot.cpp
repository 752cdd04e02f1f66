#include "options-expression/StreamerSnapshot.h"

namespace OptionsExpressionKit {

std::optional<double> LevelOneOptionTick::mid() const {
    if (!bid || !ask) {
        return std::nullopt;
    }
    const double value = (*bid + *ask) * 0.5;
    if (!(value > 0)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> LevelOneOptionTick::spreadPct() const {
    const auto middle = mid();
    if (!middle) {
        return std::nullopt;
    }
    return (*ask - *bid) / *middle;
}

} // namespace OptionsExpressionKit
