#include "LiveSimStudioKit/StudioStatusRows.h"

namespace LiveSimStudioKit {

std::vector<StudioStatusRow> studioStatusRows(const StudioStatusInputs& inputs) {
    std::vector<StudioStatusRow> rows;
    if (inputs.historicalMode && inputs.effectiveRangeText) {
        rows.push_back({StudioStatusRow::Kind::effectiveRange,
                        "Effective historical range: " + *inputs.effectiveRangeText, std::nullopt});
    }
    if (inputs.historicalMode && inputs.lastRunRangeText && inputs.lastRunRangeText != inputs.effectiveRangeText) {
        rows.push_back(
            {StudioStatusRow::Kind::lastRange, "Last executed range: " + *inputs.lastRunRangeText, std::nullopt});
    }
    if (inputs.isInitializing) {
        rows.push_back({StudioStatusRow::Kind::initializing, inputs.initializationStatus, std::nullopt});
    }
    // A pause says why the chart stands still, above whatever else the
    // status line says.
    if (inputs.quotePause) {
        rows.push_back({StudioStatusRow::Kind::quotePause, *inputs.quotePause, std::nullopt});
    }
    if (inputs.status) {
        rows.push_back({StudioStatusRow::Kind::status, inputs.status->text, inputs.status});
    }
    return rows;
}

bool showsStatusBlock(const StudioStatusInputs& inputs) {
    return inputs.isInitializing || inputs.status.has_value() || inputs.quotePause.has_value();
}

std::string spokenStatusText(const SimulationStatusMessage& status) {
    switch (status.kind) {
    case SimulationStatusMessage::Kind::success:
        return "Done: " + status.text;
    case SimulationStatusMessage::Kind::failure:
        return "Problem: " + status.text;
    case SimulationStatusMessage::Kind::info:
        break;
    }
    return "Status: " + status.text;
}

} // namespace LiveSimStudioKit
