/*
 * Builds comparators for outline items and applies the chosen one to a list. The factory functions
 * pair an id and display texts with a three-way comparator, where a negative result puts the first
 * item ahead. A configuration holds the available options, the selected id and a direction;
 * sorted() looks the id up and orders pairs through isOrderedBefore(), which applies the direction
 * and asks the secondary sort about ties. With no option selected the list comes back as it was.
 */
#include "PeloxComponents/Kit/Outline/Model/OutlineConfigurations.h"

#include <algorithm>

namespace PeloxComponents::Outline {

namespace {

// Negating swaps before and after but leaves 0 alone, so ties stay ties.
OutlineComparison outlineReversedIf(bool reversed, OutlineComparison result) {
    return reversed ? -result : result;
}

OutlineTextCollation outlineCollationOrDefault(OutlineTextCollation collation) {
    // Invoking an empty std::function throws std::bad_function_call, so the comparators below get
    // a callable one here and call it unchecked.
    if (collation) {
        return collation;
    }
    return [](std::string_view a, std::string_view b) { return outlineCollate(a, b); };
}

} // namespace

namespace OutlineSortDirections {

std::vector<OutlineSortDirection> allCases() { return {OutlineSortDirection::ascending, OutlineSortDirection::descending}; }

std::string rawValue(OutlineSortDirection direction) {
    return direction == OutlineSortDirection::ascending ? "ascending" : "descending";
}

std::string displayName(OutlineSortDirection direction) {
    return direction == OutlineSortDirection::ascending ? "Ascending" : "Descending";
}

std::string systemImage(OutlineSortDirection direction) {
    return direction == OutlineSortDirection::ascending ? "arrow.up" : "arrow.down";
}

bool isAscending(OutlineSortDirection direction) { return direction == OutlineSortDirection::ascending; }

std::optional<OutlineSortDirection> fromRawValue(std::string_view raw) {
    // Matches the exact text from rawValue(), case included: "ascending" is found, "Ascending"
    // gives nullopt.
    for (OutlineSortDirection direction : allCases()) {
        if (rawValue(direction) == raw) {
            return direction;
        }
    }
    return std::nullopt;
}

} // namespace OutlineSortDirections

OutlineSortOption OutlineSortOption::byTitle(bool reversed, OutlineTextCollation collation) {
    // The reversal is fixed inside the comparator, and a descending configuration negates once
    // more: a reversed title option sorted descending runs in collation order again.
    return {"title", "Name", "textformat",
            [reversed, collate = outlineCollationOrDefault(std::move(collation))](const AnyOutlineItem& a,
                                                                                 const AnyOutlineItem& b) {
                return outlineReversedIf(reversed, collate(a.title(), b.title()));
            }};
}

OutlineSortOption OutlineSortOption::byCompletion() {
    return {"completion", "Completion", "checkmark.circle", [](const AnyOutlineItem& a, const AnyOutlineItem& b) {
                // Open items compare below completed ones, so ascending lists the unfinished
                // first.
                if (a.isCompleted() == b.isCompleted()) {
                    return 0;
                }
                return a.isCompleted() ? 1 : -1;
            }};
}

OutlineSortOption OutlineSortOption::byDate(std::string id, std::string displayName, bool reversed,
                                            std::function<std::optional<Clock::Instant>(const AnyOutlineItem&)> value) {
    return {std::move(id), std::move(displayName), "calendar",
            [reversed, value = std::move(value)](const AnyOutlineItem& a, const AnyOutlineItem& b) {
                return outlineReversedIf(reversed, outlineCompareOptional(value(a), value(b)));
            }};
}

OutlineSortOption OutlineSortOption::byNumber(std::string id, std::string displayName,
                                              std::function<std::optional<double>(const AnyOutlineItem&)> value) {
    return {std::move(id), std::move(displayName), "arrow.up.arrow.down",
            [value = std::move(value)](const AnyOutlineItem& a, const AnyOutlineItem& b) {
                return outlineCompareOptional(value(a), value(b));
            }};
}

OutlineSortOption OutlineSortOption::byString(std::string id, std::string displayName,
                                              std::optional<std::string> systemImage, bool reversed,
                                              std::function<std::optional<std::string>(const AnyOutlineItem&)> value,
                                              OutlineTextCollation collation) {
    return {std::move(id), std::move(displayName), std::move(systemImage),
            [reversed, value = std::move(value), collate = outlineCollationOrDefault(std::move(collation))](
                const AnyOutlineItem& a, const AnyOutlineItem& b) {
                // A missing value compares as empty text. The temporary strings live until the
                // full expression ends, so text views passed to the collation stay valid during
                // the call.
                return outlineReversedIf(reversed,
                                         collate(value(a).value_or(std::string()), value(b).value_or(std::string())));
            }};
}

OutlineSortConfiguration OutlineSortConfiguration::standard(OutlineTextCollation collation) {
    OutlineSortConfiguration configuration;
    configuration.availableOptions = {OutlineSortOption::byTitle(false, std::move(collation)),
                                      OutlineSortOption::byCompletion()};
    return configuration;
}

// The pointer refers into availableOptions, so it must not be kept across a change to that vector.
// An id that matches no option gives null, the same as no selection; with duplicate ids the first
// wins.
const OutlineSortOption* OutlineSortConfiguration::selectedOption() const {
    if (!selectedOptionID) {
        return nullptr;
    }
    for (const OutlineSortOption& option : availableOptions) {
        if (option.id == *selectedOptionID) {
            return &option;
        }
    }
    return nullptr;
}

void OutlineSortConfiguration::select(const std::string& optionID) {
    // From no selection, choosing "title", "title", "completion" gives title ascending, title
    // descending, completion ascending. The id is stored without being looked up in
    // availableOptions.
    if (selectedOptionID == optionID) {
        toggleDirection();
        return;
    }
    selectedOptionID = optionID;
    direction = OutlineSortDirection::ascending;
}

void OutlineSortConfiguration::toggleDirection() {
    direction = direction == OutlineSortDirection::ascending ? OutlineSortDirection::descending
                                                             : OutlineSortDirection::ascending;
}

bool OutlineSortConfiguration::isOrderedBefore(const AnyOutlineItem& a, const AnyOutlineItem& b,
                                               const OutlineSortOption& option) const {
    if (!a.isValid() || !b.isValid() || !option.comparator) {
        return false;
    }
    OutlineComparison result = option.comparator(a, b);
    // The direction is applied before the secondary sort is consulted, so ties keep the secondary
    // order in both directions: with completion descending and title as secondary, finished items
    // come first and titles still run forward.
    if (direction == OutlineSortDirection::descending) {
        result = -result;
    }
    if (result == 0 && secondarySort && secondarySort->comparator) {
        result = secondarySort->comparator(a, b);
    }
    // Strictly less: a tie gives false, as std::stable_sort requires of its comparator.
    return result < 0;
}

OutlineItems OutlineSortConfiguration::sorted(OutlineItems items) const {
    const OutlineSortOption* option = selectedOption();
    if (option == nullptr) {
        return items;
    }
    // A stable sort leaves ties in their incoming order. Only this list is ordered; the children
    // of its items are not visited.
    std::stable_sort(items.begin(), items.end(), [&](const AnyOutlineItem& a, const AnyOutlineItem& b) {
        return isOrderedBefore(a, b, *option);
    });
    return items;
}

} // namespace PeloxComponents::Outline
