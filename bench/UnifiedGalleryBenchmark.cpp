// The unified component gallery's two interactive costs, with the kit's
// curated themes in a private library and manager.
//   - Open: building the page at 1240 × 780 and painting its first screen.
//     Goal: under 500 ms.
//   - SwitchTheme: a chip's theme switch (the manager selects the other
//     theme) and the repaint of the screen it shows. Goal: under 100 ms.
//   - Repaint: the same screen painted again without a change, for comparison.
// Each reports "budget_percent": the share of its goal one run takes.
#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/DesignTokens/ResourceBundle.h"
#include "PeloxComponents/Kit/UnifiedGallery/UnifiedComponentGallery.h"
#include "PeloxComponents/ThemeMarketplace/ThemeMarketplaceRegistry.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include <QApplication>
#include <QDBusConnection>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;

// Times one gallery page under a theme manager of its own, whose settings go to a temporary
// folder. Each benchmark builds a fresh GalleryBench, starts its clock after that setup, loops,
// and hands the start time to reportBudget. openGallery supplies the painted page, inside the
// timed loop for Open and before it for the other two. The gallery holds on to the bench's
// manager, so it is declared after the bench and destroyed first.
struct GalleryBench {
    QTemporaryDir folder;
    ThemeLibrary library;
    // No connection is opened under this bus name, so the object is a disconnected one and no
    // desktop setting can arrive through it during a run.
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    // Declared after the objects it is given, so it is destroyed before the library, the system
    // scheme and the settings folder.
    std::unique_ptr<ThemeManager> manager;
    QStringList ids;

    GalleryBench() {
        DesignTokenLoader loader(library, ThemeMarketplaceRegistry::shared());
        ids = loader.registerBuiltInThemes(ResourceBundle::kit());
        manager = std::make_unique<ThemeManager>(
            library, std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat), system,
            ThemeManager::Registrars{});
        // Starting on ids[0] is what makes SwitchTheme's first step, to ids[1], a real change.
        if (!ids.isEmpty()) manager->setThemeById(ids.front());
    }
};

// Averages the wall time since start over the iterations: 100 runs in 2,500 ms against a budget of
// 500 give 25 ms each, so 5 percent. Call it straight after the loop, or later work is counted
// too. The floor of 1 prevents a division by zero.
void reportBudget(benchmark::State& state, std::chrono::steady_clock::time_point start, double budgetMilliseconds) {
    const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["budget_percent"] =
        milliseconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) /
        budgetMilliseconds * 100.0;
}

std::unique_ptr<UnifiedComponentGallery> openGallery(GalleryBench& bench, QImage& image) {
    auto gallery = std::make_unique<UnifiedComponentGallery>(bench.manager.get());
    withThemeManager(gallery.get(), *bench.manager);
    gallery->resize(1240, 780);
    gallery->show();
    gallery->render(&image);
    return gallery;
}

void Open(benchmark::State& state) {
    GalleryBench bench;
    QImage image(1240, 780, QImage::Format_ARGB32_Premultiplied);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The page is destroyed at the end of each pass, so its teardown is part of the measured
        // time.
        auto gallery = openGallery(bench, image);
        benchmark::DoNotOptimize(gallery.get());
    }
    reportBudget(state, start, 500);
    state.counters["themes"] = bench.ids.size();
}

void SwitchTheme(benchmark::State& state) {
    GalleryBench bench;
    if (bench.ids.size() < 2) {
        state.SkipWithError("the kit carries fewer than two curated themes");
        return;
    }
    QImage image(1240, 780, QImage::Format_ARGB32_Premultiplied);
    auto gallery = openGallery(bench, image);
    int flip = 1;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Alternates ids[1] and ids[0], so no pass selects the theme already showing.
        bench.manager->setThemeById(bench.ids[flip]);
        flip = 1 - flip;
        gallery->render(&image);
    }
    reportBudget(state, start, 100);
}

void Repaint(benchmark::State& state) {
    GalleryBench bench;
    QImage image(1240, 780, QImage::Format_ARGB32_Premultiplied);
    auto gallery = openGallery(bench, image);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        gallery->render(&image);
    }
    reportBudget(state, start, 100);
}

BENCHMARK(Open)->Name("UnifiedGallery/Open")->Unit(benchmark::kMillisecond);
BENCHMARK(SwitchTheme)->Name("UnifiedGallery/SwitchTheme")->Unit(benchmark::kMillisecond);
BENCHMARK(Repaint)->Name("UnifiedGallery/Repaint")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform on construction. A platform set by
    // the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
