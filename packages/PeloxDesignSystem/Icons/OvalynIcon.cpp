/*
 * Maps icon cases to their raw values and code names, and raw values back to cases. One macro list
 * fills both the enumeration and a constant table, so a case's number is its position in that
 * table. The forward look-ups index the table directly, while the reverse one goes through a map
 * built from it.
 */
#include "PeloxDesignSystem/Icons/OvalynIcon.h"

#include <array>
#include <string>
#include <unordered_map>

namespace PeloxDesignSystem {

namespace {

struct Case {
    std::string_view raw;
    std::string_view name;
};

// The identifier without the underscore that keeps a keyword ("new_") usable in C++.
constexpr std::string_view caseNameOf(std::string_view identifier) {
    return identifier.ends_with('_') ? identifier.substr(0, identifier.size() - 1) : identifier;
}

constexpr std::array<Case, ovalynIconCount> cases = {{
#define OVALYN_ICON_TABLE_CASE(name, raw) {raw, caseNameOf(#name)},
    OVALYN_ICON_CASES(OVALYN_ICON_TABLE_CASE)
#undef OVALYN_ICON_TABLE_CASE
}};

constexpr std::array<OvalynIcon, ovalynIconCount> icons = [] {
    std::array<OvalynIcon, ovalynIconCount> all{};
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i] = static_cast<OvalynIcon>(i);
    }
    return all;
}();

} // namespace

std::span<const OvalynIcon> allOvalynIcons() {
    return icons;
}

std::string_view rawValue(OvalynIcon icon) {
    const auto index = static_cast<std::size_t>(icon);
    // A number cast from outside the table yields an empty view instead of a read past its end.
    return index < cases.size() ? cases[index].raw : std::string_view();
}

std::string_view caseName(OvalynIcon icon) {
    const auto index = static_cast<std::size_t>(icon);
    return index < cases.size() ? cases[index].name : std::string_view();
}

std::optional<OvalynIcon> ovalynIconFromRawValue(std::string_view raw) {
    // Built once, on the first call. The keys are views of the table's string literals, so they
    // stay valid for the whole run.
    static const auto byRaw = [] {
        std::unordered_map<std::string_view, OvalynIcon> map;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            map.emplace(cases[i].raw, static_cast<OvalynIcon>(i));
        }
        return map;
    }();
    const auto found = byRaw.find(raw);
    return found == byRaw.end() ? std::nullopt : std::optional(found->second);
}

} // namespace PeloxDesignSystem
