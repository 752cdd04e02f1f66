// The studio the studio's screens show: one over the app's Schwab connection
// to the fake broker that has run the whole of the session before the
// fixture's (Thursday 12 June 2025) through the synthetic market. Sessions
// stay in memory and nothing is written to the user's files. The run paces by
// its own clock, which the screen advances until the run ends; the studio
// belongs to `owner`.
#pragma once

#include <cstddef>

class QObject;

namespace Corvak {
class LiveSimulationStudioViewModel;
}

namespace Screens {

class ScreenFixture;

// `runs` historical runs of the same day, one after the other, of the
// studio's first preset; the day is the session before the fixture's, or
// `sessionsBack` sessions before it.
Corvak::LiveSimulationStudioViewModel* historicalStudio(ScreenFixture& fixture, QObject* owner, int runs = 1,
                                                        int sessionsBack = 1);

} // namespace Screens
