// The component kit's paint costs.
//   - ThemeChange/kit: 200 kit buttons and chips (the eight button kinds, chips,
//     tags) repainted right after their subtree's theme changed, so every look
//     is derived afresh; ThemeChange/pushButtons: 200 plain QPushButtons under
//     the same theme change, for comparison. Goal: under a 16 ms frame.
//   - Repaint/kit: the same 200 controls repainted without a theme change.
//   - AnimatedBackground/<name>: one frame of each animated artwork at
//     1600 × 1000 (the alerting widget's border, the status badge, the activity
//     heat map, the search and the sync backgrounds) at a mid-cycle phase;
//     AnimatedBackground/plainFill: filling the same image, for comparison.
//     Goal: under 8 ms.
// Each reports "budget_percent": the share of its goal one run takes.
#include "PeloxComponents/Kit/Artwork/AnalyticsArtwork.h"
#include "PeloxComponents/Kit/Artwork/BrowserArtwork.h"
#include "PeloxComponents/Kit/Buttons/CompactButton.h"
#include "PeloxComponents/Kit/Buttons/IconButtons.h"
#include "PeloxComponents/Kit/Buttons/LinkButton.h"
#include "PeloxComponents/Kit/Buttons/PrimaryButton.h"
#include "PeloxComponents/Kit/Buttons/SecondaryButton.h"
#include "PeloxComponents/Kit/Buttons/SocialSignInButton.h"
#include "PeloxComponents/Kit/Buttons/StyledButton.h"
#include "PeloxComponents/Kit/Chips/SelectableChip.h"
#include "PeloxComponents/Kit/Chips/TagChip.h"
#include "PeloxComponents/Theme/BasicTheme.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"

#include "support/KitBenchTheme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <numbers>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;

// Times painting into off-screen images in two groups. The control benchmarks fill a KitWindow
// with this many widgets from a factory function and render the whole window per iteration, with
// or without handing it a new theme first. The artwork benchmarks build a list of layers per
// iteration and paint it over a freshly filled image. Both groups set up before taking the start
// time, and reportBudget then turns the elapsed time into a share of the group's own limit, given
// in microseconds.
constexpr int controlCount = 200;

ThemePointer benchTheme(const QString& id, const QColor& brand) { return BenchSupport::kitBenchTheme(id, brand); }

// An action that completes at once: the view models ask for one, and the benchmarks paint the
// buttons without pressing them.
KitAction benchAction() {
    return []() -> QCoro::Task<> { co_return; };
}

// Picks the kind by the last digit of the index, so 200 controls hold 20 of each of the ten kinds.
// The control and its view model get the same parent, Qt's way of tying their lifetime to the
// window.
QWidget* kitControl(int index, QWidget* parent) {
    switch (index % 10) {
    case 0:
        return new PrimaryButton(new PrimaryButtonViewModel(QStringLiteral("Continue"), benchAction(), parent), parent);
    case 1:
        return new SecondaryButton(new SecondaryButtonViewModel({QStringLiteral("Cancel")}, benchAction(), parent),
                                   std::nullopt, parent);
    case 2:
        return new LinkButton(new LinkButtonViewModel({QStringLiteral("Details")}, benchAction(), parent), std::nullopt,
                              parent);
    case 3:
        return new SocialSignInButton(new SocialSignInButtonViewModel(SocialSignInPlatform::google, benchAction(), parent),
                                      std::nullopt, parent);
    case 4:
        return new CompactButton(new CompactButtonViewModel({QStringLiteral("Add"), QStringLiteral("plus")}, benchAction(),
                                                            parent),
                                 std::nullopt, parent);
    case 5:
        return new IconActionButton(
            new IconActionButtonViewModel(QStringLiteral("plus"), IconActionButtonStyle::outlined, benchAction(), parent),
            std::nullopt, parent);
    case 6:
        return new IconButton(new IconButtonViewModel(QStringLiteral("gearshape"), std::nullopt, benchAction(), parent),
                              std::nullopt, parent);
    case 7:
        return new StyledButton(new StyledButtonViewModel(StyledButtonModel::primary(QStringLiteral("Go")), benchAction(),
                                                          parent),
                                std::nullopt, parent);
    case 8:
        // Indices reaching this case end in 8, and every second one divides by 4 (8 does, 18 does
        // not), so half of these chips are drawn selected.
        return new SelectableChip(new SelectableChipViewModel({QStringLiteral("Calls")}, index % 4 == 0, {}, parent),
                                  std::nullopt, parent);
    default:
        return new TagChip(new TagChipViewModel({QStringLiteral("SPY"), std::nullopt, TagChipModel::Style::filled}, {}, parent),
                           std::nullopt, parent);
    }
}

// The member order matters, because members are destroyed in reverse: the window and its controls
// go before the manager, the manager before the library and colour scheme it was given, and the
// temporary folder last, after the settings file in it is no longer in use.
struct KitWindow {
    QTemporaryDir folder;
    ThemeLibrary library;
    // No connection was opened under this name, so the object is a disconnected bus and the
    // desktop's colour setting cannot influence the run. The palette is fixed for the same reason.
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    std::unique_ptr<ThemeManager> manager;
    QWidget window;
    // Two themes with different ids and brand colours, so that each switch in themeChange brings
    // in a theme other than the current one.
    ThemePointer themes[2] = {benchTheme(QStringLiteral("one"), QColor(20, 90, 200)),
                              benchTheme(QStringLiteral("two"), QColor(180, 40, 60))};

    explicit KitWindow(const std::function<QWidget*(int, QWidget*)>& make) {
        // Registered before the manager is asked for "bench" by id below.
        library.registerEntry({"bench", "Bench", "", ThemeLibrary::ThemeCategory::brand, {},
                               [] { return benchTheme(QStringLiteral("bench"), QColor(20, 90, 200)); }});
        // The settings live in the temporary folder, so a run neither reads nor overwrites the
        // user's own theme choice.
        manager = std::make_unique<ThemeManager>(
            library, std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat), system,
            ThemeManager::Registrars{});
        manager->setThemeById("bench");
        auto* grid = new QGridLayout(&window);
        for (int index = 0; index < controlCount; ++index) {
            QWidget* control = make(index, &window);
            // One fixed size for every control, so kit controls and plain push buttons cover the
            // same area and their figures compare.
            control->setFixedSize(150, 48);
            // Ten per row: index 37 lands in row 3, column 7. As the kind also follows index % 10,
            // a column of kit controls holds a single kind.
            grid->addWidget(control, index / 10, index % 10);
        }
        withThemeManager(&window, *manager);
        // The window is never shown, so it is sized by hand and its layout activated here. That
        // places the controls before the timing and gives the callers a final size for their
        // image.
        window.resize(window.sizeHint());
        window.layout()->activate();
    }
};

// The budget is in microseconds: a mean of 8,000 µs per iteration against 16,000 reports 50
// percent.
void reportBudget(benchmark::State& state, std::chrono::steady_clock::time_point start, double budgetMicroseconds) {
    const double microseconds = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["budget_percent"] =
        microseconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) /
        budgetMicroseconds * 100.0;
}

// Shared by the kit and push-button runs; only the factory differs, so window, themes and
// rendering are the same for both.
void themeChange(benchmark::State& state, const std::function<QWidget*(int, QWidget*)>& make) {
    KitWindow fixture(make);
    QImage image(fixture.window.size(), QImage::Format_ARGB32_Premultiplied);
    int flip = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The switch and the render are timed together, so looks that are derived only when
        // painted still count towards the iteration that changed the theme.
        setTheme(&fixture.window, fixture.themes[flip]);
        flip = 1 - flip;
        fixture.window.render(&image);
    }
    reportBudget(state, start, 16000);
    state.counters["controls"] = controlCount;
}

void ThemeChangeKit(benchmark::State& state) { themeChange(state, kitControl); }

// The same window repainted without a theme change: the painting alone.
void RepaintKit(benchmark::State& state) {
    KitWindow fixture(kitControl);
    QImage image(fixture.window.size(), QImage::Format_ARGB32_Premultiplied);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // The same window and render as in ThemeChange/kit, so the gap between the two figures is
        // roughly what the theme change costs.
        fixture.window.render(&image);
    }
    reportBudget(state, start, 16000);
}

void ThemeChangePushButtons(benchmark::State& state) {
    themeChange(state, [](int, QWidget* parent) -> QWidget* { return new QPushButton(QStringLiteral("Continue"), parent); });
}

// Calls build inside the loop, so making the layers is part of the frame's cost along with
// painting them.
void backgroundFrame(benchmark::State& state, const std::function<QList<ArtworkLayer>()>& build) {
    QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // Starts each frame from the same opaque black; translucent layers would otherwise pile up
        // from one iteration to the next.
        image.fill(Qt::black);
        // The painter lives for one iteration and so has let go of the image before the next fill.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        paintLayers(painter, QRectF(0, 0, 1600, 1000), build(), ColorScheme::dark);
    }
    reportBudget(state, start, 8000);
}

void PlainFill(benchmark::State& state) {
    QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        image.fill(Qt::black);
        QPainter painter(&image);
        // An alpha of 120 makes this a blend over all 1.6 million pixels, not a plain overwrite,
        // which gives the artworks a floor to be compared with.
        painter.fillRect(image.rect(), QColor(40, 60, 90, 120));
    }
    reportBudget(state, start, 8000);
}

// About 1.047, a sixth of a full turn. Only the status and activity artworks use it; the others
// are given their own values where they are registered.
const double midPhase = std::numbers::pi / 3;

BENCHMARK(ThemeChangeKit)->Name("ThemeChange/kit")->Unit(benchmark::kMillisecond);
BENCHMARK(ThemeChangePushButtons)->Name("ThemeChange/pushButtons")->Unit(benchmark::kMillisecond);
BENCHMARK(RepaintKit)->Name("Repaint/kit")->Unit(benchmark::kMillisecond);
// Name() replaces the generated "backgroundFrame/widgetAlert", so the label in the report is the
// one set here.
BENCHMARK_CAPTURE(backgroundFrame, widgetAlert,
                  [] { return WidgetBackground(0.8, WidgetBackground::Trend::up, true).layers(0.55); })
    ->Name("AnimatedBackground/widgetAlert")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(backgroundFrame, status, [] {
    return StatusIndicatorArtwork(StatusIndicatorArtwork::SystemStatus::traffic, 0.9, true).layers(midPhase);
})->Name("AnimatedBackground/status")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(backgroundFrame, activity, [] {
    // Static, so the heat map is constructed on the first call only and later frames time just
    // layers() and the painting. The other artworks are constructed anew for each frame.
    static const ActivityHeatmapBackground activity({}, 14, true);
    return activity.layers(midPhase);
})->Name("AnimatedBackground/activityHeatmap")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(backgroundFrame, search, [] {
    return SearchAnalyticsBackground({QStringLiteral("spy"), QStringLiteral("theta"), QStringLiteral("iron condor")}, 1,
                                     true)
        .layers(0.4);
})->Name("AnimatedBackground/search")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(backgroundFrame, sync, [] {
    return SyncStatusBackground(0.7, SyncStatusBackground::SyncDirection::bidirectional,
                                SyncStatusBackground::ConnectionQuality::good)
        .layers(120);
})->Name("AnimatedBackground/sync")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainFill)->Name("AnimatedBackground/plainFill")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Set before the QApplication is constructed, since that is when Qt chooses its platform; a
    // caller's own choice is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Has to exist before the benchmarks run, because their fixtures create widgets. Registration
    // above stores only functions, so no widget is made before this point.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
