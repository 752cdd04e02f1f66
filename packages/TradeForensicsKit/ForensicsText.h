// The text rules every trade-forensics reader applies to broker codes and
// contract texts:
// - trimmed: white space and line breaks (every Unicode space separator, the
//   line and paragraph separators, tab, line feed, vertical tab, form feed,
//   carriage return and next line) removed at both ends;
// - uppercased: each character's Unicode upper-case mapping, independent of
//   any locale ("é" becomes "É"); text that is not valid UTF-8 is upper-cased
//   in its ASCII letters only, so a broken byte never fails a read;
// - code: trimmed, then uppercased; an absent text is empty.
// Comparisons after these steps are exact.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TradeForensicsKit::Text {

std::string trimmed(std::string_view text);
std::string uppercased(std::string_view text);
std::string code(const std::optional<std::string>& text);

// The first text trimmed when that is not empty, else the second trimmed.
std::string firstNonEmptyTrimmed(const std::optional<std::string>& first, const std::optional<std::string>& second);

// "PUT" or "CALL" when the trimmed, upper-cased text is exactly that word;
// nothing otherwise (also for the single letters "P" and "C").
std::optional<std::string> normalizedPutCall(const std::optional<std::string>& text);

} // namespace TradeForensicsKit::Text
