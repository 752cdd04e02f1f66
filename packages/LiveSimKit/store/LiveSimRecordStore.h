// The simulation's records on disk: the object store "livesim", holding
// sessions (SimSessionRecord), their numbered events (SimEventRecord), the
// candles their snapshots looked at, each kept once per session
// (SimCandleRecord), experiments (SimExperimentRecord) and run results
// (SimRunRecord). It implements the recorder's LiveSimSessionStore.
//
// Opening (makeContainer): in memory, or at the given file ("livesim.store"
// in the application's store folder is the one meant). When cloud sync is
// asked for and cannot be had (this platform has none), the store writes one
// line, "[LiveSimSessionStore] CloudKit store unavailable, opening without
// sync: <reason>", and opens the same file without sync; when that fails too,
// its error is the one returned. A store in memory never retries.
//
// Writing:
// - saveSession inserts the session's record or overwrites every field of the
//   stored one but its id.
// - saveEvents writes a batch in one transaction. Events are keyed by
//   (session id, seq): an event whose key is stored, or appears earlier in
//   the batch, is skipped, so a batch offered again after a failure stores
//   only what is missing. A snapshot's candles go to the session's shared
//   candles (SessionCandlePool.h): the store grows with the bars of a run,
//   not with bars times the snapshot window. An event that cannot be encoded
//   (a number that is not finite) fails the batch before anything is written.
//   A failed batch leaves nothing behind in the store's context, so the next
//   save cannot carry half of it along. An empty batch commits a write of the
//   store's own, so a caller learns whether the store can write at all.
// - Experiments and runs are keyed by their ids too: saving again updates.
//
// Reading: fetchEvents gives a session's events by ascending seq, snapshots
// with their series back (views of one shared storage per symbol);
// fetchSessions gives every session in no particular order. Stored texts and
// blobs that cannot be read take the records' fallbacks; only the store
// itself failing is an error.
//
// Every operation is synchronous and serialised by the store's lock, so the
// recorder's thread and the studio's may share one store.
#pragma once

#include "LiveSimKit/store/LiveSimSessionStore.h"
#include "LiveSimKit/store/SessionCandlePool.h"
#include "LiveSimKit/store/SimExperimentRecord.h"
#include "LiveSimKit/store/SimRunRecord.h"
#include "platform/ObjectStore/Container.h"
#include "platform/ObjectStore/Context.h"

#include <tl/expected.hpp>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace LiveSimKit {

struct LiveSimStoreOptions {
    bool inMemory = false;
    bool cloudSyncEnabled = false;
    // The store's file; its folder must exist. Required unless in memory.
    std::optional<std::filesystem::path> storeURL;
    // The cloud container that sync would use.
    std::string cloudKitContainerIdentifier = "iCloud.com.peloxapps.corvak.livesim";
    // Where the fallback line goes; standard output when empty.
    std::function<void(const std::string&)> diagnostics;
};

class LiveSimRecordStore final : public LiveSimSessionStore {
public:
    static constexpr std::string_view storeName = "livesim";
    static constexpr std::string_view syncFallbackPrefix =
        "[LiveSimSessionStore] CloudKit store unavailable, opening without sync: ";

    // Version 1.0.0: sessions, events, shared candles, experiments, runs.
    static ObjectStore::Schema schema();
    static tl::expected<ObjectStore::Container, ObjectStore::StoreError> makeContainer(
        const LiveSimStoreOptions& options);
    static tl::expected<std::shared_ptr<LiveSimRecordStore>, ObjectStore::StoreError> open(
        const LiveSimStoreOptions& options);

    // A store on an open container of schema(), with a context of its own.
    explicit LiveSimRecordStore(ObjectStore::Container container);

    tl::expected<void, LiveSimStoreError> saveSession(const LiveSimSession& session) override;
    tl::expected<void, LiveSimStoreError> saveEvents(std::span<const SimEvent> events) override;
    tl::expected<std::vector<SimEvent>, LiveSimStoreError> fetchEvents(const Uuid& sessionID) override;

    tl::expected<void, LiveSimStoreError> saveEvent(const SimEvent& event);
    tl::expected<std::vector<LiveSimSession>, LiveSimStoreError> fetchSessions();
    tl::expected<std::optional<LiveSimSession>, LiveSimStoreError> fetchSession(const Uuid& id);

    // Inserts the plan's record, or rewrites the plan columns of the stored
    // one and keeps its progress.
    tl::expected<void, LiveSimStoreError> saveExperiment(const ExperimentPlan& plan);
    // The progress of the stored experiment `result.planID`; an error when
    // that experiment is not stored.
    tl::expected<void, LiveSimStoreError> saveExperimentResult(const ExperimentResult& result);
    // Oldest first.
    tl::expected<std::vector<SimExperimentRecord>, LiveSimStoreError> fetchExperiments();

    tl::expected<void, LiveSimStoreError> saveRun(const SimRunRecord& run);
    // By completion time, oldest first.
    tl::expected<std::vector<SimRunRecord>, LiveSimStoreError> fetchRuns(const Uuid& sessionID);
    tl::expected<std::vector<SimRunRecord>, LiveSimStoreError> fetchExperimentRuns(const Uuid& experimentID);

    const ObjectStore::Container& container() const { return container_; }

private:
    using PoolKey = std::pair<ObjectStore::Uuid, std::string>;
    // The pools of this many sessions stay in memory between batches.
    static constexpr std::size_t cachedSessions = 2;

    tl::expected<SessionCandlePool*, ObjectStore::StoreError> pool(const ObjectStore::Uuid& sessionID,
                                                                   const std::string& symbol);
    void rememberSession(const ObjectStore::Uuid& sessionID);
    // Drops the pools of all but the most recent sessions; never while a
    // batch holds pointers to pools.
    void forgetOldSessions();
    tl::expected<void, LiveSimStoreError> writeEvents(std::span<const SimEvent> events, const std::string& what);
    tl::expected<void, LiveSimStoreError> commitCheck();
    tl::expected<void, LiveSimStoreError> saveOrRollBack(const std::string& what);

    std::mutex mutex_;
    ObjectStore::Container container_;
    ObjectStore::Context context_;
    std::map<PoolKey, SessionCandlePool> pools_;
    std::deque<ObjectStore::Uuid> recentSessions_;
};

} // namespace LiveSimKit
