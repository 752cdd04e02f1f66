#pragma once

// The value models of the gallery's rings and gauges, and what they show:
// the ring chart (a full ring from 12 o'clock), the ring percent gauge (a
// half ring with tick marks), the student comparison gauge (a horizontal
// track among peers) and the interactive donut. Values decoded from JSON are
// stored as read; the make() functions clamp as the views expect.
//
// Every figure is written without the locale (a point, no grouping). Decimal
// places are bounded to 0…10, a percentage that is not finite or too large
// for an integer never goes through an integer conversion, and tick counts
// are bounded to 360, so no decoded value can crash a view or flood it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock/Instant.h"
#include "platform/Coding/Enumeration.h"
#include "platform/Coding/Field.h"

namespace ChartComponents {

inline constexpr std::int64_t maximumDecimalPlaces = 10;
inline constexpr std::int64_t maximumTickMarks = 360;

// "52%" for 51.9 with 0 places (halves away from zero), "51.9%" with 1; the
// places clamped to 0…10; "–%" for a value that is not a number.
std::string formattedPercentage(double value, std::int64_t decimalPlaces);

// An sRGB colour from "#RGB", "RRGGBB" or "AARRGGBB" (non-alphanumeric
// characters trimmed at both ends, an optional 0x, digits read up to the
// first non-digit); none for any other length.
struct HexColor {
    double red = 0, green = 0, blue = 0, alpha = 1;
    bool operator==(const HexColor&) const = default;
};
std::optional<HexColor> colorFromHexString(std::string_view text);

// ---- Ring chart ----

struct RingChartData {
    double percentage = 0;
    std::optional<std::string> label;
    std::optional<std::string> subtitle;
    std::optional<std::string> description;
    bool showPercentage = true;
    std::int64_t decimalPlaces = 1;

    // Clamps the percentage to 0…100 (NaN to 0).
    static RingChartData make(double percentage, std::optional<std::string> label, std::optional<std::string> subtitle,
                              std::optional<std::string> description, bool showPercentage, std::int64_t decimalPlaces);
    static const RingChartData& preview();
    std::string formattedPercentage() const { return ChartComponents::formattedPercentage(percentage, decimalPlaces); }

    static constexpr std::string_view codingTypeName = "RingChartData";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("percentage", &RingChartData::percentage), Coding::field("label", &RingChartData::label),
        Coding::field("subtitle", &RingChartData::subtitle), Coding::field("description", &RingChartData::description),
        Coding::field("showPercentage", &RingChartData::showPercentage),
        Coding::field("decimalPlaces", &RingChartData::decimalPlaces));
};

// The gradient band of a ring: 80 or more, 60 or more, 40 or more, below (and NaN).
enum class RingColorBand { high, good, middle, low };
RingColorBand ringColorBand(double percentage);

// The arc's end angle in degrees from 3 o'clock, clockwise: start + p/100·360,
// the sweep bounded to ten turns.
double ringEndAngle(double startAngle, double percentage);

// ---- Ring percent gauge ----

struct RingPercentData {
    double percentage = 0;
    bool animate = true;
    std::int64_t decimalPlaces = 1;
    bool showTickMarks = true;
    std::int64_t tickMarkCount = 5;
    bool showPercentage = true;
    std::optional<std::string> label;
    std::optional<std::string> primaryColor;
    std::optional<std::string> secondaryColor;

    // Clamps the percentage to 0…100 and raises the tick count to at least 3.
    static RingPercentData make(double percentage, bool animate, std::int64_t decimalPlaces, bool showTickMarks,
                                std::int64_t tickMarkCount, bool showPercentage, std::optional<std::string> label,
                                std::optional<std::string> primaryColor, std::optional<std::string> secondaryColor);
    static const RingPercentData& preview();
    static const RingPercentData& highPerformance();
    static const RingPercentData& noAnimation();

    std::string formattedPercentage() const { return ChartComponents::formattedPercentage(percentage, decimalPlaces); }
    // i/(n − 1) for i = 0…n − 1; none below 2; n bounded to 360.
    std::vector<double> tickMarkPositions() const;
    // The filled share of the arc, 0…1 (0 for NaN).
    double arcFraction() const;

    static constexpr std::string_view codingTypeName = "RingPercentData";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("percentage", &RingPercentData::percentage), Coding::field("animate", &RingPercentData::animate),
        Coding::field("decimalPlaces", &RingPercentData::decimalPlaces),
        Coding::field("showTickMarks", &RingPercentData::showTickMarks),
        Coding::field("tickMarkCount", &RingPercentData::tickMarkCount),
        Coding::field("showPercentage", &RingPercentData::showPercentage), Coding::field("label", &RingPercentData::label),
        Coding::field("primaryColor", &RingPercentData::primaryColor),
        Coding::field("secondaryColor", &RingPercentData::secondaryColor));
};

// ---- Student comparison gauge ----

enum class PerformanceCategory { belowAverage, slightlyBelowAverage, average, aboveAverage, wellAboveAverage, exceptional };

constexpr auto codingEnumeration(PerformanceCategory) {
    return Coding::stringEnumeration<PerformanceCategory>(
        "PerformanceCategory", {{PerformanceCategory::belowAverage, "Below Average"},
                                {PerformanceCategory::slightlyBelowAverage, "Slightly Below Average"},
                                {PerformanceCategory::average, "Average"},
                                {PerformanceCategory::aboveAverage, "Above Average"},
                                {PerformanceCategory::wellAboveAverage, "Well Above Average"},
                                {PerformanceCategory::exceptional, "Exceptional"}});
}
std::string_view performanceColorName(PerformanceCategory category);

struct StudentComparisonData {
    double percentile = 0;
    std::optional<std::string> studentName;
    std::optional<std::string> description;
    bool animate = true;
    std::int64_t decimalPlaces = 1;
    bool showInterpretation = true;
    std::optional<std::string> customInterpretation;

    static StudentComparisonData make(double percentile, std::optional<std::string> studentName,
                                      std::optional<std::string> description, bool animate, std::int64_t decimalPlaces,
                                      bool showInterpretation, std::optional<std::string> customInterpretation);
    static const StudentComparisonData& preview();
    static const StudentComparisonData& highPerformer();
    static const StudentComparisonData& needsSupport();

    std::string formattedPercentile() const { return formattedPercentage(percentile, decimalPlaces); }
    std::string interpretationText() const;
    PerformanceCategory performanceCategory() const;
    // The filled share of the track: p/100 in 0…100, 0 below, 1 from 100 (0 for NaN).
    double fillFraction() const;
    // The scale under the track: 0 %, 25 %, 50 %, 75 % and 100 %, each with the
    // share of the track it stands at, on the same scale as the fill.
    struct ScaleTick {
        double percentile = 0;
        double fraction = 0;
        bool operator==(const ScaleTick&) const = default;
    };
    static std::vector<ScaleTick> scaleTicks();

    static constexpr std::string_view codingTypeName = "StudentComparisonData";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("percentile", &StudentComparisonData::percentile),
        Coding::field("studentName", &StudentComparisonData::studentName),
        Coding::field("description", &StudentComparisonData::description),
        Coding::field("animate", &StudentComparisonData::animate),
        Coding::field("decimalPlaces", &StudentComparisonData::decimalPlaces),
        Coding::field("showInterpretation", &StudentComparisonData::showInterpretation),
        Coding::field("customInterpretation", &StudentComparisonData::customInterpretation));
};

// ---- Interactive donut ----

struct InteractiveDonutSegment {
    std::string label;
    double value = 0;
    std::optional<std::string> detail;

    static constexpr std::string_view codingTypeName = "InteractiveDonutChartData.Segment";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("label", &InteractiveDonutSegment::label),
                       Coding::field("value", &InteractiveDonutSegment::value),
                       Coding::field("detail", &InteractiveDonutSegment::detail));
};

struct InteractiveDonutChartData {
    std::vector<InteractiveDonutSegment> segments;
    std::string centerLabel;
    double innerRadiusRatio = 0.618;
    double segmentSpacing = 1.5;
    double cornerRadius = 5;
    double inactiveOpacity = 0.3;
    bool showLegend = false;
    bool showCenterDisplay = true;
    bool showSegmentSelector = true;
    bool showSummary = true;
    std::string valueFormat = "%.0f";

    // Sorts the segments largest first (stable).
    static InteractiveDonutChartData make(std::vector<InteractiveDonutSegment> segments, std::string centerLabel,
                                          double innerRadiusRatio, double segmentSpacing, double cornerRadius,
                                          double inactiveOpacity, bool showLegend, bool showCenterDisplay,
                                          bool showSegmentSelector, bool showSummary, std::string valueFormat);
    static const InteractiveDonutChartData& preview();

    double total() const;
    // value / total × 100 when the total is above 0, else 0.
    double percentage(const InteractiveDonutSegment& segment) const;
    // The first segment before any choice; the first with the chosen label
    // after one; none when that label names no segment.
    std::optional<std::size_t> activeSegment(const std::optional<std::string>& selectedLabel) const;
    // The segment that is lit: the active one, else the first.
    std::optional<std::size_t> litSegment(const std::optional<std::string>& selectedLabel) const;
    // The value format applied to a number (the default format when the
    // data's format is not a single floating conversion).
    std::string formatted(double value) const;

    static constexpr std::string_view codingTypeName = "InteractiveDonutChartData";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("segments", &InteractiveDonutChartData::segments),
        Coding::field("centerLabel", &InteractiveDonutChartData::centerLabel),
        Coding::field("innerRadiusRatio", &InteractiveDonutChartData::innerRadiusRatio),
        Coding::field("segmentSpacing", &InteractiveDonutChartData::segmentSpacing),
        Coding::field("cornerRadius", &InteractiveDonutChartData::cornerRadius),
        Coding::field("inactiveOpacity", &InteractiveDonutChartData::inactiveOpacity),
        Coding::field("showLegend", &InteractiveDonutChartData::showLegend),
        Coding::field("showCenterDisplay", &InteractiveDonutChartData::showCenterDisplay),
        Coding::field("showSegmentSelector", &InteractiveDonutChartData::showSegmentSelector),
        Coding::field("showSummary", &InteractiveDonutChartData::showSummary),
        Coding::field("valueFormat", &InteractiveDonutChartData::valueFormat));
};

// ---- Domain score cards ----

struct DomainScoreCardData {
    std::string domain;
    std::int64_t score = 0;
    std::int64_t maxScore = 0;
    std::string performanceLevel;
    std::optional<std::string> focusArea;
    std::optional<std::string> supports;
    std::optional<std::string> category;

    // score / maxScore × 100 when maxScore ≥ 1, else 0 (not clamped).
    double percentage() const;
    // "10/20".
    std::string formattedScore() const;
    bool hasDetails() const { return focusArea.has_value() || supports.has_value(); }
    static const DomainScoreCardData& preview();
    static const std::vector<DomainScoreCardData>& previewCollection();

    static constexpr std::string_view codingTypeName = "DomainScoreCardData";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("domain", &DomainScoreCardData::domain), Coding::field("score", &DomainScoreCardData::score),
        Coding::field("maxScore", &DomainScoreCardData::maxScore),
        Coding::field("performanceLevel", &DomainScoreCardData::performanceLevel),
        Coding::field("focusArea", &DomainScoreCardData::focusArea),
        Coding::field("supports", &DomainScoreCardData::supports), Coding::field("category", &DomainScoreCardData::category));
};

// A titled set of domain scores, as a report hands it over; it has no view
// of its own.
struct DomainScoreCollection {
    std::string title;
    std::vector<DomainScoreCardData> domains;

    static constexpr std::string_view codingTypeName = "DomainScoreCollection";
    static constexpr auto codingFields = Coding::fields(Coding::field("title", &DomainScoreCollection::title),
                                                        Coding::field("domains", &DomainScoreCollection::domains));
};

// The level's place among minimal, basic, passing, proficient and advanced
// (case-insensitive), or none (a grey badge).
std::optional<int> performanceLevelIndex(std::string_view level);
// A grid has at least one column.
std::int64_t domainGridColumns(std::int64_t columns);

// ---- Sales bars ----

// A point's date is written through the coder's date strategy (by default
// seconds since 2001-01-01); a point has no identity of its own to write, as
// the chart keys its bars by their place in the list.
struct SalesBarPoint {
    Clock::Instant date{};
    double value = 0;
    std::optional<std::string> label;

    static constexpr std::string_view codingTypeName = "DataPoint";
    static constexpr auto codingFields =
        Coding::fields(Coding::field("date", &SalesBarPoint::date), Coding::field("value", &SalesBarPoint::value),
                       Coding::field("label", &SalesBarPoint::label));
};

struct SalesBarChartData {
    std::vector<SalesBarPoint> dataPoints;
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    bool showXAxis = false;
    bool showYAxis = false;
    bool showSummary = true;
    std::string valueFormat = "%.0f";

    double total() const;
    double average() const;
    std::string formattedTotal() const;
    std::string formattedAverage() const;

    static constexpr std::string_view codingTypeName = "SalesBarChartData";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("dataPoints", &SalesBarChartData::dataPoints), Coding::field("title", &SalesBarChartData::title),
        Coding::field("subtitle", &SalesBarChartData::subtitle), Coding::field("showXAxis", &SalesBarChartData::showXAxis),
        Coding::field("showYAxis", &SalesBarChartData::showYAxis),
        Coding::field("showSummary", &SalesBarChartData::showSummary),
        Coding::field("valueFormat", &SalesBarChartData::valueFormat));
};

} // namespace ChartComponents
