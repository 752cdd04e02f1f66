// Enumerations whose cases travel as raw values: text ("CALL", "PUT") or
// integers. An enumeration declares its cases once, in declaration order, with
// a type name for error messages, through a constexpr function found by
// argument-dependent lookup:
//
//     enum class PutCall { put, call };
//     constexpr auto codingEnumeration(PutCall) {
//         return Coding::stringEnumeration<PutCall>("PutCall", {{PutCall::put, "PUT"}, {PutCall::call, "CALL"}});
//     }
//
// (integerEnumeration the same with integer raw values). An enumeration nested
// in a class declares the function as a friend. Raw values must be distinct.
//
// toString, fromString, rawValue, fromRawValue and allCases then work for it,
// and the coding functions read and write its raw values. fromString is exact:
// case-sensitive, the whole text, and an unknown text gives an empty optional.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Coding {

template <typename E>
struct StringCase {
    E value{};
    std::string_view raw;
};

template <typename E>
struct IntegerCase {
    E value{};
    std::int64_t raw = 0;
};

template <typename E, std::size_t N>
struct StringEnumeration {
    std::string_view typeName;
    std::array<StringCase<E>, N> cases;
};

template <typename E, std::size_t N>
struct IntegerEnumeration {
    std::string_view typeName;
    std::array<IntegerCase<E>, N> cases;
};

template <typename E, std::size_t N>
constexpr StringEnumeration<E, N> stringEnumeration(std::string_view typeName, const StringCase<E> (&cases)[N]) {
    StringEnumeration<E, N> enumeration{typeName, {}};
    for (std::size_t i = 0; i < N; ++i) {
        enumeration.cases[i] = cases[i];
    }
    return enumeration;
}

template <typename E, std::size_t N>
constexpr IntegerEnumeration<E, N> integerEnumeration(std::string_view typeName, const IntegerCase<E> (&cases)[N]) {
    IntegerEnumeration<E, N> enumeration{typeName, {}};
    for (std::size_t i = 0; i < N; ++i) {
        enumeration.cases[i] = cases[i];
    }
    return enumeration;
}

namespace detail {

// Stops unqualified lookup here, so only argument-dependent lookup finds the
// enumeration's own declaration.
void codingEnumeration() = delete;

template <typename E>
concept HasEnumeration = std::is_enum_v<E> && requires { codingEnumeration(E{}); };

template <typename T>
struct IsStringEnumeration : std::false_type {};
template <typename E, std::size_t N>
struct IsStringEnumeration<StringEnumeration<E, N>> : std::true_type {};

template <typename T>
struct IsIntegerEnumeration : std::false_type {};
template <typename E, std::size_t N>
struct IsIntegerEnumeration<IntegerEnumeration<E, N>> : std::true_type {};

template <typename Enumeration>
constexpr bool casesAreDistinct(const Enumeration& enumeration) {
    for (std::size_t i = 0; i < enumeration.cases.size(); ++i) {
        for (std::size_t j = i + 1; j < enumeration.cases.size(); ++j) {
            if (enumeration.cases[i].raw == enumeration.cases[j].raw ||
                enumeration.cases[i].value == enumeration.cases[j].value) {
                return false;
            }
        }
    }
    return true;
}

template <HasEnumeration E>
inline constexpr auto enumerationOf = codingEnumeration(E{});

} // namespace detail

template <typename E>
concept StringEnum = detail::HasEnumeration<E> &&
                     detail::IsStringEnumeration<std::remove_cv_t<decltype(detail::enumerationOf<E>)>>::value;

template <typename E>
concept IntegerEnum = detail::HasEnumeration<E> &&
                      detail::IsIntegerEnumeration<std::remove_cv_t<decltype(detail::enumerationOf<E>)>>::value;

template <typename E>
    requires StringEnum<E> || IntegerEnum<E>
constexpr std::string_view enumTypeName() {
    return detail::enumerationOf<E>.typeName;
}

template <typename E>
    requires StringEnum<E> || IntegerEnum<E>
constexpr auto allCases() {
    constexpr auto& enumeration = detail::enumerationOf<E>;
    static_assert(detail::casesAreDistinct(enumeration), "an enumeration's cases and raw values must be distinct");
    std::array<E, enumeration.cases.size()> cases{};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i] = enumeration.cases[i].value;
    }
    return cases;
}

// The raw text of a case; empty for a value that is not one of the cases.
template <StringEnum E>
constexpr std::string_view toString(E value) {
    constexpr auto& enumeration = detail::enumerationOf<E>;
    static_assert(detail::casesAreDistinct(enumeration), "an enumeration's cases and raw values must be distinct");
    for (const auto& entry : enumeration.cases) {
        if (entry.value == value) {
            return entry.raw;
        }
    }
    return {};
}

template <StringEnum E>
constexpr std::optional<E> fromString(std::string_view text) {
    constexpr auto& enumeration = detail::enumerationOf<E>;
    static_assert(detail::casesAreDistinct(enumeration), "an enumeration's cases and raw values must be distinct");
    for (const auto& entry : enumeration.cases) {
        if (entry.raw == text) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// The raw integer of a case; empty for a value that is not one of the cases.
template <IntegerEnum E>
constexpr std::optional<std::int64_t> rawValue(E value) {
    constexpr auto& enumeration = detail::enumerationOf<E>;
    static_assert(detail::casesAreDistinct(enumeration), "an enumeration's cases and raw values must be distinct");
    for (const auto& entry : enumeration.cases) {
        if (entry.value == value) {
            return entry.raw;
        }
    }
    return std::nullopt;
}

template <IntegerEnum E>
constexpr std::optional<E> fromRawValue(std::int64_t raw) {
    constexpr auto& enumeration = detail::enumerationOf<E>;
    static_assert(detail::casesAreDistinct(enumeration), "an enumeration's cases and raw values must be distinct");
    for (const auto& entry : enumeration.cases) {
        if (entry.raw == raw) {
            return entry.value;
        }
    }
    return std::nullopt;
}

} // namespace Coding
