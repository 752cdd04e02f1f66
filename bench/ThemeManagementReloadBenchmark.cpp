// The theme page's "Reload Themes" with 100 saved token files: the reload of a
// page that already lists them (every file read and decoded again by the
// registration, nothing new registered, the list sorted, no row made again),
// beside reading and decoding the same 100 files alone, the floor a reload
// cannot go under; and the first reload of a new page, which registers the 100
// themes and makes their rows. Each run checks that 100 themes are listed.
#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Parts/SettingsThemeBootstrap.h"
#include "SettingsKit/ProfilePages/ThemeManagementPage.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"
#include "PeloxComponents/ThemeMarketplace/ThemePersistenceManager.h"
#include "platform/Clock/ManualClock.h"

#include "support/ComparisonReporter.h"
#include "support/TokenThemeFiles.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace PeloxComponents;

constexpr int themeCount = 100;

// A themes folder of 100 saved token files, and a page over its own library.
struct ReloadBench {
    // Declared first because the settings store and the themes folder lie inside it; it is removed
    // after the members that use those paths. The clock likewise precedes the store that is
    // constructed with it.
    QTemporaryDir folder;
    Clock::ManualClock clock;
    SettingsKit::Settings store{QDir(folder.path()).filePath(QStringLiteral("settings")), clock};
    ThemePersistenceManager persistence{QDir(folder.path()).filePath(QStringLiteral("themes"))};
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};

    // Writes the token files once for the whole run. A failed save ends the process at once, since
    // timings over an incomplete folder could not be compared.
    ReloadBench() {
        for (const auto& file : BenchSupport::tokenThemeFiles(themeCount)) {
            if (const auto error = persistence.save(file)) {
                std::fprintf(stderr, "cannot save a token file: %s\n", qPrintable(*error));
                std::exit(1);
            }
        }
    }

    // Made on first use and dropped by main() while the application still exists.
    static std::unique_ptr<ReloadBench>& instance() {
        // Holds a pointer rather than the object itself, so main() can destroy the bench at a
        // chosen moment. A plain static would live until after main() had returned and the
        // QApplication was gone.
        static std::unique_ptr<ReloadBench> bench;
        return bench;
    }
    static ReloadBench& shared() {
        // Created when the first benchmark asks for it, by which time main() has constructed the
        // QApplication. Later benchmarks get the same folder and files.
        if (!instance()) {
            instance() = std::make_unique<ReloadBench>();
        }
        return *instance();
    }

    // One library with its loader, manager and page, as the window makes them.
    struct Page {
        // The order of the members matters: the loader is constructed with the library and the
        // marketplace, and the page with the library and the manager. Destruction runs the other
        // way, so the page goes before what it was given. The bench passed to the constructor must
        // outlive the Page.
        ThemeLibrary library;
        ThemeMarketplaceRegistry marketplace;
        DesignTokenLoader loader{library, marketplace, [](const QString&) {}};
        std::unique_ptr<ThemeManager> manager;
        std::unique_ptr<SettingsKit::ThemeManagementPage> page;

        explicit Page(ReloadBench& bench) {
            manager = std::make_unique<ThemeManager>(
                library, std::make_unique<QSettings>(QDir(bench.folder.path()).filePath(QStringLiteral("manager.ini")),
                                                     QSettings::IniFormat),
                bench.system, ThemeManager::Registrars{});
            const SettingsKit::ThemeSources sources{library, loader,
                                                    ResourceBundle(QDir(bench.folder.path()).filePath(QStringLiteral("app"))),
                                                    {}, bench.persistence, {}};
            // The last argument is the registration step the page runs on a reload. It captures
            // sources by value because that local ends with this constructor, while the page keeps
            // the callback for later calls.
            page = std::make_unique<SettingsKit::ThemeManagementPage>(
                bench.store, library, *manager, bench.persistence,
                [sources] { SettingsKit::SettingsThemeBootstrap::registerAllThemes(sources); });
            page->resize(700, 900);
        }
    };
};

void ReloadListed(benchmark::State& state) {
    auto& bench = ReloadBench::shared();
    ReloadBench::Page page(bench);
    // This reload is outside the timed loop. It registers the themes and makes their rows, so each
    // timed reload finds them already listed.
    page.page->reloadEntries();
    for (auto _ : state) {
        page.page->reloadEntries();
    }
    if (page.page->entries().size() != themeCount) {
        state.SkipWithError("the page does not list the 100 themes");
    }
    state.counters["themes"] = static_cast<double>(page.page->entries().size());
}

// Loads the same folder through the same persistence object, without a library, a page or rows.
// That makes it the part of a reload spent on the files.
void ReadAndDecodeAlone(benchmark::State& state) {
    auto& bench = ReloadBench::shared();
    qsizetype decoded = 0;
    for (auto _ : state) {
        auto files = bench.persistence.loadAllThemes([](const QString&) {});
        decoded = files.size();
        benchmark::DoNotOptimize(files);
    }
    if (decoded != themeCount) {
        state.SkipWithError("the folder does not hold the 100 themes");
    }
    state.counters["themes"] = static_cast<double>(decoded);
}

// A Page can give a first reload just once, since its library knows the themes afterwards. Each
// iteration therefore gets a new Page, built and destroyed with the timer paused.
void FirstReload(benchmark::State& state) {
    auto& bench = ReloadBench::shared();
    qsizetype listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<ReloadBench::Page>(bench);
        state.ResumeTiming();
        page->page->reloadEntries();
        state.PauseTiming();
        listed = page->page->entries().size();
        // Destroyed explicitly while the timer is still paused. Left to the end of the loop body,
        // the destructor would run after ResumeTiming and be counted.
        page.reset();
        state.ResumeTiming();
    }
    if (listed != themeCount) {
        state.SkipWithError("the page does not list the 100 themes");
    }
    state.counters["themes"] = static_cast<double>(listed);
}

BENCHMARK(ReloadListed)->Name("Reload/100 listed")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndDecodeAlone)->Name("ReadAndDecode/100 files")->Unit(benchmark::kMillisecond);
BENCHMARK(FirstReload)->Name("FirstReload/100 new")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The last benchmark has finished with the bench, and the application, a local of this
    // function, still exists. The figures printed below come from the reporter and do not need the
    // bench.
    ReloadBench::instance().reset();
    const auto reload = reporter.seconds("Reload/100 listed");
    const auto files = reporter.seconds("ReadAndDecode/100 files");
    // Either result can be missing when a filter selects some of the benchmarks, so the comparison
    // is printed when both are there. With 20 ms for the files and 25 ms for the reload it says 80
    // %.
    if (reload && files) {
        std::printf("\nreload of 100 listed themes %s, reading and decoding their files alone %s: the files are "
                    "%.0f %% of the reload\n",
                    BenchSupport::ComparisonReporter::durationText(*reload).c_str(),
                    BenchSupport::ComparisonReporter::durationText(*files).c_str(), 100 * *files / *reload);
    }
    // The target is in seconds: 0.1 is 100 ms. The exit status depends on failed benchmarks, not
    // on this comparison.
    reporter.printAgainst("reload, 100 listed themes", "Reload/100 listed", "a click's response", 0.1);
    reporter.printAgainst("first reload, 100 new themes with their rows", "FirstReload/100 new", "a click's response",
                          0.1);
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
