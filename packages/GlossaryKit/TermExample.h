// One worked example of a glossary term: a short heading, one to three
// sentences and, for some, one line of worked arithmetic. Its id is unique
// across the glossary ("delta-1", "vol-1", "dd-1").
#pragma once

#include <optional>
#include <string>

namespace GlossaryKit {

struct TermExample {
    std::string id;
    std::string title;
    std::string description;
    std::optional<std::string> numbers;
};

} // namespace GlossaryKit
