// What the store knows of one record type: its name (the table's), its fields
// in declaration order with their column types, nullability, uniqueness,
// indexes and default values, and the type-erased operations that move a
// record's fields in and out of SQL. Entity<T> (Entity.h) builds one from a
// C++ struct; a record type hands its description out through
//
//     static const ObjectStore::EntityDescription& storeEntity();
//
// which is the only thing its header needs to declare.
#pragma once

#include "platform/ObjectStore/Column.h"
#include "platform/ObjectStore/Link.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace ObjectStore {

namespace detail {
struct ManagedObject;
}

// Attributes a field can carry.
struct FieldOptions {
    // At most one record per value: inserting a record whose value is already
    // stored updates that stored record in place (it keeps its identity).
    bool unique = false;
    // Queries that filter or sort on the field use an index.
    bool indexed = false;
};
inline constexpr FieldOptions unique{true, false};
inline constexpr FieldOptions indexed{false, true};

struct FieldDescription {
    std::string name;
    ColumnType columnType = ColumnType::text;
    bool nullable = false;
    FieldOptions options;
    // The field's value in a default-constructed record; added columns of
    // existing rows take it.
    SqlValue defaultValue;
};

// The other side of a link: the records of `source()` whose field `column()`
// links to a record of this type, and what deleting such a record does to them.
struct InverseRelationship {
    std::string name;
    std::function<const EntityDescription&()> source;
    std::function<std::string()> column;
    DeleteRule rule = DeleteRule::nullify;
};

struct IndexDescription {
    std::string name;
    std::vector<std::string> columns;
    bool unique = false;
};

class EntityDescription {
public:
    virtual ~EntityDescription() = default;
    EntityDescription(const EntityDescription&) = delete;
    EntityDescription& operator=(const EntityDescription&) = delete;

    const std::string& name() const { return m_name; }
    const std::vector<FieldDescription>& fields() const { return m_fields; }
    // Every index: one per unique or indexed field, then the compound ones.
    std::vector<IndexDescription> indexes() const;
    std::optional<std::size_t> fieldIndex(std::string_view name) const;
    // The field a member of the record type refers to, by its position in the
    // record and its type.
    std::optional<std::size_t> fieldForMember(std::size_t offset, std::type_index type) const;
    // The first problem of the declaration (a bad or repeated name), or empty.
    const std::string& declarationError() const { return m_declarationError; }
    const std::vector<InverseRelationship>& inverses() const { return m_inverses; }

    virtual std::shared_ptr<detail::ManagedObject> makeObject() const = 0;
    virtual bool writeField(const void* record, std::size_t field, ValueSink& sink, std::string& error) const = 0;
    virtual bool readField(void* record, std::size_t field, const Cell& cell, std::string& error) const = 0;
    // Whether two records hold the same value in a field; false when its type
    // cannot tell (no equality) and for links, whose stored row is resolved
    // when written.
    virtual bool fieldEqual(const void* a, const void* b, std::size_t field) const = 0;
    // A default-constructed record, alive as long as the description.
    virtual const void* defaultRecord() const = 0;
    // The record objects a record's links point at, where the link holds one.
    virtual void forEachLinkedObject(const void* record,
                                     const std::function<void(const std::shared_ptr<detail::ManagedObject>&)>& visit) const = 0;

protected:
    explicit EntityDescription(std::string name);
    EntityDescription(EntityDescription&&) = default;

    void addField(FieldDescription field, std::size_t offset, std::type_index type);
    void addIndex(std::vector<std::string> columns, bool unique);
    void addInverse(InverseRelationship inverse) { m_inverses.push_back(std::move(inverse)); }

private:
    void reject(std::string problem);

    struct MemberKey {
        std::size_t offset;
        std::type_index type;
    };

    std::string m_name;
    std::vector<FieldDescription> m_fields;
    std::vector<MemberKey> m_members;
    std::vector<IndexDescription> m_compoundIndexes;
    std::vector<InverseRelationship> m_inverses;
    std::string m_declarationError;
};

// A name usable for a table or a column: a letter, then letters, digits or
// underscores, and not one of the store's own ("sqlite_...", "objectstore_...").
bool isValidStoreName(std::string_view name);

} // namespace ObjectStore
