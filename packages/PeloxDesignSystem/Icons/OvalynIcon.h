// The closed set of the 1363 icons of the Ovalyn design kit: styled families
// (Line and Filled at 24, 20 and 16 pixels), single pictograms and social
// icons. The raw value of an icon is the id of its component node in the
// design file ("633:9"); it is what the catalog resource and any stored
// reference carry. Construction from a text is exact.
#pragma once

#include "PeloxDesignSystem/Icons/OvalynIconCases.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace PeloxDesignSystem {

enum class OvalynIcon : std::uint16_t {
#define OVALYN_ICON_ENUM_CASE(name, raw) name,
    OVALYN_ICON_CASES(OVALYN_ICON_ENUM_CASE)
#undef OVALYN_ICON_ENUM_CASE
};

inline constexpr std::size_t ovalynIconCount = 1363;

// Every case in declaration order.
std::span<const OvalynIcon> allOvalynIcons();
std::string_view rawValue(OvalynIcon icon);
// The case name as written in code ("activityLine24").
std::string_view caseName(OvalynIcon icon);
std::optional<OvalynIcon> ovalynIconFromRawValue(std::string_view raw);

} // namespace PeloxDesignSystem

template <>
struct std::hash<PeloxDesignSystem::OvalynIcon> {
    std::size_t operator()(PeloxDesignSystem::OvalynIcon icon) const noexcept {
        return std::hash<std::string_view>()(PeloxDesignSystem::rawValue(icon));
    }
};
