/*
 * Writes JSON-RPC request envelopes and turns an HTTP reply into typed messages. For a reply,
 * parseResponse() sorts out the status first, messageTexts() then splits the body into JSON texts,
 * and exchangeFromText() parses each one and hands it to RobinhoodRPCMessage::fromValue(), which
 * in turn builds the tools and the call payload. parseMessages() is the same path without the
 * source texts. No state is kept between calls, so matching a reply to its request is left to the
 * caller.
 */
#include "RobinhoodKit/RobinhoodRpc.h"

#include "platform/Coding/JsonParser.h"
#include "platform/Coding/UnicodeText.h"

#include <algorithm>
#include <cmath>

namespace RobinhoodKit {

namespace {

RobinhoodReplyError authFailure(RobinhoodAuthError error) {
    return RobinhoodReplyError{std::move(error), {}};
}

tl::expected<Coding::Json, std::string> readJson(std::string_view text) {
    Coding::ParseOptions options;
    options.preserveNumberPrecision = false;
    auto parsed = Coding::parseJson(text, options);
    if (!parsed) {
        return tl::unexpected(parsed.error().message());
    }
    if (!parsed->is_object() && !parsed->is_array()) {
        // The platform reader accepts only an object or an array at the top level.
        return tl::unexpected(std::string("The given data was not valid JSON: the top level is not an object or array."));
    }
    return std::move(*parsed);
}

// The server's own words for a refusal, fit to stand in a sentence: control
// characters become spaces, and a long text is cut at a character boundary.
std::optional<std::string> shownServerMessage(const RobinhoodHeaders& headers, std::string_view body) {
    auto message = RobinhoodRpc::refusalMessage(headers, body);
    if (!message) {
        return std::nullopt;
    }
    for (char& c : *message) {
        // The cast matters where char is signed: the bytes of a non-ASCII character would be
        // negative there, pass as less than 0x20 and be blanked.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            c = ' ';
        }
    }
    constexpr std::size_t longest = 300;
    // The limit counts bytes, not characters, and the ellipsis comes on top of it.
    if (message->size() > longest) {
        std::size_t cut = longest;
        // Looks at the first byte to be dropped, which exists because the text is longer than the
        // limit. While that byte continues a UTF-8 character, the cut moves back to the
        // character's lead byte, so the whole character goes. With a three-byte character at 299
        // to 301, byte 300 is a continuation and the cut becomes 299.
        while (cut > 0 && (static_cast<unsigned char>((*message)[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        message->resize(cut);
        *message += "\u2026";
    }
    return message;
}

} // namespace

std::optional<RobinhoodTool> RobinhoodTool::fromValue(const RobinhoodValue& object) {
    const auto* fields = object.asObject();
    if (!fields) {
        return std::nullopt;
    }
    const auto name = fields->find("name");
    // A tool without a non-empty text name is no tool. The other members are optional: a missing
    // description leaves an empty summary, and a missing schema leaves the empty object the struct
    // starts with.
    if (name == fields->end() || !name->second.asString() || name->second.asString()->empty()) {
        return std::nullopt;
    }
    RobinhoodTool tool;
    tool.name = *name->second.asString();
    if (const auto description = fields->find("description"); description != fields->end()) {
        if (const auto* text = description->second.asString()) {
            tool.summary = trimmedText(*text);
        }
    }
    if (const auto schema = fields->find("inputSchema"); schema != fields->end()) {
        tool.inputSchema = schema->second;
    }
    return tool;
}

std::optional<RobinhoodCallPayload> RobinhoodCallPayload::fromResult(const RobinhoodValue& result) {
    const auto* fields = result.asObject();
    if (!fields) {
        return std::nullopt;
    }
    RobinhoodCallPayload payload;
    // Read before the content, so that the flag is carried whichever of the two forms below
    // supplies the value.
    if (const auto flag = fields->find("isError"); flag != fields->end() && flag->second.asBool()) {
        payload.isError = *flag->second.asBool();
    }
    // Structured content wins over the text items whatever its type, and "content" is then not
    // looked at.
    if (const auto structured = fields->find("structuredContent"); structured != fields->end()) {
        payload.value = structured->second;
        payload.nextCursor = payload.value.nextCursor();
        return payload;
    }
    const auto content = fields->find("content");
    if (content == fields->end() || !content->second.isArray()) {
        return std::nullopt;
    }
    const auto& items = *content->second.asArray();
    // One item that is not an object makes the whole content unreadable. An empty list passes this
    // test and ends as nothing further down, because no text is joined.
    if (!std::all_of(items.begin(), items.end(), [](const auto& item) { return item.isObject(); })) {
        return std::nullopt;
    }
    std::string joined;
    bool first = true;
    for (const auto& item : items) {
        const auto text = item.asObject()->find("text");
        // Items without a text, such as images, are passed over and add no line break.
        if (text == item.asObject()->end() || !text->second.asString()) {
            continue;
        }
        if (!first) {
            joined += '\n';
        }
        first = false;
        joined += *text->second.asString();
    }
    joined = trimmedText(joined);
    if (joined.empty()) {
        return std::nullopt;
    }
    // Text that holds a JSON object or array becomes a structured value and may carry a cursor.
    // Anything else stays plain text, including a bare 42 or true, because readJson() refuses a
    // scalar at the top level.
    if (auto parsed = readJson(joined)) {
        payload.value = RobinhoodValue::fromJson(*parsed);
        payload.nextCursor = payload.value.nextCursor();
    } else {
        payload.value = RobinhoodValue(joined);
    }
    return payload;
}

RobinhoodRPCMessage RobinhoodRPCMessage::fromValue(const RobinhoodValue& object) {
    RobinhoodRPCMessage message;
    // The argument must be an object, as the dereference is unchecked; exchangeFromText() makes
    // sure of that before it calls.
    const auto& fields = *object.asObject();
    // An error object ends the reading, so a message never carries both an error and the parts of
    // a result. An "error" that is null or of another type is ignored and the result is read
    // instead.
    if (const auto error = fields.find("error"); error != fields.end() && error->second.isObject()) {
        const auto& errorFields = *error->second.asObject();
        if (const auto code = errorFields.find("code"); code != errorFields.end() && code->second.asNumber()) {
            message.errorCode = static_cast<int>(std::trunc(*code->second.asNumber()));
        }
        // Set before the server's text is looked for, so every error object yields a message, even
        // one with neither code nor text.
        message.errorMessage = "Robinhood rejected the request.";
        if (const auto text = errorFields.find("message"); text != errorFields.end()) {
            if (const auto* string = text->second.asString(); string && !string->empty()) {
                message.errorMessage = *string;
            }
        }
        return message;
    }
    const auto result = fields.find("result");
    if (result == fields.end() || !result->second.isObject()) {
        return message;
    }
    const auto& resultFields = *result->second.asObject();
    if (const auto tools = resultFields.find("tools"); tools != resultFields.end() && tools->second.isArray()) {
        const auto& list = *tools->second.asArray();
        // The two levels differ in strictness: one element that is not an object discards the
        // whole list, while an object without a usable name is only left out itself.
        if (std::all_of(list.begin(), list.end(), [](const auto& element) { return element.isObject(); })) {
            for (const auto& element : list) {
                if (auto tool = RobinhoodTool::fromValue(element)) {
                    message.tools.push_back(std::move(*tool));
                }
            }
        }
    }
    if (const auto cursor = resultFields.find("nextCursor"); cursor != resultFields.end()) {
        if (const auto* text = cursor->second.asString(); text && !text->empty()) {
            message.nextCursor = *text;
        }
    }
    if (const auto version = resultFields.find("protocolVersion"); version != resultFields.end()) {
        if (const auto* text = version->second.asString(); text && !text->empty()) {
            message.protocolVersion = *text;
        }
    }
    // Tried on every result object, not just on those of tool calls. A result with neither
    // structured content nor usable text items, such as a plain tool list, leaves it empty.
    message.callResult = RobinhoodCallPayload::fromResult(result->second);
    return message;
}

namespace RobinhoodRpc {

std::string requestBody(std::string_view method, std::optional<long long> id, const std::optional<RobinhoodValue>& params) {
    Coding::Json envelope = Coding::Json::object();
    envelope["jsonrpc"] = "2.0";
    // In JSON-RPC a request without an id is a notification, which the server does not answer.
    if (id) {
        envelope["id"] = *id;
    }
    envelope["method"] = std::string(method);
    if (params) {
        envelope["params"] = params->toJson();
    }
    // The indent of -1 puts everything on one line. The replace handler turns invalid UTF-8 into
    // the replacement character, where the default handler would throw.
    return envelope.dump(-1, ' ', false, Coding::Json::error_handler_t::replace);
}

std::optional<std::string> header(std::string_view name, const RobinhoodHeaders& headers) {
    // The map's keys are lower case already, so lowering the asked name makes the lookup ignore
    // case.
    const auto found = headers.find(lowercased(name));
    if (found == headers.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<std::string> parseEventStream(std::string_view text) {
    std::vector<std::string> texts;
    std::vector<std::string> data;
    bool inEvent = false;
    // Closes the current event: its data lines are joined by line breaks, so "data: {" followed by
    // "data: }" gives a brace on each of two lines. The data is cleared even when nothing was
    // dispatched, so it cannot leak into the next event.
    const auto endEvent = [&] {
        std::string joined;
        for (std::size_t index = 0; index < data.size(); ++index) {
            if (index > 0) {
                joined += '\n';
            }
            joined += data[index];
        }
        if (!joined.empty()) {
            texts.push_back(std::move(joined));
        }
        data.clear();
        inEvent = false;
    };
    std::size_t start = 0;
    // The bound includes the size itself, so a text ending in a line break yields one last empty
    // line, which closes the open event. substr() accepts that position and returns an empty view.
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            if (inEvent) {
                endEvent();
            }
        } else {
            inEvent = true;
            if (line.substr(0, 5) == "data:") {
                auto value = line.substr(5);
                // Only a single space after the colon belongs to the format; further ones are part
                // of the data.
                if (!value.empty() && value.front() == ' ') {
                    value.remove_prefix(1);
                }
                data.emplace_back(value);
            }
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    // Dispatches an event that no blank line closed. messageTexts() relies on this, because
    // trimming the body removes the blank line after the last event. If the event was already
    // closed, the data is empty and nothing is added.
    endEvent();
    return texts;
}

std::vector<std::string> messageTexts(std::string_view body, std::string_view contentType) {
    // Invalid UTF-8 gives no texts, just as a blank body does, so parseResponse() answers a
    // successful status with an empty list here, not with an error.
    if (!Coding::isValidUtf8(body)) {
        return {};
    }
    auto trimmed = trimmedText(body);
    if (trimmed.empty()) {
        return {};
    }
    // The prefixes recognise a stream whose content type is missing or different. They cannot
    // mistake a JSON message for a stream, since no JSON text starts with "data:" or "event:".
    const bool isEventStream = contentType.find("text/event-stream") != std::string_view::npos ||
                               trimmed.rfind("data:", 0) == 0 || trimmed.rfind("event:", 0) == 0;
    if (isEventStream) {
        return parseEventStream(trimmed);
    }
    return {std::move(trimmed)};
}

RobinhoodReplyResult<RobinhoodRPCExchange> exchangeFromText(std::string text) {
    auto parsed = readJson(text);
    // Two kinds of failure leave here: text that readJson() refuses carries the parser's words in
    // jsonError, while a well-formed array, a JSON-RPC batch, becomes an invalidResponse in
    // authError.
    if (!parsed) {
        return tl::unexpected(RobinhoodReplyError{std::nullopt, parsed.error()});
    }
    if (!parsed->is_object()) {
        return tl::unexpected(authFailure(RobinhoodAuthError::invalidResponse()));
    }
    return RobinhoodRPCExchange{RobinhoodRPCMessage::fromValue(RobinhoodValue::fromJson(*parsed)), std::move(text)};
}

RobinhoodReplyResult<std::vector<RobinhoodRPCExchange>> parseResponse(int status, const RobinhoodHeaders& headers,
                                                                       std::string_view body) {
    const bool success = status >= 200 && status <= 299;
    // The order of these tests matters. 202 means accepted without an answer, so its body is not
    // read at all, and 401 and the unavailable statuses must be taken out before the general
    // refusal below, which would otherwise swallow them.
    if (status == 202) {
        return std::vector<RobinhoodRPCExchange>{};
    }
    if (status == 401) {
        return tl::unexpected(authFailure(RobinhoodAuthError::reauthenticationRequired(robinhoodSignInAgainText)));
    }
    if (success && body.empty()) {
        return std::vector<RobinhoodRPCExchange>{};
    }
    if (status == 429 || status >= 500) {
        // A JSON-RPC error in the body says why; without it the reason is lost.
        const auto said = shownServerMessage(headers, body);
        return tl::unexpected(authFailure(RobinhoodAuthError::temporarilyUnavailable(
            said ? "Robinhood's trading server is unavailable right now: " + *said
                 : std::string("Robinhood's trading server is unavailable right now."))));
    }
    // What is left here are redirects and refusals such as 400, 403 or 404; these report the
    // status number and not the server's words.
    if (!success) {
        return tl::unexpected(authFailure(RobinhoodAuthError::temporarilyUnavailable(
            "Robinhood's trading server refused the session (" + std::to_string(status) + ").")));
    }
    std::vector<RobinhoodRPCExchange> exchanges;
    for (auto& text : messageTexts(body, header("content-type", headers).value_or(""))) {
        auto exchange = exchangeFromText(std::move(text));
        if (!exchange) {
            // One unreadable message fails the whole reply, and the messages read before it are
            // dropped.
            return tl::unexpected(exchange.error());
        }
        exchanges.push_back(std::move(*exchange));
    }
    return exchanges;
}

RobinhoodReplyResult<std::vector<RobinhoodRPCMessage>> parseMessages(int status, const RobinhoodHeaders& headers,
                                                                      std::string_view body) {
    auto exchanges = parseResponse(status, headers, body);
    if (!exchanges) {
        return tl::unexpected(exchanges.error());
    }
    std::vector<RobinhoodRPCMessage> messages;
    messages.reserve(exchanges->size());
    for (auto& exchange : *exchanges) {
        messages.push_back(std::move(exchange.message));
    }
    return messages;
}

std::optional<std::string> refusalMessage(const RobinhoodHeaders& headers, std::string_view body) {
    for (const auto& text : messageTexts(body, header("content-type", headers).value_or(""))) {
        auto parsed = readJson(text);
        // Unlike parseResponse(), this skips what it cannot read and goes on to the next text,
        // since the body of a failed request may be anything, an HTML page for instance. A blank
        // message is passed over in the same way.
        if (!parsed || !parsed->is_object()) {
            continue;
        }
        const auto error = parsed->find("error");
        if (error == parsed->end() || !error->is_object()) {
            continue;
        }
        const auto message = error->find("message");
        if (message != error->end() && message->is_string()) {
            auto trimmed = trimmedText(message->get<std::string>());
            if (!trimmed.empty()) {
                return trimmed;
            }
        }
    }
    return std::nullopt;
}

} // namespace RobinhoodRpc

} // namespace RobinhoodKit
