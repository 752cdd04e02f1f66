// One stage of a multi-stage job as the timeline stepper shows it, and the
// rules the stepper draws it by: the marker symbol and spoken name of each
// state, which theme colour each part takes in each state (with and without
// increased contrast), and the single spoken label of a row.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace PeloxPatternKit {

enum class TimelineStepState { pending, active, completed, failed, skipped };
inline constexpr std::array<TimelineStepState, 5> allTimelineStepStates{
    TimelineStepState::pending, TimelineStepState::active, TimelineStepState::completed, TimelineStepState::failed,
    TimelineStepState::skipped};

std::string_view toString(TimelineStepState state);
// Exactly the five lower-case raw values; anything else (also "Active") gives none.
std::optional<TimelineStepState> timelineStepStateFromString(std::string_view raw);
// The system symbol of the state's marker ("circle", "record.circle", ...).
const char* symbolName(TimelineStepState state);
// The fixed English name read to assistive technologies ("Waiting", ...).
std::string_view accessibilityName(TimelineStepState state);

struct TimelineStep {
    std::string id;
    std::string title;
    TimelineStepState state = TimelineStepState::pending;
    std::string status;
    std::optional<std::string> detail;

    bool operator==(const TimelineStep&) const = default;
    // Nil and the empty text both mean that no detail block is shown.
    bool showsDetail() const { return detail && !detail->empty(); }
};

// The fields of the design theme a part of a row is painted with.
enum class TimelineColor { text, secondaryText, tertiaryText, accent, success, danger, separator };

struct TimelineStepLook {
    TimelineColor marker = TimelineColor::tertiaryText;
    // The rail under a marker follows the state of the step that owns it.
    TimelineColor rail = TimelineColor::separator;
    double railOpacity = 1;
    TimelineColor title = TimelineColor::text;
    bool titleSemibold = false;
    TimelineColor status = TimelineColor::secondaryText;

    bool operator==(const TimelineStepLook&) const = default;
};

TimelineStepLook timelineStepLook(TimelineStepState state, bool increasedContrast);

// The row's spoken label: title, the state's spoken name and status, the
// non-empty ones joined with ", " ("Build, In progress, Compiling"). The detail
// is not read.
std::string timelineAccessibilityLabel(const TimelineStep& step);

} // namespace PeloxPatternKit
