// The simulation service's sessions: supersession and stop (also during
// set-up and while paused), pause and resume on the manual clock, a released
// stream, preset resolution with overrides, sessions without presets or
// replay request, the gates between engines and presets, broker rejections,
// quotes from the option-chain provider, premium exits, the session-end
// close-out, the event loop turning between batches of snapshots, and a
// session whose events go to an observer instead of its stream.
#include "ServiceFixtures.h"

#include "testing/WaitUntil.h"
#include "platform/Clock/ManualClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace LiveSimKit {
namespace {

using namespace ServiceTesting;
using namespace std::chrono_literals;
using SignalKit::SignalState;
using SignalKit::StopModel;
using SignalKit::StrategyType;
using SignalKit::TradeSide;

Bar minuteBar(int minute, double close, SignalKit::SessionState state = SignalKit::SessionState::regular) {
    Bar b;
    b.time = newYork(3, 7, 10, minute);
    b.open = close;
    b.high = close + 0.1;
    b.low = close - 0.1;
    b.close = close;
    b.vwap = close;
    b.atr14 = 0.5;
    b.state = state;
    return b;
}

// Bars from 10:00 closing at the given prices.
std::vector<SignalKit::MarketStateSnapshot> day(const std::vector<double>& closes) {
    std::vector<Bar> bars;
    for (std::size_t i = 0; i < closes.size(); ++i) {
        bars.push_back(minuteBar(static_cast<int>(i), closes[i]));
    }
    return snapshotsOf("SPY", bars);
}

SignalKit::TradeSignal longBreakout(SignalState state = SignalState::confirmed, double stop = 49.0,
                                    double target = 51.0) {
    return signalOf(StrategyType::breakoutAcceptance, TradeSide::long_, StopModel::levelInvalidation(), {target},
                    state, stop);
}

class LiveSimServiceSession : public ::testing::Test {
protected:
    Clock::ManualClock time{newYork(3, 7, 18, 0)};
    std::shared_ptr<InMemorySessionStore> store = std::make_shared<InMemorySessionStore>();
    std::shared_ptr<LiveSimRecorder> recorder = std::make_shared<LiveSimRecorder>(store, 50);
    std::shared_ptr<ScriptedEngine> engine = std::make_shared<ScriptedEngine>();
    StrategyPreset presetA{SignalKit::SequentialUuidSource(0xA01).next(), "A", plainConfig()};
    StrategyPreset presetB{SignalKit::SequentialUuidSource(0xB02).next(), "B", plainConfig()};
    std::shared_ptr<ControlledPresetStore> presets =
        std::make_shared<ControlledPresetStore>(std::vector<StrategyPreset>{presetA, presetB});
    std::shared_ptr<FakeMarketStream> live = std::make_shared<FakeMarketStream>();
    std::shared_ptr<FakeChainProvider> chain;
    LiveSimService::BrokerFactory brokers;
    LiveSimService::Engines engines{engine};
    bool recording = true;

    std::unique_ptr<LiveSimService> service() {
        return std::make_unique<LiveSimService>(live, engines, presets, store, brokers,
                                                recording ? recorder : nullptr, chain, &time,
                                                std::make_shared<SignalKit::SequentialUuidSource>(1));
    }

    static LiveSimSession session(LiveSimMode mode, std::vector<Uuid> ids, std::uint64_t n = 777) {
        auto s = sessionOf(mode, std::move(ids));
        s.id = SignalKit::SequentialUuidSource(n).next();
        return s;
    }

    std::vector<SimEvent> recorded(const Uuid& sessionID) { return store->fetchEvents(sessionID).value(); }
};

// ---- Lifecycle -----------------------------------------------------------

TEST_F(LiveSimServiceSession, ANewSessionEndsTheRunningOneAndNumbersItsOwnEventsFromOne) {
    engine->script[newYork(3, 7, 10, 0)] = longBreakout();
    auto simulation = service();
    auto first = session(LiveSimMode::historical, {presetA.id}, 1);
    auto firstSource = std::make_shared<ListSource>(day({50.0, 50.2, 50.4}), /*open=*/true);
    TestSupport::Collector<SimEvent> firstReader(simulation->start(first, firstSource));
    ASSERT_EQ(ofKind(*firstReader.values, SimEventKind::snapshot).size(), 3u);
    ASSERT_FALSE(*firstReader.finished);
    const auto delivered = firstReader.values->size();

    auto second = session(LiveSimMode::historical, {presetA.id}, 2);
    TestSupport::Collector<SimEvent> secondReader(
        simulation->start(second, std::make_shared<ListSource>(day({50.0, 50.1}))));

    // The first stream ended after what it had; its closing event (the final
    // metrics, its position still open) went on, numbered, to the recorder.
    EXPECT_TRUE(*firstReader.finished);
    EXPECT_EQ(firstReader.values->size(), delivered);
    const auto firstRecorded = recorded(first.id);
    ASSERT_EQ(firstRecorded.size(), delivered + 1);
    for (std::size_t i = 0; i < firstRecorded.size(); ++i) {
        EXPECT_EQ(firstRecorded[i].seq, static_cast<std::int64_t>(i + 1));
    }
    EXPECT_EQ(firstRecorded.back().kind, SimEventKind::metricsUpdated);
    EXPECT_EQ(firstRecorded.back().metrics->openPositions, 1);
    EXPECT_EQ(store->session(first.id)->status, LiveSimStatus::stopped);
    EXPECT_EQ(store->session(first.id)->endedAt, newYork(3, 7, 10, 2));
    EXPECT_TRUE(firstSource->stopped);

    ASSERT_TRUE(*secondReader.finished);
    ASSERT_FALSE(secondReader.values->empty());
    EXPECT_EQ(secondReader.values->front().seq, 1);
    EXPECT_EQ(secondReader.values->front().sessionID, second.id);
    EXPECT_EQ(store->session(second.id)->status, LiveSimStatus::finished);
    EXPECT_EQ(simulation->status(), LiveSimStatus::stopped);
}

TEST_F(LiveSimServiceSession, AStopMidRunLeavesEveryEventInTheStoreWhenTheRecorderWritesOnItsOwnThread) {
    recorder = std::make_shared<LiveSimRecorder>(store, 50, LiveSimRecorder::defaultBacklogLimit,
                                                 LiveSimRecorder::Writing::onWriterThread);
    auto simulation = service();
    std::vector<double> closes;
    for (int minute = 0; minute < 45; ++minute) {
        closes.push_back(50.0 + 0.01 * minute);
    }
    const auto run = session(LiveSimMode::historical, {presetA.id, presetB.id});
    TestSupport::Collector<SimEvent> reader(simulation->start(run, std::make_shared<ListSource>(day(closes), true)));
    ASSERT_TRUE(Testing::waitUntil([&] { return ofKind(*reader.values, SimEventKind::snapshot).size() == 45; }));
    const auto delivered = reader.values->size();
    simulation->stop();

    // Every event the run published, the final metrics of both presets after
    // the stop included, is stored once and in order as soon as stop returns.
    const auto events = recorded(run.id);
    ASSERT_EQ(events.size(), delivered + 2);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].seq, static_cast<std::int64_t>(i + 1));
    }
    EXPECT_EQ(store->session(run.id)->status, LiveSimStatus::stopped);
    EXPECT_EQ(recorder->pendingEventCount(), 0u);
}

// A reader that starts a session of its own as soon as its stream ends.
QCoro::Task<> restartWhenEnded(SimStream<SimEvent> stream, LiveSimService* simulation, LiveSimSession next,
                               std::shared_ptr<MarketDataSource> source, std::shared_ptr<SimStream<SimEvent>> started) {
    for (;;) {
        auto event = co_await stream->next();
        if (!event) {
            break;
        }
    }
    *started = simulation->start(std::move(next), std::move(source));
}

TEST_F(LiveSimServiceSession, ASessionAReaderStartsWhileBeingSupersededIsSupersededToo) {
    auto simulation = service();
    auto started = std::make_shared<SimStream<SimEvent>>();
    const auto readersOwn = session(LiveSimMode::historical, {presetA.id}, 2);
    auto reader = restartWhenEnded(
        simulation->start(session(LiveSimMode::historical, {presetA.id}, 1),
                          std::make_shared<ListSource>(day({50.0}), true)),
        simulation.get(), readersOwn, std::make_shared<ListSource>(day({50.0}), true), started);

    const auto newest = session(LiveSimMode::historical, {presetA.id}, 3);
    TestSupport::Collector<SimEvent> newestReader(
        simulation->start(newest, std::make_shared<ListSource>(day({50.0}), true)));
    ASSERT_TRUE(*started);
    TestSupport::Collector<SimEvent> readersOwnReader(*started);
    EXPECT_TRUE(*readersOwnReader.finished);
    EXPECT_EQ(store->session(readersOwn.id)->status, LiveSimStatus::stopped);
    EXPECT_FALSE(*newestReader.finished);
    EXPECT_EQ(store->session(newest.id)->status, LiveSimStatus::running);
    EXPECT_EQ(simulation->status(), LiveSimStatus::running);
}

TEST_F(LiveSimServiceSession, StatusFollowsPauseResumeAndStop) {
    auto simulation = service();
    EXPECT_EQ(simulation->status(), LiveSimStatus::idle);
    simulation->resume();
    EXPECT_EQ(simulation->status(), LiveSimStatus::idle);
    simulation->pause();
    EXPECT_EQ(simulation->status(), LiveSimStatus::paused);
    simulation->stop();
    EXPECT_EQ(simulation->status(), LiveSimStatus::stopped);
    simulation->pause();
    auto source = std::make_shared<ListSource>(day({50.0}), true);
    TestSupport::Collector<SimEvent> reader(simulation->start(session(LiveSimMode::historical, {}), source));
    EXPECT_EQ(simulation->status(), LiveSimStatus::running);
    simulation->resume();
    EXPECT_EQ(simulation->status(), LiveSimStatus::running);
}

TEST_F(LiveSimServiceSession, PauseHoldsTheNextSnapshotAndStopCancelsTheWaitAtOnce) {
    auto simulation = service();
    auto source = std::make_shared<ListSource>(std::vector<SignalKit::MarketStateSnapshot>{}, true);
    const auto run = session(LiveSimMode::historical, {presetA.id});
    TestSupport::Collector<SimEvent> reader(simulation->start(run, source));
    const auto snapshots = day({50.0, 50.1});

    simulation->pause();
    source->stream->push(snapshots[0]);
    time.advance(200ms);
    EXPECT_TRUE(reader.values->empty());
    simulation->resume();
    EXPECT_TRUE(reader.values->empty()); // until the next look at the status
    time.advance(200ms);
    ASSERT_EQ(reader.values->size(), 2u); // the snapshot and the preset's metrics
    EXPECT_EQ(reader.values->front().kind, SimEventKind::snapshot);

    simulation->pause();
    source->stream->push(snapshots[1]);
    simulation->stop();
    EXPECT_TRUE(*reader.finished);
    EXPECT_EQ(reader.values->size(), 2u);
    const auto saved = store->session(run.id);
    EXPECT_EQ(saved->status, LiveSimStatus::stopped);
    EXPECT_EQ(saved->endedAt, newYork(3, 7, 10, 0)); // the held snapshot was not processed
    EXPECT_EQ(ofKind(recorded(run.id), SimEventKind::snapshot).size(), 1u);
    EXPECT_EQ(recorded(run.id).back().kind, SimEventKind::metricsUpdated);
}

TEST_F(LiveSimServiceSession, AStopWhileThePresetsLoadIsHonoured) {
    presets->gate = makeSimStream<bool>();
    auto simulation = service();
    auto source = std::make_shared<ListSource>(day({50.0, 50.1}));
    const auto run = session(LiveSimMode::historical, {presetA.id});
    TestSupport::Collector<SimEvent> reader(simulation->start(run, source));
    simulation->stop();
    EXPECT_TRUE(*reader.finished);
    presets->gate->push(true);

    EXPECT_TRUE(reader.values->empty());
    EXPECT_TRUE(source->requests.empty()); // no snapshot was asked for
    const auto saved = store->session(run.id);
    EXPECT_EQ(saved->status, LiveSimStatus::stopped);
    EXPECT_EQ(saved->endedAt, newYork(3, 7, 16, 0)); // the request's end date
    const auto events = recorded(run.id);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, SimEventKind::metricsUpdated);
    EXPECT_EQ(simulation->status(), LiveSimStatus::stopped);
}

TEST_F(LiveSimServiceSession, ReleasingTheStreamStopsTheSession) {
    auto simulation = service();
    auto source = std::make_shared<ListSource>(day({50.0}), true);
    const auto run = session(LiveSimMode::historical, {presetA.id});
    static_cast<void>(simulation->start(run, source));
    EXPECT_EQ(simulation->status(), LiveSimStatus::running);
    ASSERT_TRUE(Testing::waitUntil([&] { return simulation->status() == LiveSimStatus::stopped; }));
    EXPECT_EQ(store->session(run.id)->status, LiveSimStatus::stopped);
    EXPECT_TRUE(source->stopped);
    // A stream released after a newer session began leaves that one alone.
    auto older = simulation->start(session(LiveSimMode::historical, {presetA.id}, 2),
                                   std::make_shared<ListSource>(day({50.0}), true));
    TestSupport::Collector<SimEvent> newer(simulation->start(session(LiveSimMode::historical, {presetA.id}, 3),
                                                             std::make_shared<ListSource>(day({50.0}), true)));
    older.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(simulation->status(), LiveSimStatus::running);
    EXPECT_FALSE(*newer.finished);
}

// What identifies an event in the order it came.
std::vector<std::tuple<std::int64_t, SimEventKind, Uuid, std::optional<std::string>>> outline(const std::vector<SimEvent>& events) {
    std::vector<std::tuple<std::int64_t, SimEventKind, Uuid, std::optional<std::string>>> rows;
    for (const auto& event : events) {
        rows.emplace_back(event.seq, event.kind, event.id, event.message);
    }
    return rows;
}

TEST_F(LiveSimServiceSession, AnObserverSeesEveryEventAStreamWouldAndTheStreamOnlyTellsTheEnd) {
    engine->script[newYork(3, 7, 10, 0)] = longBreakout();
    const auto closes = std::vector<double>{50.0, 50.2, 50.4, 50.1};
    const auto streamed = TestSupport::drain(service()->start(session(LiveSimMode::historical, {presetA.id}, 1),
                                                              std::make_shared<ListSource>(day(closes))));
    ASSERT_FALSE(ofKind(streamed, SimEventKind::positionOpened).empty());

    std::vector<SimEvent> observed;
    const auto run = session(LiveSimMode::historical, {presetA.id}, 1);
    const auto carried = TestSupport::drain(
        service()->start(run, std::make_shared<ListSource>(day(closes)),
                         [&observed](const SimEvent& event) { observed.push_back(event); }));
    EXPECT_TRUE(carried.empty());
    EXPECT_EQ(outline(observed), outline(streamed));
    EXPECT_EQ(outline(recorded(run.id)), outline(observed));
}

TEST_F(LiveSimServiceSession, AnObserverHearsNothingOnceTheSessionIsStopped) {
    auto simulation = service();
    const auto run = session(LiveSimMode::historical, {presetA.id});
    std::vector<SimEvent> observed;
    auto stream = simulation->start(run, std::make_shared<ListSource>(day({50.0, 50.2}), /*open=*/true),
                                    [&observed](const SimEvent& event) { observed.push_back(event); });
    ASSERT_EQ(ofKind(observed, SimEventKind::snapshot).size(), 2u);
    const auto heard = observed.size();
    simulation->stop();
    EXPECT_TRUE(TestSupport::drain(stream).empty());
    // The final metrics went to the recorder only.
    EXPECT_EQ(observed.size(), heard);
    EXPECT_EQ(recorded(run.id).size(), heard + 1);
}

TEST_F(LiveSimServiceSession, AForwardSessionStoppedByTheUserKeepsItsPositions) {
    engine->script[newYork(3, 7, 10, 0)] = longBreakout();
    auto simulation = service();
    const auto run = session(LiveSimMode::forward, {presetA.id});
    TestSupport::Collector<SimEvent> reader(simulation->events(run));
    for (const auto& snapshot : day({50.0, 50.2})) {
        live->stream->push(snapshot);
    }
    const auto delivered = reader.values->size();
    simulation->stop();
    EXPECT_TRUE(*reader.finished);
    EXPECT_EQ(reader.values->size(), delivered);

    const auto events = recorded(run.id);
    ASSERT_EQ(events.size(), delivered + 1); // the final metrics, to the recorder only
    EXPECT_TRUE(ofKind(events, SimEventKind::positionClosed).empty());
    EXPECT_EQ(events.back().metrics->openPositions, 1);
    EXPECT_EQ(events.back().timestamp, newYork(3, 7, 10, 1));
    EXPECT_EQ(store->session(run.id)->status, LiveSimStatus::stopped);
    EXPECT_EQ(store->session(run.id)->endedAt, newYork(3, 7, 10, 1));
}

TEST_F(LiveSimServiceSession, WithoutARecorderASessionRunsAndStoresNothing) {
    recording = false;
    engine->script[newYork(3, 7, 10, 0)] = longBreakout();
    auto simulation = service();
    const auto events = TestSupport::drain(simulation->start(session(LiveSimMode::historical, {presetA.id}),
                                                             std::make_shared<ListSource>(day({50.0, 50.2}))));
    EXPECT_EQ(ofKind(events, SimEventKind::positionOpened).size(), 1u);
    EXPECT_EQ(events.back().kind, SimEventKind::metricsUpdated);
    EXPECT_EQ(store->eventCount(), 0u);
    EXPECT_EQ(store->sessionCount(), 0u);
}

TEST_F(LiveSimServiceSession, TheEventLoopTurnsBetweenSlicesOfWaitingSnapshots) {
    auto simulation = service();
    simulation->setProcessingSlice(0ms);
    auto stream = simulation->start(session(LiveSimMode::historical, {presetA.id}),
                                    std::make_shared<ListSource>(day({50.0, 50.1, 50.2, 50.3})));
    TestSupport::Collector<SimEvent> reader(stream);
    // Only the first snapshot (its event and the metrics) before the loop turns.
    EXPECT_EQ(reader.values->size(), 2u);
    ASSERT_TRUE(Testing::waitUntil([&] { return *reader.finished; }));
    EXPECT_EQ(ofKind(*reader.values, SimEventKind::snapshot).size(), 4u);

    // A stop between slices ends the run at once.
    stream = simulation->start(session(LiveSimMode::historical, {presetA.id}, 2),
                               std::make_shared<ListSource>(day({50.0, 50.1, 50.2, 50.3})));
    TestSupport::Collector<SimEvent> stopped(stream);
    simulation->stop();
    EXPECT_TRUE(*stopped.finished);
    EXPECT_EQ(ofKind(*stopped.values, SimEventKind::snapshot).size(), 1u);
    QCoreApplication::processEvents();
    EXPECT_EQ(ofKind(recorded(SignalKit::SequentialUuidSource(2).next()), SimEventKind::snapshot).size(), 1u);
}

// ---- Set-up --------------------------------------------------------------

TEST_F(LiveSimServiceSession, PresetsComeByIdWithTheirOverridesElseAllStoredOnes) {
    auto simulation = service();
    const auto metricsPresets = [&](const LiveSimSession& run) {
        std::vector<std::string> messages;
        for (const auto& event : TestSupport::drain(
                 simulation->start(run, std::make_shared<ListSource>(day({50.0}))))) {
            if (event.kind == SimEventKind::metricsUpdated) {
                messages.push_back(*event.message);
            }
        }
        return messages;
    };
    const auto a = SimEvent::presetMessage(presetA.id);
    const auto b = SimEvent::presetMessage(presetB.id);
    // Per snapshot, then at the end; both presets when none is named.
    EXPECT_EQ(metricsPresets(session(LiveSimMode::historical, {presetB.id})), (std::vector<std::string>{b, b}));
    EXPECT_EQ(metricsPresets(session(LiveSimMode::historical, {SignalKit::SequentialUuidSource(5).next()})),
              (std::vector<std::string>{a, b, a, b}));

    // An override keyed by the upper-case id replaces the configuration; a
    // lower-case key ("…a01") is not the id's text.
    auto overridden = plainConfig();
    overridden.breakoutAcceptance.holdCandlesRequired = 9;
    auto run = session(LiveSimMode::historical, {presetA.id});
    run.presetConfigOverrides = std::map<std::string, SignalKit::StrategyConfig>{{presetA.id.toString(), overridden}};
    engine->asked.clear();
    metricsPresets(run);
    ASSERT_EQ(engine->asked.size(), 1u);
    EXPECT_EQ(engine->asked[0], overridden);
    auto lowered = presetA.id.toString();
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    run.presetConfigOverrides = std::map<std::string, SignalKit::StrategyConfig>{{lowered, overridden}};
    engine->asked.clear();
    metricsPresets(run);
    ASSERT_EQ(engine->asked.size(), 1u);
    EXPECT_EQ(engine->asked[0], presetA.config);

    // An id that only an override names runs alone, as its own preset.
    const auto own = SignalKit::SequentialUuidSource(77).next();
    auto single = session(LiveSimMode::historical, {own});
    single.presetConfigOverrides = std::map<std::string, SignalKit::StrategyConfig>{{own.toString(), overridden}};
    EXPECT_EQ(metricsPresets(single),
              (std::vector<std::string>{SimEvent::presetMessage(own), SimEvent::presetMessage(own)}));
}

TEST_F(LiveSimServiceSession, AFailedLookupGivesNoPresetsAndTheSnapshotsStillRun) {
    presets->lookupFails = true;
    auto simulation = service();
    auto run = session(LiveSimMode::historical, {presetA.id});
    auto events = TestSupport::drain(simulation->start(run, std::make_shared<ListSource>(day({50.0, 50.1}))));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].seq, 1);
    EXPECT_EQ(events[0].kind, SimEventKind::annotation);
    EXPECT_EQ(events[0].message, "No presets available. Add presets to run a simulation.");
    EXPECT_EQ(events[0].symbol, "SPY");
    EXPECT_EQ(events[0].timestamp, time.now());
    EXPECT_EQ(events[1].kind, SimEventKind::snapshot);
    EXPECT_EQ(events[2].kind, SimEventKind::snapshot);

    run.symbols.clear();
    events = TestSupport::drain(simulation->start(run, std::make_shared<ListSource>(day({50.0}))));
    EXPECT_EQ(events[0].symbol, "");
}

TEST_F(LiveSimServiceSession, ASourceSessionWithoutReplayRequestEndsAtOnce) {
    auto simulation = service();
    auto run = session(LiveSimMode::historical, {presetA.id, presetB.id});
    run.replayRequest.reset();
    run.dataWindowEnd = newYork(3, 7, 16, 0);
    run.symbols.clear();
    auto source = std::make_shared<ListSource>(day({50.0}));
    const auto events = TestSupport::drain(simulation->start(run, source));
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].message, "No replay request configured for historical mode.");
    EXPECT_EQ(events[0].symbol, "");
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(events[i].kind, SimEventKind::metricsUpdated);
        EXPECT_EQ(events[i].symbol, "SIM");
        EXPECT_EQ(events[i].timestamp, newYork(3, 7, 16, 0));
        EXPECT_EQ(events[i].metrics->totalTrades, 0);
    }
    EXPECT_TRUE(source->requests.empty());
    EXPECT_EQ(store->session(run.id)->status, LiveSimStatus::finished);
    EXPECT_EQ(store->session(run.id)->endedAt, newYork(3, 7, 16, 0));
    EXPECT_EQ(simulation->status(), LiveSimStatus::stopped);
}

// ---- Gates between engines and presets -----------------------------------

TEST_F(LiveSimServiceSession, AFilledSignalBlocksTheNextEnginesSignalOnTheSymbol) {
    auto second = std::make_shared<ScriptedEngine>(6000);
    engines.push_back(second);
    engine->script[newYork(3, 7, 10, 0)] = longBreakout();
    second->script[newYork(3, 7, 10, 0)] = longBreakout();
    const auto text = "Open-position gate blocked breakoutAcceptance long on SPY.";
    for (const auto mode : {LiveSimMode::historical, LiveSimMode::replay, LiveSimMode::recorded}) {
        auto simulation = service();
        const auto events = TestSupport::drain(
            simulation->start(session(mode, {presetA.id}), std::make_shared<ListSource>(day({50.0}))));
        EXPECT_EQ(ofKind(events, SimEventKind::signal).size(), 2u);
        EXPECT_EQ(ofKind(events, SimEventKind::positionOpened).size(), 1u);
        const auto notes = ofKind(events, SimEventKind::annotation);
        EXPECT_EQ(notes.size(), mode == LiveSimMode::historical ? 1u : 0u);
        if (!notes.empty()) {
            EXPECT_EQ(notes[0].message, text);
            EXPECT_EQ(notes[0].signal, std::nullopt);
        }
    }
    // When the broker refuses the first order nothing opens, and the second
    // signal goes through the gate (to be refused as well, before the bell).
    auto simulation = service();
    const auto early = snapshotsOf("SPY", {minuteBar(0, 50.0, SignalKit::SessionState::premarket)});
    auto closedScript = longBreakout();
    engine->script = {{early[0].timestamp, closedScript}};
    second->script = engine->script;
    const auto events = TestSupport::drain(
        simulation->start(session(LiveSimMode::historical, {presetA.id}), std::make_shared<ListSource>(early)));
    const auto cancelled = ofKind(events, SimEventKind::orderCancelled);
    ASSERT_EQ(cancelled.size(), 2u);
    EXPECT_EQ(cancelled[0].message, SimEvent::presetMessage(presetA.id) +
                                        " - Rejected: Market closed (only trading 9:30 AM - 4:00 PM ET)");
    EXPECT_EQ(cancelled[0].order->status, VirtualOrderStatus::rejected);
    EXPECT_EQ(cancelled[0].order->updatedAt, early[0].timestamp);
    EXPECT_TRUE(ofKind(events, SimEventKind::positionOpened).empty());
    EXPECT_EQ(events.back().metrics->cash, 20000);
}

TEST_F(LiveSimServiceSession, ABarWithoutCandlesIsRefusedForMissingPrice) {
    Bar empty = minuteBar(0, 50.0);
    empty.withoutCandles = true;
    const auto snapshots = snapshotsOf("SPY", {empty});
    engine->script[snapshots[0].timestamp] = longBreakout();
    auto simulation = service();
    const auto events = TestSupport::drain(simulation->start(session(LiveSimMode::historical, {presetA.id}),
                                                             std::make_shared<ListSource>(snapshots)));
    const auto cancelled = ofKind(events, SimEventKind::orderCancelled);
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0].message, SimEvent::presetMessage(presetA.id) + " - Rejected: Missing price data");
    // Priced at VWAP: strike 49, in the money by 1.
    EXPECT_EQ(cancelled[0].order->strike, 49.0);
}

TEST_F(LiveSimServiceSession, TheTradeLimitCountsTheTradesOfAllPresets) {
    const StrategyPreset presetC{SignalKit::SequentialUuidSource(0xC03).next(), "C", plainConfig()};
    presets = std::make_shared<ControlledPresetStore>(std::vector<StrategyPreset>{presetA, presetB, presetC});
    engine->script[newYork(3, 7, 10, 0)] = longBreakout();
    auto run = session(LiveSimMode::historical, {presetA.id, presetB.id, presetC.id});
    run.maxTrades = 2;
    auto simulation = service();
    const auto events = TestSupport::drain(simulation->start(run, std::make_shared<ListSource>(day({50.0}))));
    const auto opened = ofKind(events, SimEventKind::positionOpened);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].position->presetID, presetA.id);
    EXPECT_EQ(opened[1].position->presetID, presetB.id);
    const auto notes = ofKind(events, SimEventKind::annotation);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].message, "Trade limit reached (2 trades)");
}

// ---- Orders, fills and exits ---------------------------------------------

TEST_F(LiveSimServiceSession, TheProvidersQuotePricesTheOrderAndAFailureFallsBackToTheEstimate) {
    const auto ordersWith = [&](std::shared_ptr<FakeChainProvider> provider) {
        chain = std::move(provider);
        engine->script[newYork(3, 7, 10, 0)] =
            signalOf(StrategyType::meanReversion, TradeSide::short_, StopModel::atrBased(2), {49.0});
        auto simulation = service();
        const auto events = TestSupport::drain(simulation->start(session(LiveSimMode::historical, {presetA.id}),
                                                                 std::make_shared<ListSource>(day({50.0}))));
        return ofKind(events, SimEventKind::fill);
    };

    auto quoting = std::make_shared<FakeChainProvider>();
    OptionQuote quote;
    quote.contractSymbol = "SPY   250314P00050000";
    quote.strike = 50;
    quote.expiration = newYork(3, 14, 16, 0);
    quote.bid = 0.75;
    quote.ask = 0.80;
    quote.delta = -0.45;
    quoting->quote = quote;
    const auto quoted = ordersWith(quoting);
    ASSERT_EQ(quoting->asks.size(), 1u);
    EXPECT_EQ(quoting->asks[0].symbol, "SPY");
    EXPECT_EQ(quoting->asks[0].side, TradeSide::short_);
    EXPECT_EQ(quoting->asks[0].day, newYork(3, 7, 10, 0));
    EXPECT_EQ(quoting->asks[0].underlyingPrice, 50.0);
    ASSERT_EQ(quoted.size(), 1u);
    const auto& order = *quoted[0].order;
    EXPECT_EQ(order.symbol, quote.contractSymbol);
    EXPECT_EQ(order.side, VirtualOrderSide::buy);
    EXPECT_EQ(order.optionType, OptionType::put);
    EXPECT_EQ(order.strike, 50);
    EXPECT_EQ(order.expiration, quote.expiration);
    EXPECT_EQ(order.premium, 0.80);
    // 200 ÷ (1 × 0.45 × 100) = 4; the cap 2,000 ÷ 80 = 25 does not bind.
    EXPECT_EQ(order.contracts, 4);
    EXPECT_EQ(quoted[0].fill->price, 0.80);

    const auto estimated = ordersWith(nullptr);
    auto failing = std::make_shared<FakeChainProvider>();
    failing->failure = "chain request failed";
    auto unusable = std::make_shared<FakeChainProvider>();
    quote.ask = std::nan("");
    unusable->quote = quote;
    for (const auto& provider : {failing, unusable, std::make_shared<FakeChainProvider>()}) {
        const auto fallback = ordersWith(provider);
        ASSERT_EQ(fallback.size(), 1u);
        EXPECT_EQ(fallback[0].order->symbol, estimated[0].order->symbol);
        EXPECT_EQ(fallback[0].order->strike, estimated[0].order->strike);
        EXPECT_EQ(fallback[0].order->premium, estimated[0].order->premium);
        EXPECT_EQ(fallback[0].order->contracts, estimated[0].order->contracts);
        EXPECT_EQ(fallback[0].order->expiration, estimated[0].order->expiration);
    }
}

TEST_F(LiveSimServiceSession, PremiumRulesCloseOptionPositionsAndNameTheirReason) {
    // A call bought at 1.00 (strike 49, SPY at 50), stop 49 on SPY. The next
    // bar's low touches the stop and the mark falls to 0.50.
    Bar drop = minuteBar(1, 49.0);
    drop.low = 48.9;
    const auto snapshots = snapshotsOf("SPY", {minuteBar(0, 50.0), drop});
    struct Case {
        const char* name;
        bool premiumStops;
        std::int32_t maxHold;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"premium stop wins the label", true, 30, " [premium_stop]"},
        {"without premium stops", false, 30, " [underlying_exit]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto config = plainConfig();
        config.premiumExit.usePremiumStops = c.premiumStops;
        config.premiumExit.premiumStopPct = 0.2;
        config.premiumExit.maxHoldMinutes = c.maxHold;
        presets = std::make_shared<ControlledPresetStore>(
            std::vector<StrategyPreset>{StrategyPreset{presetA.id, "A", config}});
        engine->script = {{newYork(3, 7, 10, 0), longBreakout()}};
        auto simulation = service();
        const auto events = TestSupport::drain(simulation->start(session(LiveSimMode::historical, {presetA.id}),
                                                                 std::make_shared<ListSource>(snapshots)));
        const auto closed = ofKind(events, SimEventKind::positionClosed);
        ASSERT_EQ(closed.size(), 1u);
        EXPECT_EQ(closed[0].message, SimEvent::presetMessage(presetA.id) + c.reason);
        EXPECT_EQ(closed[0].position->lastPrice, 0.5);
        EXPECT_NEAR(closed[0].position->realizedPnL, -100, 1e-9);
        // The close is already among the closed positions when the metrics
        // follow: 20,000 − 200 − 1.30 + 100 − 1.30.
        EXPECT_NEAR(events.back().metrics->cash, 19897.4, 1e-9);
        EXPECT_EQ(events.back().metrics->losses, 1);
    }

    // Held too long: a flat second bar a minute later with a one-minute limit.
    auto config = plainConfig();
    config.premiumExit.usePremiumStops = true;
    config.premiumExit.maxHoldMinutes = 1;
    presets = std::make_shared<ControlledPresetStore>(
        std::vector<StrategyPreset>{StrategyPreset{presetA.id, "A", config}});
    auto simulation = service();
    const auto events = TestSupport::drain(simulation->start(session(LiveSimMode::historical, {presetA.id}),
                                                             std::make_shared<ListSource>(day({50.0, 50.0}))));
    const auto closed = ofKind(events, SimEventKind::positionClosed);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].message, SimEvent::presetMessage(presetA.id) + " [max_hold]");
}

// An intraday position is not held overnight: the session's last bar closes
// it with its own reason, a signal on that bar takes no entry, and the next
// morning finds nothing open.
TEST_F(LiveSimServiceSession, APositionClosesWithItsSessionAndTheLastBarTakesNoEntry) {
    std::vector<Bar> bars;
    for (const int minute : {57, 58, 59}) {
        Bar b = minuteBar(0, 50.0);
        b.time = newYork(3, 9, 15, minute);
        bars.push_back(b);
    }
    Bar morning = minuteBar(0, 50.4);
    morning.time = newYork(3, 10, 9, 30);
    bars.push_back(morning);
    engine->script[newYork(3, 9, 15, 57)] = longBreakout();
    engine->script[newYork(3, 9, 15, 59)] = longBreakout();
    auto simulation = service();
    const auto events = TestSupport::drain(simulation->start(session(LiveSimMode::historical, {presetA.id}),
                                                             std::make_shared<ListSource>(snapshotsOf("SPY", bars))));
    const auto closed = ofKind(events, SimEventKind::positionClosed);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].timestamp, newYork(3, 9, 15, 59));
    EXPECT_EQ(closed[0].message, SimEvent::presetMessage(presetA.id) + " [session_close]");
    EXPECT_EQ(ofKind(events, SimEventKind::positionOpened).size(), 1u);
    const auto notes = ofKind(events, SimEventKind::annotation);
    ASSERT_FALSE(notes.empty());
    EXPECT_NE(notes.back().message->find("session's last bar"), std::string::npos);
    EXPECT_EQ(events.back().metrics->openPositions, 0);
    EXPECT_EQ(events.back().metrics->closedPositions, 1);
}

// A position the bars end on (they stop within the session) is not closed:
// it stays open at its last mark, and no closed-trade figure counts it, a
// win least of all.
TEST_F(LiveSimServiceSession, APositionStillOpenWhenTheBarsEndStaysOpenAndCountsInNoClosedFigure) {
    engine->script[newYork(3, 7, 10, 0)] = longBreakout();
    for (const auto mode : {LiveSimMode::recorded, LiveSimMode::historical}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto simulation = service();
        const auto events = TestSupport::drain(
            simulation->start(session(mode, {presetA.id}), std::make_shared<ListSource>(day({50.0, 50.5}))));
        EXPECT_TRUE(ofKind(events, SimEventKind::positionClosed).empty());
        const auto& metrics = *events.back().metrics;
        EXPECT_EQ(metrics.openPositions, 1);
        EXPECT_EQ(metrics.closedPositions, 0);
        EXPECT_EQ(metrics.totalTrades, 0);
        EXPECT_EQ(metrics.wins, 0);
        EXPECT_EQ(metrics.winRate, 0);
        EXPECT_EQ(metrics.realizedPnL, 0);
        EXPECT_GT(metrics.unrealizedPnL, 0);
    }
}

} // namespace
} // namespace LiveSimKit
