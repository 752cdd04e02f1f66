/*
 * Decides from the first "Content-Type" field whether a response body may be read as JSON. The
 * value is cut down to type and subtype, and each check returns success early, so only a
 * well-formed, concrete type other than JSON reaches the error at the end.
 */
#include "platform/OpenAPIRuntime/MediaType.h"

#include "platform/OpenAPIRuntime/RuntimeError.h"

#include <algorithm>

namespace OpenAPIRuntime {

namespace {

std::string_view trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// RFC 9110 token characters.
bool isToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            return true;
        }
        // Bytes from 0x80 up are no token characters; the unsigned copy makes this test work where
        // char is signed.
        return byte < 0x80 && std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

} // namespace

tl::expected<void, Error> requireJsonContentType(const HttpFields& headerFields) {
    const auto field = headerFields.value("Content-Type");
    if (!field) {
        return {};
    }
    const std::string_view received = trim(*field);
    // Without a ';' find gives npos and substr keeps the whole text. The second trim matters for
    // "application/json ; charset=utf-8", which leaves a space before the ';'.
    const std::string_view essence = trim(received.substr(0, received.find(';')));
    const auto slash = essence.find('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    const std::string_view type = essence.substr(0, slash);
    const std::string_view subtype = essence.substr(slash + 1);
    // "*" is itself a token character, so wildcards need their own test. A second slash, as in
    // "a/b/c", leaves the subtype "b/c", which is no token and so counts as unparsable.
    if (!isToken(type) || !isToken(subtype) || type == "*" || subtype == "*") {
        return {};
    }
    if (equalsIgnoringCase(type, "application") && equalsIgnoringCase(subtype, "json")) {
        return {};
    }
    return tl::unexpected(RuntimeError::unexpectedContentType(std::string(received)));
}

} // namespace OpenAPIRuntime
