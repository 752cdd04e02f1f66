// Joining the parts of a widget's spoken summary: the templates build their
// accessibility sentences from the texts they show, each part already decided
// present or absent by the template's own rule, then joined with one
// separator ("." and a space between sentences, a comma and a space in lists).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace PeloxPatternKit {

std::string joinedText(std::span<const std::string> parts, std::string_view separator);

} // namespace PeloxPatternKit
