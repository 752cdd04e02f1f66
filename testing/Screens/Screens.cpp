// Every screen corvak-screens renders, one line each, in the order they are
// drawn. A new screen is one more line here (see docs/Screens.md): a name, a
// size and how the fixture builds it.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"
#include "testing/Screens/StudioScreenRuns.h"

#include "CardGridKit/Overview/Views/OverviewCards.h"
#include "CardGridKit/Views/SampleDashboard.h"
#include "Corvak/Account/AccountDashboardView.h"
#include "Corvak/AccountHistory/AccountHistorySyncProjectionStore.h"
#include "Corvak/LiveSimulation/CandlestickChartView.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/Shell/CorvakApp.h"
#include "LiveSimKit/store/LiveSimRecordStore.h"
#include "LiveSimStudioKit/MarketCalendar.h"
#include "platform/Clock/ManualClock.h"
#include "testing/WaitUntil.h"
#include "Corvak/Schwab/SchwabConnectionViews.h"
#include "Corvak/Schwab/SchwabSetup.h"
#include "Corvak/MainWindow.h"
#include "Corvak/Shell/FeatureSectionPicker.h"
#include "PeloxDesignSystem/WidgetGauges.h"
#include "PeloxDesignSystem/WidgetSurface.h"
#include "PeloxPatternKit/Gallery/PatternComponentGallery.h"
#include "PeloxWidgetTheme/WidgetTheme.h"

#include "platform/Coding/Coding.h"
#include "signals/time/MarketCalendar.h"
#include "trader-api/Components/Schemas/SchemaValue.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace Screens {

namespace {

using Corvak::AppSection;
using State = Testing::DemoPeers::SchwabState;
using Build = std::function<std::unique_ptr<QWidget>(ScreenFixture&)>;

// The main window at one section of the sidebar.
Build section(AppSection section) {
    return [section](ScreenFixture& fixture) { return fixture.mainWindow(section); };
}

// A panel around one Schwab connection view over a sign-in service in `state`.
template <typename View>
Build schwabView(State state) {
    return [state](ScreenFixture& fixture) {
        auto holder = std::make_unique<QObject>();
        auto* service = fixture.schwabService(state, holder.get());
        auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
            const auto feature = QStringLiteral("Options Picker");
            if constexpr (std::is_same_v<View, Corvak::SchwabConnectionStatusView>) {
                return new View(service, &fixture.browser(), &fixture.clock(), parent);
            } else if constexpr (std::is_same_v<View, Corvak::SchwabConnectionBanner>) {
                return new View(service, feature, &fixture.browser(), &fixture.clock(), parent);
            } else {
                return new View(service, feature, &fixture.browser(), parent);
            }
        });
        // The service lives as long as the views that read it.
        holder.release()->setParent(panel.get());
        return panel;
    };
}

// A widget surface holding a ring gauge, a track and two stat rows.
QWidget* widgetCard(PeloxDesignSystem::WidgetSurface::Surface kind, const QString& label, double fraction) {
    using namespace PeloxDesignSystem;
    auto* surface = new WidgetSurface(kind);
    auto* content = new QVBoxLayout(surface->content());
    content->setContentsMargins(0, 0, 0, 0);
    auto* ring = new WidgetRingGauge(label, QStringLiteral("%1%").arg(std::lround(fraction * 100)), fraction);
    ring->setFixedSize(120, 120);
    content->addWidget(ring, 0, Qt::AlignHCenter);
    content->addWidget(new WidgetTrackProgress(QStringLiteral("Filled"), QStringLiteral("4 of 10"), 0.4));
    auto* stats = new QHBoxLayout;
    stats->addWidget(new WidgetStatRow(QStringLiteral("Net P&L"), QStringLiteral("+$1,284.50")));
    stats->addWidget(new WidgetStatRow(QStringLiteral("Win rate"), QStringLiteral("61.2%")));
    content->addLayout(stats);
    return surface;
}

// The dashboard look: standard, hero and media surfaces under the widget theme.
std::unique_ptr<QWidget> designWidgets(ScreenFixture& fixture) {
    using Surface = PeloxDesignSystem::WidgetSurface::Surface;
    return fixture.panel([](QWidget* parent) -> QWidget* {
        auto* board = new QWidget(parent);
        auto* grid = new QGridLayout(board);
        grid->addWidget(widgetCard(Surface::standard, QStringLiteral("Score"), 0.72), 0, 0);
        grid->addWidget(widgetCard(Surface::hero, QStringLiteral("Progress"), 0.35), 0, 1);
        grid->addWidget(widgetCard(Surface::media, QStringLiteral("Fill"), 1.0), 0, 2);
        PeloxWidgetTheme::applyWidgetTheme(board);
        return board;
    });
}

// A set of pattern components: toasts, the digit entry and chart blocks.
std::unique_ptr<QWidget> designPatterns(ScreenFixture& fixture) {
    return fixture.panel(&PeloxPatternKit::makePatternToastsEntryAndChartsGallery);
}

} // namespace

Corvak::LiveSimulationStudioViewModel* historicalStudio(ScreenFixture& fixture, QObject* owner, int runs,
                                                        int sessionsBack) {
    // The clock outlives every studio the screens make (they go with their windows).
    static Clock::ManualClock runClock(fixture.clock().now());
    auto deps = Corvak::LiveSimulationStudioDependencies::standard(fixture.app().backend()->schwab.get());
    deps.time = &runClock;
    LiveSimKit::LiveSimStoreOptions storeOptions;
    storeOptions.inMemory = true;
    auto sessions = LiveSimKit::LiveSimRecordStore::open(storeOptions).value();
    deps.sessionStore = [sessions]() -> tl::expected<std::shared_ptr<LiveSimKit::LiveSimRecordStore>, std::string> {
        return sessions;
    };
    deps.captureDatabase = nullptr;
    deps.preferences = nullptr;
    deps.diagnostics = [](const QString&) {};
    auto* studio = new Corvak::LiveSimulationStudioViewModel(std::move(deps), owner);
    Testing::waitUntil([&] { return !studio->isInitializing(); });
    studio->setMode(LiveSimKit::LiveSimMode::historical);
    // The session of the trading day before the clock's, 9:30 to 16:00 in
    // New York. The clock moves on with every run, so the day is taken from
    // the calendar rather than counted back from the clock.
    const LiveSimStudioKit::MarketCalendar calendar;
    auto day = calendar.day(runClock.now());
    for (int back = 0; back < sessionsBack; ++back) {
        day = LiveSimStudioKit::MarketCalendar::previousTradingDay(day);
    }
    const auto dayStart = calendar.startOfDay(day);
    studio->setHistoricalStartDate(calendar.marketOpen(dayStart));
    studio->setHistoricalEndDate(calendar.marketClose(dayStart));
    studio->setReplaySpeed(60);
    for (int run = 0; run < runs; ++run) {
        studio->start();
        // The run ends on a condition, not after a count of clock steps: its bars
        // come from the fake broker over loopback, and on a loaded machine a
        // fixed count of steps can pass before the first of them arrives. The
        // clock moves on a second each time the wait looks; a run that has not
        // ended in real time stops the program with the bar it reached, since a
        // picture of a half-run studio would pass for its result.
        const bool ended = Testing::waitUntil(
            [&] {
                if (!studio->isRunning()) return true;
                runClock.advance(std::chrono::seconds(1));
                return false;
            },
            std::chrono::minutes(3));
        if (!ended) {
            qFatal("corvak-screens: the historical run of the live simulation studio did not end within three minutes "
                   "(it is at bar %d); its screens would show a run in progress",
                   static_cast<int>(studio->events().candles().candles().size()));
        }
    }
    return studio;
}

namespace {

// The studio's chart card bound to a studio after a historical run.
std::unique_ptr<QWidget> studioChart(ScreenFixture& fixture, int visibleBars) {
    auto owner = std::make_unique<QObject>();
    auto* studio = historicalStudio(fixture, owner.get());
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        auto* chart = new Corvak::CandlestickChartView(LiveSimStudioKit::CandlestickDensity::inlineChart, parent);
        const auto update = [chart, studio] {
            const auto& events = studio->events();
            chart->setInputs(events.candles().candles(), events.chartOverlays(), events.chartAnnotations());
        };
        QObject::connect(studio, &Corvak::LiveSimulationStudioViewModel::candlesChanged, chart, update);
        QObject::connect(studio, &Corvak::LiveSimulationStudioViewModel::chartOverlaysChanged, chart, update);
        QObject::connect(studio, &Corvak::LiveSimulationStudioViewModel::chartAnnotationsChanged, chart, update);
        update();
        chart->setVisibleBars(visibleBars);
        // The panel stacks its view over a stretch; the card fills the window as the studio's pane would.
        chart->setMinimumHeight(480);
        return chart;
    });
    owner.release()->setParent(panel.get());
    fixture.settle();
    return panel;
}

// Saved balances of the demo accounts for the four weeks before today, as
// visits of the Account section on the trading days would have left them,
// with a position that was sold along the way.
void seedAccountHistory(ScreenFixture& fixture) {
    namespace Schemas = SchwabTraderAPI::Components::Schemas;
    auto& schwab = fixture.peers().schwab();
    std::vector<Schemas::AccountNumberHash> numbers;
    for (const auto& entry : schwab.accountNumbers) {
        numbers.push_back(*Coding::decodeJson<Schemas::AccountNumberHash>(entry));
    }
    const auto today = fixture.clock().now();
    const SignalKit::MarketCalendar calendar;
    for (int daysAgo = 28; daysAgo >= 1; --daysAgo) {
        if (!SignalKit::MarketCalendar::isTradingDay(calendar.day(today - std::chrono::hours(24 * daysAgo)))) {
            continue;
        }
        const double drift = 1.0 - 0.0035 * daysAgo + 0.018 * std::sin(daysAgo / 3.0);
        std::vector<Schemas::Account> accounts;
        for (auto json : schwab.accounts) {
            auto& account = json["securitiesAccount"];
            auto& balances = account["currentBalances"];
            for (const char* field : {"equity", "liquidationValue", "totalCash", "availableFunds", "buyingPower"}) {
                if (balances.contains(field)) {
                    balances[field] = std::round(balances[field].get<double>() * drift * 100.0) / 100.0;
                }
            }
            if (daysAgo > 6 && account.value("type", "") == "MARGIN") {
                account["positions"].push_back(Coding::Json{
                    {"longQuantity", 3}, {"averagePrice", 4.1}, {"marketValue", 1395.0}, {"longOpenProfitLoss", 165.0},
                    {"instrument", {{"assetType", "OPTION"}, {"symbol", "IWM   250620C00210000"},
                                    {"description", "ISHARES RUSSELL 2000 ETF 06/20/2025 $210 Call"}}}});
            }
            accounts.push_back(*Coding::decodeJson<Schemas::Account>(json, SchwabTraderAPI::decoderOptions()));
        }
        Corvak::AccountHistorySyncProjectionStore::shared().recordAccountSnapshot(
            accounts, numbers, true, today - std::chrono::hours(24 * daysAgo), QTimeZone("America/New_York"));
    }
}

// The main window at the Account section with one of its tabs open (and a
// search typed into its table's search field).
Build accountTab(const QString& title, bool seedHistory = false, const QString& search = {}) {
    return [title, seedHistory, search](ScreenFixture& fixture) {
        auto window = fixture.mainWindow(AppSection::account);
        // After the sign-in, so the history is the demo user's.
        if (seedHistory) {
            seedAccountHistory(fixture);
        }
        if (auto* picker = window->findChild<Corvak::FeatureSectionPicker*>(QStringLiteral("accountTabPicker"))) {
            for (auto* button : picker->findChildren<QPushButton*>()) {
                if (button->text() == title) {
                    button->click();
                }
            }
        }
        fixture.settle(std::chrono::milliseconds(1500));
        if (!search.isEmpty()) {
            for (auto* field : window->findChildren<QLineEdit*>(QStringLiteral("workspaceSearch"))) {
                if (field->isVisible()) {
                    field->setText(search);
                }
            }
            fixture.settle(std::chrono::milliseconds(500));
        }
        return window;
    };
}

// The main window at a section after a click on the button with the given text
// (a mode of the section).
Build sectionAfterClick(AppSection at, const QString& text) {
    return [at, text](ScreenFixture& fixture) {
        auto window = fixture.mainWindow(at);
        for (auto* button : window->findChildren<QAbstractButton*>()) {
            if (button->text() == text && button->isVisible()) {
                button->click();
                break;
            }
        }
        fixture.settle(std::chrono::milliseconds(800));
        return window;
    };
}

} // namespace

void registerScreens(ScreenRegistry& screens) {
    const auto main = ScreenRegistry::mainWindowSize;

    // The main window with each of its fourteen sections.
    screens.add(QStringLiteral("main-optionsPicker"), main, section(AppSection::optionsPicker));
    screens.add(QStringLiteral("main-liveSimulation"), main, section(AppSection::liveSimulation));
    screens.add(QStringLiteral("main-liveSimulation-historical"), main,
                sectionAfterClick(AppSection::liveSimulation, QStringLiteral("Historical")));
    screens.add(QStringLiteral("main-priceAction"), main, section(AppSection::priceAction));
    screens.add(QStringLiteral("main-meanReversion"), main, section(AppSection::meanReversion));
    // The tiles and cards of both sections in a main window 1280 wide.
    screens.add(QStringLiteral("main-priceAction-1280"), {1280, 800}, section(AppSection::priceAction));
    screens.add(QStringLiteral("main-meanReversion-1280"), {1280, 800}, section(AppSection::meanReversion));
    screens.add(QStringLiteral("main-account"), main, section(AppSection::account));
    screens.add(QStringLiteral("main-account-orders"), main, accountTab(QStringLiteral("Orders")));
    screens.add(QStringLiteral("main-account-transactions"), main, accountTab(QStringLiteral("Transactions")));
    screens.add(QStringLiteral("main-account-history"), main, accountTab(QStringLiteral("History"), true));
    // The orders inspector in wider windows, after a search.
    screens.add(QStringLiteral("main-account-orders-search-1280"), {1280, 800},
                accountTab(QStringLiteral("Orders"), false, QStringLiteral("NVDA")));
    screens.add(QStringLiteral("main-account-orders-1440"), {1440, 900}, accountTab(QStringLiteral("Orders")));
    screens.add(QStringLiteral("main-account-transactions-1440"), {1440, 900}, accountTab(QStringLiteral("Transactions")));
    screens.add(QStringLiteral("main-account-transactions-search-1280"), {1280, 800},
                accountTab(QStringLiteral("Transactions"), false, QStringLiteral("QQQ $461")));
    // The tables and their inspectors at the two laptop widths: the newest
    // row, and the dividend (a row without an execution).
    for (const int width : {1240, 1280}) {
        const QSize size{width, 800};
        const QString suffix = QStringLiteral("-%1").arg(width);
        screens.add(QStringLiteral("main-account-orders") + suffix, size, accountTab(QStringLiteral("Orders")));
        screens.add(QStringLiteral("main-account-transactions") + suffix, size,
                    accountTab(QStringLiteral("Transactions")));
        screens.add(QStringLiteral("main-account-transactions-dividend") + suffix, size,
                    accountTab(QStringLiteral("Transactions"), false, QStringLiteral("dividend")));
    }
    screens.add(QStringLiteral("main-robinhood"), main, section(AppSection::robinhood));
    screens.add(QStringLiteral("main-tradeForensics"), main, section(AppSection::tradeForensics));
    screens.add(QStringLiteral("main-algorithmStudio"), main, section(AppSection::algorithmStudio));
    screens.add(QStringLiteral("main-experimentLog"), main, section(AppSection::experimentLog));
    screens.add(QStringLiteral("main-autoResearch"), main, section(AppSection::autoResearch));
    screens.add(QStringLiteral("main-algorithmLibrary"), main, section(AppSection::algorithmLibrary));
    screens.add(QStringLiteral("main-termLibrary"), main, section(AppSection::termLibrary));
    screens.add(QStringLiteral("main-features"), main, section(AppSection::features));
    // The trading sections of an app without Schwab app keys.
    registerNoSchwabScreens(screens);

    // The other windows, and what stands in front of the main window's content.
    screens.add(QStringLiteral("demo"), main, [](ScreenFixture& f) { return f.demoWindow(AppSection::optionsPicker); });
    screens.add(QStringLiteral("store-recovery"), main, [](ScreenFixture& f) { return f.storeRecoveryWindow(); });

    // The Schwab connection views in their states.
    screens.add(QStringLiteral("schwab-connect"), {720, 260}, schwabView<Corvak::SchwabConnectView>(State::notConnected));
    screens.add(QStringLiteral("schwab-reconnect-required"), {720, 260},
                schwabView<Corvak::SchwabConnectView>(State::reconnectRequired));
    screens.add(QStringLiteral("schwab-banner-ending"), {900, 140},
                schwabView<Corvak::SchwabConnectionBanner>(State::endingSoon));
    screens.add(QStringLiteral("schwab-banner-unavailable"), {900, 140},
                schwabView<Corvak::SchwabConnectionBanner>(State::unavailable));
    screens.add(QStringLiteral("schwab-status-connected"), {720, 180},
                schwabView<Corvak::SchwabConnectionStatusView>(State::connected));
    screens.add(QStringLiteral("schwab-status-not-connected"), {720, 220},
                schwabView<Corvak::SchwabConnectionStatusView>(State::notConnected));
    screens.add(QStringLiteral("schwab-not-configured"), {720, 300}, [](ScreenFixture& f) {
        // As a first start shows it: no Schwab keys and the back end off.
        auto panel = f.panel([](QWidget* parent) { return new Corvak::SchwabNotConfiguredView(parent); });
        Corvak::setSchwabSetup(panel.get(), {true, true, true, ScreenFixture::defaultSettingsFile});
        return panel;
    });

    // The card grid: a sample dashboard of catalog cards, as shown and while editing.
    screens.add(QStringLiteral("card-grid"), main, [](ScreenFixture& f) {
        CardGridOverview::registerOverviewCards();
        return f.panel([](QWidget* parent) { return CardGridViews::makeSampleDashboard(parent, false); });
    });
    screens.add(QStringLiteral("card-grid-editing"), main, [](ScreenFixture& f) {
        CardGridOverview::registerOverviewCards();
        return f.panel([](QWidget* parent) { return CardGridViews::makeSampleDashboard(parent, true); });
    });
    screens.add(QStringLiteral("card-grid-audit"), main, [main](ScreenFixture& f) {
        CardGridOverview::registerOverviewCards();
        return f.panel([main](QWidget* parent) {
            QWidget* page = CardGridViews::makeCustomizableSampleDashboard(parent, true);
            // The panel stacks its view at the top: fill the window's height.
            page->setMinimumHeight(main.height() - 48);
            return page;
        });
    });

    // The design system's widget styles and a set of pattern components.
    screens.add(QStringLiteral("design-widgets"), {1000, 420}, designWidgets);
    screens.add(QStringLiteral("design-patterns"), {1240, 700}, designPatterns);

    // The live simulation studio's chart after a historical run against the fake broker.
    screens.add(QStringLiteral("studio-chart"), {1000, 560}, [](ScreenFixture& f) { return studioChart(f, 100); });
    screens.add(QStringLiteral("studio-chart-session"), {1000, 560},
                [](ScreenFixture& f) { return studioChart(f, 400); });
    screens.add(QStringLiteral("studio-chart-waiting"), {1000, 420}, [](ScreenFixture& f) {
        return f.panel([](QWidget* parent) { return new Corvak::CandlestickChartView(
                                                 LiveSimStudioKit::CandlestickDensity::inlineChart, parent); });
    });

    // The groups in their own files.
    registerDesignStyleScreens(screens);
    registerPatternComponentScreens(screens);
    registerWidgetBlockScreens(screens);
    registerInteractiveWidgetScreens(screens);
    registerWidgetTemplateScreens(screens);
    registerShellScreens(screens);
    registerStudioScreens(screens);
    registerMeanReversionScreens(screens);
    registerStraddleScreens(screens);
    registerOptionsPickerScreens(screens);
    registerRobinhoodScreens(screens);
    registerPriceActionScreens(screens);
    registerReportScreens(screens);
    registerChartGalleryScreens(screens);
    registerForensicsScreens(screens);
    registerAlgorithmScreens(screens);
    registerExperimentLogScreens(screens);
    registerGlossaryScreens(screens);
    registerWhatsNewScreens(screens);
    registerSettingsScreens(screens);
    registerOfflineScreens(screens);
    registerSignInScreens(screens);
    registerWelcomeAuthScreens(screens);
    registerAuthTemplateScreens(screens);
    registerAutoResearchScreens(screens);
    registerAuthMediaScreens(screens);
    registerSplitAuthScreens(screens);
    registerStockResearchScreens(screens);
    registerSettingsPartsScreens(screens);
    registerUserManagementScreens(screens);
    registerAdminUsersScreens(screens);
    registerQATestingScreens(screens);
    registerComponentKitScreens(screens);
    registerKitFeedbackScreens(screens);
    registerUnifiedGalleryScreens(screens);
    registerThemedLayoutScreens(screens);
    registerKitCardScreens(screens);
    registerNavigationKitScreens(screens);
    registerDashboardCardScreens(screens);
    registerAdminScreens(screens);
    registerThemeStudioScreens(screens);
    registerCorvakUserAdminScreens(screens);
    registerOutlineScreens(screens);
    registerShowcaseScreens(screens);
    registerThemedControlScreens(screens);
    registerComponentRegistryScreens(screens);
    registerThemedContainerScreens(screens);
    registerThemedPresentationScreens(screens);
    registerDeveloperPageScreens(screens);
    registerDeveloperToolScreens(screens);
}

} // namespace Screens
