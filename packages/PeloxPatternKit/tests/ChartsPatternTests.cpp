// The chart block: what it draws (its draw model, in tables), and the block
// itself: the selection a press picks and keeps, the selection's upkeep when
// samples or kind change, and the dimmed and average marks in painted pixels.
#include "PeloxPatternKit/ChartsPattern.h"
#include "PeloxPatternKit/ChartsPatternModel.h"

#include "ChartKit/Chart.h"
#include "PeloxDesignSystem/DesignLabel.h"
#include "PeloxDesignSystem/DesignTheme.h"
#include "testing/WaitUntil.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace PeloxPatternKit {
namespace {

using PeloxDesignSystem::DesignDensity;
using PeloxDesignSystem::DesignTheme;

// Without the last argument the sample carries no position, which the bar and line kinds here
// don't need.
ChartSample s(std::string id, std::string category, std::string series, double value,
              std::optional<double> at = std::nullopt) {
    return {std::move(id), std::move(category), std::move(series), value, at};
}

// The colour scheme is fixed to light so that colour checks don't follow the desktop's setting.
// The theme is returned by value, so a test can change its copy's palette without affecting
// another test.
DesignTheme lightTheme() {
    return DesignTheme::ovalyn(PeloxComponents::ColorScheme::light);
}

// Runs the draw model on its own, with no widget or window. The value title is fixed to "Sales",
// which is where the "Average sales" annotation checked below gets its wording; the defaults mean
// no selection, regular text size and normal contrast.
ChartsPatternDrawModel modelOf(const std::vector<ChartSample>& samples, ChartKind kind,
                               std::optional<std::string> selection = std::nullopt, bool accessibility = false,
                               bool contrast = false, const DesignTheme& theme = lightTheme()) {
    ChartsPatternInputs inputs;
    inputs.samples = samples;
    inputs.kind = kind;
    inputs.selection = std::move(selection);
    inputs.valueTitle = QStringLiteral("Sales");
    inputs.accessibilityTextSize = accessibility;
    inputs.increasedContrast = contrast;
    return chartsPatternDrawModel(inputs, theme);
}

// Numbers in captions and summaries follow the default locale, so a test that checks their text
// sets one for a block. The destructor puts the old one back even when an ASSERT leaves the test
// early.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }

private:
    // A default-constructed QLocale is a copy of the current default. Members are initialised
    // before the constructor body runs, so this holds the old locale and not the one being set.
    QLocale m_saved;
};

// Having no samples is a state of its own, with the same texts for each kind, and isn't reported
// as invalid data. Invalid data shows a general title, with the validator's own message as its
// text.
TEST(ChartsPatternModelTest, EmptyAndInvalidStatesWithTheirTexts) {
    for (const ChartKind kind : allChartKinds) {
        const auto empty = modelOf({}, kind);
        EXPECT_EQ(empty.state, ChartsPatternDrawModel::State::empty);
        EXPECT_EQ(empty.messageTitle, "No chart data");
        EXPECT_EQ(empty.messageSymbol, "chart.bar");
        EXPECT_EQ(empty.messageText, "Add observations to see this chart.");
    }
    const auto invalid = modelOf({s("a", "Mon", "Sales", std::numeric_limits<double>::quiet_NaN())},
                                 ChartKind::verticalBar);
    EXPECT_EQ(invalid.state, ChartsPatternDrawModel::State::invalid);
    EXPECT_EQ(invalid.messageTitle, "Check chart data");
    EXPECT_EQ(invalid.messageSymbol, "exclamationmark.triangle");
    EXPECT_EQ(invalid.messageText, "Every chart value must be a finite number.");
    // An infinite value fails the check, so there is neither rule nor caption.
    const auto infinite = modelOf({s("a", "Mon", "Sales", 10), s("b", "Tue", "Sales", INFINITY)}, ChartKind::averageBar);
    EXPECT_EQ(infinite.state, ChartsPatternDrawModel::State::invalid);
    EXPECT_FALSE(infinite.average);
    EXPECT_TRUE(infinite.averageCaption.isEmpty());
}

// The expected colours are read from the theme's palette, not written as numbers, so a changed
// palette doesn't break this test, but a kind that reads another palette entry does. Both line
// kinds share the trend list and differ in line width, 6 against 4.
TEST(ChartsPatternModelTest, MarksLegendAndPaletteEntryByKind) {
    const DesignTheme theme = lightTheme();
    const auto& p = theme.chartPalette;
    struct Row {
        ChartKind kind;
        double fill, radius, width;
        bool legend;
        QColor firstColour;
    };
    const Row rows[] = {
        {ChartKind::verticalBar, 0.55, 20, 0, false, p.bar},
        {ChartKind::averageBar, 0.55, 20, 0, false, p.neutral},
        {ChartKind::horizontalBar, 0.5, 20, 0, false, p.horizontalBar},
        {ChartKind::stackedBar, 0.55, 8, 0, true, p.stacked.front()},
        {ChartKind::comparisonBar, 0.75, 20, 0, true, p.comparison.front()},
        {ChartKind::trend, 0, 0, 6, false, p.trend.front()},
        {ChartKind::comparisonTrend, 0, 0, 4, true, p.trend.front()},
        {ChartKind::scatter, 0, 0, 0, false, p.scatter},
    };
    ASSERT_EQ(std::size(rows), allChartKinds.size());
    for (const Row& row : rows) {
        // Adds the kind's raw name to a failure, which the shared loop body would otherwise leave
        // out.
        SCOPED_TRACE(std::string(rawValue(row.kind)));
        const auto marks = ChartsPatternRules::markGeometry(row.kind);
        EXPECT_EQ(marks.bandFill, row.fill);
        EXPECT_EQ(marks.cornerRadius, row.radius);
        EXPECT_EQ(marks.lineWidth, row.width);
        EXPECT_EQ(ChartsPatternRules::showsLegend(row.kind), row.legend);
        EXPECT_EQ(ChartsPatternRules::seriesColors(row.kind, theme, 1).front(), row.firstColour);
    }
    // The size is a computed square root, about 10.95, so it is compared with a tolerance.
    EXPECT_NEAR(ChartsPatternRules::markGeometry(ChartKind::scatter).symbolSize, std::sqrt(120.0), 1e-9);
}

// With two colours and three series, the third series wraps round to the first colour: red, blue,
// red. An empty list has nothing to repeat, so each series takes the accent.
TEST(ChartsPatternModelTest, SeriesColoursRepeatRoundTheListAndFallBackToTheAccent) {
    DesignTheme theme = lightTheme();
    theme.chartPalette.trend = {Qt::red, Qt::blue};
    EXPECT_EQ(ChartsPatternRules::seriesColors(ChartKind::comparisonTrend, theme, 3),
              (QList<QColor>{Qt::red, Qt::blue, Qt::red}));
    theme.chartPalette.comparison.clear();
    theme.accent = Qt::green;
    EXPECT_EQ(ChartsPatternRules::seriesColors(ChartKind::comparisonBar, theme, 2), (QList<QColor>{Qt::green, Qt::green}));
    // The categorical list is not the chart block's.
    theme.chartPalette.categorical = {Qt::yellow};
    EXPECT_EQ(ChartsPatternRules::seriesColors(ChartKind::comparisonBar, theme, 1).front(), Qt::green);
}

// Density chooses between 220 and 250 at regular text size, but the accessibility size gives 320
// for both densities.
TEST(ChartsPatternModelTest, HeightsAndAxisLabelsFollowDensityAndTextSize) {
    struct Row { bool accessibility; DesignDensity density; int height; };
    for (const Row& row : {Row{false, DesignDensity::compact, 220}, Row{false, DesignDensity::comfortable, 250},
                           Row{true, DesignDensity::compact, 320}, Row{true, DesignDensity::comfortable, 320}}) {
        EXPECT_EQ(ChartsPatternRules::chartHeight(row.accessibility, row.density), row.height);
    }
    std::vector<ChartSample> ten;
    for (int i = 0; i < 10; ++i) {
        ten.push_back(s("id" + std::to_string(i), "C" + std::to_string(i), "Sales", i));
    }
    const auto large = modelOf(ten, ChartKind::verticalBar, std::nullopt, true);
    EXPECT_EQ(large.height, 320);
    EXPECT_EQ(large.desiredTickCount, 3);
    // Ten categories at the large text size keep the labels at 0, 4 and 8. The others become empty
    // strings and aren't removed, so the list still has one entry per category and each label
    // stays at its own mark.
    EXPECT_EQ(large.categoryLabels, (QStringList{"C0", "", "", "", "C4", "", "", "", "C8", ""}));
    // Horizontal bars keep each of the ten labels even at the large text size.
    const auto sideways = modelOf(ten, ChartKind::horizontalBar, std::nullopt, true);
    EXPECT_EQ(sideways.categoryLabels.size(), 10);
    EXPECT_FALSE(sideways.categoryLabels.contains(QString()));
    const auto regular = modelOf(ten, ChartKind::verticalBar);
    EXPECT_EQ(regular.desiredTickCount, 5);
    EXPECT_FALSE(regular.categoryLabels.contains(QString()));
    // Two categories are few enough that both keep their labels, so the thinning doesn't apply to
    // a short axis.
    EXPECT_EQ(ChartsPatternRules::labelledCategories(2, true), (std::vector<std::size_t>{0, 1}));
}

// The two calls differ in the contrast flag alone, so the change of colour can't come from the
// kind, the samples or the text size.
TEST(ChartsPatternModelTest, AxisLabelsTurnToTheTextColourWithIncreasedContrast) {
    const DesignTheme theme = lightTheme();
    const std::vector<ChartSample> one = {s("a", "Mon", "Sales", 1)};
    EXPECT_EQ(modelOf(one, ChartKind::trend).axisLabelColor, theme.secondaryText);
    EXPECT_EQ(modelOf(one, ChartKind::trend, std::nullopt, false, true).axisLabelColor, theme.text);
}

// The average is 10 / 2 + 15 / 2 = 12.5. Its digits follow the default locale, giving "12.5" or
// "12,5", while the word before them stays the same. Each locale has its own block, so the first
// is undone before the second is set.
TEST(ChartsPatternModelTest, AverageRuleCaptionAndAnnotation) {
    const std::vector<ChartSample> samples = {s("a", "Mon", "Sales", 10), s("b", "Tue", "Sales", 15)};
    {
        LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto model = modelOf(samples, ChartKind::averageBar);
        ASSERT_TRUE(model.average);
        EXPECT_EQ(*model.average, 12.5);
        EXPECT_EQ(model.averageCaption, "Average: 12.5");
        EXPECT_EQ(model.averageAnnotation, "Average sales");
        EXPECT_EQ(model.averageColor, lightTheme().chartPalette.average);
    }
    {
        LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(modelOf(samples, ChartKind::averageBar).averageCaption, "Average: 12,5");
    }
    // The same samples have no average as plain vertical bars: the rule belongs to the kind, not
    // to the data.
    EXPECT_FALSE(modelOf(samples, ChartKind::verticalBar).average);
}

TEST(ChartsPatternModelTest, SelectionDimsOtherCategoriesAndListsItsValues) {
    LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::vector<ChartSample> stacked = {s("a", "Mon", "Calls", 4),   s("b", "Mon", "Puts", 6.25),
                                              s("c", "Tue", "Calls", 1200), s("d", "Tue", "Puts", 2)};
    const auto none = modelOf(stacked, ChartKind::stackedBar);
    EXPECT_EQ(none.opacities, (std::vector<double>{1, 1, 1, 1}));
    EXPECT_TRUE(none.selectionSummary.isEmpty());

    const auto tuesday = modelOf(stacked, ChartKind::stackedBar, "Tue");
    EXPECT_EQ(tuesday.opacities, (std::vector<double>{0.45, 0.45, 1, 1}));
    EXPECT_EQ(tuesday.selectionSummary, QString::fromUtf8("Calls: 1,200 \u00B7 Puts: 2"));
    EXPECT_EQ(tuesday.selectionAccessibleName, "Tue, selected values");
    EXPECT_EQ(modelOf(stacked, ChartKind::stackedBar, "Mon").selectionSummary, QString::fromUtf8("Calls: 4 \u00B7 Puts: 6.25"));

    // A category no sample has dims everything and lists nothing.
    const auto unknown = modelOf(stacked, ChartKind::stackedBar, "Sun");
    EXPECT_EQ(unknown.opacities, (std::vector<double>(4, 0.45)));
    EXPECT_TRUE(unknown.selectionSummary.isEmpty());
}

// A scatter press resolves to the sample with the nearest position. At 2.0 both A at 1.0 and B at
// 3.0 are 1 away, so the earlier one wins; at -0.2, C counts as 0 and is 0.2 away, against 1.2 for
// A.
TEST(ChartsPatternModelTest, PickedPositionsAndKeysResolveToCategories) {
    const std::vector<ChartSample> points = {s("a", "A", "S", 1, 1.0), s("b", "B", "S", 1, 3.0),
                                             s("c", "C", "S", 1, std::nullopt)};
    EXPECT_EQ(ChartsPatternRules::nearestCategory(points, 2.0), "A");  // a tie goes to the earlier sample
    EXPECT_EQ(ChartsPatternRules::nearestCategory(points, 2.9), "B");
    EXPECT_EQ(ChartsPatternRules::nearestCategory(points, -0.2), "C");  // an absent position counts as 0
    EXPECT_EQ(ChartsPatternRules::nearestCategory({}, 1.0), std::nullopt);

    // On a category axis the key is rounded to an index: 0.3 gives 0 and 1.6 gives 2. Keys that
    // round outside the list, -0.7 to -1 and 2.6 to 3, give no category and aren't pulled back to
    // the nearest end.
    const std::vector<std::string> days = {"Mon", "Tue", "Wed"};
    EXPECT_EQ(ChartsPatternRules::categoryAtKey(days, 0.3), "Mon");
    EXPECT_EQ(ChartsPatternRules::categoryAtKey(days, 1.6), "Wed");
    EXPECT_EQ(ChartsPatternRules::categoryAtKey(days, -0.7), std::nullopt);
    EXPECT_EQ(ChartsPatternRules::categoryAtKey(days, 2.6), std::nullopt);
}

// The block on a host with a known design theme.
class ChartsPatternWidgetTest : public ::testing::Test {
protected:
    // The theme is installed on the host before a block is created under it. A test that changes
    // `theme` afterwards must install it again, as the painting tests do before they call block().
    ChartsPatternWidgetTest() {
        PeloxDesignSystem::installDesignTheme(&host, theme);
        host.resize(480, 360);
    }

    // The host is the parent and so deletes the view; tests must not. The host has no layout, so
    // the view is given its size by hand.
    ChartsPattern* block(std::vector<ChartSample> samples, ChartKind kind,
                         std::optional<std::string> selection = std::nullopt) {
        auto* view = new ChartsPattern(std::move(samples), kind, std::move(selection), QStringLiteral("Sales"), &host);
        view->resize(host.size());
        return view;
    }

    // The chart painted on white at 400 × 220.
    static QImage painted(ChartKit::Chart& chart) {
        // An image has a device pixel ratio of 1 unless it is set, so the pixel counts below don't
        // depend on the screen's scaling.
        QImage image(400, 220, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        chart.paintTo(painter, QRectF(0, 0, 400, 220));
        return image;
    }

    // Allows 3 steps per channel for rounding in blending, and ignores alpha. Colours to be told
    // apart must therefore differ by more than 3 in at least one channel.
    static bool near(QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
               std::abs(a.blue() - b.blue()) <= 3;
    }

    // Pixels of `colour` in the columns [from, to).
    static int count(const QImage& image, const QColor& colour, int from, int to) {
        // Counts matching pixels over the full height, wherever they come from, so a test needs a
        // colour that other parts of the chart don't use. `to` must not exceed the image's width.
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = from; x < to; ++x) {
                n += near(image.pixelColor(x, y), colour) ? 1 : 0;
            }
        }
        return n;
    }

    // Works out what a translucent colour looks like over the white background. At opacity 0.45,
    // (20, 90, 200) becomes (149, 181, 230): for red, 20 × 0.45 + 255 × 0.55 = 149.25, rounded to
    // 149.
    static QColor onWhite(QColor colour, double opacity) {
        const auto mix = [&](int c) { return static_cast<int>(std::lround(c * opacity + 255 * (1 - opacity))); };
        return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
    }

    DesignTheme theme = lightTheme();
    QWidget host;
};

// One view is taken through the empty, invalid and valid states, so this also checks that
// setSamples replaces what the previous state showed. The second set is invalid because bars with
// average take a single series and these samples name two.
TEST_F(ChartsPatternWidgetTest, StatesShowTheirMessagesAndTheChartItsFixedHeight) {
    auto* view = block({}, ChartKind::averageBar);
    EXPECT_EQ(view->accessibleName(), "Bars with average");
    EXPECT_EQ(view->message(), "No chart data");
    // There is no chart object while a message is shown, so callers have to check for null before
    // using it.
    EXPECT_EQ(view->chart(), nullptr);
    view->setSamples({s("a", "Mon", "Sales", 1), s("b", "Tue", "Returns", 2)});
    EXPECT_EQ(view->message(), "Check chart data");
    view->setSamples({s("a", "Mon", "Sales", 10), s("b", "Tue", "Sales", 15)});
    EXPECT_TRUE(view->message().isEmpty());
    ASSERT_NE(view->chart(), nullptr);
    EXPECT_EQ(view->chart()->objectName(), "chart-plot");
    EXPECT_EQ(view->chart()->accessibleName(), "Bars with average");
    EXPECT_EQ(view->chart()->height(), theme.density == DesignDensity::compact ? 220 : 250);
    auto* caption = view->findChild<PeloxDesignSystem::DesignLabel*>(QStringLiteral("chart-average"));
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->isHidden());
    // Only the start is compared, because the number after it is written in the machine's own
    // locale.
    EXPECT_TRUE(caption->text().startsWith("Average: "));
    EXPECT_EQ(caption->textColor(), theme.secondaryText);
}

// Two equal bars put Monday in the left 200 columns and Tuesday in the right 200, so each half can
// be counted by itself. The bar colour is set here so that its full and dimmed forms lie far
// apart, red 20 against about 149, well beyond the matching tolerance.
TEST_F(ChartsPatternWidgetTest, SelectionDimsTheOtherBarsInThePaintedChart) {
    theme.chartPalette.bar = QColor(20, 90, 200);
    PeloxDesignSystem::installDesignTheme(&host, theme);
    auto* view = block({s("a", "Mon", "Sales", 10), s("b", "Tue", "Sales", 10)}, ChartKind::verticalBar, "Mon");
    ASSERT_NE(view->chart(), nullptr);
    const QImage image = painted(*view->chart());
    const QColor full = theme.chartPalette.bar;
    const QColor dimmed = onWhite(full, dimmedMarkOpacity);
    // Bars fill thousands of pixels; a full bar's smoothed edge may match
    // the dimmed colour at a few.
    constexpr int edge = 40;
    EXPECT_GT(count(image, full, 0, 200), 2000);
    EXPECT_EQ(count(image, full, 200, 400), 0);
    EXPECT_GT(count(image, dimmed, 200, 400), 2000);
    EXPECT_LT(count(image, dimmed, 0, 200), edge);

    view->setSelection(std::nullopt);
    // Lets any posted update run before the chart is painted again.
    QCoreApplication::processEvents();
    const QImage plain = painted(*view->chart());
    EXPECT_GT(count(plain, full, 200, 400), 2000);
    // Now both bars are full and the whole width is counted, so the allowance for smoothed edges
    // is doubled to 80.
    EXPECT_LT(count(plain, dimmed, 0, 400), 2 * edge);
}

// The rule is red and the bars grey, so a red match can't come from a bar. The threshold of 500
// stands for two rows of 250 columns, which leaves part of the 400-pixel width for the axis.
TEST_F(ChartsPatternWidgetTest, AverageRuleDrawsInThePalettesAverageColour) {
    theme.chartPalette.average = QColor(230, 40, 40);
    theme.chartPalette.neutral = QColor(120, 120, 120);
    PeloxDesignSystem::installDesignTheme(&host, theme);
    auto* view = block({s("a", "Mon", "Sales", 10), s("b", "Tue", "Sales", 15)}, ChartKind::averageBar);
    const QImage image = painted(*view->chart());
    // A solid rule three pixels thick across the plot: at least two rows of
    // it fully covered whatever its sub-pixel position.
    EXPECT_GT(count(image, theme.chartPalette.average, 0, 400), 2 * 250);
}

// Pointer positions mean something only once the plot has its real size, so this test shows the
// host and waits for the layout before it presses. With three equal bands, the middle of the plot
// falls in the second, Tue, and a tenth of the width in the first, Mon.
TEST_F(ChartsPatternWidgetTest, PressPicksTheCategoryUnderThePointerAndReleaseKeepsIt) {
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    auto* view = block({s("a", "Mon", "Sales", 10), s("b", "Tue", "Sales", 12), s("c", "Wed", "Sales", 8)},
                       ChartKind::verticalBar);
    view->show();
    QSignalSpy changes(view, &ChartsPattern::selectionChanged);
    // This is the drawing area inside the chart; the chart itself has the similar name
    // "chart-plot". Mouse events go to the inner widget, and their points are in its coordinates.
    auto* plot = view->chart()->findChild<QWidget*>(QStringLiteral("chartPlot"));
    ASSERT_NE(plot, nullptr);
    ASSERT_TRUE(Testing::waitUntil([&] { return plot->width() > 100; }));
    view->chart()->keyAxisRange();  // lays the chart out
    QCoreApplication::processEvents();
    const int y = plot->height() / 2;
    QTest::mousePress(plot, Qt::LeftButton, {}, QPoint(plot->width() / 2, y));
    EXPECT_EQ(view->selection(), "Tue");
    QTest::mouseMove(plot, QPoint(plot->width() / 10, y));
    EXPECT_EQ(view->selection(), "Mon");
    QTest::mouseRelease(plot, Qt::LeftButton, {}, QPoint(plot->width() / 10, y));
    EXPECT_EQ(view->selection(), "Mon");
    // One change for the press and one for the drag; the release keeps the category already chosen
    // and adds no third signal.
    EXPECT_EQ(changes.count(), 2);
    auto* summary = view->findChild<PeloxDesignSystem::DesignLabel*>(QStringLiteral("chart-selection"));
    ASSERT_NE(summary, nullptr);
    EXPECT_FALSE(summary->isHidden());
    EXPECT_EQ(summary->accessibleName(), "Mon, selected values");
}

// Follows one selection through a change of kind and then of samples. Each step depends on the
// state left by the one before, so the order of the calls matters.
TEST_F(ChartsPatternWidgetTest, NewSamplesOrKindKeepOnlyASelectionTheyStillHave) {
    auto* view = block({s("a", "Mon", "Sales", 1, 1.0), s("b", "Tue", "Sales", 2, 4.0)}, ChartKind::scatter);
    QSignalSpy changes(view, &ChartsPattern::selectionChanged);
    auto* plot = view->chart();
    ASSERT_NE(plot, nullptr);
    // Stands in for a pointer press by sending the chart's own signal. Position 3.2 is 0.8 from
    // Tue at 4.0 and 2.2 from Mon at 1.0, so Tue is chosen, while the position is kept as picked
    // and not moved to 4.0.
    emit plot->keySelected(3.2);
    EXPECT_EQ(view->scatterSelection(), 3.2);
    EXPECT_EQ(view->selection(), "Tue");

    // Another kind forgets the scatter position and keeps a category that still exists.
    view->setKind(ChartKind::verticalBar);
    EXPECT_EQ(view->scatterSelection(), std::nullopt);
    EXPECT_EQ(view->selection(), "Tue");

    // Samples without the category clear it and the summary goes.
    view->setSamples({s("c", "Wed", "Sales", 3)});
    EXPECT_EQ(view->selection(), std::nullopt);
    // The pick and the clearing each signalled once; the change of kind kept "Tue" and so
    // signalled nothing.
    EXPECT_EQ(changes.count(), 2);
    auto* summary = view->findChild<PeloxDesignSystem::DesignLabel*>(QStringLiteral("chart-selection"));
    EXPECT_TRUE(summary->isHidden());

    // A category set by the caller that no sample has stays until the data change.
    view->setSelection("Sun");
    EXPECT_EQ(view->selection(), "Sun");
    EXPECT_TRUE(view->drawModel().selectionSummary.isEmpty());
    view->setSamples({s("c", "Wed", "Sales", 4)});
    EXPECT_EQ(view->selection(), std::nullopt);
}

} // namespace
} // namespace PeloxPatternKit
