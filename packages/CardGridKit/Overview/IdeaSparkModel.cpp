/*
 * Turns two kinds of record, idea sparks and someday items, into the single ResurfaceContent
 * shape, so that a view can draw either without knowing its source. The resurfaceContent overloads
 * do the joining: the idea one builds on the small text helpers above it, the someday one words
 * most of its texts itself. In both, the count and the position are set together or not at all.
 * Nothing here keeps state apart from the two sample records, which are built on first use.
 */
#include "CardGridKit/Overview/IdeaSparkModel.h"

#include <limits>

namespace CardGridOverview {

IdeaChipTint ideaChipTint(IdeaChipRole role) {
    // Roles may share a colour: a high priority and a worldmark both give warning, so the tint
    // alone does not identify the role.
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
    // The values follow the field order of the struct. The neighbouring 12 and 0 are sparkCount
    // and index, and swapping them would still compile.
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

// Negative counts hide the counter just as zero does.
bool ideaShowsCounter(const IdeaSparkData& data) { return data.sparkCount >= 1; }

std::string ideaSparkCountText(std::int64_t count) { return std::to_string(count) + " sparks"; }

std::string ideaPositionText(std::int64_t index, std::int64_t count) {
    // The index counts from 0. The largest value is kept as it is because adding 1 to it would be
    // signed overflow, which is undefined.
    const std::int64_t position = index == std::numeric_limits<std::int64_t>::max() ? index : index + 1;
    return "Spark " + std::to_string(position) + " of " + std::to_string(count);
}

std::string ideaAccessibilityLabel(const IdeaSparkData& data) { return "Idea Spark, " + ideaDisplayTitle(data); }

} // namespace CardGridOverview

namespace CardGridOverview {

namespace {

// Same counting as ideaPositionText with the noun passed in: "Item", 0 and 8 give "Item 1 of 8".
// The index is not checked against the count, so index 8 would read "Item 9 of 8".
std::string resurfacePosition(const char* noun, std::int64_t index, std::int64_t count) {
    const std::int64_t position = index == std::numeric_limits<std::int64_t>::max() ? index : index + 1;
    return std::string(noun) + " " + std::to_string(position) + " of " + std::to_string(count);
}

} // namespace

const SomedayData& SomedayData::sample() {
    // Positional like the idea sample: 8 is itemCount and 0 is index, which show as "8 items" and
    // "Item 1 of 8".
    static const SomedayData data{"Idea",
                                  "No deadline, still worth keeping",
                                  "Moonshots",
                                  8,
                                  0,
                                  "moon.stars.fill",
                                  "A calm-mode dashboard that hides everything but today",
                                  "No deadline and no pressure. It is captured in Moonshots for the right time.",
                                  {{"someday-chip-list", "folder.fill", "Moonshots", IdeaChipRole::tag},
                                   {"someday-chip-deadline", "calendar.badge.minus", "No deadline", IdeaChipRole::time},
                                   {"someday-chip-age", "clock.fill", "2 weeks ago", IdeaChipRole::time},
                                   {"someday-chip-priority", "arrow.down.circle", "LOW", IdeaChipRole::priorityLow}}};
    return data;
}

// Copies the record's texts and adds the fixed wording and symbols of the idea card. The accent
// flag keeps its default of false, which marks the brand colour.
ResurfaceContent resurfaceContent(const IdeaSparkData& data) {
    ResurfaceContent content;
    content.kicker = "Idea Spark";
    content.badgeIcon = "lightbulb.max.fill";
    content.nudge = data.nudge;
    content.corner = data.greeting;
    // Below one spark both optionals stay empty, and an empty position is what hides the footer.
    if (ideaShowsCounter(data)) {
        content.count = ideaSparkCountText(data.sparkCount);
        content.position = ideaPositionText(data.index, data.sparkCount);
    }
    content.pillText = data.sourceLabel;
    content.pillIcon = data.sourceIcon;
    // Goes through the helper so that an untitled idea reads the same here and in the
    // accessibility label.
    content.title = ideaDisplayTitle(data);
    content.body = data.body;
    content.note = data.note;
    content.chips = data.chips;
    content.positionIcon = "sparkles";
    content.accessibilityLabel = ideaAccessibilityLabel(data);
    content.shuffleTip = "Show another idea";
    content.openTip = "Open this idea";
    return content;
}

// The someday counterpart. The note stays empty because the record has none, and the title is
// passed on unchanged, without the placeholder an untitled idea gets.
ResurfaceContent resurfaceContent(const SomedayData& data) {
    ResurfaceContent content;
    content.kicker = "Someday";
    content.badgeIcon = "moon.stars.fill";
    content.nudge = data.nudge;
    content.corner = data.sourceName;
    // The same threshold as ideaShowsCounter, written out because that helper takes an idea
    // record.
    if (data.itemCount >= 1) {
        content.count = std::to_string(data.itemCount) + " items";
        content.position = resurfacePosition("Item", data.index, data.itemCount);
    }
    content.pillText = data.kind;
    content.pillIcon = data.icon;
    content.title = data.title;
    content.body = data.body;
    content.chips = data.chips;
    content.positionIcon = "moon.stars";
    content.accessibilityLabel = "Someday, " + data.title;
    content.shuffleTip = "Show another someday item";
    content.openTip = "Open this someday item";
    // This flag is how a view tells the two cards' colours apart once the record type is gone.
    content.accent = true;
    return content;
}

} // namespace CardGridOverview
