/*
 * Holds the parts of the operation templates that need no template parameters from their callers:
 * hashing an undocumented payload, wrapping coding errors as Error, and converting header text.
 * readHeaders picks a convertHeader overload by the member's type and passes text that is already
 * percent-decoded. A failed integer conversion travels as a wrapped DecodingError, just like a
 * failure in the body.
 */
#include "platform/OpenAPIRuntime/Operation.h"

#include <charconv>

namespace OpenAPIRuntime {

void codingHashAppend(Coding::Hasher& hasher, const UndocumentedPayload& value, Coding::TextComparison) {
    hasher.combineInt64(static_cast<std::int64_t>(value.headerFields.size()));
    for (const auto& field : value.headerFields.fields()) {
        hasher.combineText(field.name);
        hasher.combineText(field.value);
    }
    // Hashes the body's address, not its bytes, to agree with codingEqual, which compares the
    // pointers.
    hasher.combineUInt64(reinterpret_cast<std::uintptr_t>(value.body.get()));
}

Error decodingFailure(Coding::DecodingError error) {
    // The text is taken before the error is moved from.
    std::string text = error.message();
    return Error(std::move(error), "DecodingError", std::move(text));
}

Error encodingFailure(Coding::EncodingError error) {
    std::string text = error.debugDescription;
    return Error(std::move(error), "EncodingError", std::move(text));
}

namespace detail {

namespace {

template <typename Integer>
tl::expected<void, Error> convertInteger(std::string_view name, const std::string& text, Integer& out) {
    Integer value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    // The whole text must be one number in range: "12x" stops before the end, "+5" and " 5" do not
    // parse, and 2147483648 overflows 32 bits. On failure out keeps its old value.
    if (text.empty() || status != std::errc() || stop != end) {
        Coding::DecodingError error;
        error.kind = Coding::DecodingError::Kind::typeMismatch;
        error.codingPath = {Coding::CodingKey::key(name)};
        error.debugDescription = "Failed to convert to the requested type.";
        error.expectedType = sizeof(Integer) == 4 ? "Int32" : "Int64";
        return tl::unexpected(decodingFailure(std::move(error)));
    }
    out = value;
    return {};
}

} // namespace

tl::expected<void, Error> convertHeader(std::string_view, const std::string& text, std::string& out) {
    out = text;
    return {};
}

tl::expected<void, Error> convertHeader(std::string_view name, const std::string& text, std::int32_t& out) {
    return convertInteger(name, text, out);
}

tl::expected<void, Error> convertHeader(std::string_view name, const std::string& text, std::int64_t& out) {
    return convertInteger(name, text, out);
}

} // namespace detail

} // namespace OpenAPIRuntime
