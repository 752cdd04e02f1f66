// Reads JSON text into a Json value without ever throwing or crashing on bad
// input. Malformed or truncated text, invalid UTF-8 and numbers out of the
// double range come back as a data-corrupted DecodingError whose description
// starts "The given data was not valid JSON." and names the problem.
//
// The parser is our own (RFC 8259 grammar, strict: no comments, no trailing
// commas, no NaN, no raw control characters or invalid UTF-8 in strings, a
// single value with nothing but white space after it; a leading byte order
// mark is skipped) and builds nlohmann's value directly. It keeps three
// promises for hostile input:
// - It never recurses: containers sit on a heap stack, and nesting deeper than
//   maxDepth arrays and objects is refused the moment it happens, so ten
//   thousand "[" can exhaust neither this parser's stack nor that of the code
//   that later walks the value.
// - Object members are collected without a linear search for an earlier equal
//   key in large objects (duplicates are resolved once the object closes), so
//   an object with a hundred thousand keys parses in n log n, not n².
// - A duplicated key keeps its first position and its last value.
//
// Numbers keep nlohmann's forms: non-negative integers as uint64, negative ones
// as int64, anything with a fraction or exponent (or beyond 64 bits) as double.
// A number whose decimal value differs from the shortest text of the nearest
// double ("12345678901234567890.5", "0.1000000000000000000001") is kept as
// its exact text (see DecimalJson.h) while preserveNumberPrecision is set, so
// a Decimal decodes it exactly and the writer writes its value unchanged;
// double and integer members still decode from it. Numbers of up to 15
// significant digits, which a double always gives back, skip the check.
#pragma once

#include "platform/Coding/DecodingError.h"
#include "platform/Coding/Json.h"

#include <tl/expected.hpp>

#include <cstddef>
#include <string_view>

namespace Coding {

struct ParseOptions {
    // The deepest nesting of arrays and objects accepted; a top-level array is
    // depth one.
    std::size_t maxDepth = 512;
    bool preserveNumberPrecision = true;
};

tl::expected<Json, DecodingError> parseJson(std::string_view bytes, const ParseOptions& options = {});

namespace detail {

// Frees a parsed value bottom-up, which is much cheaper than nlohmann's own
// teardown of a large document. Recursive: only for values no deeper than the
// parser allows.
void releaseJson(Json& value);

} // namespace detail

} // namespace Coding
