/*
 * Turns a JSON document into a checked, indexed set of icon records and answers look-ups and
 * searches on it. Construction goes through make(), which decodes, then checks the count, the
 * distinct ids and the sizes, and returns the first failure as an error. The other methods rely on
 * those checks and only read the records. Search folds the query's tokens once, then tests the
 * records one after another, filters first and text last.
 */
#include "PeloxDesignSystem/Icons/OvalynIconCatalog.h"

#include "platform/Coding/Decoder.h"

#include <utf8proc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>

namespace PeloxDesignSystem {

namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Folded for comparison: lower case without diacritics. ASCII text, the
// catalog's usual case, skips the Unicode tables.
std::string fold(std::string_view text) {
    if (isAscii(text)) {
        std::string folded(text);
        for (char& c : folded) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return folded;
    }
    // utf8proc allocates the result with malloc, so it is copied into a string and released with
    // free.
    utf8proc_uint8_t* mapped = nullptr;
    const auto length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                     static_cast<utf8proc_ssize_t>(text.size()), &mapped,
                                     static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD |
                                                                    UTF8PROC_STRIPMARK | UTF8PROC_IGNORE));
    // Text that cannot be mapped, such as invalid UTF-8, is compared as it stands, with its case
    // and marks kept.
    if (length < 0 || mapped == nullptr) {
        return std::string(text);
    }
    std::string folded(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length));
    std::free(mapped);
    return folded;
}

// Needs at least one digit on both sides of the first colon: "633:9" passes, while "633:", ":9"
// and "1:2:3" do not, the last because "2:3" holds a character that is no digit.
bool isNodeId(std::string_view token) {
    const auto colon = token.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == token.size()) {
        return false;
    }
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return digits(token.substr(0, colon)) && digits(token.substr(colon + 1));
}

// The results are views into the query and must not outlive its text. White space at either end
// yields no empty token: " arrow  up " gives "arrow" and "up".
std::vector<std::string_view> tokens(std::string_view query) {
    std::vector<std::string_view> result;
    std::size_t i = 0;
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (i < query.size()) {
        while (i < query.size() && isSpace(query[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < query.size() && !isSpace(query[i])) {
            ++i;
        }
        if (i > start) {
            result.push_back(query.substr(start, i - start));
        }
    }
    return result;
}

// Half away from zero, as std::round does.
std::optional<std::int64_t> roundedPixels(double value) {
    const double rounded = std::round(value);
    // The largest int64 has no exact double and converts to 2^63, one above the range, so the
    // upper test must be >= to keep the cast below defined. NaN and infinity are refused as well.
    if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<std::int64_t>::min()) ||
        rounded >= static_cast<double>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(rounded);
}

bool isSquare(const OvalynIconRecord& record) {
    // A NaN difference compares false, so such a record counts as not square.
    return std::abs(record.sourceWidth - record.sourceHeight) < 0.01;
}

} // namespace

bool containsIgnoringCaseAndDiacritics(std::string_view text, std::string_view token) {
    return fold(text).find(fold(token)) != std::string::npos;
}

OvalynIconCatalog::OvalynIconCatalog(std::vector<OvalynIconRecord> records) : m_records(std::move(records)) {
    // The index holds positions rather than pointers, so it stays right when the catalog is copied
    // or moved. The loop reads m_records because the parameter has already been moved from.
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        m_index.emplace(m_records[i].icon(), i);
    }
}

tl::expected<OvalynIconCatalog, OvalynIconCatalogError> OvalynIconCatalog::make(std::string_view json) {
    auto decoded = Coding::decode<std::vector<OvalynIconRecord>>(json);
    if (!decoded) {
        return tl::unexpected(OvalynIconCatalogError{OvalynIconCatalogError::Kind::undecodable,
                                                     "The icon catalog does not decode: " + decoded.error().message()});
    }
    if (decoded->size() != ovalynIconCount) {
        return tl::unexpected(OvalynIconCatalogError{OvalynIconCatalogError::Kind::wrongCount,
                                                     "The icon catalog holds " + std::to_string(decoded->size()) +
                                                         " records, not " + std::to_string(ovalynIconCount) + "."});
    }
    // With the count already right, fewer distinct ids means that repeated ids took the place of
    // missing ones. One repeated id leaves 1362 in the set, and the message reports 1 case without
    // a record. The set cannot exceed the count, so the subtraction does not wrap.
    std::set<OvalynIcon> ids;
    for (const auto& record : *decoded) {
        ids.insert(record.icon());
    }
    if (ids.size() != ovalynIconCount) {
        return tl::unexpected(OvalynIconCatalogError{
            OvalynIconCatalogError::Kind::idsDiffer,
            "The icon catalog's ids differ from the icon cases: " + std::to_string(ovalynIconCount - ids.size()) +
                " cases have no record."});
    }
    for (const auto& record : *decoded) {
        if (isSquare(record) && !roundedPixels(record.sourceWidth)) {
            return tl::unexpected(OvalynIconCatalogError{OvalynIconCatalogError::Kind::brokenSize,
                                                         "The icon " + record.swiftName + " has no usable size."});
        }
    }
    return OvalynIconCatalog(std::move(*decoded));
}

const OvalynIconRecord& OvalynIconCatalog::record(OvalynIcon icon) const {
    // Every case has a record: make() refuses a catalog where one is missing.
    return m_records[m_index.at(icon)];
}

std::vector<std::string> OvalynIconCatalog::groups() const {
    std::set<std::string> unique;
    for (const auto& record : m_records) {
        unique.insert(record.group);
    }
    return {unique.begin(), unique.end()};
}

std::vector<std::int64_t> OvalynIconCatalog::sizes() const {
    std::set<std::int64_t> unique;
    for (const auto& record : m_records) {
        if (isSquare(record)) {
            // The width stands for both edges here: 24 by 24.005 is listed as 24, while 24 by 20
            // is left out.
            if (const auto pixels = roundedPixels(record.sourceWidth)) {
                unique.insert(*pixels);
            }
        }
    }
    return {unique.begin(), unique.end()};
}

// The parts are joined with spaces, and query tokens hold none, so a token cannot match across two
// parts. Properties Size=24 and Style=Line add "Size 24 Style Line", which makes keys searchable
// as well as values.
std::string OvalynIconCatalog::searchText(const OvalynIconRecord& record) {
    std::string text = record.name;
    for (const std::string_view part : {std::string_view(record.variant), std::string_view(record.swiftName),
                                        rawValue(record.icon()), std::string_view(record.group)}) {
        text += ' ';
        text += part;
    }
    // std::map keeps the properties sorted by key.
    std::string properties;
    for (const auto& [key, value] : record.properties) {
        if (!properties.empty()) {
            properties += ' ';
        }
        properties += key + ' ' + value;
    }
    text += ' ';
    text += properties;
    return text;
}

// An empty or blank query has no tokens, so all records that pass the filters are returned. The
// pointers refer to the catalog's own records and must not be used after those are gone.
std::vector<const OvalynIconRecord*> OvalynIconCatalog::search(std::string_view query,
                                                               const std::optional<std::string>& group,
                                                               std::optional<OvalynIconStyle> style,
                                                               std::optional<std::int64_t> size) const {
    const auto parts = tokens(query);
    std::vector<std::string> folded;
    std::vector<bool> nodeIds;
    for (const auto token : parts) {
        nodeIds.push_back(isNodeId(token));
        folded.push_back(fold(token));
    }
    std::vector<const OvalynIconRecord*> matches;
    for (const auto& record : m_records) {
        if (group && record.group != *group) {
            continue;
        }
        if (style && record.style != *style) {
            continue;
        }
        // Both edges must round to the wanted size; an edge that cannot be rounded is nullopt and
        // never equals it. This is looser than the square test: 24 by 23.6 passes for 24, though
        // sizes() does not count that record.
        if (size && (roundedPixels(record.sourceWidth) != size || roundedPixels(record.sourceHeight) != size)) {
            continue;
        }
        if (!parts.empty()) {
            // Built only for records that passed the filters, since joining and folding the text
            // is the costly step.
            const std::string text = fold(searchText(record));
            bool all = true;
            for (std::size_t i = 0; i < parts.size() && all; ++i) {
                // Ids are compared whole, so "633:9" does not also find "633:91". Other tokens
                // match anywhere in the folded text.
                all = nodeIds[i] ? parts[i] == rawValue(record.icon()) : text.find(folded[i]) != std::string::npos;
            }
            if (!all) {
                continue;
            }
        }
        matches.push_back(&record);
    }
    return matches;
}

} // namespace PeloxDesignSystem
