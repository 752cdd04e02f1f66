// What the broker's streamer sends over its WebSocket, decoded: one envelope
// per text message with up to three sections, acted on in this order whatever
// their order in the text: notifications (heartbeats), responses to requests,
// then data blocks.
//
// The text is read in one pass with a streaming (SAX) reader straight into
// these values, without building a JSON tree first.
//
// Decoding is strict where the streaming client relies on a field and lenient
// elsewhere: a required field that is missing, null or of another kind, a
// section that is not a list, a content item that is not an object, or text
// that is not a JSON object fails the whole message (it is then dropped);
// unknown keys are ignored. Content items keep every member: scalars as
// JSONValue, arrays and objects as null.
//
//   envelope: "response" [response], "notify" [notify], "data" [data], all optional
//   response: "service", "command", "requestid" (a string), "content" {"code"
//             (integer), "msg"} required; "SchwabClientCorrelId", "timestamp" optional
//   notify:   "heartbeat" (string) optional
//   data:     "service", "content" [item] required; "timestamp", "command" optional
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace SchwabKit {

// One scalar of a content item. Reading order: boolean, integer, 64-bit
// integer, double, text; so true stays a bool, a number that is a whole JSON
// integer within 64 bits is `int`, any other number a double, and a number in
// quotes stays text. No accessor parses text.
class JSONValue {
public:
    enum class Case { string, int_, int64, double_, bool_, null };

    JSONValue() = default;
    static JSONValue string(std::string value) { return JSONValue(Payload(std::move(value))); }
    static JSONValue integer(std::int64_t value) { return JSONValue(Payload(IntValue{value})); }
    static JSONValue int64(std::int64_t value) { return JSONValue(Payload(Int64Value{value})); }
    static JSONValue number(double value) { return JSONValue(Payload(value)); }
    static JSONValue boolean(bool value) { return JSONValue(Payload(value)); }
    static JSONValue null() { return {}; }

    Case kind() const { return static_cast<Case>(payload_.index()); }

    std::optional<std::string> stringValue() const;
    std::optional<bool> boolValue() const;
    std::optional<double> doubleValue() const;
    // A double is truncated toward zero; one that is not finite or lies
    // outside the 64-bit range gives none.
    std::optional<std::int64_t> intValue() const;
    std::optional<std::int64_t> int64Value() const { return intValue(); }

    // The value as JSON text (strings quoted), for the raw log lines.
    std::string debugText() const;

    bool operator==(const JSONValue&) const = default;

private:
    struct IntValue {
        std::int64_t value;
        bool operator==(const IntValue&) const = default;
    };
    struct Int64Value {
        std::int64_t value;
        bool operator==(const Int64Value&) const = default;
    };
    using Payload = std::variant<std::string, IntValue, Int64Value, double, bool, std::monostate>;

    explicit JSONValue(Payload payload) : payload_(std::move(payload)) {}

    Payload payload_ = std::monostate{};
};

struct StreamerContentItem {
    // Every member of the item's object, in arrival order.
    std::vector<std::pair<std::string, JSONValue>> raw;
    // Where the numbered fields 0 to 63 sit in `raw`: index + 1, 0 for none.
    // Filled by decoding; lookups of other keys search `raw`.
    std::array<std::uint8_t, 64> fieldSlots{};

    // Adds a member, keeping fieldSlots in step.
    void append(std::string key, JSONValue value);

    const JSONValue* value(std::string_view key) const;
    const JSONValue* field(int number) const;

    std::optional<std::string> key() const;
    std::optional<bool> delayed() const;
    std::optional<double> doubleField(int number) const;
    std::optional<std::int64_t> intField(int number) const;
    std::optional<std::int64_t> longField(int number) const;
    std::optional<std::string> stringField(int number) const;

    // "{k=v, ...}" over every member, for the raw log line.
    std::string rendered() const;
};

struct StreamerResponseContent {
    std::int64_t code = 0;
    std::string msg;
};

struct StreamerResponse {
    std::string service;
    std::string command;
    std::string requestid;
    std::optional<std::string> SchwabClientCorrelId;
    std::optional<std::int64_t> timestamp;
    StreamerResponseContent content;
};

struct StreamerNotify {
    std::optional<std::string> heartbeat;
};

struct StreamerData {
    std::string service;
    std::optional<std::int64_t> timestamp;
    std::optional<std::string> command;
    std::vector<StreamerContentItem> content;
};

struct StreamerEnvelope {
    std::optional<std::vector<StreamerResponse>> response;
    std::optional<std::vector<StreamerNotify>> notify;
    std::optional<std::vector<StreamerData>> data;

    // At least one notification and no responses or data.
    bool isHeartbeatOnly() const;

    // None when the message fails as a whole.
    static std::optional<StreamerEnvelope> decode(std::string_view text);
};

// A heartbeat text: an optional "+" or "-", then one or more ASCII digits,
// within the 64-bit range; anything else has no value.
std::optional<std::int64_t> parseHeartbeat(std::string_view text);

} // namespace SchwabKit
