// Equality of coded values, generic over field tables, so a record type needs
// no hand-written operator==:
//
//     Coding::equal(a, b)                                   // text by characters
//     Coding::equal(a, b, Coding::TextComparison::canonical) // "é" == "e\u0301"
//
// Records compare member by member, optionals by presence and then value,
// arrays element by element, maps entry by entry, one-ofs by alternative and
// value. Doubles compare with == (not-a-number is unequal to itself, -0 equals
// +0). Raw Json values compare as JSON means them: objects regardless of
// member order, numbers by value whatever their form (7, 7.0 and a decimal 7
// are equal). Under the canonical policy every text is compared by canonical
// equivalence, map and object keys included.
//
// Types without a field table use an equality hook found by argument-dependent
// lookup, codingEqual(const T&, const T&, TextComparison), or else operator==.
// Values equal under a policy hash equal under it (Hashing.h).
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Decimal.h"
#include "platform/Coding/Discriminated.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "platform/Coding/Json.h"
#include "platform/Coding/TypeTraits.h"
#include "platform/Coding/UnicodeText.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Coding {

template <typename T>
bool equal(const T& a, const T& b, TextComparison texts = TextComparison::characters);

namespace detail {

bool jsonEqual(const Json& a, const Json& b, TextComparison texts);

inline bool textEqual(std::string_view a, std::string_view b, TextComparison texts) {
    return texts == TextComparison::characters ? a == b : canonicallyEqual(a, b);
}

void codingEqual() = delete;

template <typename T>
concept HasEqualityHook = requires(const T& a, const T& b, TextComparison texts) {
    { codingEqual(a, b, texts) } -> std::convertible_to<bool>;
};

template <typename Map>
bool mapsEqual(const Map& a, const Map& b, TextComparison texts) {
    if (a.size() != b.size()) {
        return false;
    }
    if (texts == TextComparison::characters) {
        auto bEntry = b.begin();
        for (const auto& [key, value] : a) {
            if (key != bEntry->first || !equal(value, bEntry->second, texts)) {
                return false;
            }
            ++bEntry;
        }
        return true;
    }
    // Keys that are canonically equal may be spelled differently, so both
    // sides are put in the order of their normal forms.
    using Entry = std::pair<std::string, const typename Map::mapped_type*>;
    auto normalized = [](const Map& map) {
        std::vector<Entry> entries;
        entries.reserve(map.size());
        for (const auto& [key, value] : map) {
            std::string storage;
            entries.emplace_back(std::string(nfcOrSelf(key, storage)), &value);
        }
        std::sort(entries.begin(), entries.end(),
                  [](const Entry& x, const Entry& y) { return x.first < y.first; });
        return entries;
    };
    const auto aEntries = normalized(a);
    const auto bEntries = normalized(b);
    for (std::size_t i = 0; i < aEntries.size(); ++i) {
        if (aEntries[i].first != bEntries[i].first || !equal(*aEntries[i].second, *bEntries[i].second, texts)) {
            return false;
        }
    }
    return true;
}

template <typename Variant>
bool variantsEqual(const Variant& a, const Variant& b, TextComparison texts) {
    if (a.index() != b.index()) {
        return false;
    }
    return std::visit(
        [&](const auto& aValue) {
            using Alternative = std::remove_cvref_t<decltype(aValue)>;
            return equal(aValue, *std::get_if<Alternative>(&b), texts);
        },
        a);
}

} // namespace detail

template <typename T>
bool equal(const T& a, const T& b, TextComparison texts) {
    if constexpr (detail::HasEqualityHook<T>) {
        return static_cast<bool>(codingEqual(a, b, texts));
    } else if constexpr (Record<T>) {
        return applyFields(
            [&](const auto&... fields) { return (equal(a.*(fields.member), b.*(fields.member), texts) && ...); },
            T::codingFields);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (a.has_value() != b.has_value()) {
            return false;
        }
        return !a.has_value() || equal(*a, *b, texts);
    } else if constexpr (detail::IsVector<T>::value) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                if (a[i] != b[i]) {
                    return false;
                }
            } else if (!equal(a[i], b[i], texts)) {
                return false;
            }
        }
        return true;
    } else if constexpr (detail::IsStringMap<T>::value) {
        return detail::mapsEqual(a, b, texts);
    } else if constexpr (detail::IsDiscriminated<T>::value) {
        return detail::variantsEqual(a.value, b.value, texts);
    } else if constexpr (detail::IsVariant<T>::value) {
        return detail::variantsEqual(a, b, texts);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return detail::textEqual(a, b, texts);
    } else if constexpr (std::is_same_v<T, Json>) {
        return detail::jsonEqual(a, b, texts);
    } else {
        return a == b;
    }
}

} // namespace Coding
