// The replay benchmark's month: 21 sessions of synthetic one-minute bars and
// a historical source over them, its snapshots sharing the bars' storage as
// the application's builders make them.
#include "LiveSimReplayBenchmarkSupport.h"
#include "support/LiveSimFixture.h"

namespace LiveSimReplayBench {

namespace {

const BenchSupport::LiveSimMarket& month() {
    static const auto market = BenchSupport::makeLiveSimMarket(21);
    return market;
}

} // namespace

std::size_t monthBars() {
    return month().market->snapshots.size();
}

Clock::Instant monthFirst() {
    return month().first;
}

Clock::Instant monthLast() {
    return month().last;
}

std::shared_ptr<LiveSimKit::MarketDataSource> monthSource() {
    return BenchSupport::makeSyntheticSource(month());
}

} // namespace LiveSimReplayBench
