// The JSON value of everything that talks to Robinhood's agent endpoint: tool
// input schemas, tool results, the argument sets of reads, archived values and
// the schemas and arguments of an export manifest.
//
// Six cases: bool, number (a double; every JSON number, integers included),
// string, array, object and null. Objects keep their members in ascending key
// order (plain byte order), which is the one fixed "storage order" every walk
// over members uses, so results never depend on how a reply listed its keys.
//
// Every operation is pure and total; only decoding a document can fail, and it
// reports the parser's error.
#pragma once

#include "platform/Coding/Json.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace RobinhoodKit {

class RobinhoodValue {
public:
    using Array = std::vector<RobinhoodValue>;
    using Object = std::map<std::string, RobinhoodValue>;
    struct Null {
        bool operator==(const Null&) const = default;
    };

    RobinhoodValue() : m_storage(Null{}) {}
    RobinhoodValue(bool value) : m_storage(value) {}
    RobinhoodValue(double value) : m_storage(value) {}
    RobinhoodValue(int value) : m_storage(static_cast<double>(value)) {}
    RobinhoodValue(std::string value) : m_storage(std::move(value)) {}
    RobinhoodValue(const char* value) : m_storage(std::string(value)) {}
    RobinhoodValue(Array value) : m_storage(std::move(value)) {}
    RobinhoodValue(Object value) : m_storage(std::move(value)) {}

    static RobinhoodValue null() { return RobinhoodValue(); }

    bool isNull() const { return std::holds_alternative<Null>(m_storage); }
    bool isBool() const { return std::holds_alternative<bool>(m_storage); }
    bool isNumber() const { return std::holds_alternative<double>(m_storage); }
    bool isString() const { return std::holds_alternative<std::string>(m_storage); }
    bool isArray() const { return std::holds_alternative<Array>(m_storage); }
    bool isObject() const { return std::holds_alternative<Object>(m_storage); }

    const bool* asBool() const { return std::get_if<bool>(&m_storage); }
    const double* asNumber() const { return std::get_if<double>(&m_storage); }
    const std::string* asString() const { return std::get_if<std::string>(&m_storage); }
    const Array* asArray() const { return std::get_if<Array>(&m_storage); }
    const Object* asObject() const { return std::get_if<Object>(&m_storage); }

    // Same case with equal payloads; numbers by double comparison (NaN equals nothing).
    bool operator==(const RobinhoodValue& other) const { return m_storage == other.m_storage; }

    // The member with exactly that key, else the first whose lower-cased key
    // equals the lower-cased key; nothing for a value that is not an object.
    std::optional<RobinhoodValue> member(std::string_view key) const;
    const RobinhoodValue* memberPointer(std::string_view key) const;

    // An object with a "guide" or "instructions" member (any case) is replaced
    // by its "data" member, unwrapped again; anything else comes back unchanged.
    RobinhoodValue unwrapEnvelope() const;

    // The continuation cursor of a tool result, or nothing.
    std::optional<std::string> nextCursor() const;

    // This value joined with a later page: objects key by key (recursively),
    // arrays appended, any other pair the later value.
    RobinhoodValue merging(const RobinhoodValue& later) const;

    // A stable text used in read keys: not JSON, no quotes, keys sorted.
    std::string canonicalText() const;

    // Short text of a scalar: "Yes"/"No", the number's text, the trimmed string
    // (nothing when blank); nothing for arrays, objects and null.
    std::optional<std::string> displayText() const;

    // The display texts of an array's scalar elements; empty for other values.
    std::vector<std::string> scalarTexts() const;

    // True for a bool, a number or a string that is not blank.
    bool isUsableScalar() const { return displayText().has_value(); }

    // Wire form: integral numbers within the signed 64-bit range become JSON
    // integers, every other number a floating-point number.
    Coding::Json toJson() const;
    static RobinhoodValue fromJson(const Coding::Json& json);

    // Document form (the export manifest): integers only below 1e15 in magnitude.
    Coding::Json toDocumentJson() const;

    // Parses JSON text (object or array at the top level) into a value.
    static std::optional<RobinhoodValue> parse(std::string_view text);
    // Compact JSON text of the wire form.
    std::string jsonText() const;

private:
    std::variant<Null, bool, double, std::string, Array, Object> m_storage;
};

using RobinhoodArguments = RobinhoodValue::Object;

// Whole numbers below 1e12 in magnitude as plain integers, anything else as
// the C "%g" conversion.
std::string formatRobinhoodNumber(double value);

// Text trimmed of blanks and line ends at both ends.
std::string trimmedText(std::string_view text);
std::string lowercased(std::string_view text);
std::string uppercased(std::string_view text);

// Reads a decimal number in the C locale after removing every ","; the whole
// text must be the number, no blanks allowed.
std::optional<double> parseDecimalWithoutCommas(std::string_view text);

} // namespace RobinhoodKit
