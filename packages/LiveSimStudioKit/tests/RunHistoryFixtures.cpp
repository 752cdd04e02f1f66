/*
 * Builds the sample run by hand, with fixed ids and times, so that its export can be compared with
 * stored files. The context and session are filled first, then a signal, orders, a fill and
 * positions that refer to each other by id, and at last the events that carry them. Tests pick
 * events by index, such as 3 for the first order and 9 for the option's close, so a new event
 * belongs at the end of the list. Many values are chosen so that a wrong lookup gives a visibly
 * different result. A change to any of them can change the golden files.
 */
#include "RunHistoryFixtures.h"

namespace RunHistoryFixtures {

using namespace LiveSimKit;

std::string goldenFolder() {
    // The macro is not defined in this file, so it has to come from the build, as a string holding
    // the folder's path without a trailing slash.
    return RUN_HISTORY_GOLDEN;
}

namespace {

// Derives a whole market state from one close. The candle starts a minute before the snapshot, so
// it has just ended at the snapshot's time: for 14:31 and 512.2 it is the 14:30 candle with open
// 512.1, high 512.4 and low 511.9, and the VWAP is 511.8. Passing no ema20 gives a snapshot in
// which that value is missing.
SignalKit::MarketStateSnapshot snapshot(const char* time, double close, std::optional<double> ema20) {
    SignalKit::MarketStateSnapshot value;
    value.symbol = "SPY";
    value.timestamp = utc(time);
    value.candleSeries =
        SignalKit::CandleSeries({SignalKit::Candle{utc(time) - std::chrono::minutes(1), close - 0.1, close + 0.2,
                                                   close - 0.3, close, 12500}});
    value.vwap = close - 0.4;
    value.ema20 = ema20;
    value.atr14 = 0.85;
    value.rsi14 = 55.5;
    value.volumeNow = 12500;
    value.volumeAvg = 10000;
    value.sessionState = SignalKit::SessionState::regular;
    return value;
}

// Fills in what the events share; the caller adds the payload. The id is derived from the sequence
// number, so it is the same on every run.
SimEvent event(SimEventKind kind, const char* time, std::int64_t seq) {
    SimEvent value;
    value.id = SignalKit::SequentialUuidSource(1000 + static_cast<std::uint64_t>(seq)).next();
    value.sessionID = sessionID;
    value.kind = kind;
    value.timestamp = utc(time);
    value.seq = seq;
    value.symbol = "SPY";
    return value;
}

SimMetrics metrics(double equity, double unrealized) {
    SimMetrics value;
    value.equity = equity;
    // Cash is what remains of equity without open gains: 9990 with 5 unrealized leaves 9985.
    value.cash = equity - unrealized;
    value.unrealizedPnL = unrealized;
    return value;
}

} // namespace

SampleRun sampleRun() {
    SampleRun run;
    auto& context = run.context;
    context.sessionID = sessionID;
    // The requested range is wider than the effective one, so an export that mixes up the two
    // shows it. The effective range is the regular New York session, 9:30 to 16:00, in UTC.
    context.requestedStart = utc("2026-01-03T00:00:00Z");
    context.requestedEnd = utc("2026-01-05T23:59:59Z");
    context.effectiveStart = utc("2026-01-05T14:30:00Z");
    context.effectiveEnd = utc("2026-01-05T21:00:00Z");
    context.symbol = "SPY";
    context.timeframe = SignalKit::Timeframe::m1;
    context.replaySpeed = 60;
    context.startingCapital = 10000;
    context.riskPerTrade = 1.5;
    context.minContracts = 1;
    context.maxContracts = 5;
    context.maxTrades = 8;
    context.selectedPresetIDs = {presetA, presetB};
    // The comma and the quotes in the second name force quoting and doubled quotes in the CSV
    // files.
    context.selectedPresetNames = {"V12 RECLAIM", "MR, \"Fade\""};
    context.tierBOptimizationDepthRawValue = "standard";
    context.signalVariantRawValue = "breakoutAcceptance,meanReversion";
    context.warmupBars = 200;
    context.configHash = "run-hash";
    // unlistedPreset is left out on purpose. The hashes are plain labels, not computed from the
    // configurations, which are the same for both presets.
    context.presets = {{presetA, "V12 RECLAIM", SignalKit::StrategyConfig::defaultMVP(), "hash-a"},
                       {presetB, "MR, \"Fade\"", SignalKit::StrategyConfig::defaultMVP(), "hash-b"}};

    auto& session = run.session;
    session.id = sessionID;
    session.createdAt = utc("2026-01-05T14:29:00Z");
    // The fraction is there to be dropped by the whole-second dates of the JSON package.
    session.startedAt = utc("2026-01-05T14:30:00.250Z");
    session.endedAt = utc("2026-01-05T21:00:00Z");
    session.mode = LiveSimMode::historical;

    SignalKit::TradeSignal signal;
    signal.id = id("51000000-0000-4000-8000-000000000001");
    signal.strategyType = SignalKit::StrategyType::meanReversion;
    signal.timestamp = utc("2026-01-05T14:31:00Z");
    signal.symbol = "SPY";
    signal.triggerLevel = SignalKit::KeyLevel{SignalKit::KeyLevelType::vah, 512.5};
    signal.entryModel = SignalKit::EntryModel::reclaimHoldAfterPullback;
    signal.stopModel = SignalKit::StopModel::atrBased(1.5);
    signal.reasons = {"Reclaim of VWAP", "Path clearance: \"room\" to target"};
    signal.confidence = 0.75;
    signal.state = SignalKit::SignalState::confirmed;

    VirtualOrder order;
    order.id = id("0D000000-0000-4000-8000-000000000001");
    order.sessionID = sessionID;
    order.presetID = presetA;
    order.symbol = "SPY 260105C512";
    order.underlyingSymbol = "SPY";
    order.createdAt = utc("2026-01-05T14:31:00Z");
    // The signal's id on the order and on the position ties the option trade back to its signal.
    order.signalID = signal.id;
    // Another preset's order on the same symbol, nearer in time, is not the entry.
    VirtualOrder otherPresetOrder = order;
    // The copy keeps the symbol and the signal's id, so the preset is what rules this order out.
    otherPresetOrder.id = id("0D000000-0000-4000-8000-000000000002");
    otherPresetOrder.presetID = presetB;
    otherPresetOrder.createdAt = utc("2026-01-05T14:31:30Z");

    VirtualFill fill;
    fill.id = id("0F000000-0000-4000-8000-000000000001");
    fill.orderID = order.id;
    fill.sessionID = sessionID;
    fill.presetID = presetA;
    fill.symbol = order.symbol;
    fill.underlyingSymbol = "SPY";
    fill.timestamp = utc("2026-01-05T14:31:00Z");
    fill.price = 1.25;
    // Differs from the 14:31 snapshot's close of 512.2, so the export shows which source was used.
    fill.underlyingPrice = 512.3;

    VirtualPosition option;
    option.id = id("00000000-0000-4000-8000-000000000041");
    option.sessionID = sessionID;
    option.presetID = presetA;
    option.symbol = "SPY 260105C512";
    // Halfway between the 14:31 and 14:32 snapshots, which makes the nearest one a tie.
    option.openedAt = utc("2026-01-05T14:31:30Z");
    option.closedAt = utc("2026-01-05T15:10:00.750Z");
    option.entryPrice = 1.25;
    option.contracts = 2;
    option.lastPrice = 1.75;
    // (1.75 - 1.25) * 2 contracts * 100 = 100.
    option.realizedPnL = 100;
    option.signalID = signal.id;
    // Stop and targets are prices of the underlying, while the entry and last price above are the
    // option's own. The farther target is listed first, so code that reads just the first one gets
    // a different answer.
    option.stopPrice = 510;
    option.targets = {514, 513};
    option.optionType = OptionType::call;
    option.strike = 512;
    option.expiration = utc("2026-01-05T21:00:00Z");
    option.underlyingSymbol = "SPY";
    option.underlyingLastPrice = 513.5;

    // Has no signal, order or fill, so its trade is exported from the position alone. The short
    // lost (512 - 513) * 10 = -10.
    VirtualPosition stock;
    stock.id = id("00000000-0000-4000-8000-000000000042");
    stock.sessionID = sessionID;
    stock.presetID = presetB;
    stock.symbol = "SPY";
    stock.side = PositionSide::short_;
    stock.openedAt = utc("2026-01-05T15:00:00Z");
    stock.closedAt = utc("2026-01-05T15:20:00Z");
    stock.entryPrice = 512;
    stock.contracts = 10;
    stock.lastPrice = 513;
    stock.realizedPnL = -10;
    stock.stopPrice = 512.9;

    VirtualPosition unlisted;
    unlisted.id = id("00000000-0000-4000-8000-000000000043");
    unlisted.sessionID = sessionID;
    unlisted.presetID = unlistedPreset;
    unlisted.symbol = "SPY";
    unlisted.openedAt = utc("2026-01-05T14:45:00Z");
    // An entry price of 0 gives no notional, hence no return. No closing time is set either,
    // although a close event carries this position.
    unlisted.entryPrice = 0;
    unlisted.contracts = 3;
    unlisted.lastPrice = 512.2;

    std::int64_t seq = 0;
    // Returns a reference into the vector so that the caller can add the payload. The next call
    // may move the elements, so each reference has to be finished with before add is called again.
    // Sequence numbers start at 1, so the event at index 3 has number 4.
    auto add = [&](SimEventKind kind, const char* time) -> SimEvent& {
        run.events.push_back(event(kind, time, ++seq));
        return run.events.back();
    };
    add(SimEventKind::snapshot, "2026-01-05T14:30:00Z").snapshot = snapshot("2026-01-05T14:30:00Z", 511.9, 511.5);
    add(SimEventKind::snapshot, "2026-01-05T14:31:00Z").snapshot = snapshot("2026-01-05T14:31:00Z", 512.2, 511.6);
    add(SimEventKind::signal, "2026-01-05T14:31:00Z").signal = signal;
    add(SimEventKind::orderPlaced, "2026-01-05T14:31:00Z").order = order;
    add(SimEventKind::orderPlaced, "2026-01-05T14:31:30Z").order = otherPresetOrder;
    auto& filled = add(SimEventKind::fill, "2026-01-05T14:31:00Z");
    filled.order = order;
    filled.fill = fill;
    // Carries the finished position, closing time included, not its state at the opening.
    add(SimEventKind::positionOpened, "2026-01-05T14:31:30Z").position = option;
    add(SimEventKind::snapshot, "2026-01-05T14:32:00Z").snapshot = snapshot("2026-01-05T14:32:00Z", 512.4, std::nullopt);
    add(SimEventKind::snapshot, "2026-01-05T15:10:00Z").snapshot = snapshot("2026-01-05T15:10:00Z", 513.4, 512.9);
    add(SimEventKind::positionClosed, "2026-01-05T15:10:00Z").position = option;
    add(SimEventKind::positionClosed, "2026-01-05T15:20:00Z").position = stock;
    add(SimEventKind::positionClosed, "2026-01-05T15:21:00Z").position = unlisted;
    auto& firstA = add(SimEventKind::metricsUpdated, "2026-01-05T15:10:00Z");
    // Superseded by preset A's metrics of 21:00; adding it to the totals would make them 10050 too
    // high.
    firstA.metrics = metrics(10050, 50);
    // The metrics hold no preset id of their own here; the message tells which preset they belong
    // to.
    firstA.message = SimEvent::presetMessage(presetA);
    auto& lastA = add(SimEventKind::metricsUpdated, "2026-01-05T21:00:00Z");
    lastA.metrics = metrics(10100, 0);
    lastA.message = SimEvent::presetMessage(presetA);
    auto& lastB = add(SimEventKind::metricsUpdated, "2026-01-05T21:00:00Z");
    lastB.metrics = metrics(9990, 5);
    lastB.message = SimEvent::presetMessage(presetB);

    // Two candles lie before the effective start of 14:30 and one lies on it, so the raw candle
    // file covers both sides of that limit.
    for (const char* time : {"2026-01-05T14:28:00Z", "2026-01-05T14:29:00Z", "2026-01-05T14:30:00Z"}) {
        run.candles.push_back(SignalKit::Candle{utc(time), 511.5, 512, 511.25, 511.75, 1500});
    }
    return run;
}

} // namespace RunHistoryFixtures
