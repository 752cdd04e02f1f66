// A button a tip offers: its position in the tip's action list, a stable
// identifier the presenter reports back, and the title it shows.
#pragma once

#include <string>

namespace GlossaryKit {

struct TipAction {
    int index = 0;
    std::string id;
    std::string title;

    friend bool operator==(const TipAction&, const TipAction&) = default;
};

} // namespace GlossaryKit
