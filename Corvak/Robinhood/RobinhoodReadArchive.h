// The last finished value of each account read (accounts, positions, orders,
// profit and loss, tax lots, watchlists, alerts, trade approvals) for each app
// user, so the Robinhood workspace shows the last known account data before
// fresh reads arrive.
//
// The store is "CorvakRobinhoodSync.store" in its own folder. The folder is
// made owner-only (0700) and the store's files owner-only (0600): they hold
// account numbers and positions. Opening tries the store synced to the
// private cloud database first, then the same file without sync, then a store
// in memory; the last carries `problem`, the text the workspace shows. Each
// fallback prints one line. Nothing on disk is ever moved or deleted.
//
// records() and save() never fail: a failed fetch loads nothing, a failed
// save prints a line and drops the change. Main thread only.
#pragma once

#include "RobinhoodKit/RobinhoodReadRecord.h"
#include "platform/Clock/TimeSource.h"
#include "platform/ObjectStore/Container.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace Corvak {

class RobinhoodReadArchive {
public:
    static constexpr const char* storeName = "CorvakRobinhoodSync";
    static constexpr const char* problemText =
        "Saved Robinhood data could not be opened, so account data reloads from Robinhood each time. Nothing was deleted.";

    struct Options {
        // The archive's own folder; made when missing.
        std::filesystem::path folder;
        // Time of saves; the wall clock when null.
        const Clock::TimeSource* clock = nullptr;
        // Where the diagnostic lines go; standard output when empty.
        std::function<void(const QString& line)> diagnostics;
    };

    explicit RobinhoodReadArchive(Options options);

    const std::optional<QString>& problem() const { return m_problem; }
    bool isInMemory() const { return m_container.configuration().isStoredInMemoryOnly; }
    std::filesystem::path storeFile() const { return m_options.folder / (std::string(storeName) + ".store"); }

    // The owner's archived reads, ordered by key with digit runs compared by value.
    std::vector<RobinhoodKit::RobinhoodReadRecord> records(const QString& ownerUserID) const;
    // Keeps a finished read of an archived tool; any other read changes nothing.
    void save(const RobinhoodKit::RobinhoodReadRecord& record, const QString& ownerUserID);

    // Key order: case-insensitive, runs of digits compared by their value ("|9" before "|10").
    static bool keyPrecedes(std::string_view a, std::string_view b);

private:
    ObjectStore::Container open();
    void print(const QString& line) const;

    Options m_options;
    std::optional<QString> m_problem;
    ObjectStore::Container m_container;
};

} // namespace Corvak
