#include "RobinhoodKit/RobinhoodValue.h"

#include "platform/Coding/JsonParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace RobinhoodKit {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// 2^63: the first double outside the signed 64-bit range.
constexpr double twoToThe63 = 9223372036854775808.0;

// Guards the cast in toJson, since converting a double outside the target range is undefined. The
// lower bound is included because -2^63 is a valid integer, the upper one excluded because 2^63 is
// not. The finite test is needed as trunc leaves infinity unchanged.
bool isWholeInt64(double value) {
    return std::isfinite(value) && std::trunc(value) == value && value >= -twoToThe63 && value < twoToThe63;
}

// Gives the shortest text that reads back as the same double. A bare whole number gets a fraction,
// so 5 becomes "5.0", while 0.25 stays "0.25" and 1e+22 is left alone because of its exponent.
std::string shortestDoubleText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".eEn") == std::string::npos) { // "nan" and "inf" carry an n
        text += ".0";
    }
    return text;
}

} // namespace

// For a text of blanks only, the first loop moves begin up to end and the result is empty.
std::string trimmedText(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(text[end - 1])) {
        --end;
    }
    return std::string(text.substr(begin, end - begin));
}

std::string lowercased(std::string_view text) {
    std::string result(text);
    // The lambda takes an unsigned char because tolower is undefined for negative char values,
    // which bytes of UTF-8 text can be. Conversion goes byte by byte, so the length never changes.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string uppercased(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

// Turns "1,234.50" into 1234.5. Commas are dropped wherever they stand, without a check of the
// grouping; a text of commas only counts as empty. A number too large for a double, such as
// "1e999", gives nothing.
std::optional<double> parseDecimalWithoutCommas(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text) {
        if (c != ',') {
            cleaned.push_back(c);
        }
    }
    if (cleaned.empty() || isBlank(cleaned.front())) {
        return std::nullopt;
    }
    double value = 0;
    const auto result = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
    // Comparing the end pointer rejects trailing text: "12abc" parses as 12 but stops early, so it
    // gives nothing.
    if (result.ec != std::errc() || result.ptr != cleaned.data() + cleaned.size()) {
        // from_chars refuses a leading "+", which strtod accepts.
        if (cleaned.front() == '+' && cleaned.size() > 1 && cleaned[1] != '-' && cleaned[1] != '+') {
            // "+5" is read again as "5". The sign test above keeps "+-5" out and limits the
            // recursion to one step, since the rest cannot start with another "+".
            return parseDecimalWithoutCommas(std::string_view(cleaned).substr(1));
        }
        return std::nullopt;
    }
    return value;
}

// For display, not for reading back: "%g" keeps six significant digits, so 1234567.5 becomes
// "1.23457e+06", while 1234567 stays "1234567". The magnitude limit also keeps the cast to long
// long in range.
std::string formatRobinhoodNumber(double value) {
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 1e12) {
        const auto whole = static_cast<long long>(value);
        return std::to_string(whole);
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// The pointer refers into this value and is valid only while the value lives and the member stays
// in place.
const RobinhoodValue* RobinhoodValue::memberPointer(std::string_view key) const {
    const auto* object = asObject();
    if (!object) {
        return nullptr;
    }
    if (const auto exact = object->find(std::string(key)); exact != object->end()) {
        return &exact->second;
    }
    // Slow path, a walk over all members. If several keys differ only in case, the first in byte
    // order wins: "ID" comes before "Id".
    const auto lowerKey = lowercased(key);
    for (const auto& [name, value] : *object) {
        if (lowercased(name) == lowerKey) {
            return &value;
        }
    }
    return nullptr;
}

std::optional<RobinhoodValue> RobinhoodValue::member(std::string_view key) const {
    if (const auto* found = memberPointer(key)) {
        return *found;
    }
    return std::nullopt;
}

// An envelope without a "data" member comes back whole, so no content is lost. The recursion ends
// because each step goes one level deeper into the value.
RobinhoodValue RobinhoodValue::unwrapEnvelope() const {
    const auto* object = asObject();
    if (!object) {
        return *this;
    }
    const bool isEnvelope = std::any_of(object->begin(), object->end(), [](const auto& entry) {
        const auto lower = lowercased(entry.first);
        return lower == "guide" || lower == "instructions";
    });
    if (!isEnvelope) {
        return *this;
    }
    const auto* data = memberPointer("data");
    return data ? data->unwrapEnvelope() : *this;
}

std::optional<std::string> RobinhoodValue::nextCursor() const {
    // Kept in a named local because the loop below takes its address. The outer value is tried
    // first, so a cursor beside "data" wins over one inside it.
    const RobinhoodValue unwrapped = unwrapEnvelope();
    for (const RobinhoodValue* candidate : {this, &unwrapped}) {
        if (!candidate->isObject()) {
            continue;
        }
        for (const char* key : {"nextCursor", "next_cursor", "page_token"}) {
            if (const auto* found = candidate->memberPointer(key)) {
                // A blank or null cursor has no display text, so the search goes on to the next
                // key and does not return an empty cursor.
                if (auto text = found->displayText()) {
                    return text;
                }
            }
        }
        if (const auto* next = candidate->memberPointer("next")) {
            // "next" is tried last, and a text with "://" is taken for a link to the next page,
            // not for a cursor.
            if (auto text = next->displayText(); text && text->find("://") == std::string::npos) {
                return text;
            }
        }
    }
    return std::nullopt;
}

// Joining {"results":[1],"next":"a"} with {"results":[2],"next":"b"} gives
// {"results":[1,2],"next":"b"}. Array elements are not checked for duplicates. A member that only
// the earlier page has is kept, so read the cursor from the newest page and not from the merged
// value.
RobinhoodValue RobinhoodValue::merging(const RobinhoodValue& later) const {
    if (const auto* earlierObject = asObject()) {
        if (const auto* laterObject = later.asObject()) {
            Object merged = *earlierObject;
            for (const auto& [key, value] : *laterObject) {
                auto existing = merged.find(key);
                if (existing != merged.end()) {
                    existing->second = existing->second.merging(value);
                } else {
                    merged.emplace(key, value);
                }
            }
            return merged;
        }
    }
    if (const auto* earlierArray = asArray()) {
        if (const auto* laterArray = later.asArray()) {
            Array joined = *earlierArray;
            joined.insert(joined.end(), laterArray->begin(), laterArray->end());
            return joined;
        }
    }
    return later;
}

// For example, an object with b = 1 and a = ["x", true] gives {a:[x,true],b:1.0}. Changing any of
// this formatting changes the read keys built from it.
std::string RobinhoodValue::canonicalText() const {
    if (isNull()) {
        return "null";
    }
    if (const auto* flag = asBool()) {
        return *flag ? "true" : "false";
    }
    if (const auto* number = asNumber()) {
        return shortestDoubleText(*number);
    }
    if (const auto* text = asString()) {
        return *text;
    }
    std::string result;
    if (const auto* array = asArray()) {
        result = "[";
        for (std::size_t index = 0; index < array->size(); ++index) {
            if (index > 0) {
                result += ',';
            }
            result += (*array)[index].canonicalText();
        }
        return result + "]";
    }
    result = "{";
    bool first = true;
    // The other five cases have returned by now, so asObject cannot be null here.
    for (const auto& [key, value] : *asObject()) { // std::map: ascending byte order
        if (!first) {
            result += ',';
        }
        first = false;
        result += key;
        result += ':';
        result += value.canonicalText();
    }
    return result + "}";
}

std::optional<std::string> RobinhoodValue::displayText() const {
    if (const auto* flag = asBool()) {
        return std::string(*flag ? "Yes" : "No");
    }
    if (const auto* number = asNumber()) {
        return formatRobinhoodNumber(*number);
    }
    if (const auto* text = asString()) {
        auto trimmed = trimmedText(*text);
        if (trimmed.empty()) {
            return std::nullopt;
        }
        return trimmed;
    }
    return std::nullopt;
}

// Elements without a display text are skipped, so positions in the result need not match positions
// in the array.
std::vector<std::string> RobinhoodValue::scalarTexts() const {
    std::vector<std::string> texts;
    if (const auto* array = asArray()) {
        for (const auto& element : *array) {
            if (auto text = element.displayText()) {
                texts.push_back(std::move(*text));
            }
        }
    }
    return texts;
}

Coding::Json RobinhoodValue::toJson() const {
    if (isNull()) {
        return nullptr;
    }
    if (const auto* flag = asBool()) {
        return *flag;
    }
    if (const auto* number = asNumber()) {
        // JSON numbers are held as doubles, so a 5 that was read as 5.0 must be turned back into
        // an integer to be sent as 5.
        if (isWholeInt64(*number)) {
            return static_cast<std::int64_t>(*number);
        }
        return *number;
    }
    if (const auto* text = asString()) {
        return *text;
    }
    if (const auto* array = asArray()) {
        Coding::Json result = Coding::Json::array();
        for (const auto& element : *array) {
            result.push_back(element.toJson());
        }
        return result;
    }
    Coding::Json result = Coding::Json::object();
    for (const auto& [key, value] : *asObject()) {
        result[key] = value.toJson();
    }
    return result;
}

// Walks arrays and objects itself instead of leaving them to toJson, because nested numbers would
// otherwise get the wider integer range of the wire form: 1e15 is an integer there but a
// floating-point number here.
Coding::Json RobinhoodValue::toDocumentJson() const {
    if (const auto* number = asNumber()) {
        if (std::isfinite(*number) && std::trunc(*number) == *number && std::fabs(*number) < 1e15) {
            return static_cast<std::int64_t>(*number);
        }
        return *number;
    }
    if (const auto* array = asArray()) {
        Coding::Json result = Coding::Json::array();
        for (const auto& element : *array) {
            result.push_back(element.toDocumentJson());
        }
        return result;
    }
    if (const auto* object = asObject()) {
        Coding::Json result = Coding::Json::object();
        for (const auto& [key, value] : *object) {
            result[key] = value.toDocumentJson();
        }
        return result;
    }
    // Only null, bool and string get this far, and both forms write them alike.
    return toJson();
}

RobinhoodValue RobinhoodValue::fromJson(const Coding::Json& json) {
    if (json.is_null()) {
        return RobinhoodValue();
    }
    if (json.is_boolean()) {
        return RobinhoodValue(json.get<bool>());
    }
    // Covers integers too. A double holds whole numbers exactly up to 2^53, so larger ones may be
    // rounded.
    if (json.is_number()) {
        return RobinhoodValue(json.get<double>());
    }
    if (json.is_string()) {
        return RobinhoodValue(json.get<std::string>());
    }
    if (json.is_array()) {
        Array array;
        array.reserve(json.size());
        for (const auto& element : json) {
            array.push_back(fromJson(element));
        }
        return array;
    }
    if (json.is_object()) {
        Object object;
        for (const auto& [key, value] : json.items()) {
            object.insert_or_assign(key, fromJson(value));
        }
        return object;
    }
    // Catches JSON kinds that have no case here, such as binary data, and keeps them as their
    // dumped text.
    return RobinhoodValue(json.dump());
}

// Malformed text and a bare scalar such as 5 both give nothing, so a caller cannot tell them
// apart.
std::optional<RobinhoodValue> RobinhoodValue::parse(std::string_view text) {
    Coding::ParseOptions options;
    options.preserveNumberPrecision = false;
    auto parsed = Coding::parseJson(text, options);
    if (!parsed || !(parsed->is_object() || parsed->is_array())) {
        return std::nullopt;
    }
    return fromJson(*parsed);
}

std::string RobinhoodValue::jsonText() const {
    // An indent of -1 puts everything on one line. The replace handler substitutes invalid UTF-8
    // bytes, where the default handler would throw.
    return toJson().dump(-1, ' ', false, Coding::Json::error_handler_t::replace);
}

} // namespace RobinhoodKit
