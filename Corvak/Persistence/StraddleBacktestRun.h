// A saved straddle or strangle back-test run of the main store: the headline
// metrics of the straddle results as columns, the configuration and the full
// results as JSON documents. The straddle feature writes them; nothing lists
// them yet.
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

struct StraddleBacktestRun {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string symbol;
    Clock::Instant runDate = ObjectStore::recordTime();
    ObjectStore::Bytes configData;
    double totalReturn = 0;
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
