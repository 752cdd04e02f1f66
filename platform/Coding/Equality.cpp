/*
 * Compares two raw JSON trees by meaning, for the Json branch of the generic equal. Numbers are
 * split off first, because one value can be stored under several JSON types; everything else must
 * agree in type before its content is compared. Arrays and objects come back to jsonEqual for
 * their children with the same text policy, so the recursion is as deep as the nesting.
 */
#include "platform/Coding/Equality.h"

#include "platform/Coding/DecimalJson.h"

namespace Coding::detail {

namespace {

// A decimal held as text has the JSON type string, so a type check alone would miss it. hashJson
// makes the same test; the two must agree, or equal values could hash differently.
bool isNumber(const Json& value) {
    return value.is_number() || isDecimalText(value);
}

bool numbersEqual(const Json& a, const Json& b) {
    if (a.type() == b.type()) {
        switch (a.type()) {
        case Json::value_t::number_integer:
            return a.get_ref<const Json::number_integer_t&>() == b.get_ref<const Json::number_integer_t&>();
        case Json::value_t::number_unsigned:
            return a.get_ref<const Json::number_unsigned_t&>() == b.get_ref<const Json::number_unsigned_t&>();
        case Json::value_t::number_float:
            return a.get_ref<const Json::number_float_t&>() == b.get_ref<const Json::number_float_t&>();
        // Two decimals held as text share the type string and land here, to be compared by value
        // below rather than by spelling.
        default:
            break;
        }
    }
    // Different forms of a number compare by exact decimal value, so 7 equals
    // 7.0 but 9007199254740993 does not equal the double 9007199254740992.
    const auto aDecimal = decimalFromJson(a);
    const auto bDecimal = decimalFromJson(b);
    // A number without a decimal value, such as not-a-number, equals nothing on this path.
    return aDecimal && bDecimal && *aDecimal == *bDecimal;
}

using Member = Json::object_t::value_type;

// The entries point into the given object, which must outlive them unchanged. Keys are copied
// because a normal form may live in the loop's local storage.
std::vector<std::pair<std::string, const Json*>> sortedMembers(const Json::object_t& members, TextComparison texts) {
    std::vector<std::pair<std::string, const Json*>> entries;
    entries.reserve(members.size());
    for (const auto& [key, value] : members) {
        std::string storage;
        entries.emplace_back(texts == TextComparison::canonical ? std::string(nfcOrSelf(key, storage)) : key, &value);
    }
    std::sort(entries.begin(), entries.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    return entries;
}

bool objectsEqual(const Json::object_t& a, const Json::object_t& b, TextComparison texts) {
    // Equal sizes also keep bMember and the index into bEntries below within range.
    if (a.size() != b.size()) {
        return false;
    }
    // Usually both sides list their members in the same order; keys are
    // distinct, so a member whose key matches by position is the only
    // candidate, and its value decides.
    bool sameOrder = true;
    auto bMember = b.begin();
    for (const auto& [key, value] : a) {
        if (!textEqual(key, bMember->first, texts)) {
            sameOrder = false;
            break;
        }
        if (!jsonEqual(value, bMember->second, texts)) {
            return false;
        }
        ++bMember;
    }
    if (sameOrder) {
        return true;
    }
    // For {"a":1,"b":2} against {"b":2,"a":1} the first keys differ, so both sides are sorted to
    // a, b and compared pair by pair from the start. The keys already follow the text policy here,
    // so plain comparison is enough.
    const auto aEntries = sortedMembers(a, texts);
    const auto bEntries = sortedMembers(b, texts);
    for (std::size_t i = 0; i < aEntries.size(); ++i) {
        if (aEntries[i].first != bEntries[i].first || !jsonEqual(*aEntries[i].second, *bEntries[i].second, texts)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool jsonEqual(const Json& a, const Json& b, TextComparison texts) {
    const bool aNumber = isNumber(a);
    const bool bNumber = isNumber(b);
    // This has to come before the type check, which would reject an integer 7 against a double
    // 7.0. A number never equals a non-number.
    if (aNumber || bNumber) {
        return aNumber && bNumber && numbersEqual(a, b);
    }
    if (a.type() != b.type()) {
        return false;
    }
    // Both sides have the same type from here on, so each get_ref on b is valid once the case fits
    // a.
    switch (a.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        return true;
    case Json::value_t::boolean:
        return a.get<bool>() == b.get<bool>();
    case Json::value_t::string:
        return textEqual(a.get_ref<const std::string&>(), b.get_ref<const std::string&>(), texts);
    case Json::value_t::array: {
        const auto& aElements = a.get_ref<const Json::array_t&>();
        const auto& bElements = b.get_ref<const Json::array_t&>();
        if (aElements.size() != bElements.size()) {
            return false;
        }
        for (std::size_t i = 0; i < aElements.size(); ++i) {
            if (!jsonEqual(aElements[i], bElements[i], texts)) {
                return false;
            }
        }
        return true;
    }
    case Json::value_t::object:
        return objectsEqual(a.get_ref<const Json::object_t&>(), b.get_ref<const Json::object_t&>(), texts);
    case Json::value_t::binary:
        return a.get_binary() == b.get_binary();
    default:
        return false;
    }
}

} // namespace Coding::detail
