// One step of a preset's pipeline as the studio's status rows show it:
// "stream", "signal", "order" or "position", whether it is passed, and the
// line shown while it is not. Each gate value made gets a new id, so two
// gates are equal only when all four fields, the id included, are equal.
#pragma once

#include "signals/signal/Uuid.h"

#include <optional>
#include <string>

namespace LiveSimStudioKit {

struct GateState {
    SignalKit::Uuid id;
    std::string title;
    bool isMet = false;
    std::optional<std::string> detail;

    bool operator==(const GateState&) const = default;
};

} // namespace LiveSimStudioKit
