// The store descriptions of the five record types of the saved account
// history, field by field in declaration order. Each carries one unique
// compound index over its natural key, so the store itself refuses a second
// row for the same owner, account and key. That index starts with the owner,
// so it serves every look-up by owner too: order and transaction summaries,
// the rows a sync writes by the thousand, carry no second index on the owner
// (schema 1.1.0 on).
#include "Corvak/AccountHistory/SyncedSchwabAccountRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabBalanceSnapshotRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabOrderSummaryRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabPositionRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabTransactionSummaryRecord.h"

#include "platform/ObjectStore/Entity.h"

namespace Corvak {

using ObjectStore::indexed;

const ObjectStore::EntityDescription& SyncedSchwabAccountRecord::storeEntity() {
    using R = SyncedSchwabAccountRecord;
    static const auto entity = ObjectStore::Entity<R>("SyncedSchwabAccountRecord")
        .field("id", &R::id)
        .field("broker", &R::broker)
        .field("ownerUserID", &R::ownerUserID, indexed)
        .field("accountHash", &R::accountHash)
        .field("accountNumberMasked", &R::accountNumberMasked)
        .field("accountType", &R::accountType)
        .field("isDayTrader", &R::isDayTrader)
        .field("roundTrips", &R::roundTrips)
        .field("liquidationValue", &R::liquidationValue)
        .field("cashBalance", &R::cashBalance)
        .field("availableFunds", &R::availableFunds)
        .field("buyingPower", &R::buyingPower)
        .field("dayTradingBuyingPower", &R::dayTradingBuyingPower)
        .field("positionsCount", &R::positionsCount)
        .field("ordersSyncedAt", &R::ordersSyncedAt)
        .field("transactionsSyncedAt", &R::transactionsSyncedAt)
        .field("createdAt", &R::createdAt)
        .field("updatedAt", &R::updatedAt)
        .index({"ownerUserID", "accountHash"}, true);
    return entity;
}

const ObjectStore::EntityDescription& SyncedSchwabOrderSummaryRecord::storeEntity() {
    using R = SyncedSchwabOrderSummaryRecord;
    static const auto entity = ObjectStore::Entity<R>("SyncedSchwabOrderSummaryRecord")
        .field("id", &R::id)
        .field("broker", &R::broker)
        .field("ownerUserID", &R::ownerUserID)
        .field("recordKey", &R::recordKey)
        .field("accountHash", &R::accountHash)
        .field("accountNumberMasked", &R::accountNumberMasked)
        .field("orderIdentifier", &R::orderIdentifier)
        .field("orderType", &R::orderType)
        .field("status", &R::status)
        .field("session", &R::session)
        .field("duration", &R::duration)
        .field("destination", &R::destination)
        .field("primarySymbol", &R::primarySymbol)
        .field("primaryDescription", &R::primaryDescription)
        .field("primaryInstruction", &R::primaryInstruction)
        .field("primaryPositionEffect", &R::primaryPositionEffect)
        .field("quantity", &R::quantity)
        .field("filledQuantity", &R::filledQuantity)
        .field("remainingQuantity", &R::remainingQuantity)
        .field("limitPrice", &R::limitPrice)
        .field("enteredAt", &R::enteredAt)
        .field("closedAt", &R::closedAt)
        .field("tag", &R::tag)
        .field("createdAt", &R::createdAt)
        .field("updatedAt", &R::updatedAt)
        .index({"ownerUserID", "accountHash", "recordKey"}, true);
    return entity;
}

const ObjectStore::EntityDescription& SyncedSchwabTransactionSummaryRecord::storeEntity() {
    using R = SyncedSchwabTransactionSummaryRecord;
    static const auto entity = ObjectStore::Entity<R>("SyncedSchwabTransactionSummaryRecord")
        .field("id", &R::id)
        .field("broker", &R::broker)
        .field("ownerUserID", &R::ownerUserID)
        .field("recordKey", &R::recordKey)
        .field("accountHash", &R::accountHash)
        .field("accountNumberMasked", &R::accountNumberMasked)
        .field("activityIdentifier", &R::activityIdentifier)
        .field("orderIdentifier", &R::orderIdentifier)
        .field("positionIdentifier", &R::positionIdentifier)
        .field("transactionType", &R::transactionType)
        .field("status", &R::status)
        .field("subAccount", &R::subAccount)
        .field("activityType", &R::activityType)
        .field("primarySymbol", &R::primarySymbol)
        .field("primaryDescription", &R::primaryDescription)
        .field("positionEffect", &R::positionEffect)
        .field("quantity", &R::quantity)
        .field("price", &R::price)
        .field("cost", &R::cost)
        .field("netAmount", &R::netAmount)
        .field("feesTotal", &R::feesTotal)
        .field("eventDate", &R::eventDate)
        .field("settlementDate", &R::settlementDate)
        .field("createdAt", &R::createdAt)
        .field("updatedAt", &R::updatedAt)
        .index({"ownerUserID", "accountHash", "recordKey"}, true);
    return entity;
}

const ObjectStore::EntityDescription& SyncedSchwabPositionRecord::storeEntity() {
    using R = SyncedSchwabPositionRecord;
    static const auto entity = ObjectStore::Entity<R>("SyncedSchwabPositionRecord")
        .field("id", &R::id)
        .field("broker", &R::broker)
        .field("ownerUserID", &R::ownerUserID, indexed)
        .field("recordKey", &R::recordKey)
        .field("accountHash", &R::accountHash)
        .field("accountNumberMasked", &R::accountNumberMasked)
        .field("assetType", &R::assetType)
        .field("symbol", &R::symbol)
        .field("cusip", &R::cusip)
        .field("instrumentDescription", &R::instrumentDescription)
        .field("longQuantity", &R::longQuantity)
        .field("shortQuantity", &R::shortQuantity)
        .field("averagePrice", &R::averagePrice)
        .field("marketValue", &R::marketValue)
        .field("maintenanceRequirement", &R::maintenanceRequirement)
        .field("openProfitLoss", &R::openProfitLoss)
        .field("currentDayProfitLoss", &R::currentDayProfitLoss)
        .field("currentDayProfitLossPercentage", &R::currentDayProfitLossPercentage)
        .field("isOpen", &R::isOpen)
        .field("firstSeenAt", &R::firstSeenAt)
        .field("lastSeenAt", &R::lastSeenAt)
        .field("closedAt", &R::closedAt)
        .field("createdAt", &R::createdAt)
        .field("updatedAt", &R::updatedAt)
        .index({"ownerUserID", "accountHash", "recordKey"}, true);
    return entity;
}

const ObjectStore::EntityDescription& SyncedSchwabBalanceSnapshotRecord::storeEntity() {
    using R = SyncedSchwabBalanceSnapshotRecord;
    static const auto entity = ObjectStore::Entity<R>("SyncedSchwabBalanceSnapshotRecord")
        .field("id", &R::id)
        .field("broker", &R::broker)
        .field("ownerUserID", &R::ownerUserID, indexed)
        .field("recordKey", &R::recordKey)
        .field("accountHash", &R::accountHash)
        .field("accountNumberMasked", &R::accountNumberMasked)
        .field("day", &R::day)
        .field("liquidationValue", &R::liquidationValue)
        .field("cashBalance", &R::cashBalance)
        .field("availableFunds", &R::availableFunds)
        .field("buyingPower", &R::buyingPower)
        .field("dayTradingBuyingPower", &R::dayTradingBuyingPower)
        .field("positionsCount", &R::positionsCount)
        .field("capturedAt", &R::capturedAt)
        .field("createdAt", &R::createdAt)
        .field("updatedAt", &R::updatedAt)
        .index({"ownerUserID", "recordKey"}, true);
    return entity;
}

} // namespace Corvak
