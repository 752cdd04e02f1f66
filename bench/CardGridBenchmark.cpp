// The card grid's three speed claims, each beside its comparison:
//   - Resize/newWidth: packing and placing 40 cards (card chrome around
//     word-wrapping text, measured at their cell widths) at each step of a
//     window resize, every step a new width; Resize/sameWidth: the same width
//     again, answered from the layout's per-width cache. "step_ms" beside
//     "frame_ms" (16).
//   - Wash/drifting: one frame of 20 cards with the drifting gradient wash
//     (the window rendered with the glows part-way); Wash/none: the same cards
//     without a wash. "frame_ms" beside "budget_ms" (16); "drifting_shown" is
//     the number of washes whose timer runs while the window is shown and
//     active, "timers_idle" and "timers_hidden" the number running while no
//     card asks for a wash and while the window is hidden (target 0).
//   - IconSearch/keystroke: one search over the whole icon catalog per
//     keystroke of "chevron double left", typed a letter at a time;
//     "ms_per_keystroke" beside "target_ms" (1). It checks the final count.
#include "CardGridKit/CardGridKitLibrary.h"
#include "CardGridKit/Views/CardChrome.h"
#include "CardGridKit/Views/CardGradientWash.h"
#include "CardGridKit/Views/CardGridSurface.h"
#include "CardGridKit/Views/CardPackingLayout.h"
#include "PeloxDesignSystem/OvalynIconView.h"

#include "PeloxComponents/Theme/BasicTheme.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/tests/TestThemes.h"

#include <QApplication>
#include <QDBusConnection>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace PeloxComponents;
using CardGridKit::CardSize;

constexpr double frameMilliseconds = 16;

class StepTimer {
public:
    StepTimer() : m_start(std::chrono::steady_clock::now()) {}
    double millisecondsPerIteration(const benchmark::State& state) const {
        const double total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
        return total / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    }

private:
    std::chrono::steady_clock::time_point m_start;
};

// A plain theme with a brand and an info colour, so the glows show.
ThemePointer benchTheme() {
    ThemeDefinition definition = PeloxComponentsTests::oneColorDefinition("bench", QColor(246, 246, 248));
    definition.colors.brandPrimary = QColor(0, 110, 255);
    definition.colors.info = QColor(90, 180, 250);
    return BasicTheme::make(definition);
}

struct Window {
    QTemporaryDir folder;
    ThemeLibrary library;
    SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    std::unique_ptr<ThemeManager> manager;
    QWidget window;

    Window() {
        library.registerEntry({"bench", "Bench", "", ThemeLibrary::ThemeCategory::brand, {}, [] { return benchTheme(); }});
        manager = std::make_unique<ThemeManager>(
            library, std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat), system,
            ThemeManager::Registrars{});
        manager->setThemeById("bench");
        withThemeManager(&window, *manager);
    }
};

// 40 catalog cards in the grid's packing layout.
struct Grid : Window {
    CardGridViews::CardPackingLayout* layout;

    Grid() {
        layout = new CardGridViews::CardPackingLayout(CardGridKit::CardGridLayout{14, 20}, 12, 60, true, 120, &window);
        const auto catalog = CardGridKit::CardGridKitLibrary::allCards();
        for (int i = 0; i < 40; ++i) {
            const auto& definition = catalog[static_cast<std::size_t>(i) % catalog.size()];
            auto* text = new QLabel(QString::fromStdString(definition.description));
            text->setWordWrap(true);
            auto* card = new CardGridViews::CardChrome(QString::fromStdString(definition.displayName), {}, std::nullopt,
                                                       false, false, text);
            layout->addCard(card, {definition.id, definition.resolvedDefaultSize(), definition.minContentWidth,
                                   definition.heightContract});
        }
    }
    void step(int width) {
        const int height = layout->heightForWidth(width);
        layout->setGeometry(QRect(0, 0, width, height));
    }
};

void ResizeNewWidth(benchmark::State& state) {
    Grid grid;
    int width = 700;
    const StepTimer timer;
    for (auto _ : state) {
        width = width >= 1600 ? 700 : width + 7;
        grid.step(width);
    }
    state.counters["step_ms"] = timer.millisecondsPerIteration(state);
    state.counters["frame_ms"] = frameMilliseconds;
    state.counters["rows"] = static_cast<double>(grid.layout->cacheFor(width).rows.size());
}

void ResizeSameWidth(benchmark::State& state) {
    Grid grid;
    grid.step(1200);
    const StepTimer timer;
    for (auto _ : state) {
        grid.step(1200);
    }
    state.counters["step_ms"] = timer.millisecondsPerIteration(state);
    state.counters["frame_ms"] = frameMilliseconds;
}

struct WashCards : Window {
    std::vector<CardGridViews::CardGridSurface*> cards;

    explicit WashCards(bool wash) {
        auto* grid = new QGridLayout(&window);
        for (int i = 0; i < 20; ++i) {
            auto* card = new CardGridViews::CardGridSurface;
            card->setMinimumSize(260, 160);
            grid->addWidget(card, i / 5, i % 5);
            cards.push_back(card);
        }
        if (wash) {
            CardGridViews::setCardGradientEnhancement(&window, CardGridViews::CardGradientEnhancement{0.22, 14, true});
        }
        window.resize(window.sizeHint());
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
};

template <bool wash>
void Wash(benchmark::State& state) {
    WashCards cards(wash);
    const int shown = CardGridViews::CardGradientWash::driftingCount();
    QImage image(cards.window.size(), QImage::Format_ARGB32_Premultiplied);
    const StepTimer timer;
    for (auto _ : state) {
        // One frame: every card repaints with its glows where the drift put them.
        cards.window.render(&image);
    }
    state.counters["frame_ms"] = timer.millisecondsPerIteration(state);
    state.counters["budget_ms"] = frameMilliseconds;
    state.counters["drifting_shown"] = shown;
    if (wash) {
        CardGridViews::setCardGradientEnhancement(&cards.window, CardGridViews::CardGradientEnhancement{});
        QApplication::processEvents();
        state.counters["timers_idle"] = CardGridViews::CardGradientWash::driftingCount();
        CardGridViews::setCardGradientEnhancement(&cards.window, CardGridViews::CardGradientEnhancement{0.22, 14, true});
        cards.window.hide();
        QApplication::processEvents();
        state.counters["timers_hidden"] = CardGridViews::CardGradientWash::driftingCount();
        if (shown != 20) {
            state.SkipWithError("not every shown card drifted");
        }
    }
}

void IconSearch(benchmark::State& state) {
    const auto& catalog = PeloxDesignSystem::ovalynIconCatalog();
    const std::string typed = "chevron double left";
    std::size_t found = 0;
    std::size_t keystrokes = 0;
    const StepTimer timer;
    for (auto _ : state) {
        for (std::size_t length = 1; length <= typed.size(); ++length) {
            found = catalog.search(std::string_view(typed).substr(0, length)).size();
            ++keystrokes;
        }
    }
    const double perIteration = timer.millisecondsPerIteration(state);
    state.counters["ms_per_keystroke"] = perIteration / static_cast<double>(typed.size());
    state.counters["target_ms"] = 1;
    state.counters["records"] = static_cast<double>(catalog.records().size());
    state.counters["found"] = static_cast<double>(found);
    if (found != 6) {
        state.SkipWithError("the search did not find the six chevronLeftDouble icons");
    }
}

BENCHMARK(ResizeNewWidth)->Name("Resize/newWidth")->Unit(benchmark::kMillisecond);
BENCHMARK(ResizeSameWidth)->Name("Resize/sameWidth")->Unit(benchmark::kMillisecond);
BENCHMARK(Wash<true>)->Name("Wash/drifting")->Unit(benchmark::kMillisecond);
BENCHMARK(Wash<false>)->Name("Wash/none")->Unit(benchmark::kMillisecond);
BENCHMARK(IconSearch)->Name("IconSearch/keystroke")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
