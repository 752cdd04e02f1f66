// The rows above the studio's chart, in their fixed order: the historical
// range the next run covers, the range the last run covered (only when it
// differs), the set-up's progress and the status line. Range texts come in
// already formatted ("Jan 5, 2026 9:30 AM ET → Jan 9, 2026 4:00 PM ET").
#pragma once

#include "LiveSimStudioKit/StudioEventState.h"

#include <optional>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

struct StudioStatusInputs {
    bool historicalMode = false;
    std::optional<std::string> effectiveRangeText;
    std::optional<std::string> lastRunRangeText;
    bool isInitializing = false;
    std::string initializationStatus;
    std::optional<SimulationStatusMessage> status;
    // Why a running forward run's bars stand still ("Bars paused: SPY is not
    // streaming (last quote as of 10:42:13 AM ET)"); absent while they move.
    std::optional<std::string> quotePause;
};

struct StudioStatusRow {
    enum class Kind { effectiveRange, lastRange, initializing, status, quotePause };
    Kind kind = Kind::status;
    std::string text;
    std::optional<SimulationStatusMessage> status; // the status row's message

    bool operator==(const StudioStatusRow&) const = default;
};

std::vector<StudioStatusRow> studioStatusRows(const StudioStatusInputs& inputs);

// The workspace shows the status block while the studio sets up, has a
// status message or its live bars are paused.
bool showsStatusBlock(const StudioStatusInputs& inputs);

// What assistive technologies read for a status line: "Done: …", "Problem: …"
// or "Status: …".
std::string spokenStatusText(const SimulationStatusMessage& status);

} // namespace LiveSimStudioKit
