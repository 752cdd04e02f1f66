#pragma once

// The performance level bar's data: one integer score on a scale divided into
// named, coloured levels. make() takes the last level's number as the goal
// when none is given; decoding does not. The derived positions (the score's
// fraction, each level's width fraction) and the level colours read from hex
// text are computed here so the view only draws.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <tl/expected.hpp>

#include "platform/Coding/DecodingError.h"
#include "platform/Coding/Field.h"

namespace ChartComponents {

struct RgbaColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
    auto operator<=>(const RgbaColor&) const = default;
};

// "#RRGGBB", "AARRGGBB", "RGB" (each digit × 17), with or without "#" and
// other non-alphanumeric characters around; any other length gives none.
std::optional<RgbaColor> colorFromHex(std::string_view text);

struct LevelSegment {
    std::string name;
    std::int64_t level = 0;
    std::int64_t minScore = 0;
    std::int64_t maxScore = 0;
    std::string colorHex;

    static constexpr std::string_view codingTypeName = "LevelSegment";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("name", &LevelSegment::name), Coding::field("level", &LevelSegment::level),
                       Coding::field("minScore", &LevelSegment::minScore),
                       Coding::field("maxScore", &LevelSegment::maxScore),
                       Coding::field("colorHex", &LevelSegment::colorHex));
};

struct PerformanceLevelBarData {
    std::int64_t currentScore = 0;
    std::int64_t minScore = 0;
    std::int64_t maxScore = 0;
    std::vector<LevelSegment> levels;
    bool showIndicator = true;
    bool showGoal = true;
    std::optional<std::int64_t> goalLevel;

    static PerformanceLevelBarData make(std::int64_t currentScore, std::int64_t minScore, std::int64_t maxScore,
                                        std::vector<LevelSegment> levels, bool showIndicator, bool showGoal,
                                        std::optional<std::int64_t> goalLevel);
    static const PerformanceLevelBarData& sample();
    static tl::expected<PerformanceLevelBarData, Coding::DecodingError> decode(std::string_view json);
    std::string encode() const;

    // The score's place on the scale, clamped to 0 … 1; 0 for a scale narrower than 1.
    double scoreFraction() const;
    // The first level, in list order, that holds the score.
    std::optional<std::size_t> currentLevel() const;
    // Level `index`'s share of the strip's width.
    double widthFraction(std::size_t index) const;
    // The bubble's left edge in a bar area `width` wide.
    double bubbleOffset(double width) const;

    static constexpr std::string_view codingTypeName = "PerformanceLevelBarData";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("currentScore", &PerformanceLevelBarData::currentScore),
        Coding::field("minScore", &PerformanceLevelBarData::minScore),
        Coding::field("maxScore", &PerformanceLevelBarData::maxScore),
        Coding::field("levels", &PerformanceLevelBarData::levels),
        Coding::field("showIndicator", &PerformanceLevelBarData::showIndicator),
        Coding::field("showGoal", &PerformanceLevelBarData::showGoal),
        Coding::field("goalLevel", &PerformanceLevelBarData::goalLevel));
};

} // namespace ChartComponents
