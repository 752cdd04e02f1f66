// What trade forensics reads of the saved account history, and only the
// signed-in user's part of it:
// - the synced account summaries whose owner is the signed-in user (nobody
//   signed in reads the rows without an owner);
// - the local cache records, but only while the cache belongs to that user
//   (AccountDataScope::cacheBelongsToCurrentUser): a previous user's cache that
//   could not be emptied is never read.
//
// capture() runs on the main thread, where the scope lives, and takes the
// owner, the two containers and the research checkout the workspace settings
// name; read() then runs on any thread, in store
// contexts of its own, and only reads. A store that cannot be read gives no
// records, without a message (the section shows the stores' open failure).
#pragma once

#include "TradeForensicsKit/TradeForensicsDataService.h"
#include "TradeForensicsKit/TradeForensicsExportBundleWriter.h"

#include "platform/ObjectStore/Container.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace Corvak {

class AccountDataScope;
class AccountHistoryStore;

class TradeForensicsHistorySource {
public:
    // The cached and synced history of one user, as the kit reads it.
    struct History {
        // Owns the blobs that `records` view.
        std::vector<std::string> blobs;
        std::vector<TradeForensicsKit::CachedHistoryRecord> records;
        std::vector<TradeForensicsKit::SyncedAccountInfo> syncedAccounts;

        History() = default;
        History(const History&) = delete;
        History& operator=(const History&) = delete;
        History(History&&) = default;
        History& operator=(History&&) = default;
    };

    struct Access {
        ObjectStore::Container cache;
        ObjectStore::Container sync;
        std::string ownerUserID;
        bool cacheIsOwners = false;
        // The research checkout of the algorithm studio's workspace settings.
        std::string researchCheckoutPath;
    };

    // Main thread.
    static Access capture(AccountHistoryStore& stores, const AccountDataScope& scope);
    // Any thread.
    static History read(const Access& access);

    // Any thread: the dashboard with the limits the section shows (12 and 12).
    static TradeForensicsKit::TradeForensicsDashboardData loadDashboard(const Access& access);

    // The export's settings: the user's data folder ($XDG_DATA_HOME or
    // ~/.local/share), the research checkout the algorithm studio runs (its
    // workspace setting, with its default) and the cache store's file.
    static TradeForensicsKit::TradeForensicsExportSettings exportSettings(const Access& access);

    static constexpr std::size_t recentLimit = 12;
    static constexpr std::size_t reviewLimit = 12;
};

} // namespace Corvak
