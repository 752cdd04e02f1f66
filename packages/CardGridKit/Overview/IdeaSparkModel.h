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
