/*
 * Maps each step state to its stored string, progress value, spoken text and track colour. The
 * colour is given as a source and an opacity, which keeps this code free of any theme; values
 * outside the enumerators are treated as inactive.
 */
#include "PeloxDesignSystem/Tokens/ProgressTrackState.h"

namespace PeloxDesignSystem {

std::string_view toString(ProgressTrackState state) {
    switch (state) {
    case ProgressTrackState::inactive: return "inactive";
    case ProgressTrackState::active: return "active";
    case ProgressTrackState::completed: return "completed";
    }
    return "inactive";
}

// Case matters: "active" is found, while the spoken form "Active" is not.
std::optional<ProgressTrackState> progressTrackStateFromString(std::string_view raw) {
    for (ProgressTrackState state : allProgressTrackStates) {
        if (toString(state) == raw) {
            return state;
        }
    }
    return std::nullopt;
}

double progressValue(ProgressTrackState state) {
    switch (state) {
    case ProgressTrackState::inactive: return 0.0;
    case ProgressTrackState::active: return 0.5;
    case ProgressTrackState::completed: return 1.0;
    }
    return 0.0;
}

// Kept apart from toString so that the spoken wording can change without altering the stored
// strings.
std::string_view accessibilityValue(ProgressTrackState state) {
    switch (state) {
    case ProgressTrackState::inactive: return "Inactive";
    case ProgressTrackState::active: return "Active";
    case ProgressTrackState::completed: return "Completed";
    }
    return "Inactive";
}

ProgressTrackColor progressTrackColor(ProgressTrackState state, bool increasedContrast) {
    using Source = ProgressTrackColor::Source;
    switch (state) {
    case ProgressTrackState::inactive: return {Source::cardBackground, 1};
    // Increased contrast strengthens the faint colour from 0.3 to 0.7, still short of the 1 that
    // marks a completed step.
    case ProgressTrackState::active: return {Source::success, increasedContrast ? 0.7 : 0.3};
    case ProgressTrackState::completed: return {Source::success, 1};
    }
    return {Source::cardBackground, 1};
}

} // namespace PeloxDesignSystem
