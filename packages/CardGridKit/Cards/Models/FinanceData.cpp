/*
 * Holds the shared samples of the finance cards and the arithmetic that turns their records into
 * bar rectangles, segment widths and badge texts. For the cash-flow card, barScale measures the
 * whole week first and its result goes into bar for each day, so that all days share one scale.
 * Each sample is a function-local static, built on the first call and handed out by const
 * reference afterwards. The functions keep no other state, and their lower limits keep empty or
 * zero input from dividing by zero.
 */
#include "CardGridKit/Cards/Models/FinanceData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace CardGridCards {

const CashFlowOverviewData& CashFlowOverviewData::sample() {
    static const CashFlowOverviewData data{
        428.5,
        3120,
        {{0, "M", 180}, {1, "T", -60}, {2, "W", 240}, {3, "T", 90}, {4, "F", -140}, {5, "S", 310}, {6, "S", 428}},
        CardGridKit::CardValueFormat::usd()};
    return data;
}

namespace CashFlow {

// Starting at 1 gives an empty or all-zero week a usable divisor. NaN and infinite nets are
// skipped, as one infinity would shrink all the other bars to the minimum. The sample week gives
// 428.
double barScale(const std::vector<CashFlowOverviewData::DayFlow>& week) {
    double scale = 1;
    for (const auto& day : week) {
        if (std::isfinite(day.net)) {
            scale = std::max(scale, std::abs(day.net));
        }
    }
    return scale;
}

// With a plot height of 100 and a scale of 428, room is 48 and zero is 50. A net of 214 gives
// length 24 and top 26; a net of -140 gives about 15.7 and starts at 50.
BarRect bar(double net, double scale, double plotHeight) {
    const double room = std::max(0.0, plotHeight * 0.5 - 2);
    // A net that is not finite is drawn as a zero day, a 3-point bar above the line.
    const double value = std::isfinite(net) ? net : 0;
    const double length = std::max(3.0, std::abs(value) / std::max(scale, 1.0) * room);
    const double zero = plotHeight / 2;
    if (value < 0) {
        // Down from the zero line, never past the bottom of the plot area.
        return {zero, std::min(length, std::max(3.0, plotHeight - zero)), true};
    }
    const double up = std::min(length, std::max(3.0, zero));
    return {zero - up, up, false};
}

} // namespace CashFlow

double CompositionBarData::total() const {
    // The 0.0 start value makes the sum a double; an integer 0 would cut off the fraction at each
    // step.
    return std::accumulate(segments.begin(), segments.end(), 0.0,
                           [](double sum, const Segment& segment) { return sum + segment.value; });
}

const CompositionBarData& CompositionBarData::sample() {
    static const CompositionBarData data{"Spending Mix",
                                         {{0, "Housing", 1450}, {1, "Food", 620}, {2, "Transport", 340}, {3, "Other", 510}},
                                         -4.8,
                                         CardGridKit::CardValueFormat::usd()};
    return data;
}

namespace Composition {

std::vector<double> segmentWidths(const CompositionBarData& data, double width) {
    // The floor on the divisor covers a record whose values add up to zero; its segments then get
    // the minimum width.
    const double divisor = std::max(data.total(), 0.0001);
    std::vector<double> widths;
    for (const auto& segment : data.segments) {
        // In a 300-point bar the sample's Housing gets 300 * 1450 / 2920 - 2, about 147.
        widths.push_back(std::max(2.0, width * segment.value / divisor - segmentGap));
    }
    return widths;
}

std::string changeText(double percent, const CardGridKit::NumberLocale& locale) {
    // Zero counts as a rise and gets the plus sign. A minus comes from the formatted number
    // itself.
    return (percent >= 0 ? locale.plusSign : std::string()) + locale.number(percent, 1) + "%";
}

} // namespace Composition

namespace {

// Rows must stay in the order of the enumerators, because rawValue uses the enum value as the
// index. A new network needs its row at the matching position and a larger array size.
constexpr std::array<std::pair<CreditCardCardData::Network, std::string_view>, 5> creditCardNetworks = {{
    {CreditCardCardData::Network::mastercard, "mastercard"},
    {CreditCardCardData::Network::visa, "visa"},
    {CreditCardCardData::Network::amex, "amex"},
    {CreditCardCardData::Network::discover, "discover"},
    {CreditCardCardData::Network::generic, "generic"},
}};

} // namespace

std::string_view rawValue(CreditCardCardData::Network network) {
    return creditCardNetworks[static_cast<std::size_t>(network)].second;
}

// The match is exact, including case: "Visa" gives nullopt. Unknown names are not turned into
// generic, so the caller picks the fallback.
std::optional<CreditCardCardData::Network> creditCardNetwork(std::string_view raw) {
    for (const auto& [network, name] : creditCardNetworks) {
        if (name == raw) {
            return network;
        }
    }
    return std::nullopt;
}

const CreditCardCardData& CreditCardCardData::sample() {
    static const CreditCardCardData data{Network::mastercard, "Mastercard", "\u2022\u2022\u2022\u2022 6789", "10/2023",
                                         "SUBSCRIPTION"};
    return data;
}

const TrendLineData& TrendLineData::sample() {
    static const TrendLineData data{"Net Worth",
                                    48213.42,
                                    12.4,
                                    {38, 40, 39, 43, 41, 45, 44, 47, 46, 48},
                                    {"1W", "1M", "3M", "1Y"},
                                    2,
                                    CardGridKit::CardValueFormat::usd()};
    return data;
}

namespace TrendLine {

std::string changeText(double percent, const CardGridKit::NumberLocale& locale) {
    return locale.number(std::abs(percent), 1) + "%";
}

bool isSelected(const TrendLineData& data, std::size_t index) {
    // The sign is tested before the cast, since a negative selection would become a huge unsigned
    // index. A selection of -1 marks no pill.
    return data.selectedTimeframe >= 0 && static_cast<std::size_t>(data.selectedTimeframe) == index &&
           index < data.timeframes.size();
}

} // namespace TrendLine

} // namespace CardGridCards
