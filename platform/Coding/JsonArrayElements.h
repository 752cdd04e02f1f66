// Finds the elements of a top-level JSON array in its text without building
// any value, so that a long array (a cached transaction history of tens of
// thousands of rows) can be decoded in pieces on several threads.
//
// The scan only follows strings, escapes and bracket depth: it does not check
// the elements themselves, which the strict parser reads afterwards. Anything
// it cannot split with certainty (not an array, unbalanced brackets, an
// unterminated string, text after the closing bracket, an empty element)
// gives no result, and the caller falls back to parsing the whole text, which
// reports the exact error.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Coding {

// The text of each element, white space around it removed, in order; an empty
// list for "[]". A leading byte order mark is skipped.
std::optional<std::vector<std::string_view>> splitJsonArray(std::string_view text);

} // namespace Coding
