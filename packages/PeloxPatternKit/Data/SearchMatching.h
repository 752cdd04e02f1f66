// The kit's search rule, shared by the list-detail and data-table screens: a
// query matches a text when, after trimming white space and line breaks from
// both ends of the query, the query is empty or the text contains it as one
// contiguous run, compared without regard to case or diacritics. The query is
// not split into words ("red car" matches "Red Cars" but not "car, red").
//
// Folding is Unicode aware: the text is decomposed, case-folded and stripped
// of combining marks, so "cafe" finds "Café" and "ETF" finds "etf basket".
// Pure functions, callable from any thread. Strings are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace PeloxPatternKit::SearchMatching {

// The query without white space or line breaks at either end (any Unicode
// space separator, line or paragraph separator, tab or control break).
std::string_view trimmed(std::string_view query);

// Lower case without diacritics: the form both sides are compared in.
std::string fold(std::string_view text);

// The rule above.
bool matches(std::string_view query, std::string_view text);

// The same rule when both sides are already folded and the query trimmed;
// screens fold each item's text once per change of the items and the query
// once per keystroke, instead of once per item and keystroke.
inline bool foldedContains(std::string_view foldedText, std::string_view foldedQuery) {
    return foldedQuery.empty() || foldedText.find(foldedQuery) != std::string_view::npos;
}

} // namespace PeloxPatternKit::SearchMatching
