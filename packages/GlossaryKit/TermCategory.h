// The seven groups of the glossary. A category's raw value is also the name
// shown for it (section headers, badges); there is no separate display name.
// Each category names a symbol of the icon table for its header and badge.
// A category is made from a raw value only by exact, case-sensitive equality.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace GlossaryKit {

enum class TermCategory { optionsBasics, greeks, liquidity, time, risk, pricing, meanReversion };

// Every category, in declaration order (the order of sections and menus).
inline constexpr std::array<TermCategory, 7> allTermCategories{
    TermCategory::optionsBasics, TermCategory::greeks,  TermCategory::liquidity,    TermCategory::time,
    TermCategory::risk,          TermCategory::pricing, TermCategory::meanReversion};

// The raw value, which is also the category's shown name ("Options Basics").
std::string_view rawValue(TermCategory category);
// The symbol name of the category ("doc.text").
std::string_view icon(TermCategory category);
// The category whose raw value equals `raw` exactly, or none.
std::optional<TermCategory> termCategoryFromRawValue(std::string_view raw);

} // namespace GlossaryKit
