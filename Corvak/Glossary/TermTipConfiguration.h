// Sets up and resets the tip store for term tips. Both run on a worker thread
// and never fail towards the caller: a failure is written as one line to
// standard output ("Failed to configure TipKit: …", "Failed to reset tips: …"),
// not to the in-app log, and goes no further. Nothing in the app calls them
// yet; they are ready for a view that presents term tips.
#pragma once

#include <QFuture>

namespace Corvak {

class TipStore;

namespace TermTipConfiguration {

// Configures `store` to show tips immediately, kept at the application's default location.
QFuture<void> configure(TipStore& store);
QFuture<void> configure();
QFuture<void> resetTips(TipStore& store);
QFuture<void> resetTips();

} // namespace TermTipConfiguration

} // namespace Corvak
