// A one-of whose alternative is named by a discriminator member of the object
// itself, as OpenAPI's "discriminator" describes it:
//
//     struct PetMapping {
//         static constexpr std::string_view key = "petType";
//         static constexpr auto cases = std::make_tuple(Coding::when<Cat>("Cat"), Coding::when<Dog>("Dog"));
//     };
//     using Pet = Coding::Discriminated<PetMapping, Cat, Dog>;
//
// Decoding reads the key as a required string and compares it exactly with
// the case texts in order (several texts may name the same alternative); the
// matching alternative is decoded from the whole object. Encoding writes the
// active alternative as it is, so an alternative that must carry the
// discriminator lists it among its own fields.
//
// A one-of without a discriminator is a plain std::variant: its alternatives
// are tried in order on the same value and the first that decodes wins.
#pragma once

#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace Coding {

template <typename Alternative>
struct DiscriminatorCase {
    using Type = Alternative;
    std::string_view value;
};

template <typename Alternative>
constexpr DiscriminatorCase<Alternative> when(std::string_view value) {
    return DiscriminatorCase<Alternative>{value};
}

template <typename Mapping, typename... Alternatives>
struct Discriminated {
    using MappingType = Mapping;
    using Variant = std::variant<Alternatives...>;

    Variant value;

    Discriminated() = default;

    template <typename Alternative>
        requires(std::is_same_v<std::remove_cvref_t<Alternative>, Alternatives> || ...)
    Discriminated(Alternative&& alternative) : value(std::forward<Alternative>(alternative)) {}
};

namespace detail {

template <typename T>
struct IsDiscriminated : std::false_type {};
template <typename Mapping, typename... Alternatives>
struct IsDiscriminated<Discriminated<Mapping, Alternatives...>> : std::true_type {};

} // namespace detail

} // namespace Coding
