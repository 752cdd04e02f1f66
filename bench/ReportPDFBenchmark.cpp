// Generating a report of 20 pages with 4 charts (a line, a horizontal bar, a
// donut and a range bar chart, each rasterised at the page configuration's
// render scale), at scale 2 and at scale 4, beside the same pages without the
// charts (the chart sections replaced by spacers of the same height), all in
// the same run. For each it prints the generation time (sections laid out,
// the PDF written and decorated), the resident memory the finished generator
// holds, and the file size. Target: about 1 s for the report with charts at
// scale 4. A run fails when a report does not have its 20 pages or its
// outline records are missing.
#include "ChartComponents/Views/ReportChartPainters.h"
#include "PDFLayoutEngine/Rendering/BasicSections.h"
#include "PDFLayoutEngine/Rendering/ChartSection.h"
#include "PDFLayoutEngine/Rendering/ReportPDFGenerator.h"
#include "PDFLayoutEngine/Rendering/VectorTable.h"
#include "support/ComparisonReporter.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace PDFLayoutEngine;
using namespace ChartComponents;

// The page count expected of both variants. It follows from the section heights and the 400 table
// rows in report(), so a change there may need a new value here.
constexpr int pageTarget = 20;

// Figures of one generated report. residentBytes is the growth during the iteration, not the size
// of the process, and outlineEntries is the number of section results the renderer recorded.
struct Outcome {
    std::int64_t bytes = 0;
    std::int64_t residentBytes = 0;
    int pages = 0;
    std::size_t outlineEntries = 0;
};

// Filled by generate() under the benchmark's name and read by main() once the benchmarks have run,
// because the reporter's times do not include these figures.
std::map<std::string, Outcome>& outcomes() {
    static std::map<std::string, Outcome> map;
    return map;
}

// Reads the VmRSS line of the Linux process status, where the value is in kB: "VmRSS:  2048 kB"
// gives 2048 * 1024 = 2,097,152 bytes. Returns 0 if the file cannot be opened or has no such line.
std::int64_t residentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

// A rising line with a sawtooth that starts over every 17 points: index 16 gives 10000 + 640 + 880
// = 11520, index 17 gives 10000 + 680 + 0 = 10680. With no random part, each report draws the same
// curve.
LineChartData lineData() {
    LineChartData data;
    data.title = "Equity curve";
    LineSeriesData series{"Equity", {}, std::nullopt};
    for (int i = 0; i < 250; ++i) series.dataPoints.push_back({double(i), 10000 + 40.0 * i + (i % 17) * 55.0, std::nullopt});
    data.series = {series};
    data.symbolSize = 4;
    data.valueFormat = "%.0f";
    return data;
}

HorizontalBarChartData barData() {
    std::vector<HorizontalBarItem> items;
    for (int i = 0; i < 8; ++i) items.push_back({"Metric " + std::to_string(i + 1), 10.0 + i * 7, std::nullopt});
    return HorizontalBarChartData::make(items, "Key metrics", std::nullopt, true, true, false, true, false, "%.1f");
}

DonutChartData donutData() {
    return DonutChartData::make({{"Wins", 62, "winning trades"}, {"Losses", 38, "losing trades"}}, "Trade Outcome Mix",
                                0.62, 1.2, 4, 0.25, false, true, 2, "%.1f");
}

// The ranges widen along the chart: the first runs from 400 to 410, the last from 419 to 438.5.
// The third value, 405 to 424, stays inside its range.
RangeBarChartData rangeData() {
    RangeBarChartData data;
    data.title = "Daily range";
    for (int i = 0; i < 20; ++i) data.items.push_back({"D" + std::to_string(i + 1), 400.0 + i, 410.0 + i * 1.5, 405.0 + i, "daily range"});
    data.showGlobalAverage = true;
    return data;
}

// 20 pages: a header, the four charts (or spacers as tall) and a long table.
std::vector<std::shared_ptr<const PDFSection>> report(bool withCharts) {
    std::vector<std::shared_ptr<const PDFSection>> sections;
    sections.push_back(std::make_shared<GenericHeaderSection>(QStringLiteral("Corvak"), QStringLiteral("Run report"),
                                                              QStringLiteral("backtest --symbol SPY")));
    // The painters are made in both variants, so this cost does not count towards the difference
    // between them.
    const std::pair<double, ReportChartPainter> charts[] = {
        {230, reportChart(lineData())}, {260, reportChart(barData())}, {240, reportChart(donutData())}, {260, reportChart(rangeData())}};
    int index = 0;
    for (const auto& [height, painter] : charts) {
        const std::string id = "chart" + std::to_string(++index);
        // Either branch adds one section under the same id. The spacer is 46 taller than the
        // chart's own height, for example 276 for 230, to take the room of the complete chart
        // section; otherwise the two variants could break into different page counts.
        if (withCharts)
            sections.push_back(std::make_shared<ChartSection>(id, QStringLiteral("Chart %1").arg(index), std::nullopt, height, painter));
        else
            sections.push_back(std::make_shared<SpacerSection>(id, height + 46));
    }
    // The rows are fixed by their index: row 7 reads "Trade 8" and "7.25". Every third row from
    // index 0 is a LOSS, 134 of the 400.
    std::vector<std::vector<TableCell>> rows;
    for (int i = 0; i < 400; ++i)
        rows.push_back({TableCell::plain(QStringLiteral("Trade %1").arg(i + 1)), TableCell::plain(QStringLiteral("%1.25").arg(i)),
                        TableCell::badgeCell(i % 3 ? QStringLiteral("WIN") : QStringLiteral("LOSS"), QColor(52, 199, 89))});
    // The column widths are shares of the table and add up to 1: 0.5 + 0.3 + 0.2.
    sections.push_back(std::make_shared<VectorTable>(
        "trades", QStringLiteral("Trades"), std::nullopt,
        std::vector<TableColumn>{{QStringLiteral("Trade"), 0.5, Qt::AlignLeft}, {QStringLiteral("P&L"), 0.3, Qt::AlignRight},
                                 {QStringLiteral("Result"), 0.2, Qt::AlignHCenter}},
        rows, 24, 26));
    return sections;
}

// Shared body of the four benchmarks. The name must equal the registered function name, because
// main() uses the same text for the reporter's time and for the entry in outcomes().
void generate(benchmark::State& state, const char* name, bool withCharts, double scale) {
    PDFPageConfig page = PDFPageConfig::letter();
    page.renderScale = scale;
    const ReportPDFConfig config{page, QStringLiteral("Run report"), QStringLiteral("Corvak Algorithm Studio"), {}, {}};
    Outcome outcome;
    for (auto _ : state) {
        // Taken before the sections exist, so the growth includes them and their painters. Memory
        // reused from an earlier iteration does not show up as growth.
        const std::int64_t before = residentBytes();
        ReportPDFGenerator generator(report(withCharts), config);
        const auto pdf = generator.generate();
        if (!pdf) {
            state.SkipWithError("the report was not written");
            return;
        }
        // Read while the generator and the PDF are still alive, since their memory is what is
        // being measured. Each iteration overwrites the last, so the final one is reported.
        outcome = {pdf->size(), residentBytes() - before, generator.renderer().documentPageCount(),
                   generator.renderer().sectionResults().size()};
    }
    // The outline has an entry for each chart and for the table: 5 with charts, 1 without. The
    // header and the spacers add none.
    if (outcome.pages != pageTarget || outcome.outlineEntries != (withCharts ? 5u : 1u)) {
        // Static, so the text behind the pointer given to SkipWithError() outlives this call.
        static std::string message;
        message = "the report has " + std::to_string(outcome.pages) + " pages and " +
                  std::to_string(outcome.outlineEntries) + " outline entries";
        state.SkipWithError(message.c_str());
    }
    state.counters["pages"] = outcome.pages;
    state.counters["MB file"] = outcome.bytes / 1e6;
    outcomes()[name] = outcome;
}

void BM_Report_withCharts_scale2(benchmark::State& state) { generate(state, "BM_Report_withCharts_scale2", true, 2); }
void BM_Report_withCharts_scale4(benchmark::State& state) { generate(state, "BM_Report_withCharts_scale4", true, 4); }
void BM_Report_withoutCharts_scale2(benchmark::State& state) { generate(state, "BM_Report_withoutCharts_scale2", false, 2); }
void BM_Report_withoutCharts_scale4(benchmark::State& state) { generate(state, "BM_Report_withoutCharts_scale4", false, 4); }
// Without UseRealTime() the registered name ends in /iterations:3, the suffix main() appends for
// its look-ups. Change the count in both places.
BENCHMARK(BM_Report_withCharts_scale2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Report_withCharts_scale4)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Report_withoutCharts_scale2)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Report_withoutCharts_scale4)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication, which reads it on construction. It replaces a platform chosen by
    // the caller.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-34s %12s %14s %12s\n", "20-page report", "time", "resident", "file");
    for (const char* name : {"BM_Report_withCharts_scale2", "BM_Report_withoutCharts_scale2", "BM_Report_withCharts_scale4",
                             "BM_Report_withoutCharts_scale4"}) {
        const auto seconds = reporter.seconds(std::string(name) + "/iterations:3");
        const auto found = outcomes().find(name);
        // A row needs both the time and the recorded figures; a benchmark that was filtered out or
        // stopped early has no row.
        if (!seconds || found == outcomes().end()) continue;
        // The offset of 10 skips the prefix "BM_Report_", leaving for example withCharts_scale2.
        std::printf("%-34s %9.0f ms %11.1f MB %9.2f MB\n", name + 10, *seconds * 1e3,
                    found->second.residentBytes / 1e6, found->second.bytes / 1e6);
    }
    // "About 1 s" is taken as up to 1.2 s, so 1.1 s is still met. The result is printed and does
    // not affect the exit status.
    if (const auto withCharts = reporter.seconds("BM_Report_withCharts_scale4/iterations:3"))
        std::printf("target about 1 s with charts at scale 4: %s\n", *withCharts <= 1.2 ? "met" : "NOT MET");
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
