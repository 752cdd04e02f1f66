#include "options-data/recording/SamplingLoop.h"

#include "options-data/QuoteRecorderCore.h"

#include "platform/Concurrency/Sleep.h"

namespace OptionsDataKit::detail {

QCoro::Task<> runSamplingLoop(const Clock::TimeSource& clock, std::int64_t sampleIntervalMs,
                              std::function<QCoro::Task<>()> sample, Concurrency::CancellationToken token) {
    while (!token.isCancelled()) {
        const auto wait = waitUntilNextSample(sampleIntervalMs, clock.now());
        co_await Concurrency::sleep(clock, wait, token);
        if (token.isCancelled()) {
            co_return;
        }
        co_await sample();
    }
}

} // namespace OptionsDataKit::detail
