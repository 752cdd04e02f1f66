// Which run the studio's chart was drawn by: the mode it ran in and, for a
// recorded run, the capture session it replayed. The chart stands for what
// Start would play only while the two agree; otherwise (say, the bars of the
// day before under a newly chosen recording) the studio shows no bars and
// says what Start will play instead.
#pragma once

#include "LiveSimKit/engine/LiveSimSession.h"
#include "options-data/Uuid.h"

#include <optional>

namespace LiveSimStudioKit {

struct ChartOrigin {
    LiveSimKit::LiveSimMode mode = LiveSimKit::LiveSimMode::forward;
    std::optional<OptionsDataKit::Uuid> recordedSessionID;

    bool operator==(const ChartOrigin&) const = default;
};

// The origin a run started now gives its chart.
ChartOrigin chartOriginOf(LiveSimKit::LiveSimMode mode, const std::optional<OptionsDataKit::Uuid>& selectedRecordedSessionID);

// Whether a chart of `origin` belongs to the mode and recording now chosen;
// a chart without an origin (nothing drawn yet) always does.
bool chartMatchesSelection(const std::optional<ChartOrigin>& origin, LiveSimKit::LiveSimMode mode,
                           const std::optional<OptionsDataKit::Uuid>& selectedRecordedSessionID);

} // namespace LiveSimStudioKit
