// A versioned schema: a three-part version identifier and the ordered list of
// record types that belong to it. A store file remembers the version it was
// last written at; opening it with a newer schema runs the stages of a
// migration plan (Migration.h) from that version to the current one.
//
//     const ObjectStore::Schema schema({4, 0, 0}, ObjectStore::entities<DashboardItem, BacktestRun>());
#pragma once

#include "platform/ObjectStore/EntityDescription.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ObjectStore {

struct SchemaVersion {
    int major = 1;
    int minor = 0;
    int patch = 0;

    // "4.0.0"; nothing for any other form.
    static std::optional<SchemaVersion> parse(std::string_view text);
    std::string toString() const;

    auto operator<=>(const SchemaVersion&) const = default;
};

class Schema {
public:
    Schema(SchemaVersion version, std::vector<const EntityDescription*> entities)
        : m_version(version), m_entities(std::move(entities)) {}

    const SchemaVersion& version() const { return m_version; }
    const std::vector<const EntityDescription*>& entities() const { return m_entities; }
    // The record type of that name, or null.
    const EntityDescription* entity(std::string_view name) const;
    bool contains(const EntityDescription& entity) const;
    // The first problem of the schema: a record type's own declaration error,
    // or two record types of one name. Empty when sound.
    std::string problem() const;

private:
    SchemaVersion m_version;
    std::vector<const EntityDescription*> m_entities;
};

// The descriptions of record types, in the order given.
template <typename... Records>
std::vector<const EntityDescription*> entities() {
    return {&Records::storeEntity()...};
}

} // namespace ObjectStore
