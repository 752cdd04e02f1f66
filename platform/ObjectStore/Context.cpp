/*
 * Tracks the unsaved changes of a context, writes them to SQLite and turns rows into shared
 * objects. Changes wait in lists in ContextState until flush() writes them into a transaction.
 * save() commits that transaction and lets finalizeSave() update the objects, while a fetch or
 * count reads from it and rolls it back, so that queries see unsaved changes. New records carry a
 * provisional row number between flush() and the end of the transaction, and it must be cleared
 * whenever nothing was committed. The identity map holds weak pointers, so a row has one object
 * per context as long as someone uses it.
 */
#include "platform/ObjectStore/Context.h"

#include "platform/ObjectStore/Container.h"
#include "platform/ObjectStore/detail/State.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <set>

namespace ObjectStore {

namespace detail {

// Has to run before a field changes, because the values kept here are what rollback() restores and
// what updateRecord() compares with. An object whose context is gone is not tracked.
void noteEdit(ManagedObject& object) {
    const auto context = object.context.lock();
    if (!context) {
        return;
    }
    // The change of state puts the object in the list once, however many edits follow. A new
    // record needs no entry, as it is written whole.
    if (object.state == ObjectState::clean) {
        object.keepOriginal();
        object.state = ObjectState::updated;
        context->updated.push_back(object.shared_from_this());
    } else if (object.state == ObjectState::deleted) {
        // A deleted record stays deleted when it is edited, but its old values are kept so that
        // rollback() can bring it back unchanged.
        object.keepOriginal();
    }
}

// Two objects stand for one record if they share container, entity and saved row, even when they
// belong to different contexts. Unsaved objects have row 0 and equal just themselves. Two null
// pointers are equal.
bool sameRecord(const ManagedObject* a, const ManagedObject* b) {
    if (a == b) {
        return true;
    }
    if (!a || !b) {
        return false;
    }
    return a->rowid != 0 && a->rowid == b->rowid && a->entity == b->entity && a->containerId == b->containerId;
}

// Agrees with sameRecord(): saved records hash by their row and container, unsaved ones by
// address. The value therefore changes when a new record is saved, so a hashed collection must not
// keep an entry made before the save.
std::size_t recordHash(const ManagedObject* object) {
    if (!object) {
        return 0;
    }
    if (object->rowid != 0) {
        return ObjectKeyHash{}(ObjectKey{object->entity, object->rowid}) ^ std::hash<std::uint64_t>{}(object->containerId);
    }
    return std::hash<const void*>{}(object);
}

} // namespace detail

namespace {

using detail::Connection;
using detail::ContextState;
using detail::ManagedObject;
using detail::ObjectState;
using detail::PredicateNode;

StoreError invalidRequest(std::string description) {
    return StoreError{StoreError::Kind::invalidRequest, std::move(description), 0};
}

// Protects later steps from naming a table that the store need not have.
tl::expected<void, StoreError> checkEntity(const ContextState& state, const EntityDescription& entity) {
    if (!state.schema || !state.schema->contains(entity)) {
        return tl::unexpected(invalidRequest("The record type " + entity.name() +
                                             " is not part of the schema of the store \"" + state.storeName + "\"."));
    }
    return {};
}

// A connection for one operation: the pinned one of a migration, or one of the pool.
class OperationConnection {
public:
    static tl::expected<OperationConnection, StoreError> take(ContextState& state) {
        // The changes of a running migration are visible just on its own connection, so its
        // context must not turn to the pool. The pinned connection is borrowed and has no lease.
        if (state.pinned) {
            return OperationConnection(state.pinned, nullptr);
        }
        auto connection = state.container->acquire();
        if (!connection) {
            return tl::unexpected(std::move(connection.error()));
        }
        auto lease = std::make_unique<detail::Lease>(*state.container, std::move(*connection));
        // Fetched before the lease is moved away. It points to the connection itself and stays
        // valid when this object and its lease are moved.
        Connection* raw = &lease->connection();
        return OperationConnection(raw, std::move(lease));
    }

    Connection& operator*() const { return *m_connection; }
    Connection* operator->() const { return m_connection; }

private:
    OperationConnection(Connection* connection, std::unique_ptr<detail::Lease> lease)
        : m_connection(connection), m_lease(std::move(lease)) {}

    Connection* m_connection;
    std::unique_ptr<detail::Lease> m_lease;
};

// Binds field i to parameter firstParameter + i, so the statement must list the columns in the
// order of entity.fields().
tl::expected<void, StoreError> writeRecord(const EntityDescription& entity, const void* record, sqlite3_stmt* statement,
                                           int firstParameter) {
    const auto& fields = entity.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        detail::ParameterSink sink(statement, firstParameter + static_cast<int>(i));
        std::string error;
        if (!entity.writeField(record, i, sink, error)) {
            return tl::unexpected(StoreError{StoreError::Kind::encoding,
                                             "The " + entity.name() + " record cannot be saved: its field " +
                                                 fields[i].name + " cannot be written: " + error + ".",
                                             0});
        }
    }
    return {};
}

// Needs a row selected with the entity's columns text, where column 0 is the key and field i
// stands in column i + 1. If a field cannot be read, those before it have already been
// overwritten.
tl::expected<void, StoreError> readRecord(const ContextState& state, const EntityDescription& entity, void* record,
                                          sqlite3_stmt* statement, std::int64_t row) {
    const auto& fields = entity.fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string error;
        if (!entity.readField(record, i, Cell(statement, static_cast<int>(i) + 1), error)) {
            return tl::unexpected(StoreError{StoreError::Kind::decoding,
                                             "The stored " + entity.name() + " record (row " + std::to_string(row) +
                                                 ") of the store \"" + state.storeName +
                                                 "\" cannot be read: its field " + fields[i].name + ": " + error + ".",
                                             0});
        }
    }
    return {};
}

tl::expected<void, StoreError> runToCompletion(Connection& connection, sqlite3_stmt* statement, std::string_view what) {
    for (;;) {
        auto row = connection.step(statement, what);
        if (!row) {
            return tl::unexpected(std::move(row.error()));
        }
        if (!*row) {
            return {};
        }
    }
}

// The beginning of a save error's description, made only when a save fails.
std::string cannotSave(const ContextState& state, const EntityDescription& entity) {
    return "The " + entity.name() + " record cannot be saved in the store \"" + state.storeName + "\"";
}

// Runs a statement of a save to its end; a failure is described by cannotSave.
tl::expected<void, StoreError> runSaving(const ContextState& state, const EntityDescription& entity,
                                         Connection& connection, sqlite3_stmt* statement) {
    for (;;) {
        // Steps directly instead of through Connection::step, so that the text of the message need
        // not be built for each record that saves well.
        const int code = sqlite3_step(statement);
        if (code == SQLITE_DONE) {
            return {};
        }
        if (code != SQLITE_ROW) {
            return tl::unexpected(connection.error(code, cannotSave(state, entity)));
        }
    }
}

// The new row number goes into provisionalRowid and not into rowid, because the transaction may
// yet be rolled back. finalizeSave() makes it the real one.
tl::expected<void, StoreError> insertRecord(ContextState& state, Connection& connection, ManagedObject& object) {
    const EntityDescription& entity = *object.entity;
    const auto& sql = detail::entitySql(entity);
    // An entity with unique fields uses the form that replaces a clashing row; others use the
    // plain insertion.
    auto statement = connection.prepare(sql.upsertReturning.empty() ? sql.insert : sql.upsertReturning);
    if (!statement) {
        return tl::unexpected(std::move(statement.error()));
    }
    detail::StatementReset reset(*statement);
    if (auto written = writeRecord(entity, object.record(), *statement, 1); !written) {
        return written;
    }
    if (sql.upsertReturning.empty()) {
        if (auto done = runSaving(state, entity, connection, *statement); !done) {
            return done;
        }
        // Valid for the plain insertion alone, which has just added a row on this connection.
        object.provisionalRowid = sqlite3_last_insert_rowid(connection.handle());
        return {};
    }
    // The first step does the work and delivers the row number, whether the record was inserted or
    // took over a stored row. An end without a row means that no number is known, so it is treated
    // as an error.
    const int code = sqlite3_step(*statement);
    if (code == SQLITE_DONE) {
        return tl::unexpected(StoreError{StoreError::Kind::io, cannotSave(state, entity) + ": the store returned no row.", 0});
    }
    if (code != SQLITE_ROW) {
        return tl::unexpected(connection.error(code, cannotSave(state, entity)));
    }
    object.provisionalRowid = sqlite3_column_int64(*statement, 0);
    // The statement has handed out its row but is not finished, so it is run to its end.
    return runSaving(state, entity, connection, *statement);
}

// Writes the fields of an edited record that differ from the values it had
// before its first edit (all of them when those are not known), so indexes
// over unchanged columns are left as they are, and writes nothing when no
// field changed.
tl::expected<void, StoreError> updateRecord(ContextState& state, Connection& connection, ManagedObject& object) {
    const EntityDescription& entity = *object.entity;
    const auto& fields = entity.fields();
    const void* record = object.record();
    const void* original = object.originalRecord();
    std::vector<std::size_t> changed;
    changed.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Without an original there is nothing to compare with, and each field counts as changed.
        if (original == nullptr || !entity.fieldEqual(original, record, i)) {
            changed.push_back(i);
        }
    }
    if (changed.empty()) {
        return {};
    }
    const auto& sql = detail::entitySql(entity);
    std::string partial;
    // With the fields a, b and c and a change in b, the text becomes UPDATE t SET b = ? WHERE _pk
    // = ?, with b as parameter 1 and the key as parameter 2. When all fields changed, the ready
    // text of entitySql() serves.
    if (changed.size() < fields.size()) {
        partial = "UPDATE " + sql.table + " SET ";
        for (std::size_t n = 0; n < changed.size(); ++n) {
            partial += (n == 0 ? "" : ", ") + detail::quoteIdentifier(fields[changed[n]].name) + " = ?";
        }
        partial += " WHERE \"_pk\" = ?";
    }
    auto statement = connection.prepare(partial.empty() ? sql.update : partial);
    if (!statement) {
        return tl::unexpected(std::move(statement.error()));
    }
    detail::StatementReset reset(*statement);
    for (std::size_t n = 0; n < changed.size(); ++n) {
        detail::ParameterSink sink(*statement, static_cast<int>(n) + 1);
        std::string error;
        if (!entity.writeField(record, changed[n], sink, error)) {
            return tl::unexpected(StoreError{StoreError::Kind::encoding,
                                             "The " + entity.name() + " record cannot be saved: its field " +
                                                 fields[changed[n]].name + " cannot be written: " + error + ".",
                                             0});
        }
    }
    // The key follows the changed fields, so its position depends on how many there are. This fits
    // both the partial and the full text.
    sqlite3_bind_int64(*statement, static_cast<int>(changed.size()) + 1, object.rowid);
    return runSaving(state, entity, connection, *statement);
}

// Deleting a row that is already gone succeeds. This happens when a cascade earlier in the same
// flush has removed it.
tl::expected<void, StoreError> deleteRecord(ContextState& state, Connection& connection, ManagedObject& object) {
    const EntityDescription& entity = *object.entity;
    auto statement = connection.prepare(detail::entitySql(entity).remove);
    if (!statement) {
        return tl::unexpected(std::move(statement.error()));
    }
    detail::StatementReset reset(*statement);
    sqlite3_bind_int64(*statement, 1, object.rowid);
    return runToCompletion(connection, *statement,
                           "The " + entity.name() + " record cannot be deleted from the store \"" + state.storeName +
                               "\"");
}

// The statement that writes one batch's records by their key, or why it cannot.
tl::expected<std::string, StoreError> upsertSql(const detail::UpsertBatch& batch) {
    const EntityDescription& entity = *batch.entity;
    // A fault found while the batch was put together is reported here, at the first flush that
    // tries to write it.
    if (!batch.problem.empty()) {
        return tl::unexpected(invalidRequest(batch.problem));
    }
    // Compared as sets, since the order of the key columns does not matter. SQLite would refuse a
    // conflict target without a matching unique index; the check gives a clearer message first.
    const std::set<std::string> key(batch.keyColumns.begin(), batch.keyColumns.end());
    const auto indexes = entity.indexes();
    const bool isUniqueIndex = std::any_of(indexes.begin(), indexes.end(), [&](const IndexDescription& index) {
        return index.unique && std::set<std::string>(index.columns.begin(), index.columns.end()) == key;
    });
    if (key.empty() || !isUniqueIndex) {
        return tl::unexpected(invalidRequest("The record type " + entity.name() +
                                             " has no unique index on the fields its records are written by."));
    }
    const std::set<std::string> kept(batch.keptColumns.begin(), batch.keptColumns.end());
    std::string target;
    for (const std::string& column : batch.keyColumns) {
        target += (target.empty() ? "" : ", ") + detail::quoteIdentifier(column);
    }
    std::string assignments;
    for (const FieldDescription& field : entity.fields()) {
        // Key columns are equal already when a conflict arises, and kept columns hold on to their
        // stored value. With the fields id, name and seen, the key id and seen kept, a conflict
        // updates just name. A record that is new still brings its own value for seen.
        if (key.count(field.name) == 0 && kept.count(field.name) == 0) {
            const std::string column = detail::quoteIdentifier(field.name);
            assignments += (assignments.empty() ? "" : ", ") + column + " = excluded." + column;
        }
    }
    // When no column is left to assign, an existing row stays as it is. SQLite then changes
    // nothing and the update hook does not report the row.
    return detail::entitySql(entity).insert + " ON CONFLICT (" + target + ") DO " +
           (assignments.empty() ? "NOTHING" : "UPDATE SET " + assignments);
}

// Collects, from the connection's update hook, the rows of one table that
// the statements of an upsert batch insert and update.
class UpsertedRows {
public:
    // A connection has room for one update hook, so this replaces any set before and only one such
    // object may be active on a connection. SQLite holds the address of the object, which is why
    // it cannot be copied.
    UpsertedRows(Connection& connection, ContextState& state, const EntityDescription& entity)
        : m_connection(connection), m_state(state), m_entity(entity) {
        sqlite3_update_hook(m_connection.handle(), &UpsertedRows::note, this);
    }
    ~UpsertedRows() { sqlite3_update_hook(m_connection.handle(), nullptr, nullptr); }
    UpsertedRows(const UpsertedRows&) = delete;
    UpsertedRows& operator=(const UpsertedRows&) = delete;

private:
    // SQLite calls this in the middle of a statement, when the connection must not be changed, so
    // it merely records the row. The row number equals the key, as _pk is an integer primary key.
    static void note(void* self, int operation, const char*, const char* table, sqlite3_int64 row) {
        auto& rows = *static_cast<UpsertedRows*>(self);
        // Changes to other tables, such as those a trigger might make, are passed over.
        if (rows.m_entity.name() != table) {
            return;
        }
        if (operation == SQLITE_INSERT) {
            rows.m_state.upsertedInserts.push_back({&rows.m_entity, row});
        } else if (operation == SQLITE_UPDATE) {
            rows.m_state.upsertedUpdates.push_back({&rows.m_entity, row});
        }
    }

    Connection& m_connection;
    ContextState& m_state;
    const EntityDescription& m_entity;
};

// Binds the fields of one record after another to one statement. Texts and
// blobs are copied into a buffer the batch reuses instead of one allocation
// each, and bound from it once the record's fields are all written.
class BatchParameterSink final : public ValueSink {
public:
    explicit BatchParameterSink(sqlite3_stmt* statement) : m_statement(statement) {}

    // Overwrites memory to which the last record's parameters may still point. The statement must
    // not run again before bindPending() has bound the new values.
    void startRecord() {
        m_bytes.clear();
        m_pending.clear();
    }
    void setParameter(int index) { m_index = index; }
    // Call it once the record's fields are all written. Until then the buffer can grow and move,
    // which is why offsets are kept instead of pointers. A text of 2 bytes followed by a blob of 3
    // has the offsets 0 and 2.
    void bindPending() {
        for (const Pending& pending : m_pending) {
            const char* data = m_bytes.data() + pending.offset;
            if (pending.isText) {
                // SQLITE_STATIC means that SQLite makes no copy, so the buffer has to stay
                // unchanged until the statement has run.
                sqlite3_bind_text64(m_statement, pending.index, data, pending.size, SQLITE_STATIC, SQLITE_UTF8);
            } else {
                // A zero-length blob must still be a blob, not NULL.
                sqlite3_bind_blob64(m_statement, pending.index, pending.size == 0 ? "" : data, pending.size,
                                    SQLITE_STATIC);
            }
        }
    }

    // Null and numbers need no memory that must outlive the call, so they are bound at once and do
    // not wait for bindPending().
    void null() override { sqlite3_bind_null(m_statement, m_index); }
    void integer(std::int64_t value) override { sqlite3_bind_int64(m_statement, m_index, value); }
    void real(double value) override { sqlite3_bind_double(m_statement, m_index, value); }
    void text(std::string_view value) override { keep(value, true); }
    void blob(std::string_view value) override { keep(value, false); }

private:
    struct Pending {
        int index;
        bool isText;
        std::size_t offset;
        std::size_t size;
    };
    void keep(std::string_view value, bool isText) {
        // The size of the buffer before the append is where this value will begin, so the entry
        // has to be made first.
        m_pending.push_back({m_index, isText, m_bytes.size(), value.size()});
        m_bytes.append(value);
    }

    sqlite3_stmt* m_statement;
    int m_index = 1;
    std::string m_bytes;
    std::vector<Pending> m_pending;
};

// Writes one batch of upserts, one statement run per record; nothing is read.
tl::expected<void, StoreError> writeUpserts(ContextState& state, Connection& connection,
                                            const detail::UpsertBatch& batch) {
    const EntityDescription& entity = *batch.entity;
    // Batches are queued without a look at the schema, so the record type is checked here.
    if (auto checked = checkEntity(state, entity); !checked) {
        return checked;
    }
    auto sql = upsertSql(batch);
    if (!sql) {
        return tl::unexpected(std::move(sql.error()));
    }
    auto statement = connection.prepare(*sql);
    if (!statement) {
        return tl::unexpected(std::move(statement.error()));
    }
    detail::StatementReset reset(*statement);
    // The hook is active just while this batch is written, so the rows it reports come from these
    // statements.
    UpsertedRows rows(connection, state, entity);
    BatchParameterSink sink(*statement);
    const auto& fields = entity.fields();
    for (std::size_t i = 0; i < batch.size(); ++i) {
        // SQLite refuses to bind to a statement that has been stepped and not reset. The reset
        // also ends its use of the buffer, which the next line empties.
        sqlite3_reset(*statement);
        sink.startRecord();
        for (std::size_t field = 0; field < fields.size(); ++field) {
            sink.setParameter(static_cast<int>(field) + 1);
            std::string error;
            // Records of the batch written before a failure remain in the open transaction. The
            // caller has to roll it back.
            if (!entity.writeField(batch.record(i), field, sink, error)) {
                return tl::unexpected(StoreError{StoreError::Kind::encoding,
                                                 "The " + entity.name() + " record cannot be saved: its field " +
                                                     fields[field].name + " cannot be written: " + error + ".",
                                                 0});
            }
        }
        sink.bindPending();
        if (auto done = runSaving(state, entity, connection, *statement); !done) {
            return done;
        }
    }
    return {};
}

// Applies the delete rules of the record types that link to a record about
// to be deleted: cascades delete the linking records (and what links to them),
// nullify clears their links.
tl::expected<void, StoreError> applyDeleteRules(ContextState& state, Connection& connection,
                                                const EntityDescription& entity, std::int64_t row, int depth) {
    // A linking row is deleted after its own links have been followed, so records that cascade in
    // a circle would be visited without end. The limit turns this into an error: the record itself
    // is at depth 0, depth 64 is still followed and 65 is refused.
    if (depth > 64) {
        return tl::unexpected(invalidRequest("Deleting a " + entity.name() + " record cascades deeper than 64 levels."));
    }
    for (const InverseRelationship& inverse : entity.inverses()) {
        const EntityDescription& source = inverse.source();
        const std::string column = inverse.column();
        // A record type that is not in the schema may have no table here, so its links are passed
        // over.
        if (column.empty() || !state.schema->contains(source)) {
            continue;
        }
        const std::string table = detail::quoteIdentifier(source.name());
        const std::string linkColumn = detail::quoteIdentifier(column);
        // Links are cleared directly in the table. A rule other than nullify is handled as a
        // cascade below.
        if (inverse.rule == DeleteRule::nullify) {
            auto statement = connection.prepare("UPDATE " + table + " SET " + linkColumn + " = NULL WHERE " +
                                                linkColumn + " = ?");
            if (!statement) {
                return tl::unexpected(std::move(statement.error()));
            }
            detail::StatementReset reset(*statement);
            sqlite3_bind_int64(*statement, 1, row);
            if (auto done = runToCompletion(connection, *statement, "The store cannot clear links"); !done) {
                return done;
            }
            continue;
        }
        // The rows are collected before any is deleted. The inner block ends the query first,
        // because the recursion may run the same query and will delete from the table being read.
        std::vector<std::int64_t> linking;
        {
            auto statement = connection.prepare("SELECT \"_pk\" FROM " + table + " WHERE " + linkColumn + " = ?");
            if (!statement) {
                return tl::unexpected(std::move(statement.error()));
            }
            detail::StatementReset reset(*statement);
            sqlite3_bind_int64(*statement, 1, row);
            for (;;) {
                auto found = connection.step(*statement, "The store cannot follow links");
                if (!found) {
                    return tl::unexpected(std::move(found.error()));
                }
                if (!*found) {
                    break;
                }
                linking.push_back(sqlite3_column_int64(*statement, 0));
            }
        }
        for (const std::int64_t linked : linking) {
            // Goes down before deleting, so the rows furthest from the start disappear first.
            if (auto done = applyDeleteRules(state, connection, source, linked, depth + 1); !done) {
                return done;
            }
            auto statement = connection.prepare(detail::entitySql(source).remove);
            if (!statement) {
                return tl::unexpected(std::move(statement.error()));
            }
            detail::StatementReset reset(*statement);
            sqlite3_bind_int64(*statement, 1, linked);
            if (auto done = runToCompletion(connection, *statement, "The store cannot delete linked records"); !done) {
                return done;
            }
            // finalizeSave() needs these rows to report them and to update loaded objects. A row
            // reached by two paths may be entered twice and is sorted out there.
            state.cascaded.push_back({&source, linked});
        }
    }
    return {};
}

// Inserts the pending records that `object` links to before it, so the links
// can be written.
tl::expected<void, StoreError> insertLinkedTargets(ContextState& state, Connection& connection, ManagedObject& object,
                                                   std::vector<const ManagedObject*>& visiting);

tl::expected<void, StoreError> insertWithTargets(ContextState& state, Connection& connection, ManagedObject& object,
                                                 std::vector<const ManagedObject*>& visiting) {
    // A provisional row number shows that this flush has already written the record. A target
    // shared by several new records is therefore inserted once.
    if (object.state != ObjectState::inserted || object.provisionalRowid != 0) {
        return {};
    }
    // The list holds the chain of records now being followed. If a links to b and b back to a, the
    // second arrival at a finds it there. Neither could be written first, since each needs the row
    // of the other.
    if (std::find(visiting.begin(), visiting.end(), &object) != visiting.end()) {
        return tl::unexpected(invalidRequest("New " + object.entity->name() +
                                             " records link to each other in a circle; save one of them first."));
    }
    if (auto checked = checkEntity(state, *object.entity); !checked) {
        return checked;
    }
    visiting.push_back(&object);
    // The link column holds the target's row number, so the target must have one before this
    // record is written.
    if (auto targets = insertLinkedTargets(state, connection, object, visiting); !targets) {
        return targets;
    }
    visiting.pop_back();
    return insertRecord(state, connection, object);
}

tl::expected<void, StoreError> insertLinkedTargets(ContextState& state, Connection& connection, ManagedObject& object,
                                                   std::vector<const ManagedObject*>& visiting) {
    tl::expected<void, StoreError> result;
    object.entity->forEachLinkedObject(object.record(), [&](const std::shared_ptr<ManagedObject>& target) {
        // The callback cannot stop the walk, so after a failure the remaining targets are skipped
        // and the first error is kept. Targets of other contexts are left alone, since their
        // changes are not this context's to write.
        if (result && target->context.lock().get() == &state) {
            result = insertWithTargets(state, connection, *target, visiting);
        }
    });
    return result;
}

// Writes the context's changes into the open transaction: deletions first (so
// a record can be replaced by a new one with the same unique value), then
// edits, then insertions in the order they were made, each after the new
// records it links to.
tl::expected<void, StoreError> flush(ContextState& state, Connection& connection) {
    // Drops what an earlier flush may have left, so finalizeSave() reports the rows of this one
    // alone. If a step below fails, the earlier writes stay in the transaction; the caller must
    // abandon it and call clearProvisional().
    state.cascaded.clear();
    state.upsertedInserts.clear();
    state.upsertedUpdates.clear();
    std::vector<const ManagedObject*> visiting;
    for (const auto& object : state.deleted) {
        if (object->state == ObjectState::deleted) {
            if (auto checked = checkEntity(state, *object->entity); !checked) {
                return checked;
            }
            // The linking rows are found through their link to this row, so the rules are applied
            // before the record itself goes.
            if (auto rules = applyDeleteRules(state, connection, *object->entity, object->rowid, 0); !rules) {
                return rules;
            }
            if (auto done = deleteRecord(state, connection, *object); !done) {
                return done;
            }
        }
    }
    for (const auto& object : state.updated) {
        // A record that was edited and then deleted is still in this list, but its state has moved
        // on and it must not be updated.
        if (object->state == ObjectState::updated) {
            if (auto checked = checkEntity(state, *object->entity); !checked) {
                return checked;
            }
            // An edit may have linked the record to a new one, which needs a row before the link
            // can be stored.
            if (auto targets = insertLinkedTargets(state, connection, *object, visiting); !targets) {
                return targets;
            }
            if (auto done = updateRecord(state, connection, *object); !done) {
                return done;
            }
        }
    }
    for (const auto& object : state.inserted) {
        // Records already written as the target of another are skipped inside.
        if (auto done = insertWithTargets(state, connection, *object, visiting); !done) {
            return done;
        }
    }
    // Batches go last, so a batch record with the same key as a record inserted above meets the
    // row that is already there.
    for (const auto& batch : state.upserts) {
        if (auto done = writeUpserts(state, connection, *batch); !done) {
            return done;
        }
    }
    return {};
}

// Takes back the traces of a flush that was not committed. If the provisional numbers stayed, the
// next flush would take these records for written and leave them out. The upsert batches stay
// queued.
void clearProvisional(ContextState& state) {
    for (const auto& object : state.inserted) {
        object->provisionalRowid = 0;
    }
    state.cascaded.clear();
    state.upsertedInserts.clear();
    state.upsertedUpdates.clear();
}

// The lists keep entries whose objects have moved on, such as an edited record that was later
// deleted, so the state decides and not the length of a list.
bool hasPendingChanges(const ContextState& state) {
    const auto pending = [](const auto& objects, ObjectState wanted) {
        return std::any_of(objects.begin(), objects.end(), [&](const auto& object) { return object->state == wanted; });
    };
    return pending(state.inserted, ObjectState::inserted) || pending(state.updated, ObjectState::updated) ||
           pending(state.deleted, ObjectState::deleted) || !state.upserts.empty();
}

// Identity entries are weak and stay behind when their objects die. Sweeping at a growing
// threshold keeps the cost per fetch low: with 3000 live entries the next sweep comes at 6000,
// with 100 it comes at 1024.
void pruneIdentity(ContextState& state) {
    if (state.identity.size() < state.identityPruneAt) {
        return;
    }
    for (auto it = state.identity.begin(); it != state.identity.end();) {
        it = it->second.expired() ? state.identity.erase(it) : std::next(it);
    }
    state.identityPruneAt = std::max<std::size_t>(1024, state.identity.size() * 2);
}

// Marks what a committed transaction made permanent and reports it.
ChangeSet finalizeSave(ContextState& state) {
    std::map<std::string, EntityChanges> byEntity;
    const auto changesOf = [&](const ManagedObject& object) -> EntityChanges& {
        auto& changes = byEntity[object.entity->name()];
        changes.entityName = object.entity->name();
        return changes;
    };
    // A record deleted by hand and reached by a cascade as well is reported once.
    std::set<std::pair<const EntityDescription*, std::int64_t>> deletedRows;
    for (const auto& object : state.deleted) {
        if (object->state == ObjectState::deleted && deletedRows.insert({object->entity, object->rowid}).second) {
            state.identity.erase({object->entity, object->rowid});
            changesOf(*object).deleted.push_back(object->rowid);
            object->dropOriginal();
            // Without a context, later edits to the object are no longer tracked.
            object->context.reset();
        }
    }
    for (const auto& key : state.cascaded) {
        if (!deletedRows.insert({key.entity, key.row}).second) {
            continue;
        }
        if (const auto found = state.identity.find(key); found != state.identity.end()) {
            if (const auto object = found->second.lock()) {
                // Done before the loop over edited records, so a record that was edited and then
                // lost to a cascade is reported as deleted and not as updated.
                object->state = ObjectState::deleted;
                object->dropOriginal();
                object->context.reset();
            }
            state.identity.erase(found);
        }
        auto& changes = byEntity[key.entity->name()];
        changes.entityName = key.entity->name();
        changes.deleted.push_back(key.row);
    }
    state.cascaded.clear();
    for (const auto& object : state.updated) {
        // Also covers an edited record whose fields turned out equal to the old ones: nothing was
        // written for it, yet it is reported.
        if (object->state == ObjectState::updated) {
            object->dropOriginal();
            object->state = ObjectState::clean;
            changesOf(*object).updated.push_back(object->rowid);
        }
    }
    for (const auto& object : state.inserted) {
        if (object->state == ObjectState::inserted) {
            // From here on the record is known by its real row, and sameRecord() and the identity
            // map can find it.
            object->rowid = object->provisionalRowid;
            object->provisionalRowid = 0;
            object->state = ObjectState::clean;
            auto& slot = state.identity[{object->entity, object->rowid}];
            // The row of the stored record lives on with the new values. The older object lets go
            // of it, so that two objects in this context do not stand for one row.
            if (const auto previous = slot.lock(); previous && previous != object) {
                // A unique value made this insertion take the place of a stored record.
                previous->state = ObjectState::detached;
                previous->context.reset();
            }
            slot = object;
            changesOf(*object).inserted.push_back(object->rowid);
        }
    }
    // A key written twice in one save reports its row once.
    std::set<std::pair<const EntityDescription*, std::int64_t>> upserted;
    // Insertions are gone through first. A key that a batch inserted and then updated is therefore
    // reported as inserted.
    for (const auto& key : state.upsertedInserts) {
        if (upserted.insert({key.entity, key.row}).second) {
            auto& changes = byEntity[key.entity->name()];
            changes.entityName = key.entity->name();
            changes.inserted.push_back(key.row);
        }
    }
    for (const auto& key : state.upsertedUpdates) {
        if (upserted.insert({key.entity, key.row}).second) {
            auto& changes = byEntity[key.entity->name()];
            changes.entityName = key.entity->name();
            changes.updated.push_back(key.row);
        }
    }
    state.upsertedInserts.clear();
    state.upsertedUpdates.clear();
    state.upserts.clear();
    state.inserted.clear();
    state.updated.clear();
    state.deleted.clear();
    ChangeSet changes;
    // The map is sorted, so the change set lists the record types in order of their names.
    for (auto& [name, entityChanges] : byEntity) {
        changes.entities.push_back(std::move(entityChanges));
    }
    return changes;
}

// A statement and the values for its question marks. The two must grow together, as the n-th value
// belongs to the n-th mark.
struct Query {
    std::string sql;
    std::vector<SqlValue> parameters;
};

// Appends the condition of a node and, by recursion, of its children. Values become parameters and
// do not enter the SQL text. After an error the query is half built and has to be dropped.
tl::expected<void, StoreError> appendCondition(const EntityDescription& entity, const PredicateNode& node,
                                               Query& query) {
    using Kind = PredicateNode::Kind;
    if (node.kind == Kind::invalid) {
        return tl::unexpected(invalidRequest(node.problem));
    }
    // The kinds that join other conditions, and the one that is always true, name no column. For
    // the rest an unknown column is refused here, before SQLite sees it.
    if (node.kind != Kind::always && node.kind != Kind::conjunction && node.kind != Kind::disjunction &&
        node.kind != Kind::negation && !entity.fieldIndex(node.column)) {
        return tl::unexpected(invalidRequest("The record type " + entity.name() + " has no field " + node.column + "."));
    }
    const std::string column = detail::quoteIdentifier(node.column);
    switch (node.kind) {
    case Kind::always: query.sql += "1"; return {};
    case Kind::invalid: return {};
    case Kind::comparison: {
        // The position in this table is the numeric value of node.op, so the order must follow
        // that enumeration. IS NOT counts an empty field as different from a value, where SQL's <>
        // would leave such rows out.
        static constexpr const char* operators[] = {" = ?", " IS NOT ?", " < ?", " <= ?", " > ?", " >= ?"};
        query.sql += column + operators[static_cast<int>(node.op)];
        // A link is compared by the row its target has at this moment. That is why queries with
        // predicates are built after the flush, when new records have their provisional rows.
        // Without a live target the first value is used, and there must be one.
        if (const auto target = node.linkTarget.lock()) {
            query.parameters.emplace_back(detail::currentRow(*target)); // 0 matches no row
        } else {
            query.parameters.push_back(node.values.front());
        }
        return {};
    }
    case Kind::isNull: query.sql += column + " IS NULL"; return {};
    case Kind::isNotNull: query.sql += column + " IS NOT NULL"; return {};
    case Kind::in:
        // An empty list matches no row, so a constant false stands in for it.
        if (node.values.empty()) {
            query.sql += "0";
            return {};
        }
        query.sql += column + " IN (";
        for (std::size_t i = 0; i < node.values.size(); ++i) {
            query.sql += i == 0 ? "?" : ", ?";
            query.parameters.push_back(node.values[i]);
        }
        query.sql += ")";
        return {};
    case Kind::contains:
        // instr() compares letter case exactly and gives no meaning to % or _, unlike LIKE.
        query.sql += "instr(" + column + ", ?) > 0";
        query.parameters.push_back(node.values.front());
        return {};
    case Kind::conjunction:
    case Kind::disjunction: {
        // The brackets keep nested conditions apart: a AND (b OR c) would otherwise be read as (a
        // AND b) OR c.
        query.sql += "(";
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            if (i > 0) {
                query.sql += node.kind == Kind::conjunction ? " AND " : " OR ";
            }
            if (auto appended = appendCondition(entity, *node.children[i], query); !appended) {
                return appended;
            }
        }
        query.sql += ")";
        return {};
    }
    case Kind::negation:
        // In SQL the negation of an unknown result is unknown too, so a row whose field is empty
        // does not match NOT (x < 5).
        query.sql += "NOT (";
        if (auto appended = appendCondition(entity, *node.children.front(), query); !appended) {
            return appended;
        }
        query.sql += ")";
        return {};
    }
    return {};
}

// The selection is either a column list or count(*). A count gets neither order nor limit, so
// those arguments have no effect on it.
tl::expected<Query, StoreError> buildQuery(const std::string& selection, const EntityDescription& entity,
                                           const std::shared_ptr<const PredicateNode>& predicate,
                                           const std::vector<SortDescriptor>& sort, std::optional<std::int64_t> limit,
                                           std::int64_t offset, std::optional<std::int64_t> row = std::nullopt) {
    Query query;
    query.sql = "SELECT " + selection + " FROM " + detail::quoteIdentifier(entity.name());
    const bool filtered = (predicate && predicate->kind != PredicateNode::Kind::always) || row;
    if (filtered) {
        query.sql += " WHERE ";
        if (row) {
            // The row's mark comes first in the text, so its value has to be the first parameter.
            query.sql += "\"_pk\" = ?";
            query.parameters.emplace_back(*row);
        }
        if (predicate && predicate->kind != PredicateNode::Kind::always) {
            if (row) {
                query.sql += " AND ";
            }
            if (auto appended = appendCondition(entity, *predicate, query); !appended) {
                return tl::unexpected(std::move(appended.error()));
            }
        }
    }
    if (selection != "count(*)") {
        query.sql += " ORDER BY ";
        // The key as last sort term makes the order complete, so pages cut with limit and offset
        // do not overlap among equal values. It follows the direction of the last descriptor:
        // sorting by date in reverse ends in date DESC, _pk DESC. An index on that column can then
        // be read in one direction.
        SortOrder tieOrder = SortOrder::forward;
        for (const SortDescriptor& descriptor : sort) {
            if (!descriptor.problem.empty()) {
                return tl::unexpected(invalidRequest(descriptor.problem));
            }
            if (!entity.fieldIndex(descriptor.column)) {
                return tl::unexpected(
                    invalidRequest("The record type " + entity.name() + " has no field " + descriptor.column + "."));
            }
            query.sql += detail::quoteIdentifier(descriptor.column);
            if (descriptor.comparison == SortComparison::localizedStandard) {
                query.sql += " COLLATE " + std::string(detail::localizedCollation);
            }
            query.sql += descriptor.order == SortOrder::reverse ? " DESC, " : " ASC, ";
            tieOrder = descriptor.order;
        }
        query.sql += tieOrder == SortOrder::reverse ? "\"_pk\" DESC" : "\"_pk\" ASC";
        if (limit || offset > 0) {
            query.sql += " LIMIT ? OFFSET ?";
            // SQLite allows OFFSET only after LIMIT and reads a negative limit as none. An offset
            // of 20 without a limit becomes LIMIT -1 OFFSET 20, while a negative limit from the
            // caller is raised to 0 and returns nothing.
            query.parameters.emplace_back(limit ? std::max<std::int64_t>(*limit, 0) : std::int64_t{-1});
            query.parameters.emplace_back(std::max<std::int64_t>(offset, 0));
        }
    }
    return query;
}

tl::expected<sqlite3_stmt*, StoreError> prepareQuery(Connection& connection, const Query& query) {
    auto statement = connection.prepare(query.sql);
    if (!statement) {
        return statement;
    }
    for (std::size_t i = 0; i < query.parameters.size(); ++i) {
        // SQLite counts parameters from 1.
        detail::bindValue(*statement, static_cast<int>(i) + 1, query.parameters[i]);
    }
    return statement;
}

// Runs `work` against the store as this context sees it: when the context
// holds changes, they are written into a transaction that is rolled back once
// the work has read what it needs.
template <typename Work>
auto withContextView(ContextState& state, Work&& work) -> decltype(work(std::declval<Connection&>())) {
    auto connection = OperationConnection::take(state);
    if (!connection) {
        return tl::unexpected(std::move(connection.error()));
    }
    // Without unsaved changes the stored data is already the context's view, and the cost of
    // writing and undoing is saved.
    if (!hasPendingChanges(state)) {
        return work(**connection);
    }
    auto transaction = detail::Transaction::begin(**connection);
    if (!transaction) {
        return tl::unexpected(std::move(transaction.error()));
    }
    // The changes are written anew for each read made while some are pending. A read can thus fail
    // for the reasons a save can, such as a field that cannot be written.
    auto flushed = flush(state, **connection);
    if (!flushed) {
        clearProvisional(state);
        return tl::unexpected(std::move(flushed.error()));
    }
    // The result must hold what was read and not depend on the connection, for the rows are undone
    // right after it.
    auto result = work(**connection);
    transaction->rollback();
    // Cleared after the work, which still needs the provisional rows to recognise new records.
    clearProvisional(state);
    return result;
}

} // namespace

Context::Context(const Container& container) : m_state(std::make_shared<ContextState>()) {
    m_state->container = container.state();
    m_state->containerId = container.identifier();
    // A plain pointer into the container's state. The shared pointer stored above keeps that state
    // alive for as long as it is used.
    m_state->schema = &container.state()->schema;
    m_state->storeName = container.configuration().name;
    m_state->allowsSave = container.configuration().allowsSave;
}

Context::Context(std::shared_ptr<detail::ContextState> state) : m_state(std::move(state)) {}

// Gives 0 for a context that was moved away; containers count from 1.
std::uint64_t Context::containerIdentifier() const { return m_state ? m_state->containerId : 0; }

Context::~Context() = default;
Context::Context(Context&& other) noexcept = default;
Context& Context::operator=(Context&& other) noexcept = default;

// Only notes the record; the row is made at save. The context must not have been moved away. A
// record passed twice stands twice in the list but is written once, since flush() skips one that
// has a provisional row.
void Context::insertObject(const std::shared_ptr<ManagedObject>& object) {
    object->context = m_state;
    object->containerId = m_state->containerId;
    object->state = ObjectState::inserted;
    m_state->inserted.push_back(object);
}

void Context::removeObject(const std::shared_ptr<ManagedObject>& object) {
    // A record of another context, or one that no longer belongs to any, is left as it is.
    if (object->context.lock() != m_state) {
        return;
    }
    switch (object->state) {
    // The store does not know this record yet, so it is simply forgotten and there is nothing to
    // delete later.
    case ObjectState::inserted:
        object->state = ObjectState::detached;
        object->context.reset();
        std::erase(m_state->inserted, object);
        break;
    case ObjectState::clean:
    case ObjectState::updated:
        object->state = ObjectState::deleted;
        // The row is deleted at the next save. An edited record also stays in the updated list,
        // where its new state makes flush() pass it over.
        m_state->deleted.push_back(object);
        break;
    case ObjectState::deleted:
    case ObjectState::detached:
        break;
    }
}

bool Context::hasChanges() const { return m_state && hasPendingChanges(*m_state); }

// Writes all pending changes or none. After a failure the objects keep their states and the lists
// their entries, so the caller can correct the cause and save again, or call rollback().
tl::expected<void, StoreError> Context::save() {
    if (!m_state) {
        return tl::unexpected(invalidRequest("This context was moved away."));
    }
    ContextState& state = *m_state;
    // Comes before the test for permission, so saving without changes succeeds in a read-only
    // store too. Entries that have lost their meaning are dropped here.
    if (!hasPendingChanges(state)) {
        state.inserted.clear();
        state.updated.clear();
        state.deleted.clear();
        return {};
    }
    if (!state.allowsSave) {
        return tl::unexpected(StoreError{StoreError::Kind::readOnly,
                                         "The store \"" + state.storeName +
                                             "\" was opened without saving allowed, so the changes were not saved.",
                                         0});
    }
    // Declared outside the block so that the connection is given up before the observers run. An
    // observer that reads or saves in turn then does not find this save still holding it.
    ChangeSet changes;
    {
        auto connection = OperationConnection::take(state);
        if (!connection) {
            return tl::unexpected(std::move(connection.error()));
        }
        auto transaction = detail::Transaction::begin(**connection);
        if (!transaction) {
            return tl::unexpected(std::move(transaction.error()));
        }
        if (auto flushed = flush(state, **connection); !flushed) {
            transaction->rollback();
            clearProvisional(state);
            return flushed;
        }
        if (auto committed = transaction->commit(); !committed) {
            clearProvisional(state);
            return committed;
        }
        // Follows the commit directly, so the objects are not marked as saved while the writing
        // could still fail.
        changes = finalizeSave(state);
    }
    // A migration's context has no container and tells nobody. The change set can also be empty,
    // as when a batch finds its rows present and has nothing to assign.
    if (state.container && !changes.isEmpty()) {
        state.container->notify(changes);
    }
    return {};
}

// Works on the objects in memory alone, because the changes have not been committed to the store.
void Context::rollback() {
    if (!m_state) {
        return;
    }
    ContextState& state = *m_state;
    for (const auto& object : state.inserted) {
        if (object->state == ObjectState::inserted) {
            object->state = ObjectState::detached;
            object->context.reset();
        }
    }
    // A record that was edited and then deleted stands in both lists. The first pass restores it
    // and marks it clean, so the second leaves it alone.
    for (const auto* list : {&state.updated, &state.deleted}) {
        for (const auto& object : *list) {
            if (object->state == ObjectState::updated || object->state == ObjectState::deleted) {
                object->restoreOriginal();
                object->state = ObjectState::clean;
            }
        }
    }
    state.inserted.clear();
    state.updated.clear();
    state.deleted.clear();
    // Queued batches are changes of the context as well and are dropped with the rest.
    state.upserts.clear();
}

// Returns one object per matching row, and the same object for the same row as long as somebody
// holds it. Matching and sorting are done by SQLite on the flushed view, so unsaved changes count.
tl::expected<std::vector<std::shared_ptr<ManagedObject>>, StoreError>
Context::fetchObjects(const EntityDescription& entity, const std::shared_ptr<const PredicateNode>& predicate,
                      const std::vector<SortDescriptor>& sort, std::optional<std::int64_t> limit, std::int64_t offset) {
    using Result = tl::expected<std::vector<std::shared_ptr<ManagedObject>>, StoreError>;
    if (!m_state) {
        return tl::unexpected(invalidRequest("This context was moved away."));
    }
    ContextState& state = *m_state;
    if (auto checked = checkEntity(state, entity); !checked) {
        return tl::unexpected(std::move(checked.error()));
    }
    // Done before the query, while no reference into the identity map is held.
    pruneIdentity(state);
    return withContextView(state, [&](Connection& connection) -> Result {
        // Built here, after the context's changes are written, so links to
        // records inserted here compare by the rows they were given.
        auto query = buildQuery(detail::entitySql(entity).columns, entity, predicate, sort, limit, offset);
        if (!query) {
            return tl::unexpected(std::move(query.error()));
        }
        // New records have no entry in the identity map yet. This table leads from their
        // provisional rows back to the pending objects; without it a second object would be made
        // for each, under a row number that is about to be undone.
        std::unordered_map<std::int64_t, std::shared_ptr<ManagedObject>> provisional;
        for (const auto& object : state.inserted) {
            if (object->state == ObjectState::inserted && object->entity == &entity && object->provisionalRowid != 0) {
                provisional.emplace(object->provisionalRowid, object);
            }
        }
        auto statement = prepareQuery(connection, *query);
        if (!statement) {
            return tl::unexpected(std::move(statement.error()));
        }
        detail::StatementReset reset(*statement);
        std::vector<std::shared_ptr<ManagedObject>> objects;
        const std::string what = "The store \"" + state.storeName + "\" cannot be read";
        for (;;) {
            auto row = connection.step(*statement, what);
            if (!row) {
                return tl::unexpected(std::move(row.error()));
            }
            if (!*row) {
                break;
            }
            const std::int64_t rowid = sqlite3_column_int64(*statement, 0);
            // Looked up before the identity map: when an insertion takes over a stored row, the
            // new object stands for it.
            if (const auto found = provisional.find(rowid); found != provisional.end()) {
                objects.push_back(found->second);
                continue;
            }
            auto& slot = state.identity[{&entity, rowid}];
            std::shared_ptr<ManagedObject> object = slot.lock();
            if (object && object->state != ObjectState::clean) {
                objects.push_back(std::move(object)); // its unsaved values are the context's view
                continue;
            }
            // The object is entered before its fields are read, and the slot holds it weakly, so
            // the caller's pointers decide how long it lives.
            if (!object) {
                object = entity.makeObject();
                object->rowid = rowid;
                object->containerId = state.containerId;
                object->state = ObjectState::clean;
                object->context = m_state;
                slot = object;
            }
            // A clean object that is already loaded is filled again from the row, so a fetch
            // brings in what other contexts have saved. One unreadable record makes the whole
            // fetch fail.
            if (auto read = readRecord(state, entity, object->record(), *statement, rowid); !read) {
                return tl::unexpected(std::move(read.error()));
            }
            objects.push_back(std::move(object));
        }
        return objects;
    });
}

// A null pointer means that there is no such record, while an error means that the store could not
// answer.
tl::expected<std::shared_ptr<ManagedObject>, StoreError> Context::fetchObject(const EntityDescription& entity,
                                                                              const PersistentIdentifier& identifier) {
    if (!m_state) {
        return tl::unexpected(invalidRequest("This context was moved away."));
    }
    // The identifier must belong to this very opening of the store and to this record type.
    // Otherwise the row number could hit an unrelated record.
    if (identifier.containerId != m_state->containerId || identifier.entity != &entity || !identifier.isValid()) {
        return std::shared_ptr<ManagedObject>();
    }
    const auto key = detail::ObjectKey{&entity, identifier.row};
    if (const auto found = m_state->identity.find(key); found != m_state->identity.end()) {
        // A loaded record with unsaved changes is answered from memory without a query. One marked
        // as deleted is reported as missing, although its row still exists.
        if (auto object = found->second.lock(); object && object->state != ObjectState::clean) {
            return object->state == ObjectState::deleted ? std::shared_ptr<ManagedObject>() : object;
        }
    }
    // Fetching by row goes through the general path with a row condition.
    if (auto checked = checkEntity(*m_state, entity); !checked) {
        return tl::unexpected(std::move(checked.error()));
    }
    // Can be built before the changes are written, because it has no predicate and so no link to a
    // record that still lacks a row.
    auto query = buildQuery(detail::entitySql(entity).columns, entity, nullptr, {}, std::nullopt, 0, identifier.row);
    if (!query) {
        return tl::unexpected(std::move(query.error()));
    }
    ContextState& state = *m_state;
    using Result = tl::expected<std::shared_ptr<ManagedObject>, StoreError>;
    return withContextView(state, [&](Connection& connection) -> Result {
        auto statement = prepareQuery(connection, *query);
        if (!statement) {
            return tl::unexpected(std::move(statement.error()));
        }
        detail::StatementReset reset(*statement);
        // One step is enough, as the key selects at most one row.
        auto row = connection.step(*statement, "The store \"" + state.storeName + "\" cannot be read");
        if (!row) {
            return tl::unexpected(std::move(row.error()));
        }
        if (!*row) {
            return std::shared_ptr<ManagedObject>();
        }
        auto& slot = state.identity[key];
        std::shared_ptr<ManagedObject> object = slot.lock();
        if (!object) {
            object = entity.makeObject();
            object->rowid = identifier.row;
            object->containerId = state.containerId;
            object->state = ObjectState::clean;
            object->context = m_state;
            slot = object;
        }
        if (auto read = readRecord(state, entity, object->record(), *statement, identifier.row); !read) {
            return tl::unexpected(std::move(read.error()));
        }
        return object;
    });
}

// Counts in the context's view: new records are included and deleted ones are not. No objects are
// made.
tl::expected<std::int64_t, StoreError> Context::countObjects(const EntityDescription& entity,
                                                             const std::shared_ptr<const PredicateNode>& predicate) {
    if (!m_state) {
        return tl::unexpected(invalidRequest("This context was moved away."));
    }
    ContextState& state = *m_state;
    if (auto checked = checkEntity(state, entity); !checked) {
        return tl::unexpected(std::move(checked.error()));
    }
    using Result = tl::expected<std::int64_t, StoreError>;
    return withContextView(state, [&](Connection& connection) -> Result {
        // Built after the flush, so that a predicate linking to a new record compares with its
        // provisional row.
        auto query = buildQuery("count(*)", entity, predicate, {}, std::nullopt, 0);
        if (!query) {
            return tl::unexpected(std::move(query.error()));
        }
        auto statement = prepareQuery(connection, *query);
        if (!statement) {
            return tl::unexpected(std::move(statement.error()));
        }
        detail::StatementReset reset(*statement);
        auto row = connection.step(*statement, "The store \"" + state.storeName + "\" cannot be read");
        if (!row) {
            return tl::unexpected(std::move(row.error()));
        }
        return *row ? sqlite3_column_int64(*statement, 0) : std::int64_t{0};
    });
}

// Describes how SQLite would run the same query that fetchObjects() builds, without running it.
// Pending changes are not written first, so a link to an unsaved record has no provisional row to
// compare with.
tl::expected<std::string, StoreError> Context::explainFetch(const EntityDescription& entity,
                                                            const std::shared_ptr<const PredicateNode>& predicate,
                                                            const std::vector<SortDescriptor>& sort,
                                                            std::optional<std::int64_t> limit, std::int64_t offset) {
    if (!m_state) {
        return tl::unexpected(invalidRequest("This context was moved away."));
    }
    if (auto checked = checkEntity(*m_state, entity); !checked) {
        return tl::unexpected(std::move(checked.error()));
    }
    auto query = buildQuery(detail::entitySql(entity).columns, entity, predicate, sort, limit, offset);
    if (!query) {
        return tl::unexpected(std::move(query.error()));
    }
    query->sql = "EXPLAIN QUERY PLAN " + query->sql;
    auto connection = OperationConnection::take(*m_state);
    if (!connection) {
        return tl::unexpected(std::move(connection.error()));
    }
    auto statement = prepareQuery(**connection, *query);
    if (!statement) {
        return tl::unexpected(std::move(statement.error()));
    }
    detail::StatementReset reset(*statement);
    std::string plan;
    for (;;) {
        auto row = (*connection)->step(*statement, "The store cannot explain a query");
        if (!row) {
            return tl::unexpected(std::move(row.error()));
        }
        if (!*row) {
            break;
        }
        if (!plan.empty()) {
            plan += "\n";
        }
        // The fourth column of a plan row holds its readable text. The lines are joined in
        // SQLite's order, without the nesting that the first columns describe.
        plan += Cell(*statement, 3).text();
    }
    return plan;
}

// Ties a context to the connection of a running migration. The container stays empty, so saves do
// not notify observers. Connection and schema are held by plain pointers and must outlive the
// context, as they do in migrate().
Context detail::ContextAccess::migrationContext(Connection& connection, const Schema& schema, std::uint64_t containerId,
                                                std::string storeName) {
    auto state = std::make_shared<ContextState>();
    state->pinned = &connection;
    state->schema = &schema;
    state->containerId = containerId;
    state->storeName = std::move(storeName);
    return Context(std::move(state));
}

const std::shared_ptr<detail::ContextState>& detail::ContextAccess::state(const Context& context) {
    return context.m_state;
}

// Puts a batch in line without checking it; faults show up when it is flushed by a save or a read.
// For a context that was moved away the batch is dropped.
void detail::queueUpsert(Context& context, std::unique_ptr<UpsertBatch> batch) {
    if (const auto& state = ContextAccess::state(context)) {
        state->upserts.push_back(std::move(batch));
    }
}

} // namespace ObjectStore
