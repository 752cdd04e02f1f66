// The strategy gate checklist of one chosen preset: the explanation of each
// of the four gates the studio tracks, the "<met> of <total> met" counter and
// each row's title and status line.
#pragma once

#include "LiveSimStudioKit/GateState.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LiveSimStudioKit {

struct GateDefinition {
    std::string title;
    std::string description;
    std::string requirement;
};

// The definition of a gate key ("stream", "signal", "order", "position"),
// looked up in lower case; absent for other keys.
const GateDefinition* gateDefinition(std::string_view gateTitle);

struct ChecklistRow {
    GateState gate;
    const GateDefinition* definition = nullptr;
    std::string title;  // the definition's title, else the key in title case
    std::string detail; // "Met" once passed, else the gate's detail or "Not met yet"
};

struct StrategyChecklist {
    // Absent when no preset is chosen or the chosen one has no gate list;
    // then the hint shows in place of the rows and there is no counter.
    std::optional<std::vector<ChecklistRow>> rows;

    // "2 of 4 met"; absent together with the rows.
    std::optional<std::string> counterText() const;

    static StrategyChecklist of(const std::map<SignalKit::Uuid, std::vector<GateState>>& gateStatesByPreset,
                                const std::optional<SignalKit::Uuid>& selectedPresetID);
};

} // namespace LiveSimStudioKit
