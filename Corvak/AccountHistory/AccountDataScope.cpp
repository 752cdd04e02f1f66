/*
 * Keeps the on-disk account cache tied to one signed-in user and hands ownerless saved rows to the
 * first one. activate drives everything: it compares the owner kept in QSettings with the new
 * user, empties the cache when they differ, and moves the owner only after that deletion was
 * saved. It then runs the one-time claim, which works on the sync container, while the clearing
 * works on the cache container. The recorded owner outlives the process, but the current user and
 * the failure message live only in memory.
 */
#include "Corvak/AccountHistory/AccountDataScope.h"

#include "Corvak/AccountHistory/AccountHistoryStore.h"
#include "Corvak/AccountHistory/SyncedSchwabAccountRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabOrderSummaryRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabTransactionSummaryRecord.h"
#include "Corvak/Persistence/SchwabAccountHistoryCacheRecord.h"

#include "platform/ObjectStore/Context.h"

#include <QSettings>

#include <cstdio>

namespace Corvak {

namespace {

void print(const QString& line) {
    std::printf("%s\n", qUtf8Printable(QStringLiteral("[AccountDataScope] ") + line));
    std::fflush(stdout);
}

// A missing key gives nullopt, not an empty text. The comparisons below rely on this: no recorded
// owner equals no signed-in user.
std::optional<std::string> storedOwner() {
    QSettings settings;
    const auto value = settings.value(QString::fromLatin1(AccountDataScope::ownerKey));
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

// Without an owner the key is removed, so the next storedOwner() gives nullopt again.
void writeOwner(const std::optional<std::string>& owner) {
    QSettings settings;
    if (owner) {
        settings.setValue(QString::fromLatin1(AccountDataScope::ownerKey), QString::fromStdString(*owner));
    } else {
        settings.remove(QString::fromLatin1(AccountDataScope::ownerKey));
    }
}

// Sets the owner of every row of one type that has none; false when a fetch failed.
template <typename Record>
bool claimRows(ObjectStore::Context& context, const std::string& userID, std::string& error) {
    using ObjectStore::key;
    // Rows that already have an owner don't match, so repeating a claim after a failure leaves
    // them alone. The edits stay in the context until the caller saves it.
    auto rows = context.fetch(ObjectStore::FetchDescriptor<Record>().where(key(&Record::ownerUserID) == std::string()));
    if (!rows) {
        error = rows.error().description;
        return false;
    }
    for (const auto& row : *rows) {
        row.edit().ownerUserID = userID;
    }
    return true;
}

} // namespace

const char* const AccountDataScope::ownerKey = "Corvak.accountHistoryCacheOwner";
const char* const AccountDataScope::didClaimKey = "Corvak.didClaimLegacyAccountHistory";

AccountDataScope::AccountDataScope(AccountHistoryStore& stores) : m_stores(stores) {}

AccountDataScope& AccountDataScope::shared() {
    static AccountDataScope scope(AccountHistoryStore::shared());
    return scope;
}

void AccountDataScope::activate(std::optional<std::string> userID) {
    m_currentUserID = userID;
    const auto owner = storedOwner();
    bool goOn = userID.has_value();
    // An empty userID also differs from a recorded owner, so signing out clears too. With owner
    // "A", activate(nullopt) empties the cache and removes the key; a later activate("B") finds no
    // owner and just records "B".
    if (owner && owner != userID) {
        // Another user, or nobody, signs in: the previous user's cache goes.
        // When it cannot go, the owner stays, so the rows left behind never
        // count as the new user's cache; the next activation tries again.
        if (clearLocalCache()) {
            writeOwner(userID);
            m_cacheFailure.reset();
        }
    } else if (!owner && userID) {
        writeOwner(userID);
    } else if (owner && owner == userID) {
        m_cacheFailure.reset();
    }
    if (!goOn) {
        return;
    }
    QSettings settings;
    // The flag is set only after the claim was saved, so a failed claim runs again at the next
    // activation. A claim that finds no rows still counts as done.
    if (!settings.value(QString::fromLatin1(didClaimKey), false).toBool() && claimLegacyHistory(*userID)) {
        settings.setValue(QString::fromLatin1(didClaimKey), true);
    }
}

bool AccountDataScope::clearLocalCache() {
    ObjectStore::Context context(m_stores.cacheContainer().container);
    auto removed = context.removeAll<SchwabAccountHistoryCacheRecord>();
    std::string error;
    if (!removed) {
        error = removed.error().description;
    } else if (auto saved = context.save(); !saved) {
        error = saved.error().description;
    }
    if (error.empty()) {
        return true;
    }
    print(QStringLiteral("Could not clear the previous user's account cache: ") + QString::fromStdString(error));
    m_cacheFailure = QStringLiteral("The previous user's account history could not be removed from this computer, "
                                    "so it stays hidden and orders and transactions load from Schwab. (%1)")
                         .arg(QString::fromStdString(error));
    return false;
}

bool AccountDataScope::claimLegacyHistory(const std::string& userID) {
    ObjectStore::Context context(m_stores.syncContainer().container);
    std::string error;
    // The && chain stops at the first failed fetch and the save is then skipped, so the three row
    // types are claimed together or not at all.
    const bool fetched = claimRows<SyncedSchwabAccountRecord>(context, userID, error) &&
                         claimRows<SyncedSchwabOrderSummaryRecord>(context, userID, error) &&
                         claimRows<SyncedSchwabTransactionSummaryRecord>(context, userID, error);
    if (fetched) {
        if (auto saved = context.save(); saved) {
            return true;
        } else {
            error = saved.error().description;
        }
    }
    print(QStringLiteral("Could not assign existing account history: ") + QString::fromStdString(error));
    return false;
}

bool AccountDataScope::cacheBelongsToCurrentUser() const {
    // After a failed clearing the stored owner is still "A" while the current user is "B", which
    // gives false and keeps the old rows hidden.
    return storedOwner() == m_currentUserID;
}

} // namespace Corvak
