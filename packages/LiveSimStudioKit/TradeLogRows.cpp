#include "LiveSimStudioKit/TradeLogRows.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>

namespace LiveSimStudioKit {

std::vector<LiveSimKit::VirtualPosition> tradeLogOrder(const std::vector<LiveSimKit::VirtualPosition>& closedPositions) {
    auto sorted = closedPositions;
    // An absent close time ranks as the earliest possible, so it sorts last.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (!b.closedAt) {
            return a.closedAt.has_value();
        }
        return a.closedAt && *a.closedAt > *b.closedAt;
    });
    return sorted;
}

std::string tradeCountText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " trade" : " trades");
}

namespace {

// Each session's run number, in the order its first trade came.
std::map<SignalKit::Uuid, std::size_t> runNumbers(const std::vector<LiveSimKit::VirtualPosition>& closedPositions) {
    std::map<SignalKit::Uuid, std::size_t> numbers;
    for (const auto& position : closedPositions) {
        numbers.try_emplace(position.sessionID, numbers.size() + 1);
    }
    return numbers;
}

} // namespace

std::vector<LiveSimKit::VirtualPosition> thisRunPositions(const std::vector<LiveSimKit::VirtualPosition>& closedPositions,
                                                          std::size_t thisRunStart) {
    const auto start = std::min(thisRunStart, closedPositions.size());
    return {closedPositions.begin() + static_cast<std::ptrdiff_t>(start), closedPositions.end()};
}

std::vector<TradeLogEntry> tradeLogEntries(const std::vector<LiveSimKit::VirtualPosition>& closedPositions,
                                           std::size_t thisRunStart) {
    const auto numbers = runNumbers(closedPositions);
    // A position of this run's session counts as this run's wherever it
    // stands in the list.
    std::set<SignalKit::Uuid> thisRun;
    for (const auto& position : thisRunPositions(closedPositions, thisRunStart)) {
        thisRun.insert(position.sessionID);
    }
    std::vector<TradeLogEntry> entries;
    for (auto& position : tradeLogOrder(closedPositions)) {
        TradeLogEntry entry;
        entry.isThisRun = thisRun.count(position.sessionID) > 0;
        if (thisRunStart > 0 && !closedPositions.empty()) {
            entry.runLabel = entry.isThisRun ? "This run" : "Run " + std::to_string(numbers.at(position.sessionID));
        }
        entry.position = std::move(position);
        entries.push_back(std::move(entry));
    }
    // This run's rows first, then the earlier runs', each newest first.
    std::stable_partition(entries.begin(), entries.end(), [](const TradeLogEntry& entry) { return entry.isThisRun; });
    return entries;
}

std::string tradeLogCountText(const std::vector<LiveSimKit::VirtualPosition>& closedPositions,
                              std::size_t thisRunStart) {
    if (thisRunStart == 0 || closedPositions.empty()) {
        return tradeCountText(closedPositions.size());
    }
    const auto thisRun = thisRunPositions(closedPositions, thisRunStart).size();
    // A run without trades of its own is a run all the same.
    const auto runs = runNumbers(closedPositions).size() + (thisRun == 0 ? 1 : 0);
    return tradeCountText(thisRun) + " this run \u00b7 " + std::to_string(closedPositions.size()) + " in " +
           std::to_string(runs) + " runs";
}

} // namespace LiveSimStudioKit
