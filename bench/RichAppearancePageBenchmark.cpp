// The display page with 50 token themes registered: one repaint of what a
// window shows of it (its first 780 pixels), beside a 16 ms frame and beside building the 50 themes, which a page
// that built its list on every paint would add to each one; and the page
// coming on screen again (registration run, list unchanged), beside the same
// with the list built again. Each run checks that 50 rows are listed and that
// the list was built once.
#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Pages/RichAppearancePage.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"
#include "platform/Clock/ManualClock.h"

#include "support/ComparisonReporter.h"
#include "support/TokenThemeFiles.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace PeloxComponents;

// The benchmark names and printed texts spell out 50 themselves, so they have to be changed along
// with this value.
constexpr int themeCount = 50;
constexpr double frameSeconds = 0.016;

// One page shared by the three benchmarks. Members are built from top to bottom: the loader needs
// the library and marketplace, and the page comes after the store and manager it is given, so it
// is also destroyed before them.
struct PageBench {
    QTemporaryDir folder;
    Clock::ManualClock clock;
    SettingsKit::Settings store{QDir(folder.path()).filePath(QStringLiteral("settings")), clock};
    // No bus connection is opened under this name, so the connection is a disconnected one, and
    // the palette is fixed. The colour scheme therefore does not follow the desktop the benchmark
    // runs on.
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    ThemeLibrary library;
    ThemeMarketplaceRegistry marketplace;
    DesignTokenLoader loader{library, marketplace, [](const QString&) {}};
    std::unique_ptr<ThemeManager> manager;
    std::unique_ptr<SettingsKit::RichAppearancePage> page;
    QImage canvas;

    PageBench() {
        // The themes are registered before the manager and page exist, so the page's list is built
        // with them in place.
        for (const auto& file : BenchSupport::tokenThemeFiles(themeCount)) {
            loader.registerTokenFile(file);
        }
        // The manager's settings go to a file in the temporary folder, which leaves the user's own
        // settings untouched.
        manager = std::make_unique<ThemeManager>(
            library,
            std::make_unique<QSettings>(QDir(folder.path()).filePath(QStringLiteral("manager.ini")), QSettings::IniFormat),
            system, ThemeManager::Registrars{});
        manager->setThemeById(QStringLiteral("bench-theme-007"));
        page = std::make_unique<SettingsKit::RichAppearancePage>(store, *manager, [] {}, SettingsKit::FileChooser{});
        // The page takes its full preferred height, so the rows below the visible 780 pixels are
        // laid out too. The canvas below covers the visible part.
        page->resize(760, page->sizeHint().height());
        page->show();
        QApplication::processEvents();
        canvas = QImage(QSize(page->width(), 780), QImage::Format_ARGB32_Premultiplied);
    }

    // Made on first use and dropped by main() while the application still exists.
    static std::unique_ptr<PageBench>& instance() {
        static std::unique_ptr<PageBench> bench;
        return bench;
    }
    // The first benchmark to run builds the page, whichever a filter selects. Callers fetch it
    // before their timed loop, so this is not measured.
    static PageBench& shared() {
        if (!instance()) {
            instance() = std::make_unique<PageBench>();
        }
        return *instance();
    }

    // Counts the row widgets by the prefix of their object name and compares the page's own list
    // as well, so a list without its widgets, or the reverse, fails.
    bool listsAll() const {
        int rows = 0;
        for (const auto* child : page->findChildren<QWidget*>()) {
            rows += child->objectName().startsWith(QStringLiteral("themeStyleRow.")) ? 1 : 0;
        }
        return rows == themeCount && page->themes().size() == themeCount;
    }
};

void Repaint(benchmark::State& state) {
    auto& bench = PageBench::shared();
    // The build count is taken before the loop; if it has moved afterwards, a repaint built the
    // list again and the run fails.
    const int builds = bench.page->themeListBuilds();
    // What a window shows of the page: its first 780 pixels.
    const QRegion visible(0, 0, bench.page->width(), 780);
    for (auto _ : state) {
        QPainter painter(&bench.canvas);
        bench.page->render(&painter, QPoint(), visible);
    }
    if (!bench.listsAll() || bench.page->themeListBuilds() != builds) {
        state.SkipWithError("the page does not list the 50 themes once");
    }
    state.counters["height_px"] = bench.page->height();
}

void BuildThemes(benchmark::State& state) {
    auto& bench = PageBench::shared();
    qsizetype built = 0;
    for (auto _ : state) {
        // Asks the manager directly, bypassing the list the page keeps, to get the cost of one
        // build.
        auto themes = bench.manager->themes();
        built = themes.size();
        benchmark::DoNotOptimize(themes);
    }
    if (built != themeCount) {
        state.SkipWithError("the manager does not build the 50 themes");
    }
}

void ShowAgain(benchmark::State& state) {
    auto& bench = PageBench::shared();
    const int builds = bench.page->themeListBuilds();
    for (auto _ : state) {
        // The same two refreshes the page goes through on coming back on screen. With unchanged
        // themes they must leave the build count as it was.
        bench.page->refreshThemes();
        bench.page->refreshSettings();
    }
    if (bench.page->themeListBuilds() != builds) {
        state.SkipWithError("showing the page again built the list");
    }
}

// main() looks the times up by these given names. There is no /real_time suffix because
// UseRealTime() is not set.
BENCHMARK(Repaint)->Name("Repaint/50 themes")->Unit(benchmark::kMillisecond);
BENCHMARK(BuildThemes)->Name("BuildThemes/50")->Unit(benchmark::kMillisecond);
BENCHMARK(ShowAgain)->Name("ShowAgain/50 themes")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The page is a widget and must be destroyed before the application. Left to the function's
    // static pointer, it would go after main() had returned. With no benchmark run the pointer is
    // null and this does nothing.
    PageBench::instance().reset();
    std::printf("\n");
    reporter.printAgainst("repaint of the page, 50 themes listed", "Repaint/50 themes", "one frame", frameSeconds);
    const auto repaint = reporter.seconds("Repaint/50 themes");
    const auto build = reporter.seconds("BuildThemes/50");
    const auto show = reporter.seconds("ShowAgain/50 themes");
    using BenchSupport::ComparisonReporter;
    if (repaint && build) {
        ComparisonReporter::printSpeedupHeader("list kept", "per paint");
        // The reference is a sum, not a measurement: a repaint of 4 ms and a build of 2 ms would
        // be compared as 4 ms against 6 ms.
        ComparisonReporter::printSpeedupOf("repaint, themes built once / on every paint", *repaint, *repaint + *build);
    }
    if (show && build) {
        // Worked out in the same way, with one build added to the time of showing the page again.
        ComparisonReporter::printSpeedupOf("shown again, list kept / themes built again", *show, *show + *build);
    }
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
