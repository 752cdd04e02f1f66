// The simulation service's run loop over a historical source: numbering,
// lifecycle and recording, preset resolution with overrides, gates,
// rejections, stop and replacement; and the module that wires a stack.
#include "RuntimeFixtures.h"

#include "LiveSimKit/engine/runtime/LiveSimModule.h"
#include "LiveSimKit/store/InMemorySessionStore.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Encoder.h"

#include <gtest/gtest.h>

namespace LiveSimKit {
namespace {

using namespace std::chrono_literals;
using namespace TestSupport;

// A source that releases the snapshots it was given.
class ListSource final : public MarketDataSource {
public:
    explicit ListSource(std::vector<SignalKit::MarketStateSnapshot> snapshots) : snapshots_(std::move(snapshots)) {}
    SimStream<SignalKit::MarketStateSnapshot> snapshots(const MarketReplayRequest&) override {
        auto stream = makeSimStream<SignalKit::MarketStateSnapshot>();
        for (const auto& snapshot : snapshots_) {
            stream->push(snapshot);
        }
        stream->finish();
        return stream;
    }
    void step() override {}
    void pause() override {}
    void resume() override {}
    void stop() override {}

private:
    std::vector<SignalKit::MarketStateSnapshot> snapshots_;
};

class LiveSimServiceTest : public ::testing::Test {
protected:
    Clock::ManualClock time{newYork(3, 3, 20, 0)};
    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>();
    std::shared_ptr<InMemorySessionStore> store = std::make_shared<InMemorySessionStore>();
    std::shared_ptr<LiveSimRecorder> recorder = std::make_shared<LiveSimRecorder>(store, 50);
    StrategyPreset stored{SignalKit::SequentialUuidSource(900).next(), "Stored", SignalKit::StrategyConfig{}};
    std::shared_ptr<InMemoryPresetStore> presets = std::make_shared<InMemoryPresetStore>(std::vector{stored});
    std::unique_ptr<LiveSimService> service;

    void SetUp() override {
        provider->bars["SPY"] = minuteBars(newYork(3, 3, 10, 0), 30, 100, {0.5, -0.3});
        service = std::make_unique<LiveSimService>(
            nullptr, LiveSimService::Engines{std::make_shared<EveryNthMinuteEngine>()}, presets, store,
            [](const SimExecutionModel& model) { return std::make_shared<DefaultSimBroker>(model); }, recorder,
            nullptr, &time, std::make_shared<SignalKit::SequentialUuidSource>(1));
    }

    std::shared_ptr<MarketDataSource> source(bool paced = false) {
        std::shared_ptr<const ReplayClock> clock = paced ? std::shared_ptr<const ReplayClock>(
                                                               std::make_shared<PacedReplayClock>(time))
                                                         : std::make_shared<InstantReplayClock>();
        return std::make_shared<HistoricalMarketDataSource>(provider, std::make_shared<TestSnapshotBuilder>(), clock,
                                                            SignalKit::StrategyConfig{});
    }

    LiveSimSession session(double speed = 0) {
        LiveSimSession s;
        s.id = SignalKit::RandomUuidSource::shared()->next();
        s.createdAt = time.now();
        s.symbols = {"SPY"};
        s.presetIDs = {stored.id};
        s.replayRequest = MarketReplayRequest::historical({"SPY"}, SignalKit::Timeframe::m1, newYork(3, 3, 9, 30),
                                                          newYork(3, 3, 16, 0), false, false, speed);
        return s;
    }

    static std::vector<SimEvent> ofKind(const std::vector<SimEvent>& events, SimEventKind kind) {
        std::vector<SimEvent> out;
        std::copy_if(events.begin(), events.end(), std::back_inserter(out),
                     [kind](const SimEvent& e) { return e.kind == kind; });
        return out;
    }
};

TEST_F(LiveSimServiceTest, HistoricalRunIsNumberedRecordedAndEndsWithItsLastPositionOpen) {
    const auto run = session();
    const auto events = drain(service->start(run, source()));
    ASSERT_FALSE(events.empty());
    for (std::size_t i = 0; i < events.size(); ++i) {
        ASSERT_EQ(events[i].seq, static_cast<std::int64_t>(i + 1));
        ASSERT_EQ(events[i].sessionID, run.id);
    }
    EXPECT_EQ(events.front().kind, SimEventKind::snapshot);
    EXPECT_EQ(ofKind(events, SimEventKind::snapshot).size(), 30u);
    const auto closed = ofKind(events, SimEventKind::positionClosed).size();
    const auto opened = ofKind(events, SimEventKind::positionOpened).size();
    EXPECT_GT(closed, 0u);
    EXPECT_GE(opened, closed);

    const auto lastBar = newYork(3, 3, 10, 29);
    const auto& final = events.back();
    ASSERT_EQ(final.kind, SimEventKind::metricsUpdated);
    EXPECT_EQ(final.timestamp, lastBar);
    EXPECT_EQ(final.message, SimEvent::presetMessage(stored.id));
    // The bars end within the session: what is still open stays open, and
    // only the closed positions are trades.
    EXPECT_EQ(final.metrics->openPositions, static_cast<std::int64_t>(opened - closed));
    EXPECT_EQ(final.metrics->totalTrades, static_cast<std::int64_t>(closed));
    if (opened == closed) {
        EXPECT_EQ(final.metrics->equity, final.metrics->cash);
    }
    EXPECT_GT(final.metrics->totalCommissions, 0);

    const auto saved = store->session(run.id);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, LiveSimStatus::finished);
    EXPECT_EQ(saved->startedAt, time.now());
    EXPECT_EQ(saved->endedAt, lastBar);
    EXPECT_EQ(store->eventCount(), events.size());
    EXPECT_EQ(service->status(), LiveSimStatus::stopped);
}

TEST_F(LiveSimServiceTest, AnIdOnlyAnOverrideNamesRunsAsTheOnlyPreset) {
    auto run = session();
    const auto fresh = SignalKit::RandomUuidSource::shared()->next();
    SignalKit::StrategyConfig applied;
    applied.breakoutAcceptance.holdCandlesRequired = 5;
    run.presetIDs = {fresh};
    run.presetConfigOverrides = std::map<std::string, SignalKit::StrategyConfig>{{fresh.toString(), applied}};
    const auto events = drain(service->start(run, source()));
    const auto metrics = ofKind(events, SimEventKind::metricsUpdated);
    ASSERT_FALSE(metrics.empty());
    for (const auto& event : metrics) {
        EXPECT_EQ(event.message, SimEvent::presetMessage(fresh));
    }
    for (const auto& event : ofKind(events, SimEventKind::signal)) {
        const auto minute = std::chrono::duration_cast<std::chrono::minutes>(event.timestamp.time_since_epoch()) % 60;
        EXPECT_EQ(minute.count() % 5, 0);
    }
}

TEST_F(LiveSimServiceTest, StoredPresetTakesItsOverrideAndUnknownIdsFallBackToAllPresets) {
    auto run = session();
    SignalKit::StrategyConfig override;
    override.breakoutAcceptance.holdCandlesRequired = 10;
    run.presetConfigOverrides = std::map<std::string, SignalKit::StrategyConfig>{{stored.id.toString(), override}};
    const auto overridden = ofKind(drain(service->start(run, source())), SimEventKind::signal);
    EXPECT_EQ(overridden.size(), 3u); // minutes 0, 10 and 20 of 10:00-10:29

    auto unknown = session();
    unknown.presetIDs = {SignalKit::RandomUuidSource::shared()->next()};
    const auto events = drain(service->start(unknown, source()));
    EXPECT_EQ(ofKind(events, SimEventKind::metricsUpdated).back().message, SimEvent::presetMessage(stored.id));
}

TEST_F(LiveSimServiceTest, TradeLimitGateBlocksFurtherEntries) {
    auto run = session();
    run.maxTrades = 1;
    const auto events = drain(service->start(run, source()));
    EXPECT_EQ(ofKind(events, SimEventKind::positionOpened).size(), 1u);
    const auto notes = ofKind(events, SimEventKind::annotation);
    const auto limited = std::count_if(notes.begin(), notes.end(), [](const SimEvent& note) {
        return note.message == "Trade limit reached (1 trades)";
    });
    EXPECT_GT(limited, 0);
}

TEST_F(LiveSimServiceTest, RejectedOrderIsReportedWithTheBrokersReason) {
    TestSnapshotBuilder builder;
    auto snapshots =
        builder.buildSnapshot("SPY", SignalKit::Timeframe::m1, minuteBars(newYork(3, 3, 8, 0), 1), {});
    ASSERT_EQ(snapshots.front().sessionState, SignalKit::SessionState::premarket);
    const auto events = drain(service->start(session(), std::make_shared<ListSource>(snapshots)));
    const auto cancelled = ofKind(events, SimEventKind::orderCancelled);
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled.front().message,
              SimEvent::presetMessage(stored.id) + " - Rejected: Market closed (only trading 9:30 AM - 4:00 PM ET)");
    EXPECT_EQ(cancelled.front().order->status, VirtualOrderStatus::rejected);
    EXPECT_EQ(cancelled.front().order->updatedAt, snapshots.front().timestamp);
}

// An observer that names the kinds it reads gets exactly the events of those
// kinds that one reading everything gets, numbered and named alike, whether
// the events it passes over are made for a recorder or not made at all.
TEST_F(LiveSimServiceTest, AnObserverOfSomeKindsGetsThoseEventsAsTheyAre) {
    // Each event as its kind and its full JSON text.
    using Seen = std::vector<std::pair<SimEventKind, std::string>>;
    const auto observe = [this](std::shared_ptr<LiveSimRecorder> recording, SimEventKinds kinds) {
        LiveSimService observed(
            nullptr, LiveSimService::Engines{std::make_shared<EveryNthMinuteEngine>()}, presets, store,
            [](const SimExecutionModel& model) { return std::make_shared<DefaultSimBroker>(model); },
            std::move(recording), nullptr, &time, std::make_shared<SignalKit::SequentialUuidSource>(1));
        auto seen = std::make_shared<Seen>();
        auto run = session();
        run.id = SignalKit::SequentialUuidSource(500).next();
        const auto rest = drain(observed.start(
            run, source(),
            [seen](const SimEvent& event) { seen->emplace_back(event.kind, *Coding::encode(event)); }, kinds));
        EXPECT_TRUE(rest.empty());
        return *seen;
    };
    const SimEventKinds scored{SimEventKind::positionClosed, SimEventKind::metricsUpdated};
    const auto everything = observe(nullptr, SimEventKinds::all());
    Seen expected;
    std::copy_if(everything.begin(), everything.end(), std::back_inserter(expected),
                 [&scored](const auto& event) { return scored.contains(event.first); });
    // The run must have events of both kinds read and of kinds passed over.
    ASSERT_GT(everything.size(), expected.size());
    ASSERT_TRUE(std::any_of(expected.begin(), expected.end(),
                            [](const auto& event) { return event.first == SimEventKind::positionClosed; }));
    EXPECT_EQ(observe(nullptr, scored), expected) << "without a recorder";
    EXPECT_EQ(observe(std::make_shared<LiveSimRecorder>(std::make_shared<InMemorySessionStore>(), 50), scored),
              expected)
        << "with a recorder";
}

TEST_F(LiveSimServiceTest, StopAndANewerSessionEndTheRunningStream) {
    const auto first = session(1);
    Collector<SimEvent> firstReader(service->start(first, source(true)));
    EXPECT_FALSE(*firstReader.finished);
    const auto second = session(1);
    Collector<SimEvent> secondReader(service->start(second, source(true)));
    EXPECT_TRUE(*firstReader.finished);
    EXPECT_EQ(store->session(first.id)->status, LiveSimStatus::stopped);
    EXPECT_EQ(firstReader.values->back().kind, SimEventKind::metricsUpdated);

    service->stop();
    EXPECT_TRUE(*secondReader.finished);
    EXPECT_EQ(store->session(second.id)->status, LiveSimStatus::stopped);
    EXPECT_EQ(service->status(), LiveSimStatus::stopped);
    const auto delivered = secondReader.values->size();
    time.advance(1h);
    EXPECT_EQ(secondReader.values->size(), delivered);
}

// The studio builds its stack through the module, so the ids it hands in
// must reach the service's runs: every event is numbered from them.
TEST_F(LiveSimServiceTest, TheModulesServiceRunsWithTheIdsItWasGiven) {
    auto ids = std::make_shared<SignalKit::SequentialUuidSource>(5000);
    auto module = LiveSimModule::make(
        nullptr, LiveSimService::Engines{std::make_shared<EveryNthMinuteEngine>()}, presets, store,
        [](const SimExecutionModel& model) { return std::make_shared<DefaultSimBroker>(model); }, &time, nullptr, ids);
    const auto events = drain(module.liveSimService->start(session(), source()));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().id, SignalKit::SequentialUuidSource(5000).next());
    module.recorder->flush();
}

TEST(LiveSimModule, WiresOneStackOverOneStore) {
    Clock::ManualClock time;
    auto store = std::make_shared<InMemorySessionStore>();
    auto module = LiveSimModule::make(nullptr, {}, std::make_shared<InMemoryPresetStore>(std::vector<StrategyPreset>{}),
                                      store, nullptr, &time);
    EXPECT_EQ(module.liveSimService->recorder(), module.recorder);
    EXPECT_EQ(module.recorder->sessionStore(), store);
    EXPECT_EQ(module.replay->sessionStore(), store);
    EXPECT_EQ(module.recorder->batchSize(), 50);
    EXPECT_EQ(module.recorder->writing(), LiveSimRecorder::Writing::onWriterThread);
    for (int seq = 1; seq <= 50; ++seq) {
        SimEvent event;
        event.seq = seq;
        module.recorder->append(event);
    }
    module.recorder->flush();
    EXPECT_EQ(store->eventCount(), 50u);
}

} // namespace
} // namespace LiveSimKit
