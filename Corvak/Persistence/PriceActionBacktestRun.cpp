#include "Corvak/Persistence/PriceActionBacktestRun.h"

#include "platform/ObjectStore/Entity.h"

namespace Corvak {

const ObjectStore::EntityDescription& PriceActionBacktestRun::storeEntity() {
    static const auto entity = ObjectStore::Entity<PriceActionBacktestRun>("PriceActionBacktestRun")
        .field("id", &PriceActionBacktestRun::id)
        .field("symbol", &PriceActionBacktestRun::symbol)
        .field("runDate", &PriceActionBacktestRun::runDate, ObjectStore::indexed)
        .field("versionLabel", &PriceActionBacktestRun::versionLabel)
        .field("notes", &PriceActionBacktestRun::notes)
        .field("configData", &PriceActionBacktestRun::configData)
        .field("timeframeRaw", &PriceActionBacktestRun::timeframeRaw)
        .field("strategySelectionRaw", &PriceActionBacktestRun::strategySelectionRaw)
        .field("totalTrades", &PriceActionBacktestRun::totalTrades)
        .field("winRate", &PriceActionBacktestRun::winRate)
        .field("profitFactor", &PriceActionBacktestRun::profitFactor)
        .field("maxDrawdown", &PriceActionBacktestRun::maxDrawdown)
        .field("averageR", &PriceActionBacktestRun::averageR)
        .field("medianR", &PriceActionBacktestRun::medianR)
        .field("endingEquity", &PriceActionBacktestRun::endingEquity)
        .field("openTrades", &PriceActionBacktestRun::openTrades)
        .field("sizeCappedTrades", &PriceActionBacktestRun::sizeCappedTrades)
        .field("exitCountsRaw", &PriceActionBacktestRun::exitCountsRaw);
    return entity;
}

} // namespace Corvak
