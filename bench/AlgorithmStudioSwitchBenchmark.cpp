// Switching the studio between two runs whose folders hold 100,000-row candle
// and equity CSVs: the time from a click on the other run in the browser to
// its document shown with the newly loaded snapshot (the load runs off the UI
// thread and a late load of the previous run is dropped), beside loading the
// snapshot alone on a worker thread.
#include "AlgorithmStudioKit/RunArtifactsSnapshot.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioBrowser.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioView.h"
#include "Corvak/Persistence/CorvakSchema.h"
#include "platform/Clock/ManualClock.h"
#include "platform/ObjectStore/Container.h"
#include "support/ComparisonReporter.h"
#include "support/LargeRunFolder.h"

#include <QApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace {

using namespace AlgorithmStudioKit;

constexpr int csvRows = 100'000;

std::filesystem::path scratchFolder() {
    static const auto folder = [] {
        std::random_device device;
        auto path = std::filesystem::temp_directory_path() / ("studio-switch-bench-" + std::to_string(device()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

std::string writeRunFolder(const std::string& name) {
    const auto folder = scratchFolder() / name;
    BenchSupport::writeLargeRunFolder(folder, csvRows);
    return folder.string();
}

struct Studio {
    Studio() {
        auto opened = ObjectStore::Container::open(Corvak::SchemaV6::schema(),
                                                   {.name = "CorvakData", .isStoredInMemoryOnly = true},
                                                   Corvak::CorvakMigrationPlan::plan());
        container = std::make_unique<ObjectStore::Container>(std::move(*opened));
        auto context = std::make_shared<ObjectStore::Context>(*container);
        for (const char* name : {"first", "second"}) {
            Corvak::AlgorithmRunRecord run;
            run.title = name;
            run.runKindRaw = "fetch-candles";
            run.statusRaw = "succeeded";
            run.artifactDirectoryPath = writeRunFolder(name);
            ids.push_back(run.id);
            context->insert(std::move(run));
        }
        (void)context->save();
        coordinator = std::make_shared<Corvak::AlgorithmRunCoordinator>(context, AlgorithmWorkspaceSettings{}, clock);
        view = std::make_unique<Corvak::AlgorithmStudioView>(coordinator);
        view->resize(1240, 780);
        view->show();
    }

    // Selects the run and returns once its document shows its own snapshot.
    bool switchTo(const ObjectStore::Uuid& id) {
        QEventLoop loop;
        const auto connection = QObject::connect(view.get(), &Corvak::AlgorithmStudioView::snapshotApplied, &loop, [&] {
            if (view->runSnapshot() && view->runSnapshot()->key.runID == id) loop.quit();
        });
        emit view->browser()->selectionChanged(AlgorithmStudioItem::run(id));
        if (!(view->runSnapshot() && view->runSnapshot()->key.runID == id)) loop.exec();
        QObject::disconnect(connection);
        return view->runSnapshot() && view->runSnapshot()->candles.size() == csvRows;
    }

    Clock::ManualClock clock{Clock::Instant{}};
    std::unique_ptr<ObjectStore::Container> container;
    std::shared_ptr<Corvak::AlgorithmRunCoordinator> coordinator;
    std::unique_ptr<Corvak::AlgorithmStudioView> view;
    std::vector<ObjectStore::Uuid> ids;
};

// Made on first use and dropped before the application goes.
std::unique_ptr<Studio> sharedStudio;

Studio& studio() {
    if (!sharedStudio) sharedStudio = std::make_unique<Studio>();
    return *sharedStudio;
}

void SwitchRunToDocumentShown(benchmark::State& state) {
    auto& shared = studio();
    std::size_t next = 0;
    for (auto _ : state) {
        next = 1 - next;
        if (!shared.switchTo(shared.ids[next])) {
            state.SkipWithError("the document did not show the selected run's rows");
            break;
        }
    }
}

void LoadSnapshotAlone(benchmark::State& state) {
    RunArtifactsKey key;
    key.artifactDirectoryPath = (scratchFolder() / "first").string();
    studio();
    for (auto _ : state) {
        RunArtifactsSnapshot snapshot;
        std::thread worker([&] { snapshot = RunArtifactsSnapshot::load(key); });
        worker.join();
        if (snapshot.candles.size() != csvRows) {
            state.SkipWithError("the loader lost rows");
            break;
        }
        benchmark::DoNotOptimize(snapshot);
    }
}

BENCHMARK(LoadSnapshotAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchRunToDocumentShown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    BenchSupport::ComparisonReporter::printSpeedupHeader("snapshot load", "switch");
    reporter.printSpeedup("100,000-row runs, time to the document shown over the load alone", "LoadSnapshotAlone",
                          "SwitchRunToDocumentShown");
    sharedStudio.reset();
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder(), ignored);
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
