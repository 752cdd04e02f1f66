/*
 * Turns a fixed list of plot names into widgets and lays them out in a scrolling grid three
 * columns wide. The constructor walks galleryPlotNames, passes each name to makeGalleryPlot and
 * places the result, giving two wide plots a row of their own. The names tie the list to the
 * factory: one added to the list needs a branch in the factory too, because the constructor uses
 * the returned widget straight away.
 */
#include "ChartComponents/Views/Gallery/PlotsGallery.h"

#include <QGridLayout>

#include "ChartComponents/Views/Gallery/DonutAndCards.h"
#include "ChartComponents/Views/Gallery/FunctionPlots.h"
#include "ChartComponents/Views/Gallery/GaugeViews.h"
#include "PeloxComponents/Theme/ScrollContentSize.h"

namespace ChartComponents {

// The order here is the order in the grid, filled row by row.
QStringList galleryPlotNames() {
    return {QStringLiteral("decision-boundary"), QStringLiteral("parametric"),      QStringLiteral("limited-domain"),
            QStringLiteral("no-value"),          QStringLiteral("two-functions"),   QStringLiteral("interactive-sine"),
            QStringLiteral("domain-scores"),     QStringLiteral("donut"),           QStringLiteral("ring"),
            QStringLiteral("ring-percent"),      QStringLiteral("sales"),           QStringLiteral("comparison-gauge"),
            QStringLiteral("comparison-demo")};
}

// Names are compared exactly, including case, and an unknown one gives nullptr. With a null parent
// the caller owns the new widget.
QWidget* makeGalleryPlot(const QString& name, QWidget* parent) {
    const auto& style = ChartStyle::defaultStyle();
    if (name == QLatin1String("decision-boundary")) return new DecisionBoundaryPlot(DecisionBoundaryPlotData::preview(), style, parent);
    if (name == QLatin1String("parametric")) return new FunctionPlot(FunctionPlotKind::parametric, style, parent);
    if (name == QLatin1String("limited-domain")) return new FunctionPlot(FunctionPlotKind::limitedDomain, style, parent);
    if (name == QLatin1String("no-value")) return new FunctionPlot(FunctionPlotKind::noValueBelowZero, style, parent);
    if (name == QLatin1String("two-functions")) return new FunctionPlot(FunctionPlotKind::twoFunctions, style, parent);
    if (name == QLatin1String("interactive-sine")) return new InteractiveFunctionPlot(style, parent);
    if (name == QLatin1String("domain-scores")) {
        return new DomainScoreGridView(DomainScoreCardData::previewCollection(), 2, style, parent);
    }
    if (name == QLatin1String("donut")) return new InteractiveDonutChart(InteractiveDonutChartData::preview(), style, true, parent);
    if (name == QLatin1String("ring")) return new RingChartView(RingChartData::preview(), style, true, parent);
    if (name == QLatin1String("ring-percent")) return new RingPercentView(RingPercentData::preview(), style, true, parent);
    if (name == QLatin1String("sales")) return new SalesBarChart(SalesBarChart::preview(), style, true, parent);
    if (name == QLatin1String("comparison-gauge")) {
        return new StudentComparisonGauge(StudentComparisonData::preview(), style, true, parent);
    }
    if (name == QLatin1String("comparison-demo")) return new StudentComparisonChartDemo(parent);
    return nullptr;
}

PlotsGallery::PlotsGallery(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("plotsGallery"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setSpacing(16);
    grid->setContentsMargins(16, 16, 16, 16);
    const QStringList names = galleryPlotNames();
    int row = 0, column = 0;
    for (const QString& name : names) {
        QWidget* plot = makeGalleryPlot(name, page);
        // Raises the minimum height to 260 but keeps a larger one the plot has set itself.
        plot->setMinimumHeight(std::max(plot->minimumHeight(), 260));
        const bool wide = name == QLatin1String("domain-scores") || name == QLatin1String("comparison-demo");
        // A wide plot needs all three columns, so a partly filled row is closed first. After sales
        // and comparison-gauge the column is 2, so comparison-demo starts the next row and leaves
        // one cell empty.
        if (wide && column != 0) {
            ++row;
            column = 0;
        }
        grid->addWidget(plot, row, column, 1, wide ? 3 : 1);
        column += wide ? 3 : 1;
        if (column >= 3) {
            ++row;
            column = 0;
        }
    }
    // Set after the page has its layout and plots, as QScrollArea expects; the scroll area then
    // owns the page.
    setWidget(page);
    setMinimumSize(1000, 640);
}

QSize PlotsGallery::sizeHint() const {
    return PeloxComponents::scrollContentSizeHint(*this);
}

} // namespace ChartComponents

#include "moc_PlotsGallery.cpp"
