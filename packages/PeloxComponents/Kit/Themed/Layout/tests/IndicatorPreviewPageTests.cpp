// The rows of the further-page test for the activity indicator, gauge,
// loading spinner and progress view pages: captions in case order, labels,
// colour bands and percentages.
#include "PeloxComponents/Kit/Themed/Gauges/ThemedGauge.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedActivityIndicator.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedLoadingSpinner.h"
#include "PeloxComponents/Kit/Themed/Indicators/ThemedProgressView.h"
#include "PeloxComponents/Kit/Themed/Layout/tests/PreviewPageTestSupport.h"
#include "PeloxComponents/Theme/CurrentTheme.h"

#include <gtest/gtest.h>

namespace PreviewPageTests {

namespace {

// Supplies one row per indicator page: the page's id, its expected headline and a check on the
// built page. The rows are only data here; the test in LayoutPreviewPageTests.cpp joins them to
// its own, finds the row for a page by id and calls the check after the page has been shown, once
// under each of two themes. A check therefore may read laid-out sizes, but must not expect a
// colour that belongs to one theme. This list serves the gauge and progress variants, which show
// the same six names.
const QStringList sixVariants{QStringLiteral("Primary"), QStringLiteral("Secondary"), QStringLiteral("Accent"),
                              QStringLiteral("Success"), QStringLiteral("Warning"),   QStringLiteral("Error")};

} // namespace

// The table is built on the first call and kept, so callers get a reference to one list and must
// copy it to add rows.
const std::vector<PageCase>& indicatorPageCases() {
    static const std::vector<PageCase> cases = {
    {"themed-activity-indicator.variants", "Activity Indicator Variants",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedActivityIndicator>(page).size(), 4);
         // The texts are compared as a whole list, so a caption that is missing, added or out of
         // order fails.
         EXPECT_EQ(pageTexts(page), (QStringList{"Primary", "Secondary", "Accent", "Subtle"}));
     }},
    {"themed-activity-indicator.sizes", "",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedActivityIndicator>(page).size(), 3);
         EXPECT_EQ(pageTexts(page), (QStringList{"Small", "Medium", "Large"}));
     }},
    {"themed-activity-indicator.label-positions", "Label Positions",
     [](const QWidget& page) {
         const QList<ThemedActivityIndicator*> indicators = pageSamples<ThemedActivityIndicator>(page);
         // The size is asserted before any indexing. In a lambda, ASSERT leaves only the lambda,
         // so the caller goes on to the remaining pages.
         ASSERT_EQ(indicators.size(), 4);
         using Position = ThemedActivityIndicatorModel::LabelPosition;
         // Index by index, the indicator must carry the position listed here. All four share one
         // label, so only the position tells them apart.
         const Position order[] = {Position::leading, Position::trailing, Position::top, Position::bottom};
         for (int index = 0; index < 4; ++index) {
             EXPECT_EQ(indicators[index]->viewModel()->model().position, order[index]);
             EXPECT_EQ(indicators[index]->viewModel()->model().label, QStringLiteral("Loading"));
         }
     }},
    {"themed-activity-indicator.labels", "With Labels",
     [](const QWidget& page) { EXPECT_EQ(pageSamples<ThemedActivityIndicator>(page).size(), 4); }},
    {"themed-gauge.variants", "Gauge Variants",
     [](const QWidget& page) {
         // The gauges' own titles and the texts found on the page must both give the six names in
         // the same order.
         EXPECT_EQ(gaugeTitles(page), sixVariants);
         EXPECT_EQ(pageTexts(page), sixVariants);
     }},
    {"themed-gauge.sizes", "",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedGauge>(page).size(), 3);
         EXPECT_EQ(pageTexts(page), (QStringList{"Small", "Medium", "Large"}));
     }},
    {"themed-gauge.styles", "Gauge Styles",
     [](const QWidget& page) {
         EXPECT_EQ(gaugeTitles(page), (QStringList{"Circular", "Linear Horizontal", "Linear Vertical"}));
         const QList<ThemedGauge*> gauges = pageSamples<ThemedGauge>(page);
         ASSERT_EQ(gauges.size(), 3);
         EXPECT_EQ(gauges[2]->gaugeTheme().style, ThemedGaugeTheme::Style::linearVertical);
         // The width is that of the laid-out widget, so this relies on the page having been sized
         // and shown before the check.
         EXPECT_GE(gauges[2]->width(), 100);
     }},
    {"themed-gauge.color-ranges", "With Color Ranges",
     [](const QWidget& page) {
         const QList<ThemedGauge*> gauges = pageSamples<ThemedGauge>(page);
         ASSERT_EQ(gauges.size(), 3);
         using Band = ThemedGaugeModel::ColorVariant;
         // The three gauges run from the error band through warning to success. The expected
         // colour is resolved from the gauge's own theme, which lets the same row hold under both
         // themes.
         const Band bands[] = {Band::error, Band::warning, Band::success};
         for (int index = 0; index < 3; ++index) {
             const ThemedGaugeLook look = gauges[index]->look();
             EXPECT_EQ(look.gaugeColor, themedGaugeBandColor(bands[index], resolvedTheme(gauges[index])));
             // These gauges show no title row but keep the row at the end.
             EXPECT_FALSE(look.showsTitleRow);
             EXPECT_TRUE(look.showsEndRow);
         }
     }},
    {"themed-loading-spinner.variants", "Loading Spinner Variants",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedLoadingSpinner>(page).size(), 5);
         EXPECT_EQ(pageTexts(page), (QStringList{"Primary", "Secondary", "Accent", "Gradient", "Rainbow"}));
     }},
    {"themed-loading-spinner.sizes", "",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedLoadingSpinner>(page).size(), 4);
         EXPECT_EQ(pageTexts(page).last(), QStringLiteral("Extra Large"));
     }},
    {"themed-loading-spinner.styles", "Loading Spinner Styles",
     [](const QWidget& page) { EXPECT_EQ(pageTexts(page), (QStringList{"Dots", "Circle", "Bars"})); }},
    {"themed-loading-spinner.special-effects", "Special Effects",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedLoadingSpinner>(page).size(), 3);
         EXPECT_EQ(pageTexts(page), (QStringList{"Rainbow Dots", "Gradient Circle", "Large Bars"}));
     }},
    {"themed-loading-spinner.labels", "With Labels",
     [](const QWidget& page) {
         QStringList labels;
         for (const ThemedLoadingSpinner* spinner : pageSamples<ThemedLoadingSpinner>(page)) {
             // A spinner without a label adds an empty string instead of being skipped, so the
             // comparison fails at its place in the list.
             labels.append(spinner->viewModel()->model().label.value_or(QString()));
         }
         EXPECT_EQ(labels, (QStringList{"Loading data...", "Processing request...", "Syncing files..."}));
     }},
    {"themed-progress-view.variants", "Progress View Variants",
     [](const QWidget& page) {
         EXPECT_EQ(pageSamples<ThemedProgressView>(page).size(), 6);
         EXPECT_EQ(pageTexts(page), sixVariants);
     }},
    {"themed-progress-view.sizes", "Progress View Sizes",
     [](const QWidget& page) { EXPECT_EQ(pageSamples<ThemedProgressView>(page).size(), 3); }},
    {"themed-progress-view.styles", "Progress View Styles",
     [](const QWidget& page) {
         const QList<ThemedProgressView*> views = pageSamples<ThemedProgressView>(page);
         ASSERT_EQ(views.size(), 3);
         // The third style has no known progress: besides the flag, the model must hold no value
         // at all, not a value of 0.
         EXPECT_TRUE(views[2]->viewModel()->model().isIndeterminate);
         EXPECT_FALSE(views[2]->viewModel()->model().value.has_value());
     }},
    {"themed-progress-view.percentages", "With Percentage",
     [](const QWidget& page) {
         QList<qint64> shown;
         for (const ThemedProgressView* view : pageSamples<ThemedProgressView>(page)) {
             // -1 marks a view without a percentage. It cannot be mistaken for the expected 25 or
             // 75, so a missing value fails the comparison.
             shown.append(view->viewModel()->model().percentage().value_or(-1));
         }
         EXPECT_EQ(shown, (QList<qint64>{25, 75}));
     }},
    };
    return cases;
}

} // namespace PreviewPageTests
