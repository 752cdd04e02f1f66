// The part of the quote recorders that does not wait: what happens to one
// sample, and to the capture session around the samples. The pacing (sleeping
// until each wall-clock-aligned sampling instant, then asking the quote source)
// belongs to whoever drives it; the application's recorders do it on the Qt
// event loop, a command-line tool may do it on a plain thread.
//
// Rules it keeps:
// - Nothing throws and nothing is returned: a failed write or session call is
//   kept in lastError, replacing the previous failure, and a success leaves
//   lastError as it was. A sample with no quotes writes nothing.
// - startSession opens a new session (the previous one stays open) and makes it
//   current; endSession stamps the current one with the clock's time and keeps
//   it current, so a second end overwrites the time and later contracts still
//   go to it. Without a session store, or before any session, both do nothing,
//   and so does recordCapturedContracts.
// - Calls may come from any thread; state is guarded, and the database work of
//   each call runs on the connection's queue without holding that guard.
#pragma once

#include "options-data/CapturePolicy.h"
#include "options-data/CaptureSessionStore.h"
#include "options-data/OptionContractKey.h"
#include "options-data/OptionQuote.h"
#include "options-data/OptionsQuoteStore.h"
#include "options-data/SQLiteDatabaseError.h"
#include "options-data/UnderlyingQuote.h"
#include "options-data/UnderlyingQuoteStore.h"
#include "options-data/Uuid.h"

#include "platform/Clock/TimeSource.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

namespace OptionsDataKit {

// The wait from `now` until the next sampling instant: the next whole multiple
// of the interval counted from the Unix epoch, one full interval when `now` is
// on one.
Clock::Duration waitUntilNextSample(std::int64_t sampleIntervalMs, Clock::Instant now);

class OptionsQuoteRecorderCore {
public:
    // `sessionStore` may be null: the recorder then keeps no sessions. `clock`
    // stamps session ends and must outlive the core.
    OptionsQuoteRecorderCore(std::shared_ptr<OptionsQuoteStore> store,
                             std::shared_ptr<CaptureSessionStore> sessionStore, const Clock::TimeSource& clock);

    void write(std::span<const OptionQuote> quotes);
    void startSession(const CapturePolicy& policy, const std::string& appVersion, const std::string& build,
                      const std::optional<std::string>& notes);
    void endSession();
    void recordCapturedContracts(std::span<const OptionContractKey> contracts);

    std::optional<SQLiteDatabaseError> lastError() const;
    std::optional<Uuid> sessionID() const;
    const Clock::TimeSource& clock() const { return m_clock; }

    // Keeps a failure met by whoever drives the core, as its own would be.
    void keep(const SQLiteDatabaseError& error);

private:
    std::shared_ptr<OptionsQuoteStore> m_store;
    std::shared_ptr<CaptureSessionStore> m_sessionStore;
    const Clock::TimeSource& m_clock;
    mutable std::mutex m_mutex;
    std::optional<SQLiteDatabaseError> m_lastError;
    std::optional<Uuid> m_sessionID;
};

class UnderlyingRecorderCore {
public:
    explicit UnderlyingRecorderCore(std::shared_ptr<UnderlyingQuoteStore> store);

    void write(const std::optional<UnderlyingQuote>& quote);

    std::optional<SQLiteDatabaseError> lastError() const;
    void keep(const SQLiteDatabaseError& error);

private:
    std::shared_ptr<UnderlyingQuoteStore> m_store;
    mutable std::mutex m_mutex;
    std::optional<SQLiteDatabaseError> m_lastError;
};

} // namespace OptionsDataKit
