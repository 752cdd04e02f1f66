// A free JSON value of an auto-research row (an attempt's parameters, a
// trade's extra details): one of text, number, bool, null, array or object.
// Numbers are always doubles, whether the JSON wrote them with a fraction or
// not; a JSON string stays a string even when its text looks like a number.
// Values compare by case and payload, so the number 1, the text "1" and true
// are three different values; objects compare as maps, whatever the order of
// their keys.
#pragma once

#include "platform/Coding/Decoder.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace AutoResearchKit::AutoResearchJSON {

struct Null {
    auto operator<=>(const Null&) const = default;
};

struct Value {
    using Array = std::vector<Value>;
    using Object = std::map<std::string, Value>;
    std::variant<std::string, double, bool, Null, Array, Object> payload = Null{};

    static Value string(std::string text) { return Value{std::move(text)}; }
    static Value number(double number) { return Value{number}; }
    static Value boolean(bool flag) { return Value{flag}; }
    static Value null() { return Value{Null{}}; }
    static Value array(Array elements) { return Value{std::move(elements)}; }
    static Value object(Object members) { return Value{std::move(members)}; }

    bool operator==(const Value&) const = default;

    // Reads any JSON value: null, then bool, number, string, array, object.
    friend bool codingDecode(const Coding::Decoder& decoder, Value& out);
};

// The text of a free value for display: texts without quotes, integral numbers
// below 10^15 in plain decimal, other numbers as the shortest text that reads
// back as the same double, arrays as "[a, b]", objects as "{k: v}" with their
// keys in ascending order.
std::string displayText(const Value& value);

} // namespace AutoResearchKit::AutoResearchJSON
