#include "PeloxComponents/Kit/Outline/Model/OutlineConfigurations.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>

namespace PeloxComponents::Outline {

namespace {

bool outlineIsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The case-folded form of a text; invalid UTF-8 is folded byte by byte (ASCII only).
std::string outlineFolded(std::string_view text) {
    if (outlineIsAscii(text)) {
        std::string folded(text);
        for (char& c : folded) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return folded;
    }
    utf8proc_uint8_t* output = nullptr;
    const auto length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), static_cast<utf8proc_ssize_t>(text.size()),
                     &output, static_cast<utf8proc_option_t>(UTF8PROC_CASEFOLD | UTF8PROC_COMPOSE | UTF8PROC_STABLE));
    if (length < 0 || output == nullptr) {
        std::free(output);
        std::string folded(text);
        for (char& c : folded) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return folded;
    }
    std::string folded(reinterpret_cast<const char*>(output), static_cast<std::size_t>(length));
    std::free(output);
    return folded;
}

OutlineFilterPredicate outlineFilterPreset(std::string id, std::string name, std::string image, OutlineTint tint,
                                           std::function<bool(const AnyOutlineItem&)> test) {
    return {std::move(id), std::move(name), std::move(image), tint, std::move(test)};
}

bool outlineSearchMatches(const std::vector<std::string>& fields, const std::string& foldedSought) {
    return std::any_of(fields.begin(), fields.end(), [&](const std::string& field) {
        return !field.empty() && outlineFolded(field).find(foldedSought) != std::string::npos;
    });
}

std::vector<std::string> outlineTitleFields(const AnyOutlineItem& item) {
    return {item.title(), item.subtitle().value_or(std::string())};
}

} // namespace

bool outlineTextContains(std::string_view text, std::string_view sought) {
    if (sought.empty()) {
        return true;
    }
    return outlineFolded(text).find(outlineFolded(sought)) != std::string::npos;
}

int outlineCompareCaseInsensitive(std::string_view a, std::string_view b) {
    const int result = outlineFolded(a).compare(outlineFolded(b));
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

OutlineFilterPredicate OutlineFilterPredicate::completed() {
    return outlineFilterPreset("completed", "Completed", "checkmark.circle.fill", OutlineTint::green,
                               [](const AnyOutlineItem& item) { return item.isCompleted(); });
}

OutlineFilterPredicate OutlineFilterPredicate::incomplete() {
    return outlineFilterPreset("incomplete", "Incomplete", "circle", OutlineTint::blue,
                               [](const AnyOutlineItem& item) { return !item.isCompleted(); });
}

OutlineFilterPredicate OutlineFilterPredicate::withChildren() {
    return outlineFilterPreset("has_children", "Has Children", "folder.fill", OutlineTint::orange,
                               [](const AnyOutlineItem& item) { return item.hasChildren(); });
}

OutlineFilterPredicate OutlineFilterPredicate::leafItems() {
    return outlineFilterPreset("is_leaf", "Leaf Items", "doc.text", OutlineTint::purple,
                               [](const AnyOutlineItem& item) { return !item.hasChildren(); });
}

OutlineFilterConfiguration OutlineFilterConfiguration::standard() {
    OutlineFilterConfiguration configuration;
    configuration.availableFilters = {OutlineFilterPredicate::completed(), OutlineFilterPredicate::incomplete(),
                                      OutlineFilterPredicate::withChildren(), OutlineFilterPredicate::leafItems()};
    return configuration;
}

bool OutlineFilterConfiguration::matches(const AnyOutlineItem& item) const {
    if (!item.isValid()) {
        return false;
    }
    if (!state.searchText.empty()) {
        const std::vector<std::string> fields =
            searchFieldsExtractor ? searchFieldsExtractor(item) : outlineTitleFields(item);
        if (!outlineSearchMatches(fields, outlineFolded(state.searchText))) {
            return false;
        }
    }
    if (state.activeFilters.empty()) {
        return true;
    }
    std::vector<const OutlineFilterPredicate*> taken;
    for (const OutlineFilterPredicate& filter : availableFilters) {
        if (state.activeFilters.count(filter.id) != 0 && filter.predicate) {
            taken.push_back(&filter);
        }
    }
    if (taken.empty()) {
        return true;
    }
    if (state.logic == OutlineFilterLogic::and_) {
        return std::all_of(taken.begin(), taken.end(), [&](const auto* filter) { return filter->predicate(item); });
    }
    return std::any_of(taken.begin(), taken.end(), [&](const auto* filter) { return filter->predicate(item); });
}

OutlineItems OutlineFilterConfiguration::apply(const OutlineItems& items) const {
    if (!isActive()) {
        return items;
    }
    OutlineItems result;
    if (preserveHierarchy) {
        for (const AnyOutlineItem& item : items) {
            if (matches(item) || !apply(item.childItems()).empty()) {
                result.push_back(item);
            }
        }
        return result;
    }
    std::function<void(const OutlineItems&)> walk = [&](const OutlineItems& level) {
        for (const AnyOutlineItem& item : level) {
            if (matches(item)) {
                result.push_back(item);
            }
            walk(item.childItems());
        }
    };
    walk(items);
    return result;
}

} // namespace PeloxComponents::Outline
