/*
 * Checks the design tokens as plain values, without building a widget. Layout, widget and type
 * sizes are compared with tables that list a comfortable and a compact value side by side. The
 * surface options are tested for their raw strings and shadows, and the contrast rules at and
 * around the luminance and ratio limits where the choice of text colour flips. The gauge tests
 * turn fractions into ring and track positions, including missing, NaN and out-of-range input. The
 * tests share no state and can run in any order.
 */
#include "PeloxDesignSystem/Tokens/DesignContrast.h"
#include "PeloxDesignSystem/Tokens/DesignTokens.h"
#include "PeloxDesignSystem/Tokens/WidgetGaugeGeometry.h"
#include "PeloxDesignSystem/Tokens/WidgetSurfaceOptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace PeloxDesignSystem;

namespace {

// Short names for the calls below. The row structs have fields of the same names, but these are
// reached through a row, so the two do not clash.
constexpr auto comfortable = DesignDensity::comfortable;
constexpr auto compact = DesignDensity::compact;

TEST(DesignLayoutTest, MeasuresFollowTheDensity) {
    const DesignLayout roomy = DesignLayout::forDensity(comfortable);
    const DesignLayout tight = DesignLayout::forDensity(compact);
    EXPECT_EQ(roomy.sidebarColumn, (DesignColumnWidth{344, 344, 420}));
    EXPECT_EQ(roomy.inspectorColumn, (DesignColumnWidth{280, 320, 400}));
    EXPECT_EQ(tight.sidebarColumn, (DesignColumnWidth{240, 260, 300}));
    EXPECT_EQ(tight.inspectorColumn, (DesignColumnWidth{240, 280, 340}));
    // A pointer to member names the field under test, so a single loop can read it from both
    // layouts.
    struct Row { double DesignLayout::*field; double comfortable; double compact; };
    // Compact does not always mean smaller: the page margin grows from 20 to 24, and the maximum
    // content width stays at 1200.
    for (const Row& row : {Row{&DesignLayout::contentMaxWidth, 1200, 1200}, Row{&DesignLayout::gridMinimum, 340, 240},
                           Row{&DesignLayout::pageMargin, 20, 24}, Row{&DesignLayout::sectionSpacing, 32, 28},
                           Row{&DesignLayout::sectionHeaderSpacing, 12, 10}}) {
        EXPECT_EQ(roomy.*row.field, row.comfortable);
        EXPECT_EQ(tight.*row.field, row.compact);
    }
}

// Exact comparison is fine here because the sizes are whole numbers, which a double holds exactly.
TEST(WidgetMetricsTest, FifteenSizesByDensity) {
    struct Row { double WidgetMetrics::*field; double comfortable; double compact; };
    const Row rows[] = {
        {&WidgetMetrics::personAvatar, 48, 36}, {&WidgetMetrics::leadAvatar, 44, 32},
        {&WidgetMetrics::rowAvatar, 36, 28},    {&WidgetMetrics::inlineAvatar, 28, 22},
        {&WidgetMetrics::stackAvatar, 32, 24},  {&WidgetMetrics::ringLineWidth, 12, 8},
        {&WidgetMetrics::trackKnob, 16, 12},    {&WidgetMetrics::trackBar, 6, 4},
        {&WidgetMetrics::segmentBar, 36, 24},   {&WidgetMetrics::columnPlot, 52, 36},
        {&WidgetMetrics::barRadius, 12, 8},     {&WidgetMetrics::weekDay, 30, 22},
        {&WidgetMetrics::rankedRow, 26, 22},    {&WidgetMetrics::heatCell, 24, 18},
        {&WidgetMetrics::buttonGlyph, 20, 16},
    };
    const WidgetMetrics roomy = WidgetMetrics::forDensity(comfortable);
    const WidgetMetrics tight = WidgetMetrics::forDensity(compact);
    for (const Row& row : rows) {
        EXPECT_EQ(roomy.*row.field, row.comfortable);
        EXPECT_EQ(tight.*row.field, row.compact);
    }
}

TEST(DesignTypographyTest, PointSizesAndTextStylesByRole) {
    using R = DesignTypographyRole;
    using S = DesignTextStyle;
    // Most roles keep one text style at both densities. The section title is the exception: title3
    // when comfortable, title2 when compact, although its point size goes down from 20 to 18.
    struct Row { R role; double comfortable; double compact; S styleComfortable; S styleCompact; bool heading; };
    const Row rows[] = {
        {R::display, 40, 28, S::largeTitle, S::largeTitle, false},
        {R::title, 24, 20, S::title2, S::title2, false},
        {R::headline, 20, 16, S::headline, S::headline, false},
        {R::body, 14, 13, S::body, S::body, false},
        {R::caption, 12, 11, S::caption, S::caption, false},
        {R::action, 16, 13, S::body, S::body, false},
        {R::pageTitle, 32, 26, S::largeTitle, S::largeTitle, true},
        {R::sectionTitle, 20, 18, S::title3, S::title2, true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(pointSize(row.role, comfortable), row.comfortable);
        EXPECT_EQ(pointSize(row.role, compact), row.compact);
        EXPECT_EQ(textStyle(row.role, comfortable), row.styleComfortable);
        EXPECT_EQ(textStyle(row.role, compact), row.styleCompact);
        EXPECT_EQ(isHeading(row.role), row.heading);
    }
}

TEST(WidgetSurfaceOptionsTest, RawValuesTitlesAndUnknownStrings) {
    EXPECT_EQ(widgetDepthFromRaw("floating"), WidgetDepth::floating);
    // Raw strings are matched by exact case, and unknown or empty input gives an empty optional
    // rather than a default.
    EXPECT_EQ(widgetDepthFromRaw("Floating"), std::nullopt);
    EXPECT_EQ(widgetDepthFromRaw(""), std::nullopt);
    EXPECT_EQ(widgetBorderFromRaw("accent"), WidgetBorder::accent);
    EXPECT_EQ(widgetBorderFromRaw("thick"), std::nullopt);
    // The round trip over the whole list fails if a value's raw string cannot be read back.
    for (WidgetDepth depth : allWidgetDepths) {
        EXPECT_EQ(widgetDepthFromRaw(rawValue(depth)), depth);
    }
    for (WidgetBorder border : allWidgetBorders) {
        EXPECT_EQ(widgetBorderFromRaw(rawValue(border)), border);
    }
    EXPECT_EQ(title(WidgetDepth::raised), "Raised");
    EXPECT_EQ(title(WidgetBorder::hairline), "Hairline");
}

TEST(WidgetSurfaceOptionsTest, DepthShadowsInBothAppearances) {
    // The dark shadows keep the light radii and multiply the opacity by 3.5, so 0.05 becomes 0.175
    // and 0.12 becomes 0.42. Floating would reach 0.18 x 3.5 = 0.63 and stops at the cap.
    struct Row { WidgetDepth depth; WidgetShadows light; WidgetShadows dark; double highlight; };
    const Row rows[] = {
        {WidgetDepth::flat, {{0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}, 0},
        {WidgetDepth::soft, {{0.05, 1.5, 1}, {0.08, 40, 12}}, {{0.175, 1.5, 1}, {0.28, 40, 12}}, 0.06},
        {WidgetDepth::raised, {{0.08, 2.5, 2}, {0.12, 24, 12}}, {{0.28, 2.5, 2}, {0.42, 24, 12}}, 0.10},
        // The dark ambient opacity is capped at 0.6 (not 0.63).
        {WidgetDepth::floating, {{0.10, 4, 3}, {0.18, 36, 20}}, {{0.35, 4, 3}, {0.6, 36, 20}}, 0.14},
    };
    for (const Row& row : rows) {
        const WidgetShadows light = shadows(row.depth, false);
        const WidgetShadows dark = shadows(row.depth, true);
        EXPECT_EQ(light, row.light) << rawValue(row.depth);
        // Dark opacities are compared with a tolerance because multiplying decimals such as 0.05
        // leaves rounding errors.
        EXPECT_NEAR(dark.key.opacity, row.dark.key.opacity, 1e-12) << rawValue(row.depth);
        EXPECT_NEAR(dark.ambient.opacity, row.dark.ambient.opacity, 1e-12) << rawValue(row.depth);
        EXPECT_EQ(dark.ambient.radius, row.dark.ambient.radius);
        // The highlight belongs to the dark appearance; in light it is 0 at every depth.
        EXPECT_EQ(highlightOpacity(row.depth, true), row.highlight);
        EXPECT_EQ(highlightOpacity(row.depth, false), 0);
    }
}

TEST(DesignContrastTest, OneBoundaryDecidesForegroundAndScheme) {
    using namespace DesignContrast;
    // The boundary itself and either side of it.
    EXPECT_TRUE(isLightLuminance(0.179));
    // nextafter gives the closest double on either side, so the limit is tested as tightly as the
    // type allows. The boundary value itself counts as light.
    EXPECT_TRUE(isLightLuminance(std::nextafter(0.179, 1.0)));
    EXPECT_FALSE(isLightLuminance(std::nextafter(0.179, 0.0)));

    // Greys just either side of the boundary: both decisions agree.
    const auto grey = [](double v) { return Rgb{v, v, v}; };
    // Bisection: below stays under the luminance threshold and above stays at or over it, while
    // each pass halves the gap. Sixty passes are enough to bring them down to neighbouring
    // doubles.
    double below = 0, above = 1;
    for (int i = 0; i < 60; ++i) {
        const double mid = (below + above) / 2;
        (relativeLuminance(grey(mid)) < luminanceThreshold ? below : above) = mid;
    }
    EXPECT_LT(relativeLuminance(grey(below)), luminanceThreshold);
    EXPECT_GE(relativeLuminance(grey(above)), luminanceThreshold);
    for (double v : {below, above, 0.0, 1.0, 0.3, 0.6}) {
        const Rgb fill = grey(v);
        // Black text must go with a light scheme and white text with a dark one. If the two
        // functions used different limits, the greys next to the boundary would show it.
        EXPECT_EQ(readableForeground(fill) == Foreground::black, !prefersDarkScheme(fill)) << v;
    }
    EXPECT_EQ(readableForeground(grey(below)), Foreground::white);
    EXPECT_EQ(readableForeground(grey(above)), Foreground::black);
    EXPECT_TRUE(prefersDarkScheme(grey(below)));
    EXPECT_FALSE(prefersDarkScheme(grey(above)));
}

TEST(DesignContrastTest, PreferredColourKeptOnlyAtThreeToOne) {
    using namespace DesignContrast;
    const Rgb white{1, 1, 1};
    const Rgb black{0, 0, 0};
    EXPECT_DOUBLE_EQ(relativeLuminance(white), 1);
    EXPECT_DOUBLE_EQ(relativeLuminance(black), 0);
    // The largest possible ratio: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_DOUBLE_EQ(contrastRatio(white, black), 21);
    EXPECT_EQ(readableForeground(white), Foreground::black);
    EXPECT_EQ(readableForeground(black), Foreground::white);
    // A grey of linear luminance 0.18 reads black text.
    const double encoded18 = 1.055 * std::pow(0.18, 1 / 2.4) - 0.055;
    EXPECT_EQ(readableForeground({encoded18, encoded18, encoded18}), Foreground::black);

    struct Row { double fillLuminance; Foreground expected; };
    // White on luminance 0.10: ratio 7.0, kept; on 0.40: 2.33, replaced by black;
    // just either side of 3:1 (fill luminance 0.3 gives exactly 3).
    for (const Row& row : {Row{0.10, Foreground::preferred}, Row{0.40, Foreground::black},
                           Row{0.2999, Foreground::preferred}, Row{0.3001, Foreground::black}}) {
        // Encodes the wanted luminance as a grey, which foreground then decodes again. Rounding on
        // the way could tip a ratio of exactly 3 to either side, so the rows use 0.2999 (about
        // 3.001) and 0.3001 (about 2.999).
        const double e = 1.055 * std::pow(row.fillLuminance, 1 / 2.4) - 0.055;
        EXPECT_EQ(foreground(white, {e, e, e}), row.expected) << row.fillLuminance;
    }
    // A preferred colour equal to its fill gives black or white.
    EXPECT_EQ(foreground(Rgb{0.2, 0.2, 0.2}, Rgb{0.2, 0.2, 0.2}), Foreground::white);
    // Equal colours have a ratio of 1, so the preferred one is dropped and the fill's own
    // luminance decides: this light grey takes black, the dark one above takes white.
    EXPECT_EQ(foreground(Rgb{0.9, 0.9, 0.9}, Rgb{0.9, 0.9, 0.9}), Foreground::black);
}

// The knob sits on the middle of the stroke, at a radius of (size - line width) / 2. For size 100
// that is 44 at width 12, 46 at width 8 and 45 at width 10. Coordinates are relative to the
// centre, with y growing downwards.
TEST(WidgetGaugeGeometryTest, RingArcKnobAndLineWidth) {
    const RingGeometry empty = ringGeometry(0, 100, std::nullopt, comfortable);
    EXPECT_EQ(empty.lineWidth, 12);
    EXPECT_EQ(empty.sweepDegrees, 0);
    // An empty ring still gets a gradient end of 1 degree, although its sweep is 0.
    EXPECT_EQ(empty.gradientEndDegrees, 1);
    EXPECT_NEAR(empty.knobX, 0, 1e-9);
    EXPECT_NEAR(empty.knobY, -44, 1e-9);  // twelve o'clock on the centre line
    EXPECT_EQ(empty.knobDiameter, 14);
    EXPECT_EQ(empty.labelInset, 21);
    const RingGeometry full = ringGeometry(1, 100, std::nullopt, compact);
    EXPECT_EQ(full.lineWidth, 8);
    EXPECT_EQ(full.sweepDegrees, 360);
    // A full turn brings the knob back to the top.
    EXPECT_NEAR(full.knobY, -46, 1e-9);
    const RingGeometry quarter = ringGeometry(0.25, 100, 10.0, compact);
    // A line width passed in replaces the density's own 8.
    EXPECT_EQ(quarter.lineWidth, 10);
    EXPECT_NEAR(quarter.knobX, 45, 1e-9);  // three o'clock
    EXPECT_NEAR(quarter.knobY, 0, 1e-9);
    // Fractions above 1 are clamped, so the sweep never passes a full circle here.
    EXPECT_EQ(ringGeometry(3, 100, std::nullopt, comfortable).sweepDegrees, 360);
    EXPECT_EQ(gaugeFraction(150, 0, 100), 1);
    EXPECT_EQ(gaugeFraction(-5, 0, 100), 0);
    EXPECT_EQ(gaugeFraction(25, 0, 100), 0.25);
    // A range of zero length gives 0 instead of dividing by zero.
    EXPECT_EQ(gaugeFraction(1, 5, 5), 0);
}

TEST(WidgetGaugeGeometryTest, TrackFractionFillAndKnob) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row { std::optional<double> in; double fraction; const char* percent; };
    // Missing and NaN progress both count as 0, and other values are clamped to 0 to 1. NaN never
    // equals itself, so the exact comparison below also proves that it was replaced.
    for (const Row& row : {Row{std::nullopt, 0, "0%"}, Row{nan, 0, "0%"}, Row{1.5, 1, "100%"},
                           Row{0.42, 0.42, "42%"}, Row{-1, 0, "0%"}}) {
        EXPECT_EQ(progressFraction(row.in), row.fraction);
        EXPECT_EQ(percentText(progressFraction(row.in)), row.percent);
    }
    const TrackGeometry start = trackGeometry(0, 200, comfortable);
    EXPECT_EQ(start.barHeight, 6);
    EXPECT_EQ(start.fillWidth, 6);  // a circle as wide as the bar is tall
    EXPECT_EQ(start.knobOffset, 0);
    const TrackGeometry end = trackGeometry(1, 200, compact);
    EXPECT_EQ(end.knobDiameter, 12);
    EXPECT_EQ(end.fillWidth, 200);
    // The knob travels the track's width less its own diameter, so at the end its offset is 200 -
    // 12 = 188 and it does not stick out.
    EXPECT_EQ(end.knobOffset + end.knobDiameter, 200);  // trailing edge at the track's end
    // Half of the free travel: (200 - 16) x 0.5 = 92.
    EXPECT_EQ(trackGeometry(0.5, 200, comfortable).knobOffset, 92);
    // The optional last argument scales the knob: 16 x 1.5 = 24.
    EXPECT_EQ(trackGeometry(0.5, 200, comfortable, 1.5).knobDiameter, 24);
}

} // namespace
