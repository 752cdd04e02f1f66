/*
 * Builds each premium-exit preset once, on the first call, and hands it out by const reference.
 * v15Champion starts from a copy of v10Default, so a change to that preset carries over except in
 * the two holding limits.
 */
#include "signals/config/PremiumExitConfig.h"

namespace SignalKit {

const PremiumExitConfig& PremiumExitConfig::defaultMVP() {
    static const PremiumExitConfig value{};
    return value;
}

const PremiumExitConfig& PremiumExitConfig::v10Default() {
    static const PremiumExitConfig value = [] {
        PremiumExitConfig config;
        config.usePremiumStops = true;
        return config;
    }();
    return value;
}

const PremiumExitConfig& PremiumExitConfig::v15Champion() {
    static const PremiumExitConfig value = [] {
        PremiumExitConfig config = v10Default();
        config.maxHoldNoTrail = 20;
        config.maxHoldIfTrailing = 30;
        return config;
    }();
    return value;
}

} // namespace SignalKit
