// How a store written at an older schema version is carried to the current
// one. A plan lists the schemas the store has had, oldest first, and the
// stages between consecutive versions:
//
//     ObjectStore::MigrationPlan plan{
//         {schemaV2, schemaV3, schemaV4},
//         {ObjectStore::MigrationStage::lightweight(schemaV2, schemaV3),
//          ObjectStore::MigrationStage::lightweight(schemaV3, schemaV4)}};
//
// Opening runs, in order, the stages from the stored version to the current
// one, all in one transaction: the store is either fully migrated or left as
// it was. A lightweight stage creates the tables of record types the newer
// schema adds and the columns of fields the record types gained (existing rows
// take the default record's value) and keeps every record. A custom stage runs
// code around that: willMigrate before, with plain SQL on the old layout;
// didMigrate after, with a context on the new schema. What a stage's code
// changes is saved with the migration; an error it returns fails the open.
//
// Without a plan, a store of another version is brought to the current one by
// the same additive changes as a lightweight stage, unless it is newer.
#pragma once

#include "platform/ObjectStore/Schema.h"
#include "platform/ObjectStore/StoreError.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ObjectStore {

class Context;

namespace detail {
class Connection;
}

// Plain SQL on the store while a migration runs, inside its transaction.
class MigrationDatabase {
public:
    explicit MigrationDatabase(detail::Connection& connection) : m_connection(connection) {}

    tl::expected<void, StoreError> execute(std::string_view sql);
    // The first column of the first row, as an integer; nothing when no row.
    tl::expected<std::optional<std::int64_t>, StoreError> queryInteger(std::string_view sql);
    bool hasTable(std::string_view name);

private:
    detail::Connection& m_connection;
};

class MigrationStage {
public:
    using WillMigrate = std::function<tl::expected<void, StoreError>(MigrationDatabase&)>;
    using DidMigrate = std::function<tl::expected<void, StoreError>(Context&)>;

    static MigrationStage lightweight(Schema from, Schema to) {
        return MigrationStage(std::move(from), std::move(to), {}, {});
    }
    static MigrationStage custom(Schema from, Schema to, WillMigrate willMigrate, DidMigrate didMigrate) {
        return MigrationStage(std::move(from), std::move(to), std::move(willMigrate), std::move(didMigrate));
    }

    const Schema& from() const { return m_from; }
    const Schema& to() const { return m_to; }
    bool isLightweight() const { return !m_willMigrate && !m_didMigrate; }
    const WillMigrate& willMigrate() const { return m_willMigrate; }
    const DidMigrate& didMigrate() const { return m_didMigrate; }

private:
    MigrationStage(Schema from, Schema to, WillMigrate willMigrate, DidMigrate didMigrate)
        : m_from(std::move(from)), m_to(std::move(to)), m_willMigrate(std::move(willMigrate)),
          m_didMigrate(std::move(didMigrate)) {}

    Schema m_from;
    Schema m_to;
    WillMigrate m_willMigrate;
    DidMigrate m_didMigrate;
};

struct MigrationPlan {
    std::vector<Schema> schemas;
    std::vector<MigrationStage> stages;

    // The first problem of the plan (stages that do not join the listed
    // schemas one after the other), or empty.
    std::string problem() const;
};

} // namespace ObjectStore
