// Text rules shared by the widget blocks and templates: characters counted as
// a reader sees them (grapheme clusters, so an accented letter or a flag is
// one), lower case, whole-number display values, and spoken labels joined
// from the parts that are present. Strings are UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PeloxPatternKit {

// The kit's placeholder value, the em dash; a figure equal to it draws in the
// tertiary text colour.
inline constexpr std::string_view widgetPlaceholder = "\u2014";

// The number of characters (grapheme clusters).
std::size_t characterCount(std::string_view text);
// The first `count` characters (all of them when there are fewer).
std::string leadingCharacters(std::string_view text, std::size_t count);
std::string lowercased(std::string_view text);

// A value truncated toward zero, as a plain whole number ("7" for 7.9, "-2"
// for -2.5). A value that is not finite or lies outside the 64-bit range
// reads "—".
std::string wholeNumberText(double value);

// The parts joined with `separator`; an absent part is dropped with its
// separator, an empty one stays.
std::string joinPresent(const std::vector<std::optional<std::string>>& parts, std::string_view separator);

// The spoken label of an item: the caller's own when given, else the title,
// ", " and the value.
std::string itemSpokenLabel(const std::optional<std::string>& accessibilityLabel, std::string_view title,
                            std::string_view value);

} // namespace PeloxPatternKit
