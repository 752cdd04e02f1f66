/*
 * Opens SQLite stores, brings them to the program's schema version and hands out connections, the
 * main context and save notifications. Container::open first refuses bad requests and damaged
 * files, then reads the tables and lets decide() choose a course, and last has migrate() repeat
 * that choice inside one transaction and carry it out. The SQL for tables, columns and indexes is
 * built from the entity descriptions, and entitySql() also serves the contexts that read and write
 * records. Copies of a container share one ContainerState, where poolMutex guards the idle
 * connections and observerMutex the observers. The checks have to come before the first write,
 * because a refused file must stay as it was.
 */
#include "platform/ObjectStore/Container.h"

#include "platform/ObjectStore/detail/State.h"
#include "platform/PrivateFiles/OwnerOnly.h"

#include <sqlite3.h>

#include <array>
#include <atomic>
#include <fstream>
#include <set>
#include <unordered_map>

namespace ObjectStore {

namespace detail {

// Copies of a Container point to one slot and so hand out the same context. The mutex covers
// making the context, not using it afterwards.
struct MainContextSlot {
    std::mutex mutex;
    std::unique_ptr<Context> context;
};

// Takes the connection released last, or opens a new one when none is idle. The number lent out at
// once has no limit here; release() limits just how many are kept.
tl::expected<std::unique_ptr<Connection>, StoreError> ContainerState::acquire() {
    {
        // The lock ends with this block, so a thread that has to open a connection does not hold
        // up others that give theirs back.
        std::lock_guard lock(poolMutex);
        if (!idle.empty()) {
            auto connection = std::move(idle.back());
            idle.pop_back();
            return connection;
        }
    }
    return Connection::open(location, isUri, configuration.name);
}

// Takes a connection back into the pool. The pointer must not be null, since it is used before
// anything is checked.
void ContainerState::release(std::unique_ptr<Connection> connection) {
    // The next borrower expects to start outside a transaction, so one left open is rolled back
    // first. This happens before the lock is taken, which keeps database work out of the locked
    // part.
    if (connection->inTransaction()) {
        (void)connection->execute("ROLLBACK");
    }
    std::lock_guard lock(poolMutex);
    // At most four connections wait idle. If six are lent at once and all come back, four are kept
    // and two are destroyed with the parameter.
    if (idle.size() < 4) {
        idle.push_back(std::move(connection));
    }
}

// Copies the observers under the lock and calls them without it, on the calling thread. An
// observer may therefore add or remove observers while it runs. One that is removed in the
// meantime can still get this call, as the copied pointer keeps it alive.
void ContainerState::notify(const ChangeSet& changes) {
    std::vector<std::shared_ptr<std::function<void(const ChangeSet&)>>> current;
    {
        std::lock_guard lock(observerMutex);
        for (const auto& [id, observer] : observers) {
            current.push_back(observer);
        }
    }
    for (const auto& observer : current) {
        (*observer)(changes);
    }
}

// Builds an entity's SQL texts on first use and returns the stored ones after that. The key is the
// address of the description, so a description must keep its address and its fields while the
// program uses it. Entries are not erased, which keeps the returned reference valid after the lock
// is gone.
const EntitySql& entitySql(const EntityDescription& entity) {
    static std::mutex mutex;
    static std::unordered_map<const EntityDescription*, std::unique_ptr<EntitySql>> cache;
    std::lock_guard lock(mutex);
    // The lookup adds a null pointer for an entity not seen before, and the null tells that its
    // texts are still to be built.
    auto& slot = cache[&entity];
    if (slot) {
        return *slot;
    }
    slot = std::make_unique<EntitySql>();
    EntitySql& sql = *slot;
    const auto& fields = entity.fields();
    sql.table = quoteIdentifier(entity.name());
    std::string names;
    std::string placeholders;
    std::string assignments;
    // For the fields a and b this gives the names a, b, the placeholders ?, ? and the assignments
    // a = ?, b = ?, with the names quoted. The order is that of entity.fields(), and the code that
    // binds values counts on it.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string column = quoteIdentifier(fields[i].name);
        names += (i == 0 ? "" : ", ") + column;
        placeholders += i == 0 ? "?" : ", ?";
        assignments += (i == 0 ? "" : ", ") + column + " = ?";
    }
    // The key comes first, so field i stands in result column i + 1. readRecord() in Context.cpp
    // reads by that rule.
    sql.columns = "\"_pk\"" + (names.empty() ? std::string() : ", " + names);
    // The key is left out, which makes SQLite choose the row number.
    sql.insert = "INSERT INTO " + sql.table + " (" + names + ") VALUES (" + placeholders + ")";
    // The fields take parameters 1 to n and the key takes n + 1. updateRecord() binds them in this
    // order.
    sql.update = "UPDATE " + sql.table + " SET " + assignments + " WHERE \"_pk\" = ?";
    sql.remove = "DELETE FROM " + sql.table + " WHERE \"_pk\" = ?";
    // Gives each unique field its own conflict clause, so a clash on one of them turns the
    // insertion into an update of the stored row.
    std::string conflicts;
    for (const FieldDescription& field : fields) {
        if (!field.options.unique) {
            continue;
        }
        std::string replace;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string column = quoteIdentifier(fields[i].name);
            // In SQLite, excluded names the row that was to be inserted. All fields are replaced
            // by its values, while the key of the stored row stays.
            replace += (i == 0 ? "" : ", ") + column + " = excluded." + column;
        }
        // SQLite accepts a conflict target only if a unique index or constraint matches it. The
        // table definitions below carry no UNIQUE, so the index has to come from entity.indexes().
        conflicts += " ON CONFLICT (" + quoteIdentifier(field.name) + ") DO UPDATE SET " + replace;
    }
    if (!conflicts.empty()) {
        // The row number must come from RETURNING, because an insertion that became an update does
        // not set the last inserted row. The text stays empty for an entity without unique fields,
        // and insertRecord() then uses the plain insertion.
        sql.upsertReturning = sql.insert + conflicts + " RETURNING \"_pk\"";
    }
    return sql;
}

namespace {

const char* columnTypeName(ColumnType type) {
    switch (type) {
    case ColumnType::integer: return "INTEGER";
    case ColumnType::real: return "REAL";
    case ColumnType::text: return "TEXT";
    case ColumnType::blob: return "BLOB";
    }
    return "BLOB";
}

// A required field is NOT NULL, except doubles, whose not-a-number SQLite can
// only keep as NULL. Rows are always written whole, so a new table needs no
// defaults; a column added to existing rows gives them the default record's value.
std::string columnDefinition(const FieldDescription& field, bool forExistingRows) {
    std::string definition = quoteIdentifier(field.name) + " " + columnTypeName(field.columnType);
    // An empty variant value stands for a field without a default.
    const bool hasDefault = !std::holds_alternative<std::monostate>(field.defaultValue);
    // SQLite refuses to add a NOT NULL column without a default to a table. A required integer
    // without a default is thus NOT NULL in a new table, but may hold NULL when it is added later.
    const bool required = !field.nullable && field.columnType != ColumnType::real && (hasDefault || !forExistingRows);
    if (required) {
        definition += " NOT NULL";
    }
    // This also covers doubles: they get no NOT NULL, but existing rows still receive the default
    // value.
    if (forExistingRows && !field.nullable && hasDefault) {
        definition += " DEFAULT " + sqlLiteral(field.defaultValue);
    }
    return definition;
}

} // namespace

// AUTOINCREMENT keeps SQLite from giving the number of a deleted row to a new one, so an old
// identifier does not come to mean another record. It also makes SQLite create the table
// sqlite_sequence, which decide() has to pass over.
std::string createTableSql(const EntityDescription& entity) {
    std::string sql = "CREATE TABLE " + quoteIdentifier(entity.name()) + " (\"_pk\" INTEGER PRIMARY KEY AUTOINCREMENT";
    for (const FieldDescription& field : entity.fields()) {
        sql += ", " + columnDefinition(field, false);
    }
    return sql + ")";
}

std::string addColumnSql(const EntityDescription& entity, const FieldDescription& field) {
    return "ALTER TABLE " + quoteIdentifier(entity.name()) + " ADD COLUMN " + columnDefinition(field, true);
}

// IF NOT EXISTS goes by the name alone. An index whose columns change therefore needs a new name,
// or a migration that drops the old one, to take effect in an existing store.
std::string createIndexSql(const EntityDescription& entity, const IndexDescription& index) {
    std::string columns;
    for (std::size_t i = 0; i < index.columns.size(); ++i) {
        columns += (i == 0 ? "" : ", ") + quoteIdentifier(index.columns[i]);
    }
    return std::string("CREATE ") + (index.unique ? "UNIQUE " : "") + "INDEX IF NOT EXISTS " + quoteIdentifier(index.name) +
           " ON " + quoteIdentifier(entity.name()) + " (" + columns + ")";
}

} // namespace detail

// Runs inside the transaction that migrate() holds open, so what it writes becomes permanent only
// with that commit.
tl::expected<void, StoreError> MigrationDatabase::execute(std::string_view sql) { return m_connection.execute(sql); }

tl::expected<std::optional<std::int64_t>, StoreError> MigrationDatabase::queryInteger(std::string_view sql) {
    return m_connection.queryInteger(std::string(sql));
}

// A failure to prepare or read also gives false, so false does not prove that the table is
// missing. The name must match in letter case, as the comparison is an ordinary one between texts.
bool MigrationDatabase::hasTable(std::string_view name) {
    auto statement = m_connection.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    if (!statement) {
        return false;
    }
    detail::StatementReset reset(*statement);
    detail::ParameterSink(*statement, 1).text(name);
    auto row = m_connection.step(*statement, "The store cannot be read");
    return row && *row;
}

// Returns the first fault found, or an empty text for a usable plan. Container::open and decide()
// build on these rules: at least one schema, rising versions, and stages that lead forward between
// listed schemas.
std::string MigrationPlan::problem() const {
    if (schemas.empty()) {
        return "The migration plan lists no schema.";
    }
    for (const Schema& schema : schemas) {
        if (auto problem = schema.problem(); !problem.empty()) {
            return problem;
        }
    }
    for (std::size_t i = 1; i < schemas.size(); ++i) {
        // Comparing neighbours is enough to prove the whole list sorted. Because the test is
        // strict, a version listed twice is refused too.
        if (!(schemas[i - 1].version() < schemas[i].version())) {
            return "The migration plan lists its schemas out of order: " + schemas[i - 1].version().toString() +
                   " before " + schemas[i].version().toString() + ".";
        }
    }
    const auto listed = [&](const SchemaVersion& version) {
        for (const Schema& schema : schemas) {
            if (schema.version() == version) {
                return true;
            }
        }
        return false;
    };
    for (const MigrationStage& stage : stages) {
        if (!listed(stage.from().version()) || !listed(stage.to().version())) {
            return "The migration plan has a stage from " + stage.from().version().toString() + " to " +
                   stage.to().version().toString() + " between schemas it does not list.";
        }
        // Every stage must raise the version, or the walk in decide() might go round without end.
        if (!(stage.from().version() < stage.to().version())) {
            return "The migration plan has a stage from " + stage.from().version().toString() + " to " +
                   stage.to().version().toString() + " that does not lead forward.";
        }
    }
    return {};
}

namespace {

using detail::Connection;

// Counting starts at 1, which leaves 0 for a context that has no container. The number belongs to
// one opening, so the same file opened twice gets two.
std::atomic<std::uint64_t> nextContainerId{1};
// The presence of this table marks a database as a store of this kind. Several SQL texts below
// spell the name out and must be changed together with it.
constexpr std::string_view metadataTable = "objectstore_metadata";

StoreError storeError(StoreError::Kind kind, std::string description) {
    // The last value is the SQLite result code, 0 here because no SQLite call failed.
    return StoreError{kind, std::move(description), 0};
}

// Each byte is widened before it is shifted, so a high first byte cannot run into a sign bit. The
// bytes 0, 0, 1, 2 give 258.
std::uint32_t bigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

// Looks at an existing file before SQLite does, so that a file which is not a
// database, or one cut short, is reported as such and never written to.
StoreError privateFileError(const std::string& displayName, const std::error_code& error) {
    return storeError(StoreError::Kind::cannotOpen,
                      "The store \"" + displayName + "\" cannot be made private to this user: " + error.message() + ".");
}

// Success means that nothing speaks against letting SQLite open the path, not that the store is
// sound. Missing and empty files pass as well, since a new store can be made there.
tl::expected<void, StoreError> checkExistingFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A path whose status cannot be read passes here, and the attempt to open it brings out the
    // real error.
    if (error || !std::filesystem::exists(status)) {
        return {};
    }
    const std::string shown = path.string();
    if (!std::filesystem::is_regular_file(status)) {
        return tl::unexpected(storeError(StoreError::Kind::cannotOpen, "The store \"" + shown + "\" is not a file."));
    }
    const auto size = std::filesystem::file_size(path, error);
    if (error || size == 0) {
        return {}; // SQLite treats an empty file as an empty database
    }
    std::ifstream file(path, std::ios::binary);
    // An SQLite file starts with a header of 100 bytes, and the fields used below all lie within
    // it.
    std::array<unsigned char, 100> header{};
    file.read(reinterpret_cast<char*>(header.data()), header.size());
    // A short read has two causes. Either the file itself is shorter than the header and cannot be
    // a database, or it is long enough but could not be read, as when permission is missing.
    if (!file && static_cast<std::size_t>(file.gcount()) < header.size()) {
        if (size < header.size()) {
            return tl::unexpected(storeError(StoreError::Kind::notADatabase,
                                             "The store \"" + shown + "\" is not a database: the file holds only " +
                                                 std::to_string(size) + " bytes."));
        }
        return tl::unexpected(
            storeError(StoreError::Kind::cannotOpen, "The store \"" + shown + "\" cannot be read."));
    }
    // The terminating zero belongs to the mark: std::end includes it, so 16 bytes are compared, 15
    // characters and the zero.
    static constexpr char magic[] = "SQLite format 3";
    if (!std::equal(std::begin(magic), std::end(magic), header.begin(),
                    [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; })) {
        return tl::unexpected(storeError(StoreError::Kind::notADatabase,
                                         "The store \"" + shown + "\" is not a database (its header is not SQLite's)."));
    }
    // The page size is a big-endian number of two bytes, so 16 and 0 give 4096. The largest size,
    // 65536, does not fit and is stored as 1.
    std::uint32_t pageSize = (std::uint32_t{header[16]} << 8) | header[17];
    if (pageSize == 1) {
        pageSize = 65536;
    }
    // The page count can be relied on only when the change counter equals the number at offset 92.
    // Otherwise the last writer did not keep the count up to date, and the size test is skipped.
    const std::uint32_t changeCounter = bigEndian32(&header[24]);
    const std::uint32_t pageCount = bigEndian32(&header[28]);
    const std::uint32_t validFor = bigEndian32(&header[92]);
    // Ten pages of 4096 bytes need 40960 bytes, so a file of 36864 is reported as truncated. The
    // product is taken in 64 bits because it can exceed 32. A file longer than its count passes.
    if (pageSize >= 512 && pageCount > 0 && changeCounter == validFor &&
        std::uint64_t{pageCount} * pageSize > size) {
        return tl::unexpected(storeError(StoreError::Kind::corrupt,
                                         "The store \"" + shown + "\" is truncated: its header counts " +
                                             std::to_string(pageCount) + " pages of " + std::to_string(pageSize) +
                                             " bytes, but the file holds only " + std::to_string(size) + " bytes."));
    }
    return {};
}

// What a look at the database found. After a successful readLayout(), version is set exactly when
// hasMetadata is true, and decide() reads it on that ground.
struct StoredLayout {
    bool hasMetadata = false;
    std::set<std::string> tables;
    std::optional<SchemaVersion> version;
};

tl::expected<std::set<std::string>, StoreError> readTables(Connection& connection) {
    std::set<std::string> tables;
    auto statement = connection.prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!statement) {
        return tl::unexpected(std::move(statement.error()));
    }
    detail::StatementReset reset(*statement);
    for (;;) {
        auto row = connection.step(*statement, "The store \"" + connection.displayName() + "\" cannot be read");
        if (!row) {
            return tl::unexpected(std::move(row.error()));
        }
        if (!*row) {
            return tables;
        }
        tables.emplace(Cell(*statement, 0).text());
    }
}

// A database without the metadata table is no error here; decide() tells an empty one from a
// foreign one. Once the table exists, a missing or unreadable version means a corrupt store.
tl::expected<StoredLayout, StoreError> readLayout(Connection& connection) {
    StoredLayout layout;
    auto tables = readTables(connection);
    if (!tables) {
        return tl::unexpected(std::move(tables.error()));
    }
    layout.tables = std::move(*tables);
    layout.hasMetadata = layout.tables.count(std::string(metadataTable)) > 0;
    if (!layout.hasMetadata) {
        return layout;
    }
    auto text = connection.queryText("SELECT value FROM objectstore_metadata WHERE key = 'versionIdentifier'");
    if (!text) {
        return tl::unexpected(std::move(text.error()));
    }
    // The condition also stores the parsed version in the layout. The test for a missing row comes
    // first, so parse() gets a text that exists.
    if (!*text || !(layout.version = SchemaVersion::parse(**text))) {
        return tl::unexpected(storeError(StoreError::Kind::corrupt, "The store \"" + connection.displayName() +
                                                                        "\" has no readable schema version."));
    }
    return layout;
}

tl::expected<std::set<std::string>, StoreError> tableColumns(Connection& connection, const std::string& table) {
    std::set<std::string> columns;
    auto statement = connection.prepare("SELECT name FROM pragma_table_info(?)");
    if (!statement) {
        return tl::unexpected(std::move(statement.error()));
    }
    detail::StatementReset reset(*statement);
    detail::ParameterSink(*statement, 1).text(table);
    for (;;) {
        auto row = connection.step(*statement, "The store \"" + connection.displayName() + "\" cannot be read");
        if (!row) {
            return tl::unexpected(std::move(row.error()));
        }
        if (!*row) {
            return columns;
        }
        columns.emplace(Cell(*statement, 0).text());
    }
}

// Creates what `schema` has and the store lacks: tables, columns, indexes.
tl::expected<void, StoreError> applyStructure(Connection& connection, const Schema& schema) {
    // The work is purely additive: tables and columns that the schema no longer has stay, and
    // column types are not compared. Running it again on a finished store changes nothing.
    auto tables = readTables(connection);
    if (!tables) {
        return tl::unexpected(std::move(tables.error()));
    }
    for (const EntityDescription* entity : schema.entities()) {
        // A new table is created with all its fields, so the column check is needed just for
        // tables that were there before.
        if (tables->count(entity->name()) == 0) {
            if (auto created = connection.execute(detail::createTableSql(*entity)); !created) {
                return created;
            }
        } else {
            auto columns = tableColumns(connection, entity->name());
            if (!columns) {
                return tl::unexpected(std::move(columns.error()));
            }
            for (const FieldDescription& field : entity->fields()) {
                if (columns->count(field.name) == 0) {
                    if (auto added = connection.execute(detail::addColumnSql(*entity, field)); !added) {
                        return added;
                    }
                }
            }
        }
        // Indexes come after the columns, as a new index may cover a column added a moment ago. A
        // unique index fails to build, and the opening with it, if existing rows hold duplicates.
        for (const IndexDescription& index : entity->indexes()) {
            if (auto created = connection.execute(detail::createIndexSql(*entity, index)); !created) {
                return created;
            }
        }
    }
    return {};
}

// Compares names, not column types, and accepts extra tables and columns. The layout has to be
// current, which is why migrate() reads it again after its stages.
tl::expected<void, StoreError> verifyStructure(Connection& connection, const Schema& schema,
                                               const StoredLayout& layout) {
    const std::string prefix = "The store \"" + connection.displayName() + "\" at version " +
                               schema.version().toString() + " does not match this program's schema: ";
    for (const EntityDescription* entity : schema.entities()) {
        if (layout.tables.count(entity->name()) == 0) {
            return tl::unexpected(
                storeError(StoreError::Kind::incompatible, prefix + "it has no table for " + entity->name() + "."));
        }
        auto columns = tableColumns(connection, entity->name());
        if (!columns) {
            return tl::unexpected(std::move(columns.error()));
        }
        for (const FieldDescription& field : entity->fields()) {
            if (columns->count(field.name) == 0) {
                return tl::unexpected(storeError(StoreError::Kind::incompatible,
                                                 prefix + entity->name() + " lacks the field " + field.name + "."));
            }
        }
    }
    return {};
}

// The key is the table's primary key, so the old version row is replaced and no second one
// appears. The version text goes into the SQL as it is and must not contain a quote.
tl::expected<void, StoreError> writeVersion(Connection& connection, const SchemaVersion& version) {
    return connection.execute("INSERT OR REPLACE INTO objectstore_metadata (key, value) VALUES ('versionIdentifier', '" +
                              version.toString() + "')");
}

// What opening will do with the store, decided before anything is written.
struct Plan {
    // After decide() succeeds, exactly one course is set: fresh, upToDate, implicitMigration or a
    // list of stages that is not empty.
    bool fresh = false;
    bool upToDate = false;
    // The pointers lead into the migration plan, which has to outlive this object.
    std::vector<const MigrationStage*> stages; // with a plan
    bool implicitMigration = false;            // without a plan
    // Not set for a fresh store, which has no version yet.
    SchemaVersion stored;
};

// Chooses from the layout alone and writes nothing; the connection just supplies the name for
// messages. That lets open() call it before the store is touched and migrate() call it again
// inside its transaction.
tl::expected<Plan, StoreError> decide(Connection& connection, const Schema& schema,
                                      const std::optional<MigrationPlan>& migrationPlan, const StoredLayout& layout) {
    Plan plan;
    const std::string shown = "The store \"" + connection.displayName() + "\"";
    if (!layout.hasMetadata) {
        std::size_t userTables = 0;
        for (const std::string& table : layout.tables) {
            // Tables whose names begin with sqlite_ are SQLite's own. A database that holds just
            // sqlite_sequence still counts as empty, while one with a table named notes is refused
            // as foreign.
            if (table.rfind("sqlite_", 0) != 0) {
                ++userTables;
            }
        }
        if (userTables > 0) {
            return tl::unexpected(storeError(StoreError::Kind::incompatible,
                                             shown + " is an SQLite database, but not a store of this program."));
        }
        plan.fresh = true;
        return plan;
    }
    plan.stored = *layout.version;
    const SchemaVersion& current = schema.version();
    if (plan.stored == current) {
        plan.upToDate = true;
        return plan;
    }
    if (current < plan.stored) {
        return tl::unexpected(storeError(StoreError::Kind::unknownVersion,
                                         shown + " was written at schema version " + plan.stored.toString() +
                                             ", newer than this program's " + current.toString() + "."));
    }
    // Without a plan, an older store is carried forward merely by adding what it lacks.
    if (!migrationPlan) {
        plan.implicitMigration = true;
        return plan;
    }
    SchemaVersion step = plan.stored;
    bool known = false;
    for (const Schema& listed : migrationPlan->schemas) {
        known = known || listed.version() == step;
    }
    if (!known) {
        return tl::unexpected(storeError(StoreError::Kind::unknownVersion,
                                         shown + " was written at schema version " + plan.stored.toString() +
                                             ", which its migration plan does not list."));
    }
    // Follows the stages from the stored version to the current one. With a store at 1, stages 1
    // to 2 and 2 to 3, and a program at 3, both stages are collected. The walk cannot overshoot or
    // circle, because stages rise between listed versions and open() has checked that the list
    // ends at the current one. Of two stages from the same version, the first listed is taken.
    while (step != current) {
        const MigrationStage* next = nullptr;
        for (const MigrationStage& stage : migrationPlan->stages) {
            if (stage.from().version() == step) {
                next = &stage;
                break;
            }
        }
        if (!next) {
            return tl::unexpected(storeError(StoreError::Kind::unknownVersion,
                                             shown + " is at schema version " + step.toString() +
                                                 ", and no migration stage leads on from it."));
        }
        plan.stages.push_back(next);
        step = next->to().version();
    }
    return plan;
}

// Carries out the decision in a single transaction. Error paths return without a commit, so a
// store is not left halfway between two versions.
tl::expected<void, StoreError> migrate(Connection& connection, const Schema& schema,
                                       const std::optional<MigrationPlan>& migrationPlan, std::uint64_t containerId,
                                       const std::string& storeName) {
    auto transaction = detail::Transaction::begin(connection);
    if (!transaction) {
        return tl::unexpected(std::move(transaction.error()));
    }
    // Read again although open() has just done so: another connection may have created or migrated
    // the store since then.
    auto layout = readLayout(connection);
    if (!layout) {
        return tl::unexpected(std::move(layout.error()));
    }
    auto plan = decide(connection, schema, migrationPlan, *layout);
    if (!plan) {
        return tl::unexpected(std::move(plan.error()));
    }
    if (plan->fresh) {
        // The metadata table and its version row have to become permanent together, because a
        // store with the table but no version is reported as corrupt.
        if (auto created = connection.execute(
                "CREATE TABLE objectstore_metadata (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
            !created) {
            return created;
        }
        if (auto built = applyStructure(connection, schema); !built) {
            return built;
        }
        if (auto written = writeVersion(connection, schema.version()); !written) {
            return written;
        }
        return transaction->commit();
    }
    if (plan->upToDate) {
        // The check must come before applyStructure(), which would otherwise add the missing
        // tables and columns and hide that the store does not match its version.
        if (auto verified = verifyStructure(connection, schema, *layout); !verified) {
            return verified;
        }
        if (auto indexed = applyStructure(connection, schema); !indexed) { // indexes added since
            return indexed;
        }
        return transaction->commit();
    }
    // Turns the error into a migration failure that names both versions, and keeps the SQLite code
    // of the cause.
    const auto failed = [&](const SchemaVersion& from, const SchemaVersion& to, const StoreError& error) {
        return StoreError{StoreError::Kind::migrationFailed,
                          "Migrating the store \"" + storeName + "\" from schema version " + from.toString() + " to " +
                              to.toString() + " failed: " + error.description,
                          error.sqliteCode};
    };
    if (plan->implicitMigration) {
        if (auto built = applyStructure(connection, schema); !built) {
            return tl::unexpected(failed(plan->stored, schema.version(), built.error()));
        }
    }
    // Each stage runs in a fixed order: its first step on the old structure, then the additions,
    // then its second step on records of the new schema, and last the version. Nothing is
    // committed between stages.
    for (const MigrationStage* stage : plan->stages) {
        const SchemaVersion& from = stage->from().version();
        const SchemaVersion& to = stage->to().version();
        if (stage->willMigrate()) {
            MigrationDatabase database(connection);
            if (auto done = stage->willMigrate()(database); !done) {
                return tl::unexpected(failed(from, to, done.error()));
            }
        }
        if (auto built = applyStructure(connection, stage->to()); !built) {
            return tl::unexpected(failed(from, to, built.error()));
        }
        if (stage->didMigrate()) {
            // This context is tied to the same connection, so it sees the uncommitted structure,
            // and its save() begins a Transaction while this one is still open. Transaction has to
            // allow that nesting.
            Context context = detail::ContextAccess::migrationContext(connection, stage->to(), containerId, storeName);
            if (auto done = stage->didMigrate()(context); !done) {
                return tl::unexpected(failed(from, to, done.error()));
            }
            // Writes whatever the step changed but did not save itself.
            if (auto saved = context.save(); !saved) {
                return tl::unexpected(failed(from, to, saved.error()));
            }
        }
        if (auto written = writeVersion(connection, to); !written) {
            return tl::unexpected(failed(from, to, written.error()));
        }
    }
    // The layout from the start is out of date after the stages, which may have added or dropped
    // tables.
    auto finalLayout = readLayout(connection);
    if (!finalLayout) {
        return tl::unexpected(std::move(finalLayout.error()));
    }
    if (auto verified = verifyStructure(connection, schema, *finalLayout); !verified) {
        return tl::unexpected(failed(plan->stored, schema.version(), verified.error()));
    }
    // The implicit path has not recorded a version until now. After stages, this writes the same
    // value once more.
    if (auto written = writeVersion(connection, schema.version()); !written) {
        return written;
    }
    return transaction->commit();
}

} // namespace

// The main context hangs on the handles, not on the ContainerState. The context holds the state in
// turn, so placing it there would make a circle that keeps the store open.
Container::Container(std::shared_ptr<detail::ContainerState> state)
    : m_state(std::move(state)), m_mainContext(std::make_shared<detail::MainContextSlot>()) {}

// The steps go from harmless to lasting: check the request, look at the file, open it, read its
// layout, decide, and only then tighten access, set the journal mode and migrate. A step that
// writes must not move ahead of the decision.
tl::expected<Container, StoreError> Container::open(const Schema& schema, const Configuration& configuration,
                                                    const std::optional<MigrationPlan>& plan) {
    if (auto problem = schema.problem(); !problem.empty()) {
        return tl::unexpected(storeError(StoreError::Kind::invalidRequest, problem));
    }
    if (plan) {
        if (auto problem = plan->problem(); !problem.empty()) {
            return tl::unexpected(storeError(StoreError::Kind::invalidRequest, problem));
        }
        // problem() has refused an empty list, so back() is valid. The walk in decide() ends
        // properly just because the plan ends at this very version.
        if (plan->schemas.back().version() != schema.version()) {
            return tl::unexpected(storeError(StoreError::Kind::invalidRequest,
                                             "The migration plan ends at schema version " +
                                                 plan->schemas.back().version().toString() + ", not at " +
                                                 schema.version().toString() + "."));
        }
    }
    // Refusing is deliberate: a store opened without the sync it asks for would look as if it were
    // being synchronised.
    if (configuration.cloudDatabase.kind == CloudDatabase::Kind::privateDatabase) {
        return tl::unexpected(storeError(
            StoreError::Kind::syncUnavailable,
            "Cloud sync is not available on this system, so the store \"" + configuration.name +
                "\" was not opened with the cloud database \"" + configuration.cloudDatabase.containerIdentifier +
                "\"."));
    }

    const std::uint64_t id = nextContainerId.fetch_add(1);
    auto state = std::make_shared<detail::ContainerState>(id, schema, configuration);
    std::string displayName;
    if (configuration.isStoredInMemoryOnly) {
        state->isUri = true;
        // The id makes the name unique, so two stores in memory do not share data. With the memdb
        // file system, a name that begins with a slash is shared by the connections of the
        // process, which lets pooled connections see the same database.
        state->location = "file:/objectstore-" + std::to_string(id) + "?vfs=memdb";
        displayName = configuration.name + " (in memory)";
    } else {
        if (configuration.url.empty()) {
            return tl::unexpected(storeError(StoreError::Kind::invalidRequest,
                                             "The configuration \"" + configuration.name + "\" names no file for its store."));
        }
        state->location = configuration.url.string();
        displayName = state->location;
        if (auto checked = checkExistingFile(configuration.url); !checked) {
            return tl::unexpected(std::move(checked.error()));
        }
        // A new store file is made owner-only before SQLite opens it, so it
        // and the log files SQLite makes beside it (with its mode) never have
        // a wider one.
        std::error_code missing;
        if (!std::filesystem::exists(configuration.url, missing)) {
            if (const auto error = PrivateFiles::OwnerOnly::file(configuration.url)) {
                return tl::unexpected(privateFileError(displayName, error));
            }
        }
    }

    auto connection = Connection::open(state->location, state->isUri, displayName);
    if (!connection) {
        return tl::unexpected(std::move(connection.error()));
    }
    // Read what is there before writing anything, so a foreign or newer file
    // is refused untouched.
    auto layout = readLayout(**connection);
    if (!layout) {
        return tl::unexpected(std::move(layout.error()));
    }
    // The decision itself is dropped here and just its error matters. migrate() decides again
    // under its transaction.
    if (auto planned = decide(**connection, schema, plan, *layout); !planned) {
        return tl::unexpected(std::move(planned.error()));
    }
    if (!configuration.isStoredInMemoryOnly) {
        // A store of ours from an earlier run is tightened too, once it is
        // known to be ours and before anything is written to it.
        if (const auto error = PrivateFiles::OwnerOnly::database(configuration.url)) {
            return tl::unexpected(privateFileError(displayName, error));
        }
        // SQLite cannot switch to WAL inside a transaction, so this comes before migrate(). The
        // mode is recorded in the file and thus holds for connections opened later.
        if (auto wal = (*connection)->execute("PRAGMA journal_mode=WAL"); !wal) {
            return tl::unexpected(std::move(wal.error()));
        }
    }
    if (auto migrated = migrate(**connection, schema, plan, id, configuration.name); !migrated) {
        return tl::unexpected(std::move(migrated.error()));
    }
    if (configuration.isStoredInMemoryOnly) {
        // A database in memory vanishes with its last connection. This one stays outside the pool,
        // so the data survives even when no other connection is open.
        state->keeper = std::move(*connection);
    } else {
        state->release(std::move(*connection));
    }
    return Container(std::move(state));
}

const Schema& Container::schema() const { return m_state->schema; }
const Configuration& Container::configuration() const { return m_state->configuration; }
std::uint64_t Container::identifier() const { return m_state->id; }

// Made on first use under the lock, so two threads asking at once get the same object. The
// reference is valid while some copy of the container lives.
Context& Container::mainContext() const {
    std::lock_guard lock(m_mainContext->mutex);
    if (!m_mainContext->context) {
        m_mainContext->context = std::make_unique<Context>(*this);
    }
    return *m_mainContext->context;
}

// The returned Observation holds the state weakly. It neither keeps the store open nor fails when
// it outlives it: the removal then does nothing.
Observation Container::observe(std::function<void(const ChangeSet&)> observer) const {
    std::uint64_t id = 0;
    {
        std::lock_guard lock(m_state->observerMutex);
        id = m_state->nextObserver++;
        // The shared pointer lets notify() hold on to the function while it calls it, even if the
        // entry is erased at the same moment.
        m_state->observers.emplace(id, std::make_shared<std::function<void(const ChangeSet&)>>(std::move(observer)));
    }
    std::weak_ptr<detail::ContainerState> weak = m_state;
    return Observation([weak, id] {
        if (const auto state = weak.lock()) {
            std::lock_guard lock(state->observerMutex);
            state->observers.erase(id);
        }
    });
}

} // namespace ObjectStore
