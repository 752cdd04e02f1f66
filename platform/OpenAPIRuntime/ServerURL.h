// The base URL of an API server, checked once when a client is made: a scheme
// ("https", or "http" for a test server on the loopback address), "://", a
// non-empty authority and an optional base path ("/marketdata/v1"), with no
// query, fragment, white space or control characters. Server variables
// ("{region}") are substituted from the given list before the check; a
// variable without a value leaves its braces, which fail the check.
//
// The transport forms a request URL by appending the request's rendered path
// to the base URL's text; a trailing slash of the base path is dropped so the
// two never meet as "//".
#pragma once

#include "platform/OpenAPIRuntime/Error.h"

#include <tl/expected.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OpenAPIRuntime {

class ServerURL {
public:
    // Fails with RuntimeError::invalidServerURL ("Invalid server URL: " and the text).
    static tl::expected<ServerURL, Error> make(std::string_view text,
                                               const std::vector<std::pair<std::string, std::string>>& variables = {});

    const std::string& text() const { return text_; }
    const std::string& scheme() const { return scheme_; }
    const std::string& authority() const { return authority_; }
    const std::string& path() const { return path_; }

    // The full URL of a rendered request path ("/chains?symbol=XYZ").
    std::string join(std::string_view renderedPath) const { return text_ + std::string(renderedPath); }

    bool operator==(const ServerURL&) const = default;

private:
    ServerURL() = default;

    std::string text_;
    std::string scheme_;
    std::string authority_;
    std::string path_;
};

} // namespace OpenAPIRuntime
