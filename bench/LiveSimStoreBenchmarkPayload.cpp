// The bytes the one-month run's events take as JSON, with each snapshot's
// candles copied into its event (what every snapshot blob would hold without
// the shared candles; a lower bound of a store keeping them) and without.
// The copied size is added up from each bar's own JSON length, and checked
// against real encodings of sampled snapshots.
#include "LiveSimStoreBenchmarkSupport.h"

#include "platform/Coding/Encoder.h"

#include <cstdio>
#include <cstdlib>

namespace LiveSimStoreBench {

using namespace LiveSimKit;

namespace {

std::size_t textSize(const auto& value) {
    auto text = Coding::encode(value);
    if (!text) {
        std::fprintf(stderr, "an event of the run cannot be encoded: %s\n", text.error().debugDescription.c_str());
        std::abort();
    }
    return text->size();
}

} // namespace

PayloadBytes payloadBytes(const MonthRun& run) {
    // Each bar's JSON length, and running sums to add up any window's.
    const auto candles = run.candles.candles();
    std::vector<std::size_t> prefix(candles.size() + 1, 0);
    for (std::size_t i = 0; i < candles.size(); ++i) {
        prefix[i + 1] = prefix[i] + textSize(candles[i]);
    }
    PayloadBytes bytes;
    std::size_t checked = 0;
    for (const SimEvent& e : run.events) {
        std::size_t other = 0;
        other += e.signal ? textSize(*e.signal) : 0;
        other += e.order ? textSize(*e.order) : 0;
        other += e.fill ? textSize(*e.fill) : 0;
        other += e.position ? textSize(*e.position) : 0;
        other += e.metrics ? textSize(*e.metrics) : 0;
        other += e.message ? e.message->size() : 0;
        bytes.copied += static_cast<double>(other);
        bytes.shared += static_cast<double>(other);
        if (!e.snapshot) {
            continue;
        }
        const auto series = e.snapshot->candleSeries.candles();
        const auto first = static_cast<std::size_t>(series.data() - candles.data());
        const std::size_t stripped = textSize(e.snapshot->replacing(SignalKit::CandleSeries()));
        // "[]" becomes "[c1,...,cn]".
        const std::size_t copied = stripped + prefix[first + series.size()] - prefix[first] + series.size() - 1;
        if (e.seq % 4'001 == 1) {
            if (textSize(*e.snapshot) != copied) {
                std::fprintf(stderr, "the copied snapshot size does not add up at event %lld\n",
                             static_cast<long long>(e.seq));
                std::abort();
            }
            ++checked;
        }
        bytes.copied += static_cast<double>(copied);
        bytes.shared += static_cast<double>(stripped);
    }
    if (checked == 0) {
        std::abort();
    }
    return bytes;
}

} // namespace LiveSimStoreBench
