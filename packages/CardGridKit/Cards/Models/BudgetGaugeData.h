// Spending against a budget, and what the budget gauge card derives from it:
// the filled share of the half circle, the whole percentage, the tint's
// threshold, the remaining amount and the month-over-month badge.
#pragma once

#include "CardGridKit/CardValueFormat.h"

#include <string>

namespace CardGridCards {

struct BudgetGaugeData {
    double spent = 0;
    double budget = 0;
    // Percentage points against last month: -8.5 is 8.5 % less.
    double monthOverMonthPercent = 0;
    CardGridKit::CardValueFormat valueFormat = CardGridKit::CardValueFormat::usd();

    // spent / budget within 0...1; 0 without a positive budget.
    double fraction() const;
    // What is left, never below 0.
    double remaining() const;
    bool isIncrease() const { return monthOverMonthPercent > 0; }

    static const BudgetGaugeData& sample();

    bool operator==(const BudgetGaugeData&) const = default;
};

namespace BudgetGauge {

// Which colour the arc and the "Spent" dot take.
enum class Tint { brand, warning, error };
Tint tint(const BudgetGaugeData& data);
// The whole percentage shown in the gauge, halves away from zero.
long long percentage(const BudgetGaugeData& data);
// "+12.0% MoM", "-8.5% MoM", "0.0% MoM" in the locale's digits.
std::string monthOverMonthText(double percent, const CardGridKit::NumberLocale& locale);
// The badge is a warning for a rise, a success otherwise.
bool badgeIsWarning(double percent);

// The half circle of `fraction` in a W by H area (y down): centre at the
// middle of the bottom edge, radius min(W / 2, H), from 180 degrees (the
// left end) to 180 + 180 x fraction, 360 at a fraction of 1 or more.
struct ArcGeometry {
    double centreX = 0;
    double centreY = 0;
    double radius = 0;
    double startDegrees = 180;
    double endDegrees = 180;
};
ArcGeometry arc(double left, double top, double width, double height, double fraction);

} // namespace BudgetGauge

} // namespace CardGridCards
