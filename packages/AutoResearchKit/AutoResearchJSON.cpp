/*
 * Reads a free JSON value into a variant and turns such a value into display text. codingDecode
 * picks the case from the kind of the JSON node and hands arrays and objects back to the decoder,
 * whose element type is Value again, so nesting is handled by recursion. displayText walks the
 * finished tree in the same way and leaves numbers to numberText.
 */
#include "AutoResearchKit/AutoResearchJSON.h"

#include "platform/Coding/NumberText.h"

#include <cmath>

namespace AutoResearchKit::AutoResearchJSON {

// The payload is assigned only once a nested decode has succeeded, so a false return leaves out as
// it was.
bool codingDecode(const Coding::Decoder& decoder, Value& out) {
    const auto& json = decoder.json();
    if (json.is_null()) {
        out.payload = Null{};
        return true;
    }
    if (json.is_boolean()) {
        out.payload = json.get<bool>();
        return true;
    }
    if (json.is_number()) {
        // Integers go through double too, so one beyond 2^53 may be rounded.
        out.payload = json.get<double>();
        return true;
    }
    if (json.is_string()) {
        out.payload = json.get_ref<const std::string&>();
        return true;
    }
    if (json.is_array()) {
        Value::Array elements;
        if (!decoder.decode(elements)) {
            return false;
        }
        out.payload = std::move(elements);
        return true;
    }
    // Objects, and the error of the object attempt for anything else.
    Value::Object members;
    if (!decoder.decode(members)) {
        return false;
    }
    out.payload = std::move(members);
    return true;
}

namespace {

std::string numberText(double number) {
    // The finite and range tests must precede the cast, since converting a double outside the
    // range of long long is undefined. 3.0 gives "3" and -0.0 gives "0", while 2.5 and 1e15 go on
    // to formatDouble.
    if (std::isfinite(number) && std::fabs(number) < 1e15 && std::round(number) == number) {
        const auto integral = static_cast<long long>(std::round(number));
        return std::to_string(integral == 0 ? 0LL : integral);
    }
    // Large or fractional values keep the double form (a whole value shows
    // ".0"), so they never read as exact integers.
    if (auto text = Coding::formatDouble(number)) {
        return *text;
    }
    return std::isnan(number) ? "nan" : (number > 0 ? "inf" : "-inf");
}

} // namespace

// Quotes are dropped at every depth, so the text "1" and the number 1 look alike:
// {"b":[1,"x"],"a":null} becomes "{a: null, b: [1, x]}".
std::string displayText(const Value& value) {
    return std::visit(
        [](const auto& payload) -> std::string {
            using T = std::decay_t<decltype(payload)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return payload;
            } else if constexpr (std::is_same_v<T, double>) {
                return numberText(payload);
            } else if constexpr (std::is_same_v<T, bool>) {
                return payload ? "true" : "false";
            } else if constexpr (std::is_same_v<T, Null>) {
                return "null";
            } else if constexpr (std::is_same_v<T, Value::Array>) {
                std::string text = "[";
                for (std::size_t i = 0; i < payload.size(); ++i) {
                    text += (i == 0 ? "" : ", ") + displayText(payload[i]);
                }
                return text + "]";
            } else {
                // std::map keeps its keys in ascending byte order.
                std::string text = "{";
                bool first = true;
                for (const auto& [key, member] : payload) {
                    text += (first ? "" : ", ") + key + ": " + displayText(member);
                    first = false;
                }
                return text + "}";
            }
        },
        value.payload);
}

} // namespace AutoResearchKit::AutoResearchJSON
