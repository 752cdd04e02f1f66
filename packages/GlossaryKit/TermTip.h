// A tip about one glossary term, made from the term's key. Its title, message
// and image come from the glossary, looked up afresh each time they are asked
// for; nothing is cached in the tip. A key the glossary does not hold still
// makes a working tip: the key is its title, with no message and no image.
//
// Every term tip carries the same single action, "Learn More". What that
// action opens, and where tips are presented, is up to the view showing them.
//
// Like every tip type without an identifier of its own, a term tip takes the
// tip store's default: the name of its type. Its shown state in the store is
// therefore shared by all term tips.
//
// TermTips holds the catalogue of tips for the terms the app's screens name most.
#pragma once

#include "GlossaryKit/TipAction.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GlossaryKit {

struct TermTip {
    std::string termKey;

    // The tip store's identifier for this tip.
    static constexpr std::string_view id = "TermTip";

    // The term's display name, or the key itself when the glossary lacks it.
    std::string title() const;
    // The term's short definition; absent for an unknown key.
    std::optional<std::string> message() const;
    // The symbol of the term's category; absent for an unknown key.
    std::optional<std::string> image() const;
    // The one action, "learn-more" titled "Learn More", at index 0.
    std::vector<TipAction> actions() const;
};

namespace TermTips {

inline const TermTip delta{"delta"};
inline const TermTip dte{"dte"};
inline const TermTip zeroDTE{"0dte"};
inline const TermTip spread{"spread"};
inline const TermTip volume{"volume"};
inline const TermTip openInterest{"open-interest"};
inline const TermTip strike{"strike"};
inline const TermTip premium{"premium"};
inline const TermTip theta{"theta"};
inline const TermTip gamma{"gamma"};
inline const TermTip itm{"itm"};
inline const TermTip otm{"otm"};
inline const TermTip atm{"atm"};

// The catalogue in order.
std::vector<TermTip> all();

} // namespace TermTips

} // namespace GlossaryKit
