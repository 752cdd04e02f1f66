// The report gallery pages: the five report charts as the application shows
// them (in the current theme), and a sample report's pages three at a time
// (paper in either theme), laid out and replayed by the same code that
// writes the PDF, which "Export PDF…" saves as a file. The pages' spacing is
// the reporting theme's, read through the widget environment.
#include "PDFLayoutEngine/Gallery/ReportGallery.h"


#include "ChartComponents/Views/ReportChartPainters.h"
#include "ChartComponents/Views/ReportChartView.h"
#include "PDFLayoutEngine/Rendering/BasicSections.h"
#include "PDFLayoutEngine/Rendering/RowPlacer.h"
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
#include "ReportTheme/ReportThemeKey.h"
#include "ReportTheme/ReportingThemeLayoutCompat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>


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
    // Both arrays hold ten values, one for each pass of the loop below, so a session added to one
    // must be added to the other and to the loop's bound.
    const double baseline[] = {0, 180, 95, 310, 420, 365, 590, 540, 760, 905};
    const double variant[] = {0, 140, 210, 260, 410, 480, 455, 620, 700, 810};
    LineSeriesData first{"Breakout", {}, std::nullopt};
    LineSeriesData second{"VWAP filter", {}, std::nullopt};
    for (int session = 0; session < 10; ++session) {
        // Sessions count from 1 on the x axis: index 0 becomes x = 1 with 0 in both series, index
        // 9 becomes x = 10 with 905 and 810.
        first.dataPoints.push_back({double(session + 1), baseline[session], std::nullopt});
        second.dataPoints.push_back({double(session + 1), variant[session], std::nullopt});
    }
    // The series are copied in here, so points added to first or second after this line would not
    // reach the chart.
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
    // The order matters because highlightFirst is set: the list runs from 2140 down to 95, so the
    // first item is also the largest.
    data.items = {{"SPY", 2140, {}}, {"QQQ", 1210, {}}, {"NVDA", 640, {}}, {"TSLA", 380, {}}, {"AAPL", 220, {}}, {"IWM", 95, {}}};
    data.highlightFirst = true;
    data.valueFormat = "$%.0f";
    return data;
}

DonutChartData exitReasons() {
    DonutChartData data;
    data.title = "Exits";
    // The counts add up to 136 (58 + 39 + 24 + 15), the number of round trips in pnlBySymbol()'s
    // subtitle, so a change to one needs a change to another to keep the sample consistent.
    data.segments = {{"Profit target", 58, {}}, {"Stop loss", 39, {}}, {"Time stop", 24, {}}, {"End of day", 15, {}}};
    data.valueFormat = "%.0f trades";
    return data;
}

RangeBarChartData dailyPnlRanges() {
    RangeBarChartData data;
    data.title = "Daily P&L by month ($)";
    data.subtitle = "Worst and best session, average marked";
    // Each item gives the month's worst session, its best and then its average: Jul runs from -310
    // to 420 with 38 as its average. The title already carries the dollar sign, so the value
    // format leaves it out.
    data.items = {{"Jul", -310, 420, 38, {}}, {"Aug", -260, 515, 61, {}}, {"Sep", -480, 380, -12, {}},
                  {"Oct", -220, 610, 84, {}}, {"Nov", -350, 455, 27, {}}, {"Dec", -190, 390, 52, {}}};
    data.showGlobalAverage = true;
    data.valueFormat = "%.0f";
    return data;
}

PerformanceLevelBarData strategyScore() {
    // The bands meet at whole numbers without overlapping (0 to 39, 40 to 54, 55 to 69, 70 to 84,
    // 85 to 100), so a whole score falls in exactly one. The 74 given here lies in 70 to 84,
    // "Good".
    return PerformanceLevelBarData::make(74, 0, 100,
                                         {{"Unproven", 1, 0, 39, "#4D6E85"},
                                          {"Weak", 2, 40, 54, "#FC473F"},
                                          {"Fair", 3, 55, 69, "#F7C002"},
                                          {"Good", 4, 70, 84, "#0071BC"},
                                          {"Strong", 5, 85, 100, "#009391"}},
                                         true, true, 5);
}

// The spacings of the reporting theme a gallery widget reads from its environment.
ReportTheme::ReportingThemeLayoutCompat reportSpacing(const QWidget* widget) {
    // Built afresh from the widget's current report theme at each call, so a caller that stores a
    // spacing keeps the value of that moment. ReportPagesPreview asks again at each paint, while
    // the gallery builders ask once.
    return ReportTheme::ReportingThemeLayoutCompat(ReportTheme::reportTheme(widget)->layout());
}

// A page of the sample report laid out on a grid of twelve columns: three
// session cards four columns wide, a run note eight columns wide beside a
// four-column list of the run's settings, and two six-column lists of
// findings. It starts a page of its own and places its rows with the row
// placer, so a row never runs over the page number.
class ColumnPageSection final : public PDFSection {
public:
    ColumnPageSection() : PDFSection("columns", std::string("Sessions in columns"), false, totalHeight) {}

    // The same constant goes to the base class, so the height announced for this section does not
    // depend on the width offered.
    double measureHeight(const HybridPDFRenderer&, double) const override { return totalHeight; }

    // Draws from the top down and returns the height used, title included. The y axis grows upward
    // here: place() gives a row's upper edge, and everything inside the row is positioned by
    // subtracting from it.
    double render(HybridPDFRenderer& renderer, double) const override {
        // A cursor below the content top means something is already on the page. When the cursor
        // is at the top, the page is used as it is, so no blank page comes before this section.
        if (renderer.currentY() < renderer.config().contentTop()) renderer.startNewPage();
        const auto grid = sampleColumnGrid(renderer.config());
        const double left = renderer.config().margins.left;
        double used = drawSectionTitle(renderer, QStringLiteral("Sessions in columns"), titleGap);
        RowPlacer placer(renderer);
        // Turns grid columns and an upper edge into a rectangle. Because y grows upward, the
        // QRectF's top() is the lower edge on paper and its bottom() the upper one; the drawing
        // code below relies on that.
        const auto box = [&](int first, int span, double top, double height) {
            const auto column = columnSpan(grid, first, span);
            return QRectF(left + column.left, top - height, column.width, height);
        };

        const struct {
            const char* label;
            const char* value;
            const char* detail;
            QColor accent;
        } cards[] = {{"Mornings (9:30-11:30)", "$2,940", "58 trades, 66% won", PDFColors::systemGreen()},
                     {"Midday (11:30-14:00)", "$310", "41 trades, 51% won", PDFColors::systemOrange()},
                     {"Afternoons (14:00-16:00)", "$960", "37 trades, 59% won", PDFColors::systemBlue()}};
        // The row's height is claimed before anything in it is drawn, so the three cards share one
        // upper edge and stay on the same page.
        double top = placer.place(cardHeight);
        for (int i = 0; i < 3; ++i) {
            // The page is fetched after place() rather than held from the start of render(), so
            // drawing goes to the page that is current once the row has its position.
            auto& page = renderer.ensurePage();
            // With i = 0, 1 and 2 the cards start at columns 0, 4 and 8 and take four columns
            // each, which fills the twelve.
            const QRectF card = box(4 * i, 4, top, cardHeight);
            recordFill(page, card, PDFColors::whiteLevel(0.96));
            recordFill(page, QRectF(card.left(), card.top(), 4, card.height()), cards[i].accent);
            // The text starts 14 from the card's left edge, 10 clear of the accent stripe that is
            // 4 wide, and the width less 22 leaves 8 free on the right.
            const double x = card.left() + 14, w = card.width() - 22;
            // Measured down from the card's upper edge, the label takes 10 to 26, the value 28 to
            // 54 and the detail 58 to 72. The ranges do not overlap and end 8 above the card's
            // lower edge at 80, so a larger font needs cardHeight and these offsets changed
            // together.
            VectorText::draw(page, QString::fromUtf8(cards[i].label), reportFont(9, QFont::DemiBold), PDFColors::darkGray(),
                             Qt::AlignLeft, QRectF(x, top - 26, w, 16));
            VectorText::draw(page, QString::fromUtf8(cards[i].value), reportFont(20, QFont::Bold), PDFColors::black(),
                             Qt::AlignLeft, QRectF(x, top - 54, w, 26));
            VectorText::draw(page, QString::fromUtf8(cards[i].detail), reportFont(9), PDFColors::gray(), Qt::AlignLeft,
                             QRectF(x, top - 72, w, 14));
        }
        // The gap is placed like a row and its position dropped; the call is there to move the
        // cursor on by 18 before the next row is placed.
        placer.place(rowGap);

        top = placer.place(noteHeight);
        {
            auto& page = renderer.ensurePage();
            // The note takes columns 0 to 7 and the settings box columns 8 to 11, so one gutter
            // separates them.
            const QRectF note = box(0, 8, top, noteHeight);
            VectorText::draw(page, QStringLiteral("Run note"), reportFont(11, QFont::Bold), PDFColors::black(), Qt::AlignLeft,
                             QRectF(note.left(), top - 16, note.width(), 16));
            // The body's rectangle starts at the row's lower edge and is 170 - 24 = 146 high, so
            // it ends 24 below the upper edge. The heading takes the first 16 of those, which
            // leaves 8 between heading and body.
            VectorText::draw(
                page,
                QStringLiteral("The breakout earns most of its profit in the first two hours, when the opening range is "
                               "fresh and SPY's 0DTE contracts move quickly with the underlying. Around midday the "
                               "range is crossed and re-crossed on thin volume: the win rate falls to a coin flip and "
                               "the stop loss is hit twice as often as in the morning.\n\nThe afternoon recovers some "
                               "of that edge as volume returns into the close, but time decay makes every late entry "
                               "cheaper to hold and quicker to lose. The next run keeps the morning rules as they are "
                               "and tries a midday pause."),
                reportFont(10), PDFColors::darkGray(), Qt::AlignLeft, QRectF(note.left(), note.top(), note.width(), noteHeight - 24));
            const QRectF side = box(8, 4, top, noteHeight);
            recordFill(page, side, PDFColors::whiteLevel(0.96));
            VectorText::draw(page, QStringLiteral("Settings"), reportFont(11, QFont::Bold), PDFColors::black(), Qt::AlignLeft,
                             QRectF(side.left() + 10, top - 22, side.width() - 20, 16));
            const char* settings[][2] = {{"Symbol", "SPY"}, {"Expiry", "same day"}, {"Entry", "range breakout"},
                                         {"Stop loss", "35%"}, {"Profit target", "60%"}, {"Sessions", "126"}};
            for (int i = 0; i < 6; ++i) {
                // Each line is 20 below the one before. The sixth (i = 5) has its upper edge at
                // top - 144 and its lower edge at top - 158, inside the box that ends at top -
                // 170; a seventh would reach top - 178 and leave it.
                const double y = top - 44 - i * 20;
                const QRectF line(side.left() + 10, y - 14, side.width() - 20, 14);
                // Name and value are drawn in the same rectangle, one aligned left and the other
                // right, so the two would run into each other if their widths together exceeded
                // the line.
                VectorText::draw(page, QString::fromUtf8(settings[i][0]), reportFont(9), PDFColors::gray(), Qt::AlignLeft, line);
                VectorText::draw(page, QString::fromUtf8(settings[i][1]), reportFont(9, QFont::DemiBold), PDFColors::black(),
                                 Qt::AlignRight, line);
            }
        }
        placer.place(rowGap);

        top = placer.place(findingsHeight);
        {
            auto& page = renderer.ensurePage();
            const struct {
                const char* title;
                const char* lines[3];
            } lists[] = {{"What worked", {"Entries in the first hour after the open", "Profit target at 60% of the premium",
                                          "Skipping days with a gap over 1%"}},
                         {"What to test next", {"No new entries from 11:30 to 14:00", "A tighter stop after 15:00",
                                                "The same rules on QQQ"}}};
            for (int i = 0; i < 2; ++i) {
                const QRectF area = box(6 * i, 6, top, findingsHeight);
                // The rule lies along the upper edge of the list: bottom() is the larger y of the
                // rectangle, and y grows upward.
                recordLine(page, QPointF(area.left(), area.bottom()), QPointF(area.right(), area.bottom()),
                           PDFColors::whiteLevel(0.8), 1);
                VectorText::draw(page, QString::fromUtf8(lists[i].title), reportFont(11, QFont::Bold), PDFColors::black(),
                                 Qt::AlignLeft, QRectF(area.left(), top - 22, area.width(), 16));
                for (int line = 0; line < 3; ++line) {
                    // Each finding has 28 of height in steps of 30, room for text that wraps. The
                    // third starts at top - 102 and ends at top - 130, which leaves 10 of the
                    // row's 140.
                    const double y = top - 42 - line * 30;
                    // The dot is centred 7 below the finding's upper edge, level with its first
                    // line of text, and the text starts 14 in from the left to clear it.
                    recordCircle(page, QPointF(area.left() + 4, y - 7), 5, i == 0 ? PDFColors::systemGreen() : PDFColors::systemBlue());
                    VectorText::draw(page, QString::fromUtf8(lists[i].lines[line]), reportFont(10), PDFColors::darkGray(),
                                     Qt::AlignLeft, QRectF(area.left() + 14, y - 28, area.width() - 14, 28));
                }
            }
        }
        // The rows and gaps add 80 + 18 + 170 + 18 + 140 = 426 to what drawSectionTitle()
        // returned. A row added above has to be added here and in totalHeight too.
        used += cardHeight + rowGap + noteHeight + rowGap + findingsHeight;
        return used;
    }

private:
    static constexpr double titleGap = 12;
    static constexpr double cardHeight = 80;
    static constexpr double rowGap = 18;
    static constexpr double noteHeight = 170;
    static constexpr double findingsHeight = 140;
    // Comes to 468: 30 + 12 for the title and 426 for the rows. It matches the height render()
    // returns only as long as drawSectionTitle() returns 42 for this title, since render() takes
    // the title's height from that call.
    static constexpr double totalHeight = 30 + titleGap + cardHeight + rowGap + noteHeight + rowGap + findingsHeight;
};

// The sample report: every vector section, a chart section of each kind and
// a page of columns.
std::vector<std::shared_ptr<const PDFSection>> sampleReport() {
    const QColor blue(0, 122, 255), green(40, 205, 65), orange(255, 149, 0), red(255, 59, 48), teal(0, 147, 145);
    // Sections are laid out in the order they are pushed. Each call builds a new set, so the
    // preview and each export work on sections of their own with equal content.
    std::vector<std::shared_ptr<const PDFSection>> s;
    s.push_back(std::make_shared<GenericHeaderSection>(QStringLiteral("Corvak"), QStringLiteral("SPY 0DTE breakout – run 42"),
                                                       QStringLiteral("algorithm_studio.py backtest --symbol SPY")));
    s.push_back(std::make_shared<VectorMetricCards>(
        "metrics", std::nullopt,
        std::vector<MetricCardData>{{QStringLiteral("Net P&L"), QStringLiteral("$4,210"), QStringLiteral("after fees"), green},
                                    {QStringLiteral("Win rate"), QStringLiteral("61%"), QStringLiteral("83 of 136"), blue},
                                    {QStringLiteral("Max drawdown"), QStringLiteral("-7.4%"), QStringLiteral("Mar 12"), red}},
        70, 12));
    // The charts come from the same functions that fill makeReportChartsGallery(), so a change to
    // their data shows both on screen and in the report.
    s.push_back(std::make_shared<DualChartSection>("trend", QStringLiteral("Trend and outcomes"), std::nullopt, 280, 16,
                                                   reportChart(equityLine()), reportChart(exitReasons())));
    s.push_back(std::make_shared<ChartSection>("symbols", QStringLiteral("By underlying"), std::nullopt, 260,
                                               reportChart(pnlBySymbol())));
    s.push_back(std::make_shared<ChartSection>("ranges", QStringLiteral("Daily ranges"), std::nullopt, 300,
                                               reportChart(dailyPnlRanges())));
    s.push_back(std::make_shared<ChartSection>("level", QStringLiteral("Performance level"), std::nullopt, 150,
                                               reportChart(strategyScore())));
    std::vector<std::vector<TableCell>> rows;
    // The two arrays are read in parallel by index and the loop's bound is written out as 6, so a
    // trade has to be added in all three places.
    const char* symbols[] = {"SPY 0DTE 512C", "SPY 0DTE 508P", "QQQ 0DTE 441C", "SPY 1DTE 515C", "IWM 0DTE 201P", "SPY 0DTE 510C"};
    const double pnl[] = {120.0, -83.5, 46.4, -9.1, 28.8, -65.5};
    for (int i = 0; i < 6; ++i) {
        // A profit of exactly zero counts as a loss, since only amounts above zero win.
        const bool win = pnl[i] > 0;
        // The cells follow the order of the table's columns: contract, amount, result. The amount
        // has one decimal, so 120.0 is shown as "120.0" and not "120".
        rows.push_back({TableCell::plain(QString::fromLatin1(symbols[i])), TableCell::bold(QString::number(pnl[i], 'f', 1), win ? green : red),
                        TableCell::badgeCell(win ? QStringLiteral("WIN") : QStringLiteral("LOSS"), win ? green : red)});
    }
    // The column widths are shares of the table and add up to 1 (0.5 + 0.25 + 0.25), so a new
    // column has to take its share from the others.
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
    // The gauges vary in their optional parts: the first has zones but no value text, the second a
    // value text but no zones, the third neither. The first gauge's zones meet at 30 and 70 and
    // cover its whole range; its 62 lies in the orange one.
    s.push_back(std::make_shared<VectorGauge>(
        "gauges", QStringLiteral("Risk gauges"), std::nullopt,
        std::vector<GaugeData>{{62, 0, 100, QStringLiteral("Sharpe x 20"), std::nullopt, blue,
                                std::vector<GaugeData::GaugeZone>{{0, 30, red}, {30, 70, orange}, {70, 100, green}}},
                               {0.84, 0, 1, QStringLiteral("Fill quality"), QStringLiteral("0.84"), teal, std::nullopt},
                               {35, 0, 50, QStringLiteral("Open risk %"), std::nullopt, orange, std::nullopt}},
        110, 24));
    // The last card has a title and nothing else, which shows how the list is laid out when
    // subtitle, score and badge are all absent.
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
    // Dates are plain text and each status is given with its event, so nothing here derives
    // "overdue" from a date. The list is not in date order either: Mar 20 comes after Apr 1.
    s.push_back(std::make_shared<VectorTimeline>(
        "timeline", QStringLiteral("Milestones"), std::nullopt,
        std::vector<TimelineEvent>{{QStringLiteral("Jan 6"), QStringLiteral("Idea"), QStringLiteral("logged"), TimelineEvent::EventStatus::completed, {}},
                                   {QStringLiteral("Feb 3"), QStringLiteral("Back-test"), QStringLiteral("5 years"), TimelineEvent::EventStatus::completed, {}},
                                   {QStringLiteral("Mar 2"), QStringLiteral("Paper"), QStringLiteral("live sim"), TimelineEvent::EventStatus::current, {}},
                                   {QStringLiteral("Apr 1"), QStringLiteral("Review"), std::nullopt, TimelineEvent::EventStatus::upcoming, {}},
                                   {QStringLiteral("Mar 20"), QStringLiteral("Report"), QStringLiteral("late"), TimelineEvent::EventStatus::overdue, {}}},
        16));
    // The cells form three rows of six, matching the three day labels and the six hour labels, so
    // a label added to either list needs its cells as well. Rates are fractions, 0.72 for 72%, and
    // the 13:00 cell on Friday carries a text of its own beside its value.
    s.push_back(std::make_shared<VectorHeatmap>(
        "heatmap", QStringLiteral("Win rate by hour"), std::nullopt,
        QStringList{QStringLiteral("Monday"), QStringLiteral("Wednesday"), QStringLiteral("Friday")},
        QStringList{QStringLiteral("9:30"), QStringLiteral("10:30"), QStringLiteral("11:30"), QStringLiteral("13:00"), QStringLiteral("14:30"), QStringLiteral("15:30")},
        std::vector<std::vector<HeatmapCell>>{{{0.72, {}}, {0.61, {}}, {0.44, {}}, {0.38, {}}, {0.55, {}}, {0.67, {}}},
                                              {{0.81, {}}, {0.52, {}}, {0.47, {}}, {0.29, {}}, {0.5, {}}, {0.7, {}}},
                                              {{0.66, {}}, {0.58, {}}, {0.35, {}}, {0.4, QStringLiteral("n/a")}, {0.62, {}}, {0.9, {}}}},
        VectorHeatmap::ColorScale::greenRed(), 26, true));
    // Only the first comparison names its two sides; the others pass empty names and keep the same
    // pair of colours, so the first one serves as the key.
    s.push_back(std::make_shared<VectorComparisonBars>(
        "comparison", QStringLiteral("Baseline against variant"), std::nullopt,
        std::vector<ComparisonData>{{QStringLiteral("Win rate"), 54, 61, QStringLiteral("Baseline"), QStringLiteral("Variant"), blue, teal},
                                    {QStringLiteral("Profit factor"), 38, 47, {}, {}, blue, teal},
                                    {QStringLiteral("Exposure"), 71, 58, {}, {}, blue, teal}},
        30, true));
    // The amounts are text and nothing adds them up, so they must be kept consistent by hand:
    // 2,410 + 710 = 3,120 and 1,250 - 160 = 1,090, which together make the 4,210 of the "Net P&L"
    // card. The branch down to "Mornings" is three levels deep.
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
    // One signature is filled in and the other lacks name and date, so both forms of the block
    // appear.
    s.push_back(std::make_shared<VectorSignatureBlock>(
        "signatures", QStringLiteral("Sign-off"), std::nullopt,
        std::vector<SignatureData>{{QStringLiteral("Researcher"), QStringLiteral("Demo User"), QStringLiteral("2025-03-14"), true},
                                   {QStringLiteral("Reviewer"), std::nullopt, std::nullopt, true}},
        200));
    // This section has to stay last: makeReportColumnPagesGallery() opens on the report's final
    // pages and finds the columns there by position alone.
    s.push_back(std::make_shared<ColumnPageSection>());
    return s;
}

// Report pages side by side on the theme's backdrop, three from `first`, each
// drawn by its recorded operations, as the PDF writer draws it.
class ReportPagesPreview : public PeloxComponents::Themed<QWidget> {
public:
    // The report is laid out once, here, before anything asks for pageCount(). Later paints only
    // replay the recorded pages, so resizing the widget changes their scale and not their
    // pagination.
    explicit ReportPagesPreview(QWidget* parent) : Themed<QWidget>(parent), generator_(sampleReport(), config()) {
        generator_.generate();
        setObjectName(QStringLiteral("reportPagesPreview"));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    QSize sizeHint() const override { return {1400, 640}; }

    static constexpr int pagesShown = 3;
    int pageCount() const { return generator_.renderer().documentPageCount(); }
    int firstPage() const { return first_; }
    void setFirstPage(int first) {
        // The last start allowed is the one that still fills three places: with 11 pages, a
        // request for 9 or 11 gives 8, which shows pages 9 to 11. The inner max keeps the upper
        // bound at 0 for reports shorter than three pages, because std::clamp needs a lower bound
        // no greater than the upper.
        first_ = std::clamp(first, 0, std::max(0, pageCount() - pagesShown));
        update();
    }

    // Shared by the preview, the export button and sampleReportConfig(), so the file is paginated
    // like the pages on screen. It is static because the constructor needs it before the object
    // exists.
    static ReportPDFConfig config() {
        return {PDFPageConfig::letterScale2(), QStringLiteral("Run report"), QStringLiteral("Corvak Algorithm Studio"), {}, {}};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), theme().color(PeloxComponents::ColorRole::tertiaryBackground));
        const auto& renderer = generator_.renderer();
        const int pages = std::min(renderer.documentPageCount() - first_, pagesShown);
        // Leaves only the backdrop when there is nothing to show, and keeps the division by the
        // page count below away from zero.
        if (pages <= 0) return;
        const QSizeF page(renderer.config().size.width, renderer.config().size.height);
        const double gap = reportSpacing(this).large();
        // Takes the smaller of the scales that fit the width and the height. For example, with a
        // gap of 20 and three pages of 600 by 800 in 1400 by 640, the width gives (1400 - 80) /
        // 1800 = 0.733 and the height 600 / 800 = 0.75; at 0.733 each page is 440 wide, and three
        // pages with four gaps fill the 1400.
        const double scale = std::min((width() - gap * (pages + 1)) / (page.width() * pages), (height() - 2 * gap) / page.height());
        for (int i = 0; i < pages; ++i) {
            // Translation and scale add to what the painter already has, so each page starts from
            // the saved state; without the restore, the second page would be placed and scaled
            // relative to the first.
            painter.save();
            // The move comes before the scale, so the offset is in widget units. In the example
            // above the pages start at 20, 480 and 940.
            painter.translate(gap + i * (page.width() * scale + gap), gap);
            painter.scale(scale, scale);
            // The page is paper: the PDF's own white, whatever the screen's theme.
            painter.fillRect(QRectF(QPointF(0, 0), page), PDFColors::white());
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
            // The cast is for the call to page() through a const reference. The index stays below
            // documentPageCount(), because i is less than pages, which is at most the count less
            // first_.
            const_cast<HybridPDFRenderer&>(renderer).page(first_ + i)->draw(painter);
            // The painter is still scaled, so the pen is widened to come out one unit wide in the
            // widget: at a scale of 0.5 it is 2. The frame is drawn after the page and therefore
            // lies over its content.
            painter.setPen(QPen(theme().color(PeloxComponents::ColorRole::separator), 1 / scale));
            painter.drawRect(QRectF(QPointF(0, 0), page));
            painter.restore();
        }
    }

private:
    ReportPDFGenerator generator_;
    // Zero-based index of the leftmost page shown; setFirstPage() keeps it within range.
    int first_ = 0;
};

// The pages page: "Export PDF…", the pages shown and buttons to the previous
// and next three, above the pages.
// The pages page's backdrop, the one the pages lie on, so the buttons sit on it too.
class PagesBackdrop : public PeloxComponents::Themed<QWidget> {
public:
    using Themed<QWidget>::Themed;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), theme().color(PeloxComponents::ColorRole::tertiaryBackground));
    }
};

// Builds the button bar over the preview and ties them together through refresh(). The page owns
// the widgets made here and belongs to parent in turn; choose is handed on to the export, and
// fromEnd opens the gallery on the last pages instead of the first.
QWidget* pagesGallery(QWidget* parent, SavePathChooser choose, bool fromEnd) {
    auto* page = new PagesBackdrop(parent);
    page->setObjectName(QStringLiteral("reportPagesGallery"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QHBoxLayout;
    auto* exportButton = new QPushButton(QObject::tr("Export PDF\u2026"), page);
    exportButton->setObjectName(QStringLiteral("exportReportPDF"));
    auto* previous = new QPushButton(QObject::tr("Previous Pages"), page);
    previous->setObjectName(QStringLiteral("previousReportPages"));
    auto* next = new QPushButton(QObject::tr("Next Pages"), page);
    next->setObjectName(QStringLiteral("nextReportPages"));
    auto* shown = new QLabel(page);
    shown->setObjectName(QStringLiteral("reportPagesShown"));
    bar->addWidget(exportButton);
    bar->addStretch(1);
    bar->addWidget(shown);
    bar->addSpacing(int(reportSpacing(page).small()));
    bar->addWidget(previous);
    bar->addWidget(next);
    layout->addLayout(bar);
    auto* preview = new ReportPagesPreview(page);
    // The stretch gives all spare height to the preview, so the bar keeps its own height when the
    // window grows.
    layout->addWidget(preview, 1);
    const double spacing = reportSpacing(page).large();
    // The outer layout has no margins, so that the preview reaches the edges, and the bar brings
    // its own. Its lower margin is 0 because the preview already leaves a gap above its pages.
    bar->setContentsMargins(int(spacing), int(spacing), int(spacing), 0);

    // Captures the pointers by copy, since the click handlers keep copies of this lambda after the
    // function has returned. It has to run after each change of the first page, as the preview
    // does not report such changes itself.
    const auto refresh = [=] {
        const int first = preview->firstPage();
        const int last = std::min(first + ReportPagesPreview::pagesShown, preview->pageCount());
        // Page numbers are shown from 1: with 11 pages and a first index of 3, last is 6 and the
        // text reads "Pages 4–6 of 11". At index 8, last equals 11 and the next button is
        // disabled.
        shown->setText(QObject::tr("Pages %1\u2013%2 of %3").arg(first + 1).arg(last).arg(preview->pageCount()));
        previous->setEnabled(first > 0);
        next->setEnabled(last < preview->pageCount());
    };
    // The subtraction may go below zero, which setFirstPage() corrects: from index 8 the steps
    // lead to 5, 2 and 0. Passing page as the context ends the connection when the page is
    // destroyed.
    QObject::connect(previous, &QPushButton::clicked, page, [=] {
        preview->setFirstPage(preview->firstPage() - ReportPagesPreview::pagesShown);
        refresh();
    });
    QObject::connect(next, &QPushButton::clicked, page, [=] {
        // Near the end a step can be shorter than three: with 11 pages the starts are 0, 3, 6 and
        // 8, so pages 7 to 9 are followed by 9 to 11.
        preview->setFirstPage(preview->firstPage() + ReportPagesPreview::pagesShown);
        refresh();
    });
    // The export receives the whole report, built anew at each click, and not just the three pages
    // on show. choose is captured by copy because it is needed long after this function returns.
    QObject::connect(exportButton, &QPushButton::clicked, page, [page, choose] {
        exportReportPDF(page, sampleReport(), ReportPagesPreview::config(), QStringLiteral("Run report.pdf"), choose);
    });
    // The page count is one past the last index; setFirstPage() brings it back to the last full
    // group. This comes before refresh() so that the label and buttons start out right.
    if (fromEnd) preview->setFirstPage(preview->pageCount());
    refresh();
    return page;
}

} // namespace

ColumnSpan columnSpan(const ChartComponents::PageConfiguration& page, int first, int span) {
    // One step is a column and the gutter after it, while a span has one gutter fewer than it has
    // columns. With columns of 40 and gutters of 10, span 8 from column 0 is 390 wide and span 4
    // from column 8 starts at 400, leaving one gutter between them.
    const double step = page.columnWidth() + page.gutterWidth;
    return {first * step, span * page.columnWidth() + (span - 1) * page.gutterWidth};
}

ChartComponents::PageConfiguration sampleColumnGrid(const PDFPageConfig& page) {
    // Starts from the letter grid and replaces its page measures with those of the PDF page. What
    // is not replaced, such as the gutter that columnSpan() reads, stays as letter() sets it.
    ChartComponents::PageConfiguration grid = ChartComponents::PageConfiguration::letter();
    grid.pageWidth = page.size.width;
    grid.pageHeight = page.size.height;
    // The margins are filled by position, in the order top, left, bottom, right; swapping two
    // would shift the columns without a compile error.
    grid.margins = {page.margins.top, page.margins.left, page.margins.bottom, page.margins.right};
    grid.headerHeight = page.headerHeight;
    grid.footerHeight = page.footerHeight;
    return grid;
}

std::vector<std::shared_ptr<const PDFSection>> sampleReportSections() { return sampleReport(); }

ReportPDFConfig sampleReportConfig() { return ReportPagesPreview::config(); }

QWidget* makeReportChartsGallery(QWidget* parent) {
    auto* page = new QWidget(parent);
    auto* grid = new QGridLayout(page);
    // The page already has its parent at this point, which matters because the spacing is looked
    // up through the widget.
    grid->setSpacing(int(reportSpacing(page).large()));
    // The object name lets a view be found from outside. A view is made without a parent; adding
    // it to the grid makes it a child of the page, which then deletes it.
    const auto add = [&](ReportChartView::Data data, int row, int column, const char* name, int span = 1) {
        auto* view = new ReportChartView(std::move(data));
        view->setObjectName(QString::fromLatin1(name));
        grid->addWidget(view, row, column, 1, span);
    };
    add(equityLine(), 0, 0, "reportLineChart");
    add(pnlBySymbol(), 0, 1, "reportHorizontalBarChart");
    add(exitReasons(), 0, 2, "reportDonutChart");
    // Takes columns 0 and 1 of the second row, with the level bar in column 2, so both rows fill
    // three columns.
    add(dailyPnlRanges(), 1, 0, "reportRangeBarChart", 2);
    add(strategyScore(), 1, 2, "reportPerformanceLevelBar");
    // Equal stretch for both rows shares spare height evenly between them.
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 1);
    return page;
}

QWidget* makeReportPagesGallery(QWidget* parent) { return pagesGallery(parent, choosePDFSavePath, false); }

// Takes the caller's way of choosing the path in place of choosePDFSavePath, so an export can run
// without the usual choice of file.
QWidget* makeReportPagesGalleryWith(QWidget* parent, SavePathChooser choose) {
    return pagesGallery(parent, std::move(choose), false);
}

// Opens on the last pages, where ColumnPageSection stands as the final section of sampleReport().
QWidget* makeReportColumnPagesGallery(QWidget* parent) { return pagesGallery(parent, choosePDFSavePath, true); }

} // namespace PDFLayoutEngine
