// The agent endpoint's wire format: JSON-RPC 2.0 over HTTP POST as the Model
// Context Protocol uses it. A reply carries one plain JSON message or a
// server-sent event stream ("text/event-stream") of messages. This file builds
// request envelopes and reads replies into typed messages: JSON-RPC errors,
// tool lists with their paging cursor, and tool-call results.
//
// Replies are read whole and parsed in one pass; every function is pure.
#pragma once

#include "RobinhoodKit/RobinhoodAuthError.h"
#include "RobinhoodKit/RobinhoodValue.h"

#include <tl/expected.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RobinhoodKit {

// Header names are lower-cased by the transport.
using RobinhoodHeaders = std::map<std::string, std::string>;

struct RobinhoodTool {
    std::string name;
    std::string summary;
    RobinhoodValue inputSchema = RobinhoodValue::Object{};

    bool operator==(const RobinhoodTool&) const = default;

    static std::optional<RobinhoodTool> fromValue(const RobinhoodValue& object);
};

struct RobinhoodCallPayload {
    RobinhoodValue value;
    bool isError = false;
    std::optional<std::string> nextCursor;

    bool operator==(const RobinhoodCallPayload&) const = default;

    // The payload of a "tools/call" result object; nothing without content.
    static std::optional<RobinhoodCallPayload> fromResult(const RobinhoodValue& result);
};

struct RobinhoodRPCMessage {
    std::optional<int> errorCode;
    std::optional<std::string> errorMessage;
    std::vector<RobinhoodTool> tools;
    std::optional<std::string> nextCursor;
    std::optional<RobinhoodCallPayload> callResult;
    // The "protocolVersion" of a result, as an "initialize" result carries it.
    std::optional<std::string> protocolVersion;

    bool operator==(const RobinhoodRPCMessage&) const = default;

    static RobinhoodRPCMessage fromValue(const RobinhoodValue& object);
};

// One message with the exact JSON text it was read from.
struct RobinhoodRPCExchange {
    RobinhoodRPCMessage message;
    std::string text;

    bool operator==(const RobinhoodRPCExchange&) const = default;
};

// Why a reply could not be read: a mapped HTTP status or an unreadable message
// (authError), or a message text that is not JSON (jsonError, the parser's text).
struct RobinhoodReplyError {
    std::optional<RobinhoodAuthError> authError;
    std::string jsonError;

    std::string description() const { return authError ? authError->errorDescription() : jsonError; }
};

template<typename T>
using RobinhoodReplyResult = tl::expected<T, RobinhoodReplyError>;

namespace RobinhoodRpc {

inline constexpr const char* protocolVersion = "2025-06-18";
inline constexpr const char* fallbackProtocolVersion = "2025-03-26";

// The compact JSON text of a request: an id only on a request that expects a
// reply, "params" only when given.
std::string requestBody(std::string_view method, std::optional<long long> id, const std::optional<RobinhoodValue>& params);

std::optional<std::string> header(std::string_view name, const RobinhoodHeaders& headers);

RobinhoodReplyResult<std::vector<RobinhoodRPCExchange>> parseResponse(int status, const RobinhoodHeaders& headers,
                                                                       std::string_view body);
RobinhoodReplyResult<std::vector<RobinhoodRPCMessage>> parseMessages(int status, const RobinhoodHeaders& headers,
                                                                      std::string_view body);
// The first JSON-RPC error message in a body, whatever the status.
std::optional<std::string> refusalMessage(const RobinhoodHeaders& headers, std::string_view body);

std::vector<std::string> messageTexts(std::string_view body, std::string_view contentType);
// The data of each event, in order. An event whose data is empty (a server's
// priming event, "data: " alone) is not dispatched, as the HTML standard's
// event-stream reader does; comments, "id:", "event:" and "retry:" are ignored.
std::vector<std::string> parseEventStream(std::string_view text);
RobinhoodReplyResult<RobinhoodRPCExchange> exchangeFromText(std::string text);

} // namespace RobinhoodRpc

} // namespace RobinhoodKit
