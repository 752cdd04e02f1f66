#pragma once

// The idea spark card's record, its context chips and the texts it shows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Coding/Enumeration.h"

namespace CardGridOverview {

enum class IdeaChipRole { project, time, priorityTop, priorityHigh, priorityMedium, priorityLow, priorityNone, worldmark, tag };

constexpr auto codingEnumeration(IdeaChipRole) {
    return Coding::stringEnumeration<IdeaChipRole>(
        "IdeaChipRole", {{IdeaChipRole::project, "project"},
                         {IdeaChipRole::time, "time"},
                         {IdeaChipRole::priorityTop, "priorityTop"},
                         {IdeaChipRole::priorityHigh, "priorityHigh"},
                         {IdeaChipRole::priorityMedium, "priorityMedium"},
                         {IdeaChipRole::priorityLow, "priorityLow"},
                         {IdeaChipRole::priorityNone, "priorityNone"},
                         {IdeaChipRole::worldmark, "worldmark"},
                         {IdeaChipRole::tag, "tag"}});
}

// The theme colour a role tints its chip with.
enum class IdeaChipTint { brandPrimary, secondaryText, error, warning, tertiaryText, brandAccent };
IdeaChipTint ideaChipTint(IdeaChipRole role);

struct IdeaChip {
    std::string id;
    std::string icon;
    std::string label;
    IdeaChipRole role = IdeaChipRole::tag;
    bool operator==(const IdeaChip&) const = default;
};

struct IdeaSparkData {
    std::string greeting;
    std::string nudge;
    std::int64_t sparkCount = 0;
    std::int64_t index = 0;
    std::string sourceLabel;
    std::string sourceIcon;
    std::string title;
    std::string body;
    std::optional<std::string> note;
    std::vector<IdeaChip> chips;

    bool operator==(const IdeaSparkData&) const = default;
    static const IdeaSparkData& sample();
};

// The title, or "Untitled Idea" when it is empty.
std::string ideaDisplayTitle(const IdeaSparkData& data);
// The counter and footer show only with at least one spark.
bool ideaShowsCounter(const IdeaSparkData& data);
// "12 sparks".
std::string ideaSparkCountText(std::int64_t count);
// "Spark 1 of 12": the position is index + 1, saturating at the largest
// integer instead of overflowing; not clamped otherwise.
std::string ideaPositionText(std::int64_t index, std::int64_t count);
std::string ideaAccessibilityLabel(const IdeaSparkData& data);

} // namespace CardGridOverview

namespace CardGridOverview {

// The someday card's record: a parked item without a deadline.
struct SomedayData {
    std::string kind;
    std::string nudge;
    std::string sourceName;
    std::int64_t itemCount = 0;
    std::int64_t index = 0;
    std::string icon;
    std::string title;
    std::string body;
    std::vector<IdeaChip> chips;

    bool operator==(const SomedayData&) const = default;
    static const SomedayData& sample();
};

// What the two resurfacing cards (idea spark, someday) show, in one shape.
struct ResurfaceContent {
    std::string kicker;
    std::string badgeIcon;
    std::string nudge;
    std::string corner;
    std::optional<std::string> count;
    std::string pillText;
    std::string pillIcon;
    std::string title;
    std::string body;
    std::optional<std::string> note;
    std::vector<IdeaChip> chips;
    // With it the footer shows; none below one item.
    std::optional<std::string> position;
    std::string positionIcon;
    std::string accessibilityLabel;
    std::string shuffleTip;
    std::string openTip;
    // The someday card draws in the brand accent, the idea spark card in the brand colour.
    bool accent = false;
};

ResurfaceContent resurfaceContent(const IdeaSparkData& data);
ResurfaceContent resurfaceContent(const SomedayData& data);

} // namespace CardGridOverview
