#include "PeloxComponents/Kit/Outline/Model/OutlineConfigurations.h"

#include <algorithm>

namespace PeloxComponents::Outline {

namespace {

OutlineComparison outlineReversedIf(bool reversed, OutlineComparison result) {
    return reversed ? -result : result;
}

// Present values before missing ones; two missing values are the same.
template <typename Value>
OutlineComparison outlineCompareOptional(const std::optional<Value>& a, const std::optional<Value>& b) {
    if (a && b) {
        return *a < *b ? -1 : (*b < *a ? 1 : 0);
    }
    if (a) {
        return -1;
    }
    if (b) {
        return 1;
    }
    return 0;
}

} // namespace

OutlineSortOption OutlineSortOption::byTitle(bool reversed) {
    return {"title", "Name", "textformat", [reversed](const AnyOutlineItem& a, const AnyOutlineItem& b) {
                return outlineReversedIf(reversed, outlineCompareCaseInsensitive(a.title(), b.title()));
            }};
}

OutlineSortOption OutlineSortOption::byCompletion() {
    return {"completion", "Completion", "checkmark.circle", [](const AnyOutlineItem& a, const AnyOutlineItem& b) {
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
                                              std::function<std::optional<std::string>(const AnyOutlineItem&)> value) {
    return {std::move(id), std::move(displayName), std::move(systemImage),
            [reversed, value = std::move(value)](const AnyOutlineItem& a, const AnyOutlineItem& b) {
                return outlineReversedIf(reversed, outlineCompareCaseInsensitive(value(a).value_or(std::string()),
                                                                                 value(b).value_or(std::string())));
            }};
}

OutlineSortConfiguration OutlineSortConfiguration::standard() {
    OutlineSortConfiguration configuration;
    configuration.availableOptions = {OutlineSortOption::byTitle(false), OutlineSortOption::byCompletion()};
    return configuration;
}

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

bool OutlineSortConfiguration::isOrderedBefore(const AnyOutlineItem& a, const AnyOutlineItem& b,
                                               const OutlineSortOption& option) const {
    if (!a.isValid() || !b.isValid() || !option.comparator) {
        return false;
    }
    OutlineComparison result = option.comparator(a, b);
    if (direction == OutlineSortDirection::descending) {
        result = -result;
    }
    if (result == 0 && secondarySort && secondarySort->comparator) {
        result = secondarySort->comparator(a, b);
    }
    return result < 0;
}

OutlineItems OutlineSortConfiguration::sorted(OutlineItems items) const {
    const OutlineSortOption* option = selectedOption();
    if (option == nullptr) {
        return items;
    }
    std::stable_sort(items.begin(), items.end(), [&](const AnyOutlineItem& a, const AnyOutlineItem& b) {
        return isOrderedBefore(a, b, *option);
    });
    return items;
}

} // namespace PeloxComponents::Outline
