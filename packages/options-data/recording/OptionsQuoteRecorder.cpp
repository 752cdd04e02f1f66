#include "options-data/recording/OptionsQuoteRecorder.h"

#include "options-data/recording/SamplingLoop.h"

#include "platform/Concurrency/RunOnWorker.h"

#include <atomic>

namespace OptionsDataKit {

// Everything the loop and the pending operations use; they hold it strongly,
// so it outlives a recorder destroyed while they finish.
struct OptionsQuoteRecorder::Shared {
    Shared(std::shared_ptr<OptionsQuoteStore> store, Provider provider, std::int64_t interval,
           std::shared_ptr<CaptureSessionStore> sessionStore, const Clock::TimeSource& clock)
        : core(std::move(store), std::move(sessionStore), clock), provider(std::move(provider)),
          sampleIntervalMs(interval) {}

    OptionsQuoteRecorderCore core;
    Provider provider;
    std::int64_t sampleIntervalMs;
    std::atomic<std::int64_t> samplesTaken{0};
};

OptionsQuoteRecorder::OptionsQuoteRecorder(std::shared_ptr<OptionsQuoteStore> store, Provider provider,
                                           std::int64_t sampleIntervalMs,
                                           std::shared_ptr<CaptureSessionStore> sessionStore,
                                           const Clock::TimeSource& clock)
    : m_shared(std::make_shared<Shared>(std::move(store), std::move(provider), sampleIntervalMs,
                                        std::move(sessionStore), clock)) {}

OptionsQuoteRecorder::~OptionsQuoteRecorder() = default;

void OptionsQuoteRecorder::start() {
    if (m_running) {
        return;
    }
    if (m_shared->sampleIntervalMs <= 0) {
        m_shared->core.keep(SQLiteDatabaseError{SQLiteDatabaseError::Kind::invalidArgument,
                                                joinText({"the sampling interval must be a positive number of milliseconds, not ",
                                                          std::to_string(m_shared->sampleIntervalMs)})});
        return;
    }
    m_running = true;
    m_loop.start([shared = m_shared](Concurrency::CancellationToken token) {
        return detail::runSamplingLoop(
            shared->core.clock(), shared->sampleIntervalMs, [shared] { return takeSample(shared); },
            std::move(token));
    });
}

void OptionsQuoteRecorder::stop() {
    m_loop.cancel();
    m_running = false;
}

QCoro::Task<> OptionsQuoteRecorder::sampleOnce() {
    return takeSample(m_shared);
}

QCoro::Task<> OptionsQuoteRecorder::takeSample(std::shared_ptr<Shared> shared) {
    auto quotes = co_await shared->provider();
    if (quotes.empty()) {
        co_return;
    }
    // The work is a named local, never a temporary inside the co_await
    // expression: g++ 12 destroys such temporaries' captures twice.
    auto write = [shared, quotes = std::move(quotes)] { shared->core.write(quotes); };
    co_await Concurrency::runOnWorker(std::move(write));
    ++shared->samplesTaken;
}

QCoro::Task<> OptionsQuoteRecorder::startSession(CapturePolicy policy, std::string appVersion, std::string build,
                                                 std::optional<std::string> notes) {
    auto start = [shared = m_shared, policy = std::move(policy), appVersion = std::move(appVersion),
                  build = std::move(build), notes = std::move(notes)] {
        shared->core.startSession(policy, appVersion, build, notes);
    };
    co_await Concurrency::runOnWorker(std::move(start));
}

QCoro::Task<> OptionsQuoteRecorder::endSession() {
    auto end = [shared = m_shared] { shared->core.endSession(); };
    co_await Concurrency::runOnWorker(std::move(end));
}

QCoro::Task<> OptionsQuoteRecorder::recordCapturedContracts(std::vector<OptionContractKey> contracts) {
    auto record = [shared = m_shared, contracts = std::move(contracts)] {
        shared->core.recordCapturedContracts(contracts);
    };
    co_await Concurrency::runOnWorker(std::move(record));
}

std::optional<SQLiteDatabaseError> OptionsQuoteRecorder::lastError() const {
    return m_shared->core.lastError();
}

std::optional<Uuid> OptionsQuoteRecorder::sessionID() const {
    return m_shared->core.sessionID();
}

std::int64_t OptionsQuoteRecorder::samplesTaken() const {
    return m_shared->samplesTaken.load();
}

std::int64_t OptionsQuoteRecorder::sampleIntervalMs() const {
    return m_shared->sampleIntervalMs;
}

} // namespace OptionsDataKit
