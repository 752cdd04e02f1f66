/*
 * Turns the package files of the import folder into loaded runs and then sets the studio up from
 * the run that leads them. One import is a chain: runImport() lists the files, readPackageFiles()
 * decodes them on workers, applyPackageFiles() merges the results, and applyImportedBacktests()
 * restores inputs, metrics and chart. Picking a loaded run enters the chain at that last step. The
 * restore stores the run context in the studio before restoreImportedChart() reads it back. Code
 * that resumes after a wait holds the studio by QPointer and checks it before touching it.
 */
#include "Corvak/LiveSimulation/BacktestImporter.h"

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "LiveSimStudioKit/HistoricalRunExportFiles.h"
#include "platform/Concurrency/RunOnWorker.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <deque>
#include <utility>

namespace Corvak {

namespace {

// Shared by reportImportedChartFailure(), which writes it, and applyImportedChart(), which
// recognises its own message by it. Text written any other way would stay in the status after the
// chart has loaded.
const std::string chartFailurePrefix = "Imported trades loaded, but chart data could not be fetched:";

} // namespace

BacktestImporter::BacktestImporter(LiveSimulationStudioViewModel& studio) : m_studio(studio) {}

BacktestImporter::PackageRead BacktestImporter::readPackageFile(const QString& path) {
    const auto name = QFileInfo(path).fileName();
    // Checked before opening, so a huge file never reaches memory. The limit itself still passes:
    // 52,428,800 bytes are read, one more is skipped. A file that has vanished reports size 0 and
    // fails at open() instead.
    if (QFileInfo(path).size() > maxFileBytes) {
        return {std::nullopt, QStringLiteral("[BacktestImport] Skipped %1: the file is larger than 50 MB.").arg(name)};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt, QStringLiteral("[BacktestImport] Failed to decode %1: %2").arg(name, file.errorString())};
    }
    const auto bytes = file.readAll();
    // The view borrows the bytes, which live until this function returns; the length is passed
    // along because the view does not look for a terminating null.
    auto package = LiveSimStudioKit::decodeExportPackage(std::string_view(bytes.constData(), bytes.size()));
    if (!package) {
        return {std::nullopt, QStringLiteral("[BacktestImport] Failed to decode %1: %2")
                                  .arg(name, QString::fromStdString(package.error()))};
    }
    return {std::move(*package), {}};
}

// The list and the callback are taken by value because the coroutine goes on after the caller's
// statement has ended.
QCoro::Task<std::optional<std::vector<BacktestImporter::PackageRead>>> BacktestImporter::readPackageFiles(
    QStringList files, Concurrency::CancellationToken token, std::function<void(qsizetype number)> taking) {
    std::vector<PackageRead> reads;
    reads.reserve(static_cast<std::size_t>(files.size()));
    // The reads under way, in the files' order; the first is the next taken.
    std::deque<QCoro::Task<Concurrency::Cancellable<PackageRead>>> underWay;
    qsizetype started = 0;
    for (qsizetype taken = 0; taken < files.size(); ++taken) {
        // Tops the window up before each wait. With six files, the first pass starts files 1 to 4;
        // file 5 starts once file 1 has been taken, file 6 after file 2. A slow file at the front
        // therefore delays later starts, which is the price of keeping the order.
        while (started < files.size() && started - taken < readsAtOnce) {
            auto work = [path = files[started]] { return readPackageFile(path); };
            underWay.push_back(Concurrency::runOnWorker(std::move(work), token));
            ++started;
        }
        if (taking) {
            taking(taken + 1);
        }
        // Moved out before the pop, so this coroutine owns the task while it waits and the deque
        // holds just the reads behind it.
        auto next = std::move(underWay.front());
        underWay.pop_front();
        auto read = co_await next;
        // An empty result means cancellation, not a bad file: a file that fails comes back as a
        // PackageRead with its failure line. The reads gathered so far are dropped, so a caller
        // gets one read per file or none.
        if (!read) {
            // The reads still under way finish on their own; nobody takes them.
            co_return std::nullopt;
        }
        reads.push_back(std::move(*read));
    }
    co_return reads;
}

void BacktestImporter::importBacktests() {
    // A second press while the folder is being read is ignored.
    if (m_importTask.isRunning()) {
        return;
    }
    // Set before the task starts, so the status shows from the press on; runImport() then counts
    // the files in the same text and ends the busy state with its last line.
    m_studio.setImportState(true, QStringLiteral("Scanning..."));
    m_importTask.start([studio = QPointer(&m_studio)](Concurrency::CancellationToken token) {
        return runImport(studio, std::move(token));
    });
}

QCoro::Task<> BacktestImporter::runImport(QPointer<LiveSimulationStudioViewModel> studio,
                                          Concurrency::CancellationToken token) {
    // The new files, or when there are none those imported earlier.
    QStringList files = studio->m_backtestImportService.listImportableFiles(false);
    // Decides which files are read, whether they are renamed and how the result is worded. With
    // two new files and ten imported ones, the two are read; with no new file, the ten are read
    // again.
    const bool fresh = !files.isEmpty();
    if (!fresh) {
        files = studio->m_backtestImportService.listImportableFiles(true);
    }
    // Stays empty when both listings were empty. A fresh import has at least one file, so the
    // fresh branch below may read it unchecked.
    std::optional<Counts> counts;
    if (!files.isEmpty()) {
        auto taking = [studio, total = files.size()](qsizetype number) {
            if (studio) {
                studio->setImportState(true, QStringLiteral("Importing %1 of %2...").arg(number).arg(total));
            }
        };
        auto reading = readPackageFiles(files, token, std::move(taking));
        auto reads = co_await reading;
        // The wait may have outlasted the studio, so both conditions leave before anything of it
        // is touched.
        if (!reads || !studio) {
            co_return;
        }
        counts = studio->m_backtestImporter->applyPackageFiles(files, std::move(*reads), fresh);
    }

    QString text;
    if (fresh) {
        // Listed again after the renames, so files that failed, or whose rename was refused, are
        // still offered.
        studio->setAvailableBacktestImports(studio->m_backtestImportService.listImportableFiles(false));
        text = QString::fromStdString(LiveSimStudioKit::importedFilesStatus(counts->decoded, counts->failed));
        const auto& failedNames = studio->m_backtestImporter->m_failedNames;
        if (!failedNames.isEmpty()) {
            text += QStringLiteral(": ") + failedNames.join(QStringLiteral(", "));
        }
    } else {
        if (counts && counts->added > 0) {
            text = QString::fromStdString(LiveSimStudioKit::loadedPreviouslyImportedStatus(counts->added));
        } else {
            text = studio->m_importedPackages.empty() ? QStringLiteral("No backtest files found")
                                                      : QStringLiteral("Previously imported backtests are already loaded");
        }
    }
    studio->setImportState(false, text);
}

// Expects reads[i] to belong to files[i], which the ordered reading guarantees. Runs without a
// wait in between, so the studio is not seen half merged by other main-thread code, except by what
// the calls here notify.
BacktestImporter::Counts BacktestImporter::applyPackageFiles(const QStringList& files, std::vector<PackageRead> reads,
                                                             bool markAsImported) {
    auto& studio = m_studio;
    Counts counts;
    m_failedNames.clear();
    // Built from the packages and closed positions already present, so it has to exist before the
    // loop adds to them.
    LiveSimStudioKit::ImportedRunMerge merge(studio.m_importedPackages, studio.m_events.closedPositions());
    std::vector<LiveSimKit::VirtualPosition> positions;
    for (std::size_t i = 0; i < reads.size(); ++i) {
        const auto& path = files[static_cast<qsizetype>(i)];
        auto& read = reads[i];
        if (!read.package) {
            studio.debugLog().error(read.failure, QStringLiteral("Import"));
            m_failedNames.append(QFileInfo(path).fileName());
            ++counts.failed;
            continue;
        }
        ++counts.decoded;
        // A decoded file is renamed whether or not its run was new. Three files, one broken and
        // one with a run already loaded, give decoded 2, added 1, failed 1.
        if (merge.add(std::move(*read.package), studio.m_importedPackages, positions)) {
            ++counts.added;
        }
        if (markAsImported) {
            studio.m_backtestImportService.markImported(path);
        }
    }
    LiveSimStudioKit::sortByExportTime(studio.m_importedPackages);
    emit studio.importsChanged();
    studio.publish(studio.m_events.appendClosedPositions(positions));
    // Tests what is loaded, not what was added, so a second import that brings nothing new still
    // restores the studio.
    if (!studio.m_importedPackages.empty()) {
        applyImportedBacktests();
    }
    return counts;
}

void BacktestImporter::applyImportedBacktests(std::optional<SignalKit::Uuid> chosenRun) {
    auto& studio = m_studio;
    // A copy, because moving the chosen run to the front must not disturb the order the studio
    // keeps by export time.
    auto packages = studio.m_importedPackages;
    if (chosenRun) {
        const auto chosen = std::find_if(packages.begin(), packages.end(), [&](const auto& package) {
            return package.runMetadata.runID == *chosenRun;
        });
        if (chosen == packages.end()) {
            return;
        }
        // Brings the chosen run to the front and leaves the others in order: A B C D with C chosen
        // becomes C A B D.
        std::rotate(packages.begin(), chosen, std::next(chosen));
    }
    LiveSimStudioKit::ImportStudioValues values;
    values.symbol = studio.m_inputs.selectedSymbol;
    values.timeframe = studio.m_inputs.timeframe;
    values.enablePathClearanceStagePatch = studio.m_inputs.enablePathClearanceStagePatch;
    values.availablePresets = studio.m_availablePresets;
    const auto reference = LiveSimStudioKit::makeImportedBacktestReference(packages, values);
    if (!reference) {
        return;
    }
    auto metrics =
        LiveSimStudioKit::importedMetricsByPreset(reference->packages, studio.m_availablePresets, studio.startingCapital());

    // Applied values are saved with the next change that saves, not now.
    studio.m_isRestoringPersistedPreferences = true;
    studio.setMode(LiveSimKit::LiveSimMode::historical);
    if (!reference->selectedPresetIDs.empty()) {
        studio.setSelectedPresetIDs(reference->selectedPresetIDs);
        studio.publish(studio.m_events.clearFocus());
        studio.publish(studio.m_events.refreshFocus({reference->selectedPresetIDs.front()}));
    }
    studio.setSelectedSymbol(reference->symbol);
    studio.setTimeframe(reference->timeframe);
    studio.setHistoricalStartDate(reference->requestedStart);
    // A requested end before the start is raised to the start, so the range never runs backwards.
    studio.setHistoricalEndDate(std::max(reference->requestedStart, reference->requestedEnd));
    // Worked out before the setters below, since it reads the capital and risk they overwrite.
    const auto sizing = LiveSimStudioKit::importedSizing(reference->latestRunSettings, studio.startingCapital(),
                                                         studio.riskPerTrade());
    studio.setStartingCapital(sizing.startingCapital);
    studio.setRiskPerTrade(sizing.riskPerTrade);
    studio.setMinContracts(sizing.minContracts);
    studio.setMaxContracts(sizing.maxContracts);
    studio.setMaxTrades(sizing.maxTrades);
    studio.publish(studio.m_events.replaceMetrics(std::move(metrics)));
    studio.m_lastHistoricalSessionID = reference->latestRunID;
    // restoreImportedChart() dereferences this context, so it must be set before that call.
    studio.m_lastHistoricalRunContext = LiveSimStudioKit::importedRunContext(*reference, sizing);
    emit studio.historicalRunChanged();
    studio.publish(studio.m_events.refreshFocus(studio.m_inputs.selectedPresetIDs));
    restoreImportedChart(*reference);
    studio.m_isRestoringPersistedPreferences = false;
}

void BacktestImporter::restoreImportedChart(const LiveSimStudioKit::ImportedBacktestReference& reference) {
    auto& studio = m_studio;
    // Comes before the stored candles are tried, or a fetch from an earlier restore could finish
    // later and replace this run's chart.
    m_chartTask.cancel();
    auto positions = LiveSimStudioKit::importedChartPositions(reference);
    // Copied, so the fetch keeps the run it was started for even if the studio moves on to
    // another.
    const auto context = *studio.m_lastHistoricalRunContext;
    if (studio.storedCandlesCover(context)) {
        applyImportedChart(*studio.m_lastHistoricalRunCandles, positions);
        return;
    }
    studio.publish(studio.m_events.clearChart());
    if (!studio.m_deps.historicalDataProvider) {
        reportImportedChartFailure("Services not ready");
        return;
    }
    auto provider = studio.m_deps.historicalDataProvider();
    m_chartTask.start([self = QPointer(&studio), provider, context,
                       positions = std::move(positions)](Concurrency::CancellationToken token) -> QCoro::Task<> {
        auto fetched = co_await provider->fetchCandles(context.symbol, context.timeframe, context.effectiveStart,
                                                       context.effectiveEnd, false, false, context.warmupBars);
        // After a cancel, neither the candles nor a failure may show, because the chart may
        // already belong to a later restore or run.
        if (token.isCancelled() || !self) {
            co_return;
        }
        auto& importer = *self->m_backtestImporter;
        if (!fetched) {
            importer.reportImportedChartFailure(fetched.error().description());
            co_return;
        }
        // Kept under the context it was fetched for, which lets a later restore of the same range
        // take the storedCandlesCover() way and skip the fetch.
        self->storeHistoricalRunCandles(*fetched, context);
        importer.applyImportedChart(*fetched, positions);
    });
}

void BacktestImporter::applyImportedChart(const std::vector<SignalKit::Candle>& candles,
                                          const std::vector<LiveSimKit::VirtualPosition>& positions) {
    auto& studio = m_studio;
    studio.m_chartOrigin = LiveSimStudioKit::chartOriginOf(LiveSimKit::LiveSimMode::historical, std::nullopt);
    studio.publish(studio.m_events.showChart(candles, positions));
    const auto& status = studio.m_events.status();
    // Clears a chart failure that this chart has made untrue and leaves other messages standing.
    if (status && status->text.starts_with(chartFailurePrefix)) {
        studio.setStatus(std::nullopt);
    }
}

// Empties the chart but keeps the imported trades and metrics. Without a provider the text ends in
// "could not be fetched: Services not ready".
void BacktestImporter::reportImportedChartFailure(const std::string& error) {
    auto& studio = m_studio;
    studio.publish(studio.m_events.clearChart());
    studio.setStatus(LiveSimStudioKit::SimulationStatusMessage::failure(chartFailurePrefix + " " + error));
}

} // namespace Corvak
