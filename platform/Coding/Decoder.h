// Typed decoding of Json values, driven by field tables (Field.h),
// enumeration tables (Enumeration.h) and the standard containers:
//
//     auto quotes = Coding::decode<std::vector<QuoteEquity>>(bytes, options);
//     if (!quotes) log(quotes.error().message());
//
// Supported member types: records, std::optional<T>, std::vector<T>,
// std::map<std::string, T> (every key of an object), std::string, bool,
// std::int32_t, std::int64_t, double, float, Decimal, Clock::Instant (through
// the options' date strategy), Json (any value, null included), string and
// integer enumerations, std::variant one-ofs and Discriminated one-ofs.
//
// The rules, which every API client relies on:
// - A record needs an object. Its fields are read in table order and the first
//   failure ends decoding; unknown keys are ignored; keys match exactly.
// - Absent optional members: a missing key or null. A required member: a
//   missing key is keyNotFound (path of the object, missingKey the key), null
//   is valueNotFound (path including the key).
// - Integers must be whole JSON numbers inside the exact range of the width
//   (7.0 is fine for Int32; 1.5 or 2147483648 are dataCorrupted); doubles take
//   any number; bools only true and false; a value of the wrong kind is a
//   typeMismatch, a null where a value is needed valueNotFound.
// - Enumerations match their raw values exactly; an unknown raw value is
//   dataCorrupted naming the enumeration and the value.
// - Arrays decode element by element with paths "Index N".
// - A std::variant tries its alternatives in order on the same value; if none
//   decodes, the error is valueNotFound at the one-of's path with each
//   alternative's error in underlyingErrors.
//
// Lookups of record members cost one comparison per member when members
// arrive in table order (the usual case) and a binary search over the table's
// sorted names otherwise, so a record never costs fields × members.
//
// Errors travel as return values inside the library (no exceptions on any
// path), and the coding path is a chain of stack nodes turned into keys only
// when an error is reported.
//
// Irregular records can decode themselves through a hook found by
// argument-dependent lookup, which takes precedence over a field table:
//
//     friend bool codingDecode(const Coding::Decoder& decoder, Irregular& out) {
//         return decoder.decode("id", out.id) && decoder.decode("name", out.name);
//     }
//
// A hook reports failures through the decoder (fail..., or a failed decode)
// and returns false.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/CodingPathNode.h"
#include "platform/Coding/Decimal.h"
#include "platform/Coding/DecoderOptions.h"
#include "platform/Coding/DecodingError.h"
#include "platform/Coding/Discriminated.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "platform/Coding/Json.h"
#include "platform/Coding/JsonParser.h"
#include "platform/Coding/TypeName.h"
#include "platform/Coding/TypeTraits.h"

#include <tl/expected.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Coding {

class Decoder;

namespace detail {

struct DecodingContext {
    const DecoderOptions& options;
    std::optional<DecodingError> error;
};

// The error of a failed decoding; a hook that returned false without
// reporting gets a generic one at the root.
DecodingError takeError(DecodingContext& context);
DecodingError errorFromException(const std::exception& exception);

// Failure reporters: each records an error in the context and returns false.
// A wrong kind is valueNotFound for null and typeMismatch otherwise; the
// description names describedAs (the expected type unless given).
bool failWrongKind(const Json& found, std::string_view expectedType, const CodingPathNode* path,
                   DecodingContext& context, std::string_view describedAs = {});
bool failKeyNotFound(std::string_view key, const CodingPathNode* objectPath, DecodingContext& context);
bool failDataCorrupted(std::string description, const CodingPathNode* path, DecodingContext& context);
bool failUnknownEnumText(std::string_view enumName, std::string_view text, const CodingPathNode* path,
                         DecodingContext& context);
bool failUnknownEnumValue(std::string_view enumName, std::int64_t raw, const CodingPathNode* path,
                          DecodingContext& context);
bool failNoAlternative(std::string expectedType, std::vector<DecodingError> errors, const CodingPathNode* path,
                       DecodingContext& context);
bool failUnknownDiscriminator(std::string_view key, std::string_view value, const CodingPathNode* objectPath,
                              DecodingContext& context);

bool decodeBool(const Json& json, bool& out, const CodingPathNode* path, DecodingContext& context);
bool decodeInt32(const Json& json, std::int32_t& out, const CodingPathNode* path, DecodingContext& context);
bool decodeInt64(const Json& json, std::int64_t& out, const CodingPathNode* path, DecodingContext& context);
bool decodeDouble(const Json& json, double& out, const CodingPathNode* path, DecodingContext& context);
bool decodeFloat(const Json& json, float& out, const CodingPathNode* path, DecodingContext& context);
bool decodeDecimal(const Json& json, Decimal& out, const CodingPathNode* path, DecodingContext& context);
bool decodeInstant(const Json& json, Clock::Instant& out, const CodingPathNode* path, DecodingContext& context);

inline bool decodeString(const Json& json, std::string& out, const CodingPathNode* path, DecodingContext& context) {
    if (json.is_string()) [[likely]] {
        out = json.get_ref<const std::string&>();
        return true;
    }
    return failWrongKind(json, "String", path, context);
}

// Finds each table name among the object's members and stores a pointer to
// its value in values (null when missing). names and sortedOrder come from a
// FieldTable.
void bindMembers(const Json::object_t& members, const std::string_view* names, const std::uint16_t* sortedOrder,
                 std::size_t count, const Json** values);

// A member by key, searched from a moving hint; for hand-written decoders.
const Json* findMember(const Json::object_t& members, std::string_view key, std::size_t& hint);

void codingDecode() = delete;

template <typename T>
concept HasDecodeHook = requires(const Decoder& decoder, T& value) {
    { codingDecode(decoder, value) } -> std::convertible_to<bool>;
};

template <typename T>
bool decodeValue(const Json& json, T& out, const CodingPathNode* path, DecodingContext& context);

template <FieldPolicy Policy, typename Member>
bool decodeMember(const Json* value, Member& member, std::string_view key, const CodingPathNode* objectPath,
                  DecodingContext& context);

} // namespace detail

// A position in a document being decoded: the value there, its coding path
// and the decoder's options. Hand-written decoders and custom date strategies
// receive one.
class Decoder {
public:
    Decoder(const Json& json, const CodingPathNode* path, detail::DecodingContext& context) noexcept
        : json_(&json), path_(path), context_(&context) {}

    const Json& json() const { return *json_; }
    const DecoderOptions& options() const { return context_->options; }
    const CodingPathNode* pathNode() const { return path_; }
    std::vector<CodingKey> codingPath() const { return materializeCodingPath(path_); }

    // Decodes the whole value at this position.
    template <typename T>
    bool decode(T& out) const {
        return detail::decodeValue(*json_, out, path_, *context_);
    }

    // Decodes a member of the object at this position, by the rules of a field:
    // a std::optional is absent when missing or null, anything else required.
    template <typename T>
    bool decode(std::string_view key, T& out) const {
        constexpr auto policy = detail::IsOptional<T>::value ? FieldPolicy::optional : FieldPolicy::required;
        return requireObject() && detail::decodeMember<policy>(find(key), out, key, path_, *context_);
    }

    // Decodes a member that keeps its current value when missing or null.
    template <typename T>
    bool decodeDefaulted(std::string_view key, T& out) const {
        constexpr auto policy = detail::IsOptional<T>::value ? FieldPolicy::optional : FieldPolicy::defaulted;
        return requireObject() && detail::decodeMember<policy>(find(key), out, key, path_, *context_);
    }

    // The member's value, or null when it is missing or this is not an object.
    const Json* find(std::string_view key) const {
        if (!json_->is_object()) {
            return nullptr;
        }
        return detail::findMember(json_->get_ref<const Json::object_t&>(), key, hint_);
    }

    bool failDataCorrupted(std::string description) const {
        return detail::failDataCorrupted(std::move(description), path_, *context_);
    }
    bool failTypeMismatch(std::string_view expectedType) const {
        return detail::failWrongKind(*json_, expectedType, path_, *context_);
    }
    bool failKeyNotFound(std::string_view key) const { return detail::failKeyNotFound(key, path_, *context_); }

private:
    bool requireObject() const {
        return json_->is_object() || detail::failWrongKind(*json_, "Dictionary<String, Any>", path_, *context_);
    }

    const Json* json_;
    const CodingPathNode* path_;
    detail::DecodingContext* context_;
    mutable std::size_t hint_ = 0;
};

namespace detail {

template <FieldPolicy Policy, typename Member>
bool decodeMember(const Json* value, Member& member, std::string_view key, const CodingPathNode* objectPath,
                  DecodingContext& context) {
    if constexpr (Policy == FieldPolicy::optional) {
        static_assert(IsOptional<Member>::value, "an optional field needs a std::optional member");
        if (value == nullptr || value->is_null()) {
            member.reset();
            return true;
        }
        const CodingPathNode node(objectPath, key);
        return decodeValue(*value, member.emplace(), &node, context);
    } else if constexpr (Policy == FieldPolicy::defaulted) {
        if (value == nullptr || value->is_null()) {
            return true;
        }
        const CodingPathNode node(objectPath, key);
        return decodeValue(*value, member, &node, context);
    } else {
        if (value == nullptr) {
            return failKeyNotFound(key, objectPath, context);
        }
        const CodingPathNode node(objectPath, key);
        return decodeValue(*value, member, &node, context);
    }
}

template <Record T>
bool decodeRecord(const Json& json, T& out, const CodingPathNode* path, DecodingContext& context) {
    using Table = FieldTable<T>;
    static_assert(Table::namesAreDistinct, "a record's field names must be distinct");
    if (!json.is_object()) [[unlikely]] {
        return failWrongKind(json, typeName<T>(), path, context, "Dictionary<String, Any>");
    }
    // Not named "slots": Qt defines that word as a macro in every Qt target.
    std::array<const Json*, Table::count> values{};
    if constexpr (Table::count > 0) {
        bindMembers(json.get_ref<const Json::object_t&>(), Table::names.data(), Table::sortedOrder.data(),
                    Table::count, values.data());
    }
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return ([&] {
            constexpr auto& field = fieldAt<I>(T::codingFields);
            using FieldType = std::remove_cvref_t<decltype(field)>;
            return decodeMember<FieldType::policy>(values[I], out.*(field.member), field.name, path, context);
        }() && ...);
    }(std::make_index_sequence<Table::count>{});
}

template <typename T>
bool decodeArray(const Json& json, std::vector<T>& out, const CodingPathNode* path, DecodingContext& context) {
    if (!json.is_array()) [[unlikely]] {
        return failWrongKind(json, "Array<Any>", path, context);
    }
    const auto& elements = json.get_ref<const Json::array_t&>();
    out.clear();
    out.resize(elements.size());
    for (std::size_t index = 0; index < elements.size(); ++index) {
        const CodingPathNode node(path, index);
        if constexpr (std::is_same_v<T, bool>) {
            bool element = false;
            if (!decodeBool(elements[index], element, &node, context)) {
                return false;
            }
            out[index] = element;
        } else if (!decodeValue(elements[index], out[index], &node, context)) {
            return false;
        }
    }
    return true;
}

template <typename T, typename Compare, typename Allocator>
bool decodeMap(const Json& json, std::map<std::string, T, Compare, Allocator>& out, const CodingPathNode* path,
               DecodingContext& context) {
    if (!json.is_object()) [[unlikely]] {
        return failWrongKind(json, "Dictionary<String, Any>", path, context);
    }
    out.clear();
    for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
        const CodingPathNode node(path, std::string_view(key));
        auto entry = out.try_emplace(out.end(), key);
        if (!decodeValue(value, entry->second, &node, context)) {
            return false;
        }
    }
    return true;
}

template <typename... Alternatives>
bool decodeOneOf(const Json& json, std::variant<Alternatives...>& out, const CodingPathNode* path,
                 DecodingContext& context) {
    std::vector<DecodingError> errors;
    const bool decoded = [&]<std::size_t... I>(std::index_sequence<I...>) {
        return ([&] {
            using Alternative = std::variant_alternative_t<I, std::variant<Alternatives...>>;
            DecodingContext attempt{context.options, std::nullopt};
            Alternative candidate{};
            if (decodeValue(json, candidate, path, attempt)) {
                out.template emplace<I>(std::move(candidate));
                return true;
            }
            errors.push_back(takeError(attempt));
            return false;
        }() || ...);
    }(std::index_sequence_for<Alternatives...>{});
    return decoded || failNoAlternative(typeName<std::variant<Alternatives...>>(), std::move(errors), path, context);
}

template <typename Mapping, typename... Alternatives>
bool decodeDiscriminated(const Json& json, Discriminated<Mapping, Alternatives...>& out, const CodingPathNode* path,
                         DecodingContext& context) {
    using Value = Discriminated<Mapping, Alternatives...>;
    if (!json.is_object()) [[unlikely]] {
        return failWrongKind(json, typeName<Value>(), path, context, "Dictionary<String, Any>");
    }
    constexpr std::string_view key = Mapping::key;
    std::size_t hint = 0;
    const Json* tag = findMember(json.get_ref<const Json::object_t&>(), key, hint);
    if (tag == nullptr) {
        return failKeyNotFound(key, path, context);
    }
    if (!tag->is_string()) {
        const CodingPathNode node(path, key);
        return failWrongKind(*tag, "String", &node, context);
    }
    const std::string& text = tag->get_ref<const std::string&>();
    bool matched = false;
    bool decoded = false;
    auto tryCase = [&](const auto& entry) {
        using Alternative = typename std::remove_cvref_t<decltype(entry)>::Type;
        static_assert((std::is_same_v<Alternative, Alternatives> || ...),
                      "a discriminator case names a type that is not an alternative");
        if (entry.value != text) {
            return false;
        }
        matched = true;
        decoded = decodeValue(json, out.value.template emplace<Alternative>(), path, context);
        return true;
    };
    std::apply([&](const auto&... cases) { (tryCase(cases) || ...); }, Mapping::cases);
    if (!matched) {
        return failUnknownDiscriminator(key, text, path, context);
    }
    return decoded;
}

template <typename T>
bool decodeValue(const Json& json, T& out, const CodingPathNode* path, DecodingContext& context) {
    if constexpr (HasDecodeHook<T>) {
        const Decoder decoder(json, path, context);
        return static_cast<bool>(codingDecode(decoder, out));
    } else if constexpr (Record<T>) {
        return decodeRecord(json, out, path, context);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        return decodeValue(json, out.emplace(), path, context);
    } else if constexpr (IsVector<T>::value) {
        return decodeArray(json, out, path, context);
    } else if constexpr (IsStringMap<T>::value) {
        return decodeMap(json, out, path, context);
    } else if constexpr (IsDiscriminated<T>::value) {
        return decodeDiscriminated(json, out, path, context);
    } else if constexpr (IsVariant<T>::value) {
        return decodeOneOf(json, out, path, context);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return decodeString(json, out, path, context);
    } else if constexpr (std::is_same_v<T, bool>) {
        return decodeBool(json, out, path, context);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return decodeInt32(json, out, path, context);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return decodeInt64(json, out, path, context);
    } else if constexpr (std::is_same_v<T, double>) {
        return decodeDouble(json, out, path, context);
    } else if constexpr (std::is_same_v<T, float>) {
        return decodeFloat(json, out, path, context);
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return decodeDecimal(json, out, path, context);
    } else if constexpr (std::is_same_v<T, Clock::Instant>) {
        return decodeInstant(json, out, path, context);
    } else if constexpr (std::is_same_v<T, Json>) {
        out = json;
        return true;
    } else if constexpr (StringEnum<T>) {
        if (!json.is_string()) [[unlikely]] {
            return failWrongKind(json, "String", path, context);
        }
        const std::string& text = json.get_ref<const std::string&>();
        const auto value = fromString<T>(text);
        if (!value) [[unlikely]] {
            return failUnknownEnumText(enumTypeName<T>(), text, path, context);
        }
        out = *value;
        return true;
    } else if constexpr (IntegerEnum<T>) {
        std::int64_t raw = 0;
        if (!decodeInt64(json, raw, path, context)) {
            return false;
        }
        const auto value = fromRawValue<T>(raw);
        if (!value) [[unlikely]] {
            return failUnknownEnumValue(enumTypeName<T>(), raw, path, context);
        }
        out = *value;
        return true;
    } else {
        static_assert(alwaysFalse<T>, "no coding for this type: give it a field table, an enumeration or a hook");
        return false;
    }
}

} // namespace detail

// Decodes a value already parsed.
template <typename T>
tl::expected<T, DecodingError> decodeJson(const Json& json, const DecoderOptions& options = {}) {
    detail::DecodingContext context{options, std::nullopt};
    try {
        T value{};
        if (detail::decodeValue(json, value, nullptr, context)) {
            return value;
        }
    } catch (const std::exception& exception) {
        return tl::unexpected(detail::errorFromException(exception));
    }
    return tl::unexpected(detail::takeError(context));
}

// Parses and decodes JSON text.
template <typename T>
tl::expected<T, DecodingError> decode(std::string_view bytes, const DecoderOptions& options = {}) {
    auto json = parseJson(bytes, options.parse);
    if (!json) {
        return tl::unexpected(std::move(json.error()));
    }
    if constexpr (std::is_same_v<T, Json>) {
        return std::move(*json);
    } else {
        auto result = decodeJson<T>(*json, options);
        detail::releaseJson(*json);
        return result;
    }
}

} // namespace Coding
