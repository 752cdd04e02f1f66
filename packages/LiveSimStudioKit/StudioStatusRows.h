// The rows above the studio's chart, in their fixed order: the historical
// range the next run covers, the range the last run covered (only when it
// differs), where a recorded run's session levels start, the set-up's
// progress and the status line. Range texts come in already formatted ("Jan
// 5, 2026 9:30 AM ET → Jan 9, 2026 4:00 PM ET").
//
// A range is only ever said to hold bars that exist: the range of the next
// run ends at now while its session is still trading (rangeUpToNow), and the
// range a run covered ends at the last bar it ran (executedRange), so a run
// of today that stopped at 3:09 PM does not claim the bars up to 4:00 PM.
#pragma once

#include "LiveSimStudioKit/MarketCalendar.h"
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
    // Why a recorded run's opening range and VWAP start at the recording
    // rather than at the open; absent when they count from the open.
    std::optional<std::string> sessionLevelsNote;
};

struct StudioStatusRow {
    enum class Kind { effectiveRange, lastRange, sessionLevels, initializing, status, quotePause };
    Kind kind = Kind::status;
    std::string text;
    std::optional<SimulationStatusMessage> status; // the status row's message

    bool operator==(const StudioStatusRow&) const = default;
};

std::vector<StudioStatusRow> studioStatusRows(const StudioStatusInputs& inputs);

// Where a range stands against now: wholly before it, running into it (its
// end moves back to now), or wholly after it (no bar of it exists yet).
struct RangeAtNow {
    enum class Reach { past, reachesNow, future };
    TradingRange range;
    Reach reach = Reach::past;

    bool operator==(const RangeAtNow&) const = default;
};

RangeAtNow rangeUpToNow(TradingRange range, Clock::Instant now);

// What follows a range's text when it does not stand wholly before now
// (" (to now: the rest of the session has not traded yet)"); empty otherwise.
std::string rangeReachNote(RangeAtNow::Reach reach);

// The bars a run covered inside the range it was given: from its first to its
// last bar; absent before its first bar.
std::optional<TradingRange> executedRange(TradingRange given, std::optional<Clock::Instant> firstBar,
                                          std::optional<Clock::Instant> lastBar);

// The workspace shows the status block while the studio sets up, has a
// status message or its live bars are paused.
bool showsStatusBlock(const StudioStatusInputs& inputs);

// What assistive technologies read for a status line: "Done: …", "Problem: …"
// or "Status: …".
std::string spokenStatusText(const SimulationStatusMessage& status);

} // namespace LiveSimStudioKit
