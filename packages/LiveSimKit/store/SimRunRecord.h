// The stored form of one run result (the statistics of one preset over one
// window) in the "livesim" store, tied to the session that ran it and, for a
// run of an experiment, to the experiment and its window. Saving a record
// whose id is stored updates that record, so a retried save adds nothing.
//
// fromResult gives the record a fresh id of its own and stamps completedAt
// with the record time (ObjectStore::recordTime); toRunResult hands the
// record's id back as the result's. A record without a window reads back
// with a fresh window id on every call and an empty window name. The
// statistics are copied as they are, infinities included. configData holds
// the run's StrategyConfig as JSON, symbolsData its symbols as a JSON array
// and timeframe the raw text of its bar size, where the caller sets them.
#pragma once

#include "LiveSimKit/engine/RunResult.h"
#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/Bytes.h"
#include "platform/ObjectStore/RecordTime.h"
#include "platform/ObjectStore/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ObjectStore {
class EntityDescription;
}

namespace LiveSimKit {

struct SimRunRecord {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    ObjectStore::Uuid sessionID = ObjectStore::Uuid::random();
    ObjectStore::Uuid presetID = ObjectStore::Uuid::random();
    std::optional<ObjectStore::Uuid> experimentID;
    std::optional<ObjectStore::Uuid> windowID;
    std::optional<std::string> windowName;
    Clock::Instant startDate = ObjectStore::recordTime();
    Clock::Instant endDate = ObjectStore::recordTime();
    std::string configHash;
    Clock::Instant completedAt = ObjectStore::recordTime();
    std::int64_t totalTrades = 0;
    std::int64_t wins = 0;
    std::int64_t losses = 0;
    double winRate = 0;
    double totalPnL = 0;
    double grossProfit = 0;
    double grossLoss = 0;
    double profitFactor = 0;
    double maxDrawdown = 0;
    double sharpeRatio = 0;
    double avgWin = 0;
    double avgLoss = 0;
    double largestWin = 0;
    double largestLoss = 0;
    std::optional<ObjectStore::Bytes> configData;
    std::optional<ObjectStore::Bytes> symbolsData;
    std::string timeframe;

    static SimRunRecord fromResult(const RunResult& result, const SignalKit::Uuid& sessionID,
                                   const std::optional<SignalKit::Uuid>& experimentID = std::nullopt);
    RunResult toRunResult() const;

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace LiveSimKit
