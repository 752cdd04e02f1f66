// Screens of the mean-reversion dashboard over the app's Schwab connection to
// the fake broker's synthetic market: the Live tab after a five-year load of
// SPY, the Backtest tab after a ten-year run (and over history that ends with
// a position still open), the Signals tab and the settings sheet.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/MeanReversion/BacktestView.h"
#include "Corvak/MeanReversion/MeanReversionDashboardView.h"
#include "Corvak/MeanReversion/MeanReversionSettingsView.h"
#include "Corvak/MeanReversion/OptionsView.h"
#include "Corvak/Shell/BackendServices.h"
#include "MeanReversionCore/backtest/BacktestEngine.h"
#include "MeanReversionCore/viewmodels/BacktestResultsViewModel.h"
#include "MeanReversionCore/viewmodels/MeanReversionViewModel.h"
#include "testing/WaitUntil.h"

#include <QScrollBar>

#include <span>
#include "Corvak/Shell/SectionPages.h"

namespace Screens {

namespace {

using MeanReversionCore::MeanReversionViewModel;

// A state holder over the signed-in demo user's broker services that has
// loaded SPY; it belongs to `owner`.
MeanReversionViewModel* loadedViewModel(ScreenFixture& fixture, QObject* owner) {
    auto* viewModel = Corvak::makeMeanReversionViewModel(*fixture.app().backend()->schwab, owner);
    if (!viewModel) {
        return nullptr;
    }
    viewModel->loadData(QStringLiteral("SPY"), 5);
    Testing::waitUntil([&] { return !viewModel->isLoading(); }, std::chrono::seconds(30));
    return viewModel;
}

std::unique_ptr<QWidget> dashboard(ScreenFixture& fixture, int tab, bool backtest) {
    auto owner = std::make_unique<QObject>();
    auto* viewModel = loadedViewModel(fixture, owner.get());
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        if (!viewModel) {
            return new QWidget(parent);
        }
        auto* view = new Corvak::MeanReversionDashboardView(viewModel, parent);
        view->tabs()->setCurrentIndex(tab);
        view->setMinimumHeight(ScreenRegistry::mainWindowSize.height() - 40);
        return view;
    });
    owner.release()->setParent(panel.get());
    if (viewModel && backtest) {
        // A ten-year run, as the tab's Run button starts it; the tab hands the result to its panels.
        viewModel->runBacktest(10);
        Testing::waitUntil([&] { return !viewModel->isLoading(); }, std::chrono::seconds(60));
        fixture.settle();
        // Scrolled to the results, below the configuration card.
        if (auto* view = panel->findChild<Corvak::BacktestView*>()) {
            if (auto* results = view->findChild<QWidget*>(QStringLiteral("resultPanels"))) {
                view->verticalScrollBar()->setValue(results->mapTo(view->widget(), QPoint(0, 0)).y());
            }
        }
    }
    fixture.settle();
    return panel;
}

// The Backtest tab over the loaded history cut at the last day a position was
// still open, so the run ends with one: the metrics table's trade figures
// with the open trade counted apart.
std::unique_ptr<QWidget> backtestEndingOpen(ScreenFixture& fixture) {
    auto panel = dashboard(fixture, 1, true);
    auto* results = panel->findChild<MeanReversionCore::BacktestResultsViewModel*>();
    auto* viewModel = panel->findChild<MeanReversionViewModel*>();
    if (!results || !viewModel) {
        return panel;
    }
    const MeanReversionCore::BacktestEngine engine(viewModel->mriConfig(), viewModel->backtestConfig());
    const std::span<const MeanReversionCore::Candle> candles(viewModel->cachedCandles());
    for (std::size_t end = candles.size(); end > 0; --end) {
        auto run = engine.run(candles.first(end), "SPY");
        if (!run.trades.empty() && run.trades.back().isOpen()) {
            results->setResults(std::move(run));
            break;
        }
    }
    fixture.settle();
    // Scrolled down to the trade figures, near the end of the tab, once the
    // table's new rows are laid out.
    if (auto* view = panel->findChild<Corvak::BacktestView*>()) {
        view->widget()->adjustSize();
        for (auto* widget : view->findChildren<QWidget*>()) {
            if (widget->layout()) {
                widget->layout()->activate();
            }
        }
        fixture.settle();
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    }
    fixture.settle();
    return panel;
}

// The Options tab after "Load Recommendations": the suggestions, or why there are none.
std::unique_ptr<QWidget> loadedOptions(ScreenFixture& fixture) {
    auto panel = dashboard(fixture, 3, false);
    if (auto* options = panel->findChild<Corvak::OptionsView*>()) {
        bool done = false;
        QObject::connect(options, &Corvak::OptionsView::recommendationsChanged, options, [&done] { done = true; });
        options->load();
        Testing::waitUntil([&] { return done; }, std::chrono::seconds(30));
    }
    fixture.settle();
    return panel;
}

std::unique_ptr<QWidget> settingsSheet(ScreenFixture& fixture) {
    auto owner = std::make_unique<QObject>();
    auto* viewModel = Corvak::makeMeanReversionViewModel(*fixture.app().backend()->schwab, owner.get());
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        if (!viewModel) {
            return new QWidget(parent);
        }
        auto* sheet = new Corvak::MeanReversionSettingsView(viewModel, parent);
        // Shown in place, as the sheet's content, rather than as a window of its own.
        sheet->setWindowFlags(Qt::Widget);
        sheet->setFixedSize(420, 280);
        return sheet;
    });
    owner.release()->setParent(panel.get());
    fixture.settle();
    return panel;
}

} // namespace

void registerMeanReversionScreens(ScreenRegistry& screens) {
    const auto size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("meanrev-live"), size, [](ScreenFixture& f) { return dashboard(f, 0, false); });
    screens.add(QStringLiteral("meanrev-backtest"), size, [](ScreenFixture& f) { return dashboard(f, 1, true); });
    screens.add(QStringLiteral("meanrev-backtest-open"), size, backtestEndingOpen);
    screens.add(QStringLiteral("meanrev-signals"), size, [](ScreenFixture& f) { return dashboard(f, 2, false); });
    screens.add(QStringLiteral("meanrev-options-loaded"), size, loadedOptions);
    screens.add(QStringLiteral("meanrev-settings"), size, settingsSheet);
}

} // namespace Screens
