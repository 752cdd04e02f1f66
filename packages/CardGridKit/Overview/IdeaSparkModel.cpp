#include "CardGridKit/Overview/IdeaSparkModel.h"

#include <limits>

namespace CardGridOverview {

IdeaChipTint ideaChipTint(IdeaChipRole role) {
    switch (role) {
    case IdeaChipRole::project:
    case IdeaChipRole::priorityMedium: return IdeaChipTint::brandPrimary;
    case IdeaChipRole::time:
    case IdeaChipRole::priorityNone: return IdeaChipTint::secondaryText;
    case IdeaChipRole::priorityTop: return IdeaChipTint::error;
    case IdeaChipRole::priorityHigh:
    case IdeaChipRole::worldmark: return IdeaChipTint::warning;
    case IdeaChipRole::priorityLow: return IdeaChipTint::tertiaryText;
    case IdeaChipRole::tag: return IdeaChipTint::brandAccent;
    }
    return IdeaChipTint::brandPrimary;
}

const IdeaSparkData& IdeaSparkData::sample() {
    static const IdeaSparkData data{
        "Afternoon",
        "Remember this one?",
        12,
        0,
        "Idea task",
        "lightbulb.fill",
        "A per-project changelog that writes itself from merged PRs",
        "Summarize each merge into a human line, group by release, and surface it in the app's What's New. The spark "
        "is captured; the next move is giving it shape.",
        "Reuse the release-notes renderer from UpdatesUI here",
        {{"idea-chip-project", "folder.fill", "Lantern", IdeaChipRole::project},
         {"idea-chip-time", "clock.fill", "3 days ago", IdeaChipRole::time},
         {"idea-chip-priority", "arrow.up.right.circle.fill", "HIGH", IdeaChipRole::priorityHigh},
         {"idea-chip-worldmark", "seal.fill", "WORLDMARK", IdeaChipRole::worldmark},
         {"idea-chip-tag", "tag.fill", "automation", IdeaChipRole::tag}}};
    return data;
}

std::string ideaDisplayTitle(const IdeaSparkData& data) { return data.title.empty() ? "Untitled Idea" : data.title; }

bool ideaShowsCounter(const IdeaSparkData& data) { return data.sparkCount >= 1; }

std::string ideaSparkCountText(std::int64_t count) { return std::to_string(count) + " sparks"; }

std::string ideaPositionText(std::int64_t index, std::int64_t count) {
    const std::int64_t position = index == std::numeric_limits<std::int64_t>::max() ? index : index + 1;
    return "Spark " + std::to_string(position) + " of " + std::to_string(count);
}

std::string ideaAccessibilityLabel(const IdeaSparkData& data) { return "Idea Spark, " + ideaDisplayTitle(data); }

} // namespace CardGridOverview
