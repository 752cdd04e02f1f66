/*
 * Maps each glossary category to its shown name and its symbol, and finds a category again from
 * its name. The reverse lookup reuses the forward mapping, so a renamed category needs no second
 * edit.
 */
#include "GlossaryKit/TermCategory.h"

#include "platform/Symbols/SymbolLiteral.h"

namespace GlossaryKit {

using namespace Symbols::Literals;

std::string_view rawValue(TermCategory category) {
    switch (category) {
    case TermCategory::optionsBasics: return "Options Basics";
    case TermCategory::greeks: return "Greeks";
    case TermCategory::liquidity: return "Liquidity";
    case TermCategory::time: return "Time";
    case TermCategory::risk: return "Risk";
    case TermCategory::pricing: return "Pricing";
    case TermCategory::meanReversion: return "Mean Reversion";
    }
    // Reached by a value outside the enumerators, such as a bad cast. The switch has no default,
    // so compilers can warn when a new category is left out.
    return {};
}

std::string_view icon(TermCategory category) {
    switch (category) {
    case TermCategory::optionsBasics: return "doc.text"_symbol;
    case TermCategory::greeks: return "textformat.abc"_symbol;
    case TermCategory::liquidity: return "drop.fill"_symbol;
    case TermCategory::time: return "clock"_symbol;
    case TermCategory::risk: return "exclamationmark.triangle"_symbol;
    case TermCategory::pricing: return "dollarsign.circle"_symbol;
    case TermCategory::meanReversion: return "waveform.path.ecg"_symbol;
    }
    return {};
}

std::optional<TermCategory> termCategoryFromRawValue(std::string_view raw) {
    // Takes the first match, so two categories must not share a name; "greeks" finds nothing,
    // since the name is "Greeks".
    for (const auto category : allTermCategories) {
        if (rawValue(category) == raw) return category;
    }
    return std::nullopt;
}

} // namespace GlossaryKit
