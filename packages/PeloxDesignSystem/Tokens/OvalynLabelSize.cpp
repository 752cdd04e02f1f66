/*
 * Converts label sizes to and from their stored strings and derives the text role and tracking
 * from them.
 */
#include "PeloxDesignSystem/Tokens/OvalynLabelSize.h"

#include "PeloxDesignSystem/Tokens/StyleMetrics.h"

namespace PeloxDesignSystem {

std::string_view toString(OvalynLabelSize size) {
    switch (size) {
    case OvalynLabelSize::large: return "large";
    case OvalynLabelSize::medium: return "medium";
    case OvalynLabelSize::small: return "small";
    }
    return "medium";
}

// Compares against toString, so reading and writing share one set of spellings. The match is
// exact: "Large" gives no size.
std::optional<OvalynLabelSize> ovalynLabelSizeFromString(std::string_view raw) {
    for (OvalynLabelSize size : allOvalynLabelSizes) {
        if (toString(size) == raw) {
            return size;
        }
    }
    return std::nullopt;
}

DesignTypographyRole role(OvalynLabelSize size) {
    switch (size) {
    case OvalynLabelSize::large: return DesignTypographyRole::action;
    case OvalynLabelSize::medium: return DesignTypographyRole::body;
    case OvalynLabelSize::small: return DesignTypographyRole::caption;
    }
    return DesignTypographyRole::body;
}

// Looked up through the role, so changing a size's role changes its tracking too.
double tracking(OvalynLabelSize size) {
    return roleTracking(role(size));
}

} // namespace PeloxDesignSystem
