/*
 * Keeps run summaries behind one container and one context, through which every read and write of
 * a store object goes. A run is typically saved first, changed through the handle that save
 * returns, and then written with saveChanges. Since the context is shared, each saving method
 * writes whatever edits are pending on other handles as well. The listings and leaderboards are
 * queries the store evaluates, whereas statistics loads all the runs and sums them here.
 */
#include "LiveSimKit/store/SimulationRunStore.h"

#include "LiveSimKit/store/StoreConfiguration.h"

#include <algorithm>

namespace LiveSimKit {

namespace {

using ObjectStore::FetchDescriptor;
using ObjectStore::key;
using ObjectStore::SortOrder;
using Record = SimulationRunRecord;

} // namespace

ObjectStore::Schema SimulationRunStore::schema() {
    return ObjectStore::Schema({1, 0, 0}, ObjectStore::entities<SimulationRunRecord>());
}

SimulationRunStore::Result<ObjectStore::Container> SimulationRunStore::makeContainer(
    bool inMemory, bool cloudSyncEnabled, const std::optional<std::filesystem::path>& storeURL,
    const std::string& cloudKitContainerIdentifier) {
    return ObjectStore::Container::open(
        schema(), detail::storeConfiguration(storeName, inMemory, cloudSyncEnabled, storeURL, cloudKitContainerIdentifier));
}

// Passes no container identifier, so the default of makeContainer applies.
SimulationRunStore::Result<SimulationRunStore> SimulationRunStore::open(
    bool inMemory, bool cloudSyncEnabled, const std::optional<std::filesystem::path>& storeURL) {
    auto container = makeContainer(inMemory, cloudSyncEnabled, storeURL);
    if (!container) {
        return tl::unexpected(std::move(container.error()));
    }
    return SimulationRunStore(std::move(*container));
}

// The context is built from the member, not from the parameter, which has been moved from by then.
// This relies on container_ being declared before context_, as members are initialised in order of
// declaration.
SimulationRunStore::SimulationRunStore(ObjectStore::Container container)
    : container_(std::move(container)), context_(container_) {}

// The returned handle refers to the inserted record; keep it to complete the run later.
SimulationRunStore::Result<SimulationRunStore::RunRef> SimulationRunStore::save(SimulationRunRecord record) {
    RunRef inserted = context_.insert(std::move(record));
    auto saved = context_.save();
    if (!saved) {
        // Not left pending: a retry inserts it afresh.
        context_.remove(inserted);
        return tl::unexpected(std::move(saved.error()));
    }
    return inserted;
}

SimulationRunStore::Result<void> SimulationRunStore::saveChanges() { return context_.save(); }

SimulationRunStore::Result<void> SimulationRunStore::remove(const RunRef& record) {
    context_.remove(record);
    return context_.save();
}

SimulationRunStore::Result<std::vector<SimulationRunStore::RunRef>> SimulationRunStore::fetchAll() {
    return context_.fetch(FetchDescriptor<Record>().sortedBy(&Record::createdAt, SortOrder::reverse));
}

// The symbol must match exactly, and runs not yet completed are listed too.
SimulationRunStore::Result<std::vector<SimulationRunStore::RunRef>> SimulationRunStore::fetchRuns(
    const std::string& symbol) {
    return context_.fetch(FetchDescriptor<Record>()
                              .where(key(&Record::symbol) == symbol)
                              .sortedBy(&Record::createdAt, SortOrder::reverse));
}

// totalTrades stays 0 until complete() fills it, so the minimum of trades also keeps out runs that
// were only set up.
SimulationRunStore::Result<std::vector<SimulationRunStore::RunRef>> SimulationRunStore::topRunsByWinRate(
    std::int64_t limit) {
    if (limit < 1) {
        return std::vector<RunRef>();
    }
    return context_.fetch(FetchDescriptor<Record>()
                              .where(key(&Record::totalTrades) >= leaderboardMinimumTrades)
                              .sortedBy(&Record::winRate, SortOrder::reverse)
                              .limit(limit));
}

// No minimum of trades applies here: a run without trades takes part with the return it holds.
SimulationRunStore::Result<std::vector<SimulationRunStore::RunRef>> SimulationRunStore::topRunsByReturn(
    std::int64_t limit) {
    if (limit < 1) {
        return std::vector<RunRef>();
    }
    return context_.fetch(FetchDescriptor<Record>().sortedBy(&Record::returnPercent, SortOrder::reverse).limit(limit));
}

// Filtering comes before the limit, so infinite factors cannot use up the places. The bound is
// strict: 999.9 is listed, 1,000 is not.
SimulationRunStore::Result<std::vector<SimulationRunStore::RunRef>> SimulationRunStore::topRunsByProfitFactor(
    std::int64_t limit) {
    if (limit < 1) {
        return std::vector<RunRef>();
    }
    return context_.fetch(FetchDescriptor<Record>()
                              .where(key(&Record::totalTrades) >= leaderboardMinimumTrades &&
                                     key(&Record::profitFactor) < profitFactorCeiling)
                              .sortedBy(&Record::profitFactor, SortOrder::reverse)
                              .limit(limit));
}

// totalRuns counts every stored run, while the other figures cover completed ones only. Win rates
// are averaged per run, not per trade: 60 percent over 10 trades and 40 percent over 90 give 50,
// not 42.
SimulationRunStore::Result<SimulationStatistics> SimulationRunStore::statistics() {
    auto all = fetchAll();
    if (!all) {
        return tl::unexpected(std::move(all.error()));
    }
    SimulationStatistics statistics;
    statistics.totalRuns = static_cast<std::int64_t>(all->size());
    double winRates = 0;
    double returns = 0;
    for (const RunRef& run : *all) {
        if (!run->isCompleted()) {
            continue;
        }
        // Read before the count goes up. The first completed run seeds both extremes; starting
        // from 0 would report a best return of 0 for runs of -4 and -2, where the answer is -2.
        const bool first = statistics.completedRuns == 0;
        ++statistics.completedRuns;
        statistics.totalTrades += run->totalTrades;
        winRates += run->winRate;
        returns += run->returnPercent;
        statistics.bestReturn = first ? run->returnPercent : std::max(statistics.bestReturn, run->returnPercent);
        statistics.worstReturn = first ? run->returnPercent : std::min(statistics.worstReturn, run->returnPercent);
    }
    // Without completed runs the means keep their 0, and nothing is divided by zero.
    if (statistics.completedRuns > 0) {
        const auto completed = static_cast<double>(statistics.completedRuns);
        statistics.overallWinRate = winRates / completed;
        statistics.averageReturn = returns / completed;
    }
    return statistics;
}

} // namespace LiveSimKit
