// The gauge's maths (position, percentage, band), its look under a theme and
// its view model's stepping and signalling.
#include "PeloxComponents/Kit/Themed/Gauges/ThemedGauge.h"

#include "PeloxComponents/Kit/Themed/Containers/tests/ThemedTestThemes.h"
#include "PeloxComponents/Theme/CurrentTheme.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;
using ThemedWrapperTests::firstTheme;
using Band = ThemedGaugeModel::ColorVariant;

// Used only as inputs in the tables below. NaN equals nothing, itself included, and every ordered
// comparison with it is false, so the expected results stay finite numbers or an absent value.
constexpr double gaugeNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double gaugeInfinity = std::numeric_limits<double>::infinity();

// Each row checks the position and the percentage of one model together. Values outside a sound
// range stop at 0 or 1. A reversed, empty, infinite or NaN range must give 0 for both, so no
// division by zero or NaN reaches the caller.
TEST(ThemedGaugeModel, PositionAndPercentageLimitTheValueAndSurviveBrokenRanges) {
    struct Case {
        double value, minimum, maximum;
        double normalized;
        int percentage;
    };
    // For the row 10 in -20...50, the value lies 10 - (-20) = 30 along a span of 50 - (-20) = 70.
    // That is 0.4286, and the percentage drops the fraction to give 42.
    const Case cases[] = {
        {50, 0, 100, 0.5, 50},
        {200.0 / 3, 0, 100, 2.0 / 3, 66},   // truncated, not rounded
        {-5, 0, 100, 0, 0},                  // below the range
        {120, 0, 100, 1, 100},               // above it
        {10, -20, 50, 30.0 / 70, 42},
        {50, 100, 0, 0, 0},                  // minimum above maximum
        {5, 5, 5, 0, 0},                     // empty range
        {gaugeNaN, 0, 100, 0, 0},
        {50, 0, gaugeInfinity, 0, 0},
        {50, -gaugeInfinity, 100, 0, 0},
        {50, gaugeNaN, 100, 0, 0},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(testing::Message() << sample.value << " in " << sample.minimum << "..." << sample.maximum);
        // The fields are filled by position: value, minimum, maximum, no label, value shown, no
        // colour bands. Reordering the model's fields would change what these rows test.
        ThemedGaugeModel model{sample.value, sample.minimum, sample.maximum, std::nullopt, true, {}};
        // This comparison allows a few units in the last place, because a quotient such as 2/3 may
        // be reached by different roundings here and in the model.
        EXPECT_DOUBLE_EQ(model.normalizedValue(), sample.normalized);
        EXPECT_EQ(model.percentage(), sample.percentage);
    }
}

// The band is looked up with the raw value, not the limited one. That is why 120 and -1 have no
// band at all instead of taking the success or error band at the nearest end.
TEST(ThemedGaugeModel, TheFirstBandHoldingTheRawValueWins) {
    struct Case {
        double value;
        std::optional<Band> band;
    };
    // The edges belong to the lower band: 33 is still error while 33.5 is warning, and 66 is still
    // warning.
    const Case cases[] = {
        {0, Band::error},  {33, Band::error},   {33.5, Band::warning}, {66, Band::warning},
        {100, Band::success}, {120, std::nullopt}, {-1, std::nullopt}, {gaugeNaN, std::nullopt},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.value);
        const auto range = ThemedGaugeModel::withColorRanges(sample.value).currentRange();
        // A mismatch ends the test here, so the expected band is never read from an empty optional
        // below.
        ASSERT_EQ(range.has_value(), sample.band.has_value());
        if (range) {
            EXPECT_EQ(range->color, *sample.band);
        }
    }
    // A model made by percent carries no bands, so even 50, which is a warning in the banded
    // model, finds none.
    EXPECT_FALSE(ThemedGaugeModel::percent(50).currentRange());
}

// The band has priority over the theme's variant, and the variant is only the fallback.
TEST(ThemedGaugeLook, ColourComesFromTheBandElseFromTheVariant) {
    const ResolvedTheme theme = firstTheme();
    struct Case {
        double value;
        ThemedGaugeTheme gaugeTheme;
        QColor colour;
    };
    // The row with 80 and the error variant proves the priority: the success band wins. The rows
    // with 120 lie outside every band, so each shows its variant's own colour. Accent differs from
    // the default only by its 0.8 opacity.
    const Case cases[] = {
        {33, ThemedGaugeTheme::default_(), theme.color(ColorRole::error)},
        {33.5, ThemedGaugeTheme::default_(), theme.color(ColorRole::warning)},
        {80, ThemedGaugeTheme::error(), theme.color(ColorRole::success)},
        {120, ThemedGaugeTheme::default_(), theme.color(ColorRole::brandPrimary)},
        {120, ThemedGaugeTheme::secondary(), theme.color(ColorRole::brandSecondary)},
        {120, ThemedGaugeTheme::accent(), ThemedWrapperTests::withOpacity(theme.color(ColorRole::brandPrimary), 0.8)},
        {120, ThemedGaugeTheme::success(), theme.color(ColorRole::success)},
        {120, ThemedGaugeTheme::warning(), theme.color(ColorRole::warning)},
        {120, ThemedGaugeTheme::error(), theme.color(ColorRole::error)},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.value);
        const ThemedGaugeLook look =
            themedGaugeLook(ThemedGaugeModel::withColorRanges(sample.value), sample.gaugeTheme, theme);
        EXPECT_EQ(look.gaugeColor, sample.colour);
    }
    // Without bands the variant always decides.
    EXPECT_EQ(themedGaugeLook(ThemedGaugeModel::percent(50), ThemedGaugeTheme::warning(), theme).gaugeColor,
              theme.color(ColorRole::warning));
}

TEST(ThemedGaugeLook, RowsAndTextsFollowTheLabelAndTheEndsFlag) {
    const ResolvedTheme theme = firstTheme();
    // The value texts are fixed formats: a point whatever the locale.
    const QLocale saved;
    // The default locale is shared by the whole process. German would write -20,0 with a comma, so
    // the expected "-20.0" shows that the look ignores the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const ThemedGaugeLook temperature =
        themedGaugeLook(ThemedGaugeModel::temperature(-20), ThemedGaugeTheme::withMinMax(), theme);
    // The look already holds its finished texts, so the locale can go back before they are
    // checked, and later tests do not run under German.
    QLocale::setDefault(saved);
    EXPECT_TRUE(temperature.showsTitleRow);
    EXPECT_EQ(temperature.title, QStringLiteral("Temperature"));
    EXPECT_EQ(temperature.valueText, QStringLiteral("-20.0"));
    // The end texts carry no decimals (-20 and 50), unlike the value text with its one decimal.
    EXPECT_TRUE(temperature.showsEndRow);
    EXPECT_EQ(temperature.minText, QStringLiteral("-20"));
    EXPECT_EQ(temperature.maxText, QStringLiteral("50"));

    struct Case {
        std::optional<QString> label;
        bool showValue;
        bool titleRow;
        bool valueShown;
    };
    // An absent label and an empty one differ. Without a label there is no title row, and the
    // value is hidden with it even though showValue is true. An empty label still opens the row.
    const Case cases[] = {
        {std::nullopt, true, false, false},
        {QStringLiteral("Load"), false, true, false},
        {QString(), true, true, true},
    };
    for (const Case& sample : cases) {
        // The placeholder keeps the absent label apart from the empty one in a failure message.
        SCOPED_TRACE(sample.label.value_or(QStringLiteral("<none>")).toStdString());
        ThemedGaugeModel model = ThemedGaugeModel::percent(42);
        model.label = sample.label;
        model.showValue = sample.showValue;
        const ThemedGaugeLook look = themedGaugeLook(model, ThemedGaugeTheme::default_(), theme);
        EXPECT_EQ(look.showsTitleRow, sample.titleRow);
        EXPECT_EQ(look.valueText.has_value(), sample.valueShown);
        if (look.valueText) {
            EXPECT_EQ(*look.valueText, QStringLiteral("42.0"));
        }
        EXPECT_FALSE(look.showsEndRow);
    }
}

// One size setting drives three fonts, the ring's scale and the bar's length, so each row checks
// all five.
TEST(ThemedGaugeLook, SizesPickFontsScaleAndLength) {
    const ResolvedTheme theme = firstTheme();
    struct Case {
        ThemedGaugeTheme::Size size;
        FontRole title, value, ends;
        double scale, length;
    };
    const Case cases[] = {
        {ThemedGaugeTheme::Size::small, FontRole::caption, FontRole::caption2, FontRole::caption2, 0.75, 100},
        {ThemedGaugeTheme::Size::medium, FontRole::body, FontRole::caption, FontRole::caption, 1.0, 150},
        {ThemedGaugeTheme::Size::large, FontRole::headline, FontRole::body, FontRole::caption, 1.5, 200},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(static_cast<int>(sample.size));
        ThemedGaugeTheme gaugeTheme = ThemedGaugeTheme::default_();
        // Only the size changes from the default theme, so any difference between rows comes from
        // it.
        gaugeTheme.size = sample.size;
        const ThemedGaugeLook look = themedGaugeLook(ThemedGaugeModel::percent(10), gaugeTheme, theme);
        EXPECT_EQ(look.titleFont, theme.font(sample.title));
        EXPECT_EQ(look.valueFont, theme.font(sample.value));
        EXPECT_EQ(look.endFont, theme.font(sample.ends));
        // Exact equality is sound here, since 0.75, 1.0 and 1.5 have exact binary forms.
        EXPECT_EQ(look.ringScale, sample.scale);
        EXPECT_EQ(look.barLength, sample.length);
    }
}

// A step is limited only at the end it normally moves towards. Increment from 95 by 10 stops at
// 100, but increment from 10 by -30 passes the minimum and reaches -20.
TEST(ThemedGaugeViewModel, StepsStayWithinOneEndAndSignalEveryChange) {
    struct Case {
        const char* name;
        std::function<void(ThemedGaugeViewModel&)> step;
        double start;
        double expected;
        int signalCount;
    };
    // Setting the range counts two signals because each end is assigned separately, even when 0
    // and 100 are already in place.
    const Case cases[] = {
        {"increment to the top", [](ThemedGaugeViewModel& m) { m.increment(10); }, 95, 100, 1},
        {"decrement to the bottom", [](ThemedGaugeViewModel& m) { m.decrement(10); }, 5, 0, 1},
        {"negative increment is unbounded below", [](ThemedGaugeViewModel& m) { m.increment(-30); }, 10, -20, 1},
        {"negative decrement is unbounded above", [](ThemedGaugeViewModel& m) { m.decrement(-30); }, 90, 120, 1},
        {"update is unclamped", [](ThemedGaugeViewModel& m) { m.updateValue(150); }, 10, 150, 1},
        {"update to the same value still signals", [](ThemedGaugeViewModel& m) { m.updateValue(10); }, 10, 10, 1},
        {"reset", [](ThemedGaugeViewModel& m) { m.reset(); }, 40, 0, 1},
        {"reset at the minimum still signals", [](ThemedGaugeViewModel& m) { m.reset(); }, 0, 0, 1},
        {"maximum", [](ThemedGaugeViewModel& m) { m.setToMaximum(); }, 40, 100, 1},
        {"range signals per end", [](ThemedGaugeViewModel& m) { m.updateRange(0, 100); }, 40, 40, 2},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        ThemedGaugeViewModel viewModel(ThemedGaugeModel::percent(sample.start));
        // The spy is attached after construction and before the step, so it counts the step's
        // signals alone.
        QSignalSpy changes(&viewModel, &KitViewModel::changed);
        sample.step(viewModel);
        EXPECT_DOUBLE_EQ(viewModel.model().currentValue, sample.expected);
        EXPECT_EQ(changes.count(), sample.signalCount);
    }
    ThemedGaugeViewModel viewModel(ThemedGaugeModel::percent(5));
    QSignalSpy changes(&viewModel, &KitViewModel::changed);
    // Unlike the steps above, replacing the whole model compares first: an equal model is silent
    // and a different one signals once.
    viewModel.setModel(ThemedGaugeModel::percent(5));
    EXPECT_EQ(changes.count(), 0);
    viewModel.setModel(ThemedGaugeModel::percent(6));
    EXPECT_EQ(changes.count(), 1);
}

// Painting must cope with a range whose minimum is above its maximum, in the ring and in both
// linear styles.
TEST(ThemedGaugeWidget, AReversedRangePaintsAndRestylesWithTheTheme) {
    ThemedGaugeViewModel viewModel({50, 100, 0, QStringLiteral("Reversed"), true, {}});
    ThemedGauge gauge(&viewModel, ThemedGaugeTheme::withMinMax());
    const ThemePointer first = ThemedWrapperTests::distinctTheme(QStringLiteral("g1"), 8, 12, 16, {4, 8, 12, 20});
    const ThemePointer second = ThemedWrapperTests::distinctTheme(QStringLiteral("g2"), 3, 6, 30, {2, 5, 9, 20}, 90);
    // The theme is set before the colour is read, so the later comparison is between two known
    // themes.
    setTheme(&gauge, first);
    const QColor before = gauge.look().gaugeColor;
    gauge.resize(gauge.sizeHint());
    // Grabbing renders the widget into a pixmap without showing it, which runs the paint code on
    // the reversed range.
    EXPECT_FALSE(gauge.grab().isNull());
    EXPECT_EQ(gauge.look().fill, 0);
    setTheme(&gauge, second);
    // The model has no bands, so the colour comes from the theme, and the existing widget must
    // pick up the new one.
    EXPECT_NE(gauge.look().gaugeColor, before);
    // The linear styles and the upright bar take the same broken model.
    for (const ThemedGaugeTheme& style : {ThemedGaugeTheme::linearHorizontal(), ThemedGaugeTheme::linearVertical()}) {
        ThemedGauge bar(&viewModel, style);
        bar.resize(bar.sizeHint());
        EXPECT_FALSE(bar.grab().isNull());
    }
}

} // namespace
