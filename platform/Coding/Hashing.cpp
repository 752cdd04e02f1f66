/*
 * Feeds raw JSON values and decimals into a Hasher so that values jsonEqual calls equal leave the
 * same state. Each JSON value starts with a kind tag and then its content, with children hashed
 * recursively. The tags' numeric values go into the hash, so reordering JsonTag changes existing
 * hashes.
 */
#include "platform/Coding/Hashing.h"

#include "platform/Coding/DecimalJson.h"

namespace Coding::detail {

namespace {

// Kind tags, so that values of different kinds with similar content differ.
enum class JsonTag : std::uint8_t { null, boolean, number, string, array, object, binary };

} // namespace

void hashDecimal(Hasher& hasher, const Decimal& value) {
    hasher.combineUInt8(value.isNegative() ? 1 : 0);
    hasher.combineInt32(value.exponent());
    hasher.combineUInt64(value.coefficientHigh());
    hasher.combineUInt64(value.coefficientLow());
}

void hashJson(Hasher& hasher, const Json& value, TextComparison texts) {
    // Tested before the type, as in jsonEqual: a decimal held as text would otherwise get the
    // string tag and hash apart from an equal plain number.
    if (value.is_number() || isDecimalText(value)) {
        hasher.combineUInt8(static_cast<std::uint8_t>(JsonTag::number));
        // Through the decimal value, as equality compares numbers, so 7 and
        // 7.0 hash alike. Not-a-number has no decimal and equals nothing.
        if (const auto decimal = decimalFromJson(value)) {
            hashDecimal(hasher, *decimal);
        } else {
            hasher.combineDouble(value.is_number() ? value.get<double>() : 0.0);
        }
        return;
    }
    switch (value.type()) {
    case Json::value_t::boolean:
        hasher.combineUInt8(static_cast<std::uint8_t>(JsonTag::boolean));
        hasher.combineUInt8(value.get<bool>() ? 1 : 0);
        return;
    case Json::value_t::string:
        hasher.combineUInt8(static_cast<std::uint8_t>(JsonTag::string));
        hashText(hasher, value.get_ref<const std::string&>(), texts);
        return;
    case Json::value_t::array:
        hasher.combineUInt8(static_cast<std::uint8_t>(JsonTag::array));
        // The count marks where an array ends: without it [[1],2] and [[1,2]] would feed the same
        // tags and numbers.
        hasher.combineInt64(static_cast<std::int64_t>(value.size()));
        for (const auto& element : value.get_ref<const Json::array_t&>()) {
            hashJson(hasher, element, texts);
        }
        return;
    case Json::value_t::object: {
        hasher.combineUInt8(static_cast<std::uint8_t>(JsonTag::object));
        std::uint64_t combined = 0;
        for (const auto& [key, member] : value.get_ref<const Json::object_t&>()) {
            // Each entry starts from the same state, taken after the object tag, so its hash does
            // not depend on its position, and XOR gives the same total in any order. The hasher
            // itself must stay untouched until the loop ends.
            Hasher entryHasher = hasher;
            hashText(entryHasher, key, texts);
            hashJson(entryHasher, member, texts);
            combined ^= entryHasher.finalize();
        }
        // An empty object still feeds a 0 here.
        hasher.combineUInt64(combined);
        return;
    }
    case Json::value_t::binary: {
        hasher.combineUInt8(static_cast<std::uint8_t>(JsonTag::binary));
        const auto& bytes = value.get_binary();
        // Only the bytes are fed, while equality also compares the binary subtype; values
        // differing only in that hash alike, which the contract allows.
        hasher.combineBytes(bytes.data(), bytes.size());
        return;
    }
    // Null and discarded values share this tag.
    default:
        hasher.combineUInt8(static_cast<std::uint8_t>(JsonTag::null));
        return;
    }
}

} // namespace Coding::detail
