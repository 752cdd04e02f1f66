/*
 * Keeps header fields in one ordered vector, and matches names by a linear scan that folds ASCII
 * letter case. The same comparison picks the credential fields to mask when a request is copied
 * for diagnostics. Lookups return views into the stored strings, so a result must be used or
 * copied before the list is changed or destroyed.
 */
#include "platform/OpenAPIRuntime/HttpTypes.h"

#include <algorithm>
#include <array>

namespace OpenAPIRuntime {

namespace {

// Folds only A to Z, independent of the locale; other bytes pass unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes must be compared first: this form of std::equal reads b for as many characters as
    // a has, and would run past a shorter b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

std::optional<std::string_view> HttpFields::value(std::string_view name) const {
    for (const auto& field : fields_) {
        if (equalsIgnoringCase(field.name, name)) {
            return std::string_view(field.value);
        }
    }
    return std::nullopt;
}

std::vector<std::string_view> HttpFields::values(std::string_view name) const {
    std::vector<std::string_view> found;
    for (const auto& field : fields_) {
        if (equalsIgnoringCase(field.name, name)) {
            found.emplace_back(field.value);
        }
    }
    return found;
}

void HttpFields::set(std::string_view name, std::string value) {
    // The new field goes to the end, not to the old place: setting A in the list A, B gives B, A.
    remove(name);
    fields_.push_back(HttpField{std::string(name), std::move(value)});
}

void HttpFields::append(std::string name, std::string value) {
    fields_.push_back(HttpField{std::move(name), std::move(value)});
}

void HttpFields::remove(std::string_view name) {
    std::erase_if(fields_, [&](const HttpField& field) { return equalsIgnoringCase(field.name, name); });
}

std::string_view methodName(HttpMethod method) {
    switch (method) {
    case HttpMethod::get:
        return "GET";
    case HttpMethod::put:
        return "PUT";
    case HttpMethod::post:
        return "POST";
    case HttpMethod::delete_:
        return "DELETE";
    case HttpMethod::patch:
        return "PATCH";
    case HttpMethod::head:
        return "HEAD";
    case HttpMethod::options:
        return "OPTIONS";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "GET";
}

HttpRequest redactedForDiagnostics(HttpRequest request) {
    constexpr std::array<std::string_view, 3> credentials{"Authorization", "Proxy-Authorization", "Cookie"};
    // The request is a copy, so the caller's own keeps its real values. The list is rebuilt with
    // append, because set would merge repeated fields.
    HttpFields redacted;
    for (const auto& field : request.headerFields.fields()) {
        const bool secret = std::any_of(credentials.begin(), credentials.end(),
                                        [&](std::string_view name) { return equalsIgnoringCase(field.name, name); });
        redacted.append(field.name, secret ? std::string("<redacted>") : field.value);
    }
    request.headerFields = std::move(redacted);
    return request;
}

} // namespace OpenAPIRuntime
