// The text measures the experiment log's rules share: user-perceived
// characters (grapheme clusters), Unicode white space, trimming, lower-casing
// and the case-and-accent folding used for idea ids. UTF-8 in, UTF-8 out;
// bytes that are not valid UTF-8 count as one character each and are kept.
#pragma once

#include <cstddef>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace ExperimentLogKit::TextRules {

// Grapheme clusters, as a reader counts characters ("é" and "👍🏽" are one each).
std::size_t characterCount(std::string_view text);

// White space and line breaks removed from both ends.
std::string trimmed(std::string_view text);

// The pieces between commas and white space, empty pieces dropped.
std::vector<std::string> splitAtCommasAndWhiteSpace(std::string_view text);

std::string lowercased(std::string_view text);

// Case and diacritics folded away: "Écart" becomes "ecart".
std::string foldedForSlug(std::string_view text);

// Strips tabs and Unicode space separators from the start.
std::string_view withoutLeadingHorizontalSpace(std::string_view text);

// True when the whole text matches; the patterns are ECMAScript regular
// expressions whose \d means an ASCII digit.
bool matchesWhole(const std::regex& pattern, std::string_view text);

} // namespace ExperimentLogKit::TextRules
