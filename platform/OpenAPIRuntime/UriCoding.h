// Percent-encoding of path and query values, the one rule both broker APIs
// use: the text's UTF-8 bytes pass unchanged when they are ASCII letters,
// digits, "-", ".", "_" or "~" (RFC 3986's unreserved characters); every other
// byte becomes "%" and two upper-case hexadecimal digits. A space is "%20",
// never "+", a slash "%2F" and a comma "%2C", so a value can never add a path
// segment or a query item of its own.
//
// Decoding is the reverse for header values: "%XX" becomes its byte, anything
// else (a lone "%" included) stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace OpenAPIRuntime {

std::string percentEncode(std::string_view text);
void appendPercentEncoded(std::string& out, std::string_view text);
std::string percentDecode(std::string_view text);

} // namespace OpenAPIRuntime
