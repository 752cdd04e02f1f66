#include "options-data/recording/UnderlyingRecorder.h"

#include "options-data/recording/SamplingLoop.h"

#include "platform/Concurrency/RunOnWorker.h"

#include <atomic>
#include <string>

namespace OptionsDataKit {

struct UnderlyingRecorder::Shared {
    Shared(std::shared_ptr<UnderlyingQuoteStore> store, Provider provider, std::int64_t interval,
           const Clock::TimeSource& clock)
        : core(std::move(store)), provider(std::move(provider)), sampleIntervalMs(interval), clock(clock) {}

    UnderlyingRecorderCore core;
    Provider provider;
    std::int64_t sampleIntervalMs;
    const Clock::TimeSource& clock;
    std::atomic<std::int64_t> samplesTaken{0};
};

UnderlyingRecorder::UnderlyingRecorder(std::shared_ptr<UnderlyingQuoteStore> store, Provider provider,
                                       std::int64_t sampleIntervalMs, const Clock::TimeSource& clock)
    : m_shared(std::make_shared<Shared>(std::move(store), std::move(provider), sampleIntervalMs, clock)) {}

UnderlyingRecorder::~UnderlyingRecorder() = default;

void UnderlyingRecorder::start() {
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
            shared->clock, shared->sampleIntervalMs, [shared] { return takeSample(shared); }, std::move(token));
    });
}

void UnderlyingRecorder::stop() {
    m_loop.cancel();
    m_running = false;
}

QCoro::Task<> UnderlyingRecorder::sampleOnce() {
    return takeSample(m_shared);
}

QCoro::Task<> UnderlyingRecorder::takeSample(std::shared_ptr<Shared> shared) {
    auto quote = co_await shared->provider();
    if (!quote) {
        co_return;
    }
    // A named local, not a temporary in the co_await (see OptionsQuoteRecorder).
    auto write = [shared, quote = std::move(quote)] { shared->core.write(quote); };
    co_await Concurrency::runOnWorker(std::move(write));
    ++shared->samplesTaken;
}

std::optional<SQLiteDatabaseError> UnderlyingRecorder::lastError() const {
    return m_shared->core.lastError();
}

std::int64_t UnderlyingRecorder::samplesTaken() const {
    return m_shared->samplesTaken.load();
}

} // namespace OptionsDataKit
