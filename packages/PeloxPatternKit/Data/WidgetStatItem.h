// One headline figure of a widget: a label and its value, the value already
// formatted by the caller. Its identity is the label, so labels are unique
// within one list; equality and hashing take both fields.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace PeloxPatternKit {

struct WidgetStatItem {
    std::string label;
    std::string value;

    const std::string& id() const { return label; }
    bool operator==(const WidgetStatItem&) const = default;
};

} // namespace PeloxPatternKit

template <>
struct std::hash<PeloxPatternKit::WidgetStatItem> {
    std::size_t operator()(const PeloxPatternKit::WidgetStatItem& item) const noexcept {
        const std::size_t label = std::hash<std::string>{}(item.label);
        return label ^ (std::hash<std::string>{}(item.value) + 0x9e3779b97f4a7c15ULL + (label << 6) + (label >> 2));
    }
};
