// The report service's section lists and the files it writes.
#include "Corvak/AlgorithmStudio/AlgorithmReportService.h"

#include "PDFLayoutEngine/Rendering/PDFSection.h"
#include "testing/TemporaryFolder.h"

#include <QPdfDocument>

#include <gtest/gtest.h>

namespace {

using namespace AlgorithmStudioKit;
using Corvak::AlgorithmReportService;

std::vector<std::string> outline(const std::vector<std::shared_ptr<const PDFLayoutEngine::PDFSection>>& sections) {
    std::vector<std::string> titles;
    for (const auto& section : sections)
        if (section->outlineTitle()) titles.push_back(*section->outlineTitle());
    return titles;
}

AlgorithmMetricValue metric(std::string name, double value) { return {ObjectStore::Uuid::random(), std::move(name), value, {}}; }

TEST(ReportServiceTests, BacktestReportHasEveryChartItsFilesAllowInOrder) {
    Testing::TemporaryFolder folder;
    QByteArray candles = "i,t,o,h,l,c,v,w\n";
    for (int day = 1; day <= 3; ++day) candles += QByteArray("0,2024-03-0") + QByteArray::number(day) + "T09:30,1,2,0.5,1.5,9,false\n";
    folder.writeFile(QStringLiteral("candles.csv"), candles);
    folder.writeFile(QStringLiteral("equity_curve.csv"), "label,equity\nb1,100\nb2,110\n");
    Corvak::AlgorithmRunRecord run;
    run.title = "Backtest breakout";
    run.runKindRaw = "backtest";
    run.statusRaw = "succeeded";
    run.artifactDirectoryPath = folder.path().toStdString();
    AlgorithmRunSummary summary;
    summary.title = "Summary";
    summary.numericMetrics = {metric("total_trades", 20), metric("win_rate", 55)};

    const auto sections = AlgorithmReportService::runPDFSections(run, summary, QStringLiteral("# md"));
    EXPECT_EQ(outline(sections), (std::vector<std::string>{"Overview", "Equity Curve", "Key Metrics", "Trade Outcome Mix",
                                                            "Daily Price Ranges", "Executive Summary"}));
    EXPECT_EQ(sections.back()->id(), "markdown-body");

    const auto withoutSummary = AlgorithmReportService::runPDFSections(run, std::nullopt, QStringLiteral("# md"));
    EXPECT_EQ(outline(withoutSummary),
              (std::vector<std::string>{"Overview", "Equity Curve", "Daily Price Ranges", "Executive Summary"}));

    const auto files = AlgorithmReportService().generateRunReport(run, summary, folder.filePath(QStringLiteral("deep/out")));
    ASSERT_TRUE(files) << files.error().toStdString();
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(files->pdfPath), QPdfDocument::Error::None);
    EXPECT_GE(pdf.pageCount(), 2);
    EXPECT_EQ(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(), QStringLiteral("Backtest breakout"));
    EXPECT_EQ(pdf.metaData(QPdfDocument::MetaDataField::Subject).toString(), QStringLiteral("Summary"));
    QString text;
    for (int page = 0; page < pdf.pageCount(); ++page) text += pdf.getAllText(page).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Wins: 11"))) << "a win rate of 55 reads as 55%";
}

TEST(ReportServiceTests, ComparisonReportListsNotesOnlyWhenThereAreAny) {
    Corvak::AlgorithmComparisonRecord comparison;
    comparison.title = "Compare A vs B";
    AlgorithmComparisonSummary summary;
    summary.metrics = {{ObjectStore::Uuid::random(), "sharpe", 1, 2, 1}};
    EXPECT_EQ(outline(AlgorithmReportService::comparisonPDFSections(comparison, summary, QString())),
              (std::vector<std::string>{"Overview", "Metric Deltas", "Markdown Snapshot"}));
    summary.notes = {"n"};
    EXPECT_EQ(outline(AlgorithmReportService::comparisonPDFSections(comparison, summary, QString())),
              (std::vector<std::string>{"Overview", "Metric Deltas", "Notes", "Markdown Snapshot"}));
}

} // namespace
