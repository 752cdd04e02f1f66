// A saved mean-reversion (MRI) back-test run of the main store: the run's
// headline metrics as plain columns and its configurations as JSON documents
// the record carries without reading. The mean-reversion feature writes one
// per "Save Results"; the run history lists, compares and deletes them.
// runDate is the moment the run was saved, and is indexed because the history
// lists runs newest first. Returns, drawdown and win rate are fractions
// (0.052 is 5.2 %), drawdown a positive magnitude, finalEquity US dollars.
#pragma once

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

namespace Corvak {

struct BacktestRun {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string symbol;
    Clock::Instant runDate = ObjectStore::recordTime();
    std::string versionLabel;
    std::string notes;
    ObjectStore::Bytes mriConfigData;
    ObjectStore::Bytes backtestConfigData;
    double totalReturn = 0;
    double annualizedReturn = 0;
    double sharpeRatio = 0;
    double maxDrawdown = 0;
    double winRate = 0;
    std::int64_t totalTrades = 0;
    double profitFactor = 0;
    double finalEquity = 0;
    std::optional<ObjectStore::Bytes> resultsData;

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
