// One step of a multi-step flow in the progress tracker, and the rules the
// tracker follows: the steps sit side by side 4 points apart, or stacked 12
// points apart at the accessibility text sizes; with a selection handler every
// step is a button, enabled steps offer "Go to <title>" and a pointing hand,
// and the active step reports itself selected. Without a handler the tracker
// only displays.
#pragma once

#include "PeloxDesignSystem/Tokens/ProgressTrackState.h"

#include <string>

namespace PeloxPatternKit {

struct ProgressTrackerStep {
    std::string id;
    std::string title;
    PeloxDesignSystem::ProgressTrackState state = PeloxDesignSystem::ProgressTrackState::inactive;
    bool isEnabled = true;

    bool operator==(const ProgressTrackerStep&) const = default;
};

struct ProgressTrackerArrangement {
    bool stacked = false;
    double spacing = 4;
    bool operator==(const ProgressTrackerArrangement&) const = default;
};
ProgressTrackerArrangement progressTrackerArrangement(double textScale);

// How one step behaves, given whether the tracker has a selection handler.
struct ProgressStepInteraction {
    bool isButton = false;
    bool isEnabled = false;
    // "Go to <title>" and the pointing hand: enabled buttons only.
    bool offersGoTo = false;
    bool reportsSelected = false;
    bool operator==(const ProgressStepInteraction&) const = default;
};
ProgressStepInteraction progressStepInteraction(const ProgressTrackerStep& step, bool selectable);

} // namespace PeloxPatternKit
