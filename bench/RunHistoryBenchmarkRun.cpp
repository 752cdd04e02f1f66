// The run history benchmark's 20-day run: 7,800 one-minute snapshots (each a
// view of the shared bars, as the replay hands them out) and the signals,
// orders, fills, positions and metrics of its trades.
#include "RunHistoryBenchmarkSupport.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace RunHistoryBench {

using namespace std::chrono_literals;
using LiveSimKit::SimEvent;
using LiveSimKit::SimEventKind;

// Starts a new source at n and takes its first id, so the same number gives the same id on every
// run.
SignalKit::Uuid uuid(std::uint64_t n) {
    return SignalKit::SequentialUuidSource(n).next();
}

// Built on the first call and kept for the life of the program. Callers that fetch it before their
// timed loop keep the building out of their measurement.
const Run& twentyDayRun() {
    static const Run run = [] {
        Run made;
        const auto preset = uuid(1);
        made.context.sessionID = uuid(2);
        made.context.symbol = "SPY";
        made.context.selectedPresetIDs = {preset};
        made.context.selectedPresetNames = {"V12 RECLAIM"};
        made.context.presets = {{preset, "V12 RECLAIM", SignalKit::StrategyConfig::defaultMVP(), "hash"}};
        made.session.id = made.context.sessionID;
        made.session.startedAt = firstBar;
        made.session.endedAt = firstBar + 24h * 20;

        std::vector<SignalKit::Candle> bars;
        for (int day = 0; day < 20; ++day) {
            for (int minute = 0; minute < 390; ++minute) {
                // The bar number runs on across days (day 1, minute 0 is 390), so the sine wave
                // does not restart each session. Opening prices stay between 495 and 505.
                const double price = 500 + 5 * std::sin((day * 390 + minute) / 50.0);
                bars.push_back({firstBar + 24h * day + std::chrono::minutes(minute), price, price + 0.2, price - 0.2,
                                price + 0.05, 1000});
            }
        }
        const SignalKit::CandleSeries all(bars);
        std::int64_t seq = 0;
        // Starts well above the fixed ids 1 and 2 of the preset and the session, so generated ids
        // do not collide with them.
        std::uint64_t nextID = 100;
        // Fills in what all events share and numbers them from 1 in the order added. The returned
        // reference points into the events vector and may dangle after the next add, so callers
        // finish with it first.
        auto add = [&](SimEventKind kind, Clock::Instant time) -> SimEvent& {
            SimEvent event;
            event.id = uuid(nextID++);
            event.sessionID = made.session.id;
            event.kind = kind;
            event.timestamp = time;
            event.seq = ++seq;
            event.symbol = "SPY";
            made.events.push_back(std::move(event));
            return made.events.back();
        };
        std::vector<LiveSimKit::VirtualPosition> open;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // Events carry the end of their bar: the bar stamped 14:30 is reported at 14:31, once
            // it is complete.
            const auto time = bars[i].timestamp + 1min;
            // The snapshot sees at most the latest 200 bars, ending with the current one: bar 0
            // sees one bar, bar 199 sees bars 0 to 199, and bar 200 sees bars 1 to 200. The window
            // crosses from one day into the next.
            SignalKit::MarketStateSnapshot snapshot;
            snapshot.symbol = "SPY";
            snapshot.timestamp = time;
            // A view of the shared bars, as the replay hands them out.
            snapshot.candleSeries = all.slice(i + 1 > 200 ? i + 1 - 200 : 0, i + 1);
            snapshot.vwap = bars[i].close;
            snapshot.atr14 = 0.8;
            add(SimEventKind::snapshot, time).snapshot = std::move(snapshot);
            // Trades open at minutes 0, 15 and so on up to 360, which is 25 a day and 500 in all.
            // Since 390 is a multiple of 15, the pattern is the same every day.
            if (i % 390 < 370 && i % 15 == 0) {
                SignalKit::TradeSignal signal;
                signal.id = uuid(nextID++);
                signal.timestamp = time;
                signal.symbol = "SPY";
                signal.reasons = {"Break and hold"};
                add(SimEventKind::signal, time).signal = signal;
                LiveSimKit::VirtualOrder order;
                order.id = uuid(nextID++);
                order.presetID = preset;
                order.symbol = "SPY C";
                order.underlyingSymbol = "SPY";
                order.createdAt = time;
                // The order, fill and position refer to each other by these ids, so the signal,
                // order and position must keep the ids they were given here.
                order.signalID = signal.id;
                add(SimEventKind::orderPlaced, time).order = order;
                LiveSimKit::VirtualFill fill;
                fill.id = uuid(nextID++);
                fill.orderID = order.id;
                fill.presetID = preset;
                fill.symbol = order.symbol;
                fill.underlyingSymbol = "SPY";
                fill.timestamp = time;
                // The fill event carries its order as well. Both are set before the next add,
                // while the reference is still valid.
                auto& filled = add(SimEventKind::fill, time);
                filled.order = order;
                filled.fill = fill;
                LiveSimKit::VirtualPosition position;
                position.id = uuid(nextID++);
                position.sessionID = made.session.id;
                position.presetID = preset;
                position.symbol = order.symbol;
                position.underlyingSymbol = "SPY";
                position.openedAt = time;
                position.entryPrice = 1.2;
                position.contracts = 2;
                position.optionType = LiveSimKit::OptionType::call;
                position.signalID = signal.id;
                position.targets = {bars[i].close + 1};
                add(SimEventKind::positionOpened, time).position = position;
                open.push_back(position);
            }
            // Positions are queued in opening order and held equally long, so only the front can
            // be due. One opened at minute 360 closes at minute 370, so none is left open at the
            // end of a day or of the run.
            if (!open.empty() && open.front().openedAt + 10min <= time) {
                auto position = open.front();
                open.erase(open.begin());
                position.closedAt = time;
                position.lastPrice = 1.4;
                position.realizedPnL = 40;
                add(SimEventKind::positionClosed, time).position = position;
                LiveSimKit::SimMetrics metrics;
                metrics.equity = 10000;
                auto& update = add(SimEventKind::metricsUpdated, time);
                update.metrics = metrics;
                // The preset's id goes into the message because nothing else set on this event
                // says which preset the metrics belong to.
                update.message = SimEvent::presetMessage(preset);
            }
        }
        // Holds 7,800 snapshots and six further events for each of the 500 trades, 10,800 events
        // in all.
        return made;
    }();
    return run;
}

} // namespace RunHistoryBench
