// Writes what the trader API returns into the saved account history and reads
// the derived history back, always for one owner (the current user of
// AccountDataScope unless one is given, "" when nobody is signed in):
//
// - recordAccountSnapshot: per account, its account row, today's balance
//   snapshot (one per account and calendar day of `zone`; the last capture of
//   the day wins) and its position rows; a position no longer returned is
//   closed with the time of the recording and keeps its last values, and one
//   returned again opens again on the same row.
// - recordOrders / recordTransactions: one summary row per order or
//   transaction under its record key, then the account row's sync stamp.
// - balanceHistory: the snapshots summed per stored day, oldest first.
// - closedPositions: the closed position rows, most recently closed first.
//
// Every row is unique by its natural key in the store itself. The account,
// snapshot and position writers look the row up first and update it; order
// and transaction summaries are written by that key without reading the
// stored rows (the store changes the row of the key in place, keeping its
// identifier and creation time). Either way a repeated recording changes rows
// in place and never adds a second one. When a look-up or the save fails the
// recording stops with the store's error instead of guessing, and nothing of
// it is saved. Each call works in its own context on the saved-history container
// (or the one given) and saves once at its end. Every query binds its values.
// No row is ever deleted. Main thread.
#pragma once

#include "Corvak/AccountHistory/AccountBalancePoint.h"
#include "Corvak/AccountHistory/AccountClosedPosition.h"

#include "platform/Clock/Instant.h"
#include "platform/ObjectStore/Context.h"
#include "platform/ObjectStore/StoreError.h"
#include "trader-api/Components/Schemas/Account.h"
#include "trader-api/Components/Schemas/Order.h"
#include "trader-api/Components/Schemas/Transaction.h"
#include "trader-api/Components/Schemas/UserPreference.h"

#include <QTimeZone>

#include <tl/expected.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvak {

class AccountDataScope;
class AccountHistoryStore;
struct SyncedSchwabAccountRecord;
struct SyncedSchwabPositionRecord;

// What the projection takes from one securities account.
struct AccountSnapshotSummary {
    std::optional<std::string> accountNumber;
    std::string accountType;
    bool isDayTrader = false;
    std::int64_t roundTrips = 0;
    // The account's value: the current liquidation value, else the initial
    // one, else the cash plus the positions' market value.
    double liquidationValue = 0;
    double cashBalance = 0;
    double availableFunds = 0;
    double buyingPower = 0;
    double dayTradingBuyingPower = 0;
    std::int64_t positionsCount = 0;
    std::optional<std::vector<SchwabTraderAPI::Components::Schemas::Position>> positions;
};

class AccountHistorySyncProjectionStore {
public:
    using Result = tl::expected<void, ObjectStore::StoreError>;
    using AccountNumberHash = SchwabTraderAPI::Components::Schemas::AccountNumberHash;

    AccountHistorySyncProjectionStore(AccountHistoryStore& stores, AccountDataScope& scope);
    static AccountHistorySyncProjectionStore& shared();

    Result recordAccountSnapshot(const std::vector<SchwabTraderAPI::Components::Schemas::Account>& accounts,
                                 const std::vector<AccountNumberHash>& accountNumbers, bool includesPositions,
                                 Clock::Instant now, const QTimeZone& zone, ObjectStore::Context* context = nullptr,
                                 std::optional<std::string> ownerUserID = std::nullopt);
    std::vector<AccountBalancePoint> balanceHistory(const std::optional<std::string>& accountHash,
                                                    ObjectStore::Context* context = nullptr,
                                                    std::optional<std::string> ownerUserID = std::nullopt);
    std::vector<AccountClosedPosition> closedPositions(const std::optional<std::string>& accountHash,
                                                       ObjectStore::Context* context = nullptr,
                                                       std::optional<std::string> ownerUserID = std::nullopt);

    Result recordOrders(const std::vector<SchwabTraderAPI::Components::Schemas::Order>& orders,
                        const std::string& accountHash, const std::string& accountNumberMasked, Clock::Instant now);
    Result recordTransactions(const std::vector<SchwabTraderAPI::Components::Schemas::Transaction>& transactions,
                              const std::string& accountHash, const std::string& accountNumberMasked,
                              Clock::Instant now);

    static AccountSnapshotSummary accountSummary(const SchwabTraderAPI::Components::Schemas::SecuritiesAccount& account);
    // "%04d-%02d-%02d" of the instant's date in `zone`.
    static std::string dayKey(Clock::Instant instant, const QTimeZone& zone);
    static AccountClosedPosition closedPosition(const SyncedSchwabPositionRecord& row);

    static std::string orderRecordKey(const SchwabTraderAPI::Components::Schemas::Order& order,
                                      const std::string& accountHash);
    static std::string transactionRecordKey(const SchwabTraderAPI::Components::Schemas::Transaction& transaction,
                                            const std::string& accountHash);
    // The first transfer item without a fee type.
    static const SchwabTraderAPI::Components::Schemas::TransferItem*
    primaryTransferItem(const SchwabTraderAPI::Components::Schemas::Transaction& transaction);
    // Of the nine kinds that carry a base instrument; none for FUTURE, INDEX,
    // an unlisted kind or no instrument.
    static std::optional<std::string>
    instrumentSymbol(const std::optional<SchwabTraderAPI::Components::Schemas::TransactionInstrument>& instrument);
    static std::optional<std::string>
    instrumentDescription(const std::optional<SchwabTraderAPI::Components::Schemas::TransactionInstrument>& instrument);
    // Every fee item's cost, else amount, else 0, added with its sign.
    static double totalFees(const SchwabTraderAPI::Components::Schemas::Transaction& transaction);

private:
    std::string ownerOr(const std::optional<std::string>& ownerUserID) const;

    AccountHistoryStore& m_stores;
    AccountDataScope& m_scope;
};

} // namespace Corvak
