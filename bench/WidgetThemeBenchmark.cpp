// Re-theming a dashboard of 30 widget surfaces (each with a ring gauge, a
// track and two stat rows) under the widget theme bridge:
//   - Dashboard/rethemed: the kit theme changes (two themes, alternately),
//     the bridge derives the design theme once, and the window is rendered:
//     the time from the change to the repainted frame;
//   - Dashboard/rethemed-unseen: the same to a theme never shown before, so
//     that every picture of the new look is drawn (for information);
//   - Dashboard/repaint: the same render with no theme change.
// Each reports "frame_percent", the share of a 16 ms frame, and checks that
// every surface painted and that each change derived exactly one design theme.
// Targets: a repaint under 8 ms (half a frame), a re-theme under 16 ms (a
// frame); the program prints both beside them after the table.
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/tests/TestThemes.h"
#include "PeloxDesignSystem/WidgetGauges.h"
#include "PeloxDesignSystem/WidgetSurface.h"
#include "PeloxWidgetTheme/WidgetTheme.h"
#include "support/ComparisonReporter.h"

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

using namespace PeloxDesignSystem;

constexpr int surfaceCount = 30;
constexpr double frameMicroseconds = 16000;

int surfacePaints = 0;

class CountedSurface final : public WidgetSurface {
public:
    using WidgetSurface::WidgetSurface;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++surfacePaints;
        WidgetSurface::paintEvent(event);
    }
};

struct Dashboard {
    QTemporaryDir folder;
    PeloxComponents::ThemeLibrary library;
    PeloxComponents::SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    std::unique_ptr<PeloxComponents::ThemeManager> manager;
    QWidget window;

    Dashboard() {
        library.registerEntry(PeloxComponentsTests::oneColorEntry("paper", QColor(245, 245, 247)));
        library.registerEntry(PeloxComponentsTests::oneColorEntry("ink", QColor(40, 50, 90)));
        manager = std::make_unique<PeloxComponents::ThemeManager>(
            library, std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat), system,
            PeloxComponents::ThemeManager::Registrars{});
        manager->setThemeById("paper");
        auto* grid = new QGridLayout(&window);
        for (int i = 0; i < surfaceCount; ++i) {
            auto* surface = new CountedSurface(i % 10 == 0 ? WidgetSurface::Surface::hero : WidgetSurface::Surface::standard);
            auto* content = new QVBoxLayout(surface->content());
            content->setContentsMargins(0, 0, 0, 0);
            auto* ring = new WidgetRingGauge(QStringLiteral("Score"), QStringLiteral("72"), 0.72);
            ring->setFixedSize(90, 90);
            content->addWidget(ring);
            content->addWidget(new WidgetTrackProgress(QStringLiteral("Filled"), QStringLiteral("42%"), 0.42));
            content->addWidget(new WidgetStatRow(QStringLiteral("Net"), QStringLiteral("+$1,234.56")));
            content->addWidget(new WidgetStatRow(QStringLiteral("Win rate"), QStringLiteral("61.2%")));
            grid->addWidget(surface, i / 6, i % 6);
        }
        PeloxComponents::withThemeManager(&window, *manager);
        PeloxWidgetTheme::applyWidgetTheme(&window);
        window.resize(1240, 1100);
        window.layout()->activate();
    }
};

void report(benchmark::State& state, std::chrono::steady_clock::time_point start) {
    const double microseconds = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["frame_percent"] =
        microseconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) /
        frameMicroseconds * 100.0;
}

void Rethemed(benchmark::State& state) {
    Dashboard dashboard;
    QImage image(dashboard.window.size(), QImage::Format_ARGB32_Premultiplied);
    dashboard.window.render(&image);
    bool ink = false;
    int painted = 0;
    int derivedPerChange = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const int before = PeloxWidgetTheme::WidgetTheme::derivations();
        ink = !ink;
        dashboard.manager->setThemeById(ink ? QStringLiteral("ink") : QStringLiteral("paper"));
        surfacePaints = 0;
        dashboard.window.render(&image);
        painted = surfacePaints;
        derivedPerChange = PeloxWidgetTheme::WidgetTheme::derivations() - before;
    }
    report(state, start);
    if (painted != surfaceCount) {
        state.SkipWithError("not every surface painted");
    }
    if (derivedPerChange != 1) {
        state.SkipWithError("a theme change did not derive exactly one design theme");
    }
    state.counters["surfaces"] = painted;
}

// The same, to a theme the dashboard has never shown: every picture of the
// new look is drawn (once per look: surfaces that look alike share one).
void RethemedUnseen(benchmark::State& state) {
    Dashboard dashboard;
    QImage image(dashboard.window.size(), QImage::Format_ARGB32_Premultiplied);
    dashboard.window.render(&image);
    int shade = 0;
    int painted = 0;
    int derivedPerChange = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Registering costs next to nothing: the theme is built when chosen.
        const QString id = QStringLiteral("shade-%1").arg(++shade);
        dashboard.library.registerEntry(
            PeloxComponentsTests::oneColorEntry(id, QColor::fromHsv((shade * 37) % 360, 90 + shade % 120, 150 + shade % 100)));
        const int before = PeloxWidgetTheme::WidgetTheme::derivations();
        dashboard.manager->setThemeById(id);
        surfacePaints = 0;
        dashboard.window.render(&image);
        painted = surfacePaints;
        derivedPerChange = PeloxWidgetTheme::WidgetTheme::derivations() - before;
    }
    report(state, start);
    if (painted != surfaceCount) {
        state.SkipWithError("not every surface painted");
    }
    if (derivedPerChange != 1) {
        state.SkipWithError("a theme change did not derive exactly one design theme");
    }
    state.counters["surfaces"] = painted;
}

void Repaint(benchmark::State& state) {
    Dashboard dashboard;
    QImage image(dashboard.window.size(), QImage::Format_ARGB32_Premultiplied);
    int painted = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        surfacePaints = 0;
        dashboard.window.render(&image);
        painted = surfacePaints;
    }
    report(state, start);
    if (painted != surfaceCount) {
        state.SkipWithError("not every surface painted");
    }
    state.counters["surfaces"] = painted;
}

BENCHMARK(Rethemed)->Name("Dashboard/rethemed")->Unit(benchmark::kMillisecond);
BENCHMARK(RethemedUnseen)->Name("Dashboard/rethemed-unseen")->Unit(benchmark::kMillisecond);
BENCHMARK(Repaint)->Name("Dashboard/repaint")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.printAgainst("dashboard repaint, 30 surfaces", "Dashboard/repaint", "target", 0.008);
    reporter.printAgainst("dashboard re-theme to the repainted frame", "Dashboard/rethemed", "target", 0.016);
    reporter.printAgainst("re-theme to a theme never shown (no target)", "Dashboard/rethemed-unseen",
                          "frame", 0.016);
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
