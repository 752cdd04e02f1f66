// Validation messages of the edit sheet and its form. A validate function
// returns every problem of a draft, one message each, and an empty list when
// the draft is valid; callers concatenate one list per field. The sheet shows
// those messages followed by the last failed save's description, which stays
// through further edits until the next failed save replaces it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PeloxPatternKit::FieldValidation {

// "<name> is required." when the text is empty after trimming white space
// and line breaks from both ends; nothing otherwise. The name is used verbatim.
std::vector<std::string> required(std::string_view text, std::string_view displayName);

// What the sheet lists under "Please check": the draft's problems, then the
// save error when there is one. Equal messages each keep their row.
std::vector<std::string> sheetMessages(std::vector<std::string> problems, const std::optional<std::string>& saveError);

} // namespace PeloxPatternKit::FieldValidation
