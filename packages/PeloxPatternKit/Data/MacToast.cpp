/*
 * Derives a toast's screen anchor, waiting time and announcement from its fields without changing
 * the toast.
 */
#include "PeloxPatternKit/Data/MacToast.h"

#include <cmath>
#include <limits>

namespace PeloxPatternKit {

ToastAnchor MacToast::anchorFor(Position position) {
    switch (position) {
    case Position::top: return {0.5, 0.02};
    case Position::bottom: return {0.5, 0.98};
    case Position::center: return {0.5, 0.5};
    }
    // Reached only by a value outside the enumerators, which is centred.
    return {0.5, 0.5};
}

int MacToast::displayMilliseconds() const {
    const double seconds = std::isnan(dismissDuration) ? defaultDismissDuration : dismissDuration;
    // Compared as doubles before any conversion, so no value overflows an int.
    const double milliseconds = std::round(seconds * 1000);
    constexpr double longest = std::numeric_limits<int>::max();
    // Tested after rounding, so 0.0004 s, which is 0.4 ms, also gives 0.
    if (!(milliseconds > 0)) {
        return 0;
    }
    // The cast is reached only below the int maximum; infinity takes the other branch.
    return milliseconds >= longest ? std::numeric_limits<int>::max() : static_cast<int>(milliseconds);
}

std::string MacToast::announcementText() const {
    return subtitle ? title + ". " + *subtitle : title;
}

} // namespace PeloxPatternKit
