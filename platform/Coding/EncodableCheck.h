// Whether a value can be encoded (Encoder.h), found without building its JSON:
//
//     if (auto checked = Coding::checkEncodable(event); !checked) { ... checked.error() ... }
//
// It walks the same field tables as the encoder and fails where writing the
// value's text (Coding::encode) would, with the same error and coding path: a
// double or float that is not finite (also inside a raw Json value), an
// enumeration value that is not one of its cases, a date the date strategy
// cannot write. Numbers, texts and records are only looked at, never
// copied, so a check costs a small part of an encoding.
//
// A type with an encoding hook (codingEncode) is checked by running its hook
// into a scratch value, since only the hook knows what it writes. Types that
// the caller knows to be encodable, or wants left out of the check, can be
// named as template arguments; their values are not looked at:
//
//     Coding::checkEncodable<SignalKit::CandleSeries>(snapshot)
#pragma once

#include "platform/Coding/Encoder.h"

#include <cmath>
#include <type_traits>

namespace Coding {

namespace detail {

template <typename... Trusted>
struct EncodableChecker {
    EncodingContext& context;

    template <typename T>
    bool check(const T& value, const CodingPathNode* path) {
        if constexpr ((std::is_same_v<T, Trusted> || ...)) {
            return true;
        } else if constexpr (HasEncodeHook<T>) {
            Json scratch;
            return encodeValue(value, scratch, path, context);
        } else if constexpr (Record<T>) {
            return [&]<std::size_t... I>(std::index_sequence<I...>) {
                return ([&] {
                    constexpr auto& field = fieldAt<I>(T::codingFields);
                    const CodingPathNode node(path, field.name);
                    return check(value.*(field.member), &node);
                }() && ...);
            }(std::make_index_sequence<FieldTable<T>::count>{});
        } else if constexpr (IsOptional<T>::value) {
            return !value || check(*value, path);
        } else if constexpr (IsVector<T>::value) {
            if constexpr (!std::is_same_v<typename T::value_type, bool>) {
                for (std::size_t index = 0; index < value.size(); ++index) {
                    const CodingPathNode node(path, index);
                    if (!check(value[index], &node)) {
                        return false;
                    }
                }
            }
            return true;
        } else if constexpr (IsStringMap<T>::value) {
            for (const auto& [key, entry] : value) {
                const CodingPathNode node(path, std::string_view(key));
                if (!check(entry, &node)) {
                    return false;
                }
            }
            return true;
        } else if constexpr (IsDiscriminated<T>::value) {
            return std::visit([&](const auto& alternative) { return check(alternative, path); }, value.value);
        } else if constexpr (IsVariant<T>::value) {
            return std::visit([&](const auto& alternative) { return check(alternative, path); }, value);
        } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
            if (std::isfinite(value)) [[likely]] {
                return true;
            }
            // The encoder words the error.
            Json scratch;
            return encodeValue(value, scratch, path, context);
        } else if constexpr (std::is_same_v<T, Json>) {
            return checkJson(value, path);
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool> ||
                             std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                             std::is_same_v<T, Decimal>) {
            return true;
        } else {
            // Dates and enumerations: cheap to write, and their writers hold
            // the rules of what fails.
            Json scratch;
            return encodeValue(value, scratch, path, context);
        }
    }

    // A raw value is written as it is, so only a number that is not finite
    // in it can fail (the writer refuses it).
    bool checkJson(const Json& value, const CodingPathNode* path) {
        if (value.is_number_float()) {
            return check(value.get<double>(), path);
        }
        if (value.is_array()) {
            for (std::size_t index = 0; index < value.size(); ++index) {
                const CodingPathNode node(path, index);
                if (!checkJson(value[index], &node)) {
                    return false;
                }
            }
        } else if (value.is_object()) {
            for (auto member = value.begin(); member != value.end(); ++member) {
                const CodingPathNode node(path, std::string_view(member.key()));
                if (!checkJson(member.value(), &node)) {
                    return false;
                }
            }
        }
        return true;
    }
};

} // namespace detail

template <typename... Trusted, typename T>
tl::expected<void, EncodingError> checkEncodable(const T& value, const EncoderOptions& options = {}) {
    detail::EncodingContext context{options, std::nullopt};
    try {
        detail::EncodableChecker<Trusted...> checker{context};
        if (checker.check(value, nullptr)) {
            return {};
        }
    } catch (const std::exception& exception) {
        return tl::unexpected(detail::encodingErrorFromException(exception));
    }
    return tl::unexpected(detail::takeError(context));
}

} // namespace Coding
