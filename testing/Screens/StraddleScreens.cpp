// Screens of the Straddle/Strangle section in the main window, signed in with
// Schwab connected to the demonstration's peers: the back-test after a real
// run over the synthetic market's five years of daily bars, the results of that
// run, the settings and the live quote.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/StraddleStrangle/StraddleFeatureView.h"
#include "Corvak/StraddleStrangle/StraddleTexts.h"
#include "Corvak/StraddleStrangle/StraddleViewModel.h"
#include "testing/DemoPeers/DemoPeers.h"
#include "testing/WaitUntil.h"

#include <QTreeView>

namespace Screens {

namespace {

using Section = Corvak::StraddleTexts::Section;

// The subscription waits a second on the standing clock once the equity is
// subscribed: the clock moves past it, and the chain loads.
void waitForChain(ScreenFixture& fixture, Corvak::StraddleViewModel& model) {
    Testing::waitUntil(
        [&] {
            auto& clock = fixture.clock();
            if (clock.hasPendingDeadline(clock.now() + std::chrono::seconds(1))) {
                clock.advance(std::chrono::seconds(1));
            }
            return !model.isLoadingChain();
        },
        std::chrono::seconds(10));
}

// The main window at the section as it opens, once its chain has loaded.
std::unique_ptr<QWidget> straddleSection(ScreenFixture& fixture) {
    auto window = fixture.mainWindow(Corvak::AppSection::straddleStrangle);
    auto* view = window->findChild<Corvak::StraddleFeatureView*>();
    if (view && view->model())
        waitForChain(fixture, *view->model());
    fixture.settle(std::chrono::milliseconds(1000));
    return window;
}

// The main window at the section with one tab open; `run` runs a back-test
// first and waits for its results.
std::function<std::unique_ptr<QWidget>(ScreenFixture&)> straddleTab(Section section, bool run) {
    return [section, run](ScreenFixture& fixture) {
        auto window = fixture.mainWindow(Corvak::AppSection::straddleStrangle);
        auto* view = window->findChild<Corvak::StraddleFeatureView*>();
        if (view && view->model()) {
            auto* model = view->model();
            model->setSelectedSymbol(QStringLiteral("SPY"));
            if (run) {
                model->startBacktest();
                Testing::waitUntil([&] { return !model->isRunning(); }, std::chrono::seconds(20));
            }
            view->selectSection(static_cast<int>(section));
            if (section == Section::live) {
                model->startLiveQuote();
                waitForChain(fixture, *model);
            }
        }
        fixture.settle(std::chrono::milliseconds(1000));
        return window;
    };
}

// The results after a run with the first trade opened down to both legs.
std::unique_ptr<QWidget> straddleTradeOpened(ScreenFixture& fixture) {
    auto window = straddleTab(Section::results, true)(fixture);
    if (auto* trades = window->findChild<QTreeView*>(QStringLiteral("straddleTradesList"))) {
        const QModelIndex first = trades->model()->index(0, 0);
        trades->expandRecursively(first);
        trades->scrollTo(first, QAbstractItemView::PositionAtTop);
    }
    fixture.settle(std::chrono::milliseconds(300));
    return window;
}

// The live tab shown again while the chain cannot be loaded: the held legs
// stay with their time, under the reason the reload failed.
std::unique_ptr<QWidget> straddleLiveReloadFailed(ScreenFixture& fixture) {
    auto window = straddleTab(Section::live, false)(fixture);
    auto* view = window->findChild<Corvak::StraddleFeatureView*>();
    if (view && view->model()) {
        fixture.peers().schwab().failNext(QStringLiteral("/marketdata/v1/chains"), 503);
        view->model()->startLiveQuote();
        waitForChain(fixture, *view->model());
    }
    fixture.settle(std::chrono::milliseconds(500));
    return window;
}

// The live tab on the Monday morning before the open, its chain loaded
// again: the legs carry the last session's prices, and the status says so.
std::unique_ptr<QWidget> straddleLiveBeforeOpen(ScreenFixture& fixture) {
    auto window = straddleTab(Section::live, false)(fixture);
    fixture.clock().advance(std::chrono::hours(68));
    auto* view = window->findChild<Corvak::StraddleFeatureView*>();
    if (view && view->model()) {
        view->model()->startLiveQuote();
        waitForChain(fixture, *view->model());
    }
    fixture.settle(std::chrono::milliseconds(1000));
    return window;
}

} // namespace

void registerStraddleScreens(ScreenRegistry& screens) {
    const auto size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("straddle-backtest"), size, straddleTab(Section::backtest, true));
    screens.add(QStringLiteral("straddle-results"), size, straddleTab(Section::results, true));
    screens.add(QStringLiteral("straddle-results-trade-opened"), size, straddleTradeOpened);
    screens.add(QStringLiteral("straddle-config"), size, straddleTab(Section::config, false));
    screens.add(QStringLiteral("straddle-live"), size, straddleTab(Section::live, false));
    screens.add(QStringLiteral("straddle-live-reload-failed"), size, straddleLiveReloadFailed);
    screens.add(QStringLiteral("straddle-live-before-open"), size, straddleLiveBeforeOpen);
    screens.add(QStringLiteral("main-straddleStrangle"), ScreenRegistry::mainWindowSize, straddleSection);
    // A main window 1280 wide, where the boards lay out their cards anew.
    const QSize wide{1280, size.height()};
    screens.add(QStringLiteral("straddle-live-1280"), wide, straddleTab(Section::live, false));
    screens.add(QStringLiteral("straddle-results-1280"), wide, straddleTab(Section::results, true));
}

} // namespace Screens
