// The store of finished-run summaries, "simulation-runs": one record type
// (SimulationRunRecord), its own file and context. Records come out as
// handles (ObjectStore::Ref): change one through edit() (complete() a run,
// say) and saveChanges() writes it.
//
// Leaderboards hand filter, order and limit to the store, so only the top
// records are read: by win rate and by profit factor only runs of 5 or more
// closed trades count, and the profit-factor board leaves out runs without
// losses (an infinite factor) and factors of 1,000 or more. Ties keep the
// order of saving; a limit below 1 gives an empty board. A record's id is
// unique: saving a record whose id is stored replaces that record.
//
// Opening: in memory, or at the given file. This platform has no cloud sync,
// so asking for it fails with syncUnavailable; this store does not retry
// without it. Every operation is synchronous on the owner's thread, and a
// store error comes back as it was (ObjectStore::StoreError).
#pragma once

#include "LiveSimKit/store/SimulationRunRecord.h"
#include "platform/ObjectStore/Container.h"
#include "platform/ObjectStore/Context.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LiveSimKit {

struct SimulationStatistics {
    std::int64_t totalRuns = 0;
    std::int64_t completedRuns = 0;
    // Over the completed runs: trades summed, the plain mean of their win
    // rates (percent), and the best, worst and mean return (percent).
    std::int64_t totalTrades = 0;
    double overallWinRate = 0;
    double bestReturn = 0;
    double worstReturn = 0;
    double averageReturn = 0;

    bool operator==(const SimulationStatistics&) const = default;
};

class SimulationRunStore {
public:
    using RunRef = ObjectStore::Ref<SimulationRunRecord>;
    template <typename T>
    using Result = tl::expected<T, ObjectStore::StoreError>;

    static constexpr std::string_view storeName = "simulation-runs";
    static constexpr std::int64_t leaderboardMinimumTrades = 5;
    static constexpr double profitFactorCeiling = 1000;

    static ObjectStore::Schema schema();
    static Result<ObjectStore::Container> makeContainer(
        bool inMemory, bool cloudSyncEnabled, const std::optional<std::filesystem::path>& storeURL,
        const std::string& cloudKitContainerIdentifier = "iCloud.com.peloxapps.corvak.livesim");
    static Result<SimulationRunStore> open(bool inMemory, bool cloudSyncEnabled,
                                           const std::optional<std::filesystem::path>& storeURL);

    explicit SimulationRunStore(ObjectStore::Container container);

    Result<RunRef> save(SimulationRunRecord record);
    Result<void> saveChanges();
    Result<void> remove(const RunRef& record);

    // Newest first.
    Result<std::vector<RunRef>> fetchAll();
    Result<std::vector<RunRef>> fetchRuns(const std::string& symbol);
    Result<std::vector<RunRef>> topRunsByWinRate(std::int64_t limit);
    Result<std::vector<RunRef>> topRunsByReturn(std::int64_t limit);
    Result<std::vector<RunRef>> topRunsByProfitFactor(std::int64_t limit);

    Result<SimulationStatistics> statistics();

    const ObjectStore::Container& container() const { return container_; }

private:
    ObjectStore::Container container_;
    ObjectStore::Context context_;
};

} // namespace LiveSimKit
