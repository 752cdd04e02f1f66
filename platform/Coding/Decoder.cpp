/*
 * Holds the non-template half of typed decoding: the scalar and date decoders, the error reporters
 * and the member lookups that the templates in Decoder.h call. A decoder either writes its result
 * and returns true, or returns false after a reporter has stored a DecodingError in the shared
 * DecodingContext. That false travels up through the callers unchanged until takeError moves the
 * error out at the top, or until a one-of collects it. Numbers may arrive as integers, doubles or
 * tagged decimal text, so the numeric paths handle each of these forms.
 */
#include "platform/Coding/Decoder.h"

#include "platform/Coding/DecimalJson.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Coding/LenientDate.h"
#include "platform/Coding/NumberText.h"

#include <cmath>
#include <limits>

namespace Coding::detail {

namespace {

std::string describeKind(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return "a number";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::object:
        return "a dictionary";
    case Json::value_t::binary:
        // Decimal text is stored as binary but stands for a number, so a message should not call
        // it binary data.
        return isDecimalText(value) ? "a number" : "binary data";
    case Json::value_t::discarded:
        break;
    }
    return "a discarded value";
}

// Serves the error messages, which quote the number as the document held it. A value that is no
// number gives an empty string.
std::string numberText(const Json& value) {
    switch (value.type()) {
    case Json::value_t::number_integer:
        return std::to_string(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return std::to_string(value.get<std::uint64_t>());
    case Json::value_t::number_float:
        return formatDouble(value.get<double>(), {.wholeNumberSuffix = false}).value_or("nan");
    default:
        return isDecimalText(value) ? std::string(decimalText(value)) : std::string();
    }
}

// The path is a chain of nodes living in the stack frames of the callers. It has to be turned into
// owned keys here, before a failing return unwinds those frames.
DecodingError makeError(DecodingError::Kind kind, const CodingPathNode* path, std::string description) {
    DecodingError error;
    error.kind = kind;
    error.codingPath = materializeCodingPath(path);
    error.debugDescription = std::move(description);
    return error;
}

// Returns false so that a reporter can be the return expression of a decoder. A later error
// replaces an earlier one in the same context, so decoding should stop at the first false.
bool record(DecodingContext& context, DecodingError error) {
    context.error = std::move(error);
    return false;
}

bool failDoesNotFit(const Json& found, std::string_view typeName, const CodingPathNode* path,
                    DecodingContext& context) {
    return failDataCorrupted("Parsed JSON number <" + numberText(found) + "> does not fit in " +
                                 std::string(typeName) + ".",
                             path, context);
}

// Each stored form is range checked before the cast. A branch that breaks out of the switch means
// "a number, but not one this type can hold" and ends in failDoesNotFit, while a non-number
// returns failWrongKind directly. out is written only on success.
template <typename Integer>
bool decodeInteger(const Json& json, Integer& out, std::string_view typeName, const CodingPathNode* path,
                   DecodingContext& context) {
    constexpr auto minimum = std::numeric_limits<Integer>::min();
    constexpr auto maximum = std::numeric_limits<Integer>::max();
    switch (json.type()) {
    case Json::value_t::number_unsigned: {
        const auto value = json.get_ref<const Json::number_unsigned_t&>();
        // Only the upper bound needs a test, as an unsigned value cannot be below the minimum. For
        // Int32, 2147483647 passes and 2147483648 breaks out.
        if (value <= static_cast<std::uint64_t>(maximum)) {
            out = static_cast<Integer>(value);
            return true;
        }
        break;
    }
    case Json::value_t::number_integer: {
        const auto value = json.get_ref<const Json::number_integer_t&>();
        if (value >= minimum && value <= maximum) {
            out = static_cast<Integer>(value);
            return true;
        }
        break;
    }
    case Json::value_t::number_float: {
        // The minimum is -2^(bits-1), exact in a double, and the range ends
        // just below its negation; a whole double inside converts exactly.
        const double value = json.get_ref<const Json::number_float_t&>();
        constexpr double lower = static_cast<double>(minimum);
        // The upper bound is -lower, not maximum, because the int64 maximum would round up to 2^63
        // as a double and let 2^63 itself through to an undefined cast. For Int32 the range is
        // -2147483648.0 up to but excluding 2147483648.0. 7.0 passes, 1.5 fails because trunc
        // gives 1, and NaN fails every comparison.
        if (value >= lower && value < -lower && std::trunc(value) == value) {
            out = static_cast<Integer>(value);
            return true;
        }
        break;
    }
    default:
        if (!isDecimalText(json)) {
            return failWrongKind(json, typeName, path, context);
        }
        // A decimal kept as text is never a whole number in the 64-bit range.
        break;
    }
    return failDoesNotFit(json, typeName, path, context);
}

// Reports no error itself, because its callers name different expected types: Double, Float or
// Date. Integers beyond 2^53 may round, so 9007199254740993 becomes 9007199254740992. When it
// returns false, out is untouched.
bool decodeNumberAsDouble(const Json& json, double& out) {
    switch (json.type()) {
    case Json::value_t::number_float:
        out = json.get_ref<const Json::number_float_t&>();
        return true;
    case Json::value_t::number_integer:
        out = static_cast<double>(json.get_ref<const Json::number_integer_t&>());
        return true;
    case Json::value_t::number_unsigned:
        out = static_cast<double>(json.get_ref<const Json::number_unsigned_t&>());
        return true;
    default:
        if (isDecimalText(json)) {
            if (const auto decimal = decimalFromJson(json)) {
                out = decimal->toDouble();
                return true;
            }
        }
        return false;
    }
}

bool failDateOutOfRange(const Json& json, const CodingPathNode* path, DecodingContext& context) {
    return failDataCorrupted("Date value <" + numberText(json) + "> is out of range.", path, context);
}

// A number-based date: null is a missing date, another kind a mismatch.
bool readDateNumber(const Json& json, double& seconds, const CodingPathNode* path, DecodingContext& context) {
    if (decodeNumberAsDouble(json, seconds)) {
        return true;
    }
    return failWrongKind(json, json.is_null() ? "Date" : "Double", path, context);
}

// A text-based date: null is a missing date, another kind a mismatch.
const std::string* readDateText(const Json& json, const CodingPathNode* path, DecodingContext& context) {
    // The returned pointer refers to the string inside json, so nothing is copied and it stays
    // usable only while json does. A null return means the error is already recorded.
    if (json.is_string()) {
        return &json.get_ref<const std::string&>();
    }
    failWrongKind(json, json.is_null() ? "Date" : "String", path, context);
    return nullptr;
}

} // namespace

// Moves the error out and leaves the context holding a moved-from one, so take it once, when
// decoding with that context has ended.
DecodingError takeError(DecodingContext& context) {
    if (context.error) {
        return std::move(*context.error);
    }
    return makeError(DecodingError::Kind::dataCorrupted, nullptr, "The value could not be decoded.");
}

// The path nodes are gone once the stack has unwound to the catch block, so the error carries the
// root path and only the exception's text tells what happened.
DecodingError errorFromException(const std::exception& exception) {
    return makeError(DecodingError::Kind::dataCorrupted, nullptr,
                     std::string("Decoding stopped: ") + exception.what());
}

bool failWrongKind(const Json& found, std::string_view expectedType, const CodingPathNode* path,
                   DecodingContext& context, std::string_view describedAs) {
    // The two names can differ: decodeRecord passes the record's type name as expectedType but
    // "Dictionary<String, Any>" as describedAs. The message then speaks of the JSON shape, while
    // the expectedType field still names the record.
    const std::string described(describedAs.empty() ? expectedType : describedAs);
    DecodingError error = found.is_null()
        ? makeError(DecodingError::Kind::valueNotFound, path, "Expected " + described + " value but found null instead.")
        : makeError(DecodingError::Kind::typeMismatch, path,
                    "Expected to decode " + described + " but found " + describeKind(found) + " instead.");
    error.expectedType = std::string(expectedType);
    return record(context, std::move(error));
}

bool failKeyNotFound(std::string_view key, const CodingPathNode* objectPath, DecodingContext& context) {
    DecodingError error = makeError(DecodingError::Kind::keyNotFound, objectPath,
                                    "No value associated with key \"" + std::string(key) + "\".");
    error.missingKey = CodingKey::key(key);
    return record(context, std::move(error));
}

bool failDataCorrupted(std::string description, const CodingPathNode* path, DecodingContext& context) {
    return record(context, makeError(DecodingError::Kind::dataCorrupted, path, std::move(description)));
}

bool failUnknownEnumText(std::string_view enumName, std::string_view text, const CodingPathNode* path,
                         DecodingContext& context) {
    return failDataCorrupted("Cannot initialize " + std::string(enumName) + " from invalid String value " +
                                 std::string(text),
                             path, context);
}

bool failUnknownEnumValue(std::string_view enumName, std::int64_t raw, const CodingPathNode* path,
                          DecodingContext& context) {
    return failDataCorrupted("Cannot initialize " + std::string(enumName) + " from invalid Int value " +
                                 std::to_string(raw),
                             path, context);
}

// errors holds one entry for each alternative, in the order tried. decodeOneOf gives every attempt
// a context of its own, so those failures reach the caller's context only through this call.
bool failNoAlternative(std::string expectedType, std::vector<DecodingError> errors, const CodingPathNode* path,
                       DecodingContext& context) {
    DecodingError error = makeError(DecodingError::Kind::valueNotFound, path,
                                    "The oneOf structure did not decode into any child schema.");
    error.expectedType = std::move(expectedType);
    error.underlyingErrors = std::move(errors);
    return record(context, std::move(error));
}

// The kind is keyNotFound and missingKey holds the discriminator's key, although that key is
// present in the object. The value that matched no case appears only in the description.
bool failUnknownDiscriminator(std::string_view key, std::string_view value, const CodingPathNode* objectPath,
                              DecodingContext& context) {
    DecodingError error = makeError(DecodingError::Kind::keyNotFound, objectPath,
                                    "The oneOf structure does not contain the provided discriminator value '" +
                                        std::string(value) + "'.");
    error.missingKey = CodingKey::key(key);
    return record(context, std::move(error));
}

bool decodeBool(const Json& json, bool& out, const CodingPathNode* path, DecodingContext& context) {
    if (json.is_boolean()) [[likely]] {
        out = json.get_ref<const Json::boolean_t&>();
        return true;
    }
    return failWrongKind(json, "Bool", path, context);
}

bool decodeInt32(const Json& json, std::int32_t& out, const CodingPathNode* path, DecodingContext& context) {
    return decodeInteger(json, out, "Int32", path, context);
}

bool decodeInt64(const Json& json, std::int64_t& out, const CodingPathNode* path, DecodingContext& context) {
    return decodeInteger(json, out, "Int64", path, context);
}

bool decodeDouble(const Json& json, double& out, const CodingPathNode* path, DecodingContext& context) {
    if (decodeNumberAsDouble(json, out)) [[likely]] {
        return true;
    }
    return failWrongKind(json, "Double", path, context);
}

bool decodeFloat(const Json& json, float& out, const CodingPathNode* path, DecodingContext& context) {
    double value = 0;
    if (!decodeNumberAsDouble(json, value)) {
        return failWrongKind(json, "Float", path, context);
    }
    // Below this a double rounds to a finite float (at most FLT_MAX); from
    // here on it would round to infinity.
    constexpr double floatOverflow = 0x1.ffffffp127;
    // The limit lies midway between FLT_MAX and 2^128, and a tie rounds to even, which here means
    // up to infinity, so the test must include equality. 3.4028235e38 passes and becomes FLT_MAX,
    // while 3.5e38 and an infinite double are refused. NaN compares false and passes through as
    // NaN.
    if (std::fabs(value) >= floatOverflow) {
        return failDoesNotFit(json, "Float", path, context);
    }
    out = static_cast<float>(value);
    return true;
}

bool decodeDecimal(const Json& json, Decimal& out, const CodingPathNode* path, DecodingContext& context) {
    if (auto decimal = decimalFromJson(json)) {
        out = *decimal;
        return true;
    }
    return failWrongKind(json, "Decimal", path, context);
}

// The strategy in the options decides which JSON kind is acceptable, so the same value can decode
// under one strategy and be a mismatch under another. Each case checks the kind first, then
// converts, and assigns out only when the conversion succeeded; the custom case leaves all of this
// to its function.
bool decodeInstant(const Json& json, Clock::Instant& out, const CodingPathNode* path, DecodingContext& context) {
    const auto& strategy = context.options.dateStrategy;
    using Kind = DateDecodingStrategy::Kind;
    switch (strategy.kind()) {
    case Kind::iso8601:
    case Kind::iso8601WithFractionalSeconds: {
        const std::string* text = readDateText(json, path, context);
        if (text == nullptr) {
            return false;
        }
        // The two ISO strategies are strict in opposite directions: one passes forbidden for
        // fractional seconds and the other required, so neither asks the parser to accept both
        // forms.
        const auto fraction = strategy.kind() == Kind::iso8601 ? FractionalSeconds::forbidden
                                                                : FractionalSeconds::required;
        const auto instant = parseIso8601(*text, fraction);
        if (!instant) {
            return failDataCorrupted("Expected date string to be ISO8601-formatted.", path, context);
        }
        out = *instant;
        return true;
    }
    case Kind::secondsSince1970:
    case Kind::secondsSinceReferenceDate: {
        double seconds = 0;
        if (!readDateNumber(json, seconds, path, context)) {
            return false;
        }
        const auto instant = strategy.kind() == Kind::secondsSince1970 ? Clock::fromEpochSeconds(seconds)
                                                                       : Clock::fromReferenceDateSeconds(seconds);
        if (!instant) {
            return failDateOutOfRange(json, path, context);
        }
        out = *instant;
        return true;
    }
    case Kind::millisecondsSince1970: {
        double milliseconds = 0;
        if (!readDateNumber(json, milliseconds, path, context)) {
            return false;
        }
        // Scaling up to microseconds is exact enough where it matters: below
        // 2^53 microseconds the product rounds to the nearest one.
        const double microseconds = milliseconds * 1000.0;
        // This check must come before llround, whose result is unspecified when the value does not
        // fit. The isfinite test also catches NaN, which would slip past the magnitude comparison.
        // The limit is in seconds, hence the factor 1000 to compare it with milliseconds. An
        // accepted 1500.5 ms becomes 1500500 microseconds.
        if (!std::isfinite(microseconds) || std::fabs(milliseconds) > Clock::maxConvertibleSeconds * 1000.0) {
            return failDateOutOfRange(json, path, context);
        }
        out = Clock::fromEpochMicroseconds(std::llround(microseconds));
        return true;
    }
    case Kind::lenientCache: {
        // Sorting out other kinds first keeps the errors apart: null becomes valueNotFound and an
        // array typeMismatch, whereas a string or number that cannot be read as a date becomes
        // dataCorrupted below.
        if (!json.is_string() && !json.is_number() && !isDecimalText(json)) {
            return failWrongKind(json, "Date", path, context);
        }
        const auto instant = readLenientDate(json);
        if (!instant) {
            return failDataCorrupted("Cannot read a date from \"" + instant.error().text + "\".", path, context);
        }
        out = *instant;
        return true;
    }
    case Kind::formatted: {
        const std::string* text = readDateText(json, path, context);
        if (text == nullptr) {
            return false;
        }
        // A strategy without a pattern takes the same route as text that does not match, and its
        // message then shows an empty pattern.
        const auto instant = strategy.pattern() ? strategy.pattern()->parse(*text) : std::nullopt;
        if (!instant) {
            return failDataCorrupted("Expected date string to match the pattern \"" +
                                         (strategy.pattern() ? strategy.pattern()->pattern() : std::string()) + "\".",
                                     path, context);
        }
        out = *instant;
        return true;
    }
    case Kind::custom: {
        if (!strategy.customFunction()) {
            return failDataCorrupted("The custom date strategy has no function.", path, context);
        }
        // The function gets the same value, path and context, so whatever it reports through the
        // decoder lands where the caller looks. Its result is returned as is; if it returns false
        // without reporting, takeError supplies a generic error.
        const Decoder decoder(json, path, context);
        return strategy.customFunction()(decoder, out);
    }
    }
    return failDataCorrupted("Unknown date strategy.", path, context);
}

// Fills only the entries whose names occur, so the caller must pass count pointers already set to
// null, as decodeRecord does. sortedOrder must list the table indexes in ascending order of name,
// or the binary search misses names. The stored pointers refer into members and are valid only
// while it is unchanged.
void bindMembers(const Json::object_t& members, const std::string_view* names, const std::uint16_t* sortedOrder,
                 std::size_t count, const Json** values) {
    // Members usually follow the table, skipping absent optionals, so the next
    // few names are tried first; anything else is a binary search.
    constexpr std::size_t lookAhead = 4;
    std::size_t cursor = 0;
    for (const auto& [key, value] : members) {
        const std::string_view name(key);
        // count serves as "not found", being one past the last valid index.
        std::size_t found = count;
        const std::size_t scanEnd = std::min(count, cursor + lookAhead);
        // With names a, b, c, d, e and members a, c, the first member matches index 0 and moves
        // the cursor to 1. The next is compared with b, then c, and matches index 2, which skips
        // the absent b.
        for (std::size_t i = cursor; i < scanEnd; ++i) {
            if (names[i] == name) {
                found = i;
                break;
            }
        }
        if (found == count) {
            std::size_t low = 0;
            std::size_t high = count;
            // A lower-bound search: low ends at the first name not less than the wanted one, or at
            // count if there is none. That is why the bound is tested before the names are
            // compared below.
            while (low < high) {
                const std::size_t middle = low + (high - low) / 2;
                if (names[sortedOrder[middle]] < name) {
                    low = middle + 1;
                } else {
                    high = middle;
                }
            }
            if (low < count && names[sortedOrder[low]] == name) {
                found = sortedOrder[low];
            }
        }
        // An unknown member leaves the cursor in place, so the next known one is still found by
        // the short scan. If a name occurs twice, the later value replaces the earlier.
        if (found < count) {
            values[found] = &value;
            cursor = found + 1;
        }
    }
}

const Json* findMember(const Json::object_t& members, std::string_view key, std::size_t& hint) {
    const std::size_t count = members.size();
    const std::size_t start = std::min(hint, count);
    // The first pass runs from the hint to the end and the second from the beginning to the hint,
    // so every member is compared at most once. With five members and a hint of 3 the order is 3,
    // 4, 0, 1, 2.
    for (std::size_t pass = 0; pass < 2; ++pass) {
        const std::size_t from = pass == 0 ? start : 0;
        const std::size_t to = pass == 0 ? count : start;
        for (auto it = members.begin() + static_cast<std::ptrdiff_t>(from);
             it != members.begin() + static_cast<std::ptrdiff_t>(to); ++it) {
            if (it->first == key) {
                // Pointing just past the match makes the next lookup succeed at its first
                // comparison when keys are requested in document order. A failed lookup leaves the
                // hint alone.
                hint = static_cast<std::size_t>(it - members.begin()) + 1;
                return &it->second;
            }
        }
    }
    return nullptr;
}

} // namespace Coding::detail
