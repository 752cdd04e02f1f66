// Samples option quotes at wall-clock-aligned instants into the capture
// database, inside capture sessions.
//
// The recorder asks its quote source (an asynchronous callback that cannot
// fail) for a list of quotes at every whole multiple of the sampling interval
// counted from the Unix epoch, and writes each non-empty list through the
// option store in one transaction. It decides nothing about which contracts
// to sample: the source does.
//
// Rules it keeps:
// - start() starts one sampling loop (a second start does nothing); the first
//   sample comes at the first sampling instant after start, never at once.
//   stop() cancels the loop without waiting: a stop during the sleep ends it
//   without a sample; a stop while the source is being awaited still writes
//   the quotes it returns, then the loop ends.
// - No operation throws. Store failures go to lastError(), which keeps the
//   latest one until a later failure replaces it; the loop goes on.
// - Database work runs on a worker thread, so the owner's thread (the main
//   thread) never waits for the database; results come back to it.
// - Time comes from the injected clock, which must outlive the recorder.
// - One thread: the recorder is used on the thread whose event loop runs it.
#pragma once

#include "options-data/CapturePolicy.h"
#include "options-data/CaptureSessionStore.h"
#include "options-data/OptionContractKey.h"
#include "options-data/OptionQuote.h"
#include "options-data/OptionsQuoteStore.h"
#include "options-data/QuoteRecorderCore.h"
#include "options-data/SQLiteDatabaseError.h"
#include "options-data/Uuid.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QCoro/QCoroTask>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OptionsDataKit {

class OptionsQuoteRecorder {
public:
    using Provider = std::function<QCoro::Task<std::vector<OptionQuote>>()>;

    // `sessionStore` may be null: the recorder then opens no sessions.
    OptionsQuoteRecorder(std::shared_ptr<OptionsQuoteStore> store, Provider provider, std::int64_t sampleIntervalMs,
                         std::shared_ptr<CaptureSessionStore> sessionStore, const Clock::TimeSource& clock);
    ~OptionsQuoteRecorder();
    OptionsQuoteRecorder(const OptionsQuoteRecorder&) = delete;
    OptionsQuoteRecorder& operator=(const OptionsQuoteRecorder&) = delete;

    // A sampling interval of zero or less is refused: the recorder stays
    // stopped and lastError() says why.
    void start();
    void stop();

    // One sample now, outside the loop, which it neither needs nor disturbs.
    QCoro::Task<> sampleOnce();

    QCoro::Task<> startSession(CapturePolicy policy, std::string appVersion, std::string build,
                               std::optional<std::string> notes);
    QCoro::Task<> endSession();
    QCoro::Task<> recordCapturedContracts(std::vector<OptionContractKey> contracts);

    bool isRunning() const { return m_running; }
    std::optional<SQLiteDatabaseError> lastError() const;
    std::optional<Uuid> sessionID() const;
    // Samples the recorder has handed to the store (written or failed), by the
    // loop and by sampleOnce.
    std::int64_t samplesTaken() const;
    std::int64_t sampleIntervalMs() const;

private:
    struct Shared;

    static QCoro::Task<> takeSample(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> m_shared;
    bool m_running = false;
    Concurrency::TaskOwner m_loop; // last: destroyed, and so cancelled, first
};

} // namespace OptionsDataKit
