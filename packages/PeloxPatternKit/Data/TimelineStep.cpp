/*
 * Holds the stepper's per-state tables and builds a row's spoken label. The raw names serve both
 * directions, since parsing searches them instead of keeping a second table. Each switch lists
 * every state and has no default branch; the return after it covers a value outside the
 * enumeration. A new state therefore needs a case in each switch and an entry in the array of all
 * states.
 */
#include "PeloxPatternKit/Data/TimelineStep.h"

#include "platform/Symbols/SymbolLiteral.h"

namespace PeloxPatternKit {

using namespace Symbols::Literals;

std::string_view toString(TimelineStepState state) {
    switch (state) {
    case TimelineStepState::pending: return "pending";
    case TimelineStepState::active: return "active";
    case TimelineStepState::completed: return "completed";
    case TimelineStepState::failed: return "failed";
    case TimelineStepState::skipped: return "skipped";
    }
    return "pending";
}

std::optional<TimelineStepState> timelineStepStateFromString(std::string_view raw) {
    // Comparing with toString keeps both directions in step; a state absent from the array could
    // be written but not read back.
    for (TimelineStepState state : allTimelineStepStates) {
        if (toString(state) == raw) {
            return state;
        }
    }
    return std::nullopt;
}

const char* symbolName(TimelineStepState state) {
    switch (state) {
    case TimelineStepState::pending: return "circle"_symbol;
    case TimelineStepState::active: return "record.circle"_symbol;
    case TimelineStepState::completed: return "checkmark.circle.fill"_symbol;
    case TimelineStepState::failed: return "xmark.circle.fill"_symbol;
    case TimelineStepState::skipped: return "minus.circle"_symbol;
    }
    return "circle"_symbol;
}

std::string_view accessibilityName(TimelineStepState state) {
    switch (state) {
    case TimelineStepState::pending: return "Waiting";
    case TimelineStepState::active: return "In progress";
    case TimelineStepState::completed: return "Completed";
    case TimelineStepState::failed: return "Failed";
    case TimelineStepState::skipped: return "Skipped";
    }
    return "Waiting";
}

// The braces fill the look by position: marker, rail, rail opacity, title colour, semibold title,
// status colour. Reordering the struct's fields would silently swap colours of the same type.
TimelineStepLook timelineStepLook(TimelineStepState state, bool increasedContrast) {
    // Coloured rails are softened to 0.6 unless the user asked for more contrast;
    // the separator rail is already a quiet colour and stays opaque.
    const double coloured = increasedContrast ? 1.0 : 0.6;
    using C = TimelineColor;
    switch (state) {
    case TimelineStepState::pending:
        // Pending is the one state whose colours change with contrast: marker and title each move
        // to a stronger text colour.
        return {increasedContrast ? C::secondaryText : C::tertiaryText, C::separator, 1.0,
                increasedContrast ? C::text : C::secondaryText, false, C::secondaryText};
    // The rail stays a separator until the step is over, so contrast does not alter this look.
    case TimelineStepState::active: return {C::accent, C::separator, 1.0, C::text, true, C::accent};
    case TimelineStepState::completed: return {C::success, C::success, coloured, C::text, false, C::secondaryText};
    case TimelineStepState::failed: return {C::danger, C::danger, coloured, C::text, false, C::danger};
    // A skipped step no longer holds the job up, so its rail reads as done.
    case TimelineStepState::skipped: return {C::secondaryText, C::success, coloured, C::text, false, C::secondaryText};
    }
    return {};
}

std::string timelineAccessibilityLabel(const TimelineStep& step) {
    std::string label;
    // The views borrow from the step and from string literals, so nothing is copied before the
    // label is built.
    for (std::string_view part : {std::string_view(step.title), accessibilityName(step.state), std::string_view(step.status)}) {
        if (part.empty()) {
            continue;
        }
        // Testing the label instead of the position avoids a leading comma when the title is
        // empty: an active step with only a status reads "In progress, Compiling".
        if (!label.empty()) {
            label += ", ";
        }
        label += part;
    }
    return label;
}

} // namespace PeloxPatternKit
