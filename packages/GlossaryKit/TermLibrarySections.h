// What the term library lists for a search text and a category filter: the
// matching terms grouped by category, and the placeholder shown when nothing
// matches. Recomputed on every keystroke and filter change; the glossary is
// small, so these are plain passes with no cache.
#pragma once

#include "GlossaryKit/TermCategory.h"
#include "GlossaryKit/TermDefinition.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GlossaryKit {

// One group of the list; never empty. The category is its identity.
struct CategorySection {
    TermCategory category = TermCategory::optionsBasics;
    std::vector<TermDefinition> terms;
};

// The list's placeholder: none while there are sections; the search-without-
// results state while the search text, as typed, is not empty (spaces count);
// otherwise "No Terms".
enum class TermLibraryEmptyState { none, searchUnavailable, noTerms };

// The search text trimmed of white space and newlines at both ends.
std::string_view trimmedSearchText(std::string_view searchText);

// The sections for the search text (trimmed here) and the optional category:
// the search's terms, kept only in the chosen category, grouped by category in
// declaration order, each keeping the search's order; empty categories are left out.
std::vector<CategorySection> termLibrarySections(std::string_view searchText,
                                                 std::optional<TermCategory> selectedCategory);

TermLibraryEmptyState termLibraryEmptyState(std::string_view searchText, const std::vector<CategorySection>& sections);

} // namespace GlossaryKit
