// The shared state behind containers and contexts. Internal to the library.
#pragma once

#include "platform/ObjectStore/ChangeSet.h"
#include "platform/ObjectStore/Configuration.h"
#include "platform/ObjectStore/Context.h"
#include "platform/ObjectStore/Schema.h"
#include "platform/ObjectStore/Upsert.h"
#include "platform/ObjectStore/detail/Sqlite.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ObjectStore::detail {

struct ContainerState {
    ContainerState(std::uint64_t identifier, Schema storeSchema, Configuration storeConfiguration)
        : id(identifier), schema(std::move(storeSchema)), configuration(std::move(storeConfiguration)) {}

    const std::uint64_t id;
    const Schema schema;
    const Configuration configuration;
    std::string location; // file path or SQLite URI
    bool isUri = false;

    // Keeps an in-memory database alive while the container lives.
    std::unique_ptr<Connection> keeper;

    std::mutex poolMutex;
    std::vector<std::unique_ptr<Connection>> idle;

    std::mutex observerMutex;
    std::map<std::uint64_t, std::shared_ptr<std::function<void(const ChangeSet&)>>> observers;
    std::uint64_t nextObserver = 1;

    tl::expected<std::unique_ptr<Connection>, StoreError> acquire();
    void release(std::unique_ptr<Connection> connection);
    void notify(const ChangeSet& changes);
};

// A pooled connection for the length of one operation.
class Lease {
public:
    Lease(ContainerState& container, std::unique_ptr<Connection> connection)
        : m_container(&container), m_connection(std::move(connection)) {}
    ~Lease() {
        if (m_connection) {
            m_container->release(std::move(m_connection));
        }
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Connection& connection() const { return *m_connection; }

private:
    ContainerState* m_container;
    std::unique_ptr<Connection> m_connection;
};

struct ObjectKey {
    const EntityDescription* entity;
    std::int64_t row;
    bool operator==(const ObjectKey&) const = default;
};

struct ObjectKeyHash {
    std::size_t operator()(const ObjectKey& key) const noexcept {
        return std::hash<const void*>{}(key.entity) ^ (std::hash<std::int64_t>{}(key.row) * 31);
    }
};

struct ContextState : std::enable_shared_from_this<ContextState> {
    // Null for the context of a migration, which works on `pinned`.
    std::shared_ptr<ContainerState> container;
    std::uint64_t containerId = 0;
    const Schema* schema = nullptr;
    std::string storeName;
    bool allowsSave = true;
    Connection* pinned = nullptr;

    std::vector<std::shared_ptr<ManagedObject>> inserted;
    std::vector<std::shared_ptr<ManagedObject>> updated;
    std::vector<std::shared_ptr<ManagedObject>> deleted;
    std::unordered_map<ObjectKey, std::weak_ptr<ManagedObject>, ObjectKeyHash> identity;
    // Rows deleted by a cascade in the transaction being written.
    std::vector<ObjectKey> cascaded;
    // Records to write by their key (Upsert.h), and the rows the transaction
    // being written inserted and updated for them.
    std::vector<std::unique_ptr<UpsertBatch>> upserts;
    std::vector<ObjectKey> upsertedInserts;
    std::vector<ObjectKey> upsertedUpdates;
    std::size_t identityPruneAt = 1024;
};

struct ContextAccess {
    // A context working inside an open migration transaction.
    static Context migrationContext(Connection& connection, const Schema& schema, std::uint64_t containerId,
                                    std::string storeName);
    // The context's state; null for a context that was moved away.
    static const std::shared_ptr<ContextState>& state(const Context& context);
};

// The SQL of one record type, built once per description.
struct EntitySql {
    std::string table;
    std::string columns; // "_pk", then every field, quoted and comma-separated
    std::string insert;
    std::string update;
    std::string remove;
    std::string upsertReturning; // empty without unique fields
};

const EntitySql& entitySql(const EntityDescription& entity);
std::string createTableSql(const EntityDescription& entity);
std::string addColumnSql(const EntityDescription& entity, const FieldDescription& field);
std::string createIndexSql(const EntityDescription& entity, const IndexDescription& index);

} // namespace ObjectStore::detail
