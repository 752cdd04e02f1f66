/*
 * Reduces a mode and a session selection to a comparable origin and checks a stored origin against
 * the current selection.
 */
#include "LiveSimStudioKit/ChartOrigin.h"

namespace LiveSimStudioKit {

ChartOrigin chartOriginOf(LiveSimKit::LiveSimMode mode,
                          const std::optional<OptionsDataKit::Uuid>& selectedRecordedSessionID) {
    ChartOrigin origin;
    origin.mode = mode;
    // Other modes ignore the selected session, so changing it leaves their origin equal.
    if (mode == LiveSimKit::LiveSimMode::recorded) {
        origin.recordedSessionID = selectedRecordedSessionID;
    }
    return origin;
}

bool chartMatchesSelection(const std::optional<ChartOrigin>& origin, LiveSimKit::LiveSimMode mode,
                           const std::optional<OptionsDataKit::Uuid>& selectedRecordedSessionID) {
    // A chart without an origin matches any selection.
    return !origin || *origin == chartOriginOf(mode, selectedRecordedSessionID);
}

} // namespace LiveSimStudioKit
