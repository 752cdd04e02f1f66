// Test doubles around the simulation service: a scripted signal engine, a
// hand-fed snapshot source and live stream, an option-chain provider and
// preset stores that can fail or hold their answer, and builders of bars and
// snapshots on New York time.
#pragma once

#include "LiveSimKit/engine/runtime/tests/RuntimeFixtures.h"
#include "LiveSimKit/service/LiveSimService.h"
#include "LiveSimKit/store/InMemorySessionStore.h"

#include <map>
#include <vector>

namespace LiveSimKit::ServiceTesting {

using TestSupport::newYork;

// One bar and the indicator values a snapshot carries with it.
struct Bar {
    Clock::Instant time{};
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;
    double vwap = 0;
    double vwapSlope = 0;
    double atr14 = 1;
    SignalKit::SessionState state = SignalKit::SessionState::regular;
    bool withoutCandles = false;
};

// Snapshots of one symbol whose series all look at one shared storage; a bar
// marked withoutCandles gives a snapshot with an empty series.
inline std::vector<SignalKit::MarketStateSnapshot> snapshotsOf(const std::string& symbol,
                                                                const std::vector<Bar>& bars) {
    std::vector<SignalKit::Candle> candles;
    for (const auto& bar : bars) {
        if (!bar.withoutCandles) {
            candles.push_back(SignalKit::Candle{bar.time, bar.open, bar.high, bar.low, bar.close, 1000});
        }
    }
    const SignalKit::CandleSeries series(std::move(candles));
    std::vector<SignalKit::MarketStateSnapshot> snapshots;
    std::size_t count = 0;
    for (const auto& bar : bars) {
        SignalKit::MarketStateSnapshot snapshot;
        snapshot.symbol = symbol;
        snapshot.timestamp = bar.time;
        if (!bar.withoutCandles) {
            snapshot.candleSeries = series.prefix(++count);
        }
        snapshot.vwap = bar.vwap;
        snapshot.vwapSlope = bar.vwapSlope;
        snapshot.atr14 = bar.atr14;
        snapshot.sessionState = bar.state;
        snapshots.push_back(std::move(snapshot));
    }
    return snapshots;
}

// Answers from a script: the signal written for a snapshot's time (its id
// drawn fresh, its time and symbol the snapshot's), nothing otherwise.
class ScriptedEngine final : public SignalKit::SignalEngine {
public:
    explicit ScriptedEngine(std::uint64_t firstId = 5000)
        : SignalEngine(std::make_shared<SignalKit::SequentialUuidSource>(firstId)) {}

    std::map<Clock::Instant, SignalKit::TradeSignal> script;
    mutable std::vector<SignalKit::StrategyConfig> asked;

    SignalKit::StrategyType strategyType() const override { return SignalKit::StrategyType::breakoutAcceptance; }

    std::optional<SignalKit::TradeSignal> evaluate(const SignalKit::MarketStateSnapshot& snapshot,
                                                   const SignalKit::StrategyConfig& config) const override {
        asked.push_back(config);
        const auto found = script.find(snapshot.timestamp);
        if (found == script.end()) {
            return std::nullopt;
        }
        auto signal = found->second;
        signal.id = newId();
        signal.timestamp = snapshot.timestamp;
        signal.symbol = snapshot.symbol;
        return signal;
    }
};

inline SignalKit::TradeSignal signalOf(SignalKit::StrategyType strategy, SignalKit::TradeSide side,
                                       SignalKit::StopModel stop, std::vector<double> targets,
                                       SignalKit::SignalState state = SignalKit::SignalState::confirmed,
                                       double triggerPrice = 0) {
    SignalKit::TradeSignal signal;
    signal.strategyType = strategy;
    signal.side = side;
    signal.stopModel = stop;
    signal.triggerLevel = SignalKit::KeyLevel{SignalKit::KeyLevelType::pdh, triggerPrice};
    for (double price : targets) {
        signal.targets.push_back(SignalKit::Target{"T", price, 1});
    }
    signal.state = state;
    return signal;
}

// Hands out the given snapshots at once and finishes; or, when `open`, keeps
// the stream open for the test to push into. Remembers being stopped.
class ListSource final : public MarketDataSource {
public:
    explicit ListSource(std::vector<SignalKit::MarketStateSnapshot> snapshots, bool open = false)
        : snapshots_(std::move(snapshots)), open_(open) {}

    SimStream<SignalKit::MarketStateSnapshot> stream;
    std::vector<MarketReplayRequest> requests;
    bool stopped = false;

    SimStream<SignalKit::MarketStateSnapshot> snapshots(const MarketReplayRequest& request) override {
        requests.push_back(request);
        stream = makeSimStream<SignalKit::MarketStateSnapshot>();
        for (const auto& snapshot : snapshots_) {
            stream->push(snapshot);
        }
        if (!open_) {
            stream->finish();
        }
        return stream;
    }
    void step() override {}
    void pause() override {}
    void resume() override {}
    void stop() override {
        stopped = true;
        if (stream) {
            stream->finish();
        }
    }

private:
    std::vector<SignalKit::MarketStateSnapshot> snapshots_;
    bool open_;
};

// The live stream of a forward session, fed by the test.
class FakeMarketStream final : public MarketDataStream {
public:
    SimStream<SignalKit::MarketStateSnapshot> stream;
    std::vector<std::string> symbols;
    std::optional<SignalKit::Timeframe> timeframe;

    SimStream<SignalKit::MarketStateSnapshot> snapshots(const std::vector<std::string>& askedSymbols,
                                                        SignalKit::Timeframe askedTimeframe) override {
        symbols = askedSymbols;
        timeframe = askedTimeframe;
        stream = makeSimStream<SignalKit::MarketStateSnapshot>();
        return stream;
    }
};

// Answers every lookup with `quote` (or fails with `failure`); remembers what
// it was asked.
class FakeChainProvider final : public OptionChainProvider {
public:
    struct Ask {
        std::string symbol;
        SignalKit::TradeSide side = SignalKit::TradeSide::long_;
        Clock::Instant day{};
        double underlyingPrice = 0;
    };

    std::optional<OptionQuote> quote;
    std::optional<std::string> failure;
    std::vector<Ask> asks;

    QCoro::Task<tl::expected<std::optional<OptionQuote>, std::string>> fetchChainForExpiration(
        std::string symbol, SignalKit::TradeSide side, Clock::Instant day, double underlyingPrice) override {
        Ask ask;
        ask.symbol = symbol;
        ask.side = side;
        ask.day = day;
        ask.underlyingPrice = underlyingPrice;
        asks.push_back(std::move(ask));
        if (failure) {
            co_return tl::unexpected(*failure);
        }
        co_return quote;
    }
};

// A preset store whose lookups can fail or wait for a value pushed into
// `gate`.
class ControlledPresetStore final : public StrategyPresetStore {
public:
    explicit ControlledPresetStore(std::vector<StrategyPreset> presets) : presets_(std::move(presets)) {}

    bool lookupFails = false;
    bool listFails = false;
    SimStream<bool> gate;

    QCoro::Task<tl::expected<std::vector<StrategyPreset>, std::string>> presets(
        std::vector<SignalKit::Uuid> ids) override {
        auto waiting = waitForGate();
        co_await waiting;
        if (lookupFails) {
            co_return tl::unexpected(std::string("lookup failed"));
        }
        std::vector<StrategyPreset> found;
        for (const auto& preset : presets_) {
            if (std::find(ids.begin(), ids.end(), preset.id) != ids.end()) {
                found.push_back(preset);
            }
        }
        co_return found;
    }

    QCoro::Task<tl::expected<std::vector<StrategyPreset>, std::string>> allPresets() override {
        auto waiting = waitForGate();
        co_await waiting;
        if (listFails) {
            co_return tl::unexpected(std::string("list failed"));
        }
        auto all = presets_;
        co_return all;
    }

private:
    QCoro::Task<> waitForGate() {
        if (gate) {
            auto wait = gate;
            const auto opened = co_await wait->next();
            static_cast<void>(opened);
        }
    }

    std::vector<StrategyPreset> presets_;
};

inline std::vector<SimEvent> ofKind(const std::vector<SimEvent>& events, SimEventKind kind) {
    std::vector<SimEvent> out;
    for (const auto& event : events) {
        if (event.kind == kind) {
            out.push_back(event);
        }
    }
    return out;
}

// A strategy configuration whose contract estimate is easy to follow: in the
// money, expiring on the Friday on or after the bar (DTE 0), no premium stops,
// regime routing off.
inline SignalKit::StrategyConfig plainConfig() {
    SignalKit::StrategyConfig config;
    config.regimeRouting.enabled = false;
    config.optionExpression.breakout = SignalKit::OptionConstraintPreset{true, 0.4, 0.6, 0, 0};
    config.optionExpression.meanReversion = SignalKit::OptionConstraintPreset{true, 0.4, 0.6, 0, 0};
    config.premiumExit.usePremiumStops = false;
    return config;
}

// A session over SPY: 20,000 of equity, 1 % risk per trade (so 200 of premium
// per contract count), no slippage, 0.65 per contract.
inline LiveSimSession sessionOf(LiveSimMode mode, std::vector<Uuid> presetIDs) {
    LiveSimSession session;
    session.id = SignalKit::SequentialUuidSource(777).next();
    session.createdAt = newYork(3, 7, 9, 0);
    session.mode = mode;
    session.symbols = {"SPY"};
    session.timeframe = SignalKit::Timeframe::m1;
    session.presetIDs = std::move(presetIDs);
    session.execution.slippage = SlippageModel::none();
    session.risk.accountEquity = Coding::Decimal::fromInt64(20000);
    session.risk.maxRiskPctPerTrade = SignalKit::decimalLiteral("0.01");
    if (mode != LiveSimMode::forward) {
        session.replayRequest = MarketReplayRequest::historical({"SPY"}, SignalKit::Timeframe::m1,
                                                                newYork(3, 7, 9, 30), newYork(3, 7, 16, 0), false,
                                                                false, 0);
    }
    return session;
}

} // namespace LiveSimKit::ServiceTesting
