// Start-up to the first painted main window with empty stores and no back end,
// beside the construction and first paint of an empty QMainWindow in the same
// run; the difference is the shell's own work (target: under 300 ms). Also the
// main-thread cost of asking for 1,000 ticker logos that have none (lookups and
// placeholders run on workers) beside making the same fallbacks on the calling
// thread. Each run checks a count so a fast but wrong run fails.
#include "Corvak/MainWindow.h"
#include "Corvak/Shell/CorvakApp.h"
#include "Corvak/Shell/MainShellView.h"
#include "Corvak/Shell/MainWindowContent.h"
#include "Corvak/Shell/WindowRoot.h"
#include "Corvak/TickerLogos/TickerLogoProvider.h"

#include <QApplication>
#include <QMainWindow>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

void firstPaint(QWidget& window) {
    window.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.grab());
}

void EmptyMainWindowFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        window.resize(1240, 780);
        firstPaint(window);
    }
}
BENCHMARK(EmptyMainWindowFirstPaint)->Unit(benchmark::kMillisecond);

void ShellFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        Corvak::CorvakApp::Options options;
        options.testHost = false;
        options.backendFactory = {};
        Corvak::CorvakApp app(options);
        Corvak::MainWindow window(app);
        firstPaint(window);
        auto* root = window.content().windowRoot();
        const auto rows = root ? root->shell().sidebarRows(Corvak::AppSectionGroup::research).size() : 0;
        if (rows != 7) {
            state.SkipWithError("the shell did not show its sidebar");
            return;
        }
    }
}
BENCHMARK(ShellFirstPaint)->Unit(benchmark::kMillisecond);

QStringList symbols() {
    QStringList list;
    for (int index = 0; index < 1000; ++index) {
        list << QStringLiteral("T%1").arg(index);
    }
    return list;
}

void TickerLogoRequestsOnTheMainThread(benchmark::State& state) {
    const auto list = symbols();
    for (auto _ : state) {
        Corvak::TickerLogoProvider provider({}, {QStringLiteral(":/TICKER_LOGOS"), QStringLiteral(":")}, nullptr);
        int ready = 0;
        QObject::connect(&provider, &Corvak::TickerLogoProvider::logoReady, [&ready] { ++ready; });
        for (const auto& symbol : list) {
            benchmark::DoNotOptimize(provider.request(symbol, 32));
        }
        state.PauseTiming();
        while (ready < list.size()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        state.ResumeTiming();
    }
    state.counters["logos"] = static_cast<double>(list.size());
}
BENCHMARK(TickerLogoRequestsOnTheMainThread)->Unit(benchmark::kMillisecond);

void TickerFallbacksMadeOnTheCallingThread(benchmark::State& state) {
    const auto list = symbols();
    const QStringList roots{QStringLiteral(":/TICKER_LOGOS"), QStringLiteral(":")};
    for (auto _ : state) {
        int made = 0;
        for (const auto& symbol : list) {
            made += !Corvak::TickerLogoProvider::fallback(symbol, 32, roots, Qt::gray).isNull();
        }
        if (made != list.size()) {
            state.SkipWithError("a fallback was not made");
        }
    }
}
BENCHMARK(TickerFallbacksMadeOnTheCallingThread)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
