// The request and response templates every generated operation runs through,
// driven by the same field tables that code the schemas (Coding/Field.h), so an
// operation is declared as values and writes no coding code of its own.
//
// An operation's Input holds, where it has them, `path`, `query` and `headers`
// records (and, for operations with a request body, `body`). makeRequest:
// 1. renders the path template, each "{}" taking the next field of `path`, in
//    table order, encoded as a URI value (simple style);
// 2. appends each present field of `query`, in table order, as name=value
//    (form style, exploded: a list adds one pair per element, an empty list
//    none), after "?" and then "&"; an absent optional adds nothing;
// 3. sets "Accept" from `headers.accept`.
// URI values: text as is, booleans "true"/"false", integers in decimal,
// doubles in the shortest text that reads back the same with ".0" on whole
// values ("100.0", "0.5"), enumerations by raw value, dates in the
// configuration's date format; then percent-encoded (UriCoding.h). A value
// with no text (a non-finite double, a date without an ISO form) fails the
// call before anything is sent.
//
// An operation's Output is an Output<Cases...>: the documented cases, each a
// record with a static `statusCode` and `caseName`, optional `headers` (a
// record whose field names are header names) and optional `body` (a record
// with one member `json`), followed by Undocumented for every other status.
// readOutput branches on the status: a documented case reads its header
// fields (a missing required one fails, an optional one is absent; values are
// percent-decoded and converted), checks the content type (MediaType.h) and
// decodes the whole body; any other status yields Undocumented with the
// response's fields and body, unread.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"
#include "platform/Coding/Equality.h"
#include "platform/Coding/Hashing.h"
#include "platform/Coding/NumberText.h"
#include "platform/OpenAPIRuntime/AcceptHeader.h"
#include "platform/OpenAPIRuntime/ClientError.h"
#include "platform/OpenAPIRuntime/Configuration.h"
#include "platform/OpenAPIRuntime/Error.h"
#include "platform/OpenAPIRuntime/HttpTypes.h"
#include "platform/OpenAPIRuntime/MediaType.h"
#include "platform/OpenAPIRuntime/RuntimeError.h"
#include "platform/OpenAPIRuntime/UriCoding.h"

#include <tl/expected.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

namespace OpenAPIRuntime {

// The response of an undocumented status, passed on unread: its header fields
// and its body. Two payloads are equal when their fields are equal and they
// share the same body object (or both have none).
struct UndocumentedPayload {
    HttpFields headerFields;
    HttpBody body;

    friend bool codingEqual(const UndocumentedPayload& a, const UndocumentedPayload& b, Coding::TextComparison) {
        return a.headerFields == b.headerFields && a.body == b.body;
    }
    friend void codingHashAppend(Coding::Hasher& hasher, const UndocumentedPayload& value, Coding::TextComparison);
};

struct Undocumented {
    static constexpr std::string_view caseName = "undocumented";

    std::int64_t statusCode = 0;
    UndocumentedPayload payload;

    static constexpr auto codingFields = Coding::fields(Coding::field("statusCode", &Undocumented::statusCode),
                                                        Coding::field("payload", &Undocumented::payload));
};

// What an operation's serializer gives the client: the request and its body.
struct SerializedRequest {
    HttpRequest request;
    HttpBody body;
};

Error decodingFailure(Coding::DecodingError error);
Error encodingFailure(Coding::EncodingError error);

namespace detail {

// Appends the URI text of one value, percent-encoded.
template <typename T>
tl::expected<void, Error> appendUriValue(std::string& out, const T& value, const Configuration& configuration) {
    if constexpr (std::is_same_v<T, std::string>) {
        appendPercentEncoded(out, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        out += std::to_string(value);
    } else if constexpr (std::is_same_v<T, double>) {
        std::string text;
        if (!Coding::detail::appendDouble(text, value, true)) {
            return tl::unexpected(encodingFailure(
                Coding::EncodingError{Coding::EncodingError::Kind::invalidValue, {}, "Unable to encode a non-finite number in a URI."}));
        }
        appendPercentEncoded(out, text);
    } else if constexpr (Coding::StringEnum<T>) {
        appendPercentEncoded(out, Coding::toString(value));
    } else if constexpr (Coding::IntegerEnum<T>) {
        out += std::to_string(Coding::rawValue(value).value_or(0));
    } else if constexpr (std::is_same_v<T, Clock::Instant>) {
        auto json = Coding::encodeJson(value, configuration.encoder);
        if (!json) {
            return tl::unexpected(encodingFailure(std::move(json.error())));
        }
        appendPercentEncoded(out, json->is_string() ? json->template get<std::string>() : json->dump());
    } else {
        static_assert(Coding::detail::alwaysFalse<T>, "this type has no URI form");
    }
    return {};
}

template <typename T>
struct ListElement {
    using Type = void;
};
template <typename T>
struct ListElement<std::vector<T>> {
    using Type = T;
};

// Reads one header field into a member: text, or a 32-bit or 64-bit integer
// from its decimal text.
tl::expected<void, Error> convertHeader(std::string_view name, const std::string& text, std::string& out);
tl::expected<void, Error> convertHeader(std::string_view name, const std::string& text, std::int32_t& out);
tl::expected<void, Error> convertHeader(std::string_view name, const std::string& text, std::int64_t& out);

template <std::size_t N>
struct CaseName {
    char text[N]{};
    constexpr CaseName(const char (&name)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            text[i] = name[i];
        }
    }
    constexpr std::string_view view() const { return std::string_view(text, N - 1); }
};

template <CaseName Name, typename... Cases>
struct FindCase {
    using Type = void;
};
template <CaseName Name, typename First, typename... Rest>
struct FindCase<Name, First, Rest...> {
    using Type = std::conditional_t<First::caseName == Name.view(), First, typename FindCase<Name, Rest...>::Type>;
};

// The text form of a case inside an unexpected-status error: the case name
// and, for a case with a body, the body's compact JSON (cut after 2000
// characters); no header is shown.
template <typename Case>
std::string describeCase(const Case& value) {
    std::string text(Case::caseName);
    if constexpr (std::is_same_v<Case, Undocumented>) {
        text += "(statusCode: " + std::to_string(value.statusCode) + ")";
    } else if constexpr (requires { value.body.json; }) {
        auto json = Coding::encode(value.body.json, Configuration{}.encoder);
        std::string body = json ? std::move(*json) : std::string("<unencodable>");
        constexpr std::size_t limit = 2000;
        if (body.size() > limit) {
            body.resize(limit);
            body += "...";
        }
        text += "(json: " + body + ")";
    }
    return text;
}

} // namespace detail

// Renders a path template with the path record's fields, in table order.
template <Coding::Record Path>
tl::expected<std::string, Error> renderPath(std::string_view pathTemplate, const Path& path,
                                            const Configuration& configuration) {
    std::string rendered(pathTemplate);
    std::size_t searchFrom = 0;
    tl::expected<void, Error> status;
    Coding::applyFields(
        [&](const auto&... fields) {
            auto fill = [&](const auto& field) {
                if (!status) {
                    return;
                }
                std::string value;
                status = detail::appendUriValue(value, path.*(field.member), configuration);
                const auto at = rendered.find("{}", searchFrom);
                if (status && at != std::string::npos) {
                    rendered.replace(at, 2, value);
                    searchFrom = at + value.size();
                }
            };
            (fill(fields), ...);
        },
        Path::codingFields);
    if (!status) {
        return tl::unexpected(std::move(status.error()));
    }
    return rendered;
}

// Appends the query record's present fields to a rendered path.
template <Coding::Record Query>
tl::expected<void, Error> appendQuery(std::string& path, const Query& query, const Configuration& configuration) {
    tl::expected<void, Error> status;
    auto appendItem = [&](std::string_view name, const auto& value) {
        path += path.find('?') == std::string::npos ? '?' : '&';
        appendPercentEncoded(path, name);
        path += '=';
        status = detail::appendUriValue(path, value, configuration);
    };
    Coding::applyFields(
        [&](const auto&... fields) {
            auto append = [&](const auto& field) {
                if (!status) {
                    return;
                }
                const auto& member = query.*(field.member);
                using Member = std::remove_cvref_t<decltype(member)>;
                if constexpr (Coding::detail::IsOptional<Member>::value) {
                    if (!member) {
                        return;
                    }
                    using Value = typename Member::value_type;
                    if constexpr (Coding::detail::IsVector<Value>::value) {
                        for (const auto& element : *member) {
                            appendItem(field.name, element);
                        }
                    } else {
                        appendItem(field.name, *member);
                    }
                } else if constexpr (Coding::detail::IsVector<Member>::value) {
                    for (const auto& element : member) {
                        appendItem(field.name, element);
                    }
                } else {
                    appendItem(field.name, member);
                }
            };
            (append(fields), ...);
        },
        Query::codingFields);
    return status;
}

// The request of an operation without a body: method, rendered path and
// query, and the "Accept" field.
template <typename Input>
tl::expected<HttpRequest, Error> makeRequest(HttpMethod method, std::string_view pathTemplate, const Input& input,
                                             const Configuration& configuration) {
    HttpRequest request;
    request.method = method;
    if constexpr (requires { input.path; }) {
        auto path = renderPath(pathTemplate, input.path, configuration);
        if (!path) {
            return tl::unexpected(std::move(path.error()));
        }
        request.path = std::move(*path);
    } else {
        request.path = std::string(pathTemplate);
    }
    if constexpr (requires { input.query; }) {
        if (auto appended = appendQuery(request.path, input.query, configuration); !appended) {
            return tl::unexpected(std::move(appended.error()));
        }
    }
    if constexpr (requires { input.headers.accept; }) {
        request.headerFields.set("Accept", acceptHeaderValue(input.headers.accept));
    }
    return request;
}

// The serialized request of an operation without a body.
template <typename Input>
tl::expected<SerializedRequest, Error> serializeWithoutBody(HttpMethod method, std::string_view pathTemplate,
                                                           const Input& input, const Configuration& configuration) {
    auto request = makeRequest(method, pathTemplate, input, configuration);
    if (!request) {
        return tl::unexpected(std::move(request.error()));
    }
    return SerializedRequest{std::move(*request), nullptr};
}

// The serialized request of an operation that sends its input's `body.json`
// as JSON: encoded with the configuration's date format and written with its
// writer options, with "Content-Type: application/json; charset=utf-8". A
// value that cannot be encoded (a non-finite number) fails before anything is
// sent.
template <typename Input>
tl::expected<SerializedRequest, Error> serializeWithJsonBody(HttpMethod method, std::string_view pathTemplate,
                                                            const Input& input, const Configuration& configuration) {
    auto request = makeRequest(method, pathTemplate, input, configuration);
    if (!request) {
        return tl::unexpected(std::move(request.error()));
    }
    auto json = Coding::encodeJson(input.body.json, configuration.encoder);
    if (!json) {
        return tl::unexpected(encodingFailure(std::move(json.error())));
    }
    auto text = Coding::writeJson(*json, configuration.writer);
    if (!text) {
        return tl::unexpected(encodingFailure(std::move(text.error())));
    }
    request->headerFields.set("Content-Type", "application/json; charset=utf-8");
    return SerializedRequest{std::move(*request), makeBody(std::move(*text))};
}

// Reads the header fields a Headers record names.
template <Coding::Record Headers>
tl::expected<Headers, Error> readHeaders(const HttpFields& headerFields) {
    Headers headers{};
    tl::expected<void, Error> status;
    Coding::applyFields(
        [&](const auto&... fields) {
            auto read = [&](const auto& field) {
                if (!status) {
                    return;
                }
                auto& member = headers.*(field.member);
                using Member = std::remove_cvref_t<decltype(member)>;
                const auto value = headerFields.value(field.name);
                if (!value) {
                    if constexpr (!Coding::detail::IsOptional<Member>::value) {
                        status = tl::unexpected(RuntimeError::missingRequiredHeader(std::string(field.name)));
                    }
                    return;
                }
                const std::string text = percentDecode(*value);
                if constexpr (Coding::detail::IsOptional<Member>::value) {
                    status = detail::convertHeader(field.name, text, member.emplace());
                } else {
                    status = detail::convertHeader(field.name, text, member);
                }
            };
            (read(fields), ...);
        },
        Headers::codingFields);
    if (!status) {
        return tl::unexpected(std::move(status.error()));
    }
    return headers;
}

// Decodes a whole JSON body.
template <typename T>
tl::expected<T, Error> decodeBody(const HttpBody& body, const Configuration& configuration) {
    if (!body) {
        return tl::unexpected(RuntimeError::missingRequiredResponseBody());
    }
    auto value = Coding::decode<T>(*body, configuration.decoder);
    if (!value) {
        return tl::unexpected(decodingFailure(std::move(value.error())));
    }
    return std::move(*value);
}

// Reads one documented case: headers, then content type, then body.
template <typename Case>
tl::expected<Case, Error> readCase(const HttpResponse& response, const HttpBody& body,
                                   const Configuration& configuration) {
    Case value{};
    if constexpr (requires { value.headers; }) {
        auto headers = readHeaders<std::remove_cvref_t<decltype(value.headers)>>(response.headerFields);
        if (!headers) {
            return tl::unexpected(std::move(headers.error()));
        }
        value.headers = std::move(*headers);
    }
    if constexpr (requires { value.body.json; }) {
        if (auto chosen = requireJsonContentType(response.headerFields); !chosen) {
            return tl::unexpected(std::move(chosen.error()));
        }
        auto decoded = decodeBody<std::remove_cvref_t<decltype(value.body.json)>>(body, configuration);
        if (!decoded) {
            return tl::unexpected(std::move(decoded.error()));
        }
        value.body.json = std::move(*decoded);
    }
    return value;
}

// The output of an operation: one of its documented cases, or Undocumented.
// Accessors named after the cases (ok(), badRequest(), ...) give a copy of the
// case's payload or an UnexpectedStatusError naming the accessor; get<Case>()
// gives a pointer into the output without copying.
template <typename... Cases>
struct Output {
    using Value = std::variant<Cases..., Undocumented>;
    using Documented = std::tuple<Cases...>;

    Value value;

    Output() = default;
    template <typename Case>
        requires(std::is_same_v<std::remove_cvref_t<Case>, Cases> || ... ||
                 std::is_same_v<std::remove_cvref_t<Case>, Undocumented>)
    Output(Case&& payload) : value(std::forward<Case>(payload)) {}

    template <typename Case>
    const Case* get() const {
        return std::get_if<Case>(&value);
    }

    std::string_view caseName() const {
        return std::visit([](const auto& payload) { return std::remove_cvref_t<decltype(payload)>::caseName; },
                          value);
    }

    std::string description() const {
        return std::visit([](const auto& payload) { return detail::describeCase(payload); }, value);
    }

    template <detail::CaseName Name>
    auto as() const -> tl::expected<typename detail::FindCase<Name, Cases...>::Type, UnexpectedStatusError> {
        using Case = typename detail::FindCase<Name, Cases...>::Type;
        static_assert(!std::is_void_v<Case>, "the operation has no case of this name");
        if (const auto* payload = std::get_if<Case>(&value)) {
            return *payload;
        }
        return tl::unexpected(UnexpectedStatusError{std::string(Name.view()), description()});
    }

    template <detail::CaseName Name>
    static constexpr bool hasCase = !std::is_void_v<typename detail::FindCase<Name, Cases...>::Type>;

    auto ok() const requires hasCase<"ok"> { return as<"ok">(); }
    auto created() const requires hasCase<"created"> { return as<"created">(); }
    auto badRequest() const requires hasCase<"badRequest"> { return as<"badRequest">(); }
    auto unauthorized() const requires hasCase<"unauthorized"> { return as<"unauthorized">(); }
    auto forbidden() const requires hasCase<"forbidden"> { return as<"forbidden">(); }
    auto notFound() const requires hasCase<"notFound"> { return as<"notFound">(); }
    auto internalServerError() const requires hasCase<"internalServerError"> { return as<"internalServerError">(); }
    auto serviceUnavailable() const requires hasCase<"serviceUnavailable"> { return as<"serviceUnavailable">(); }

    friend bool operator==(const Output& a, const Output& b) {
        return Coding::equal(a.value, b.value, Coding::TextComparison::canonical);
    }
    friend bool codingEqual(const Output& a, const Output& b, Coding::TextComparison texts) {
        return Coding::equal(a.value, b.value, texts);
    }
    friend void codingHashAppend(Coding::Hasher& hasher, const Output& output, Coding::TextComparison texts) {
        Coding::hashAppend(hasher, output.value, texts);
    }
};

// Branches on the status code: the documented case with that status, else
// Undocumented carrying the response's fields and body unread.
template <typename OutputType>
tl::expected<OutputType, Error> readOutput(const HttpResponse& response, const HttpBody& body,
                                           const Configuration& configuration) {
    std::optional<tl::expected<OutputType, Error>> result;
    [&]<typename... Cases>(std::tuple<Cases...>*) {
        auto tryCase = [&]<typename Case>(Case*) {
            if (Case::statusCode != response.status) {
                return false;
            }
            auto read = readCase<Case>(response, body, configuration);
            if (read) {
                result.emplace(OutputType(std::move(*read)));
            } else {
                result.emplace(tl::unexpected(std::move(read.error())));
            }
            return true;
        };
        (tryCase(static_cast<Cases*>(nullptr)) || ...);
    }(static_cast<typename OutputType::Documented*>(nullptr));
    if (result) {
        return std::move(*result);
    }
    return OutputType(Undocumented{response.status, UndocumentedPayload{response.headerFields, body}});
}

} // namespace OpenAPIRuntime
