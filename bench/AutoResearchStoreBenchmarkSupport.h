// What the auto-research store benchmark's files share: the night of 5,000
// attempts whose best attempt has 50,000 trades, served by the fake back end
// on loopback to a signed-in client (made on the first call, in
// AutoResearchStoreBenchmarkNight.cpp). Opening the night, its raw fetch and
// the live changes are measured in files of their own.
#pragma once

#include <QString>

namespace Backend {
class BackendClient;
}

namespace AutoResearchStoreBench {

inline constexpr int nightAttempts = 5000;
inline constexpr int bestTrades = 50000;

// The night's tag.
const QString& tag();

// A client signed in as a super administrator, the one the back end shows
// the research tables to.
Backend::BackendClient& nightClient();

} // namespace AutoResearchStoreBench
