#include "Corvak/Persistence/StraddleBacktestRun.h"

#include "platform/ObjectStore/Entity.h"

namespace Corvak {

const ObjectStore::EntityDescription& StraddleBacktestRun::storeEntity() {
    static const auto entity = ObjectStore::Entity<StraddleBacktestRun>("StraddleBacktestRun")
        .field("id", &StraddleBacktestRun::id)
        .field("symbol", &StraddleBacktestRun::symbol)
        .field("runDate", &StraddleBacktestRun::runDate)
        .field("configData", &StraddleBacktestRun::configData)
        .field("totalReturn", &StraddleBacktestRun::totalReturn)
        .field("sharpeRatio", &StraddleBacktestRun::sharpeRatio)
        .field("maxDrawdown", &StraddleBacktestRun::maxDrawdown)
        .field("winRate", &StraddleBacktestRun::winRate)
        .field("totalTrades", &StraddleBacktestRun::totalTrades)
        .field("profitFactor", &StraddleBacktestRun::profitFactor)
        .field("finalEquity", &StraddleBacktestRun::finalEquity)
        .field("resultsData", &StraddleBacktestRun::resultsData);
    return entity;
}

} // namespace Corvak
