// The studio's run history against the simulation stack with fake candles:
// the import folder and its renames, the export of a historical run (stored,
// fallback, raw candles, the atomic save) and the import of exported runs
// with the studio's restore from them.
#include "LiveSimulationTestSupport.h"

#include "Corvak/LiveSimulation/BacktestImportService.h"
#include "Corvak/LiveSimulation/BacktestImporter.h"
#include "Corvak/LiveSimulation/HistoricalRunExporter.h"
#include "Corvak/LiveSimulation/StudioTexts.h"
#include "LiveSimStudioKit/HistoricalRunExportFiles.h"
#include "platform/Concurrency/CancellationSource.h"

#include <QDateTime>
#include <QTimeZone>
#include <QDir>
#include <QFile>

#include <QCoro/QCoroTask>

#include <numeric>

#include <gtest/gtest.h>

using namespace LiveSimulationTesting;
using namespace std::chrono_literals;
using Corvak::BacktestImportService;
using Corvak::LiveSimulationStudioViewModel;
using LiveSimKit::LiveSimMode;
using LiveSimStudioKit::HistoricalTradeExportFormat;
using ExportKind = LiveSimStudioKit::HistoricalTradeExportError::Kind;

namespace {

QStringList names(const QStringList& paths) {
    QStringList out;
    for (const auto& path : paths) {
        out.append(QFileInfo(path).fileName());
    }
    return out;
}

LiveSimulationStudioViewModel::ExportResult exportRun(LiveSimulationStudioViewModel& studio,
                                                      HistoricalTradeExportFormat format) {
    return QCoro::waitFor(studio.prepareHistoricalExport(format));
}

} // namespace

TEST(ImportFolderTest, PackageFilesAreReadAFewAtATimeAndTakenInTheirOrder) {
    Testing::TemporaryFolder folder;
    QStringList files;
    constexpr int count = 3 * Corvak::BacktestImporter::readsAtOnce + 1;
    for (int i = 0; i < count; ++i) {
        const QString path = folder.filePath(QStringLiteral("run-%1.json").arg(i));
        if (i == 5) {
            writeFile(path, "{\"runMetadata\": {}}");
        } else {
            LiveSimStudioKit::HistoricalRunExportPackage package;
            package.runMetadata.mode = "historical";
            package.runMetadata.symbol = "SYM" + std::to_string(i);
            package.runMetadata.timeframe = "1m";
            writeFile(path, QByteArray::fromStdString(LiveSimStudioKit::encodeExportPackage(package).value()));
        }
        files.append(path);
    }

    std::vector<qsizetype> taken;
    auto reads = QCoro::waitFor(
        Corvak::BacktestImporter::readPackageFiles(files, {}, [&](qsizetype number) { taken.push_back(number); }));
    ASSERT_TRUE(reads.has_value());
    ASSERT_EQ(reads->size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto& read = (*reads)[static_cast<std::size_t>(i)];
        if (i == 5) {
            EXPECT_FALSE(read.package);
            EXPECT_TRUE(read.failure.contains(QStringLiteral("run-5.json"))) << read.failure.toStdString();
        } else {
            ASSERT_TRUE(read.package) << read.failure.toStdString();
            EXPECT_EQ(read.package->runMetadata.symbol, "SYM" + std::to_string(i)) << "in the files' order";
        }
    }
    std::vector<qsizetype> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 1);
    EXPECT_EQ(taken, numbers);

    // A cancelled import gives nothing, however many reads were under way.
    Concurrency::CancellationSource cancel;
    auto stopping = [&](qsizetype number) {
        if (number == 2) {
            cancel.cancel();
        }
    };
    EXPECT_FALSE(QCoro::waitFor(Corvak::BacktestImporter::readPackageFiles(files, cancel.token(), stopping)));
}

TEST(ImportFolderTest, ListingsAndRenames) {
    Testing::TemporaryFolder folder;
    const auto path = folder.filePath(QStringLiteral("imports"));
    const BacktestImportService service(path);
    EXPECT_TRUE(service.listImportableFiles(false).isEmpty()) << "no folder lists nothing";
    EXPECT_FALSE(QDir(path).exists()) << "and is not made";

    const auto now = QDateTime::currentDateTimeUtc();
    writeFile(path + QStringLiteral("/a.json"), "{}", now.addSecs(-60));
    writeFile(path + QStringLiteral("/newer.json"), "{}", now);
    writeFile(path + QStringLiteral("/b.json.imported"), "{}");
    writeFile(path + QStringLiteral("/c.txt"), "{}");
    writeFile(path + QStringLiteral("/run.JSON"), "{}");
    writeFile(path + QStringLiteral("/.hidden.json"), "{}");
    EXPECT_EQ(names(service.listImportableFiles(false)), (QStringList{"newer.json", "a.json"}));
    EXPECT_EQ(names(service.listImportableFiles(true)), (QStringList{"b.json.imported"}));

    EXPECT_TRUE(service.markImported(path + QStringLiteral("/newer.json")));
    EXPECT_TRUE(QFile::exists(path + QStringLiteral("/newer.json.imported")));
    EXPECT_TRUE(service.markImported(path + QStringLiteral("/b.json.imported"))) << "already imported: unchanged";
    EXPECT_TRUE(QFile::exists(path + QStringLiteral("/b.json.imported")));

    // A rename never replaces a file: the new file stays new.
    writeFile(path + QStringLiteral("/a.json.imported"), "earlier");
    EXPECT_FALSE(service.markImported(path + QStringLiteral("/a.json")));
    EXPECT_TRUE(QFile::exists(path + QStringLiteral("/a.json")));
    QFile kept(path + QStringLiteral("/a.json.imported"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "earlier");
    EXPECT_EQ(names(service.listImportableFiles(false)), (QStringList{"a.json"}));
}

TEST(RunExportTest, RefusalsBeforeAnyRun) {
    StudioHarness h;
    auto studio = h.studio();
    studio->setMode(LiveSimMode::forward);
    EXPECT_EQ(exportRun(*studio, HistoricalTradeExportFormat::json).error().kind, ExportKind::historicalOnly);
    studio->setMode(LiveSimMode::historical);
    EXPECT_EQ(exportRun(*studio, HistoricalTradeExportFormat::csv).error().kind, ExportKind::runUnavailable);
}

TEST(RunExportTest, TheStoredRunExportsAndItsCandlesNeedNoFetch) {
    StudioHarness h;
    auto studio = finishedRun(h);
    const auto json = exportRun(*studio, HistoricalTradeExportFormat::json);
    ASSERT_TRUE(json) << json.error().description();
    const auto package = LiveSimStudioKit::decodeExportPackage(json->data);
    ASSERT_TRUE(package) << package.error();
    EXPECT_EQ(package->runMetadata.runID, *studio->lastHistoricalSessionID());
    EXPECT_EQ(package->trades.size(), studio->events().closedPositions().size());
    EXPECT_FALSE(package->notes) << "built from the stored session";
    ASSERT_FALSE(package->trades.empty());
    EXPECT_TRUE(package->trades[0].entryMarket) << "the stored events give market context";
    EXPECT_TRUE(h.printed.empty());
    EXPECT_TRUE(json->filename.starts_with("corvak_historical_trades_SPY_"));

    const auto fetchesBefore = h.candles->asked.size();
    const auto raw = exportRun(*studio, HistoricalTradeExportFormat::rawCSV);
    ASSERT_TRUE(raw);
    EXPECT_EQ(h.candles->asked.size(), fetchesBefore) << "the run's own candles are reused";
    EXPECT_EQ(std::count(raw->data.begin(), raw->data.end(), '\n'), 780);
    EXPECT_NE(raw->data.find(",true\n"), std::string::npos) << "Friday's bars are warm-up bars";

    // Saving is atomic: a failed save leaves nothing behind.
    Testing::TemporaryFolder folder;
    const auto target = folder.filePath(QStringLiteral("trades.json"));
    EXPECT_TRUE(Corvak::HistoricalRunExporter::save(target, *json).isEmpty());
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), json->data);
    const auto missing = folder.filePath(QStringLiteral("no/such/folder/trades.json"));
    EXPECT_TRUE(Corvak::HistoricalRunExporter::save(missing, *json).startsWith("Export failed: "));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(RunExportTest, ImportedRunsExportAsFallbackAndFetchTheirOwnCandles) {
    StudioHarness h;
    auto studio = finishedRun(h);
    // An exported run of another symbol comes back through the import folder.
    auto other = LiveSimStudioKit::decodeExportPackage(exportRun(*studio, HistoricalTradeExportFormat::json)->data).value();
    other.runMetadata.runID = SignalKit::SequentialUuidSource(9000).next();
    other.runMetadata.symbol = "QQQ";
    other.runMetadata.exportedAt = h.time.now() + 1h;
    SignalKit::SequentialUuidSource newIDs(100000);
    for (auto& trade : other.trades) {
        trade.tradeID = newIDs.next();
        trade.symbol = "QQQ";
        trade.underlyingSymbol = "QQQ";
    }
    writeFile(h.importFolder() + QStringLiteral("/qqq.json"),
              QByteArray::fromStdString(LiveSimStudioKit::encodeExportPackage(other).value()));
    h.candles->bars["QQQ"] = minuteBars(newYork(3, 10, 9, 30), 390, 400);
    studio->importBacktests();
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->isImportingBacktest(); }));
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->events().candles().empty(); }));
    EXPECT_EQ(studio->selectedSymbol(), "QQQ");
    EXPECT_EQ(h.candles->asked.back(), "QQQ") << "the imported run's chart fetched its own symbol";

    // The stored store holds no session of the imported run: the export
    // falls back to the studio's positions of that run and says why.
    const auto csv = exportRun(*studio, HistoricalTradeExportFormat::json);
    ASSERT_TRUE(csv);
    const auto fallback = LiveSimStudioKit::decodeExportPackage(csv->data).value();
    EXPECT_TRUE(fallback.notes);
    EXPECT_EQ(fallback.trades.size(), other.trades.size()) << "only the exported run's positions";
    ASSERT_EQ(h.printed.size(), 1u);
    EXPECT_EQ(h.printed[0], "[LiveSimStudio] Export fallback engaged: Could not find the historical run session in "
                            "local storage.");

    // Its raw candles are those fetched for it, not the earlier SPY run's.
    const auto raw = exportRun(*studio, HistoricalTradeExportFormat::rawCSV);
    ASSERT_TRUE(raw);
    EXPECT_NE(raw->data.find(",QQQ,"), std::string::npos);
    EXPECT_EQ(std::count(raw->data.begin(), raw->data.end(), '\n'), 390);
}

TEST(RunImportTest, TheUsersImportLoadsRenamesAndRestores) {
    StudioHarness h;
    auto studio = finishedRun(h);
    const auto exported = exportRun(*studio, HistoricalTradeExportFormat::json).value();
    auto package = LiveSimStudioKit::decodeExportPackage(exported.data).value();
    package.runSettings.startingCapital = 12345;
    package.runSettings.minContracts = 0;

    // Nothing in the folder yet.
    studio->importBacktests();
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->isImportingBacktest(); }));
    EXPECT_EQ(studio->importStatus(), "No backtest files found");

    writeFile(h.importFolder() + QStringLiteral("/run.json"),
              QByteArray::fromStdString(LiveSimStudioKit::encodeExportPackage(package).value()));
    writeFile(h.importFolder() + QStringLiteral("/broken.json"), "{\"runMetadata\": {}}");
    QFile big(h.importFolder() + QStringLiteral("/huge.json"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(Corvak::BacktestImporter::maxFileBytes + 1));
    big.close();
    studio->refreshAvailableBacktestImports();
    EXPECT_EQ(studio->availableBacktestImports().size(), 3);
    EXPECT_TRUE(studio->importedBacktestPackages().empty()) << "listing applies nothing";

    const auto closedBefore = studio->events().closedPositions().size();
    studio->setStartingCapital(1);
    studio->importBacktests();
    // The files are read one by one off the main thread, with the progress
    // in the status; a second press meanwhile changes nothing.
    EXPECT_TRUE(studio->isImportingBacktest());
    EXPECT_EQ(studio->importStatus(), "Importing 1 of 3...");
    studio->importBacktests();
    EXPECT_EQ(studio->importStatus(), "Importing 1 of 3...");
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->isImportingBacktest(); }));
    const auto status = studio->importStatus().value_or(QString());
    EXPECT_TRUE(status.startsWith("Imported 1 backtest file, 2 failed: ")) << status.toStdString();
    EXPECT_TRUE(status.contains("broken.json") && status.contains("huge.json"));
    EXPECT_FALSE(studio->isImportingBacktest());
    EXPECT_TRUE(QFile::exists(h.importFolder() + QStringLiteral("/run.json.imported")));
    EXPECT_TRUE(QFile::exists(h.importFolder() + QStringLiteral("/broken.json"))) << "failed files keep their name";
    EXPECT_EQ(names(studio->availableBacktestImports()).size(), 2);
    ASSERT_TRUE(Testing::waitUntil([&] { return h.log.logs().size() == 2; }));
    QStringList logged;
    for (const auto& entry : h.log.logs()) {
        EXPECT_EQ(entry.category, "Import");
        logged.append(entry.message);
    }
    ASSERT_EQ(logged.size(), 2);
    EXPECT_TRUE(logged.join('\n').contains("[BacktestImport] Failed to decode broken.json: "));
    EXPECT_TRUE(logged.join('\n').contains("[BacktestImport] Skipped huge.json: the file is larger than 50 MB."));

    // The run's trades are already the studio's closed positions: none twice.
    EXPECT_EQ(studio->events().closedPositions().size(), closedBefore);
    EXPECT_EQ(studio->importedBacktestPackages().size(), 1u);
    EXPECT_EQ(studio->startingCapital(), 12345);
    EXPECT_EQ(studio->minContracts(), 1);
    EXPECT_EQ(studio->lastHistoricalSessionID(), package.runMetadata.runID);
    EXPECT_TRUE(studio->events().metricsByPreset().contains(studio->selectedPresetIDs().front()));
    // The same symbol and range: the run's candles are reused for the chart.
    EXPECT_FALSE(studio->events().candles().empty());
    EXPECT_FALSE(studio->events().chartAnnotations().empty());

    // Picking a loaded run restores the studio from it; an unknown id does nothing.
    studio->setStartingCapital(2);
    studio->applyImportedRun(SignalKit::SequentialUuidSource(424242).next());
    EXPECT_EQ(studio->startingCapital(), 2);
    studio->applyImportedRun(package.runMetadata.runID);
    EXPECT_EQ(studio->startingCapital(), 12345);

    // A second press with no new files: the earlier ones are already loaded.
    QFile::remove(h.importFolder() + QStringLiteral("/broken.json"));
    QFile::remove(h.importFolder() + QStringLiteral("/huge.json"));
    studio->importBacktests();
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->isImportingBacktest(); }));
    EXPECT_EQ(studio->importStatus(), "Previously imported backtests are already loaded");

    // A new studio (a relaunch) loads the earlier imports on the user's import.
    auto relaunched = h.studio();
    EXPECT_TRUE(relaunched->importedBacktestPackages().empty()) << "showing the studio imports nothing";
    relaunched->importBacktests();
    ASSERT_TRUE(Testing::waitUntil([&] { return !relaunched->isImportingBacktest(); }));
    EXPECT_EQ(relaunched->importStatus(), "Loaded 1 previously imported backtest");
    EXPECT_EQ(relaunched->events().closedPositions().size(), package.trades.size());
}

TEST(RunImportTest, AFailedChartFetchIsReportedAndALaterOneClearsIt) {
    StudioHarness h;
    auto studio = finishedRun(h);
    auto package = LiveSimStudioKit::decodeExportPackage(exportRun(*studio, HistoricalTradeExportFormat::json)->data).value();
    package.runMetadata.symbol = "IWM";
    package.runMetadata.runID = SignalKit::SequentialUuidSource(7000).next();
    writeFile(h.importFolder() + QStringLiteral("/iwm.json"),
              QByteArray::fromStdString(LiveSimStudioKit::encodeExportPackage(package).value()));
    h.candles->failing.insert("IWM");
    studio->importBacktests();
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->isImportingBacktest(); }));
    ASSERT_TRUE(Testing::waitUntil([&] {
        return studio->statusText().startsWith("Imported trades loaded, but chart data could not be fetched: ");
    }));
    EXPECT_TRUE(studio->events().candles().empty());
    EXPECT_EQ(studio->selectedSymbol(), "IWM");

    h.candles->failing.clear();
    h.candles->bars["IWM"] = minuteBars(newYork(3, 10, 9, 30), 390, 200);
    studio->importBacktests();
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->isImportingBacktest(); }));
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->events().candles().empty(); }));
    EXPECT_FALSE(studio->status());
}

TEST(ABSummaryTextTest, TheRangeInNewYorkWithAnAsciiArrowAndTheRunsTimeToTheSecond) {
    LiveSimStudioKit::PathClearanceABResult result;
    result.symbol = "SPY";
    result.startDate = newYork(3, 10, 9, 30);
    result.endDate = newYork(3, 10, 16, 0);
    result.executedAt = newYork(3, 10, 16, 5) + 9s;
    EXPECT_EQ(Corvak::StudioTexts::summaryRangeText(result.startDate, result.endDate),
              "Mar 10, 2025 9:30 AM ET -> Mar 10, 2025 4:00 PM ET");
    const auto text = Corvak::StudioTexts::abSummaryText(result);
    const auto lines = text.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[4], "EffectiveRange: Mar 10, 2025 9:30 AM ET -> Mar 10, 2025 4:00 PM ET");
    EXPECT_EQ(lines[3], "Executed: Mar 10, 2025 4:05:09 PM ET");
}

TEST(ABSummaryTextTest, TheSectionShowsWhenItRanInNewYorkTimeInTheLocale) {
    // Beside a range in New York time, the run's own time reads the same
    // clock, whatever the computer's zone.
    const auto executedAt = newYork(3, 10, 16, 5) + 9s;
    const struct {
        QLocale locale;
        QString shown;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("Mar 10, 2025, 4:05 PM ET")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("10. März 2025, 16:05 ET")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Corvak::StudioTexts::abExecutedText(executedAt, c.locale), c.shown) << c.locale.name().toStdString();
    }
}
