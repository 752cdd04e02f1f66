/*
 * Collects what a record type declares about its table and checks names as they arrive. A bad
 * declaration does not stop the process: the first problem is kept as text, and the declaration
 * still goes into the lists. Fields and their places in the C++ record sit in two lists under the
 * same index, which is how a member is traced back to its column. A compound index can name only
 * fields declared before it.
 */
#include "platform/ObjectStore/EntityDescription.h"

namespace ObjectStore {

bool isValidStoreName(std::string_view name) {
    if (name.empty() || name.size() > 128) {
        return false;
    }
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (!isLetter(name.front())) {
        return false;
    }
    for (const char c : name) {
        if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '_') {
            return false;
        }
    }
    // Only the name is folded to lower case, so the prefixes must be passed in lower case.
    // "SQLite_x" is refused like "sqlite_x", because SQLite reserves that prefix in any case.
    const auto startsWith = [&](std::string_view prefix) {
        if (name.size() < prefix.size()) {
            return false;
        }
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            char c = name[i];
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
            if (c != prefix[i]) {
                return false;
            }
        }
        return true;
    };
    return !startsWith("sqlite_") && !startsWith("objectstore_");
}

EntityDescription::EntityDescription(std::string name) : m_name(std::move(name)) {
    if (!isValidStoreName(m_name)) {
        reject("\"" + m_name + "\" cannot name a record type: use a letter, then letters, digits or underscores.");
    }
}

// Later problems are dropped, so the text describes the earliest one; empty means none was found.
void EntityDescription::reject(std::string problem) {
    if (m_declarationError.empty()) {
        m_declarationError = std::move(problem);
    }
}

void EntityDescription::addField(FieldDescription field, std::size_t offset, std::type_index type) {
    if (!isValidStoreName(field.name)) {
        reject("The record type " + m_name + " declares a field \"" + field.name +
               "\" whose name cannot name a column: use a letter, then letters, digits or underscores.");
    } else if (fieldIndex(field.name)) {
        reject("The record type " + m_name + " declares the field " + field.name + " twice.");
    }
    // A rejected field is added too. Entity appends an accessor for every field call, so skipping
    // one here would shift later fields against their accessors.
    m_fields.push_back(std::move(field));
    m_members.push_back({offset, type});
}

// The index name joins the entity and its columns in order: symbol and runDate on BacktestRun give
// BacktestRun_symbol_runDate.
void EntityDescription::addIndex(std::vector<std::string> columns, bool unique) {
    std::string name = m_name;
    for (const std::string& column : columns) {
        if (!fieldIndex(column)) {
            reject("The record type " + m_name + " declares an index on " + column + ", which is not one of its fields.");
        }
        name += "_" + column;
    }
    if (columns.empty()) {
        reject("The record type " + m_name + " declares an index without fields.");
    }
    m_compoundIndexes.push_back({std::move(name), std::move(columns), unique});
}

std::vector<IndexDescription> EntityDescription::indexes() const {
    std::vector<IndexDescription> result;
    for (const FieldDescription& field : m_fields) {
        // A unique field gets its index even when it is not marked indexed.
        if (field.options.unique || field.options.indexed) {
            result.push_back({m_name + "_" + field.name, {field.name}, field.options.unique});
        }
    }
    result.insert(result.end(), m_compoundIndexes.begin(), m_compoundIndexes.end());
    return result;
}

std::optional<std::size_t> EntityDescription::fieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> EntityDescription::fieldForMember(std::size_t offset, std::type_index type) const {
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        // Offset and exact type must both match. Without a match, Entity::inverse yields an empty
        // column name.
        if (m_members[i].offset == offset && m_members[i].type == type) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace ObjectStore
