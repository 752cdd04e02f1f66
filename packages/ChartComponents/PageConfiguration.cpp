/*
 * Builds each page preset once, on first call, and returns a shared constant; the first leaves 842
 * − 144 − 100 = 598 of content height.
 */
#include "ChartComponents/PageConfiguration.h"

namespace ChartComponents {

const PageConfiguration& PageConfiguration::a4() {
    static const PageConfiguration preset{595, 842, {72, 72, 72, 72}, 12, 16, true, 60, 40};
    return preset;
}

const PageConfiguration& PageConfiguration::letter() {
    static const PageConfiguration preset{612, 792, {72, 72, 72, 72}, 12, 16, true, 60, 40};
    return preset;
}

} // namespace ChartComponents
