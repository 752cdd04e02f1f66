// The demo Robinhood account on a fake Robinhood: a catalogue of the reads the
// workspace's areas use (accounts, portfolio figures, positions, quotes, an
// option chain, price bars, orders and their summary, and a symbol search),
// each with a result, plus one write tool the app must never call. Shared by the demonstration peers and the screens.
#pragma once

namespace Testing {

class FakeRobinhood;

namespace DemoRobinhood {

inline constexpr const char* accountNumber = "5XY126789";

// Replaces the fake's catalogue and results with the demo account's.
void install(FakeRobinhood& robinhood);

} // namespace DemoRobinhood

} // namespace Testing
