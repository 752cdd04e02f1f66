// Samples one underlying quote at wall-clock-aligned instants into the capture
// database: at every whole multiple of the interval counted from the Unix
// epoch it asks its source (an asynchronous callback that cannot fail) for a
// quote and writes it, when there is one, through the underlying store.
//
// The same rules as OptionsQuoteRecorder: one loop at a time, the first sample
// at the first instant after start, a stop that never drops a quote already
// fetched, no operation that throws (failures go to lastError()), database work
// on a worker thread, time from the injected clock, used on one thread.
#pragma once

#include "options-data/QuoteRecorderCore.h"
#include "options-data/SQLiteDatabaseError.h"
#include "options-data/UnderlyingQuote.h"
#include "options-data/UnderlyingQuoteStore.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QCoro/QCoroTask>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace OptionsDataKit {

class UnderlyingRecorder {
public:
    using Provider = std::function<QCoro::Task<std::optional<UnderlyingQuote>>()>;

    UnderlyingRecorder(std::shared_ptr<UnderlyingQuoteStore> store, Provider provider, std::int64_t sampleIntervalMs,
                       const Clock::TimeSource& clock);
    ~UnderlyingRecorder();
    UnderlyingRecorder(const UnderlyingRecorder&) = delete;
    UnderlyingRecorder& operator=(const UnderlyingRecorder&) = delete;

    // A sampling interval of zero or less is refused: the recorder stays
    // stopped and lastError() says why.
    void start();
    void stop();
    QCoro::Task<> sampleOnce();

    bool isRunning() const { return m_running; }
    std::optional<SQLiteDatabaseError> lastError() const;
    std::int64_t samplesTaken() const;

private:
    struct Shared;

    static QCoro::Task<> takeSample(std::shared_ptr<Shared> shared);

    std::shared_ptr<Shared> m_shared;
    bool m_running = false;
    Concurrency::TaskOwner m_loop; // last: destroyed, and so cancelled, first
};

} // namespace OptionsDataKit
