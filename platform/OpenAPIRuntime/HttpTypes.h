// The HTTP message model the OpenAPI runtime works on, independent of any
// network library: a request is a method, a path (with its query, already
// percent-encoded) and header fields; a response is a status code and header
// fields; a body travels beside either as shared immutable bytes.
//
// Header field names compare without regard to case (RFC 9110, section 5.1);
// a field list keeps its fields in order, repeats included. The request's path
// carries no scheme and no host: the transport joins it to the server URL.
//
// A body is held through a shared pointer so that a response can be passed on
// unread: two undocumented responses are "the same body" exactly when they
// share one body object, which is how their equality is defined.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OpenAPIRuntime {

struct HttpField {
    std::string name;
    std::string value;

    bool operator==(const HttpField&) const = default;
};

class HttpFields {
public:
    HttpFields() = default;
    HttpFields(std::initializer_list<HttpField> fields) : fields_(fields) {}

    // The first field of that name, ignoring letter case.
    std::optional<std::string_view> value(std::string_view name) const;
    std::vector<std::string_view> values(std::string_view name) const;
    bool contains(std::string_view name) const { return value(name).has_value(); }

    // Replaces every field of that name with one field holding the value.
    void set(std::string_view name, std::string value);
    void append(std::string name, std::string value);
    void remove(std::string_view name);

    const std::vector<HttpField>& fields() const { return fields_; }
    std::size_t size() const { return fields_.size(); }
    bool empty() const { return fields_.empty(); }

    bool operator==(const HttpFields&) const = default;

private:
    std::vector<HttpField> fields_;
};

bool equalsIgnoringCase(std::string_view a, std::string_view b);

enum class HttpMethod { get, put, post, delete_, patch, head, options };

std::string_view methodName(HttpMethod method);

struct HttpRequest {
    HttpMethod method = HttpMethod::get;
    // The rendered path and query, for example "/chains?symbol=%24SPX".
    std::string path;
    HttpFields headerFields;

    bool operator==(const HttpRequest&) const = default;
};

struct HttpResponse {
    int status = 200;
    HttpFields headerFields;

    bool operator==(const HttpResponse&) const = default;
};

// Bytes of a request or response body; null when the message has none.
using HttpBody = std::shared_ptr<const std::string>;

inline HttpBody makeBody(std::string bytes) { return std::make_shared<const std::string>(std::move(bytes)); }

// The request as an error may keep it: the same method, path and field names,
// with the values of credential fields (Authorization, Proxy-Authorization,
// Cookie) replaced by "<redacted>", so no bearer token ever reaches a log
// through an error.
HttpRequest redactedForDiagnostics(HttpRequest request);

} // namespace OpenAPIRuntime
