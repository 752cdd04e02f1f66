#include "LiveSimKit/service/LiveSimService.h"

#include "LiveSimKit/service/LiveSimServiceRun.h"
#include "LiveSimKit/engine/runtime/EventLoopTurn.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/Sleep.h"

#include <QElapsedTimer>
#include <QPointer>

#include <algorithm>
#include <set>

namespace LiveSimKit {

namespace {

constexpr std::string_view noPresetsText = "No presets available. Add presets to run a simulation.";
constexpr std::string_view noReplayRequestText = "No replay request configured for historical mode.";

} // namespace

LiveSimService::LiveSimService(std::shared_ptr<MarketDataStream> marketDataStream, Engines signalEngines,
                               std::shared_ptr<StrategyPresetStore> presetStore,
                               std::shared_ptr<LiveSimSessionStore> sessionStore, BrokerFactory brokerFactory,
                               std::shared_ptr<LiveSimRecorder> recorder,
                               std::shared_ptr<OptionChainProvider> optionChainProvider, const Clock::TimeSource* time,
                               std::shared_ptr<SignalKit::UuidSource> ids, QObject* parent)
    : QObject(parent), marketDataStream_(std::move(marketDataStream)),
      engines_(std::make_shared<const Engines>(std::move(signalEngines))), presetStore_(std::move(presetStore)),
      sessionStore_(std::move(sessionStore)), brokerFactory_(std::move(brokerFactory)),
      recorder_(std::move(recorder)), optionChainProvider_(std::move(optionChainProvider)),
      time_(time ? time : &Clock::SystemClock::shared()),
      ids_(ids ? std::move(ids) : SignalKit::RandomUuidSource::shared()) {}

LiveSimService::~LiveSimService() {
    stop();
}

SimStream<SimEvent> LiveSimService::events(LiveSimSession session) {
    return begin(std::move(session), nullptr, true);
}

SimStream<SimEvent> LiveSimService::start(LiveSimSession session, std::shared_ptr<MarketDataSource> source) {
    return begin(std::move(session), std::move(source), false);
}

SimStream<SimEvent> LiveSimService::start(LiveSimSession session, std::shared_ptr<MarketDataSource> source,
                                          EventObserver observer, SimEventKinds observed) {
    return begin(std::move(session), std::move(source), false, std::move(observer), observed);
}

SimStream<SimEvent> LiveSimService::begin(LiveSimSession session, std::shared_ptr<MarketDataSource> source,
                                          bool forward, EventObserver observer, SimEventKinds observed) {
    // The session still running ends first; its own state is left to it. A
    // reader may answer the end of its stream by starting a session of its
    // own right then: that one is superseded as well.
    do {
        stop();
    } while (current_ && !current_->stopRequested);

    auto run = std::make_shared<Run>();
    run->engines = engines_;
    run->presetStore = presetStore_;
    run->marketDataStream = marketDataStream_;
    run->brokerFactory = brokerFactory_;
    run->recorder = recorder_;
    run->optionChainProvider = optionChainProvider_;
    run->time = time_;
    run->ids = ids_;
    run->sessionClose = sessionClose_ ? sessionClose_ : SessionClose(&LiveSimService::newYorkClose);
    run->session = std::move(session);
    run->observer = std::move(observer);
    run->observed = observed;

    // The stream's release is its termination: the service then stops the
    // session, if that session is still the newest.
    QPointer<LiveSimService> self(this);
    std::weak_ptr<Run> weakRun = run;
    SimStream<SimEvent> stream(new Concurrency::AsyncChannel<SimEvent>(),
                               [self, weakRun](Concurrency::AsyncChannel<SimEvent>* channel) {
                                   delete channel;
                                   if (!self) {
                                       return;
                                   }
                                   QMetaObject::invokeMethod(
                                       self.data(),
                                       [self, weakRun] {
                                           if (self) {
                                               self->streamReleased(weakRun);
                                           }
                                       },
                                       Qt::QueuedConnection);
                               });
    run->continuation = stream;
    current_ = run;
    status_ = LiveSimStatus::running;

    run->task.start([self, run, source = std::move(source), forward](Concurrency::CancellationToken token) {
        return runSession(self, run, source, forward, std::move(token));
    });
    return stream;
}

void LiveSimService::pause() {
    status_ = LiveSimStatus::paused;
}

void LiveSimService::resume() {
    if (status_ == LiveSimStatus::paused) {
        status_ = LiveSimStatus::running;
    }
}

void LiveSimService::stop() {
    status_ = LiveSimStatus::stopped;
    const auto run = current_;
    if (!run) {
        return;
    }
    run->stopRequested = true;
    // The stream ends before the run is cancelled: a cancelled run resumes at
    // once and its closing events must reach only the recorder.
    run->detachStream();
    run->task.cancel();
}

void LiveSimService::streamReleased(const std::weak_ptr<Run>& run) {
    const auto released = run.lock();
    if (released && released == current_) {
        stop();
    }
}

QCoro::Task<> LiveSimService::runSession(QPointer<LiveSimService> self, std::shared_ptr<Run> run,
                                         std::shared_ptr<MarketDataSource> source, bool forward,
                                         Concurrency::CancellationToken token) {
    run->seq = 0;
    run->session.status = LiveSimStatus::running;
    run->session.startedAt = run->time->now();
    if (run->recorder) {
        run->recorder->recordSession(run->session);
    }

    auto loading = run->loadPresets();
    auto presets = co_await loading;
    if (presets.empty()) {
        SimEvent note;
        note.kind = SimEventKind::annotation;
        note.timestamp = run->time->now();
        note.symbol = run->session.symbols.empty() ? std::string() : run->session.symbols.front();
        note.message = std::string(noPresetsText);
        run->publish(std::move(note));
    }
    run->preparePresets(std::move(presets));

    // A stop that came while the presets were loading ends the session here.
    SimStream<SignalKit::MarketStateSnapshot> snapshots;
    if (!token.isCancelled()) {
        if (forward) {
            if (run->marketDataStream) {
                snapshots = run->marketDataStream->snapshots(run->session.symbols, run->session.timeframe);
            }
        } else if (!run->session.replayRequest) {
            SimEvent note;
            note.kind = SimEventKind::annotation;
            note.timestamp = run->time->now();
            note.symbol = run->session.symbols.empty() ? std::string() : run->session.symbols.front();
            note.message = std::string(noReplayRequestText);
            run->publish(std::move(note));
        } else if (source) {
            snapshots = source->snapshots(*run->session.replayRequest);
        }
    }

    if (snapshots) {
        // Snapshots already waiting are worked through for one slice (at least
        // one snapshot), then the event loop turns; a wait for the next
        // snapshot turns it anyway and starts a new slice.
        QElapsedTimer slice;
        slice.start();
        bool worked = false;
        for (;;) {
            if (token.isCancelled()) {
                break;
            }
            const bool waiting = snapshots->bufferedCount() == 0;
            const auto budget = self ? self->processingSlice_ : defaultProcessingSlice;
            if (!waiting && worked && slice.nsecsElapsed() >= std::chrono::nanoseconds(budget).count()) {
                auto yielding = yieldToEventLoop(token);
                co_await yielding;
                slice.restart();
                worked = false;
                if (token.isCancelled()) {
                    break;
                }
            }
            // A snapshot already buffered is taken at once: awaiting next()
            // would make (and free) a coroutine frame for every bar.
            std::optional<SignalKit::MarketStateSnapshot> snapshot;
            if (waiting) {
                auto next = snapshots->next(token);
                snapshot = co_await next;
            } else {
                snapshot = snapshots->takeBuffered(token);
            }
            if (waiting) {
                slice.restart();
                worked = false;
            }
            if (!snapshot) {
                break;
            }
            bool cancelled = false;
            while (self && self->status_ == LiveSimStatus::paused) {
                auto wait = Concurrency::sleep(*run->time, pauseCheckInterval, token);
                const bool slept = co_await wait;
                static_cast<void>(slept);
                if (token.isCancelled()) {
                    cancelled = true;
                    break;
                }
            }
            if (cancelled || token.isCancelled()) {
                break;
            }
            auto processing = run->processSnapshot(*snapshot);
            co_await processing;
            worked = true;
        }
    }

    run->finishSession();
    // A stopped replay's producer has nobody left to feed.
    if (source && run->stopRequested) {
        source->stop();
    }
    // The stream has ended: the service comes to rest, unless a newer session
    // has started meanwhile.
    if (self && self->current_ == run) {
        self->stop();
    }
}

void LiveSimService::Run::publish(SimEvent&& event) {
    event.id = ids->next();
    if (event.sessionID.isNil()) {
        event.sessionID = session.id;
    }
    event.seq = ++seq;
    if (const auto stream = continuation.lock()) {
        if (observer) {
            if (observed.contains(event.kind)) {
                observer(event);
            }
        } else if (recorder) {
            stream->push(event);
        } else {
            stream->push(std::move(event));
            return;
        }
    }
    if (recorder) {
        recorder->append(std::move(event));
    }
}

bool LiveSimService::Run::makes(SimEventKind kind) const {
    return recorder || !observer || observed.contains(kind);
}

void LiveSimService::Run::passOver() {
    static_cast<void>(ids->next());
    ++seq;
}

const std::string& LiveSimService::Run::presetMessage(const Uuid& presetID) {
    auto found = presetMessages.find(presetID);
    if (found == presetMessages.end()) {
        found = presetMessages.emplace(presetID, SimEvent::presetMessage(presetID)).first;
    }
    return found->second;
}

std::string LiveSimService::Run::fallbackSymbol() const {
    return session.symbols.empty() ? std::string("SIM") : session.symbols.front();
}

void LiveSimService::Run::detachStream() {
    const auto stream = continuation.lock();
    continuation.reset();
    if (stream) {
        stream->finish();
    }
}

QCoro::Task<std::vector<StrategyPreset>> LiveSimService::Run::loadPresets() {
    std::vector<StrategyPreset> presets;
    if (!presetStore) {
        co_return presets;
    }
    bool failed = false;
    if (!session.presetIDs.empty()) {
        auto fetch = presetStore->presets(session.presetIDs);
        auto found = co_await fetch;
        if (found) {
            presets = std::move(*found);
        } else {
            failed = true;
        }
    }
    // An id that no stored preset has but an override names runs as a preset
    // of its own, so a caller can run exactly one configuration.
    std::set<Uuid> known;
    for (const auto& preset : presets) {
        known.insert(preset.id);
    }
    for (const auto& id : session.presetIDs) {
        const auto* override = session.overrideFor(id);
        if (override && known.insert(id).second) {
            StrategyPreset own;
            own.id = id;
            own.name = "Configuration " + id.toString().substr(0, 8);
            own.config = *override;
            presets.push_back(std::move(own));
        }
    }
    if (!presets.empty() || failed) {
        co_return presets;
    }
    auto fetchAll = presetStore->allPresets();
    auto all = co_await fetchAll;
    if (all) {
        presets = std::move(*all);
    }
    co_return presets;
}

void LiveSimService::Run::preparePresets(std::vector<StrategyPreset> presets) {
    presetOrder.clear();
    presetConfigs.clear();
    brokers.clear();
    portfolios.clear();
    openPositions.clear();
    openOrders.clear();
    signalsByID.clear();
    executionModel = session.execution;
    tradeCount = 0;
    maxTrades = session.maxTrades;
    regimeTrackersBySymbol.clear();
    lastSnapshotTimestamp.reset();
    premiumExitManager = std::make_unique<PremiumExitManager>();

    const double startingCash = session.risk.accountEquity.toDouble();
    for (auto& preset : presets) {
        if (presetConfigs.count(preset.id) == 0) {
            presetOrder.push_back(preset.id);
        }
        std::shared_ptr<SimBroker> broker = brokerFactory ? brokerFactory(session.execution) : nullptr;
        if (!broker) {
            broker = std::make_shared<DefaultSimBroker>(session.execution, ids);
        }
        brokers[preset.id] = std::move(broker);
        portfolios[preset.id] = SimPortfolio(startingCash, startingCash);
        openPositions[preset.id].clear();
        openOrders[preset.id].clear();
        presetConfigs[preset.id] = std::move(preset.config);
    }
    for (const auto& id : presetOrder) {
        if (const auto* override = session.overrideFor(id)) {
            presetConfigs[id] = *override;
        }
    }
}

void LiveSimService::Run::finishSession() {
    if (ended) {
        return;
    }
    ended = true;
    // A position still open when the bars run out (they ended within a
    // session, or the run was stopped) stays open at its last mark: it has no
    // exit, so it is no closed trade and counts in no closed-trade figure.
    const Clock::Instant endTime = sessionEndTime(session, lastSnapshotTimestamp, time->now());

    std::vector<std::pair<std::string, Uuid>> ids;
    for (const auto& [id, portfolio] : portfolios) {
        ids.emplace_back(id.toString(), id);
    }
    std::sort(ids.begin(), ids.end());
    const std::string symbol = fallbackSymbol();
    for (const auto& [text, id] : ids) {
        auto portfolio = portfolios.find(id);
        const auto positions = openPositions.find(id);
        static const std::map<Uuid, VirtualPosition> none;
        SimEvent event;
        event.kind = SimEventKind::metricsUpdated;
        event.timestamp = endTime;
        event.symbol = symbol;
        event.message = presetMessage(id);
        event.metrics = computeMetrics(portfolio->second, positions == openPositions.end() ? none : positions->second);
        publish(std::move(event));
    }

    session.status = stopRequested ? LiveSimStatus::stopped : LiveSimStatus::finished;
    session.endedAt = endTime;
    if (recorder) {
        recorder->recordSession(session);
        recorder->flush();
    }
    detachStream();
}

} // namespace LiveSimKit

#include "moc_LiveSimService.cpp"
