// The cost of themed painting for one repaint of 500 widgets, beside the same
// repaint drawing from a fixed palette. The widgets sit four levels deep in a
// window, a tenth of them under a subtree theme, so theme look-ups walk real
// parent chains.
//   - Lookups/themed: per widget, the effective theme (parent-chain look-up
//     and the manager's cached resolution) and the colours and font one paint
//     reads; Lookups/fixedPalette: the same reads from a fixed palette.
//   - Repaint/themed and Repaint/fixedPalette: the whole window rendered into
//     an image, every widget filling its rectangle and drawing a line of text.
// Each reports "frame_percent": the share of a 16 ms frame one repaint takes.
// The repaint runs check that all 500 widgets painted.
#include "PeloxComponents/Theme/BasicTheme.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace PeloxComponents;

// Must equal what Fixture builds: 10 panels x 5 rows x 10 cells. The checks after the loops
// compare against it.
constexpr int widgetCount = 500;
constexpr double frameMicroseconds = 16000;

// The values that FixedCell paints with. The font is converted to a QFont once, when the palette
// is made, so a paint just reads it.
struct FixedPalette {
    QColor fill{245, 245, 247};
    QColor text{30, 30, 30};
    QColor border{200, 200, 205};
    QFont font = ThemeFont::system(13).toQFont();
};

// Built on the first call rather than at program start, because its QFont should not be made
// before the QApplication exists.
const FixedPalette& fixedPalette() {
    static const FixedPalette palette;
    return palette;
}

// Counts paint events of both cell types. Repaint() sets it to zero before each render, so
// afterwards it holds the cells painted in that one pass.
int paints = 0;

// Paints from the theme in effect for this widget. It is fetched once per paint and the reference
// is used for the colours and the font, so one paint event costs one look-up.
class ThemedCell final : public Themed<QWidget> {
public:
    using Themed<QWidget>::Themed;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        const ResolvedTheme& current = theme();
        QPainter painter(this);
        painter.fillRect(rect(), current.color(ColorRole::secondaryBackground));
        painter.setPen(current.color(ColorRole::separator));
        // With a one-pixel pen, drawRect covers one pixel more than the rectangle's width and
        // height. Shrinking by one keeps the right and bottom edges inside the cell.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(current.color(ColorRole::primaryText));
        painter.setFont(current.font(FontRole::caption));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("42.17"));
    }
};

// Makes the same drawing calls in the same order as ThemedCell, with the same text. The two must
// be changed together, or the difference in time no longer shows the cost of the theme.
class FixedCell final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        const FixedPalette& palette = fixedPalette();
        QPainter painter(this);
        painter.fillRect(rect(), palette.fill);
        painter.setPen(palette.border);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(palette.text);
        painter.setFont(palette.font);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("42.17"));
    }
};

// Makes a complete theme in which the backgrounds, brand and status colours, buttons, inputs and
// separator share one fill, while the text colours are fixed greys. Two themes made here differ in
// id, name and fill.
ThemePointer sampleTheme(const QString& id, const QColor& fill) {
    ThemeDefinition definition;
    definition.id = id;
    definition.name = id;
    ThemeColorValues& c = definition.colors;
    for (auto* member : {&c.primaryBackground, &c.secondaryBackground, &c.tertiaryBackground, &c.brandPrimary,
                         &c.brandSecondary, &c.brandAccent, &c.success, &c.error, &c.warning, &c.info,
                         &c.buttonPrimary, &c.buttonSecondary, &c.inputBackground, &c.inputBorder, &c.separator}) {
        *member = ThemeColor(fill);
    }
    c.primaryText = QColor(30, 30, 30);
    c.secondaryText = QColor(90, 90, 90);
    c.tertiaryText = QColor(150, 150, 150);
// PELOX_THEME_TYPOGRAPHY applies its first macro to the entries passed to it, setting each to the
// 13-point system font whatever its style and weight. The other three arguments expand to nothing,
// so those groups keep their defaults.
#define PELOX_BENCH_TEXT_STYLE(name, style, weight) definition.typography.name = ThemeFont::system(13);
#define PELOX_BENCH_OTHER(name, ...)
    PELOX_THEME_TYPOGRAPHY(PELOX_BENCH_TEXT_STYLE, PELOX_BENCH_OTHER, PELOX_BENCH_OTHER, PELOX_BENCH_OTHER)
#undef PELOX_BENCH_TEXT_STYLE
#undef PELOX_BENCH_OTHER
    ThemeLayoutValues layout;
    layout.spacingXS = 4;
    layout.spacingSmall = 8;
    layout.spacingMedium = 12;
    layout.spacingLarge = 16;
    layout.spacingXL = 20;
    layout.spacingXXL = 24;
    definition.layout = std::make_shared<const ValueThemeLayout>(layout);
    definition.corners = std::make_shared<const ValueThemeCorners>(ThemeCornersValues{4, 8, 12, 20});
    ThemeShadowsValues shadows;
    definition.shadows = std::make_shared<const ValueThemeShadows>(shadows);
    definition.animations = makeAnimations(0.2, 0.3, 0.5, 0.5, 0.8, 0.5, 0.7, 0.35, 0.9);
    return BasicTheme::make(definition);
}

// A window of 500 cells four levels deep: window, ten panels, five rows each,
// ten cells per row. The first panel carries its own theme.
struct Fixture {
    // The window is declared after the manager, library and colour scheme, so it and its cells are
    // destroyed before them. The pointers in cells do not own anything: the window's widget tree
    // does.
    QTemporaryDir folder;
    ThemeLibrary library;
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    std::unique_ptr<ThemeManager> manager;
    QWidget window;
    std::vector<QWidget*> cells;

    // A constructor's template arguments cannot be written out at the call, so the cell type is
    // deduced from the pointer's type. The pointer is not used, and callers pass null.
    template <typename Cell>
    explicit Fixture(Cell*) {
        // The entry holds a function that makes the theme, not a finished one. It is registered
        // before setThemeById asks for "bench" by id.
        library.registerEntry({"bench", "Bench", "", ThemeLibrary::ThemeCategory::brand, {},
                               [] { return sampleTheme("bench", QColor(245, 245, 247)); }});
        manager = std::make_unique<ThemeManager>(
            library, std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat), system,
            ThemeManager::Registrars{});
        manager->setThemeById("bench");
        // This layout is installed on the window, so addWidget makes each panel a child of it.
        // Panels, rows and cells become parents and children the same way, which is why the
        // widgets are created without a parent.
        auto* columns = new QVBoxLayout(&window);
        for (int p = 0; p < 10; ++p) {
            auto* panel = new QWidget;
            auto* rows = new QVBoxLayout(panel);
            for (int r = 0; r < 5; ++r) {
                auto* row = new QWidget;
                auto* grid = new QGridLayout(row);
                grid->setContentsMargins(0, 0, 0, 0);
                for (int c = 0; c < 10; ++c) {
                    auto* cell = new Cell;
                    cell->setFixedSize(60, 18);
                    grid->addWidget(cell, 0, c);
                    cells.push_back(cell);
                }
                rows->addWidget(row);
            }
            columns->addWidget(panel);
            if (p == 0) {
                // Covers the 50 cells of the first panel, a tenth of the 500. Their look-ups meet
                // a theme two levels up, at the panel, while the window carries the manager for
                // the others.
                setTheme(panel, sampleTheme("subtree", QColor(230, 240, 250)));
            }
        }
        withThemeManager(&window, *manager);
        // The window is not shown, so its size and the positions of its children are set by hand.
        // Repaint() takes the image size from this result.
        window.resize(window.sizeHint());
        window.layout()->activate();
    }
};

// Times a whole benchmark loop to work out the frame share. Construct it after the fixture and
// call report() straight after the loop, since the time between the two is what it measures.
class LoopTimer {
public:
    LoopTimer() : m_start(std::chrono::steady_clock::now()) {}
    void report(benchmark::State& state) const {
        const double microseconds =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - m_start).count();
        // 1,000 iterations in 800,000 microseconds are 800 each, and 800 / 16,000 is 5 percent.
        // The lower bound of 1 avoids a division by zero when no iteration ran.
        state.counters["frame_percent"] =
            microseconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) /
            frameMicroseconds * 100.0;
    }

private:
    std::chrono::steady_clock::time_point m_start;
};

void LookupsThemed(benchmark::State& state) {
    Fixture fixture(static_cast<ThemedCell*>(nullptr));
    int reads = 0;
    const LoopTimer timer;
    for (auto _ : state) {
        reads = 0;
        for (QWidget* cell : fixture.cells) {
            // Resolved afresh for every cell, as separate paints would do, instead of once for the
            // loop.
            const ResolvedTheme& theme = resolvedTheme(cell);
            benchmark::DoNotOptimize(theme.color(ColorRole::secondaryBackground));
            benchmark::DoNotOptimize(theme.color(ColorRole::separator));
            benchmark::DoNotOptimize(theme.color(ColorRole::primaryText));
            // The font's address is passed rather than the font, so handing it over does not add a
            // QFont copy to the measured reads.
            benchmark::DoNotOptimize(&theme.font(FontRole::caption));
            ++reads;
        }
    }
    timer.report(state);
    if (reads != widgetCount) {
        state.SkipWithError("not every widget was looked up");
    }
    state.counters["widgets"] = reads;
}

void LookupsFixed(benchmark::State& state) {
    Fixture fixture(static_cast<FixedCell*>(nullptr));
    int reads = 0;
    const LoopTimer timer;
    for (auto _ : state) {
        reads = 0;
        for (QWidget* cell : fixture.cells) {
            // Makes the compiler treat the cell as used. The palette reads do not depend on it, so
            // the walk over the cells could otherwise be optimised away.
            benchmark::DoNotOptimize(cell);
            const FixedPalette& palette = fixedPalette();
            benchmark::DoNotOptimize(palette.fill);
            benchmark::DoNotOptimize(palette.border);
            benchmark::DoNotOptimize(palette.text);
            benchmark::DoNotOptimize(&palette.font);
            ++reads;
        }
    }
    timer.report(state);
    state.counters["widgets"] = reads;
}

// One body for both cell types, so the two repaints differ only in the cell's paintEvent and in
// what the fixture is told to build.
template <typename Cell>
void Repaint(benchmark::State& state) {
    Fixture fixture(static_cast<Cell*>(nullptr));
    QImage image(fixture.window.size(), QImage::Format_ARGB32_Premultiplied);
    int painted = 0;
    const LoopTimer timer;
    for (auto _ : state) {
        paints = 0;
        // render() paints the window and its children before it returns, so the counter can be
        // read on the next line.
        fixture.window.render(&image);
        painted = paints;
    }
    timer.report(state);
    // Looks at the last pass. Fewer than 500 would mean that some cells were left out, and the
    // time would then not be that of a full repaint.
    if (painted != widgetCount) {
        state.SkipWithError("not every widget painted");
    }
    state.counters["widgets"] = painted;
}

BENCHMARK(LookupsThemed)->Name("Lookups/themed")->Unit(benchmark::kMicrosecond);
BENCHMARK(LookupsFixed)->Name("Lookups/fixedPalette")->Unit(benchmark::kMicrosecond);
BENCHMARK(Repaint<ThemedCell>)->Name("Repaint/themed")->Unit(benchmark::kMicrosecond);
BENCHMARK(Repaint<FixedCell>)->Name("Repaint/fixedPalette")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Set before the application is constructed, because Qt picks its platform plugin at that
    // point. A value from the environment takes precedence over the offscreen one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
