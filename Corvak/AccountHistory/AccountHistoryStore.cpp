/*
 * Resolves the path of each store file, opens it, and hands out the resulting container. Both
 * opening functions go through openFile. When that fails they print the reason and return a
 * working container in memory with the same name and schema, so callers can tell the two cases
 * apart only by the failure sentence. An AccountHistoryStore guards each container with its own
 * once flag, so the first caller opens it and later callers get the same object, fallback
 * included.
 */
#include "Corvak/AccountHistory/AccountHistoryStore.h"

#include "Corvak/AccountHistory/SyncedSchwabAccountRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabBalanceSnapshotRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabOrderSummaryRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabPositionRecord.h"
#include "Corvak/AccountHistory/SyncedSchwabTransactionSummaryRecord.h"
#include "Corvak/Persistence/CorvakStorage.h"
#include "Corvak/Persistence/SchwabAccountHistoryCacheRecord.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace Corvak {

namespace {

void print(const QString& line) {
    std::printf("%s\n", qUtf8Printable(QStringLiteral("[AccountHistoryStore] ") + line));
    std::fflush(stdout);
}

// The store file and SQLite's companions become readable and writable by the
// owner alone: account history is personal data.
void restrictToOwner(const QString& file) {
    // The empty suffix stands for the store file itself. The companions need not exist at this
    // moment, hence the test before each change.
    for (const auto& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFile::exists(file + suffix)) {
            QFile::setPermissions(file + suffix, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
    }
}

// Permissions are narrowed only after a successful open, when the store file is there to be
// changed. A failed open returns its error and leaves the file's permissions as they were.
tl::expected<ObjectStore::Container, ObjectStore::StoreError>
openFile(const char* name, const ObjectStore::Schema& schema, const QString& file,
         const std::optional<ObjectStore::MigrationPlan>& plan = std::nullopt) {
    ObjectStore::Configuration configuration;
    configuration.name = name;
    configuration.url = file.toStdString();
    configuration.allowsSave = true;
    configuration.cloudDatabase = ObjectStore::CloudDatabase::none();
    auto container = ObjectStore::Container::open(schema, configuration, plan);
    if (container) {
        restrictToOwner(file);
    }
    return container;
}

} // namespace

const char* const AccountHistoryStore::cacheStoreName = "CorvakAccountHistoryCache";
const char* const AccountHistoryStore::syncStoreName = "CorvakAccountHistorySync";

const ObjectStore::Schema& AccountHistoryStore::cacheSchema() {
    static const ObjectStore::Schema schema({1, 0, 0}, ObjectStore::entities<SchwabAccountHistoryCacheRecord>());
    return schema;
}

namespace {

// Both 1.0.0 and 1.1.0 are built from this one list, which holds only while their tables and
// columns are the same. A change to one of these record types would also change what the plan
// calls 1.0.0, so the old version would then need a description of its own.
std::vector<const ObjectStore::EntityDescription*> syncEntities() {
    return ObjectStore::entities<SyncedSchwabAccountRecord, SyncedSchwabOrderSummaryRecord,
                                 SyncedSchwabTransactionSummaryRecord, SyncedSchwabPositionRecord,
                                 SyncedSchwabBalanceSnapshotRecord>();
}

// The indexes on the owner alone that 1.0.0 kept beside the unique key.
constexpr const char* droppedOwnerIndexes[] = {"SyncedSchwabOrderSummaryRecord_ownerUserID",
                                               "SyncedSchwabTransactionSummaryRecord_ownerUserID"};

} // namespace

const ObjectStore::Schema& AccountHistoryStore::syncSchema() {
    static const ObjectStore::Schema schema({1, 1, 0}, syncEntities());
    return schema;
}

const ObjectStore::MigrationPlan& AccountHistoryStore::syncMigrationPlan() {
    // 1.0.0 had the same tables and columns; only its two owner indexes go.
    static const ObjectStore::Schema first({1, 0, 0}, syncEntities());
    static const ObjectStore::MigrationPlan plan{
        {first, syncSchema()},
        {ObjectStore::MigrationStage::custom(
            first, syncSchema(),
            [](ObjectStore::MigrationDatabase& database) -> tl::expected<void, ObjectStore::StoreError> {
                // IF EXISTS lets the stage pass on a store that lacks one of the indexes. The
                // first drop that fails ends the stage with its error.
                for (const char* index : droppedOwnerIndexes) {
                    if (auto dropped = database.execute(std::string("DROP INDEX IF EXISTS \"") + index + "\"");
                        !dropped) {
                        return dropped;
                    }
                }
                return {};
            },
            {})}};
    return plan;
}

ObjectStore::Container AccountHistoryStore::makeInMemoryContainer(const std::string& name,
                                                                  const ObjectStore::Schema& schema) {
    ObjectStore::Configuration configuration;
    configuration.name = name;
    configuration.isStoredInMemoryOnly = true;
    configuration.allowsSave = true;
    configuration.cloudDatabase = ObjectStore::CloudDatabase::automatic();
    // A store in memory has no file that could refuse to open.
    return *ObjectStore::Container::open(schema, configuration);
}

AccountHistoryContainer AccountHistoryStore::openCacheContainer(const QString& file) {
    auto container = openFile(cacheStoreName, cacheSchema(), file);
    if (container) {
        return {std::move(*container), std::nullopt};
    }
    print(QStringLiteral("Cache store could not be opened: ") + QString::fromStdString(container.error().description));
    return {makeInMemoryContainer(cacheStoreName, cacheSchema()),
            QStringLiteral("The account history cache could not be opened, so account history reloads from Schwab "
                           "each time. (%1)")
                .arg(QString::fromStdString(container.error().description))};
}

AccountHistoryContainer AccountHistoryStore::openSyncContainer(const QString& file) {
    // The plan goes along with the schema, so a file still at 1.0.0 is migrated as part of this
    // open.
    auto container = openFile(syncStoreName, syncSchema(), file, syncMigrationPlan());
    if (container) {
        return {std::move(*container), std::nullopt};
    }
    print(QStringLiteral("Saved history store could not be opened: ") +
          QString::fromStdString(container.error().description));
    return {makeInMemoryContainer(syncStoreName, syncSchema()),
            QStringLiteral("Saved account history could not be opened. Nothing was deleted, but new history is not "
                           "being saved until this is fixed. (%1)")
                .arg(QString::fromStdString(container.error().description))};
}

AccountHistoryStore::AccountHistoryStore(QString folder) : m_folder(std::move(folder)) {}

AccountHistoryStore::AccountHistoryStore(AccountHistoryContainer cache, AccountHistoryContainer sync) {
    // Running both once flags here marks them as used. cacheContainer() and syncContainer() then
    // return the given pair and never ask fileFor for a path, which matters because m_folder stays
    // empty.
    std::call_once(m_cacheOnce, [&] { m_cache = std::move(cache); });
    std::call_once(m_syncOnce, [&] { m_sync = std::move(sync); });
}

AccountHistoryStore& AccountHistoryStore::shared() {
    static AccountHistoryStore store{QString()};
    return store;
}

QString AccountHistoryStore::fileFor(const char* name) const {
    if (m_folder.isEmpty()) {
        return CorvakStorage::standard().storeLocation(QString::fromLatin1(name));
    }
    // With the folder "/tmp/h" the cache becomes "/tmp/h/CorvakAccountHistoryCache.store".
    return QDir(m_folder).filePath(QString::fromLatin1(name) + QStringLiteral(".store"));
}

const AccountHistoryContainer& AccountHistoryStore::cacheContainer() {
    // Concurrent first callers wait here until one of them has filled m_cache, so the dereference
    // below always finds a value.
    std::call_once(m_cacheOnce, [this] { m_cache = openCacheContainer(fileFor(cacheStoreName)); });
    return *m_cache;
}

const AccountHistoryContainer& AccountHistoryStore::syncContainer() {
    std::call_once(m_syncOnce, [this] { m_sync = openSyncContainer(fileFor(syncStoreName)); });
    return *m_sync;
}

std::optional<QString> AccountHistoryStore::openFailureMessage() {
    // A failure of the saved history returns before the cache is asked for, so in that case a
    // cache that is still closed stays closed.
    if (const auto& sync = syncContainer(); sync.failure) {
        return sync.failure;
    }
    return cacheContainer().failure;
}

} // namespace Corvak
