#include "Corvak/Persistence/BacktestRun.h"

#include "platform/ObjectStore/Entity.h"

namespace Corvak {

const ObjectStore::EntityDescription& BacktestRun::storeEntity() {
    static const auto entity = ObjectStore::Entity<BacktestRun>("BacktestRun")
        .field("id", &BacktestRun::id)
        .field("symbol", &BacktestRun::symbol)
        .field("runDate", &BacktestRun::runDate, ObjectStore::indexed)
        .field("versionLabel", &BacktestRun::versionLabel)
        .field("notes", &BacktestRun::notes)
        .field("mriConfigData", &BacktestRun::mriConfigData)
        .field("backtestConfigData", &BacktestRun::backtestConfigData)
        .field("totalReturn", &BacktestRun::totalReturn)
        .field("annualizedReturn", &BacktestRun::annualizedReturn)
        .field("sharpeRatio", &BacktestRun::sharpeRatio)
        .field("maxDrawdown", &BacktestRun::maxDrawdown)
        .field("winRate", &BacktestRun::winRate)
        .field("totalTrades", &BacktestRun::totalTrades)
        .field("profitFactor", &BacktestRun::profitFactor)
        .field("finalEquity", &BacktestRun::finalEquity)
        .field("resultsData", &BacktestRun::resultsData);
    return entity;
}

} // namespace Corvak
