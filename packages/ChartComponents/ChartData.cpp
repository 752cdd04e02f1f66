// Coding and derived values of the five report charts' data.
#include "ChartComponents/DonutChartData.h"
#include "ChartComponents/HorizontalBarChartData.h"
#include "ChartComponents/LineChartData.h"
#include "ChartComponents/PerformanceLevelBarData.h"
#include "ChartComponents/RangeBarChartData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "ChartComponents/ValueFormat.h"
#include "platform/Coding/Decoder.h"
#include "platform/Coding/Encoder.h"

namespace ChartComponents {

namespace {

// Chart data holds strings, numbers and booleans only, so encoding cannot fail.
template <typename T>
std::string encodeValue(const T& value) {
    return Coding::encode(value).value_or(std::string{});
}

// Stable, so entries whose keys tie keep the order the caller gave them. The charts treat front()
// as their leading entry, and this sort is what puts the largest value there.
template <typename Item, typename Key>
void sortLargestFirst(std::vector<Item>& items, Key key) {
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) { return key(a) > key(b); });
}

} // namespace

// The format is fixed here, so a chart's own valueFormat has no effect on this text.
std::string DonutSegment::formattedValue() const { return ValueFormat::format("%.1f", value); }

DonutChartData DonutChartData::make(std::vector<DonutSegment> segments, std::optional<std::string> title,
                                    double innerRadiusRatio, double segmentSpacing, double cornerRadius,
                                    double inactiveOpacity, bool showLegend, bool showSummary,
                                    std::int64_t maxSummaryItems, std::string valueFormat) {
    sortLargestFirst(segments, [](const DonutSegment& s) { return s.value; });
    // Positional initialisation: the values must follow the order in which the struct declares its
    // fields. Swapping two neighbouring doubles or booleans would still compile.
    return {std::move(segments), std::move(title), innerRadiusRatio, segmentSpacing, cornerRadius,
            inactiveOpacity,     showLegend,       showSummary,      maxSummaryItems, std::move(valueFormat)};
}

DonutChartData DonutChartData::sample() {
    std::vector<DonutSegment> segments = {{"Cachapa", 916, {}}, {"Injera", 820, {}}, {"Crêpe", 610, {}},
                                          {"Jian Bin", 350, {}}, {"Dosa", 144, {}},  {"American", 66, {}}};
    return make(std::move(segments), "Most Sold Style", 0.618, 1, 3, 0.3, false, true, 3, "%.0f sales");
}

tl::expected<DonutChartData, Coding::DecodingError> DonutChartData::decode(std::string_view json) {
    return Coding::decode<DonutChartData>(json);
}

std::string DonutChartData::encode() const { return encodeValue(*this); }

double DonutChartData::total() const {
    // The start value 0.0 sets the type of the running sum. An integer 0 would cut off the
    // fraction at each step.
    return std::accumulate(segments.begin(), segments.end(), 0.0,
                           [](double sum, const DonutSegment& s) { return sum + s.value; });
}

double DonutChartData::percentage(const DonutSegment& segment) const {
    const double sum = total();
    // Guards the division for an empty chart or a sum of zero or less. In the sample the total is
    // 2906, so the 916 segment gets about 31.5.
    return sum > 0 ? segment.value / sum * 100 : 0;
}

bool DonutChartData::hasRenderableData() const {
    // Both tests are needed because negative values are counted in the total: 5, 3 and -10 have
    // two positive segments but sum to -2, so there is nothing to draw.
    const auto positive = std::count_if(segments.begin(), segments.end(), [](const DonutSegment& s) { return s.value > 0; });
    return positive >= 2 && total() > 0;
}

bool DonutChartData::isLeading(std::size_t index) const {
    // Compares by content, not by position, so a later segment with the same label and value as
    // the first counts as leading too.
    return !segments.empty() && index < segments.size() && segments[index].sameAs(segments.front());
}

std::size_t DonutChartData::summaryCount() const {
    // The negative limit is raised to 0 before the cast. Cast directly, -1 would become a huge
    // unsigned number and min() would then let every segment through.
    return std::min(segments.size(), static_cast<std::size_t>(std::max<std::int64_t>(0, maxSummaryItems)));
}

std::size_t DonutChartData::paletteIndex(std::size_t index) const {
    if (index >= segments.size()) return 0;
    // Searches from the front, so equal segments share the position of the earliest one. The
    // search normally stops at `index` itself at the latest; a NaN value, which does not equal
    // itself, falls through to 0.
    for (std::size_t i = 0; i < segments.size(); ++i)
        if (segments[i].sameAs(segments[index])) return i;
    return 0;
}

HorizontalBarChartData HorizontalBarChartData::make(std::vector<HorizontalBarItem> items,
                                                    std::optional<std::string> title,
                                                    std::optional<std::string> subtitle, bool showXAxis,
                                                    bool showYAxis, bool showSummary, bool showPlotBackground,
                                                    bool highlightFirst, std::string valueFormat) {
    sortLargestFirst(items, [](const HorizontalBarItem& item) { return item.value; });
    return {std::move(items), std::move(title),   std::move(subtitle), showXAxis,             showYAxis,
            showSummary,      showPlotBackground, highlightFirst,      std::move(valueFormat)};
}

HorizontalBarChartData HorizontalBarChartData::sample() {
    std::vector<HorizontalBarItem> items = {{"Cachapa", 916, {}},  {"Injera", 820, {}}, {"Crêpe", 610, {}},
                                            {"Jian Bing", 350, {}}, {"Dosa", 144, {}},   {"American", 66, {}}};
    return make(std::move(items), "Cachapa", "Most Sold Style", false, true, false, true, true, "%.0f sold");
}

tl::expected<HorizontalBarChartData, Coding::DecodingError> HorizontalBarChartData::decode(std::string_view json) {
    return Coding::decode<HorizontalBarChartData>(json);
}

std::string HorizontalBarChartData::encode() const { return encodeValue(*this); }

double HorizontalBarChartData::total() const {
    return std::accumulate(items.begin(), items.end(), 0.0,
                           [](double sum, const HorizontalBarItem& item) { return sum + item.value; });
}

// Taken over every item, including those displayedItems() cuts off, so it can lie below the
// average of the bars shown.
double HorizontalBarChartData::average() const { return items.empty() ? 0 : total() / static_cast<double>(items.size()); }

std::vector<HorizontalBarItem> HorizontalBarChartData::displayedItems() const {
    const auto count = std::min(items.size(), maxDisplayedItems);
    // Copies a prefix of the list. After make() that prefix holds the largest values; the method
    // itself does not sort.
    return {items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count)};
}

bool HorizontalBarChartData::hasRenderableData() const {
    // Judged on the displayed items only: there must be two or more, and their values must differ.
    // The local vector has to outlive the two iterators taken from it below.
    const auto shown = displayedItems();
    if (shown.size() < 2) return false;
    const auto [low, high] = std::minmax_element(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        return a.value < b.value;
    });
    return low->value < high->value;
}

std::optional<std::string> HorizontalBarChartData::cutNotice() const {
    // Must use the same limit as displayedItems(), or the notice would name a number of bars that
    // is not on screen. If the limit were 10, 14 items would give "Showing top 10 of 14", and 10
    // or fewer would give no notice.
    const auto shown = std::min(items.size(), maxDisplayedItems);
    if (shown == items.size()) return std::nullopt;
    return "Showing top " + std::to_string(shown) + " of " + std::to_string(items.size());
}

bool HorizontalBarChartData::isEmphasised(std::size_t index) const {
    // As in the donut chart, equality is by content, so a duplicate of the first item is
    // emphasised along with it.
    return highlightFirst && !items.empty() && index < items.size() && items[index].sameAs(items.front());
}

tl::expected<LineChartData, Coding::DecodingError> LineChartData::decode(std::string_view json) {
    return Coding::decode<LineChartData>(json);
}

std::string LineChartData::encode() const { return encodeValue(*this); }

bool LineChartData::hasRenderableData() const {
    std::size_t count = 0;
    // Starting from the opposite infinities lets the first point set all four bounds. With no
    // points the minimum stays above the maximum, and the final test fails.
    double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (const auto& s : series) {
        for (const auto& point : s.dataPoints) {
            ++count;
            minX = std::min(minX, point.x);
            maxX = std::max(maxX, point.x);
            minY = std::min(minY, point.y);
            maxY = std::max(maxY, point.y);
        }
    }
    // Points are pooled over all series, so two series of one point each can be enough. Both axes
    // need some extent: points that all share one y value give false, as do points that share one
    // x.
    return count >= 2 && minX < maxX && minY < maxY;
}

std::optional<std::string> LineChartData::lastValueText(std::size_t index) const {
    // "Last" means last in stored order, not the point with the largest x. The checks run in this
    // order so that series[index] is read only for a valid index.
    if (index >= series.size() || series[index].dataPoints.empty()) return std::nullopt;
    return ValueFormat::format(valueFormat, series[index].dataPoints.back().y);
}

// Samples a Catmull-Rom spline through the points, `steps` samples per stretch between neighbours.
// The outputs are cleared before the inputs are read, so they must not be the same vectors as xs
// or ys. If the input lengths differ, the surplus of the longer one is ignored.
void catmullRomCurve(const std::vector<double>& xs, const std::vector<double>& ys, double alpha, int steps,
                     std::vector<double>& outX, std::vector<double>& outY) {
    outX.clear();
    outY.clear();
    const std::size_t n = std::min(xs.size(), ys.size());
    // With fewer than three points, or no steps, the points are returned unchanged. The code below
    // relies on this: the end reflection reads two points and the sampling divides by `steps`.
    if (n < 3 || steps < 1) {
        outX.assign(xs.begin(), xs.begin() + static_cast<std::ptrdiff_t>(n));
        outY.assign(ys.begin(), ys.begin() + static_cast<std::ptrdiff_t>(n));
        return;
    }
    struct P {
        double x, y;
    };
    const auto at = [&](std::ptrdiff_t i) {
        // The ends are extended by reflecting their neighbour, so the curve
        // starts and ends on the first and last points.
        if (i < 0) return P{2 * xs[0] - xs[1], 2 * ys[0] - ys[1]};
        if (i >= static_cast<std::ptrdiff_t>(n)) return P{2 * xs[n - 1] - xs[n - 2], 2 * ys[n - 1] - ys[n - 2]};
        return P{xs[static_cast<std::size_t>(i)], ys[static_cast<std::size_t>(i)]};
    };
    // Spaces the spline parameter by distance to the power alpha: two points 4 apart with alpha
    // 0.5 are 2 apart in t. The floor of 1e-9 separates the knots of coinciding points, whose
    // distance is 0.
    const auto knot = [alpha](P a, P b, double t) {
        const double d = std::hypot(b.x - a.x, b.y - a.y);
        return t + std::max(std::pow(d, alpha), 1e-9);
    };
    for (std::ptrdiff_t i = 0; i + 1 < static_cast<std::ptrdiff_t>(n); ++i) {
        const P p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        const double t0 = 0, t1 = knot(p0, p1, t0), t2 = knot(p1, p2, t1), t3 = knot(p2, p3, t2);
        // Each stretch ends where the next begins, so only the first one emits its start point.
        // Four points with 10 steps give 3 * 10 + 1 = 31 samples, with no joint repeated.
        for (int s = (i == 0 ? 0 : 1); s <= steps; ++s) {
            // t runs from t1 to t2 only: p0 and p3 shape the curve but the samples stay between p1
            // and p2.
            const double t = t1 + (t2 - t1) * s / steps;
            // Barry and Goldman's pyramidal form of the spline.
            const auto lerp = [](P a, P b, double ta, double tb, double t) {
                // Equal knots would divide by zero; weight 0 then returns the first point.
                const double w = tb == ta ? 0 : (t - ta) / (tb - ta);
                return P{a.x + (b.x - a.x) * w, a.y + (b.y - a.y) * w};
            };
            // Three rounds of interpolation narrow four points to one. At t = t1, a1, a2 and b1
            // are all p1, so c is p1; at t = t2, a2, a3 and b2 are all p2. That is why the curve
            // passes through the given points.
            const P a1 = lerp(p0, p1, t0, t1, t), a2 = lerp(p1, p2, t1, t2, t), a3 = lerp(p2, p3, t2, t3, t);
            const P b1 = lerp(a1, a2, t0, t2, t), b2 = lerp(a2, a3, t1, t3, t);
            const P c = lerp(b1, b2, t1, t2, t);
            outX.push_back(c.x);
            outY.push_back(c.y);
        }
    }
}

// Punctuation and spaces are trimmed from both ends first, so "#4D6E85" is read as the six digits
// 4D6E85. The length after trimming then selects the layout.
std::optional<RgbaColor> colorFromHex(std::string_view text) {
    const auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && !alnum(text.front())) text.remove_prefix(1);
    while (!text.empty() && !alnum(text.back())) text.remove_suffix(1);
    // Long text may wrap this unsigned number, which does no harm: only lengths of 3, 6 and 8 lead
    // to a colour.
    std::uint64_t number = 0;
    for (char c : text) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : (c >= 'a' && c <= 'f')                   ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F')                   ? c - 'A' + 10
                                                                     : -1;
        if (digit < 0) break;
        number = number * 16 + static_cast<std::uint64_t>(digit);
    }
    const auto byte = [&](int shift) { return static_cast<double>((number >> shift) & 0xff) / 255.0; };
    switch (text.size()) {
    // Eight digits carry alpha first, then red, green and blue: "80FF0000" is full red with alpha
    // 128 / 255, about 0.5.
    case 8: return RgbaColor{byte(16), byte(8), byte(0), byte(24)};
    case 6: return RgbaColor{byte(16), byte(8), byte(0), 1};
    case 3: {
        // Multiplying by 17 doubles the hex digit: A is 10, and 10 * 17 = 170 = 0xAA. So "F80"
        // gives the same colour as "FF8800".
        const auto nibble = [&](int shift) { return static_cast<double>(((number >> shift) & 0xf) * 17) / 255.0; };
        return RgbaColor{nibble(8), nibble(4), nibble(0), 1};
    }
    default: return std::nullopt;
    }
}

PerformanceLevelBarData PerformanceLevelBarData::make(std::int64_t currentScore, std::int64_t minScore,
                                                      std::int64_t maxScore, std::vector<LevelSegment> levels,
                                                      bool showIndicator, bool showGoal,
                                                      std::optional<std::int64_t> goalLevel) {
    // Without an explicit goal the last level in the list becomes the goal, whatever its number;
    // with no levels the goal stays unset. This must come before `levels` is moved from.
    if (!goalLevel && !levels.empty()) goalLevel = levels.back().level;
    return {currentScore, minScore, maxScore, std::move(levels), showIndicator, showGoal, goalLevel};
}

const PerformanceLevelBarData& PerformanceLevelBarData::sample() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The level ranges join without gaps, and 1065 falls in the fourth.
    static const PerformanceLevelBarData data = make(1065, 1001, 1099,
                                                     {{"Minimal", 1, 1001, 1009, "#4D6E85"},
                                                      {"Basic", 2, 1010, 1021, "#FC473F"},
                                                      {"Passing", 3, 1022, 1038, "#F7C002"},
                                                      {"Proficient", 4, 1039, 1070, "#0071BC"},
                                                      {"Advanced", 5, 1071, 1099, "#009391"}},
                                                     true, true, 5);
    return data;
}

tl::expected<PerformanceLevelBarData, Coding::DecodingError> PerformanceLevelBarData::decode(std::string_view json) {
    return Coding::decode<PerformanceLevelBarData>(json);
}

std::string PerformanceLevelBarData::encode() const { return encodeValue(*this); }

double PerformanceLevelBarData::scoreFraction() const {
    // Differences in double: a scale wider than int64 would overflow in integers.
    const double span = static_cast<double>(maxScore) - static_cast<double>(minScore);
    // Covers a scale whose ends are equal or reversed, which would otherwise divide by zero or
    // flip the sign.
    if (span < 1) return 0;
    // A score outside the scale is held at the nearer end. For the sample, (1065 - 1001) / 98 is
    // about 0.653.
    return std::clamp((static_cast<double>(currentScore) - static_cast<double>(minScore)) / span, 0.0, 1.0);
}

std::optional<std::size_t> PerformanceLevelBarData::currentLevel() const {
    // Both ends of a range are inclusive. Where ranges overlap the first in the list wins, and a
    // score in a gap has no level. The result is a list position, not the level's number: the
    // sample gives 3 for level 4.
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].minScore <= currentScore && currentScore <= levels[i].maxScore) return i;
    return std::nullopt;
}

double PerformanceLevelBarData::widthFraction(std::size_t index) const {
    const double span = static_cast<double>(maxScore) - static_cast<double>(minScore);
    if (span < 1 || index >= levels.size()) return 0;
    const auto& level = levels[index];
    // Ranges include both end scores, so each level takes one extra unit to reach the start of the
    // next, except one ending at the top of the scale. The sample's widths are 9, 12, 17, 32 and
    // 28, which add up to its span of 98, so the bars fill the width exactly.
    const double k = level.maxScore == maxScore ? 0 : 1;
    return (static_cast<double>(level.maxScore) - static_cast<double>(level.minScore) + k) / span;
}

double PerformanceLevelBarData::bubbleOffset(double width) const {
    const double position = scoreFraction() * width;
    // Subtracting 30 centres a span of 60 on the score, and the limits keep it inside the bar: at
    // width 300 the sample score sits at about 195.9 and the offset is 165.9. The upper limit is
    // applied last, so a width below 60 gives a negative offset; std::clamp would not allow limits
    // that cross like that.
    return std::min(std::max(position - 30, 0.0), width - 60);
}

tl::expected<RangeBarChartData, Coding::DecodingError> RangeBarChartData::decode(std::string_view json) {
    return Coding::decode<RangeBarChartData>(json);
}

std::string RangeBarChartData::encode() const { return encodeValue(*this); }

double RangeBarChartData::globalAverage() const {
    if (items.empty()) return 0;
    double sum = 0;
    for (const auto& item : items) sum += item.average;
    // The plain mean of the items' averages: every item weighs the same, however wide its range
    // is.
    return sum / static_cast<double>(items.size());
}

double RangeBarChartData::overallMinimum() const {
    if (items.empty()) return 0;
    // Starts from a real item, not from 0, which would win over data that is entirely positive.
    double low = items.front().min;
    for (const auto& item : items) low = std::min(low, item.min);
    return low;
}

double RangeBarChartData::overallMaximum() const {
    if (items.empty()) return 0;
    // Starting from 0 here would hide the true maximum of data that is entirely negative.
    double high = items.front().max;
    for (const auto& item : items) high = std::max(high, item.max);
    return high;
}

std::string RangeBarChartData::averageAnnotation() const { return "Avg: " + ValueFormat::format(valueFormat, globalAverage()); }

std::string RangeBarChartData::rangeText() const {
    // Both ends use the chart's one format. With no items both are the formatted 0, not an empty
    // text.
    return ValueFormat::format(valueFormat, overallMinimum()) + " - " + ValueFormat::format(valueFormat, overallMaximum());
}

std::string RangeBarChartData::averageText() const { return ValueFormat::format(valueFormat, globalAverage()); }

} // namespace ChartComponents
