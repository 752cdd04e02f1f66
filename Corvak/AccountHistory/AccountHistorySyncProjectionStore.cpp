/*
 * Turns the broker's accounts, orders and transactions into rows of the saved history, and reads
 * balance series and closed positions back out of it. Rows belong to an owner and are found again
 * by the account hash or by a key built from it, so recording the same data twice updates rows
 * instead of adding them. A snapshot writes the account, its balance of the day and its positions;
 * orders and transactions share one upsert path. That path stamps an account row but does not
 * create one, so sync times are kept only for accounts a snapshot has already recorded. Every
 * recording ends in a single save.
 */
#include "Corvak/AccountHistory/AccountHistorySyncProjectionStore.h"

#include "Corvak/AccountHistory/AccountDataScope.h"
#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/AccountHistory/AccountNumberMask.h"
#include "Corvak/AccountHistory/SyncedSchwabAccountRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabBalanceSnapshotRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabOrderSummaryRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabPositionRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabTransactionSummaryRecord.h"

#include "platform/Coding/Enumeration.h"
#include "platform/Coding/NumberText.h"
#include "platform/ObjectStore/Upsert.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>

namespace Corvak {

namespace Schemas = SchwabTraderAPI::Components::Schemas;
using ObjectStore::key;
using Result = AccountHistorySyncProjectionStore::Result;

namespace {

// The context of one call: the caller's, or a fresh one on the saved history.
class CallContext {
public:
    // A given context is only borrowed and must outlive this object. Otherwise m_context points
    // into this object's own m_own, so the object has to stay where it was built: a copy or move
    // would carry a pointer to the old one's context.
    CallContext(ObjectStore::Context* given, AccountHistoryStore& stores) {
        if (given) {
            m_context = given;
        } else {
            m_own.emplace(stores.syncContainer().container);
            m_context = &*m_own;
        }
    }
    ObjectStore::Context& operator*() { return *m_context; }
    ObjectStore::Context* operator->() { return m_context; }

private:
    std::optional<ObjectStore::Context> m_own;
    ObjectStore::Context* m_context;
};

// An absent value becomes empty text, so the text columns need no null.
template <typename E>
std::string wireText(const std::optional<E>& value) {
    return value ? std::string(Coding::toString(*value)) : std::string();
}

// The shortest decimal text that reads back as the same double, always with a
// fraction digit ("1700000000.0", "-12.5").
std::string keyNumber(double value) {
    // The result becomes part of stored record keys. A change of format would make the same order
    // or transaction produce a new key, and so a second row beside the stored one.
    return Coding::formatDouble(value, {.wholeNumberSuffix = true}).value_or("0.0");
}

const Schemas::AccountsBaseInstrument* accountsBase(const Schemas::AccountsInstrument& instrument) {
    // Every alternative except UnlistedInstrument has to offer its base as value1; a new one
    // without it stops the build here. The returned pointer points into the instrument and is
    // valid only as long as that is.
    return std::visit(
        [](const auto& payload) -> const Schemas::AccountsBaseInstrument* {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(payload)>, Schemas::UnlistedInstrument>) {
                return nullptr;
            } else {
                return &payload.value1;
            }
        },
        instrument.value);
}

std::optional<std::string> instrumentCusip(const Schemas::AccountsInstrument& instrument) {
    if (const auto* base = accountsBase(instrument)) {
        return base->cusip;
    }
    // accountsBase returns null for the unlisted alternative alone, so this get cannot meet
    // another type.
    return std::get<Schemas::UnlistedInstrument>(instrument.value).cusip;
}

// The cast lets one helper serve integer and floating-point fields. An absent value and a zero
// look the same afterwards.
template <typename T>
double orZero(const std::optional<T>& value) {
    return value ? static_cast<double>(*value) : 0.0;
}

// The account's value, the same figure for the dashboard, the saved history
// and the sums over accounts: the liquidation value the broker sends with the
// current balances (of cash and margin accounts alike), else the one of the
// day's initial balances, else the cash plus what the positions are worth.
// A margin account's equity leaves out what is not marginable (its options),
// and a cash account's total cash its holdings, so neither stands in for it.
template <typename Current, typename Initial>
double accountValue(const std::optional<Current>& current, const std::optional<Initial>& initial, double cash,
                    const std::optional<std::vector<Schemas::Position>>& positions) {
    // Presence decides, not size: a liquidation value of 0 sent by the broker is returned as it is
    // and does not lead to the fallbacks.
    if (current && current->liquidationValue) {
        return *current->liquidationValue;
    }
    if (initial && initial->liquidationValue) {
        return *initial->liquidationValue;
    }
    // With cash of 1,000 and positions worth 2,500 and -300 the result is 3,200. A position
    // without a market value adds nothing.
    double value = cash;
    for (const auto& position : positions.value_or(std::vector<Schemas::Position>{})) {
        value += orZero(position.marketValue);
    }
    return value;
}

template <typename Record>
using Rows = std::vector<ObjectStore::Ref<Record>>;

// Rows by key; the first row stays for a repeated key.
template <typename Record, typename Key>
std::unordered_map<std::string, ObjectStore::Ref<Record>> indexBy(const Rows<Record>& rows, Key keyOf) {
    std::unordered_map<std::string, ObjectStore::Ref<Record>> index;
    for (const auto& row : rows) {
        index.emplace(keyOf(*row), row);
    }
    return index;
}

Clock::Instant startOfDay(Clock::Instant instant, const QTimeZone& zone) {
    // The calendar day is the one in the given zone. At five hours behind UTC, 03:00 UTC on 2
    // March is still 22:00 on 1 March, so the result is midnight of 1 March there, which is 05:00
    // UTC on 1 March.
    const auto local = QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant), zone);
    const QDateTime start(local.date(), QTime(0, 0), zone);
    return Clock::fromEpochMilliseconds(start.toMSecsSinceEpoch());
}

// Takes the list as the complete set of the account's open positions: a listed position is
// created, refreshed or reopened, and an open row that is not listed is closed. An empty list
// therefore closes all of the account's rows. The changes stay in the context; the caller saves
// them.
Result recordPositions(const std::vector<Schemas::Position>& positions, const std::string& accountHash,
                       const std::string& accountNumberMasked, const std::string& owner, ObjectStore::Context& context,
                       Clock::Instant now) {
    using R = SyncedSchwabPositionRecord;
    // Closed rows are fetched as well as open ones. A position that is bought again then finds its
    // old row and reopens it, where a filter on open rows would lead to a second row with the same
    // key.
    auto rows = context.fetch(ObjectStore::FetchDescriptor<R>().where(key(&R::ownerUserID) == owner &&
                                                                        key(&R::accountHash) == accountHash));
    if (!rows) {
        return tl::unexpected(rows.error());
    }
    auto index = indexBy<R>(*rows, [](const R& row) { return row.recordKey; });
    std::set<std::string> seen;
    for (const auto& position : positions) {
        if (!position.instrument) {
            continue;
        }
        const auto& instrument = *position.instrument;
        const std::string assetType(instrument.assetTypeText());
        std::string identifier;
        // The CUSIP is used only when the instrument has no symbol at all. A position left without
        // an identifier has no stable key and is skipped, so it is not added to the seen keys
        // either.
        if (instrument.symbol()) {
            identifier = *instrument.symbol();
        } else if (const auto cusip = instrumentCusip(instrument)) {
            identifier = *cusip;
        }
        if (identifier.empty()) {
            continue;
        }
        // For the account hash "H1" an equity ABC gets "H1-position-EQUITY-ABC". The asset type
        // keeps apart two instruments that share an identifier.
        const std::string recordKey = accountHash + "-position-" + assetType + "-" + identifier;
        seen.insert(recordKey);
        auto found = index.find(recordKey);
        // The new row also goes into the index, so a position listed twice finds it the second
        // time and overwrites its fields instead of inserting again. firstSeenAt is set only here
        // and so survives closing and reopening.
        if (found == index.end()) {
            R made;
            made.ownerUserID = owner;
            made.recordKey = recordKey;
            made.accountHash = accountHash;
            made.firstSeenAt = now;
            found = index.emplace(recordKey, context.insert(std::move(made))).first;
        }
        auto& row = found->second.edit();
        row.accountNumberMasked = accountNumberMasked;
        row.assetType = assetType;
        row.symbol = instrument.symbol().value_or("");
        row.cusip = instrumentCusip(instrument).value_or("");
        row.instrumentDescription = instrument.description().value_or("");
        row.longQuantity = orZero(position.longQuantity);
        row.shortQuantity = orZero(position.shortQuantity);
        // The overall average wins, then the long one, then the short one, and 0 when the broker
        // sent none of them.
        row.averagePrice = position.averagePrice   ? *position.averagePrice
                           : position.averageLongPrice ? *position.averageLongPrice
                                                       : orZero(position.averageShortPrice);
        row.marketValue = orZero(position.marketValue);
        row.maintenanceRequirement = orZero(position.maintenanceRequirement);
        // Either side may be absent and then counts as 0: a long profit of 120 without a short
        // figure gives 120.
        row.openProfitLoss = orZero(position.longOpenProfitLoss) + orZero(position.shortOpenProfitLoss);
        row.currentDayProfitLoss = orZero(position.currentDayProfitLoss);
        row.currentDayProfitLossPercentage = orZero(position.currentDayProfitLossPercentage);
        row.isOpen = true;
        // A row that was closed before must lose its closing time when the position is back, or it
        // would be open and closed at once.
        row.closedAt.reset();
        row.lastSeenAt = now;
        row.updatedAt = now;
    }
    for (const auto& [recordKey, row] : index) {
        // Only rows still open are closed, so later snapshots do not move an earlier closing time
        // forward. Rows inserted above are among the seen keys and stay open. The quantities,
        // price and market value are left as last seen, because closedPosition reports them.
        if (row->isOpen && !seen.contains(recordKey)) {
            auto& closing = row.edit();
            closing.isOpen = false;
            closing.closedAt = now;
            closing.updatedAt = now;
        }
    }
    return {};
}

// Stamps the account row of one owner after its orders or transactions were recorded.
Result stampAccount(ObjectStore::Context& context, const std::string& owner, const std::string& accountHash,
                    Clock::Instant now, std::optional<Clock::Instant> SyncedSchwabAccountRecord::*stamp) {
    using R = SyncedSchwabAccountRecord;
    auto rows = context.fetch(ObjectStore::FetchDescriptor<R>().where(key(&R::ownerUserID) == owner &&
                                                                        key(&R::accountHash) == accountHash));
    if (!rows) {
        return tl::unexpected(rows.error());
    }
    // An account without a row is not an error: nothing is stamped and the recording goes on.
    if (!rows->empty()) {
        auto& row = rows->front().edit();
        // The member pointer selects the column, ordersSyncedAt or transactionsSyncedAt, so one
        // function serves both recordings.
        row.*stamp = now;
        row.updatedAt = now;
    }
    return {};
}

// The shared walk of recordOrders and recordTransactions: stamp the account,
// then write one row per item by the unique key on owner, account and record
// key, without reading the stored rows first: a stored row takes the item's
// fields and the sync time and keeps its identifier, broker and creation time;
// any other row is made. An item whose key comes twice leaves the later one's
// fields. One save writes all of it, or nothing.
template <typename Record, typename Item, typename KeyOf, typename Write>
Result recordSummaries(ObjectStore::Context& context, const std::vector<Item>& items, const std::string& owner,
                       const std::string& accountHash, Clock::Instant now, KeyOf keyOf, Write write,
                       std::optional<Clock::Instant> SyncedSchwabAccountRecord::*stamp) {
    // The stamp is only pending in the context until the save at the end, which writes it together
    // with the rows. An empty list of items still stamps the account, since a fetch that found
    // nothing is a sync too.
    if (auto stamped = stampAccount(context, owner, accountHash, now, stamp); !stamped) {
        return stamped;
    }
    std::vector<Record> rows;
    rows.reserve(items.size());
    for (const auto& item : items) {
        Record& row = rows.emplace_back();
        // The three fields of the unique key are set here and not in write, so they cannot differ
        // between orders and transactions.
        row.ownerUserID = owner;
        row.recordKey = keyOf(item, accountHash);
        row.accountHash = accountHash;
        write(row, item);
        row.updatedAt = now;
    }
    // The kept fields are never set in the loop above, so each new Record carries only its initial
    // values for them. Without the keeping clause every sync would put those in place of the
    // stored identifier, broker and creation time.
    ObjectStore::upsert(context, std::move(rows),
                        ObjectStore::UpsertDescriptor<Record>()
                            .on(&Record::ownerUserID, &Record::accountHash, &Record::recordKey)
                            .keeping(&Record::id, &Record::broker, &Record::createdAt));
    return context.save();
}

} // namespace

// Only references are kept, so the stores and the scope must outlive this object.
AccountHistorySyncProjectionStore::AccountHistorySyncProjectionStore(AccountHistoryStore& stores,
                                                                     AccountDataScope& scope)
    : m_stores(stores), m_scope(scope) {}

AccountHistorySyncProjectionStore& AccountHistorySyncProjectionStore::shared() {
    static AccountHistorySyncProjectionStore store(AccountHistoryStore::shared(), AccountDataScope::shared());
    return store;
}

// Any owner that is passed wins, even an empty one; the scope is asked only when none is given.
std::string AccountHistorySyncProjectionStore::ownerOr(const std::optional<std::string>& ownerUserID) const {
    return ownerUserID ? *ownerUserID : m_scope.owner();
}

// Works on the account alone and reads no store. Absent figures become 0, but the account number
// stays optional, because recordAccountSnapshot skips an account that has none.
AccountSnapshotSummary AccountHistorySyncProjectionStore::accountSummary(const Schemas::SecuritiesAccount& account) {
    AccountSnapshotSummary summary;
    const auto& base = account.base();
    const auto* margin = account.get<Schemas::MarginAccount>();
    summary.accountNumber = base.accountNumber;
    // Without a type from the broker, the kind of account object decides the text.
    summary.accountType = base._type ? std::string(Coding::toString(*base._type)) : (margin ? "MARGIN" : "CASH");
    summary.isDayTrader = base.isDayTrader.value_or(false);
    summary.roundTrips = base.roundTrips.value_or(0);
    // The optional list is kept beside its count because the count is 0 both for an absent and for
    // an empty list, and recordAccountSnapshot treats these two differently.
    summary.positions = base.positions;
    summary.positionsCount = base.positions ? static_cast<std::int64_t>(base.positions->size()) : 0;
    if (margin) {
        const auto& current = margin->value2.currentBalances;
        const auto& initial = margin->value2.initialBalances;
        if (current) {
            // For a margin account the cash figure is the funds available for non-marginable
            // trades. Without current balances these four figures keep their initial values.
            summary.cashBalance = orZero(current->availableFundsNonMarginableTrade);
            summary.availableFunds = orZero(current->availableFunds);
            summary.buyingPower = orZero(current->buyingPower);
            summary.dayTradingBuyingPower = orZero(current->dayTradingBuyingPower);
        }
        // The cash of the initial balances serves the valuation only and is not copied to
        // summary.cashBalance. With no current balances, no liquidation value, initial cash of 500
        // and positions worth 1,500, the account is valued at 2,000.
        const double cash = current ? summary.cashBalance : orZero(initial ? initial->cashBalance : std::nullopt);
        summary.liquidationValue = accountValue(current, initial, cash, base.positions);
    } else if (const auto* cash = account.get<Schemas::CashAccount>()) {
        const auto& current = cash->value2.currentBalances;
        const auto& initial = cash->value2.initialBalances;
        if (current) {
            summary.cashBalance = orZero(current->totalCash);
            // Cash available for trading comes first, then cash available for withdrawal, then
            // total cash. With no trading figure, 300 for withdrawal and a total of 450, the
            // result is 300.
            summary.availableFunds = current->cashAvailableForTrading      ? *current->cashAvailableForTrading
                                     : current->cashAvailableForWithdrawal ? *current->cashAvailableForWithdrawal
                                                                           : orZero(current->totalCash);
            // A cash account's buying power is set equal to its available funds; its day-trading
            // buying power is not set at all.
            summary.buyingPower = summary.availableFunds;
        }
        const double money = current ? summary.cashBalance : orZero(initial ? initial->cashBalance : std::nullopt);
        summary.liquidationValue = accountValue(current, initial, money, base.positions);
    }
    return summary;
}

std::string AccountHistorySyncProjectionStore::dayKey(Clock::Instant instant, const QTimeZone& zone) {
    // The day is taken in the same way as in startOfDay, so with the same zone a snapshot's key
    // and its day column name the same date.
    const auto date = QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant), zone).date();
    char text[16];
    // The padding gives fixed-width text such as "2024-03-05", which sorts in date order. The text
    // becomes part of stored keys, so its form has to stay the same.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day());
    return text;
}

// For each account the steps build on one another: the balances are summarized, the hash is looked
// up, then the account row, the day's balance row and the positions are written. A failed fetch
// returns at once, before the save, so this function does not save the accounts already handled
// either.
Result AccountHistorySyncProjectionStore::recordAccountSnapshot(const std::vector<Schemas::Account>& accounts,
                                                                const std::vector<AccountNumberHash>& accountNumbers,
                                                                bool includesPositions, Clock::Instant now,
                                                                const QTimeZone& zone, ObjectStore::Context* given,
                                                                std::optional<std::string> ownerUserID) {
    CallContext context(given, m_stores);
    const std::string owner = ownerOr(ownerUserID);
    using A = SyncedSchwabAccountRecord;
    using S = SyncedSchwabBalanceSnapshotRecord;
    // All account rows of the owner are read once, before the loop, and then looked up by hash.
    auto accountRows = context->fetch(ObjectStore::FetchDescriptor<A>().where(key(&A::ownerUserID) == owner));
    if (!accountRows) {
        return tl::unexpected(accountRows.error());
    }
    auto index = indexBy<A>(*accountRows, [](const A& row) { return row.accountHash; });
    // Computed once, so all accounts of one call fall on the same day.
    const std::string day = dayKey(now, zone);
    for (const auto& account : accounts) {
        if (!account.securitiesAccount) {
            continue;
        }
        const auto summary = accountSummary(*account.securitiesAccount);
        if (!summary.accountNumber) {
            continue;
        }
        // The broker's account object carries the plain number while rows are keyed by the hash,
        // so this list links the two. An account without a usable hash is skipped and its stored
        // rows stay untouched.
        const auto entry = std::find_if(accountNumbers.begin(), accountNumbers.end(), [&](const auto& pair) {
            return pair.accountNumber && *pair.accountNumber == *summary.accountNumber;
        });
        if (entry == accountNumbers.end() || !entry->hashValue || entry->hashValue->empty()) {
            continue;
        }
        const std::string& hash = *entry->hashValue;
        auto found = index.find(hash);
        // The inserted row joins the index, so an account that appears twice in the list updates
        // one row.
        if (found == index.end()) {
            A made;
            made.ownerUserID = owner;
            made.accountHash = hash;
            found = index.emplace(hash, context->insert(std::move(made))).first;
        }
        auto& row = found->second.edit();
        // The row receives only the masked form of the account number.
        row.accountNumberMasked = storedMaskedAccountNumber(*summary.accountNumber);
        row.accountType = summary.accountType;
        row.isDayTrader = summary.isDayTrader;
        row.roundTrips = summary.roundTrips;
        row.liquidationValue = summary.liquidationValue;
        row.cashBalance = summary.cashBalance;
        row.availableFunds = summary.availableFunds;
        row.buyingPower = summary.buyingPower;
        row.dayTradingBuyingPower = summary.dayTradingBuyingPower;
        row.positionsCount = summary.positionsCount;
        row.updatedAt = now;

        // There is one balance row per account and day, for example "H1-balance-2024-03-05". A
        // second snapshot on that day overwrites its figures, so the row ends up with the last
        // values of the day; the next day starts a new row.
        const std::string snapshotKey = hash + "-balance-" + day;
        auto snapshots = context->fetch(ObjectStore::FetchDescriptor<S>()
                                            .where(key(&S::ownerUserID) == owner && key(&S::recordKey) == snapshotKey)
                                            .limit(1));
        if (!snapshots) {
            return tl::unexpected(snapshots.error());
        }
        ObjectStore::Ref<S> snapshot;
        if (snapshots->empty()) {
            S made;
            made.ownerUserID = owner;
            made.recordKey = snapshotKey;
            made.accountHash = hash;
            // Set only on creation. balanceHistory groups by this exact instant, so it must be the
            // start of the day and not the time of the snapshot.
            made.day = startOfDay(now, zone);
            snapshot = context->insert(std::move(made));
        } else {
            snapshot = snapshots->front();
        }
        auto& captured = snapshot.edit();
        captured.accountNumberMasked = row.accountNumberMasked;
        captured.liquidationValue = summary.liquidationValue;
        captured.cashBalance = summary.cashBalance;
        captured.availableFunds = summary.availableFunds;
        captured.buyingPower = summary.buyingPower;
        captured.dayTradingBuyingPower = summary.dayTradingBuyingPower;
        captured.positionsCount = summary.positionsCount;
        captured.capturedAt = now;
        captured.updatedAt = now;

        // An absent list means "no positions" only if positions were asked for; the empty list
        // passed then closes the account's open rows. If they were not asked for, nothing is known
        // about them, and the rows must stay as they are.
        if (summary.positions || includesPositions) {
            // Having a named empty vector lets both branches of the conditional refer to existing
            // objects, so the positions are not copied.
            static const std::vector<Schemas::Position> none;
            auto recorded = recordPositions(summary.positions ? *summary.positions : none, hash,
                                            row.accountNumberMasked, owner, *context, now);
            if (!recorded) {
                return recorded;
            }
        }
    }
    // Accounts, balances and positions of the whole call are written by this one save.
    return context->save();
}

std::vector<AccountBalancePoint>
AccountHistorySyncProjectionStore::balanceHistory(const std::optional<std::string>& accountHash,
                                                  ObjectStore::Context* given, std::optional<std::string> ownerUserID) {
    CallContext context(given, m_stores);
    using S = SyncedSchwabBalanceSnapshotRecord;
    // Without an account hash the predicate covers all accounts of the owner, and the loop below
    // adds them up by day.
    auto predicate = key(&S::ownerUserID) == ownerOr(ownerUserID);
    if (accountHash) {
        predicate = predicate && key(&S::accountHash) == *accountHash;
    }
    auto rows = context->fetch(ObjectStore::FetchDescriptor<S>().where(predicate).sortedBy(&S::day));
    // A failed fetch gives the same empty result as an owner without history.
    if (!rows) {
        return {};
    }
    std::map<Clock::Instant, AccountBalancePoint> byDay;
    for (const auto& row : *rows) {
        // The first row of a day creates the point and the others add to it: two accounts worth
        // 1,000 and 2,500 give 3,500. An account without a row on some day adds nothing to that
        // day's sum.
        auto& point = byDay.try_emplace(row->day, AccountBalancePoint{row->day}).first->second;
        point.liquidationValue += row->liquidationValue;
        point.cashBalance += row->cashBalance;
        point.buyingPower += row->buyingPower;
    }
    std::vector<AccountBalancePoint> points;
    points.reserve(byDay.size());
    // The map is ordered by day, so the points come out oldest first.
    for (auto& [day, point] : byDay) {
        points.push_back(point);
    }
    return points;
}

AccountClosedPosition AccountHistorySyncProjectionStore::closedPosition(const SyncedSchwabPositionRecord& row) {
    AccountClosedPosition position;
    position.id = row.recordKey;
    position.accountNumberMasked = row.accountNumberMasked;
    // recordPositions stores empty text for a missing symbol, and the CUSIP then takes its place.
    position.symbol = row.symbol.empty() ? row.cusip : row.symbol;
    position.assetType = row.assetType;
    position.instrumentDescription = row.instrumentDescription;
    // The sign tells the side: a long quantity of 10 gives 10, a short quantity of 10 gives -10.
    // The short side counts only when the long quantity is 0.
    position.quantity = row.longQuantity != 0 ? row.longQuantity : -row.shortQuantity;
    position.averagePrice = row.averagePrice;
    position.marketValue = row.marketValue;
    position.openProfitLoss = row.openProfitLoss;
    position.firstSeenAt = row.firstSeenAt;
    // A closed row without a closing time falls back to its last update, so the list can still be
    // sorted by time.
    position.closedAt = row.closedAt.value_or(row.updatedAt);
    return position;
}

std::vector<AccountClosedPosition>
AccountHistorySyncProjectionStore::closedPositions(const std::optional<std::string>& accountHash,
                                                   ObjectStore::Context* given, std::optional<std::string> ownerUserID) {
    CallContext context(given, m_stores);
    using P = SyncedSchwabPositionRecord;
    auto predicate = key(&P::ownerUserID) == ownerOr(ownerUserID) && key(&P::isOpen) == false;
    if (accountHash) {
        predicate = predicate && key(&P::accountHash) == *accountHash;
    }
    auto rows = context->fetch(ObjectStore::FetchDescriptor<P>().where(predicate));
    // As in balanceHistory, a failed fetch looks like an empty result.
    if (!rows) {
        return {};
    }
    std::vector<AccountClosedPosition> positions;
    positions.reserve(rows->size());
    for (const auto& row : *rows) {
        positions.push_back(closedPosition(*row));
    }
    // Sorted here and not in the fetch, because closedAt may be the fallback chosen in
    // closedPosition. Positions closed by the same snapshot share one time; the stable sort leaves
    // them in the order fetched.
    std::stable_sort(positions.begin(), positions.end(),
                     [](const auto& a, const auto& b) { return a.closedAt > b.closedAt; });
    return positions;
}

std::string AccountHistorySyncProjectionStore::orderRecordKey(const Schemas::Order& order,
                                                              const std::string& accountHash) {
    // The broker's identifier makes the best key, for example "H1-order-42". The words "-order-"
    // and "-fallback-" keep the two forms from colliding.
    if (order->orderId) {
        return accountHash + "-order-" + std::to_string(*order->orderId);
    }
    // Only the first leg gives the symbol; an order without legs, or whose first leg has no
    // symbol, uses "unknown".
    std::string symbol = "unknown";
    if (order->orderLegCollection && !order->orderLegCollection->empty()) {
        const auto& leg = order->orderLegCollection->front();
        if (leg.instrument && leg.instrument->symbol()) {
            symbol = *leg.instrument->symbol();
        }
    }
    // An order for ABC entered at second 1700000000 gets "H1-fallback-ABC-1700000000.0", and one
    // without a time ends in "-0.0". Orders without an identifier that agree in symbol and time
    // share a key, and so a row.
    const double entered = order->enteredTime ? Clock::toEpochSeconds(*order->enteredTime) : 0.0;
    return accountHash + "-fallback-" + symbol + "-" + keyNumber(entered);
}

std::string AccountHistorySyncProjectionStore::transactionRecordKey(const Schemas::Transaction& transaction,
                                                                    const std::string& accountHash) {
    if (transaction.activityId) {
        return accountHash + "-activity-" + std::to_string(*transaction.activityId);
    }
    const auto& date = transaction.tradeDate ? transaction.tradeDate
                       : transaction.time    ? transaction.time
                                             : transaction.settlementDate;
    // Without an activity identifier, the order number, the date and the net amount together form
    // the key. No order number, second 1700000000 and an amount of -12.5 give
    // "H1-fallback-0-1700000000.0--12.5".
    const double seconds = date ? Clock::toEpochSeconds(*date) : 0.0;
    return accountHash + "-fallback-" + std::to_string(transaction.orderId.value_or(0)) + "-" + keyNumber(seconds) +
           "-" + keyNumber(transaction.netAmount.value_or(0.0));
}

const Schemas::TransferItem* AccountHistorySyncProjectionStore::primaryTransferItem(const Schemas::Transaction& transaction) {
    if (!transaction.transferItems) {
        return nullptr;
    }
    // An item with a fee type is a charge and not the thing traded, so the first item without one
    // is chosen. The result is null when there are only fees, and otherwise points into the
    // transaction, which must outlive it.
    for (const auto& item : *transaction.transferItems) {
        if (!item.feeType) {
            return &item;
        }
    }
    return nullptr;
}

namespace {

// Futures and indexes are left out, so instrumentSymbol and instrumentDescription return nothing
// for them.
bool carriesBase(const Schemas::TransactionInstrument& instrument) {
    return !instrument.get<Schemas::Future>() && !instrument.get<Schemas::Index>();
}

} // namespace

std::optional<std::string>
AccountHistorySyncProjectionStore::instrumentSymbol(const std::optional<Schemas::TransactionInstrument>& instrument) {
    return instrument && carriesBase(*instrument) ? instrument->symbol() : std::nullopt;
}

std::optional<std::string>
AccountHistorySyncProjectionStore::instrumentDescription(const std::optional<Schemas::TransactionInstrument>& instrument) {
    return instrument && carriesBase(*instrument) ? instrument->description() : std::nullopt;
}

double AccountHistorySyncProjectionStore::totalFees(const Schemas::Transaction& transaction) {
    double total = 0;
    if (transaction.transferItems) {
        for (const auto& item : *transaction.transferItems) {
            if (item.feeType) {
                // A cost that is present is used even when it is 0; the amount counts only without
                // one. Fees with a cost of -0.65 and with just an amount of -0.02 add up to -0.67,
                // the signs staying as sent.
                total += item.cost ? *item.cost : orZero(item.amount);
            }
        }
    }
    return total;
}

Result AccountHistorySyncProjectionStore::recordOrders(const std::vector<Schemas::Order>& orders,
                                                       const std::string& accountHash,
                                                       const std::string& accountNumberMasked, Clock::Instant now) {
    // Unlike the snapshot, this always works in a context of its own and records for the scope's
    // current owner.
    ObjectStore::Context context(m_stores.syncContainer().container);
    const auto write = [&](SyncedSchwabOrderSummaryRecord& row, const Schemas::Order& order) {
        // An order with several legs is summarized by its first one. Without legs, the symbol,
        // description, instruction and position effect become empty text.
        const Schemas::OrderLegCollection* leg =
            order->orderLegCollection && !order->orderLegCollection->empty() ? &order->orderLegCollection->front()
                                                                             : nullptr;
        const auto* instrument = leg && leg->instrument ? &*leg->instrument : nullptr;
        row.accountNumberMasked = accountNumberMasked;
        row.orderIdentifier = order->orderId ? std::to_string(*order->orderId) : std::string();
        row.orderType = wireText(order->orderType);
        row.status = wireText(order->status);
        row.session = wireText(order->session);
        row.duration = wireText(order->duration);
        // The name of the destination link is preferred; the requested destination is used only
        // when that name is absent.
        row.destination = order->destinationLinkName ? *order->destinationLinkName : wireText(order->requestedDestination);
        row.primarySymbol = instrument ? instrument->symbol().value_or("") : std::string();
        row.primaryDescription = instrument ? instrument->description().value_or("") : std::string();
        row.primaryInstruction = leg ? wireText(leg->instruction) : std::string();
        row.primaryPositionEffect = leg ? wireText(leg->positionEffect) : std::string();
        row.quantity = orZero(order->quantity);
        row.filledQuantity = orZero(order->filledQuantity);
        row.remainingQuantity = orZero(order->remainingQuantity);
        // The price and the two times stay optional, so an order without a price remains distinct
        // from one priced at 0.
        row.limitPrice = order->price;
        row.enteredAt = order->enteredTime;
        row.closedAt = order->closeTime;
        row.tag = order->tag.value_or("");
    };
    return recordSummaries<SyncedSchwabOrderSummaryRecord>(context, orders, m_scope.owner(), accountHash, now,
                                                           orderRecordKey, write,
                                                           &SyncedSchwabAccountRecord::ordersSyncedAt);
}

Result AccountHistorySyncProjectionStore::recordTransactions(const std::vector<Schemas::Transaction>& transactions,
                                                             const std::string& accountHash,
                                                             const std::string& accountNumberMasked,
                                                             Clock::Instant now) {
    ObjectStore::Context context(m_stores.syncContainer().container);
    const auto write = [&](SyncedSchwabTransactionSummaryRecord& row, const Schemas::Transaction& transaction) {
        // Symbol, effect, quantity, price and cost all come from this one item, so they describe
        // the same movement. A transaction made up of fees alone has none, and its numbers stay
        // absent instead of 0.
        const auto* item = primaryTransferItem(transaction);
        row.accountNumberMasked = accountNumberMasked;
        row.activityIdentifier = transaction.activityId ? std::to_string(*transaction.activityId) : std::string();
        row.orderIdentifier = transaction.orderId ? std::to_string(*transaction.orderId) : std::string();
        row.positionIdentifier = transaction.positionId ? std::to_string(*transaction.positionId) : std::string();
        row.transactionType = wireText(transaction._type);
        row.status = wireText(transaction.status);
        row.subAccount = wireText(transaction.subAccount);
        row.activityType = wireText(transaction.activityType);
        row.primarySymbol = item ? instrumentSymbol(item->instrument).value_or("") : std::string();
        row.primaryDescription = item ? instrumentDescription(item->instrument).value_or("") : std::string();
        row.positionEffect = item ? wireText(item->positionEffect) : std::string();
        row.quantity = item ? item->amount : std::nullopt;
        row.price = item ? item->price : std::nullopt;
        row.cost = item ? item->cost : std::nullopt;
        row.netAmount = transaction.netAmount;
        // The sum covers all fee items, although the other figures come from the primary item.
        row.feesTotal = totalFees(transaction);
        // The same order of preference as in transactionRecordKey, so a fallback key and the
        // stored event date rest on the same time. The date stays absent when the broker sent
        // none, while the key uses 0.
        row.eventDate = transaction.tradeDate ? transaction.tradeDate
                        : transaction.time    ? transaction.time
                                              : transaction.settlementDate;
        row.settlementDate = transaction.settlementDate;
    };
    return recordSummaries<SyncedSchwabTransactionSummaryRecord>(context, transactions, m_scope.owner(), accountHash,
                                                                 now, transactionRecordKey, write,
                                                                 &SyncedSchwabAccountRecord::transactionsSyncedAt);
}

} // namespace Corvak
