// The name a type goes by in decoding errors: "String", "Int32", "Double",
// "Bool", "Date", "Decimal", "Array<Any>", "Dictionary<String, Any>", a
// record's codingTypeName, an enumeration's type name, "OneOf<A, B>".
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Decimal.h"
#include "platform/Coding/Discriminated.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "platform/Coding/Json.h"
#include "platform/Coding/TypeTraits.h"

#include <cstdint>
#include <string>

namespace Coding {

// Declared ahead of its definition because the helpers below call it for each alternative, while
// the definition at the end needs those helpers.
template <typename T>
std::string typeName();

namespace detail {

template <typename... Alternatives>
std::string oneOfName() {
    // The comma operator runs the three steps in order for each alternative: separator, name, then
    // clearing the flag. For std::string and std::int32_t the text grows as "OneOf<",
    // "OneOf<String", "OneOf<String, Int32", and the last line closes it.
    std::string name = "OneOf<";
    bool first = true;
    ((name += (first ? "" : ", "), name += typeName<Alternatives>(), first = false), ...);
    name += '>';
    return name;
}

// Left undefined on purpose of the two specialisations: a type that is neither a variant nor a
// Discriminated fails to compile here instead of getting a wrong name.
template <typename T>
struct OneOfName;
template <typename... Alternatives>
struct OneOfName<std::variant<Alternatives...>> {
    static std::string get() { return oneOfName<Alternatives...>(); }
};
// Mapping plays no part in the name, so a Discriminated and a plain variant of the same
// alternatives read alike in an error.
template <typename Mapping, typename... Alternatives>
struct OneOfName<Discriminated<Mapping, Alternatives...>> {
    static std::string get() { return oneOfName<Alternatives...>(); }
};

} // namespace detail

template <typename T>
std::string typeName() {
    // The first matching branch wins, so a type's own codingTypeName must be tested before the
    // general record and container cases.
    if constexpr (requires { T::codingTypeName; }) {
        return std::string(T::codingTypeName);
    } else if constexpr (Record<T>) {
        return "Dictionary<String, Any>";
    } else if constexpr (StringEnum<T> || IntegerEnum<T>) {
        return std::string(enumTypeName<T>());
    } else if constexpr (detail::IsOptional<T>::value) {
        // Recurses into the wrapped type: std::optional<std::int32_t> gives "Optional<Int32>".
        return "Optional<" + typeName<typename T::value_type>() + ">";
    } else if constexpr (detail::IsVector<T>::value) {
        // The element type is left out, so a vector of numbers and a vector of records both give
        // this text.
        return "Array<Any>";
    } else if constexpr (detail::IsStringMap<T>::value) {
        return "Dictionary<String, Any>";
    } else if constexpr (detail::IsVariant<T>::value || detail::IsDiscriminated<T>::value) {
        return detail::OneOfName<T>::get();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "String";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "Bool";
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return "Int32";
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return "Int64";
    } else if constexpr (std::is_same_v<T, double>) {
        return "Double";
    } else if constexpr (std::is_same_v<T, float>) {
        return "Float";
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return "Decimal";
    } else if constexpr (std::is_same_v<T, Clock::Instant>) {
        return "Date";
    } else if constexpr (std::is_same_v<T, Json>) {
        return "JSON";
    } else {
        // A type with no branch above still compiles and gets this general word.
        return "Value";
    }
}

} // namespace Coding
