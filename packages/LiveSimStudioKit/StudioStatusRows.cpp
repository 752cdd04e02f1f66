#include "LiveSimStudioKit/StudioStatusRows.h"

#include <algorithm>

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
    if (inputs.sessionLevelsNote) {
        rows.push_back({StudioStatusRow::Kind::sessionLevels, *inputs.sessionLevelsNote, std::nullopt});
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
    return inputs.isInitializing || inputs.status.has_value() || inputs.quotePause.has_value() ||
           inputs.sessionLevelsNote.has_value();
}

RangeAtNow rangeUpToNow(TradingRange range, Clock::Instant now) {
    if (range.start > now) {
        return {range, RangeAtNow::Reach::future};
    }
    if (range.end > now) {
        return {{range.start, now}, RangeAtNow::Reach::reachesNow};
    }
    return {range, RangeAtNow::Reach::past};
}

std::string rangeReachNote(RangeAtNow::Reach reach) {
    switch (reach) {
    case RangeAtNow::Reach::reachesNow:
        return " (to now: the rest of the session has not traded yet)";
    case RangeAtNow::Reach::future:
        return " (not started yet: no bars exist for it)";
    case RangeAtNow::Reach::past:
        break;
    }
    return {};
}

std::optional<TradingRange> executedRange(TradingRange given, std::optional<Clock::Instant> firstBar,
                                          std::optional<Clock::Instant> lastBar) {
    if (!firstBar || !lastBar) {
        return std::nullopt;
    }
    return TradingRange{std::clamp(*firstBar, given.start, given.end), std::clamp(*lastBar, given.start, given.end)};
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
