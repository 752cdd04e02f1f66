// The glossary: the built-in terms, compiled into the application, and the
// lookups every glossary view uses. It has no state and reads nothing from
// outside; each term is built once, on first use (thread-safe), and every
// call hands out copies, so any thread may call any operation.
//
// The library is a small ordered list with no index: lookups and search scan
// it from the first term.
#pragma once

#include "GlossaryKit/TermCategory.h"
#include "GlossaryKit/TermDefinition.h"

#include <optional>
#include <string_view>
#include <vector>

namespace GlossaryKit::TermLibrary {

// Every term, in library order (not grouped by category), as a new array.
std::vector<TermDefinition> all();

// The first term whose key (respectively id) equals the argument exactly:
// case-sensitive and untrimmed.
std::optional<TermDefinition> termForKey(std::string_view key);
std::optional<TermDefinition> termForId(std::string_view id);

// The terms of one category, in library order.
std::vector<TermDefinition> termsInCategory(TermCategory category);

// Every term when the query is empty (it is not trimmed: spaces are a query);
// otherwise, in library order, each term whose display name, short definition
// or key contains the query, ignoring letter case but not diacritics.
std::vector<TermDefinition> search(std::string_view query);

// Whether `text` contains `query`, ignoring letter case (the search's test).
bool containsIgnoringCase(std::string_view text, std::string_view query);

} // namespace GlossaryKit::TermLibrary
