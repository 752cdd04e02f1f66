// The import of exported runs and the studio's restore from them, an
// operation of the studio's state holder kept apart from it.
//
// importBacktests() is the user's import: it reads the new package files of
// the import folder (or, when there are none, those imported earlier), keeps
// each run once and each trade once (as a closed position of the studio), and
// renames each file it read to "<name>.imported". Files that can't be read,
// don't decode, or are larger than 50 MB are skipped: each goes to the debug
// log ("[BacktestImport] ...", category "Import") and is named in the status
// text, and it keeps its name, so it is offered again.
//
// The files are read and decoded on worker threads, a few at a time, so a
// folder of large exports never holds up the window and the files' reads do
// not wait for one another; they are taken in the folder's order, the import
// status reading "Importing <n> of <total>..." as each is taken, and a second
// press is ignored meanwhile. What the packages change in the studio is
// applied on the main thread at the end.
//
// Loading ends with the restore: the newest run's symbol, timeframe, range,
// sizing and presets become the studio's inputs (nothing is saved as
// preferences then), its metrics replace the per-preset metrics, a run
// context stands for it, and the chart shows the run's candles with its entry
// and exit marks. Candles the studio fetched for the same symbol, timeframe
// and range are reused; otherwise a fetch runs in the background, replaced by
// the next restore and cancelled by the start of a run. Nothing happens when
// the studio is merely shown: imports apply only when the user imports or
// picks one of the loaded runs, which then leads the restore.
#pragma once

#include "LiveSimKit/engine/VirtualPosition.h"
#include "LiveSimStudioKit/ImportedRuns.h"
#include "platform/Concurrency/TaskOwner.h"
#include "signals/market/Candle.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace Corvak {

class LiveSimulationStudioViewModel;

class BacktestImporter {
public:
    struct Counts {
        int decoded = 0;
        int added = 0;
        int failed = 0;
    };

    static constexpr qint64 maxFileBytes = 50LL * 1024 * 1024;

    // One package file read and decoded, or the line that says why not.
    struct PackageRead {
        std::optional<LiveSimStudioKit::HistoricalRunExportPackage> package;
        QString failure;
    };
    // Touches nothing but the file, so it may run on any thread.
    static PackageRead readPackageFile(const QString& path);
    // How many files are read at once.
    static constexpr qsizetype readsAtOnce = 4;
    // Reads `files` on worker threads, at most readsAtOnce at a time, and gives
    // their reads in the files' order; nothing once `token` is cancelled.
    // `taking` is called on the calling thread with each file's number (from 1)
    // before its read is awaited.
    static QCoro::Task<std::optional<std::vector<PackageRead>>> readPackageFiles(
        QStringList files, Concurrency::CancellationToken token = {},
        std::function<void(qsizetype number)> taking = {});

    explicit BacktestImporter(LiveSimulationStudioViewModel& studio);

    void importBacktests();
    bool isImporting() const { return m_importTask.isRunning(); }
    void cancelImport() { m_importTask.cancel(); }
    // Restores the studio from the loaded runs, the newest export first, or
    // with `chosenRun` (a run the user picked) standing in for the newest.
    void applyImportedBacktests(std::optional<SignalKit::Uuid> chosenRun = std::nullopt);
    void cancelChartRestore() { m_chartTask.cancel(); }

private:
    // Reads the files off the main thread, then applies them to the studio;
    // nothing when cancelled (the studio went away or stopped its tasks).
    static QCoro::Task<> runImport(QPointer<LiveSimulationStudioViewModel> studio, Concurrency::CancellationToken token);
    Counts applyPackageFiles(const QStringList& files, std::vector<PackageRead> reads, bool markAsImported);
    void restoreImportedChart(const LiveSimStudioKit::ImportedBacktestReference& reference);
    void applyImportedChart(const std::vector<SignalKit::Candle>& candles,
                            const std::vector<LiveSimKit::VirtualPosition>& positions);
    void reportImportedChartFailure(const std::string& error);

    LiveSimulationStudioViewModel& m_studio;
    // The names of the files the last load skipped.
    QStringList m_failedNames;
    Concurrency::TaskOwner m_chartTask;
    Concurrency::TaskOwner m_importTask;
};

} // namespace Corvak
