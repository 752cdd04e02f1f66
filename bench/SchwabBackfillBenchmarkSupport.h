// What the backfill benchmark's files share: the two accounts the fake broker
// serves (one opened 25 years ago with no activity, one busy for the last 5
// years), and the account service over it. The broker and its accounts are
// made in SchwabBackfillBenchmarkBroker.cpp and the service in
// SchwabBackfillBenchmarkService.cpp, apart from the walks.
#pragma once

#include "platform/Clock/TimeSource.h"

#include <memory>
#include <string>

namespace Corvak {
class SchwabAccountService;
}

namespace SchwabBackfillBench {

inline constexpr const char* busyHash = "BUSY";
inline constexpr const char* emptyHash = "EMPTY";
inline constexpr int busyYears = 5;
inline constexpr int ordersPerYear = 400;
inline constexpr int transactionsPerYear = 1500;

// The fake broker's origin and its clock (fixed at 2024-06-14 16:00 UTC);
// the broker is made on the first call.
std::string brokerOrigin();
const Clock::TimeSource& brokerClock();

// The account service against the fake broker (20 ms added to every answer),
// sending the transaction types of a window `concurrentTypes` at a time.
std::unique_ptr<Corvak::SchwabAccountService> makeService(int concurrentTypes);

// The requests the fake broker has answered so far.
int requestCount();

} // namespace SchwabBackfillBench
