// The themed container wrappers' restyle cost.
//   - ThemeChange/themedContainers: 300 wrappers (sections, disclosure groups,
//     group boxes, empty states, gauges, lists, grids, for-each runs, lazy
//     stacks and forms, in turn) restyled and repainted right after their
//     window's theme changed, so every choice is resolved against the new
//     theme. Goal: under 50 ms.
//   - Restyle/themedContainers: the theme change and the new layout alone,
//     without painting: what the restyling itself costs.
//   - Repaint/themedContainers: the same window repainted without a change.
// Each reports "budget_percent": the share of the goal one run takes, and
// "goal_ms" beside it.
#include "PeloxComponents/Kit/Themed/Containers/ThemedContentUnavailableView.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedDisclosureGroup.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedForEach.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedForm.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedGrid.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedGroupBox.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedLazyStacks.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedList.h"
#include "PeloxComponents/Kit/Themed/Containers/ThemedSection.h"
#include "PeloxComponents/Kit/Themed/Gauges/ThemedGauge.h"
#include "PeloxComponents/Theme/BasicTheme.h"
#include "PeloxComponents/Theme/CurrentTheme.h"

#include "support/KitBenchTheme.h"

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace PeloxComponents;
using namespace PeloxComponents::Kit;

// A multiple of ten gives equal shares: 300 wrappers make 30 of each kind. The same number sizes
// the grid in ThemedBenchWindow, 15 rows of 20.
constexpr int themedWrapperCount = 300;
// Held in microseconds because reportThemedBudget measures in them; 50000 is the 50 ms goal, and
// dividing by 1000 gives the "goal_ms" counter.
constexpr double themedRestyleGoalMicroseconds = 50000;

ThemePointer themedBenchTheme(const QString& id, const QColor& brand, double spacing) {
    return BenchSupport::kitBenchTheme(id, brand, spacing);
}

struct ThemedBenchItem {
    int id;
    QString title;
};

// The list is built on the first call and then lives until the program ends, so later fixtures
// reuse it and the reference never dangles.
const std::vector<ThemedBenchItem>& themedBenchItems() {
    static const std::vector<ThemedBenchItem> items = {
        {1, QStringLiteral("Alpha")}, {2, QStringLiteral("Beta")}, {3, QStringLiteral("Gamma")}};
    return items;
}

// The label starts without a parent, so nothing owns it until it is handed on; call this only
// where the label goes straight into a wrapper.
QWidget* themedBenchLabel(const QString& text) { return new QLabel(text); }

// Picks the kind from the last digit of the index, so index 47 gives a for-each run and index 49
// falls to the default, the form. A new kind needs both its own case and a larger modulus, or it
// is never reached. The parent is passed to every constructor, which ties the wrapper's lifetime
// to the window.
QWidget* themedWrapper(int index, QWidget* parent) {
    switch (index % 10) {
    case 0:
        return new ThemedSection(QStringLiteral("Header"), QStringLiteral("Footer"), ThemedSectionTheme::prominent(),
                                 themedBenchLabel(QStringLiteral("Body")), parent);
    case 1:
        return new ThemedDisclosureGroup(QStringLiteral("Group"), QStringLiteral("folder"),
                                         ThemedDisclosureGroupTheme::bordered(), themedBenchLabel(QStringLiteral("Inside")),
                                         parent);
    case 2:
        return new ThemedGroupBox(QStringLiteral("Box"), QStringLiteral("folder"), ThemedGroupBoxTheme::card(),
                                  themedBenchLabel(QStringLiteral("Content")), parent);
    case 3:
        return new ThemedContentUnavailableView(ThemedContentUnavailableViewModel::noResults(),
                                                ThemedContentUnavailableViewTheme::error(), parent);
    case 4: {
        auto* gauge = new ThemedGauge(72, 0, 100, QStringLiteral("Load"), {}, ThemedGaugeTheme::withMinMax(), parent);
        return gauge;
    }
    case 5:
        // The row builder fills in the title alone and leaves the two optional parts of the row
        // empty.
        return new ThemedList<ThemedBenchItem>(themedBenchItems(), ThemedListTheme::inset(), [](const ThemedBenchItem& item) {
            return ThemedListRow{item.title, std::nullopt, std::nullopt};
        }, parent);
    case 6: {
        auto* grid = new ThemedGrid(ThemedGridTheme::comfortable(), parent);
        grid->addRow({themedBenchLabel(QStringLiteral("a")), themedBenchLabel(QStringLiteral("b"))});
        return grid;
    }
    case 7:
        return new ThemedForEach<ThemedBenchItem>(
            themedBenchItems(), ThemedForEachTheme::card(),
            [](const ThemedBenchItem& item) { return themedBenchLabel(item.title); }, Qt::Horizontal, SpacingStep::small,
            parent);
    case 8: {
        auto* stack = new ThemedLazyVStack(ThemedLazyVStackTheme::compact(), parent);
        stack->addView(themedBenchLabel(QStringLiteral("One")));
        stack->addView(themedBenchLabel(QStringLiteral("Two")));
        return stack;
    }
    default:
        return new ThemedForm(QStringLiteral("Form"), ThemedFormTheme::inset(), themedBenchLabel(QStringLiteral("Row")),
                              parent);
    }
}

// Builds the same window for all three benchmarks, once per benchmark call and outside the timed
// loop. The window is a plain member, so its destructor deletes the wrappers and the layout, which
// are its children.
struct ThemedBenchWindow {
    QWidget window;
    // The two themes differ in id, colour and spacing (8 against 6), so switching between them is
    // a real change and not the same theme set again.
    ThemePointer themes[2] = {themedBenchTheme(QStringLiteral("one"), QColor(20, 90, 200), 8),
                              themedBenchTheme(QStringLiteral("two"), QColor(180, 40, 60), 6)};

    ThemedBenchWindow() {
        auto* grid = new QGridLayout(&window);
        for (int index = 0; index < themedWrapperCount; ++index) {
            QWidget* wrapper = themedWrapper(index, &window);
            // A fixed size keeps the outer grid's demands the same under either theme. The window
            // therefore keeps its size, and an image made from that size still fits after a theme
            // change.
            wrapper->setFixedSize(150, 90);
            // Twenty to a row: index 47 lands in row 2, column 7. As 20 is a multiple of the ten
            // kinds, a column holds a single kind.
            grid->addWidget(wrapper, index / 20, index % 20);
        }
        // Starts on themes[0]; the loops that switch themes rely on this and begin with themes[1].
        setTheme(&window, themes[0]);
        // The window is never shown, so it is given its size and laid out by hand here. Otherwise
        // the first timed run would also pay for the initial layout.
        window.resize(window.sizeHint());
        window.layout()->activate();
    }
};

// Call this right after the loop, with a start taken right before it, so that building the fixture
// stays out of the figure. Ten runs in 250,000 microseconds are 25,000 each, which is 50 percent
// of the goal. The lower bound of 1 avoids dividing by zero when no iteration ran.
void reportThemedBudget(benchmark::State& state, std::chrono::steady_clock::time_point start) {
    const double microseconds = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["budget_percent"] =
        microseconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) /
        themedRestyleGoalMicroseconds * 100.0;
    state.counters["goal_ms"] = themedRestyleGoalMicroseconds / 1000;
    state.counters["wrappers"] = themedWrapperCount;
}

void ThemeChangeThemedContainers(benchmark::State& state) {
    ThemedBenchWindow fixture;
    // Made after the fixture has its final size, and reused by every run so that allocating it is
    // not timed. Qt's raster painter works fastest on premultiplied formats such as this one.
    QImage image(fixture.window.size(), QImage::Format_ARGB32_Premultiplied);
    // Index of the theme to set next; it goes 1, 0, 1, 0, so no run sets the theme already in
    // place.
    int flip = 1;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        setTheme(&fixture.window, fixture.themes[flip]);
        flip = 1 - flip;
        fixture.window.layout()->activate();
        // Paints the window and its children into the image at once, without a shown window or an
        // event loop.
        fixture.window.render(&image);
    }
    reportThemedBudget(state, start);
}

void RestyleThemedContainers(benchmark::State& state) {
    ThemedBenchWindow fixture;
    int flip = 1;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        setTheme(&fixture.window, fixture.themes[flip]);
        flip = 1 - flip;
        // No events are processed in this loop, so a layout request would only wait in the queue.
        // Activating the layout does the pending work inside the timed run.
        fixture.window.layout()->activate();
    }
    reportThemedBudget(state, start);
}

// Sets no theme, so it gives the painting share to hold against ThemeChange, measured against the
// same 50 ms goal.
void RepaintThemedContainers(benchmark::State& state) {
    ThemedBenchWindow fixture;
    QImage image(fixture.window.size(), QImage::Format_ARGB32_Premultiplied);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        fixture.window.render(&image);
    }
    reportThemedBudget(state, start);
}

BENCHMARK(ThemeChangeThemedContainers)->Name("ThemeChange/themedContainers")->Unit(benchmark::kMillisecond);
BENCHMARK(RestyleThemedContainers)->Name("Restyle/themedContainers")->Unit(benchmark::kMillisecond);
BENCHMARK(RepaintThemedContainers)->Name("Repaint/themedContainers")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, whose constructor loads the platform plugin. A platform
    // already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Must exist before the first widget; the fixtures are built later, inside
    // RunSpecifiedBenchmarks.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
