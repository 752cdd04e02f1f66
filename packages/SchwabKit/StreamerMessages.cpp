#include "SchwabKit/StreamerMessages.h"

#include "platform/Coding/NumberText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <limits>

namespace SchwabKit {

namespace {

using Json = nlohmann::json;

const Json* member(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

bool requiredText(const Json& object, const char* key, std::string& out) {
    const auto* value = member(object, key);
    if (value == nullptr || !value->is_string()) {
        return false;
    }
    out = value->get<std::string>();
    return true;
}

// A JSON number that is a whole integer within 64 bits.
std::optional<std::int64_t> wholeInteger(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto raw = value.get<std::uint64_t>();
        if (raw > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(raw);
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    return std::nullopt;
}

// An optional member: absent is fine, present must be of the right kind.
bool optionalText(const Json& object, const char* key, std::optional<std::string>& out) {
    const auto* value = member(object, key);
    if (value == nullptr) {
        return true;
    }
    if (!value->is_string()) {
        return false;
    }
    out = value->get<std::string>();
    return true;
}

bool optionalInteger(const Json& object, const char* key, std::optional<std::int64_t>& out) {
    const auto* value = member(object, key);
    if (value == nullptr) {
        return true;
    }
    out = wholeInteger(*value);
    return out.has_value();
}

JSONValue scalar(const Json& value) {
    switch (value.type()) {
    case Json::value_t::boolean:
        return JSONValue::boolean(value.get<bool>());
    case Json::value_t::number_integer:
        return JSONValue::integer(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
        if (const auto whole = wholeInteger(value)) {
            return JSONValue::integer(*whole);
        }
        return JSONValue::number(static_cast<double>(value.get<std::uint64_t>()));
    }
    case Json::value_t::number_float:
        return JSONValue::number(value.get<double>());
    case Json::value_t::string:
        return JSONValue::string(value.get<std::string>());
    default:
        return JSONValue::null();
    }
}

bool decodeResponse(const Json& json, StreamerResponse& out) {
    if (!json.is_object() || !requiredText(json, "service", out.service) ||
        !requiredText(json, "command", out.command) || !requiredText(json, "requestid", out.requestid) ||
        !optionalText(json, "SchwabClientCorrelId", out.SchwabClientCorrelId) ||
        !optionalInteger(json, "timestamp", out.timestamp)) {
        return false;
    }
    const auto* content = member(json, "content");
    if (content == nullptr || !content->is_object()) {
        return false;
    }
    const auto* code = member(*content, "code");
    if (code == nullptr) {
        return false;
    }
    const auto whole = wholeInteger(*code);
    if (!whole) {
        return false;
    }
    out.content.code = *whole;
    return requiredText(*content, "msg", out.content.msg);
}

bool decodeData(const Json& json, StreamerData& out) {
    if (!json.is_object() || !requiredText(json, "service", out.service) ||
        !optionalInteger(json, "timestamp", out.timestamp) || !optionalText(json, "command", out.command)) {
        return false;
    }
    const auto* content = member(json, "content");
    if (content == nullptr || !content->is_array()) {
        return false;
    }
    out.content.reserve(content->size());
    for (const auto& item : *content) {
        if (!item.is_object()) {
            return false;
        }
        StreamerContentItem decoded;
        decoded.raw.reserve(item.size());
        for (auto it = item.begin(); it != item.end(); ++it) {
            decoded.raw.emplace_back(it.key(), scalar(it.value()));
        }
        out.content.push_back(std::move(decoded));
    }
    return true;
}

template <typename T, typename Decode>
bool decodeSection(const Json& object, const char* key, std::optional<std::vector<T>>& out, Decode decode) {
    const auto* section = member(object, key);
    if (section == nullptr) {
        return true;
    }
    if (!section->is_array()) {
        return false;
    }
    std::vector<T> values;
    values.reserve(section->size());
    for (const auto& element : *section) {
        T value;
        if (!decode(element, value)) {
            return false;
        }
        values.push_back(std::move(value));
    }
    out = std::move(values);
    return true;
}

} // namespace

std::optional<std::string> JSONValue::stringValue() const {
    if (const auto* text = std::get_if<std::string>(&payload_)) {
        return *text;
    }
    return std::nullopt;
}

std::optional<bool> JSONValue::boolValue() const {
    if (const auto* value = std::get_if<bool>(&payload_)) {
        return *value;
    }
    return std::nullopt;
}

std::optional<double> JSONValue::doubleValue() const {
    if (const auto* value = std::get_if<double>(&payload_)) {
        return *value;
    }
    if (const auto* value = std::get_if<IntValue>(&payload_)) {
        return static_cast<double>(value->value);
    }
    if (const auto* value = std::get_if<Int64Value>(&payload_)) {
        return static_cast<double>(value->value);
    }
    return std::nullopt;
}

std::optional<std::int64_t> JSONValue::intValue() const {
    if (const auto* value = std::get_if<IntValue>(&payload_)) {
        return value->value;
    }
    if (const auto* value = std::get_if<Int64Value>(&payload_)) {
        return value->value;
    }
    if (const auto* value = std::get_if<double>(&payload_)) {
        if (!std::isfinite(*value) || *value <= -9.2233720368547758e18 || *value >= 9.2233720368547758e18) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(*value);
    }
    return std::nullopt;
}

std::string JSONValue::debugText() const {
    switch (kind()) {
    case Case::string:
        return Json(std::get<std::string>(payload_)).dump();
    case Case::int_:
        return std::to_string(std::get<IntValue>(payload_).value);
    case Case::int64:
        return std::to_string(std::get<Int64Value>(payload_).value);
    case Case::double_:
        return Coding::formatDouble(std::get<double>(payload_)).value_or("nan");
    case Case::bool_:
        return std::get<bool>(payload_) ? "true" : "false";
    case Case::null:
        return "null";
    }
    return "null";
}

const JSONValue* StreamerContentItem::value(std::string_view key) const {
    for (const auto& [name, value] : raw) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

const JSONValue* StreamerContentItem::field(int number) const {
    char digits[16];
    const auto length = std::snprintf(digits, sizeof digits, "%d", number);
    return value(std::string_view(digits, static_cast<std::size_t>(length)));
}

std::optional<std::string> StreamerContentItem::key() const {
    const auto* found = value("key");
    return found ? found->stringValue() : std::nullopt;
}

std::optional<bool> StreamerContentItem::delayed() const {
    const auto* found = value("delayed");
    return found ? found->boolValue() : std::nullopt;
}

std::optional<double> StreamerContentItem::doubleField(int number) const {
    const auto* found = field(number);
    return found ? found->doubleValue() : std::nullopt;
}

std::optional<std::int64_t> StreamerContentItem::intField(int number) const {
    const auto* found = field(number);
    return found ? found->intValue() : std::nullopt;
}

std::optional<std::int64_t> StreamerContentItem::longField(int number) const {
    const auto* found = field(number);
    return found ? found->int64Value() : std::nullopt;
}

std::optional<std::string> StreamerContentItem::stringField(int number) const {
    const auto* found = field(number);
    return found ? found->stringValue() : std::nullopt;
}

std::string StreamerContentItem::rendered() const {
    std::string text = "{";
    bool first = true;
    for (const auto& [name, value] : raw) {
        if (!first) {
            text += ", ";
        }
        first = false;
        text += name;
        text += '=';
        text += value.debugText();
    }
    text += '}';
    return text;
}

bool StreamerEnvelope::isHeartbeatOnly() const {
    return notify && !notify->empty() && (!response || response->empty()) && (!data || data->empty());
}

std::optional<StreamerEnvelope> StreamerEnvelope::decode(std::string_view text) {
    const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    StreamerEnvelope envelope;
    const bool decoded =
        decodeSection(json, "response", envelope.response, decodeResponse) &&
        decodeSection(json, "notify", envelope.notify,
                      [](const Json& element, StreamerNotify& out) {
                          return element.is_object() && optionalText(element, "heartbeat", out.heartbeat);
                      }) &&
        decodeSection(json, "data", envelope.data, decodeData);
    if (!decoded) {
        return std::nullopt;
    }
    return envelope;
}

std::optional<std::int64_t> parseHeartbeat(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    constexpr auto minimum = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const int digit = c - '0';
        if (value < (minimum + digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == minimum) {
            return std::nullopt;
        }
        value = -value;
    }
    return value;
}

} // namespace SchwabKit
