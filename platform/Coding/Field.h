// The field table of a record: the one place a record type lists its members,
// their JSON keys and how absence is treated. Decoding, encoding, equality and
// hashing all walk this table, so a record type writes no coding code:
//
//     struct QuoteEquity {
//         std::optional<double> _52WeekHigh;
//         std::optional<std::int32_t> askSize;
//         std::string symbol;
//         static constexpr std::string_view codingTypeName = "QuoteEquity";
//         static constexpr auto codingFields = Coding::fields(
//             Coding::field("52WeekHigh", &QuoteEquity::_52WeekHigh),
//             Coding::field("askSize", &QuoteEquity::askSize),
//             Coding::field("symbol", &QuoteEquity::symbol));
//     };
//
// The policy follows from the member's type: a std::optional member may be
// missing or null (absent, and left out when encoding); any other member is
// required (a missing key or a null is an error). Coding::defaulted marks a
// member that keeps its default value when the key is missing or null, for the
// product's own files that gain members over time; a value of the wrong kind
// is still an error. Members are decoded and encoded in table order, which is
// therefore the key order of encoded output. Keys must be distinct, which is
// checked when the table is first used.
//
// codingTypeName is optional; it names the record in decoding errors. A
// record is default-constructible: decoding starts from a default value and
// fills in the members it finds.
#pragma once

#include "platform/Coding/TypeTraits.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Coding {

enum class FieldPolicy {
    required,  // a missing key or a null is an error
    optional,  // std::optional member: missing or null is absent
    defaulted, // missing or null keeps the member's default value
};

template <typename Owner, typename Member, FieldPolicy Policy>
struct Field {
    using OwnerType = Owner;
    using MemberType = Member;
    static constexpr FieldPolicy policy = Policy;

    std::string_view name;
    Member Owner::*member;
};

template <typename Owner, typename Member>
constexpr auto field(std::string_view name, Member Owner::*member) {
    constexpr auto policy = detail::IsOptional<Member>::value ? FieldPolicy::optional : FieldPolicy::required;
    return Field<Owner, Member, policy>{name, member};
}

template <typename Owner, typename Member>
constexpr auto defaulted(std::string_view name, Member Owner::*member) {
    constexpr auto policy = detail::IsOptional<Member>::value ? FieldPolicy::optional : FieldPolicy::defaulted;
    return Field<Owner, Member, policy>{name, member};
}

// The list of a record's fields, made by Coding::fields(...). It is a flat
// aggregate of its fields, not a std::tuple: a record has up to a few dozen
// fields of distinct types, and every file that sees a record instantiates
// its table, so the table is kept cheap to compile. Read it with
// fieldAt<I>(list), applyFields(function, list) and FieldList::size.
namespace detail {

template <std::size_t Index, typename F>
struct FieldSlot {
    F field;
};

template <typename Indices, typename... Fields>
struct FieldListBase;

template <std::size_t... Indices, typename... Fields>
struct FieldListBase<std::index_sequence<Indices...>, Fields...> : FieldSlot<Indices, Fields>... {
    constexpr explicit FieldListBase(Fields... fields) : FieldSlot<Indices, Fields>{fields}... {}

    template <typename Function>
    constexpr decltype(auto) apply(Function&& function) const {
        return std::forward<Function>(function)(static_cast<const FieldSlot<Indices, Fields>&>(*this).field...);
    }
};

// Picks the slot of an index among the list's bases; the field type is
// deduced from the one base that has that index.
template <std::size_t Index, typename F>
constexpr const F& fieldInSlot(const FieldSlot<Index, F>& slot) {
    return slot.field;
}

} // namespace detail

template <typename... Fields>
struct FieldList : detail::FieldListBase<std::index_sequence_for<Fields...>, Fields...> {
    static constexpr std::size_t size = sizeof...(Fields);
    using detail::FieldListBase<std::index_sequence_for<Fields...>, Fields...>::FieldListBase;
};

template <typename... Fields>
constexpr FieldList<Fields...> fields(Fields... list) {
    return FieldList<Fields...>(list...);
}

// The field at an index of a record's list.
template <std::size_t Index, typename... Fields>
constexpr const auto& fieldAt(const FieldList<Fields...>& list) {
    return detail::fieldInSlot<Index>(list);
}

// Calls the function with every field of the list, in table order, and
// returns what it returns (as std::apply does for a tuple).
template <typename Function, typename... Fields>
constexpr decltype(auto) applyFields(Function&& function, const FieldList<Fields...>& list) {
    return list.apply(std::forward<Function>(function));
}

namespace detail {

template <typename T>
struct IsField : std::false_type {};
template <typename Owner, typename Member, FieldPolicy Policy>
struct IsField<Field<Owner, Member, Policy>> : std::true_type {};

template <typename T>
struct IsFieldList : std::false_type {};
template <typename... Fields>
struct IsFieldList<FieldList<Fields...>> : std::bool_constant<(IsField<Fields>::value && ...)> {};

} // namespace detail

template <typename T>
concept Record = requires { T::codingFields; } &&
                 detail::IsFieldList<std::remove_cvref_t<decltype(T::codingFields)>>::value;

namespace detail {

// Compile-time facts about a record's table: its key names, the order of the
// names when sorted (for lookups of members that arrive out of order), and
// whether the names are distinct.
template <Record T>
struct FieldTable {
    static constexpr std::size_t count = std::remove_cvref_t<decltype(T::codingFields)>::size;

    static constexpr std::array<std::string_view, count> names =
        applyFields([](const auto&... fields) { return std::array<std::string_view, count>{fields.name...}; },
                    T::codingFields);

    static constexpr std::array<std::uint16_t, count> sortedOrder = [] {
        std::array<std::uint16_t, count> order{};
        for (std::size_t i = 0; i < count; ++i) {
            order[i] = static_cast<std::uint16_t>(i);
        }
        for (std::size_t i = 1; i < count; ++i) {
            for (std::size_t j = i; j > 0 && names[order[j]] < names[order[j - 1]]; --j) {
                std::swap(order[j], order[j - 1]);
            }
        }
        return order;
    }();

    static constexpr bool namesAreDistinct = [] {
        for (std::size_t i = 1; i < count; ++i) {
            if (names[sortedOrder[i]] == names[sortedOrder[i - 1]]) {
                return false;
            }
        }
        return true;
    }();

    static_assert(count < 65536, "a record has at most 65535 fields");
};

} // namespace detail

} // namespace Coding
