// The equity chart's value axis, read off the chart's plot.
#include "Corvak/AutoResearch/AutoResearchEquityChart.h"

#include "ChartKit/Chart.h"
#include "ChartKit/tests/PlotProbe.h"
#include "testing/DefaultLocale.h"

#include <gtest/gtest.h>

namespace {

// The amounts are US dollars: a locale whose currency is the euro still
// labels the axis with "$", in its own separators.
TEST(AutoResearchEquityChartTest, TheValueAxisLabelsDollarsInALocaleOfAnotherCurrency) {
    AutoResearchKit::AutoResearchTrade loss;
    loss.pnl = -1500;
    AutoResearchKit::AutoResearchTrade gain;
    gain.pnl = 4000;
    QStringList labels;
    {
        const Testing::DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
        Corvak::AutoResearchEquityChart chart({loss, gain});
        chart.resize(600, 320);
        auto* chartView = chart.findChild<ChartKit::Chart*>(QStringLiteral("autoResearchEquityPlot"));
        ASSERT_TRUE(chartView);
        ASSERT_TRUE(ChartKitTests::PlotProbe::plot(*chartView));
        ChartKitTests::PlotProbe::replot(*chartView);
        labels = ChartKitTests::PlotProbe::yTickLabels(*chartView); // the value axis, on the leading side
    }
    ASSERT_FALSE(labels.isEmpty());
    for (const auto& label : labels) {
        EXPECT_TRUE(label.endsWith(QStringLiteral("\u00A0$"))) << label.toStdString();
    }
    EXPECT_TRUE(labels.contains(QStringLiteral("-1.000\u00A0$")) || labels.contains(QStringLiteral("2.000\u00A0$")))
        << labels.join(u' ').toStdString();
}

} // namespace
