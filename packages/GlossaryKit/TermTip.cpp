#include "GlossaryKit/TermTip.h"

#include "GlossaryKit/TermLibrary.h"

namespace GlossaryKit {

std::string TermTip::title() const {
    const auto term = TermLibrary::termForKey(termKey);
    return term ? term->displayName : termKey;
}

std::optional<std::string> TermTip::message() const {
    const auto term = TermLibrary::termForKey(termKey);
    if (!term) return std::nullopt;
    return term->definitionShort;
}

std::optional<std::string> TermTip::image() const {
    const auto term = TermLibrary::termForKey(termKey);
    if (!term) return std::nullopt;
    return std::string(icon(term->category));
}

std::vector<TipAction> TermTip::actions() const {
    // Actions are numbered by their position in the list.
    return {TipAction{0, "learn-more", "Learn More"}};
}

std::vector<TermTip> TermTips::all() {
    return {delta, dte, zeroDTE, spread, volume, openInterest, strike, premium, theta, gamma, itm, otm, atm};
}

} // namespace GlossaryKit
