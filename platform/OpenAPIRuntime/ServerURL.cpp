/*
 * Turns a server URL text into a checked ServerURL, or fails with invalidServerURL. make
 * substitutes the variables, rejects bad characters and a bad scheme, splits the rest at the first
 * slash after "://", and rebuilds the text from the parts. As the constructor is private, code
 * outside the class gets its first value from make.
 */
#include "platform/OpenAPIRuntime/ServerURL.h"

#include "platform/OpenAPIRuntime/RuntimeError.h"

#include <algorithm>

namespace OpenAPIRuntime {

namespace {

bool isSchemeCharacter(char c, bool first) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return first ? letter : letter || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

bool hasForbiddenCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F || c == '?' || c == '#' || c == '{' || c == '}' || c == '\\' ||
               c == '"' || c == '<' || c == '>' || c == '`' || c == '^' || c == '|';
    });
}

} // namespace

tl::expected<ServerURL, Error> ServerURL::make(std::string_view text,
                                               const std::vector<std::pair<std::string, std::string>>& variables) {
    std::string substituted(text);
    for (const auto& [name, value] : variables) {
        // The search resumes after the inserted value, so a value that contains its own
        // placeholder is not expanded again and the loop ends.
        const std::string placeholder = "{" + name + "}";
        for (auto at = substituted.find(placeholder); at != std::string::npos;
             at = substituted.find(placeholder, at + value.size())) {
            substituted.replace(at, placeholder.size(), value);
        }
    }
    // The error names the text as given, before substitution.
    auto fail = [&] { return tl::unexpected(RuntimeError::invalidServerURL(std::string(text))); };

    const auto schemeEnd = substituted.find("://");
    // Braces are forbidden characters, so a placeholder left without a value ends here.
    if (schemeEnd == std::string::npos || schemeEnd == 0 || hasForbiddenCharacter(substituted)) {
        return fail();
    }
    for (std::size_t i = 0; i < schemeEnd; ++i) {
        if (!isSchemeCharacter(substituted[i], i == 0)) {
            return fail();
        }
    }
    const auto authorityStart = schemeEnd + 3;
    // Without a slash, find returns npos and min picks the text's end, which leaves the path
    // empty.
    const auto pathStart = std::min(substituted.find('/', authorityStart), substituted.size());
    if (pathStart == authorityStart) {
        return fail();
    }
    ServerURL url;
    url.scheme_ = substituted.substr(0, schemeEnd);
    url.authority_ = substituted.substr(authorityStart, pathStart - authorityStart);
    url.path_ = substituted.substr(pathStart);
    // Drops all trailing slashes: "/v1//" becomes "/v1", and "/" becomes empty.
    while (!url.path_.empty() && url.path_.back() == '/') {
        url.path_.pop_back();
    }
    url.text_ = url.scheme_ + "://" + url.authority_ + url.path_;
    return url;
}

} // namespace OpenAPIRuntime
