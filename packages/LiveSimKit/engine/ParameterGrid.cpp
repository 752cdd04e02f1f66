#include "LiveSimKit/engine/ParameterGrid.h"

#include <limits>

namespace LiveSimKit {

namespace {

std::array<std::size_t, 14> sizesOf(const ParameterGrid& g) {
    return {g.riskPerTrade.size(),           g.target1RR.size(),          g.target2RR.size(),
            g.extensionATRMultiplier.size(), g.microStructureLookback.size(), g.rejectionWickToBodyRatio.size(),
            g.mrTimeStopCandles.size(),      g.holdCandlesRequired.size(), g.volumeAccelMultiplier.size(),
            g.boTimeStopCandles.size(),      g.deltaMin.size(),           g.deltaMax.size(),
            g.dteMin.size(),                 g.dteMax.size()};
}

std::int64_t saturatingProduct(std::int64_t a, std::int64_t b) {
    if (a == 0 || b == 0) {
        return 0;
    }
    if (a > std::numeric_limits<std::int64_t>::max() / b) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return a * b;
}

template <typename A, typename B, typename Keep>
std::int64_t countPairs(const std::vector<A>& first, const std::vector<B>& second, Keep keep) {
    std::int64_t count = 0;
    for (const auto& a : first) {
        for (const auto& b : second) {
            if (keep(a, b)) {
                ++count;
            }
        }
    }
    return count;
}

} // namespace

std::int64_t ParameterGrid::totalCombinations() const {
    std::int64_t total = 1;
    for (const auto size : sizesOf(*this)) {
        total = saturatingProduct(total, static_cast<std::int64_t>(size));
    }
    return total;
}

const ParameterGrid& ParameterGrid::standard() {
    static const ParameterGrid grid{{0.005}, {1.0}, {2.0}, {1.0}, {3}, {1.0}, {6},
                                    {2},     {1.2}, {6},   {0.45}, {0.6}, {0}, {14}};
    return grid;
}

const ParameterGrid& ParameterGrid::quick() {
    static const ParameterGrid grid{{0.005, 0.01}, {1.0, 1.5}, {2.0}, {0.8, 1.0, 1.2}, {3}, {1.0}, {6},
                                    {2},           {1.2},      {6},   {0.45},          {0.6}, {0}, {14}};
    return grid;
}

const ParameterGrid& ParameterGrid::balanced() {
    static const ParameterGrid grid{{0.005, 0.01}, {1.0, 1.5, 2.0}, {2.0}, {0.8, 1.0, 1.2}, {3}, {1.0}, {6},
                                    {1, 2, 3},     {1.0, 1.2},      {6},   {0.45},          {0.6}, {0}, {14}};
    return grid;
}

const ParameterGrid& ParameterGrid::comprehensive() {
    static const ParameterGrid grid{{0.005, 0.0075, 0.01, 0.015},
                                    {1.0, 1.5, 2.0},
                                    {2.0, 2.5, 3.0},
                                    {0.8, 1.0, 1.2, 1.5},
                                    {2, 3, 4},
                                    {0.8, 1.0, 1.2},
                                    {4, 6, 8},
                                    {1, 2, 3},
                                    {1.0, 1.2, 1.5},
                                    {4, 6, 8},
                                    {0.4, 0.45, 0.5},
                                    {0.55, 0.6, 0.65},
                                    {0, 1, 3},
                                    {7, 14, 21}};
    return grid;
}

ParameterGridGenerator::ParameterGridGenerator(ParameterGrid grid, std::shared_ptr<SignalKit::UuidSource> ids)
    : grid_(std::move(grid)), ids_(ids ? std::move(ids) : SignalKit::RandomUuidSource::shared()) {}

std::int64_t ParameterGridGenerator::filteredCount() const {
    // The filter joins three independent pairs of lists, so the kept count is
    // the product of the kept pairs and the other lists' lengths.
    const auto& g = grid_;
    std::int64_t count = countPairs(g.target1RR, g.target2RR, [](double a, double b) { return a <= b; });
    count = saturatingProduct(count, countPairs(g.deltaMin, g.deltaMax, [](double a, double b) { return a < b; }));
    count = saturatingProduct(
        count, countPairs(g.dteMin, g.dteMax, [](std::int64_t a, std::int64_t b) { return b >= a; }));
    for (const auto size : {g.riskPerTrade.size(), g.extensionATRMultiplier.size(), g.microStructureLookback.size(),
                            g.rejectionWickToBodyRatio.size(), g.mrTimeStopCandles.size(),
                            g.holdCandlesRequired.size(), g.volumeAccelMultiplier.size(),
                            g.boTimeStopCandles.size()}) {
        count = saturatingProduct(count, static_cast<std::int64_t>(size));
    }
    return count;
}

std::vector<ParameterCombination> ParameterGridGenerator::generate() const {
    std::vector<ParameterCombination> combinations;
    auto walk = cursor();
    while (auto combination = walk.next()) {
        combinations.push_back(std::move(*combination));
    }
    return combinations;
}

ParameterGridGenerator::Cursor::Cursor(const ParameterGridGenerator& generator) : generator_(&generator) {
    for (const auto size : sizesOf(generator.grid_)) {
        if (size == 0) {
            done_ = true;
        }
    }
}

bool ParameterGridGenerator::Cursor::advance() {
    if (!started_) {
        started_ = true;
        return true;
    }
    const auto sizes = sizesOf(generator_->grid_);
    for (std::size_t digit = sizes.size(); digit-- > 0;) {
        if (++index_[digit] < sizes[digit]) {
            return true;
        }
        index_[digit] = 0;
    }
    return false;
}

ParameterCombination ParameterGridGenerator::Cursor::current() const {
    const auto& g = generator_->grid_;
    const auto& i = index_;
    return ParameterCombination{{},
                                g.riskPerTrade[i[0]],
                                g.target1RR[i[1]],
                                g.target2RR[i[2]],
                                g.extensionATRMultiplier[i[3]],
                                g.microStructureLookback[i[4]],
                                g.rejectionWickToBodyRatio[i[5]],
                                g.mrTimeStopCandles[i[6]],
                                g.holdCandlesRequired[i[7]],
                                g.volumeAccelMultiplier[i[8]],
                                g.boTimeStopCandles[i[9]],
                                g.deltaMin[i[10]],
                                g.deltaMax[i[11]],
                                g.dteMin[i[12]],
                                g.dteMax[i[13]]};
}

std::optional<ParameterCombination> ParameterGridGenerator::Cursor::next() {
    while (!done_) {
        if (!advance()) {
            done_ = true;
            break;
        }
        auto point = current();
        if (point.deltaMin < point.deltaMax && point.dteMax >= point.dteMin && point.target1RR <= point.target2RR) {
            point.id = generator_->ids_->next();
            return point;
        }
    }
    return std::nullopt;
}

} // namespace LiveSimKit
