/*
 * Supplies the sample quotes record, the count line and the shrink factor of the value text.
 */
#include "CardGridKit/Overview/BusinessQuotesModel.h"

#include <algorithm>

namespace CardGridOverview {

const BusinessQuotesData& BusinessQuotesData::sample() {
    static const BusinessQuotesData data{7, "$48,200", "Open pipeline"};
    return data;
}

std::string businessQuotesCountText(std::int64_t openCount) {
    return std::to_string(openCount) + " open";
}

double businessQuotesValueScale(double textWidth, double available) {
    // The negated comparisons also catch NaN, which gives 1.0.
    if (!(textWidth > available) || !(textWidth > 0)) {
        return 1.0;
    }
    // 200 points of text in 160 gives 0.8; in 100 the ratio 0.5 is raised to 0.7.
    return std::max(0.7, available / textWidth);
}

} // namespace CardGridOverview
