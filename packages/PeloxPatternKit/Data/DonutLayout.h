// What the donut widget draws, apart from the drawing: the ring's sectors, the
// legend's rows with the remainder row that folds the slices beyond the
// legend's capacity, and the spoken summary.
//
// A slice's weight is its value, or 0 when the value is 0, negative or not a
// number, so that bad input never turns a sector backwards or poisons the sum.
// Sectors run clockwise from twelve o'clock, each spanning its share of the
// summed weights; a zero weight spans nothing but keeps its legend row.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace PeloxPatternKit {

double donutWeight(double value);

struct DonutSector {
    // Degrees clockwise from twelve o'clock.
    double startDegrees = 0;
    double sweepDegrees = 0;
    bool operator==(const DonutSector&) const = default;
};

// One sector per value, in order; empty when the weights sum to 0, which
// draws the placeholder ring instead.
std::vector<DonutSector> donutSectors(std::span<const double> values);

struct DonutRemainder {
    // How many slices the row stands for (never fewer than 2).
    std::size_t count = 0;
    // Their summed weights.
    double sum = 0;
    bool operator==(const DonutRemainder&) const = default;
};

struct DonutLegendPlan {
    // The first `rows` slices get rows of their own.
    std::size_t rows = 0;
    std::optional<DonutRemainder> remainder;
    bool operator==(const DonutLegendPlan&) const = default;
};

// How many slices get a legend row of their own at a width: 3, 4 and 6 from
// regular to full row; none on a sixth, which shows no legend at all.
std::optional<std::size_t> donutLegendCapacity(WidgetBrick brick);

// Up to `capacity` rows; a single slice beyond the capacity is shown rather
// than folded into a remainder row of one.
DonutLegendPlan planDonutLegend(std::span<const double> values, std::size_t capacity);

// "+2 more".
std::string donutRemainderTitle(std::size_t count);

struct DonutSpokenSlice {
    std::string label;
    std::string valueText;
};

// With a value: "<value> <unit>", the slices ("<label> <valueText>", joined by
// ", ", every slice including the folded ones) and the context, leaving out
// absent and empty parts, joined by ". ". Without: "<unit>: <emptyMessage>".
std::string donutSpokenLabel(const std::optional<std::string>& value, const std::string& unit,
                             std::span<const DonutSpokenSlice> slices, const std::optional<std::string>& context,
                             const std::string& emptyMessage);

} // namespace PeloxPatternKit
