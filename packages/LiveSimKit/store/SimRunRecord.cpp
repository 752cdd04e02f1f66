#include "LiveSimKit/store/SimRunRecord.h"

#include "LiveSimKit/store/RecordCoding.h"
#include "platform/ObjectStore/Entity.h"

namespace LiveSimKit {

SimRunRecord SimRunRecord::fromResult(const RunResult& result, const SignalKit::Uuid& sessionID,
                                      const std::optional<SignalKit::Uuid>& experimentID) {
    SimRunRecord record;
    record.sessionID = RecordCoding::toStore(sessionID);
    record.presetID = RecordCoding::toStore(result.presetID);
    if (experimentID) {
        record.experimentID = RecordCoding::toStore(*experimentID);
    }
    record.windowID = RecordCoding::toStore(result.windowID);
    record.windowName = result.windowName;
    record.startDate = result.startDate;
    record.endDate = result.endDate;
    record.configHash = result.configHash;
    record.completedAt = ObjectStore::recordTime();
    record.totalTrades = result.totalTrades;
    record.wins = result.wins;
    record.losses = result.losses;
    record.winRate = result.winRate;
    record.totalPnL = result.totalPnL;
    record.grossProfit = result.grossProfit;
    record.grossLoss = result.grossLoss;
    record.profitFactor = result.profitFactor;
    record.maxDrawdown = result.maxDrawdown;
    record.sharpeRatio = result.sharpeRatio;
    record.avgWin = result.avgWin;
    record.avgLoss = result.avgLoss;
    record.largestWin = result.largestWin;
    record.largestLoss = result.largestLoss;
    return record;
}

RunResult SimRunRecord::toRunResult() const {
    RunResult result;
    result.id = RecordCoding::fromStore(id);
    result.presetID = RecordCoding::fromStore(presetID);
    result.windowID = RecordCoding::fromStore(windowID.value_or(ObjectStore::Uuid::random()));
    result.windowName = windowName.value_or(std::string());
    result.startDate = startDate;
    result.endDate = endDate;
    result.configHash = configHash;
    result.totalTrades = totalTrades;
    result.wins = wins;
    result.losses = losses;
    result.winRate = winRate;
    result.totalPnL = totalPnL;
    result.grossProfit = grossProfit;
    result.grossLoss = grossLoss;
    result.profitFactor = profitFactor;
    result.maxDrawdown = maxDrawdown;
    result.sharpeRatio = sharpeRatio;
    result.avgWin = avgWin;
    result.avgLoss = avgLoss;
    result.largestWin = largestWin;
    result.largestLoss = largestLoss;
    return result;
}

const ObjectStore::EntityDescription& SimRunRecord::storeEntity() {
    static const auto entity = ObjectStore::Entity<SimRunRecord>("SimRunRecord")
        .field("id", &SimRunRecord::id, ObjectStore::unique)
        .field("sessionID", &SimRunRecord::sessionID, ObjectStore::indexed)
        .field("presetID", &SimRunRecord::presetID)
        .field("experimentID", &SimRunRecord::experimentID, ObjectStore::indexed)
        .field("windowID", &SimRunRecord::windowID)
        .field("windowName", &SimRunRecord::windowName)
        .field("startDate", &SimRunRecord::startDate)
        .field("endDate", &SimRunRecord::endDate)
        .field("configHash", &SimRunRecord::configHash)
        .field("completedAt", &SimRunRecord::completedAt)
        .field("totalTrades", &SimRunRecord::totalTrades)
        .field("wins", &SimRunRecord::wins)
        .field("losses", &SimRunRecord::losses)
        .field("winRate", &SimRunRecord::winRate)
        .field("totalPnL", &SimRunRecord::totalPnL)
        .field("grossProfit", &SimRunRecord::grossProfit)
        .field("grossLoss", &SimRunRecord::grossLoss)
        .field("profitFactor", &SimRunRecord::profitFactor)
        .field("maxDrawdown", &SimRunRecord::maxDrawdown)
        .field("sharpeRatio", &SimRunRecord::sharpeRatio)
        .field("avgWin", &SimRunRecord::avgWin)
        .field("avgLoss", &SimRunRecord::avgLoss)
        .field("largestWin", &SimRunRecord::largestWin)
        .field("largestLoss", &SimRunRecord::largestLoss)
        .field("configData", &SimRunRecord::configData)
        .field("symbolsData", &SimRunRecord::symbolsData)
        .field("timeframe", &SimRunRecord::timeframe);
    return entity;
}

} // namespace LiveSimKit
