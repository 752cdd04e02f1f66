// The icon catalog: the records of the catalog resource, checked against the
// icon enumeration (exactly one record per icon, no more, no fewer), with
// look-ups by icon, the groups, the square source sizes and a free-text
// search with filters.
//
// make() decodes and checks a catalog document; the design-system library
// loads the module's own resource once per process (ovalynIconCatalog()) and
// stops the program when it fails, since the resource is part of the module.
// A made catalog is immutable and may be read from any thread.
//
// Search: the query splits at white space into tokens; a token of the form
// "<digits>:<digits>" must equal an icon's raw value, any other token must be
// contained, ignoring case and diacritics, in the record's search text (name,
// variant, case name, raw value, group and the properties sorted by key).
// Every token must match; the filters (group, style, pixel size) must too.
// Results keep catalog order. Nothing is cached between searches.
#pragma once

#include "PeloxDesignSystem/Icons/OvalynIconRecord.h"

#include <tl/expected.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace PeloxDesignSystem {

struct OvalynIconCatalogError {
    enum class Kind { undecodable, wrongCount, idsDiffer, brokenSize };
    Kind kind;
    std::string message;
};

class OvalynIconCatalog {
public:
    static tl::expected<OvalynIconCatalog, OvalynIconCatalogError> make(std::string_view json);

    // In catalog-file order.
    const std::vector<OvalynIconRecord>& records() const { return m_records; }
    const OvalynIconRecord& record(OvalynIcon icon) const;
    // The distinct groups, in plain text order.
    std::vector<std::string> groups() const;
    // The distinct pixel sizes of square records (width and height within
    // 0.01), rounded half away from zero, ascending.
    std::vector<std::int64_t> sizes() const;
    std::vector<const OvalynIconRecord*> search(std::string_view query, const std::optional<std::string>& group = {},
                                                std::optional<OvalynIconStyle> style = {},
                                                std::optional<std::int64_t> size = {}) const;

    // The text a record is searched in.
    static std::string searchText(const OvalynIconRecord& record);

private:
    explicit OvalynIconCatalog(std::vector<OvalynIconRecord> records);

    std::vector<OvalynIconRecord> m_records;
    std::unordered_map<OvalynIcon, std::size_t> m_index;
};

// Case- and diacritic-insensitive containment ("Chevron" in "chevronUp", "é" as "e").
bool containsIgnoringCaseAndDiacritics(std::string_view text, std::string_view token);

} // namespace PeloxDesignSystem
