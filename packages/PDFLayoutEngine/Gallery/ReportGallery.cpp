// The report gallery pages: the five report charts as the application shows
// them (in the current theme), and a sample report's first three pages
// (paper in either theme), laid out and replayed by the same code that
// writes the PDF.
#include "PDFLayoutEngine/Gallery/ReportGallery.h"


#include "ChartComponents/Views/ReportChartPainters.h"
#include "ChartComponents/Views/ReportChartView.h"
#include "PDFLayoutEngine/Rendering/BasicSections.h"
#include "PDFLayoutEngine/Rendering/ChartSection.h"
#include "PDFLayoutEngine/Rendering/ReportPDFGenerator.h"
#include "PDFLayoutEngine/Rendering/VectorCardList.h"
#include "PDFLayoutEngine/Rendering/VectorCheckList.h"
#include "PDFLayoutEngine/Rendering/VectorComparisonBars.h"
#include "PDFLayoutEngine/Rendering/VectorGauge.h"
#include "PDFLayoutEngine/Rendering/VectorHeatmap.h"
#include "PDFLayoutEngine/Rendering/VectorHierarchy.h"
#include "PDFLayoutEngine/Rendering/VectorMetricCards.h"
#include "PDFLayoutEngine/Rendering/VectorProgressBars.h"
#include "PDFLayoutEngine/Rendering/VectorSignatureBlock.h"
#include "PDFLayoutEngine/Rendering/VectorStatusFlow.h"
#include "PDFLayoutEngine/Rendering/VectorTable.h"
#include "PDFLayoutEngine/Rendering/VectorText.h"
#include "PDFLayoutEngine/Rendering/VectorTimeline.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QGridLayout>
#include <QPainter>


namespace PDFLayoutEngine {

namespace {

using namespace ChartComponents;

// The charts carry what a run report of a short-dated options strategy shows:
// cumulative P&L of two variants over ten sessions, P&L by underlying, trades
// by exit reason, the spread of daily P&L per month and the run's score.
LineChartData equityLine() {
    LineChartData data;
    data.title = "Cumulative P&L";
    data.subtitle = "Breakout against the VWAP-filtered variant";
    const double baseline[] = {0, 180, 95, 310, 420, 365, 590, 540, 760, 905};
    const double variant[] = {0, 140, 210, 260, 410, 480, 455, 620, 700, 810};
    LineSeriesData first{"Breakout", {}, std::nullopt};
    LineSeriesData second{"VWAP filter", {}, std::nullopt};
    for (int session = 0; session < 10; ++session) {
        first.dataPoints.push_back({double(session + 1), baseline[session], std::nullopt});
        second.dataPoints.push_back({double(session + 1), variant[session], std::nullopt});
    }
    data.series = {first, second};
    data.showYAxis = true;
    data.lineWidth = 2.5;
    data.symbolSize = 40;
    data.interpolationMethod = InterpolationMethod::monotone;
    data.valueFormat = "$%.0f";
    return data;
}

HorizontalBarChartData pnlBySymbol() {
    HorizontalBarChartData data;
    data.title = "P&L by underlying";
    data.subtitle = "136 round trips";
    data.items = {{"SPY", 2140, {}}, {"QQQ", 1210, {}}, {"NVDA", 640, {}}, {"TSLA", 380, {}}, {"AAPL", 220, {}}, {"IWM", 95, {}}};
    data.highlightFirst = true;
    data.valueFormat = "$%.0f";
    return data;
}

DonutChartData exitReasons() {
    DonutChartData data;
    data.title = "Exits";
    data.segments = {{"Profit target", 58, {}}, {"Stop loss", 39, {}}, {"Time stop", 24, {}}, {"End of day", 15, {}}};
    data.valueFormat = "%.0f trades";
    return data;
}

RangeBarChartData dailyPnlRanges() {
    RangeBarChartData data;
    data.title = "Daily P&L by month ($)";
    data.subtitle = "Worst and best session, average marked";
    data.items = {{"Jul", -310, 420, 38, {}}, {"Aug", -260, 515, 61, {}}, {"Sep", -480, 380, -12, {}},
                  {"Oct", -220, 610, 84, {}}, {"Nov", -350, 455, 27, {}}, {"Dec", -190, 390, 52, {}}};
    data.showGlobalAverage = true;
    data.valueFormat = "%.0f";
    return data;
}

PerformanceLevelBarData strategyScore() {
    return PerformanceLevelBarData::make(74, 0, 100,
                                         {{"Unproven", 1, 0, 39, "#4D6E85"},
                                          {"Weak", 2, 40, 54, "#FC473F"},
                                          {"Fair", 3, 55, 69, "#F7C002"},
                                          {"Good", 4, 70, 84, "#0071BC"},
                                          {"Strong", 5, 85, 100, "#009391"}},
                                         true, true, 5);
}


// The sample report: every vector section and a chart section of each kind.
std::vector<std::shared_ptr<const PDFSection>> sampleReport() {
    const QColor blue(0, 122, 255), green(40, 205, 65), orange(255, 149, 0), red(255, 59, 48), teal(0, 147, 145);
    std::vector<std::shared_ptr<const PDFSection>> s;
    s.push_back(std::make_shared<GenericHeaderSection>(QStringLiteral("Corvak"), QStringLiteral("SPY 0DTE breakout – run 42"),
                                                       QStringLiteral("algorithm_studio.py backtest --symbol SPY")));
    s.push_back(std::make_shared<VectorMetricCards>(
        "metrics", std::nullopt,
        std::vector<MetricCardData>{{QStringLiteral("Net P&L"), QStringLiteral("$4,210"), QStringLiteral("after fees"), green},
                                    {QStringLiteral("Win rate"), QStringLiteral("61%"), QStringLiteral("83 of 136"), blue},
                                    {QStringLiteral("Max drawdown"), QStringLiteral("-7.4%"), QStringLiteral("Mar 12"), red}},
        70, 12));
    s.push_back(std::make_shared<DualChartSection>("trend", QStringLiteral("Trend and outcomes"), std::nullopt, 280, 16,
                                                   reportChart(equityLine()), reportChart(exitReasons())));
    s.push_back(std::make_shared<ChartSection>("symbols", QStringLiteral("By underlying"), std::nullopt, 260,
                                               reportChart(pnlBySymbol())));
    s.push_back(std::make_shared<ChartSection>("ranges", QStringLiteral("Daily ranges"), std::nullopt, 300,
                                               reportChart(dailyPnlRanges())));
    s.push_back(std::make_shared<ChartSection>("level", QStringLiteral("Performance level"), std::nullopt, 150,
                                               reportChart(strategyScore())));
    std::vector<std::vector<TableCell>> rows;
    const char* symbols[] = {"SPY 0DTE 512C", "SPY 0DTE 508P", "QQQ 0DTE 441C", "SPY 1DTE 515C", "IWM 0DTE 201P", "SPY 0DTE 510C"};
    const double pnl[] = {120.0, -83.5, 46.4, -9.1, 28.8, -65.5};
    for (int i = 0; i < 6; ++i) {
        const bool win = pnl[i] > 0;
        rows.push_back({TableCell::plain(QString::fromLatin1(symbols[i])), TableCell::bold(QString::number(pnl[i], 'f', 1), win ? green : red),
                        TableCell::badgeCell(win ? QStringLiteral("WIN") : QStringLiteral("LOSS"), win ? green : red)});
    }
    s.push_back(std::make_shared<VectorTable>(
        "trades", QStringLiteral("Trades"), std::nullopt,
        std::vector<TableColumn>{{QStringLiteral("Contract"), 0.5, Qt::AlignLeft}, {QStringLiteral("P&L"), 0.25, Qt::AlignRight},
                                 {QStringLiteral("Result"), 0.25, Qt::AlignHCenter}},
        rows));
    s.push_back(std::make_shared<VectorProgressBars>(
        "progress", QStringLiteral("Targets"), std::nullopt,
        std::vector<ProgressBarData>{{QStringLiteral("Profit target"), 72.6, green, true},
                                     {QStringLiteral("Trade budget"), 45, blue, true},
                                     {QStringLiteral("Loss limit used"), 18, red, true}}));
    s.push_back(std::make_shared<VectorGauge>(
        "gauges", QStringLiteral("Risk gauges"), std::nullopt,
        std::vector<GaugeData>{{62, 0, 100, QStringLiteral("Sharpe x 20"), std::nullopt, blue,
                                std::vector<GaugeData::GaugeZone>{{0, 30, red}, {30, 70, orange}, {70, 100, green}}},
                               {0.84, 0, 1, QStringLiteral("Fill quality"), QStringLiteral("0.84"), teal, std::nullopt},
                               {35, 0, 50, QStringLiteral("Open risk %"), std::nullopt, orange, std::nullopt}},
        110, 24));
    s.push_back(std::make_shared<VectorCardList>(
        "cards", QStringLiteral("Experiments"), std::nullopt,
        std::vector<CardData>{{QStringLiteral("Opening-range breakout"), QStringLiteral("VWAP filter on"), 82.0, CardData::StatusBadge{QStringLiteral("KEEP"), green}},
                              {QStringLiteral("Late-day fade"), QStringLiteral("needs more sessions"), 41.0, CardData::StatusBadge{QStringLiteral("RETRY"), orange}},
                              {QStringLiteral("Gap and go"), std::nullopt, std::nullopt, std::nullopt}}));
    s.push_back(std::make_shared<VectorCheckList>(
        "checks", QStringLiteral("Run checks"), std::nullopt,
        std::vector<CheckListItem>{{QStringLiteral("Candles complete for every session"), true},
                                   {QStringLiteral("No look-ahead in indicators"), true},
                                   {QStringLiteral("Fees applied to every fill"), false}},
        20, QColor(246, 246, 248)));
    s.push_back(std::make_shared<VectorTimeline>(
        "timeline", QStringLiteral("Milestones"), std::nullopt,
        std::vector<TimelineEvent>{{QStringLiteral("Jan 6"), QStringLiteral("Idea"), QStringLiteral("logged"), TimelineEvent::EventStatus::completed, {}},
                                   {QStringLiteral("Feb 3"), QStringLiteral("Back-test"), QStringLiteral("5 years"), TimelineEvent::EventStatus::completed, {}},
                                   {QStringLiteral("Mar 2"), QStringLiteral("Paper"), QStringLiteral("live sim"), TimelineEvent::EventStatus::current, {}},
                                   {QStringLiteral("Apr 1"), QStringLiteral("Review"), std::nullopt, TimelineEvent::EventStatus::upcoming, {}},
                                   {QStringLiteral("Mar 20"), QStringLiteral("Report"), QStringLiteral("late"), TimelineEvent::EventStatus::overdue, {}}},
        16));
    s.push_back(std::make_shared<VectorHeatmap>(
        "heatmap", QStringLiteral("Win rate by hour"), std::nullopt,
        QStringList{QStringLiteral("Monday"), QStringLiteral("Wednesday"), QStringLiteral("Friday")},
        QStringList{QStringLiteral("9:30"), QStringLiteral("10:30"), QStringLiteral("11:30"), QStringLiteral("13:00"), QStringLiteral("14:30"), QStringLiteral("15:30")},
        std::vector<std::vector<HeatmapCell>>{{{0.72, {}}, {0.61, {}}, {0.44, {}}, {0.38, {}}, {0.55, {}}, {0.67, {}}},
                                              {{0.81, {}}, {0.52, {}}, {0.47, {}}, {0.29, {}}, {0.5, {}}, {0.7, {}}},
                                              {{0.66, {}}, {0.58, {}}, {0.35, {}}, {0.4, QStringLiteral("n/a")}, {0.62, {}}, {0.9, {}}}},
        VectorHeatmap::ColorScale::greenRed(), 26, true));
    s.push_back(std::make_shared<VectorComparisonBars>(
        "comparison", QStringLiteral("Baseline against variant"), std::nullopt,
        std::vector<ComparisonData>{{QStringLiteral("Win rate"), 54, 61, QStringLiteral("Baseline"), QStringLiteral("Variant"), blue, teal},
                                    {QStringLiteral("Profit factor"), 38, 47, {}, {}, blue, teal},
                                    {QStringLiteral("Exposure"), 71, 58, {}, {}, blue, teal}},
        30, true));
    s.push_back(std::make_shared<VectorHierarchy>(
        "hierarchy", QStringLiteral("P&L by strategy"), std::nullopt,
        std::vector<HierarchyItem>{{QStringLiteral("Breakout acceptance"), QStringLiteral("$3,120"), green,
                                    {{QStringLiteral("Calls"), QStringLiteral("$2,410"), {}, {}}, {QStringLiteral("Puts"), QStringLiteral("$710"), {}, {}}}},
                                   {QStringLiteral("Mean reversion"), QStringLiteral("$1,090"), std::nullopt,
                                    {{QStringLiteral("MRI zone 1"), QStringLiteral("$1,250"), {}, {{QStringLiteral("Mornings"), QStringLiteral("$900"), {}, {}}}},
                                     {QStringLiteral("MRI zone 2"), QStringLiteral("-$160"), red, {}}}}},
        20, 22));
    s.push_back(std::make_shared<VectorStatusFlow>(
        "flow", QStringLiteral("Pipeline"), std::nullopt,
        std::vector<StatusStep>{{QStringLiteral("Fetch candles"), StatusStep::StepStatus::completed, QStringLiteral("1,950 bars")},
                                {QStringLiteral("Back-test"), StatusStep::StepStatus::completed, std::nullopt},
                                {QStringLiteral("Compare runs"), StatusStep::StepStatus::current, QStringLiteral("against run 41")},
                                {QStringLiteral("Walk-forward"), StatusStep::StepStatus::skipped, QStringLiteral("not asked for")},
                                {QStringLiteral("Publish report"), StatusStep::StepStatus::pending, std::nullopt}},
        36));
    s.push_back(std::make_shared<VectorSignatureBlock>(
        "signatures", QStringLiteral("Sign-off"), std::nullopt,
        std::vector<SignatureData>{{QStringLiteral("Researcher"), QStringLiteral("Demo User"), QStringLiteral("2025-03-14"), true},
                                   {QStringLiteral("Reviewer"), std::nullopt, std::nullopt, true}},
        200));
    return s;
}

// Report pages side by side on the theme's backdrop, each drawn by its
// recorded operations, as the PDF writer draws it.
class ReportPagesPreview : public PeloxComponents::Themed<QWidget> {
public:
    explicit ReportPagesPreview(QWidget* parent) : Themed<QWidget>(parent), generator_(sampleReport(), config()) {
        generator_.generate();
        setObjectName(QStringLiteral("reportPagesPreview"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    QSize sizeHint() const override { return {1400, 640}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), theme().color(PeloxComponents::ColorRole::tertiaryBackground));
        const auto& renderer = generator_.renderer();
        const int pages = std::min(renderer.documentPageCount(), 3);
        if (pages == 0) return;
        const QSizeF page(renderer.config().size.width, renderer.config().size.height);
        const double gap = 16;
        const double scale = std::min((width() - gap * (pages + 1)) / (page.width() * pages), (height() - 2 * gap) / page.height());
        for (int i = 0; i < pages; ++i) {
            painter.save();
            painter.translate(gap + i * (page.width() * scale + gap), gap);
            painter.scale(scale, scale);
            // The page is paper: the PDF's own white, whatever the screen's theme.
            painter.fillRect(QRectF(QPointF(0, 0), page), PDFColors::white());
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
            const_cast<HybridPDFRenderer&>(renderer).page(i)->draw(painter);
            painter.setPen(QPen(theme().color(PeloxComponents::ColorRole::separator), 1 / scale));
            painter.drawRect(QRectF(QPointF(0, 0), page));
            painter.restore();
        }
    }

private:
    static ReportPDFConfig config() {
        return {PDFPageConfig::letterScale2(), QStringLiteral("Run report"), QStringLiteral("Corvak Algorithm Studio"), {}, {}};
    }

    ReportPDFGenerator generator_;
};

} // namespace

QWidget* makeReportChartsGallery(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* grid = new QGridLayout(page);
    grid->setSpacing(16);
    const auto add = [&](ReportChartView::Data data, int row, int column, const char* name, int span = 1) {
        auto* view = new ReportChartView(std::move(data));
        view->setObjectName(QString::fromLatin1(name));
        grid->addWidget(view, row, column, 1, span);
    };
    add(equityLine(), 0, 0, "reportLineChart");
    add(pnlBySymbol(), 0, 1, "reportHorizontalBarChart");
    add(exitReasons(), 0, 2, "reportDonutChart");
    add(dailyPnlRanges(), 1, 0, "reportRangeBarChart", 2);
    add(strategyScore(), 1, 2, "reportPerformanceLevelBar");
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 1);
    return page;
}

QWidget* makeReportPagesGallery(QWidget* parent) { return new ReportPagesPreview(parent); }

} // namespace PDFLayoutEngine
