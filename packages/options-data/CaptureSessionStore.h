// Keeps capture sessions (table capture_sessions) and the contracts each one
// sampled (table captured_contracts).
//
// Rules it keeps:
// - createSession stamps the start from the injected clock and the id from the
//   injected generator, stores the policy as compact JSON and commits the one
//   row on its own.
// - endSession writes the end time it is given; an unknown id changes nothing
//   and a second end overwrites the first.
// - recordCapturedContracts is one transaction: every contract of the call is
//   recorded or none. A contract recorded again for the same session is kept
//   once. An empty list returns at once without touching the database.
// - listSessions lists newest start first and leaves out rows it cannot read
//   back (an id that is no UUID, a policy that does not decode); an interval
//   that is NULL reads as 5000 ms.
// - The store keeps no state of its own besides its clock and generator, so it
//   may be used from any thread; its statements run on the connection's queue.
#pragma once

#include "options-data/CapturePolicy.h"
#include "options-data/CaptureSession.h"
#include "options-data/OptionContractKey.h"
#include "options-data/SQLiteDatabase.h"
#include "options-data/Uuid.h"

#include "platform/Clock/TimeSource.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace OptionsDataKit {

class CaptureSessionStore {
public:
    template <typename T>
    using Result = tl::expected<T, SQLiteDatabaseError>;

    // `clock` must outlive the store.
    CaptureSessionStore(std::shared_ptr<SQLiteDatabase> database, const Clock::TimeSource& clock,
                        UuidGenerator makeId = &Uuid::random);

    Result<CaptureSession> createSession(const CapturePolicy& policy, const std::string& appVersion,
                                         const std::string& build, const std::optional<std::string>& notes);

    Result<void> endSession(const Uuid& sessionId, std::int64_t endedTs);

    Result<void> recordCapturedContracts(const Uuid& sessionId, std::span<const OptionContractKey> contracts);

    // The contracts recorded for a session, in key order.
    Result<std::vector<OptionContractKey>> capturedContracts(const Uuid& sessionId);

    Result<std::vector<CaptureSession>> listSessions(std::optional<std::int64_t> limit = std::nullopt);

    const Clock::TimeSource& clock() const { return m_clock; }

private:
    std::shared_ptr<SQLiteDatabase> m_database;
    const Clock::TimeSource& m_clock;
    UuidGenerator m_makeId;
};

} // namespace OptionsDataKit
