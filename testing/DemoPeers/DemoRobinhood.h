// The demo Robinhood account on a fake Robinhood: a catalogue of the reads the
// workspace's areas use (accounts, portfolio figures, positions, quotes, an
// option chain, price bars, orders and their summary, and a symbol search),
// each with a result, plus one write tool the app must never call. Shared by
// the demonstration peers and the screens.
//
// Prices come from the synthetic market the fake Schwab serves, at the clock's
// instant of each call: quotes, price bars, the chain's expirations and
// strikes, and the positions' values (bought some sessions ago at that day's
// price), which the portfolio figures add up.
#pragma once

namespace Clock {
class TimeSource;
}

namespace Testing {

class FakeRobinhood;
class SyntheticMarket;

namespace DemoRobinhood {

inline constexpr const char* accountNumber = "5XY126789";
// Cash beside the positions, in dollars.
inline constexpr double cash = 5'120.00;

// Replaces the fake's catalogue and results with the demo account's, priced
// from `market` at `clock`; both must outlive the fake.
void install(FakeRobinhood& robinhood, SyntheticMarket& market, const Clock::TimeSource& clock);

} // namespace DemoRobinhood

} // namespace Testing
