/*
 * Turns three-part schema versions into text and back, and searches and checks the record types a
 * schema lists. Lookup by name returns the first match, so a name is sure to be unambiguous only
 * when problem() returns empty.
 */
#include "platform/ObjectStore/Schema.h"

#include <charconv>

namespace ObjectStore {

std::optional<SchemaVersion> SchemaVersion::parse(std::string_view text) {
    SchemaVersion version;
    int* parts[] = {&version.major, &version.minor, &version.patch};
    const char* cursor = text.data();
    const char* end = text.data() + text.size();
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            if (cursor == end || *cursor != '.') {
                return std::nullopt;
            }
            ++cursor;
        }
        // from_chars accepts a minus sign, so a digit is required first: "1.-2.3" and "1..3" both
        // fail here.
        if (cursor == end || *cursor < '0' || *cursor > '9') {
            return std::nullopt;
        }
        const auto [next, error] = std::from_chars(cursor, end, *parts[i]);
        // A part too large for int ends here as an out-of-range error.
        if (error != std::errc{} || *parts[i] < 0) {
            return std::nullopt;
        }
        cursor = next;
    }
    if (cursor != end) {
        return std::nullopt;
    }
    return version;
}

std::string SchemaVersion::toString() const {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

const EntityDescription* Schema::entity(std::string_view name) const {
    for (const EntityDescription* entity : m_entities) {
        if (entity->name() == name) {
            return entity;
        }
    }
    return nullptr;
}

// Compares addresses, so another description with the same name does not count.
bool Schema::contains(const EntityDescription& entity) const {
    for (const EntityDescription* member : m_entities) {
        if (member == &entity) {
            return true;
        }
    }
    return false;
}

std::string Schema::problem() const {
    for (std::size_t i = 0; i < m_entities.size(); ++i) {
        if (!m_entities[i]->declarationError().empty()) {
            return m_entities[i]->declarationError();
        }
        // Looking only at earlier entries tests each pair once and never an entry against itself.
        for (std::size_t j = 0; j < i; ++j) {
            if (m_entities[j]->name() == m_entities[i]->name()) {
                return "The schema " + m_version.toString() + " lists the record type " + m_entities[i]->name() +
                       " twice.";
            }
        }
    }
    return {};
}

} // namespace ObjectStore
