// One glossary term. The id names the term in lists and navigation, the key
// names it everywhere else (marks, tips, related-term lists); the two are the
// same except for a few terms ("call" is the key of "call-option"). Related
// terms are keys, in display order. A formula keeps its lines joined by a
// single line feed; absent and empty are different.
//
// Terms are not compared as values: code that must tell two apart compares ids.
#pragma once

#include "GlossaryKit/TermCategory.h"
#include "GlossaryKit/TermExample.h"

#include <optional>
#include <string>
#include <vector>

namespace GlossaryKit {

struct TermDefinition {
    std::string id;
    std::string termKey;
    std::string displayName;
    TermCategory category = TermCategory::optionsBasics;
    std::string definitionShort;
    std::string definitionLong;
    std::string whyItMatters;
    std::string howCorvakUsesIt;
    std::optional<std::string> formula;
    std::vector<TermExample> examples;
    std::vector<std::string> relatedTerms;
};

} // namespace GlossaryKit
