// Typed encoding into Json values, the mirror of Decoder.h and driven by the
// same field tables:
//
//     auto text = Coding::encode(quote, encoderOptions, {.keyOrder = WriteOptions::KeyOrder::sorted});
//
// Records become objects with their members in table order; absent optionals
// write no key at all (never null), defaulted and required members always
// write. Enumerations write their raw values, dates go through the options'
// date strategy, Decimals write their exact digits (DecimalJson.h), a one-of
// writes its active alternative, maps write every entry in key order.
//
// A double or float that is not finite cannot be written as JSON: it is an
// EncodingError with the member's coding path ("Unable to encode Double.nan
// directly in JSON."), so a save with a broken number fails loudly instead of
// storing null.
//
// Irregular records can encode themselves through a hook found by
// argument-dependent lookup, which takes precedence over a field table:
//
//     friend bool codingEncode(Coding::Encoder& encoder, const Irregular& value) {
//         return encoder.encode("id", value.id) && encoder.encode("name", value.name);
//     }
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/CodingPathNode.h"
#include "platform/Coding/Decimal.h"
#include "platform/Coding/DecimalJson.h"
#include "platform/Coding/Discriminated.h"
#include "platform/Coding/EncoderOptions.h"
#include "platform/Coding/EncodingError.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"
#include "platform/Coding/Json.h"
#include "platform/Coding/JsonWriter.h"
#include "platform/Coding/TypeTraits.h"

#include <tl/expected.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace Coding {

class Encoder;

namespace detail {

struct EncodingContext {
    const EncoderOptions& options;
    std::optional<EncodingError> error;
};

EncodingError takeError(EncodingContext& context);
EncodingError encodingErrorFromException(const std::exception& exception);

bool failInvalidValue(std::string description, const CodingPathNode* path, EncodingContext& context);
bool encodeDouble(double value, Json& out, const CodingPathNode* path, EncodingContext& context);
bool encodeFloat(float value, Json& out, const CodingPathNode* path, EncodingContext& context);
bool encodeInstant(Clock::Instant value, Json& out, const CodingPathNode* path, EncodingContext& context);

void codingEncode() = delete;

template <typename T>
concept HasEncodeHook = requires(Encoder& encoder, const T& value) {
    { codingEncode(encoder, value) } -> std::convertible_to<bool>;
};

template <typename T>
bool encodeValue(const T& value, Json& out, const CodingPathNode* path, EncodingContext& context);

} // namespace detail

// A position in a document being encoded: the value to fill in, its coding
// path and the encoder's options. Hand-written encoders and custom date
// strategies receive one.
class Encoder {
public:
    Encoder(Json& json, const CodingPathNode* path, detail::EncodingContext& context) noexcept
        : json_(&json), path_(path), context_(&context) {}

    Json& json() const { return *json_; }
    const EncoderOptions& options() const { return context_->options; }
    std::vector<CodingKey> codingPath() const { return materializeCodingPath(path_); }

    // Replaces the value at this position.
    template <typename T>
    bool encode(const T& value) const {
        return detail::encodeValue(value, *json_, path_, *context_);
    }

    // Adds (or replaces) a member of the object at this position; a null
    // position becomes an object. An absent optional adds nothing.
    template <typename T>
    bool encode(std::string_view key, const T& value) const {
        if constexpr (detail::IsOptional<T>::value) {
            if (!value) {
                return true;
            }
            return encode(key, *value);
        } else {
            if (json_->is_null()) {
                *json_ = Json::object();
            }
            if (!json_->is_object()) {
                return fail("Cannot add the member \"" + std::string(key) + "\" to a value that is not an object.");
            }
            const CodingPathNode node(path_, key);
            return detail::encodeValue(value, (*json_)[std::string(key)], &node, *context_);
        }
    }

    bool fail(std::string description) const {
        return detail::failInvalidValue(std::move(description), path_, *context_);
    }

private:
    Json* json_;
    const CodingPathNode* path_;
    detail::EncodingContext* context_;
};

namespace detail {

template <Record T>
bool encodeRecord(const T& value, Json& out, const CodingPathNode* path, EncodingContext& context) {
    using Table = FieldTable<T>;
    static_assert(Table::namesAreDistinct, "a record's field names must be distinct");
    out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    // Reserved up front: the members are pairs with a const key, which a
    // growing vector would copy rather than move.
    members.reserve(Table::count);
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return ([&] {
            constexpr auto& field = fieldAt<I>(T::codingFields);
            const auto& member = value.*(field.member);
            const CodingPathNode node(path, field.name);
            if constexpr (IsOptional<std::remove_cvref_t<decltype(member)>>::value) {
                if (!member) {
                    return true;
                }
                members.emplace_back(std::piecewise_construct, std::forward_as_tuple(field.name),
                                     std::forward_as_tuple());
                return encodeValue(*member, members.back().second, &node, context);
            } else {
                members.emplace_back(std::piecewise_construct, std::forward_as_tuple(field.name),
                                     std::forward_as_tuple());
                return encodeValue(member, members.back().second, &node, context);
            }
        }() && ...);
    }(std::make_index_sequence<Table::count>{});
}

template <typename T>
bool encodeValue(const T& value, Json& out, const CodingPathNode* path, EncodingContext& context) {
    if constexpr (HasEncodeHook<T>) {
        Encoder encoder(out, path, context);
        return static_cast<bool>(codingEncode(encoder, value));
    } else if constexpr (Record<T>) {
        return encodeRecord(value, out, path, context);
    } else if constexpr (IsOptional<T>::value) {
        if (!value) {
            out = nullptr;
            return true;
        }
        return encodeValue(*value, out, path, context);
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        auto& elements = out.get_ref<Json::array_t&>();
        elements.resize(value.size());
        for (std::size_t index = 0; index < value.size(); ++index) {
            const CodingPathNode node(path, index);
            if constexpr (std::is_same_v<typename T::value_type, bool>) {
                elements[index] = static_cast<bool>(value[index]);
            } else if (!encodeValue(value[index], elements[index], &node, context)) {
                return false;
            }
        }
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        members.reserve(value.size());
        for (const auto& [key, entry] : value) {
            members.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple());
            const CodingPathNode node(path, std::string_view(key));
            if (!encodeValue(entry, members.back().second, &node, context)) {
                return false;
            }
        }
        return true;
    } else if constexpr (IsDiscriminated<T>::value) {
        return std::visit([&](const auto& alternative) { return encodeValue(alternative, out, path, context); },
                          value.value);
    } else if constexpr (IsVariant<T>::value) {
        return std::visit([&](const auto& alternative) { return encodeValue(alternative, out, path, context); },
                          value);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> ||
                         std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                         std::is_same_v<T, Json>) {
        out = value;
        return true;
    } else if constexpr (std::is_same_v<T, double>) {
        return encodeDouble(value, out, path, context);
    } else if constexpr (std::is_same_v<T, float>) {
        return encodeFloat(value, out, path, context);
    } else if constexpr (std::is_same_v<T, Decimal>) {
        out = decimalToJson(value);
        return true;
    } else if constexpr (std::is_same_v<T, Clock::Instant>) {
        return encodeInstant(value, out, path, context);
    } else if constexpr (StringEnum<T>) {
        const auto raw = toString(value);
        if (raw.empty() && !fromString<T>(raw)) {
            return failInvalidValue("The value is not a case of " + std::string(enumTypeName<T>()) + ".", path,
                                    context);
        }
        out = std::string(raw);
        return true;
    } else if constexpr (IntegerEnum<T>) {
        const auto raw = rawValue(value);
        if (!raw) {
            return failInvalidValue("The value is not a case of " + std::string(enumTypeName<T>()) + ".", path,
                                    context);
        }
        out = *raw;
        return true;
    } else {
        static_assert(alwaysFalse<T>, "no coding for this type: give it a field table, an enumeration or a hook");
        return false;
    }
}

} // namespace detail

template <typename T>
tl::expected<Json, EncodingError> encodeJson(const T& value, const EncoderOptions& options = {}) {
    detail::EncodingContext context{options, std::nullopt};
    try {
        Json json;
        if (detail::encodeValue(value, json, nullptr, context)) {
            return json;
        }
    } catch (const std::exception& exception) {
        return tl::unexpected(detail::encodingErrorFromException(exception));
    }
    return tl::unexpected(detail::takeError(context));
}

template <typename T>
tl::expected<std::string, EncodingError> encode(const T& value, const EncoderOptions& options = {},
                                                const WriteOptions& writeOptions = {}) {
    auto json = encodeJson(value, options);
    if (!json) {
        return tl::unexpected(std::move(json.error()));
    }
    return writeJson(*json, writeOptions);
}

} // namespace Coding
