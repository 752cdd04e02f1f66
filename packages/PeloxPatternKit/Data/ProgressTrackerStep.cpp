/*
 * Picks the tracker's arrangement from the text scale and each step's behaviour from its state and
 * the presence of a handler.
 */
#include "PeloxPatternKit/Data/ProgressTrackerStep.h"

#include "PeloxPatternKit/Data/TextSizeCategory.h"

namespace PeloxPatternKit {

ProgressTrackerArrangement progressTrackerArrangement(double textScale) {
    if (isAccessibilityTextScale(textScale)) {
        return {true, 12};
    }
    return {false, 4};
}

ProgressStepInteraction progressStepInteraction(const ProgressTrackerStep& step, bool selectable) {
    if (!selectable) {
        return {};
    }
    // Selection ignores isEnabled, so a disabled active step still reports itself selected.
    return {true, step.isEnabled, step.isEnabled, step.state == PeloxDesignSystem::ProgressTrackState::active};
}

} // namespace PeloxPatternKit
