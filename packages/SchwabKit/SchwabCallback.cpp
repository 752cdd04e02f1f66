#include "SchwabKit/SchwabCallback.h"

#include <cctype>

namespace SchwabKit {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool isSchemeStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool isSchemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

// Characters a URL reference may never hold unescaped.
bool isForbidden(unsigned char c) {
    return c <= 0x20 || c == 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' || c == '^' || c == '`' ||
           c == '{' || c == '|' || c == '}';
}

} // namespace

std::optional<std::string> percentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return out;
}

std::optional<std::optional<std::string>> UrlParts::firstItem(std::string_view name) const {
    if (!queryItems) {
        return std::nullopt;
    }
    for (const auto& [itemName, value] : *queryItems) {
        if (itemName == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<UrlParts> splitUrl(std::string_view text) {
    for (unsigned char c : text) {
        if (isForbidden(c)) {
            return std::nullopt;
        }
    }
    UrlParts parts;
    std::string_view rest = text;
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
        if (!percentDecode(rest.substr(hash + 1))) {
            return std::nullopt;
        }
        rest = rest.substr(0, hash);
    }
    std::optional<std::string_view> query;
    if (const auto mark = rest.find('?'); mark != std::string_view::npos) {
        query = rest.substr(mark + 1);
        rest = rest.substr(0, mark);
    }
    // A scheme is letters, digits, "+", "-" and "." before the first ":",
    // starting with a letter, and only when no "/" comes first.
    if (const auto colon = rest.find(':'); colon != std::string_view::npos && colon > 0 &&
                                           rest.substr(0, colon).find('/') == std::string_view::npos) {
        const auto candidate = rest.substr(0, colon);
        bool valid = isSchemeStart(candidate.front());
        for (char c : candidate) {
            valid = valid && isSchemeChar(c);
        }
        if (!valid) {
            return std::nullopt;
        }
        parts.scheme = std::string(candidate);
        rest = rest.substr(colon + 1);
    }
    if (rest.starts_with("//")) {
        rest = rest.substr(2);
        const auto slash = rest.find('/');
        std::string_view authority = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
        if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
            authority = authority.substr(at + 1);
        }
        std::string_view host = authority;
        if (!host.starts_with('[')) {
            if (const auto colon = host.rfind(':'); colon != std::string_view::npos) {
                const auto port = host.substr(colon + 1);
                for (char c : port) {
                    if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
                        return std::nullopt;
                    }
                }
                host = host.substr(0, colon);
            }
        }
        auto decodedHost = percentDecode(host);
        if (!decodedHost) {
            return std::nullopt;
        }
        parts.host = std::move(*decodedHost);
    }
    auto path = percentDecode(rest);
    if (!path) {
        return std::nullopt;
    }
    parts.path = std::move(*path);
    if (query) {
        std::vector<std::pair<std::string, std::optional<std::string>>> items;
        std::string_view remaining = *query;
        while (true) {
            const auto amp = remaining.find('&');
            const auto item = remaining.substr(0, amp);
            const auto equals = item.find('=');
            auto name = percentDecode(item.substr(0, equals));
            if (!name) {
                return std::nullopt;
            }
            std::optional<std::string> value;
            if (equals != std::string_view::npos) {
                auto decoded = percentDecode(item.substr(equals + 1));
                if (!decoded) {
                    return std::nullopt;
                }
                value = std::move(*decoded);
            }
            items.emplace_back(std::move(*name), std::move(value));
            if (amp == std::string_view::npos) {
                break;
            }
            remaining = remaining.substr(amp + 1);
        }
        parts.queryItems = std::move(items);
    }
    return parts;
}

tl::expected<std::string, SchwabAuthError> parseCallback(std::string_view callbackURL,
                                                         std::string_view expectedState) {
    const auto fail = [](const char* reason) {
        return tl::unexpected(SchwabAuthError::authorizationFailed(reason));
    };
    const auto parts = splitUrl(callbackURL);
    if (!parts || parts->scheme != "corvak" || parts->host != "schwab" || parts->path != "/callback") {
        return fail(SchwabAuthText::unexpectedCallback);
    }
    const auto state = parts->firstItem("state");
    if (!state || !*state || **state != expectedState) {
        return fail(SchwabAuthText::stateMismatch);
    }
    if (const auto error = parts->firstItem("error"); error && *error) {
        const auto description = parts->firstItem("error_description");
        if (description && *description) {
            return tl::unexpected(SchwabAuthError::authorizationFailed(**description));
        }
        return tl::unexpected(SchwabAuthError::authorizationFailed(**error));
    }
    const auto code = parts->firstItem("code");
    if (!code || !*code || (*code)->empty()) {
        return fail(SchwabAuthText::missingCode);
    }
    return **code;
}

} // namespace SchwabKit
