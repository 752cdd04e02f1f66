// A small operation declared the way generated operations are, for the
// runtime's own tests.
#pragma once

#include "platform/OpenAPIRuntime/Operation.h"

#include <optional>
#include <string>
#include <vector>

namespace RuntimeTestTypes {

enum class Color { red, darkBlue };
// The unnamed parameter only selects the overload by its type; its value is never read.
constexpr auto codingEnumeration(Color) {
    return Coding::stringEnumeration<Color>("Color", {{Color::red, "red"}, {Color::darkBlue, "dark blue"}});
}

// The table holds 1 and 5 with a gap between them, so integers such as 2 have no enumerator to
// decode to.
enum class Step { one = 1, five = 5 };
constexpr auto codingEnumeration(Step) {
    return Coding::integerEnumeration<Step>("Step", {{Step::one, 1}, {Step::five, 5}});
}

// Values for one call, grouped by where they go in the request: path placeholders, query items and
// header fields.
struct Input {
    struct Path {
        std::string item;
        std::int64_t version = 0;
        static constexpr auto codingFields =
            Coding::fields(Coding::field("item", &Path::item), Coding::field("version", &Path::version));
    };
    // One field for each kind of query value. `text` is required, while unset optionals and an
    // empty `colors` add nothing: with only text "a b" set, the query is ?text=a%20b.
    struct Query {
        std::string text;
        std::optional<bool> flag;
        std::optional<std::int32_t> count;
        std::optional<double> price;
        std::optional<Color> color;
        std::optional<Step> step;
        std::vector<Color> colors;
        std::optional<Clock::Instant> since;
        static constexpr auto codingFields = Coding::fields(
            Coding::field("text", &Query::text), Coding::field("flag", &Query::flag),
            Coding::field("count", &Query::count), Coding::field("price", &Query::price),
            Coding::field("color", &Query::color), Coding::field("step", &Query::step),
            Coding::field("colors", &Query::colors), Coding::field("since", &Query::since));
    };
    // There is no coding list here; the accept entries default to the runtime's own list, which
    // goes out as "application/json".
    struct Headers {
        std::vector<OpenAPIRuntime::AcceptHeaderEntry> accept = OpenAPIRuntime::defaultAccept();
    };
    Path path;
    Query query;
    Headers headers;
};

// Both fields are optional, so "{}" decodes to an empty Item. A key that is present must still
// have the right type.
struct Item {
    std::optional<std::string> name;
    std::optional<std::int32_t> size;
    static constexpr std::string_view codingTypeName = "Item";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("name", &Item::name), Coding::field("size", &Item::size));
};

// statusCode decides which responses are read as this case, and caseName is what accessor errors
// print for it.
struct Ok {
    static constexpr int statusCode = 200;
    static constexpr std::string_view caseName = "ok";
    // The member types carry the rule: a plain string makes X-Correlation required, and the
    // optional makes X-Version one that may be absent.
    struct Headers {
        std::string correlation;
        std::optional<std::int32_t> version;
        static constexpr auto codingFields = Coding::fields(Coding::field("X-Correlation", &Headers::correlation),
                                                            Coding::field("X-Version", &Headers::version));
    };
    struct Body {
        Item json;
        static constexpr auto codingFields = Coding::fields(Coding::field("json", &Body::json));
    };
    Headers headers;
    Body body;
    static constexpr auto codingFields =
        Coding::fields(Coding::field("headers", &Ok::headers), Coding::field("body", &Ok::body));
};

// Differs from Ok in its header, which is optional, so a 404 without any header fields still
// reads. Its body is required all the same.
struct NotFound {
    static constexpr int statusCode = 404;
    static constexpr std::string_view caseName = "notFound";
    struct Headers {
        std::optional<std::string> correlation;
        static constexpr auto codingFields = Coding::fields(Coding::field("X-Correlation", &Headers::correlation));
    };
    // The member name `json` is visible in messages, as in notFound(json: {"name":"gone"}).
    struct Body {
        Item json;
        static constexpr auto codingFields = Coding::fields(Coding::field("json", &Body::json));
    };
    Headers headers;
    Body body;
    static constexpr auto codingFields =
        Coding::fields(Coding::field("headers", &NotFound::headers), Coding::field("body", &NotFound::body));
};

using Output = OpenAPIRuntime::Output<Ok, NotFound>;

inline tl::expected<OpenAPIRuntime::HttpRequest, OpenAPIRuntime::Error>
makeRequest(const Input& input, const OpenAPIRuntime::Configuration& configuration = {}) {
    // The two {} are filled from Path's coding fields in their declared order, so reordering that
    // list would swap the values. An item "$SPX/x" with version 2 renders as
    // /items/%24SPX%2Fx/versions/2; escaping the slash keeps the item within one path segment.
    return OpenAPIRuntime::makeRequest(OpenAPIRuntime::HttpMethod::get, "/items/{}/versions/{}", input,
                                       configuration);
}

} // namespace RuntimeTestTypes
