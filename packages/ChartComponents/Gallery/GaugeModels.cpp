/*
 * Turns plain gauge and chart records into what a view draws and prints: fractions, angles, colour
 * bands, labels and totals. The ring and student make() functions bring percentages into 0…100 and
 * the donut's sorts its segments, while the const methods derive their figures from the fields on
 * each call and cache nothing. A record may also be filled field by field without make(), so
 * several derived methods guard against NaN and out-of-range values again. Percentage text goes
 * through one shared formatter, and donut and sales figures through the record's own valueFormat.
 * The sample records are function-local statics, built on the first call and then shared by const
 * reference.
 */
#include "ChartComponents/Gallery/GaugeModels.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

#include "ChartComponents/ValueFormat.h"
#include "platform/Coding/NumberText.h"

namespace ChartComponents {

namespace {

double clampedPercent(double value) {
    // NaN needs its own test because every comparison with it is false, so std::clamp would hand
    // it back unchanged. Infinities need none: they clamp to 0 or 100.
    if (std::isnan(value)) return 0;
    return std::clamp(value, 0.0, 100.0);
}

// The cast matters for bytes above 127: where char is signed they are negative, and std::isalnum
// is undefined for negative values other than EOF.
bool gaugeIsAlphanumeric(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

int gaugeHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // The value -1 lies outside 0…15, so the caller can tell a non-digit from the digit 0.
    return -1;
}

} // namespace

std::string formattedPercentage(double value, std::int64_t decimalPlaces) {
    if (std::isnan(value)) return "–%";
    const std::int64_t places = std::clamp<std::int64_t>(decimalPlaces, 0, maximumDecimalPlaces);
    if (places == 0) {
        // Rounding happens here rather than in printf, which commonly rounds exact halves to even:
        // 52.5 gives 53% here, where "%.0f" would typically give 52.
        const double rounded = std::round(value); // halves away from zero
        // Beyond the integer range (or infinite) the figure is printed as a
        // double, never converted.
        if (std::isfinite(rounded) && std::abs(rounded) < 9.2e18) {
            // The limit 9.2e18 lies just under the int64 maximum of about 9.22e18, so the cast is
            // always defined. Going through an integer also drops a negative zero: -0.3 rounds to
            // -0 and prints as "0%", not "-0%".
            return std::to_string(static_cast<std::int64_t>(rounded)) + "%";
        }
        return Coding::printfText("%.0f%%", rounded);
    }
    // Builds the format at run time, for example "%.1f%%" for one place; the doubled percent sign
    // prints a single one. Since places is already within 1…10 here, the text inserted is a plain
    // one- or two-digit number.
    const std::string format = "%." + std::to_string(places) + "f%%";
    return Coding::printfText(format.c_str(), value);
}

std::optional<HexColor> colorFromHexString(std::string_view text) {
    while (!text.empty() && !gaugeIsAlphanumeric(text.front())) text.remove_prefix(1);
    while (!text.empty() && !gaugeIsAlphanumeric(text.back())) text.remove_suffix(1);
    const std::size_t length = text.size();
    // The length is tested after trimming, so a leading # does not count: "#FF8800" has length 6
    // here. An empty text, or one made only of punctuation, ends up with length 0 and returns
    // none.
    if (length != 3 && length != 6 && length != 8) return std::nullopt;
    std::string_view digits = text;
    if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = gaugeHexDigit(c);
        if (digit < 0) break;
        // Shifts the earlier digits up one hex place and adds the new one: "1A" gives 1, then 1 ×
        // 16 + 10 = 26. At most eight digits arrive, which is 32 bits, so the 64-bit value cannot
        // overflow.
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    // Cuts one channel out of the packed value: shift it down to bit 0, then mask to its width (15
    // for 4 bits, 255 for 8). The result is a double so that the divisions below keep their
    // fractions.
    const auto channel = [&](int shift, int bits) {
        const auto mask = (std::uint64_t{1} << bits) - 1;
        return static_cast<double>((value >> shift) & mask);
    };
    // Multiplying a 4-bit channel by 17 repeats its digit, as F becomes FF (15 × 17 = 255). "F80"
    // therefore gives red 1, green 136/255 ≈ 0.533 and blue 0.
    if (length == 3) return HexColor{channel(8, 4) * 17 / 255, channel(4, 4) * 17 / 255, channel(0, 4) * 17 / 255, 1};
    if (length == 6) return HexColor{channel(16, 8) / 255, channel(8, 8) / 255, channel(0, 8) / 255, 1};
    // Alpha sits in the top byte, ahead of red: "80FF0000" is pure red with alpha 128/255 ≈ 0.502.
    return HexColor{channel(16, 8) / 255, channel(8, 8) / 255, channel(0, 8) / 255, channel(24, 8) / 255};
}

RingChartData RingChartData::make(double percentage, std::optional<std::string> label, std::optional<std::string> subtitle,
                                  std::optional<std::string> description, bool showPercentage,
                                  std::int64_t decimalPlaces) {
    // The values are matched to fields by position, so this list must follow the declaration order
    // in the struct. Label, subtitle and description share one type, so swapping them would still
    // compile. The decimal places are kept as given and bounded only when the text is formatted.
    return {clampedPercent(percentage), std::move(label), std::move(subtitle), std::move(description), showPercentage,
            decimalPlaces};
}

const RingChartData& RingChartData::preview() {
    static const RingChartData data =
        make(51.9, std::nullopt, std::nullopt, "Based on calculation compared to peers", true, 1);
    return data;
}

// The tests must run from the highest threshold down, since each relies on the ones above having
// failed: 79.9 fails the first and is good, 80 is high. NaN fails all three and ends as low.
RingColorBand ringColorBand(double percentage) {
    if (percentage >= 80) return RingColorBand::high;
    if (percentage >= 60) return RingColorBand::good;
    if (percentage >= 40) return RingColorBand::middle;
    return RingColorBand::low;
}

double ringEndAngle(double startAngle, double percentage) {
    // NaN or an infinity draws no sweep: the arc ends where it starts.
    if (!std::isfinite(percentage)) return startAngle;
    // With a start of -90 (12 o'clock), 25 percent ends at -90 + 90 = 0, which is 3 o'clock.
    // Negative percentages sweep backwards.
    return startAngle + std::clamp(percentage, -1000.0, 1000.0) / 100 * 360;
}

RingPercentData RingPercentData::make(double percentage, bool animate, std::int64_t decimalPlaces, bool showTickMarks,
                                      std::int64_t tickMarkCount, bool showPercentage, std::optional<std::string> label,
                                      std::optional<std::string> primaryColor, std::optional<std::string> secondaryColor) {
    // Only the lower limit of the tick count is applied here; the upper one is applied in
    // tickMarkPositions(), which also covers records not built by make(). As in the other make()
    // functions, the order must match the field declarations.
    return {clampedPercent(percentage), animate,          decimalPlaces,           showTickMarks,
            std::max<std::int64_t>(3, tickMarkCount), showPercentage, std::move(label), std::move(primaryColor),
            std::move(secondaryColor)};
}

const RingPercentData& RingPercentData::preview() {
    static const RingPercentData data = make(51.9, true, 1, true, 5, true, "Percentile", std::nullopt, std::nullopt);
    return data;
}

const RingPercentData& RingPercentData::highPerformance() {
    // With 0 decimal places the 87.3 is shown as "87%".
    static const RingPercentData data = make(87.3, true, 0, true, 5, true, "Score", std::nullopt, std::nullopt);
    return data;
}

const RingPercentData& RingPercentData::noAnimation() {
    static const RingPercentData data = make(64.2, false, 1, false, 5, true, "Achievement", std::nullopt, std::nullopt);
    return data;
}

// Positions are fractions of the arc, evenly spaced with both ends included: a count of 5 gives 0,
// 0.25, 0.5, 0.75 and 1. showTickMarks is not consulted, so honouring it is up to the caller.
std::vector<double> RingPercentData::tickMarkPositions() const {
    std::vector<double> positions;
    const std::int64_t n = std::min(tickMarkCount, maximumTickMarks);
    // A count of 1 would divide by zero below, and a negative one would become a huge size in
    // reserve().
    if (n < 2) return positions;
    positions.reserve(static_cast<std::size_t>(n));
    for (std::int64_t i = 0; i < n; ++i) positions.push_back(static_cast<double>(i) / static_cast<double>(n - 1));
    return positions;
}

double RingPercentData::arcFraction() const {
    // Repeats the NaN and range checks of make(), since percentage is a public field that can be
    // set without it.
    if (std::isnan(percentage)) return 0;
    return std::clamp(percentage / 100, 0.0, 1.0);
}

std::string_view performanceColorName(PerformanceCategory category) {
    switch (category) {
    case PerformanceCategory::belowAverage: return "systemRed";
    case PerformanceCategory::slightlyBelowAverage: return "systemOrange";
    case PerformanceCategory::average: return "systemYellow";
    case PerformanceCategory::aboveAverage: return "systemBlue";
    case PerformanceCategory::wellAboveAverage: return "systemGreen";
    case PerformanceCategory::exceptional: return "systemPurple";
    }
    // Reached only for a value outside the enumerators, such as one made by a cast; the result is
    // then an empty view. The switch has no default, so compilers can warn when a new category is
    // left out.
    return {};
}

StudentComparisonData StudentComparisonData::make(double percentile, std::optional<std::string> studentName,
                                                  std::optional<std::string> description, bool animate,
                                                  std::int64_t decimalPlaces, bool showInterpretation,
                                                  std::optional<std::string> customInterpretation) {
    return {clampedPercent(percentile), std::move(studentName), std::move(description), animate,
            decimalPlaces,              showInterpretation,     std::move(customInterpretation)};
}

const StudentComparisonData& StudentComparisonData::preview() {
    static const StudentComparisonData data = make(
        51.9, "Avery Lin",
        "Based on calculation compared to how student performed against peers in their grade on school level.", true,
        1, true, std::nullopt);
    return data;
}

const StudentComparisonData& StudentComparisonData::highPerformer() {
    static const StudentComparisonData data =
        make(78.3, "Jordan Ortiz", "Demonstrates strong academic performance compared to grade-level peers.", true, 1,
             true, std::nullopt);
    return data;
}

const StudentComparisonData& StudentComparisonData::needsSupport() {
    static const StudentComparisonData data =
        make(23.1, "Sam Okafor", "Would benefit from additional support and targeted interventions.", true, 1, true,
             "Student shows potential but needs focused academic support to reach grade-level expectations.");
    return data;
}

// The bands include their lower bound and exclude the upper one, except the last, which includes
// 100: 25 is slightlyBelowAverage, 90 is exceptional. Together they cover 0…100 without a gap, so
// average comes back only for NaN or a percentile outside that range.
PerformanceCategory StudentComparisonData::performanceCategory() const {
    const double p = percentile;
    if (p >= 0 && p < 25) return PerformanceCategory::belowAverage;
    if (p >= 25 && p < 50) return PerformanceCategory::slightlyBelowAverage;
    if (p >= 50 && p < 75) return PerformanceCategory::aboveAverage;
    if (p >= 75 && p < 90) return PerformanceCategory::wellAboveAverage;
    if (p >= 90 && p <= 100) return PerformanceCategory::exceptional;
    return PerformanceCategory::average;
}

std::string StudentComparisonData::interpretationText() const {
    // A custom text wins over the category whenever it is present, even if it is empty.
    if (customInterpretation) return *customInterpretation;
    switch (performanceCategory()) {
    case PerformanceCategory::belowAverage: return "Below average compared to peers";
    case PerformanceCategory::slightlyBelowAverage: return "Slightly below average compared to peers";
    case PerformanceCategory::aboveAverage: return "Above average compared to peers";
    case PerformanceCategory::wellAboveAverage: return "Well above average compared to peers";
    case PerformanceCategory::exceptional: return "Exceptional performance compared to peers";
    // Leaves the switch for the neutral sentence below, which makes no claim about rank.
    case PerformanceCategory::average: break;
    }
    return "Compared to peers in the same grade";
}

double StudentComparisonData::fillFraction() const {
    if (std::isnan(percentile) || percentile < 0) return 0;
    if (percentile >= 100) return 1;
    return percentile / 100;
}

// Each tick takes its fraction from fillFraction() on a temporary record, so a change to the
// fill's scale moves the ticks with it. The percentiles run 25.0 × i for i = 0…4, and 50 lands at
// 0.5.
std::vector<StudentComparisonData::ScaleTick> StudentComparisonData::scaleTicks() {
    std::vector<ScaleTick> ticks;
    for (int i = 0; i <= 4; ++i) {
        StudentComparisonData at;
        at.percentile = 25.0 * i;
        ticks.push_back({at.percentile, at.fillFraction()});
    }
    return ticks;
}

InteractiveDonutChartData InteractiveDonutChartData::make(std::vector<InteractiveDonutSegment> segments,
                                                          std::string centerLabel, double innerRadiusRatio,
                                                          double segmentSpacing, double cornerRadius,
                                                          double inactiveOpacity, bool showLegend,
                                                          bool showCenterDisplay, bool showSegmentSelector,
                                                          bool showSummary, std::string valueFormat) {
    // Sorting puts the largest segment at index 0, the one activeSegment() picks before any
    // choice. The stable sort keeps segments of equal value in the order they were given.
    std::stable_sort(segments.begin(), segments.end(),
                     [](const InteractiveDonutSegment& a, const InteractiveDonutSegment& b) { return a.value > b.value; });
    return {std::move(segments), std::move(centerLabel), innerRadiusRatio,    segmentSpacing, cornerRadius,
            inactiveOpacity,     showLegend,             showCenterDisplay,   showSegmentSelector, showSummary,
            std::move(valueFormat)};
}

const InteractiveDonutChartData& InteractiveDonutChartData::preview() {
    static const InteractiveDonutChartData data = make({{"Cachapa", 9631, {}},
                                                        {"Injera", 7891, {}},
                                                        {"Crêpe", 6200, {}},
                                                        {"Jian Bing", 3300, {}},
                                                        {"Dosa", 1400, {}},
                                                        {"American", 700, {}}},
                                                       "Most Sold Style", 0.618, 1.5, 5, 0.3, false, true, true, true,
                                                       "%.0f sold");
    return data;
}

double InteractiveDonutChartData::total() const {
    // The start value must be 0.0, not 0: std::accumulate sums in the type of its start value, and
    // an int would drop the fraction at every step.
    return std::accumulate(segments.begin(), segments.end(), 0.0,
                           [](double sum, const InteractiveDonutSegment& s) { return sum + s.value; });
}

double InteractiveDonutChartData::percentage(const InteractiveDonutSegment& segment) const {
    const double sum = total();
    // The test also covers an empty list, whose total is 0, and a NaN total, which is not above 0.
    // The total is summed anew on each call, so asking for every segment costs quadratic time.
    return sum > 0 ? segment.value / sum * 100 : 0;
}

std::optional<std::size_t> InteractiveDonutChartData::activeSegment(const std::optional<std::string>& selectedLabel) const {
    if (segments.empty()) return std::nullopt;
    if (!selectedLabel) return 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Labels act as the key and are compared exactly, case included. When two segments share a
        // label, the later one can never be chosen.
        if (segments[i].label == *selectedLabel) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> InteractiveDonutChartData::litSegment(const std::optional<std::string>& selectedLabel) const {
    // Differs from activeSegment() only when the chosen label names no segment: there
    // activeSegment() gives none, while this falls back to index 0. An empty list gives none in
    // both.
    if (const auto active = activeSegment(selectedLabel)) return active;
    return segments.empty() ? std::nullopt : std::optional<std::size_t>(0);
}

std::string InteractiveDonutChartData::formatted(double value) const {
    return ValueFormat::formatAtMostOne(valueFormat, value);
}

double DomainScoreCardData::percentage() const {
    // The casts come before the division because whole-number division would turn 10/20 into 0
    // instead of 50. The test on maxScore keeps out division by zero and negative maxima.
    return maxScore >= 1 ? static_cast<double>(score) / static_cast<double>(maxScore) * 100 : 0;
}

std::string DomainScoreCardData::formattedScore() const {
    return std::to_string(score) + "/" + std::to_string(maxScore);
}

const DomainScoreCardData& DomainScoreCardData::preview() {
    static const DomainScoreCardData data{"Reading and Literature", 10, 20, "Proficient",
                                          "Based on the score, focus on analyzing themes, characters, and literary techniques.",
                                          "Assign analytical essays on themes and characters.", std::nullopt};
    return data;
}

const std::vector<DomainScoreCardData>& DomainScoreCardData::previewCollection() {
    static const std::vector<DomainScoreCardData> data = {
        {"Reading and Literature", 10, 20, "Proficient", "Focus on analyzing themes and characters.",
         "Assign analytical essays.", std::nullopt},
        {"Reading Informational Texts", 25, 32, "Advanced", "Strong proficiency in evaluating arguments.",
         "Utilize higher-level analysis.", std::nullopt},
        {"Writing", 5, 12, "Basic", "Lacks clarity in structuring work.", "Use graphic organizers.", std::nullopt},
        {"Language", 4, 8, "Basic", "Struggles with complex structures.", "Work on word choice and grammar.",
         std::nullopt},
    };
    return data;
}

std::optional<int> performanceLevelIndex(std::string_view level) {
    std::string lower(level);
    // Lowercases a copy, so the caller's text stays untouched. The lambda takes unsigned char
    // because std::tolower is undefined for most negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The order of this array is the result: "Proficient" gives 3. The loop bound of 5 must change
    // along with the number of names. Spaces are not trimmed, so "basic " matches nothing.
    const std::string_view names[] = {"minimal", "basic", "passing", "proficient", "advanced"};
    for (int i = 0; i < 5; ++i) {
        if (lower == names[i]) return i;
    }
    return std::nullopt;
}

// The upper limit of 12 holds as well: 0 becomes 1 and 20 becomes 12.
std::int64_t domainGridColumns(std::int64_t columns) { return std::clamp<std::int64_t>(columns, 1, 12); }

double SalesBarChartData::total() const {
    double sum = 0;
    for (const SalesBarPoint& point : dataPoints) sum += point.value;
    return sum;
}

double SalesBarChartData::average() const {
    // Without the empty test this would be 0 / 0, which is NaN.
    return dataPoints.empty() ? 0 : total() / static_cast<double>(dataPoints.size());
}

std::string SalesBarChartData::formattedTotal() const { return ValueFormat::formatAtMostOne(valueFormat, total()); }

// The average uses the same valueFormat as the total, so any unit written into the format appears
// in both.
std::string SalesBarChartData::formattedAverage() const { return ValueFormat::formatAtMostOne(valueFormat, average()); }

} // namespace ChartComponents
