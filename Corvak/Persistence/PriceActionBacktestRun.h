// A saved price-action back-test run of the main store. timeframeRaw and
// strategySelectionRaw keep the raw values of the price-action feature's
// enumerations ("m1", "m5", "m15"; "breakoutAcceptance", "meanReversion",
// "both") as plain text, so a value the feature does not know survives. The
// feature's own history lists them newest first, hence the index on runDate.
//
// The trade figures are of the closed trades; openTrades counts the trades
// still open at the data's end. exitCountsRaw keeps the trades by exit
// reason as "stopHit=1;timeStop=3", and sizeCappedTrades how many the cash
// sized down; a run saved before they were kept has an empty text and -1.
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

struct PriceActionBacktestRun {
    ObjectStore::Uuid id = ObjectStore::Uuid::random();
    std::string symbol;
    Clock::Instant runDate = ObjectStore::recordTime();
    std::string versionLabel;
    std::string notes;
    ObjectStore::Bytes configData;
    std::string timeframeRaw = "m5";
    std::string strategySelectionRaw = "both";
    std::int64_t totalTrades = 0;
    double winRate = 0;
    double profitFactor = 0;
    double maxDrawdown = 0;
    double averageR = 0;
    double medianR = 0;
    double endingEquity = 0;
    std::int64_t openTrades = 0;
    std::int64_t sizeCappedTrades = -1;
    std::string exitCountsRaw;

    static const ObjectStore::EntityDescription& storeEntity();
};

} // namespace Corvak
