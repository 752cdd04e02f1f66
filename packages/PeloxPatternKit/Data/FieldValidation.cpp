/*
 * Turns a blank field into a message and puts the save error after the gathered problems.
 */
#include "PeloxPatternKit/Data/FieldValidation.h"

#include "PeloxPatternKit/Data/SearchMatching.h"

namespace PeloxPatternKit::FieldValidation {

std::vector<std::string> required(std::string_view text, std::string_view displayName) {
    if (!SearchMatching::trimmed(text).empty()) {
        return {};
    }
    return {std::string(displayName) + " is required."};
}

std::vector<std::string> sheetMessages(std::vector<std::string> problems, const std::optional<std::string>& saveError) {
    // Only presence is tested, so an empty save error still adds a row.
    if (saveError) {
        problems.push_back(*saveError);
    }
    return problems;
}

} // namespace PeloxPatternKit::FieldValidation
