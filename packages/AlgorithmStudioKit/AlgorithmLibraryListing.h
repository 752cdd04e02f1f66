// What the algorithm library's list shows for a search text and a category
// filter: the catalog entries grouped into one section per category (in the
// categories' order, entries in catalog order), the empty state when nothing
// is left, and the filter menu's symbol and accessibility value.
#pragma once

#include "AlgorithmStudioKit/AlgorithmDefinition.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AlgorithmStudioKit {

struct LibraryCategorySection {
    AlgorithmCategory category = AlgorithmCategory::scoring;
    std::vector<AlgorithmDefinition> algorithms;
};

// The entries of `catalog` kept by the filter, grouped by category. The query
// is the search text trimmed; it matches a name or short description as a
// case-insensitive substring and nothing else. Categories without kept
// entries get no section.
std::vector<LibraryCategorySection> librarySections(const std::vector<AlgorithmDefinition>& catalog,
                                                    std::string_view searchText,
                                                    std::optional<AlgorithmCategory> selectedCategory);

// What stands in for an empty list: nothing while there are sections, the
// search-without-results view while the (untrimmed) search text is not
// empty, otherwise "No Algorithms".
enum class LibraryEmptyState { none, noSearchResults, noAlgorithms };
LibraryEmptyState libraryEmptyState(const std::vector<LibraryCategorySection>& sections, std::string_view searchText);

// The filter menu's symbol: outlined with no category, filled with one.
std::string_view categoryFilterSymbol(std::optional<AlgorithmCategory> selectedCategory);
// The selected category's title, or "All Categories".
std::string_view categoryFilterValue(std::optional<AlgorithmCategory> selectedCategory);

} // namespace AlgorithmStudioKit
