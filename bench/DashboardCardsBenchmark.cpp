// The dashboard cards' two speed claims:
//   - Catalogue/everySize: building every card of the card library at every
//     size it allows, with its sample, laying it out in its catalogue cell and
//     painting it once; "pass_ms" beside "goal_ms" (200).
//   - Dashboard/resizeStep: one step of a window resize of a dashboard of 23
//     cards (the library's cards at their default sizes, then the first again
//     at its other size), packing, placing and laying out every card at a new
//     width; "step_ms" beside "goal_ms" (4).
#include "CardGridKit/Cards/CardCatalogueView.h"
#include "CardGridKit/Cards/CardSamples.h"
#include "CardGridKit/CardGridKitLibrary.h"
#include "CardGridKit/Views/CardPackingLayout.h"
#include "CardGridKit/Views/CardSampleViews.h"

#include "PeloxComponents/DesignTokens/DesignTokenLoader.h"
#include "PeloxComponents/Theme/CurrentTheme.h"
#include "PeloxComponents/Theme/SystemColorScheme.h"
#include "PeloxComponents/Theme/ThemeLibrary.h"
#include "PeloxComponents/Theme/ThemeManager.h"

#include <QApplication>
#include <QDBusConnection>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using CardGridKit::CardSize;

// The clock starts in the constructor, so a timer belongs after all setup, directly before the
// measured loop.
class PassTimer {
public:
    PassTimer() : m_start(std::chrono::steady_clock::now()) {}
    // Reads the clock at the call, so work between the loop and this call would count too. 840 ms
    // over 4 iterations gives 210; the floor of 1 avoids dividing by zero when no iteration ran.
    double millisecondsPerIteration(const benchmark::State& state) const {
        const double total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
        return total / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    }

private:
    std::chrono::steady_clock::time_point m_start;
};

// A window under the kit's real themes, on settings of its own.
struct ThemedWindow {
    // Members are destroyed in reverse order: the window goes first with its child widgets, then
    // the manager, and only then the scheme, library and settings folder it was built from.
    QTemporaryDir folder;
    PeloxComponents::ThemeLibrary library;
    PeloxComponents::SystemColorScheme system{QDBusConnection(QStringLiteral("no-bus")), QPalette(Qt::white)};
    std::unique_ptr<PeloxComponents::ThemeManager> manager;
    QWidget window;

    ThemedWindow() {
        // Runs before startupRegistrars() is read below, which is why the manager is built in the
        // body and not in an initialiser list.
        PeloxComponents::DesignTokenLoader::installThemeStartup();
        manager = std::make_unique<PeloxComponents::ThemeManager>(
            library, std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat), system,
            PeloxComponents::ThemeManager::startupRegistrars());
        PeloxComponents::withThemeManager(&window, *manager);
        CardGridCards::installCardSamples();
    }
};

void CatalogueEverySize(benchmark::State& state) {
    ThemedWindow themed;
    std::vector<CardGridKit::CardDefinition> cards;
    for (const auto& id : CardGridCards::sampleCardIds()) {
        // The result is dereferenced directly, so each sample id must name a library card. Copying
        // the definitions here keeps the lookup out of the timing.
        cards.push_back(*CardGridKit::CardGridKitLibrary::card(id));
    }
    QImage image(1300, 800, QImage::Format_ARGB32_Premultiplied);
    std::size_t built = 0;
    const PassTimer timer;
    for (auto _ : state) {
        // Restarted each pass, so the counter reports one pass and doesn't grow with the
        // iterations.
        built = 0;
        for (const auto& card : cards) {
            for (const CardSize size : card.allowedSizes) {
                // The pointer still owns the view after setParent. Its deletion at the end of each
                // round detaches it from the window, so views don't pile up there; that cost is
                // part of the pass.
                std::unique_ptr<QWidget> view(CardGridViews::sampleView(card.id, size));
                view->setParent(&themed.window);
                const QSize cell = CardGridCards::catalogueCellSize(card, size, view.get());
                view->setGeometry(QRect(QPoint(0, 0), cell));
                // The view is never shown, so the polishing Qt does before a first show has to be
                // requested.
                view->ensurePolished();
                QPainter painter(&image);
                view->render(&painter);
                ++built;
            }
        }
    }
    state.counters["pass_ms"] = timer.millisecondsPerIteration(state);
    state.counters["goal_ms"] = 200;
    // Counts views, not distinct cards: a card with two allowed sizes adds two.
    state.counters["cards"] = static_cast<double>(built);
}

void DashboardResizeStep(benchmark::State& state) {
    ThemedWindow themed;
    auto* layout = new CardGridViews::CardPackingLayout(CardGridKit::CardGridLayout{14, 20}, 12, 60, true, 150,
                                                        &themed.window);
    int count = 0;
    const auto ids = CardGridCards::sampleCardIds();
    for (std::size_t i = 0; i < 23; ++i) {
        const auto card = *CardGridKit::CardGridKitLibrary::card(ids[i % ids.size()]);
        // Past the last id the index wraps: with 22 ids, i = 22 picks the first card again, now at
        // its last allowed size.
        const CardSize size = i < ids.size() ? card.resolvedDefaultSize() : card.allowedSizes.back();
        // The index suffix keeps ids distinct when a card repeats, as with "#0" and "#22".
        layout->addCard(CardGridViews::sampleView(card.id, size),
                        {card.id + "#" + std::to_string(i), size, card.minContentWidth, card.heightContract});
        ++count;
    }
    themed.window.show();
    // Handles the events from showing the window before the timer starts, keeping them out of the
    // steps.
    QApplication::processEvents();
    int width = 900;
    const PassTimer timer;
    for (auto _ : state) {
        // Widths run 907, 914 and so on to 1803, then return to 900, so no step repeats the width
        // before it.
        width = width >= 1800 ? 900 : width + 7;
        const int height = layout->heightForWidth(width);
        // Driving the layout directly, without returning to the event loop, leaves painting out of
        // the step.
        layout->setGeometry(QRect(0, 0, width, height));
    }
    state.counters["step_ms"] = timer.millisecondsPerIteration(state);
    state.counters["goal_ms"] = 4;
    state.counters["cards"] = count;
    if (count != 23) {
        state.SkipWithError("the dashboard does not hold the 23 cards");
    }
}

BENCHMARK(CatalogueEverySize)->Name("Catalogue/everySize")->Unit(benchmark::kMillisecond);
BENCHMARK(DashboardResizeStep)->Name("Dashboard/resizeStep")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform plugin on construction. A value already
    // set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
