/*
 * Turns spending and budget into the gauge's share, colour, percentage, badge text and arc. The
 * percentage builds on the clamped share, while the tint works from the raw ratio. The arc takes
 * its fraction as an argument and depends on no record.
 */
#include "CardGridKit/Cards/Models/BudgetGaugeData.h"

#include <algorithm>
#include <cmath>

namespace CardGridCards {

double BudgetGaugeData::fraction() const {
    // The negated comparison also catches a budget that is not a number, which `budget <= 0` would
    // let through.
    if (!(budget > 0)) {
        return 0;
    }
    const double ratio = spent / budget;
    // An infinite share is cut like any other share above 1 (or raised like
    // one below 0); only a share that is not a number shows as empty.
    return std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, 1.0);
}

double BudgetGaugeData::remaining() const {
    return std::max(0.0, budget - spent);
}

const BudgetGaugeData& BudgetGaugeData::sample() {
    static const BudgetGaugeData data{2140, 3200, -8.5, CardGridKit::CardValueFormat::usd()};
    return data;
}

namespace BudgetGauge {

Tint tint(const BudgetGaugeData& data) {
    if (!(data.budget > 0)) {
        return Tint::brand;
    }
    // The sample's 2140 / 3200 is 0.66875, below 0.7, so it stays brand. A ratio that is not a
    // number fails each comparison and ends as brand too.
    const double ratio = data.spent / data.budget;
    if (ratio < 0) {
        return Tint::brand;
    }
    if (ratio >= 0.9) {
        return Tint::error;
    }
    if (ratio >= 0.7) {
        return Tint::warning;
    }
    return Tint::brand;
}

long long percentage(const BudgetGaugeData& data) {
    return std::llround(data.fraction() * 100);
}

std::string monthOverMonthText(double percent, const CardGridKit::NumberLocale& locale) {
    // Just the plus sign is added here; a negative value's sign is left to the number formatter.
    return (percent > 0 ? locale.plusSign : std::string()) + locale.number(percent, 1) + "% MoM";
}

bool badgeIsWarning(double percent) {
    return percent > 0;
}

ArcGeometry arc(double left, double top, double width, double height, double fraction) {
    ArcGeometry geometry;
    // The half circle must fit both ways: an area 200 wide and 80 high gives min(100, 80) = 80.
    geometry.radius = std::max(0.0, std::min(width / 2, height));
    geometry.centreX = left + width / 2;
    geometry.centreY = top + height;
    geometry.startDegrees = 180;
    const double f = std::isfinite(fraction) ? fraction : 0;
    // A fraction of 0.5 ends at 270 degrees; negative fractions collapse to the start at 180.
    geometry.endDegrees = f >= 1 ? 360 : 180 + 180 * std::max(0.0, f);
    return geometry;
}

} // namespace BudgetGauge

} // namespace CardGridCards
