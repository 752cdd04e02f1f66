// The ranked bars widget's limits and texts. How many rows it draws and how
// many its spoken summary names are two separate limits per width class (the
// narrowest card draws no bar yet still names the leader); only the full-row
// card draws its caption and a line counting the rows it left out.
//
// A limit below 0 counts as 0: it takes no row and leaves every row over.
#pragma once

#include "PeloxPatternKit/Data/WidgetBrick.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace PeloxPatternKit {

struct RankedBarsLimits {
    int drawn = 0;
    int spoken = 0;
    bool drawsCaption = false;
    bool hasOverflowLine = false;
    bool operator==(const RankedBarsLimits&) const = default;
};

// sixth draws 0 rows and names 1; regular and medium draw and name 3; fullRow
// draws and names 8, with its caption and overflow line.
RankedBarsLimits rankedBarsLimits(WidgetBrick brick);

// How many of `count` rows a limit takes.
std::size_t rankedRowsTaken(std::size_t count, int limit);
// The rows left out under the overflow line, none when the card has no such
// line or nothing was left out.
std::optional<std::size_t> rankedOverflow(std::size_t count, const RankedBarsLimits& limits);
// "3 more".
std::string rankedOverflowText(std::size_t hidden);

struct SpokenRankedRow {
    std::string title;
    std::string value;
};

// With a value: "<value> <unit>", the caption when present (even empty), and
// "Ranked: " with the first `spokenLimit` rows ("<title> <value>" joined by
// ", ") when there are rows, joined by ". ". Without a value: "<unit>: " and
// "not measured" when there are rows, else the empty message.
std::string rankedBarsSpokenLabel(const std::optional<std::string>& value, const std::string& unit,
                                  const std::optional<std::string>& caption, std::span<const SpokenRankedRow> rows,
                                  int spokenLimit, const std::string& emptyMessage);

} // namespace PeloxPatternKit
