// Developer pages (F12) for kit pieces no trading screen places:
//
// - "Decode a Schwab Reply": paste a raw orders reply, Check it with the
//   broker kit's order diagnostics (off the UI thread, so a long paste does
//   not stall the window) and see which records pass and why the others
//   fail; Load Sample fills in the demo account's orders with one broken record.
// - "Mean-Reversion Indicators": a symbol's last year of daily closes, read
//   through the window's Schwab connection as the Mean Reversion section reads
//   them, drawn with their simple moving average and Bollinger bands, and the
//   last band values. Without a connection the page says Schwab isn't set up.
// - "This Computer": the computer's model, its system and the app's version,
//   as a beta tester reports them, with Copy for a plain text.
//
// installDeveloperToolSurfaces() registers them with the developer surfaces;
// registering again replaces them. Main thread.
#pragma once

#include <memory>

class QWidget;

namespace Clock {
class TimeSource;
}

namespace MeanReversionCore {
class MarketDataSource;
}

namespace Corvak {

QWidget* makeDecodeReplyPage(QWidget* parent);
// Over the Schwab connection of the window `parent` is in.
QWidget* makeIndicatorsPage(QWidget* parent);
// Over `source`, with "now" from `clock`; no source: Schwab isn't set up.
QWidget* makeIndicatorsPage(std::shared_ptr<MeanReversionCore::MarketDataSource> source, const Clock::TimeSource* clock,
                            QWidget* parent);
QWidget* makeThisComputerPage(QWidget* parent);

void installDeveloperToolSurfaces();

} // namespace Corvak
