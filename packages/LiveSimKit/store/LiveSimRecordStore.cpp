/*
 * Maps sessions, events, candles, experiments and runs to object-store records through one
 * context, and turns fetched records back into plain values. Operations on records take the mutex
 * first; the private helpers expect it to be held already, because it is not recursive. A write
 * changes or inserts records in the context and then saves, and a failed save rolls the context
 * back. Event batches also go through per-session candle pools, which must move in step with the
 * context: committed after a successful save, rolled back with it otherwise. Reading reverses
 * this, rebuilding each symbol's candles before the snapshots are resolved against them.
 */
#include "LiveSimKit/store/LiveSimRecordStore.h"

#include "LiveSimKit/store/RecordCoding.h"
#include "LiveSimKit/store/SimCandleRecord.h"
#include "LiveSimKit/store/SimEventRecord.h"
#include "LiveSimKit/store/SimSessionRecord.h"
#include "platform/ObjectStore/Entity.h"

#include <algorithm>
#include <iostream>
#include <set>

namespace LiveSimKit {

namespace detail {

// The one row an empty batch writes, to prove the store can commit.
struct StoreCheckRecord {
    std::string key;
    // The first check inserts the row with 1 and each later one adds 1, so the row differs after
    // every successful check.
    std::int64_t commits = 0;
    Clock::Instant lastCommitAt = ObjectStore::recordTime();

    // The description is built on the first call and shared afterwards; initialisation of a
    // function-local static is thread-safe in C++.
    static const ObjectStore::EntityDescription& storeEntity() {
        static const auto entity = ObjectStore::Entity<StoreCheckRecord>("SimStoreCheck")
            .field("key", &StoreCheckRecord::key, ObjectStore::unique)
            .field("commits", &StoreCheckRecord::commits)
            .field("lastCommitAt", &StoreCheckRecord::lastCommitAt);
        return entity;
    }
};

} // namespace detail

namespace {

using ObjectStore::FetchDescriptor;
using ObjectStore::key;

// Joins the caller's sentence to the store's own reason, as in "The store cannot save:
// <description>". Callers pass the sentence without a closing full stop.
LiveSimStoreError storeError(const std::string& what, const ObjectStore::StoreError& error) {
    return LiveSimStoreError{what + ": " + error.description};
}

} // namespace

// A record type has to be listed here before the context can fetch or insert it. The check row is
// included because commitCheck uses the same context as the other records.
ObjectStore::Schema LiveSimRecordStore::schema() {
    return ObjectStore::Schema({1, 0, 0},
                               ObjectStore::entities<SimSessionRecord, SimEventRecord, SimCandleRecord,
                                                     SimExperimentRecord, SimRunRecord, detail::StoreCheckRecord>());
}

tl::expected<ObjectStore::Container, ObjectStore::StoreError> LiveSimRecordStore::makeContainer(
    const LiveSimStoreOptions& options) {
    const ObjectStore::Schema storeSchema = schema();
    ObjectStore::Configuration configuration;
    configuration.name = std::string(storeName);
    configuration.allowsSave = true;
    if (options.inMemory) {
        // The in-memory branch returns here, so neither the sync option nor the file path is
        // looked at and the fallback below cannot run.
        configuration.isStoredInMemoryOnly = true;
        configuration.cloudDatabase = ObjectStore::CloudDatabase::automatic();
        return ObjectStore::Container::open(storeSchema, configuration);
    }
    configuration.cloudDatabase = options.cloudSyncEnabled
                                      ? ObjectStore::CloudDatabase::privateDatabase(options.cloudKitContainerIdentifier)
                                      : ObjectStore::CloudDatabase::none();
    configuration.url = options.storeURL.value_or(std::filesystem::path());
    auto container = ObjectStore::Container::open(storeSchema, configuration);
    // Without sync the first result is final, whether it is a container or an error. Past this
    // test the open has failed and sync was asked for, so reading container.error() below is
    // valid.
    if (container || !options.cloudSyncEnabled) {
        return container;
    }
    const std::string line = std::string(syncFallbackPrefix) + container.error().description;
    if (options.diagnostics) {
        options.diagnostics(line);
    } else {
        std::cout << line << std::endl;
    }
    // Only the cloud setting changes; name and path stay in the configuration, so the second
    // attempt opens the same file. Its result is returned as it is.
    configuration.cloudDatabase = ObjectStore::CloudDatabase::none();
    return ObjectStore::Container::open(storeSchema, configuration);
}

tl::expected<std::shared_ptr<LiveSimRecordStore>, ObjectStore::StoreError> LiveSimRecordStore::open(
    const LiveSimStoreOptions& options) {
    auto container = makeContainer(options);
    if (!container) {
        return tl::unexpected(std::move(container.error()));
    }
    return std::make_shared<LiveSimRecordStore>(std::move(*container));
}

// The context is built from the member, not from the parameter, which has been moved from by then.
// This relies on container_ being declared before context_ in the class, since members are
// initialised in declaration order.
LiveSimRecordStore::LiveSimRecordStore(ObjectStore::Container container)
    : container_(std::move(container)), context_(container_) {}

// The last step of the writes that touch nothing but the context. writeEvents does not use it,
// because a failed batch must roll back its candle pools as well. The caller holds the lock.
tl::expected<void, LiveSimStoreError> LiveSimRecordStore::saveOrRollBack(const std::string& what) {
    auto saved = context_.save();
    if (!saved) {
        // Nothing of a failed save stays pending, so no later save can store
        // it a second time.
        context_.rollback();
        return tl::unexpected(storeError(what, saved.error()));
    }
    return {};
}

tl::expected<void, LiveSimStoreError> LiveSimRecordStore::saveSession(const LiveSimSession& session) {
    const std::lock_guard lock(mutex_);
    const std::string what = "The session " + session.id.toString() + " was not saved";
    auto stored = context_.fetchFirst(
        FetchDescriptor<SimSessionRecord>().where(key(&SimSessionRecord::id) == RecordCoding::toStore(session.id)));
    if (!stored) {
        return tl::unexpected(storeError(what, stored.error()));
    }
    // The new record is built before the stored one is opened for editing, so a session that
    // cannot be encoded returns here with the context unchanged and nothing to roll back.
    auto record = SimSessionRecord::make(session);
    if (!record) {
        return tl::unexpected(LiveSimStoreError{what + ": " + record.error() + "."});
    }
    if (*stored) {
        SimSessionRecord& existing = (*stored)->edit();
        // The assignment below replaces the whole record, id included, so the stored id is set
        // aside first and put back afterwards.
        const ObjectStore::Uuid keptID = existing.id;
        existing = std::move(*record);
        existing.id = keptID;
    } else {
        context_.insert(std::move(*record));
    }
    return saveOrRollBack(what);
}

// Keeps the list in order of use, least recent at the front, with each session in it once. With
// [A, B], using A again gives [B, A], so B is the next to be dropped.
void LiveSimRecordStore::rememberSession(const ObjectStore::Uuid& sessionID) {
    const auto found = std::find(recentSessions_.begin(), recentSessions_.end(), sessionID);
    if (found != recentSessions_.end()) {
        recentSessions_.erase(found);
    }
    recentSessions_.push_back(sessionID);
}

// Trims from the front until cachedSessions remain. After a batch that used pools of sessions A, B
// and C in that order, A's pools are dropped and those of B and C stay. A dropped pool is not
// lost: pool() reads it again from the stored candles.
void LiveSimRecordStore::forgetOldSessions() {
    while (recentSessions_.size() > cachedSessions) {
        const ObjectStore::Uuid oldest = recentSessions_.front();
        recentSessions_.pop_front();
        // Pool keys sort by session first and symbol second, so the pools of one session lie side
        // by side; the loop starts at the first and ends at the next session's key. erase returns
        // the following iterator, which is why the loop header has no increment.
        for (auto it = pools_.lower_bound({oldest, std::string()}); it != pools_.end() && it->first.first == oldest;) {
            it = pools_.erase(it);
        }
    }
}

// Returns the cached pool of a session and symbol, or loads it from the stored candles in position
// order. The pointer stays good while other pools are added, because std::map does not move its
// elements; it ends when forgetOldSessions erases the pool. A failed fetch adds no pool, so the
// next call tries again.
tl::expected<SessionCandlePool*, ObjectStore::StoreError> LiveSimRecordStore::pool(const ObjectStore::Uuid& sessionID,
                                                                                   const std::string& symbol) {
    rememberSession(sessionID);
    PoolKey poolKey{sessionID, symbol};
    if (const auto found = pools_.find(poolKey); found != pools_.end()) {
        return &found->second;
    }
    auto rows = context_.fetch(FetchDescriptor<SimCandleRecord>()
                                   .where(key(&SimCandleRecord::sessionID) == sessionID &&
                                          key(&SimCandleRecord::symbol) == symbol)
                                   .sortedBy(&SimCandleRecord::position));
    if (!rows) {
        return tl::unexpected(std::move(rows.error()));
    }
    std::vector<SignalKit::Candle> candles;
    candles.reserve(rows->size());
    for (const auto& row : *rows) {
        // Places are written 0, 1, 2, ... and never deleted.
        if (row->position != static_cast<std::int64_t>(candles.size())) {
            // Stopping at the first gap keeps a candle's index in the pool equal to its stored
            // position: rows 0, 1, 3 give a pool of two candles.
            break;
        }
        candles.push_back(row->toCandle());
    }
    return &pools_.emplace(std::move(poolKey), SessionCandlePool(std::move(candles))).first->second;
}

// Saves a change to one fixed row, so that an empty batch still goes through a real commit and
// reports its failure. Called by saveEvents with the lock held.
tl::expected<void, LiveSimStoreError> LiveSimRecordStore::commitCheck() {
    const std::string what = "The store cannot save";
    auto check = context_.fetchFirst(
        FetchDescriptor<detail::StoreCheckRecord>().where(key(&detail::StoreCheckRecord::key) == std::string("events")));
    if (!check) {
        return tl::unexpected(storeError(what, check.error()));
    }
    if (*check) {
        auto& record = (*check)->edit();
        ++record.commits;
        record.lastCommitAt = ObjectStore::recordTime();
    } else {
        context_.insert(detail::StoreCheckRecord{"events", 1, ObjectStore::recordTime()});
    }
    return saveOrRollBack(what);
}

tl::expected<void, LiveSimStoreError> LiveSimRecordStore::saveEvents(std::span<const SimEvent> events) {
    const std::lock_guard lock(mutex_);
    if (events.empty()) {
        return commitCheck();
    }
    const std::string what = std::to_string(events.size()) + " events were not saved";
    auto saved = writeEvents(events, what);
    // Must come after writeEvents, which holds pointers into pools_ while it works. It runs after
    // a failed batch too, since that batch may also have loaded pools.
    forgetOldSessions();
    return saved;
}

// Works in four steps: find which keys are already stored, insert the missing events while placing
// their candles in the pools, insert the candles that are new to the pools, then save once. The
// pools are committed only after that save.
tl::expected<void, LiveSimStoreError> LiveSimRecordStore::writeEvents(std::span<const SimEvent> events,
                                                                      const std::string& what) {

    // The keys already stored, per session, within the batch's seq span.
    std::map<ObjectStore::Uuid, std::pair<std::int64_t, std::int64_t>> spans;
    // Finds the lowest and highest seq per session, so one query per session is enough instead of
    // one per event. Events 7, 5 and 9 of a session give the span 5 to 9.
    for (const SimEvent& event : events) {
        const auto session = RecordCoding::toStore(event.sessionID);
        auto [it, added] = spans.try_emplace(session, event.seq, event.seq);
        it->second.first = std::min(it->second.first, event.seq);
        it->second.second = std::max(it->second.second, event.seq);
    }
    std::set<std::pair<ObjectStore::Uuid, std::int64_t>> taken;
    for (const auto& [session, span] : spans) {
        // The range may also return keys that the batch does not contain, such as 6 for events 5,
        // 7 and 9. They do no harm, as the set is only asked about the batch's own keys.
        auto stored = context_.fetch(FetchDescriptor<SimEventRecord>().where(
            key(&SimEventRecord::sessionID) == session && key(&SimEventRecord::seq) >= span.first &&
            key(&SimEventRecord::seq) <= span.second));
        if (!stored) {
            return tl::unexpected(storeError(what, stored.error()));
        }
        for (const auto& record : *stored) {
            taken.emplace(session, record->seq);
        }
    }

    std::map<PoolKey, SessionCandlePool*> touched;
    // Context and pools have to go back together. If a pool kept candles whose rows were dropped,
    // later snapshots would refer to places that were never stored.
    const auto undo = [&] {
        context_.rollback();
        for (const auto& [poolKey, touchedPool] : touched) {
            touchedPool->rollback();
        }
    };
    for (const SimEvent& event : events) {
        const auto session = RecordCoding::toStore(event.sessionID);
        // The emplace tests and claims the key in one step, which covers stored events and repeats
        // within the batch alike. With 5 stored and a batch of 5, 6, 6, only the first 6 is
        // written. The skip comes before any pool is used, so a skipped event places no candles.
        if (!taken.emplace(session, event.seq).second) {
            continue;
        }
        std::optional<SnapshotCandles> candles;
        if (event.snapshot && !event.snapshot->candleSeries.empty()) {
            auto symbolPool = pool(session, event.snapshot->symbol);
            if (!symbolPool) {
                undo();
                return tl::unexpected(storeError(what, symbolPool.error()));
            }
            // Noted before the candles are placed, so undo reaches this pool if a later event
            // fails. For a pool already noted the emplace changes nothing.
            touched.emplace(PoolKey{session, event.snapshot->symbol}, *symbolPool);
            candles = SnapshotCandles{event.snapshot->symbol, (*symbolPool)->place(event.snapshot->candleSeries)};
        }
        auto record = SimEventRecord::make(event, candles);
        if (!record) {
            undo();
            return tl::unexpected(LiveSimStoreError{record.error()});
        }
        context_.insert(std::move(*record));
    }
    for (const auto& [poolKey, touchedPool] : touched) {
        // New rows continue where the committed candles end: with 100 committed and 3 new, they
        // get places 100, 101 and 102. This is the unbroken numbering that pool() and fetchEvents
        // count on. It runs after the event loop, so candles placed by several events of the batch
        // are written together, once.
        auto place = static_cast<std::int64_t>(touchedPool->committedSize());
        for (const SignalKit::Candle& candle : touchedPool->uncommitted()) {
            context_.insert(SimCandleRecord{poolKey.first, poolKey.second, place++, candle.timestamp, candle.open,
                                            candle.high, candle.low, candle.close, candle.volume});
        }
    }
    // Events and candles go out in the same save, so no event is stored without the candles its
    // snapshot refers to.
    auto saved = context_.save();
    if (!saved) {
        undo();
        return tl::unexpected(storeError(what, saved.error()));
    }
    // Only now do the new candles count as committed. Doing it before the save would let the next
    // batch number its rows after candles that the store might not hold.
    for (const auto& [poolKey, touchedPool] : touched) {
        touchedPool->commit();
    }
    return {};
}

// Takes no lock itself: saveEvents locks the same mutex, and locking it twice on one thread is not
// allowed.
tl::expected<void, LiveSimStoreError> LiveSimRecordStore::saveEvent(const SimEvent& event) {
    return saveEvents(std::span<const SimEvent>(&event, 1));
}

// Reads in two passes: events first, noting which snapshots refer to shared candles, then the
// session's candles, against which those references are resolved. Snapshots that cannot be
// restored are removed, but their events stay in the result.
tl::expected<std::vector<SimEvent>, LiveSimStoreError> LiveSimRecordStore::fetchEvents(const Uuid& sessionID) {
    const std::lock_guard lock(mutex_);
    const std::string what = "The events of session " + sessionID.toString() + " could not be read";
    const auto session = RecordCoding::toStore(sessionID);
    auto records = context_.fetch(FetchDescriptor<SimEventRecord>()
                                      .where(key(&SimEventRecord::sessionID) == session)
                                      .sortedBy(&SimEventRecord::seq));
    if (!records) {
        return tl::unexpected(storeError(what, records.error()));
    }
    std::vector<SimEvent> events;
    events.reserve(records->size());
    // Pairs an event's index in the result with its candle reference, so the second pass can go
    // straight to the snapshots that need a series.
    std::vector<std::pair<std::size_t, SnapshotCandles>> references;
    for (const auto& record : *records) {
        events.push_back(record->toEvent());
        if (events.back().snapshot) {
            if (auto reference = record->candleReference()) {
                references.emplace_back(events.size() - 1, std::move(*reference));
            } else if (record->snapshotCandlesData) {
                // Candle data is present but gives no reference, so the snapshot is dropped rather
                // than returned without its candles. A snapshot with no candle data at all is kept
                // as converted.
                events.back().snapshot.reset();
            }
        }
    }
    // The events and references now hold what is needed, so the records are let go before the
    // candles are loaded.
    records->clear();
    if (references.empty()) {
        return events;
    }

    auto rows = context_.fetch(FetchDescriptor<SimCandleRecord>()
                                   .where(key(&SimCandleRecord::sessionID) == session)
                                   .sortedBy(&SimCandleRecord::symbol)
                                   .sortedBy(&SimCandleRecord::position));
    if (!rows) {
        return tl::unexpected(storeError(what, rows.error()));
    }
    std::map<std::string, SignalKit::CandleSeries> pools;
    {
        std::map<std::string, std::vector<SignalKit::Candle>> candles;
        for (const auto& row : *rows) {
            auto& symbolCandles = candles[row->symbol];
            // Accepts a row only if it is the next place for its symbol. Rows 0, 1, 1, 2 give
            // three candles, while 0, 1, 3 give two. Unlike in pool(), the loop goes on after a
            // mismatch, because rows of other symbols may follow.
            if (row->position == static_cast<std::int64_t>(symbolCandles.size())) {
                symbolCandles.push_back(row->toCandle());
            }
        }
        rows->clear();
        for (auto& [symbol, symbolCandles] : candles) {
            // One series is built per symbol and resolved against by each reference to it, so the
            // candles are not rebuilt for every snapshot.
            pools.emplace(symbol, SignalKit::CandleSeries(std::move(symbolCandles)));
        }
    }
    // Stands in for a symbol without stored candles, leaving it to resolve to decide whether the
    // reference can be met.
    const SignalKit::CandleSeries none;
    for (auto& [index, reference] : references) {
        const auto found = pools.find(reference.symbol);
        auto series = reference.resolve(found == pools.end() ? none : found->second);
        if (series) {
            events[index].snapshot->candleSeries = std::move(*series);
        } else {
            events[index].snapshot.reset();
        }
    }
    return events;
}

tl::expected<std::vector<LiveSimSession>, LiveSimStoreError> LiveSimRecordStore::fetchSessions() {
    const std::lock_guard lock(mutex_);
    auto records = context_.fetch(FetchDescriptor<SimSessionRecord>());
    if (!records) {
        return tl::unexpected(storeError("The sessions could not be read", records.error()));
    }
    std::vector<LiveSimSession> sessions;
    sessions.reserve(records->size());
    for (const auto& record : *records) {
        sessions.push_back(record->toSession());
    }
    return sessions;
}

tl::expected<std::optional<LiveSimSession>, LiveSimStoreError> LiveSimRecordStore::fetchSession(const Uuid& id) {
    const std::lock_guard lock(mutex_);
    auto record = context_.fetchFirst(
        FetchDescriptor<SimSessionRecord>().where(key(&SimSessionRecord::id) == RecordCoding::toStore(id)));
    if (!record) {
        return tl::unexpected(storeError("The session " + id.toString() + " could not be read", record.error()));
    }
    // Two levels of result: the expected says whether the read worked, the optional whether the
    // session exists. An unknown id is therefore a success holding an empty optional, not an
    // error.
    if (!*record) {
        return std::optional<LiveSimSession>();
    }
    return std::optional<LiveSimSession>((**record)->toSession());
}

tl::expected<void, LiveSimStoreError> LiveSimRecordStore::saveExperiment(const ExperimentPlan& plan) {
    const std::lock_guard lock(mutex_);
    const std::string what = "The experiment \"" + plan.name + "\" was not saved";
    auto stored = context_.fetchFirst(
        FetchDescriptor<SimExperimentRecord>().where(key(&SimExperimentRecord::id) == RecordCoding::toStore(plan.id)));
    if (!stored) {
        return tl::unexpected(storeError(what, stored.error()));
    }
    // A stored experiment is edited in place through applyPlan instead of being replaced by
    // fromPlan, which would lose the results applied to it earlier.
    if (*stored) {
        (*stored)->edit().applyPlan(plan);
    } else {
        context_.insert(SimExperimentRecord::fromPlan(plan));
    }
    return saveOrRollBack(what);
}

tl::expected<void, LiveSimStoreError> LiveSimRecordStore::saveExperimentResult(const ExperimentResult& result) {
    const std::lock_guard lock(mutex_);
    const std::string what = "The results of experiment \"" + result.planName + "\" were not saved";
    auto stored = context_.fetchFirst(FetchDescriptor<SimExperimentRecord>().where(
        key(&SimExperimentRecord::id) == RecordCoding::toStore(result.planID)));
    if (!stored) {
        return tl::unexpected(storeError(what, stored.error()));
    }
    // Results are applied to a stored plan and never create a record, so saveExperiment has to
    // succeed first. Nothing has been changed at this point, so no rollback is needed.
    if (!*stored) {
        return tl::unexpected(
            LiveSimStoreError{what + ": no experiment " + result.planID.toString() + " is stored; save its plan first."});
    }
    (*stored)->edit().applyResult(result);
    return saveOrRollBack(what);
}

tl::expected<std::vector<SimExperimentRecord>, LiveSimStoreError> LiveSimRecordStore::fetchExperiments() {
    const std::lock_guard lock(mutex_);
    auto records = context_.fetch(FetchDescriptor<SimExperimentRecord>().sortedBy(&SimExperimentRecord::createdAt));
    if (!records) {
        return tl::unexpected(storeError("The experiments could not be read", records.error()));
    }
    std::vector<SimExperimentRecord> experiments;
    experiments.reserve(records->size());
    for (const auto& record : *records) {
        // Copies the record out of the fetched row, so the caller can use the list after the lock
        // is released.
        experiments.push_back(*record);
    }
    return experiments;
}

tl::expected<void, LiveSimStoreError> LiveSimRecordStore::saveRun(const SimRunRecord& run) {
    const std::lock_guard lock(mutex_);
    const std::string what = "The run " + run.id.toString() + " was not saved";
    // The run is already in its stored form, so its id is compared directly, without
    // RecordCoding::toStore. A match is overwritten whole; its id cannot change, being the one
    // searched for.
    auto stored = context_.fetchFirst(FetchDescriptor<SimRunRecord>().where(key(&SimRunRecord::id) == run.id));
    if (!stored) {
        return tl::unexpected(storeError(what, stored.error()));
    }
    if (*stored) {
        (*stored)->edit() = run;
    } else {
        context_.insert(run);
    }
    return saveOrRollBack(what);
}

// A session without runs gives an empty list, not an error; the error is kept for a failed fetch.
tl::expected<std::vector<SimRunRecord>, LiveSimStoreError> LiveSimRecordStore::fetchRuns(const Uuid& sessionID) {
    const std::lock_guard lock(mutex_);
    auto records = context_.fetch(FetchDescriptor<SimRunRecord>()
                                      .where(key(&SimRunRecord::sessionID) == RecordCoding::toStore(sessionID))
                                      .sortedBy(&SimRunRecord::completedAt));
    if (!records) {
        return tl::unexpected(storeError("The runs of session " + sessionID.toString() + " could not be read",
                                         records.error()));
    }
    std::vector<SimRunRecord> runs;
    for (const auto& record : *records) {
        runs.push_back(*record);
    }
    return runs;
}

// The same read as fetchRuns but matched on the experiment's id, so the list can hold runs of
// different sessions, ordered together by completion time.
tl::expected<std::vector<SimRunRecord>, LiveSimStoreError> LiveSimRecordStore::fetchExperimentRuns(
    const Uuid& experimentID) {
    const std::lock_guard lock(mutex_);
    auto records = context_.fetch(FetchDescriptor<SimRunRecord>()
                                      .where(key(&SimRunRecord::experimentID) == RecordCoding::toStore(experimentID))
                                      .sortedBy(&SimRunRecord::completedAt));
    if (!records) {
        return tl::unexpected(storeError("The runs of experiment " + experimentID.toString() + " could not be read",
                                         records.error()));
    }
    std::vector<SimRunRecord> runs;
    for (const auto& record : *records) {
        runs.push_back(*record);
    }
    return runs;
}

} // namespace LiveSimKit
