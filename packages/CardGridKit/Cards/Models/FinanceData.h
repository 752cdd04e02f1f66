// The records of the cash-flow, composition, credit-card and balance-trend
// cards, with their samples and what the cards derive from them: bar
// heights and placement, segment widths, badge texts, chart points.
#pragma once

#include "CardGridKit/CardValueFormat.h"
#include "CardGridKit/Cards/Models/MetricTrendData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CardGridCards {

// ---- Cash flow --------------------------------------------------------------

struct CashFlowOverviewData {
    struct DayFlow {
        std::int64_t id = 0;
        std::string label;
        double net = 0;
        bool operator==(const DayFlow&) const = default;
    };
    double earnedToday = 0;
    double projected = 0;
    std::vector<DayFlow> week;
    CardGridKit::CardValueFormat valueFormat = CardGridKit::CardValueFormat::usd();

    static const CashFlowOverviewData& sample();

    bool operator==(const CashFlowOverviewData&) const = default;
};

namespace CashFlow {

// The largest absolute daily net, at least 1.
double barScale(const std::vector<CashFlowOverviewData::DayFlow>& week);

// A day's bar in a plot area of height H: the zero line is the middle of the
// area; a day of 0 or more grows up from it, a negative day down from it, so
// neither reaches past the area (and a negative bar never covers the day
// label under it). At most H / 2 - 2 long, at least 3 points drawn.
struct BarRect {
    double top = 0;
    double height = 0;
    bool negative = false;
    bool operator==(const BarRect&) const = default;
};
BarRect bar(double net, double scale, double plotHeight);

} // namespace CashFlow

// ---- Composition ------------------------------------------------------------

struct CompositionBarData {
    struct Segment {
        std::int64_t id = 0;
        std::string label;
        double value = 0;
        bool operator==(const Segment&) const = default;
    };
    std::string title;
    std::vector<Segment> segments;
    double changePercent = 0;
    CardGridKit::CardValueFormat valueFormat = CardGridKit::CardValueFormat::usd();

    double total() const;
    bool isIncrease() const { return changePercent >= 0; }

    static const CompositionBarData& sample();

    bool operator==(const CompositionBarData&) const = default;
};

namespace Composition {

inline constexpr double segmentGap = 2;
// Each segment's width in a bar `width` wide: its share less the 2-point
// gap, at least 2.
std::vector<double> segmentWidths(const CompositionBarData& data, double width);
// "+0.0%", "-4.8%", "+12.0%" in the locale's digits.
std::string changeText(double percent, const CardGridKit::NumberLocale& locale);

} // namespace Composition

// ---- Credit card ------------------------------------------------------------

struct CreditCardCardData {
    enum class Network { mastercard, visa, amex, discover, generic };
    Network network = Network::generic;
    std::string displayName;
    std::string maskedNumber;
    std::string expiration;
    std::optional<std::string> badgeLabel;

    static const CreditCardCardData& sample();

    bool operator==(const CreditCardCardData&) const = default;
};

std::string_view rawValue(CreditCardCardData::Network network);
std::optional<CreditCardCardData::Network> creditCardNetwork(std::string_view raw);

// ---- Balance trend ----------------------------------------------------------

struct TrendLineData {
    std::string title;
    double currentValue = 0;
    double changePercent = 0;
    std::vector<double> points;
    std::vector<std::string> timeframes;
    std::int64_t selectedTimeframe = 0;
    CardGridKit::CardValueFormat valueFormat = CardGridKit::CardValueFormat::usd();

    bool isRise() const { return changePercent >= 0; }

    static const TrendLineData& sample();

    bool operator==(const TrendLineData&) const = default;
};

namespace TrendLine {

// "12.4%": the change's size with one digit; the arrow carries the sign.
std::string changeText(double percent, const CardGridKit::NumberLocale& locale);
// Whether the pill at `index` is the selected one (none for an index out of range).
bool isSelected(const TrendLineData& data, std::size_t index);

} // namespace TrendLine

} // namespace CardGridCards
