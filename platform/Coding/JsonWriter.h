// Writes a Json value as text in the forms stored files and requests expect.
//
// - Keys in stored order (declaration order for encoded records) or sorted
//   byte-wise on their UTF-8 text, at every level.
// - Compact, or pretty: two-space indent, one member or element per line, and
//   " : " (the default) or ": " between key and value. Empty arrays and
//   objects stay "[]" and "{}".
// - Strings with the standard escapes (\" \\ \b \f \n \r \t, \u00XX for other
//   control characters), "/" as "\/" when escapeSlashes is set, and every
//   other character, ASCII or not, as its UTF-8 bytes. Text that is not valid
//   UTF-8 is an error.
// - Integers in decimal; doubles in the shortest text that reads back to the
//   same double (see NumberText.h), with or without ".0" on whole values.
//   Not-a-number and infinities are an EncodingError naming their path, never
//   a silent null. Decimal texts (DecimalJson.h) are written digit for digit.
//
// Nesting deeper than maxDepth is refused, as the parser refuses it.
#pragma once

#include "platform/Coding/EncodingError.h"
#include "platform/Coding/Json.h"

#include <tl/expected.hpp>

#include <cstddef>
#include <string>

namespace Coding {

struct WriteOptions {
    enum class KeyOrder { asStored, sorted };
    enum class PrettySeparator {
        spacedColon, // "key" : value
        colon,       // "key": value
    };

    KeyOrder keyOrder = KeyOrder::asStored;
    bool pretty = false;
    PrettySeparator prettySeparator = PrettySeparator::spacedColon;
    bool escapeSlashes = true;
    bool wholeNumberSuffix = false;
    std::size_t maxDepth = 512;
};

tl::expected<std::string, EncodingError> writeJson(const Json& value, const WriteOptions& options = {});

// The text used for content hashes: sorted keys, compact, slashes unescaped,
// whole doubles without ".0". Equal values (same members in any order) give
// the same text.
tl::expected<std::string, EncodingError> canonicalText(const Json& value);

} // namespace Coding
