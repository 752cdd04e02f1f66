// The pacing shared by the quote recorders: sleep on the injected clock until
// the next sampling instant (a whole multiple of the interval counted from the
// Unix epoch, never at once on start), take one sample, and again, until the
// token is cancelled.
//
// A cancellation during the sleep ends the loop without a sample. A sample
// that has started is finished (its quotes are written) before the loop looks
// at the token again, so stopping never drops quotes already fetched.
#pragma once

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/CancellationToken.h"

#include <QCoro/QCoroTask>

#include <cstdint>
#include <functional>

namespace OptionsDataKit::detail {

QCoro::Task<> runSamplingLoop(const Clock::TimeSource& clock, std::int64_t sampleIntervalMs,
                              std::function<QCoro::Task<>()> sample, Concurrency::CancellationToken token);

} // namespace OptionsDataKit::detail
