// The check of the address the broker sends the browser back to after a
// sign-in: scheme "corvak", host "schwab", path "/callback", with "state" and
// "code", or "error" and "error_description". It runs in this order and the
// first failed step ends it with authorizationFailed carrying that step's
// sentence:
//   1. the address splits into components (RFC 3986; an invalid
//      percent-escape does not split): else "Unexpected callback address.";
//   2-4. scheme "corvak", host "schwab", path "/callback", each compared as
//      exact text (the path percent-decoded): else the same sentence;
//   5. the first "state" item has a value equal to the expected state: else
//      "The sign-in response didn't match this request. Please try again.";
//   6. an "error" item with a value: the first "error_description" value
//      when there is one (also when empty), else the "error" value;
//   7. the first "code" item's value, when not empty: else "Schwab didn't
//      return an authorization code.".
// Query names and values are percent-decoded ("+" stays a plus); where a name
// repeats, its first item counts. Pure; reads nothing but its arguments.
#pragma once

#include "SchwabKit/SchwabAuthError.h"

#include <tl/expected.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SchwabKit {

// The parts of an absolute or relative URL reference as RFC 3986 splits it.
struct UrlParts {
    std::optional<std::string> scheme;
    std::optional<std::string> host;
    // Percent-decoded.
    std::string path;
    // Name and value, both percent-decoded; an item without "=" has no value.
    std::optional<std::vector<std::pair<std::string, std::optional<std::string>>>> queryItems;

    // The value of the first item with that name: none when there is no such
    // item; an engaged empty optional inside when the item has no value.
    std::optional<std::optional<std::string>> firstItem(std::string_view name) const;
};

// None when the text is not a URL reference (a bad percent-escape, a space or
// control character, a broken authority).
std::optional<UrlParts> splitUrl(std::string_view text);

std::optional<std::string> percentDecode(std::string_view text);

tl::expected<std::string, SchwabAuthError> parseCallback(std::string_view callbackURL, std::string_view expectedState);

} // namespace SchwabKit
