// Hashing of coded values, generic over field tables and consistent with
// Equality.h: values equal under a text policy hash equal under it.
//
// What each kind feeds into the Hasher:
// - a record: its members in table order;
// - an optional: byte 0 when absent, or byte 1 and then the value;
// - an array: its count, then its elements;
// - a map: one integer, the XOR over its entries of a hash computed on a copy
//   of the hasher's current state fed with the key and then the value, so the
//   entries' order does not matter;
// - a one-of: the alternative's index, then the value;
// - an enumeration: its raw value; a text: its characters (its NFC form under
//   the canonical policy); a double: its bits with -0 as +0; a date: its
//   microseconds; a Decimal: its normalised sign, exponent and coefficient;
// - a raw Json value: its kind, then its content, objects as maps and numbers
//   through their decimal value.
//
// Types without a field table provide a hook found by argument-dependent
// lookup: codingHashAppend(Hasher&, const T&, TextComparison).
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Decimal.h"
#include "platform/Coding/Discriminated.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "platform/Coding/Hasher.h"
#include "platform/Coding/Json.h"
#include "platform/Coding/TypeTraits.h"
#include "platform/Coding/UnicodeText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Coding {

template <typename T>
void hashAppend(Hasher& hasher, const T& value, TextComparison texts = TextComparison::characters);

template <typename T>
std::uint64_t hashValue(const T& value, TextComparison texts = TextComparison::characters) {
    Hasher hasher;
    hashAppend(hasher, value, texts);
    return hasher.finalize();
}

namespace detail {

void hashJson(Hasher& hasher, const Json& value, TextComparison texts);
void hashDecimal(Hasher& hasher, const Decimal& value);

inline void hashText(Hasher& hasher, std::string_view text, TextComparison texts) {
    if (texts == TextComparison::characters) {
        hasher.combineText(text);
        return;
    }
    std::string storage;
    hasher.combineText(nfcOrSelf(text, storage));
}

void codingHashAppend() = delete;

template <typename T>
concept HasHashHook = requires(Hasher& hasher, const T& value, TextComparison texts) {
    codingHashAppend(hasher, value, texts);
};

} // namespace detail

template <typename T>
void hashAppend(Hasher& hasher, const T& value, TextComparison texts) {
    if constexpr (detail::HasHashHook<T>) {
        codingHashAppend(hasher, value, texts);
    } else if constexpr (Record<T>) {
        applyFields([&](const auto&... fields) { (hashAppend(hasher, value.*(fields.member), texts), ...); },
                    T::codingFields);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (!value) {
            hasher.combineUInt8(0);
            return;
        }
        hasher.combineUInt8(1);
        hashAppend(hasher, *value, texts);
    } else if constexpr (detail::IsVector<T>::value) {
        hasher.combineInt64(static_cast<std::int64_t>(value.size()));
        for (const auto& element : value) {
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                hasher.combineUInt8(element ? 1 : 0);
            } else {
                hashAppend(hasher, element, texts);
            }
        }
    } else if constexpr (detail::IsStringMap<T>::value) {
        std::uint64_t combined = 0;
        for (const auto& [key, entry] : value) {
            Hasher entryHasher = hasher;
            detail::hashText(entryHasher, key, texts);
            hashAppend(entryHasher, entry, texts);
            combined ^= entryHasher.finalize();
        }
        hasher.combineUInt64(combined);
    } else if constexpr (detail::IsDiscriminated<T>::value) {
        hashAppend(hasher, value.value, texts);
    } else if constexpr (detail::IsVariant<T>::value) {
        hasher.combineInt64(static_cast<std::int64_t>(value.index()));
        std::visit([&](const auto& alternative) { hashAppend(hasher, alternative, texts); }, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        detail::hashText(hasher, value, texts);
    } else if constexpr (std::is_same_v<T, bool>) {
        hasher.combineUInt8(value ? 1 : 0);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        hasher.combineInt32(value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        hasher.combineInt64(value);
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
        hasher.combineDouble(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, Decimal>) {
        detail::hashDecimal(hasher, value);
    } else if constexpr (std::is_same_v<T, Clock::Instant>) {
        hasher.combineInt64(Clock::toEpochMicroseconds(value));
    } else if constexpr (std::is_same_v<T, Json>) {
        detail::hashJson(hasher, value, texts);
    } else if constexpr (StringEnum<T>) {
        hasher.combineText(toString(value));
    } else if constexpr (IntegerEnum<T>) {
        hasher.combineInt64(rawValue(value).value_or(0));
    } else {
        static_assert(detail::alwaysFalse<T>, "no hashing for this type: give it a field table or a hook");
    }
}

} // namespace Coding
