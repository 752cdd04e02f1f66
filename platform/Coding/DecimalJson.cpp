/*
 * Converts a Decimal to a Json value and back, trying int64, uint64 and double in that order
 * before falling back to its text as tagged bytes. Decoding chooses its route by the stored type,
 * and the helpers in detail recognise and read the tagged form, for Decoder.cpp too.
 */
#include "platform/Coding/DecimalJson.h"

#include <charconv>
#include <cstdint>

namespace Coding {

Json decimalToJson(const Decimal& value) {
    const std::string text = value.toString();
    if (value.exponent() >= 0) {
        std::int64_t integer = 0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), integer);
        // Both checks matter: ec reports overflow, and ptr short of the end means text was left
        // over. "1e20" would otherwise read as 1.
        if (parsed.ec == std::errc() && parsed.ptr == text.data() + text.size()) {
            return Json(integer);
        }
        // Reached for whole numbers above the int64 maximum, such as 18446744073709551615. A
        // negative number fails here, since from_chars takes no minus sign for unsigned types.
        std::uint64_t unsignedInteger = 0;
        const auto parsedUnsigned = std::from_chars(text.data(), text.data() + text.size(), unsignedInteger);
        if (parsedUnsigned.ec == std::errc() && parsedUnsigned.ptr == text.data() + text.size()) {
            return Json(unsignedInteger);
        }
    }
    const double approximation = value.toDouble();
    const auto back = Decimal::fromDouble(approximation);
    if (back && *back == value) {
        return Json(approximation);
    }
    return Json::binary(Json::binary_t::container_type(text.begin(), text.end()), detail::decimalTextSubtype);
}

std::optional<Decimal> decimalFromJson(const Json& value) {
    switch (value.type()) {
    case Json::value_t::number_integer:
        return Decimal::fromInt64(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return Decimal::fromUInt64(value.get<std::uint64_t>());
    case Json::value_t::number_float: {
        auto decimal = Decimal::fromDouble(value.get<double>());
        if (decimal) {
            return *decimal;
        }
        return std::nullopt;
    }
    case Json::value_t::binary: {
        if (!detail::isDecimalText(value)) {
            return std::nullopt;
        }
        auto decimal = Decimal::parse(detail::decimalText(value));
        if (decimal) {
            return *decimal;
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

namespace detail {

bool isDecimalText(const Json& value) {
    if (!value.is_binary()) {
        return false;
    }
    const auto& binary = value.get_binary();
    return binary.has_subtype() && binary.subtype() == decimalTextSubtype;
}

// The view points into the bytes of value and must not outlive it. get_binary throws on a
// non-binary value, so check isDecimalText first.
std::string_view decimalText(const Json& value) {
    const auto& bytes = value.get_binary();
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace detail

} // namespace Coding
