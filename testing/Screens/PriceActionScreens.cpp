// Screens of the Price Action and Mean Reversion sections over the app's
// Schwab connection to the fake broker's synthetic market: the Price Action
// Live and Signals tabs after a refresh of SPY's minute bars, the Options tab
// with a recommendation from the synthetic chain, the Backtest tab after a
// run, the History tab with saved runs, the Config tab, the Mean Reversion
// History with saved runs, and both sections in the demonstration window.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/Account/AccountDashboardRootView.h"
#include "Corvak/FeatureState/MeanReversionFeatureViewModel.h"
#include "Corvak/MeanReversion/MeanReversionDashboardView.h"
#include "Corvak/MeanReversion/MeanReversionFeatureView.h"
#include "Corvak/MeanReversion/MeanReversionSettingsView.h"
#include "Corvak/PriceAction/PriceActionFeatureView.h"
#include "Corvak/PriceAction/PriceActionSignalRow.h"
#include "Corvak/PriceAction/PriceActionViewModel.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Shell/BackendServices.h"
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "MeanReversionCore/viewmodels/MeanReversionViewModel.h"
#include "Corvak/Persistence/CorvakSchema.h"
#include "platform/ObjectStore/Container.h"
#include "testing/WaitUntil.h"

#include "Corvak/Shell/SectionPages.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QSpinBox>

namespace Screens {

namespace {

using namespace std::chrono_literals;

std::unique_ptr<QWidget> priceAction(ScreenFixture& fixture, int tab) {
    auto& connection = *fixture.app().backend()->schwab;
    Corvak::PriceActionViewModel::Services services;
    services.marketData = connection.meanReversionMarketData();
    services.streaming = connection.streaming();
    services.clock = &connection.clock();
    auto* model = new Corvak::PriceActionViewModel(std::move(services));
    model->refreshLiveData();
    Testing::waitUntil([&] { return !model->isLoading(); }, std::chrono::seconds(30));
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        auto* view = new Corvak::PriceActionFeatureView(model, connection.streaming(), parent);
        view->tabs()->setCurrentIndex(tab);
        view->setMinimumHeight(ScreenRegistry::mainWindowSize.height() - 40);
        return view;
    });
    model->setParent(panel.get());
    fixture.settle();
    return panel;
}

// The main window at the Price Action section, its holder prepared by
// `prepare`, then showing tab `tab`.
std::function<std::unique_ptr<QWidget>(ScreenFixture&)>
priceActionWindow(int tab, std::function<void(QWidget&, Corvak::PriceActionViewModel&)> prepare) {
    return [tab, prepare](ScreenFixture& fixture) {
        auto window = fixture.mainWindow(Corvak::AppSection::priceAction);
        auto* view = window->findChild<Corvak::PriceActionFeatureView*>();
        if (view && view->model()) {
            auto* model = view->model();
            Testing::waitUntil([&] { return !model->isLoading(); }, 30s);
            if (prepare) {
                prepare(*view, *model);
            }
            view->tabs()->setCurrentIndex(tab);
        }
        fixture.settle(1000ms);
        return window;
    };
}

void backtest(Corvak::PriceActionViewModel& model, int days) {
    model.setBacktestDays(days);
    model.runBacktest();
    Testing::waitUntil([&] { return !model.isBacktesting(); }, 60s);
}

// The screens' app counts its store as ready without opening one; saved runs
// go to an in-memory store of the screen's own, placed on `view`.
std::optional<ObjectStore::Container> giveStore(QWidget* view) {
    ObjectStore::Configuration configuration;
    configuration.name = "Screens";
    configuration.isStoredInMemoryOnly = true;
    auto opened = ObjectStore::Container::open(Corvak::SchemaV6::schema(), configuration);
    if (!opened) {
        return std::nullopt;
    }
    const auto store = *opened;
    Corvak::setMainStoreProvider(view, [store] { return std::optional<ObjectStore::Container>(store); });
    return store;
}

// The latest signal's contracts: the chain loaded once, then scored.
void recommend(QWidget&, Corvak::PriceActionViewModel& model) {
    if (!model.latestSignal()) {
        // The synthetic morning confirmed nothing on the default engine; both
        // engines together find the session's stretch from VWAP.
        model.setStrategySelection(Corvak::StrategySelection::both);
        model.refreshLiveData();
        Testing::waitUntil([&] { return !model.isLoading(); }, 30s);
    }
    model.fetchOptions(true);
    Testing::waitUntil([&] { return !model.isOptionsLoading(); }, 30s);
}

void saveRuns(QWidget& view, Corvak::PriceActionViewModel& model) {
    const auto store = giveStore(&view);
    if (!store) {
        return;
    }
    const char* notes[] = {"Preset B on one-minute bars.", "", "Both engines; wider pull-back window.\nFewer trades, better R."};
    // A run without trades is not offered for saving: first targets far
    // enough to pay the slippage both ways let trades open.
    auto config = model.strategyConfig();
    config.risk.target1RR = 3.0;
    model.setStrategyConfig(config);
    int index = 0;
    for (const int days : {3, 5, 10}) {
        backtest(model, days);
        model.prepareSave();
        model.setPendingSaveNotes(QString::fromLatin1(notes[index++]));
        model.saveRun(*store);
        if (index == 2) {
            model.setStrategySelection(Corvak::StrategySelection::both);
        }
    }
}

std::unique_ptr<QWidget> meanReversionHistory(ScreenFixture& fixture) {
    auto window = fixture.mainWindow(Corvak::AppSection::meanReversion);
    auto* view = window->findChild<Corvak::MeanReversionFeatureView*>();
    const auto store = view ? giveStore(view) : std::nullopt;
    if (view && view->holder() && view->holder()->mriViewModel && store) {
        auto* holder = view->holder();
        auto* analysis = holder->mriViewModel.data();
        Testing::waitUntil([&] { return !analysis->isLoading(); }, 30s);
        for (const int years : {2, 4}) {
            analysis->runBacktest(years);
            Testing::waitUntil([&] { return !analysis->isLoading() && analysis->backtestResults(); }, 60s);
            holder->prepareSave();
            holder->setPendingSaveNotes(years == 2 ? QStringLiteral("Default zones.") : QString());
            holder->saveRun(*store);
        }
        if (auto* dashboard = view->dashboard()) {
            dashboard->tabs()->setCurrentIndex(dashboard->tabs()->count() - 1);
        }
    }
    fixture.settle(1000ms);
    return window;
}

// The demonstration window at a section: it loads its data from the fake
// peers by itself when shown.
std::function<std::unique_ptr<QWidget>(ScreenFixture&)> demoSection(Corvak::AppSection section) {
    return [section](ScreenFixture& fixture) {
        auto window = fixture.demoWindow(section);
        if (auto* view = window->findChild<Corvak::PriceActionFeatureView*>(); view && view->model()) {
            Testing::waitUntil([&] { return !view->model()->isLoading(); }, 30s);
        }
        if (auto* view = window->findChild<Corvak::MeanReversionFeatureView*>();
            view && view->holder() && view->holder()->mriViewModel) {
            Testing::waitUntil([&] { return !view->holder()->mriViewModel->isLoading(); }, 30s);
        }
        fixture.settle(1000ms);
        return window;
    };
}

} // namespace

void registerPriceActionScreens(ScreenRegistry& screens) {
    const auto size = ScreenRegistry::mainWindowSize;
    screens.add(QStringLiteral("priceaction-live"), size, [](ScreenFixture& f) { return priceAction(f, 0); });
    screens.add(QStringLiteral("priceaction-signals"), size, [](ScreenFixture& f) { return priceAction(f, 1); });
    // Monday morning before the open, after Friday's signal: that signal is of
    // an earlier session, so the card names it as past and waits for one of
    // the new session.
    screens.add(QStringLiteral("priceaction-live-next-session"), size, [](ScreenFixture& f) {
        auto panel = priceAction(f, 0);
        f.clock().advance(std::chrono::hours(68));
        if (auto* model = panel->findChild<Corvak::PriceActionViewModel*>()) {
            // Any change redraws the card with the clock's new day.
            model->setBacktestDays(model->backtestDays() == 5 ? 4 : 5);
        }
        f.settle();
        return panel;
    });
    // The newest signal opened into its trigger, entry, stop, targets and reasons.
    screens.add(QStringLiteral("priceaction-signal-open"), size, [](ScreenFixture& f) {
        auto panel = priceAction(f, 1);
        if (auto* row = panel->findChild<Corvak::PriceActionSignalRow*>()) {
            row->setExpanded(true);
        }
        f.settle();
        return panel;
    });
    screens.add(QStringLiteral("priceaction-options"), size, priceActionWindow(2, recommend));
    screens.add(QStringLiteral("priceaction-backtest"), size,
                priceActionWindow(3, [](QWidget&, Corvak::PriceActionViewModel& model) { backtest(model, 5); }));
    // The starting configuration over ten days: every exit counted by reason,
    // and the exit settings that never acted named.
    screens.add(QStringLiteral("priceaction-backtest-10days"), size,
                priceActionWindow(3, [](QWidget&, Corvak::PriceActionViewModel& model) { backtest(model, 10); }));
    // With first targets three times the signals' risk instead of 0.8 of it.
    screens.add(QStringLiteral("priceaction-backtest-trades"), size,
                priceActionWindow(3, [](QWidget&, Corvak::PriceActionViewModel& model) {
                    auto config = model.strategyConfig();
                    config.risk.target1RR = 3.0;
                    model.setStrategyConfig(config);
                    backtest(model, 5);
                }));
    screens.add(QStringLiteral("priceaction-history"), size,
                priceActionWindow(Corvak::PriceActionFeatureView::historyTab, saveRuns));
    screens.add(QStringLiteral("priceaction-config"), size, priceActionWindow(5, nullptr));
    // The Execution settings, with the slippage a back-test charges selected.
    screens.add(QStringLiteral("priceaction-config-execution"), size, [](ScreenFixture& f) {
        auto window = priceActionWindow(5, nullptr)(f);
        auto* execution = window->findChild<QWidget*>(QStringLiteral("priceActionConfigExecution"));
        for (auto* scroll : window->findChildren<QScrollArea*>()) {
            if (execution && scroll->widget() && scroll->widget()->isAncestorOf(execution)) {
                scroll->ensureWidgetVisible(execution, 0, 200);
            }
        }
        f.settle();
        return window;
    });
    // A lookback typed beyond its range, clamped with the range beside it.
    screens.add(QStringLiteral("priceaction-backtest-lookback"), size,
                priceActionWindow(3, [](QWidget& view, Corvak::PriceActionViewModel&) {
                    if (auto* days = view.findChild<QSpinBox*>(QStringLiteral("priceActionBacktestDays"))) {
                        days->setFocus();
                        days->selectAll();
                        const auto press = [days](int key, const QString& text) {
                            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
                            QCoreApplication::sendEvent(days, &down);
                            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
                            QCoreApplication::sendEvent(days, &up);
                        };
                        press(Qt::Key_2, QStringLiteral("2"));
                        press(Qt::Key_0, QStringLiteral("0"));
                        press(Qt::Key_Return, QString());
                    }
                }));
    screens.add(QStringLiteral("meanreversion-history"), size, meanReversionHistory);
    screens.add(QStringLiteral("priceaction-demo"), size, demoSection(Corvak::AppSection::priceAction));
    screens.add(QStringLiteral("meanreversion-demo"), size, demoSection(Corvak::AppSection::meanReversion));
}

} // namespace Screens
