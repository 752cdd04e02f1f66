// The optimizer's search space: one value list per parameter of
// ParameterCombination, taken in list order, and its enumeration.
//
// The enumeration walks the lists as nested loops, riskPerTrade outermost and
// dteMax innermost, and keeps a point only when deltaMin < deltaMax, dteMax ≥
// dteMin and target1RR ≤ target2RR (a comparison with NaN fails). Each kept
// point gets a fresh identifier.
//
// The comprehensive grid has 8,503,056 points, so the enumeration is lazy:
// a Cursor hands out one point at a time, and filteredCount() counts the kept
// points without visiting them. generate() builds the whole list and is meant
// for small grids only.
#pragma once

#include "LiveSimKit/engine/ParameterCombination.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace LiveSimKit {

struct ParameterGrid {
    std::vector<double> riskPerTrade;
    std::vector<double> target1RR;
    std::vector<double> target2RR;
    std::vector<double> extensionATRMultiplier;
    std::vector<std::int64_t> microStructureLookback;
    std::vector<double> rejectionWickToBodyRatio;
    std::vector<std::int64_t> mrTimeStopCandles;
    std::vector<std::int64_t> holdCandlesRequired;
    std::vector<double> volumeAccelMultiplier;
    std::vector<std::int64_t> boTimeStopCandles;
    std::vector<double> deltaMin;
    std::vector<double> deltaMax;
    std::vector<std::int64_t> dteMin;
    std::vector<std::int64_t> dteMax;

    // The product of the fourteen list lengths, before the filter; 0 when a
    // list is empty. Saturates at the largest 64-bit value.
    std::int64_t totalCombinations() const;

    // The single baseline point.
    static const ParameterGrid& standard();
    // Risk, first target and extension varied: 12 points.
    static const ParameterGrid& quick();
    // Between the quick and the comprehensive grid, over settings the live
    // simulation reads: risk (2), the first target (3), extension (3), the
    // breakout hold (3) and its volume acceleration (2) varied, 108 points,
    // all kept by the filter. The second target stays: a position exits at
    // the nearer one, which the first always is.
    static const ParameterGrid& balanced();
    // Every parameter varied: 8,503,056 points.
    static const ParameterGrid& comprehensive();

    bool operator==(const ParameterGrid&) const = default;
};

// Evenly stepped values of one parameter. The float form counts a last value
// that overshoots max by floating-point error (the limit is max + 0.0001);
// step must be positive.
template <typename T>
struct ParameterRange {
    std::string name;
    std::vector<T> values;

    ParameterRange(std::string name, T min, T max, T step) : name(std::move(name)) {
        if constexpr (std::is_floating_point_v<T>) {
            const T limit = max + T(0.0001);
            for (T value = min; value <= limit; value += step) {
                values.push_back(value);
            }
        } else {
            if (max < min) {
                return;
            }
            for (T value = min; value <= max; value += step) {
                values.push_back(value);
            }
        }
    }
};

class ParameterGridGenerator {
public:
    explicit ParameterGridGenerator(ParameterGrid grid, std::shared_ptr<SignalKit::UuidSource> ids = {});

    const ParameterGrid& grid() const { return grid_; }

    // The number of points that pass the filter, without enumerating them.
    std::int64_t filteredCount() const;

    // Every kept point, in order. Builds the whole list: small grids only.
    std::vector<ParameterCombination> generate() const;

    // Walks the kept points in order, one at a time.
    class Cursor {
    public:
        std::optional<ParameterCombination> next();

    private:
        friend class ParameterGridGenerator;
        explicit Cursor(const ParameterGridGenerator& generator);
        bool advance();
        ParameterCombination current() const;

        const ParameterGridGenerator* generator_;
        std::array<std::size_t, 14> index_{};
        bool started_ = false;
        bool done_ = false;
    };

    Cursor cursor() const { return Cursor(*this); }

private:
    ParameterGrid grid_;
    std::shared_ptr<SignalKit::UuidSource> ids_;
};

} // namespace LiveSimKit
