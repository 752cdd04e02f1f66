// Choosing the content type of a response body among the types an operation
// expects, which for both broker APIs is "application/json" alone.
//
// The "Content-Type" field is parsed as a media type (RFC 9110, section 8.3.1:
// type "/" subtype, then parameters). A missing field, one that does not
// parse, and a wildcard ("*/*", "application/*") all choose JSON. Otherwise
// type and subtype must equal "application" and "json" regardless of letter
// case; parameters such as a charset do not matter. Anything else fails with
// RuntimeError::unexpectedContentType naming the received type.
#pragma once

#include "platform/OpenAPIRuntime/Error.h"
#include "platform/OpenAPIRuntime/HttpTypes.h"

#include <tl/expected.hpp>

namespace OpenAPIRuntime {

tl::expected<void, Error> requireJsonContentType(const HttpFields& headerFields);

} // namespace OpenAPIRuntime
