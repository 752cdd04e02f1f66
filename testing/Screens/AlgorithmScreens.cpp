// Screens of the algorithm studio: its window on each pane, over runs that
// the fixture research checkout really made, and its launch sheet and
// algorithm detail page.
// The sheets bind to a coordinator over an in-memory main store, pointed at
// the fixture research checkout; the detail page shows a sample library entry
// with its explanation open (the built-in text, as this platform has no
// on-device model). The library shows the built-in catalog, its list and one
// entry opened from it.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/AlgorithmStudio/AlgorithmDetailView.h"
#include "Corvak/AlgorithmStudio/AlgorithmLaunchSheet.h"
#include "Corvak/AlgorithmStudio/AlgorithmLibraryView.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunCoordinator.h"
#include "Corvak/AlgorithmStudio/AlgorithmRunInspector.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioBrowser.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioInspector.h"
#include "Corvak/AlgorithmStudio/AlgorithmStudioView.h"
#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/MainWindow.h"
#include "Corvak/Navigation/AppNavigationModel.h"
#include "Corvak/Persistence/CorvakSchema.h"
#include "Corvak/Shell/MainWindowContent.h"
#include "Corvak/Shell/WindowRoot.h"
#include "platform/Clock/SystemClock.h"
#include "platform/ObjectStore/Container.h"
#include "testing/WaitUntil.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <qcoro/qcorotask.h>

namespace Screens {

namespace {

using namespace AlgorithmStudioKit;

// A coordinator and the store it works in; it belongs to the screen's panel.
class StudioHolder : public QObject {
public:
    // Runs of the fixture checkout wait on the clock between log polls, so a
    // holder that runs them uses the system clock (`runsScripts`).
    StudioHolder(ScreenFixture& fixture, QObject* owner, bool runsScripts = false) : QObject(owner) {
        auto opened = ObjectStore::Container::open(Corvak::SchemaV6::schema(),
                                                   {.name = "CorvakData", .isStoredInMemoryOnly = true},
                                                   Corvak::CorvakMigrationPlan::plan());
        container = std::make_unique<ObjectStore::Container>(std::move(*opened));
        AlgorithmWorkspaceSettings settings;
        settings.algorithmsRepositoryPath = CORVAK_ALGORITHM_CHECKOUT;
        settings.defaultWorkingDirectoryPath = settings.algorithmsRepositoryPath;
        settings.pythonExecutablePath = "python3";
        settings.artifactRootPath = folder.path().toStdString();
        coordinator = std::make_unique<Corvak::AlgorithmRunCoordinator>(
            std::make_shared<ObjectStore::Context>(*container), settings,
            runsScripts ? static_cast<const Clock::TimeSource&>(Clock::SystemClock::shared()) : fixture.clock());
        QCoro::waitFor(coordinator->refreshConfigPaths());
    }

    // A run still going when the screen closes is cancelled, so its script
    // does not outlive the screen.
    ~StudioHolder() override {
        if (coordinator && coordinator->isRunning()) coordinator->cancelCurrentRun();
    }

    Testing::TemporaryFolder folder;
    std::unique_ptr<ObjectStore::Container> container;
    std::unique_ptr<Corvak::AlgorithmRunCoordinator> coordinator;
};

QWidget* embedded(Corvak::AlgorithmLaunchSheet* sheet) {
    sheet->setWindowFlags(Qt::Widget);
    sheet->setMinimumWidth(0);
    return sheet;
}

std::unique_ptr<QWidget> launchSheets(ScreenFixture& fixture) {
    Corvak::AlgorithmLaunchSheet* stock = nullptr;
    auto panel = fixture.panel([&](QWidget* parent) {
        auto* row = new QWidget(parent);
        auto* holder = new StudioHolder(fixture, row);
        auto& coordinator = *holder->coordinator;
        auto fetch = coordinator.fetchCandlesConfiguration();
        fetch.startDate = ScreenFixture::fixedTime - std::chrono::days(21);
        fetch.endDate = ScreenFixture::fixedTime;
        coordinator.setFetchCandlesConfiguration(fetch);
        auto* layout = new QHBoxLayout(row);
        layout->setSpacing(16);
        auto* left = new QWidget(row);
        auto* column = new QVBoxLayout(left);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(embedded(new Corvak::AlgorithmLaunchSheet(AlgorithmLaunchKind::fetchCandles, coordinator, left)), 3);
        column->addWidget(embedded(new Corvak::AlgorithmLaunchSheet(AlgorithmLaunchKind::backtest, coordinator, left)), 2);
        layout->addWidget(left, 1);
        stock = new Corvak::AlgorithmLaunchSheet(AlgorithmLaunchKind::stockResearch, coordinator, row);
        layout->addWidget(embedded(stock), 1);
        return row;
    });
    // The stock form's check runs off the UI thread; the screen shows its result.
    Testing::waitUntil([&] { return stock->findChild<QPushButton*>(QStringLiteral("launchButton"))->isEnabled(); });
    return panel;
}

AlgorithmDefinition sampleDefinition() {
    AlgorithmDefinition algorithm;
    algorithm.id = "liquidity-score";
    algorithm.name = "Liquidity Score";
    algorithm.category = AlgorithmCategory::scoring;
    algorithm.shortDescription = "Ranks option contracts by how easily they can be traded at a fair price.";
    algorithm.overview =
        "The liquidity score blends the bid-ask spread, traded volume and open interest of a contract into one number "
        "between 0 and 1. Tight spreads and deep markets score high; wide spreads and thin markets score low.";
    algorithm.inputs = {{"spread", "spreadPercent", "Double", "Bid-ask spread as a share of the mid price.", "0.8%"},
                        {"volume", "volume", "Int", "Contracts traded today.", std::nullopt},
                        {"oi", "openInterest", "Int", "Contracts held open at the last close.", "12,450"}};
    algorithm.outputs = {{"score", "liquidityScore", "Double (0–1)", "The blended liquidity of the contract.", std::nullopt}};
    algorithm.equations = {{"blend", "Liquidity blend", "L = w₁·(1 − s/sₘₐₓ) + w₂·log(1+v)/log(1+vₘₐₓ) + w₃·oi/oiₘₐₓ",
                            "Each part is scaled to 0–1 and weighted.", {{"s", "s", "spread percent"}, {"v", "v", "volume"}}}};
    algorithm.steps = {{"1", 1, "Scale the spread", "Divide by the largest spread allowed.", "s' = 1 - min(s / sMax, 1)"},
                       {"2", 2, "Blend", "Weight the three parts and add them.", std::nullopt}};
    algorithm.configFields = {{"maxSpread", "Maximum spread", "options.maxSpreadPercent", "Contracts above it score 0.", "5%", std::nullopt}};
    algorithm.staticExplanation =
        "• It checks how cheaply you could buy and sell a contract.\n• Busy contracts with small price gaps score best.\n"
        "• Quiet contracts with big gaps score worst.";
    return algorithm;
}

// Two pages side by side: the overview tab, and the equations tab with its
// equation and the explanation open.
std::unique_ptr<QWidget> detailPage(ScreenFixture& fixture) {
    Corvak::AlgorithmDetailView* explained = nullptr;
    auto panel = fixture.panel([&](QWidget* parent) {
        auto* row = new QWidget(parent);
        row->setMinimumHeight(720);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(16);
        const auto scrolled = [&](Corvak::AlgorithmDetailView* view) {
            auto* scroll = new QScrollArea(row);
            scroll->setWidgetResizable(true);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidget(view);
            layout->addWidget(scroll, 1);
        };
        scrolled(new Corvak::AlgorithmDetailView(sampleDefinition()));
        explained = new Corvak::AlgorithmDetailView(sampleDefinition());
        explained->setSelectedTab(DetailTab::equations);
        scrolled(explained);
        return row;
    });
    explained->findChild<QToolButton*>(QStringLiteral("equationToggle"))->click();
    explained->findChild<QToolButton*>(QStringLiteral("explainSimply"))->click();
    Testing::waitUntil([&] { return explained->explanation().has_value(); });
    return panel;
}

const QSize studioSize{1240, 780};

// Two candle fetches of SPY, 14 and 7 days, a back-test over each, and the
// comparison of the two back-tests, the older as the baseline. Returns the
// fetch's configuration.
AlgorithmStudioKit::FetchCandlesLaunchConfiguration runsAndTheirComparison(Corvak::AlgorithmRunCoordinator& coordinator) {
    auto fetch = coordinator.fetchCandlesConfiguration();
    fetch.symbol = "SPY";
    fetch.startDate = ScreenFixture::fixedTime - std::chrono::days(14);
    fetch.endDate = ScreenFixture::fixedTime;
    QCoro::waitFor(coordinator.startFetchCandles(fetch));
    QCoro::waitFor(coordinator.startBacktest(coordinator.resolveCandlesPath()));
    const auto baseline = coordinator.latestRun(AlgorithmRunKind::backtest);
    auto shorter = fetch;
    shorter.startDate = ScreenFixture::fixedTime - std::chrono::days(7);
    QCoro::waitFor(coordinator.startFetchCandles(shorter));
    QCoro::waitFor(coordinator.startBacktest(coordinator.resolveCandlesPath()));
    const auto candidate = coordinator.latestRun(AlgorithmRunKind::backtest);
    if (baseline && candidate) QCoro::waitFor(coordinator.startComparison(*baseline, *candidate));
    return fetch;
}

// The studio window over two candle fetches, a back-test of each and their
// comparison, on the given pane; `prepare` picks what the screen shows.
std::unique_ptr<QWidget> studioWindow(ScreenFixture& fixture, StudioPane pane,
                                      const std::function<void(Corvak::AlgorithmStudioView&)>& prepare = {}) {
    Corvak::AlgorithmStudioView* studio = nullptr;
    auto panel = fixture.panel([&](QWidget* parent) {
        auto* holder = new StudioHolder(fixture, parent, true);
        auto& coordinator = *holder->coordinator;
        runsAndTheirComparison(coordinator);
        if (pane == StudioPane::settings) QCoro::waitFor(coordinator.runDoctor());
        coordinator.setSelectedPane(pane);
        std::shared_ptr<Corvak::AlgorithmRunCoordinator> borrowed(&coordinator, [](Corvak::AlgorithmRunCoordinator*) {});
        studio = new Corvak::AlgorithmStudioView(borrowed, {}, parent);
        studio->setMinimumSize(studioSize - QSize(40, 40));
        return studio;
    });
    if (prepare) prepare(*studio);
    Testing::waitUntil([&] { return studio->runSnapshot().has_value(); });
    Testing::waitUntil([] { return false; }, std::chrono::milliseconds(300));
    return panel;
}

// The studio as a user sees it: the Algorithm Studio section of a main window
// of `size` (the sidebar beside it), over the same fetches, back-tests and
// comparison, on `pane`. The window's feature state is handed the screen's
// coordinator before the section first shows, as it keeps the one it made on
// a first visit. A window that grew past `size` is drawn at the size it took.
std::unique_ptr<QWidget> studioInMainWindow(ScreenFixture& fixture, StudioPane pane,
                                            const std::function<void(Corvak::AlgorithmStudioView&)>& prepare = {},
                                            bool fetchInProgress = false) {
    auto window = fixture.mainWindow(Corvak::AppSection::algorithmLibrary);
    auto* main = static_cast<Corvak::MainWindow*>(window.get());
    auto* holder = new StudioHolder(fixture, window.get(), true);
    auto& coordinator = *holder->coordinator;
    auto fetch = runsAndTheirComparison(coordinator);
    coordinator.setSelectedPane(pane);
    if (fetchInProgress) {
        // One more fetch that the fixture script holds open for a while, so
        // the section shows a run in progress with its Cancel Run; the
        // window's end cancels it.
        holder->folder.writeFile(QStringLiteral("slow.env"), QByteArrayLiteral("FIXTURE_SLEEP_SECONDS=120\n"));
        auto settings = coordinator.settings();
        settings.environmentFilePath = holder->folder.filePath(QStringLiteral("slow.env")).toStdString();
        coordinator.setSettings(settings);
        fetch.symbol = "QQQ";
        coordinator.startFetchCandlesInBackground(fetch);
        Testing::waitUntil([&] { return coordinator.isRunning(); });
    }
    auto* features = window->findChild<Corvak::FeatureStateStore*>();
    auto* root = main->content().windowRoot();
    if (features && root) {
        features->setAlgorithmStudio({&coordinator, [](Corvak::AlgorithmRunCoordinator*) {}});
        root->navigation().setSelectedSection(Corvak::AppSection::algorithmStudio);
    }
    Corvak::AlgorithmStudioView* studio = nullptr;
    Testing::waitUntil([&] {
        studio = window->findChild<Corvak::AlgorithmStudioView*>();
        return studio != nullptr;
    });
    if (studio) {
        if (prepare) prepare(*studio);
        Testing::waitUntil([&] { return studio->runSnapshot().has_value(); });
    }
    fixture.settle();
    return window;
}

std::unique_ptr<QWidget> studioRun(ScreenFixture& fixture) {
    return studioWindow(fixture, StudioPane::runs);
}

std::unique_ptr<QWidget> studioConsole(ScreenFixture& fixture) {
    return studioWindow(fixture, StudioPane::runs, [](Corvak::AlgorithmStudioView& studio) {
        studio.inspector()->runInspector()->setTab(Corvak::AlgorithmRunInspectorTab::console);
    });
}

std::unique_ptr<QWidget> studioComparison(ScreenFixture& fixture) {
    return studioWindow(fixture, StudioPane::compare);
}

// The reports of the selected run and comparison, once both are read.
std::unique_ptr<QWidget> studioReports(ScreenFixture& fixture) {
    auto panel = studioWindow(fixture, StudioPane::reports);
    Testing::waitUntil([&] { return panel->findChild<QWidget*>(QStringLiteral("reportLoading")) == nullptr; });
    return panel;
}

std::unique_ptr<QWidget> studioResearch(ScreenFixture& fixture) {
    return studioWindow(fixture, StudioPane::research);
}

// The research document scrolled to its end: the milestones and the source documents.
std::unique_ptr<QWidget> studioResearchEnd(ScreenFixture& fixture) {
    auto panel = studioWindow(fixture, StudioPane::research);
    // Shown at its size first, so the page has its laid-out height to scroll.
    panel->resize(studioSize);
    panel->show();
    QScrollArea* page = nullptr;
    Testing::waitUntil([&] {
        page = panel->findChild<QScrollArea*>(QStringLiteral("researchPage"));
        return page != nullptr && page->verticalScrollBar()->maximum() > 0;
    });
    // The charts settle their heights over a few turns of the event loop.
    Testing::waitUntil([] { return false; }, std::chrono::milliseconds(300));
    // Found again: a resize may have rebuilt the page meanwhile.
    page = panel->findChild<QScrollArea*>(QStringLiteral("researchPage"));
    if (page) page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
    return panel;
}

std::unique_ptr<QWidget> studioSettings(ScreenFixture& fixture) {
    return studioWindow(fixture, StudioPane::settings);
}

// The library as its section shows it: every category with its entries.
std::unique_ptr<QWidget> libraryList(ScreenFixture& fixture) {
    return fixture.panel([](QWidget* parent) {
        auto* library = new Corvak::AlgorithmLibraryView(parent);
        library->setMinimumHeight(ScreenRegistry::mainWindowSize.height() - 60);
        return library;
    });
}

// An entry opened from the list, by clicking its row.
std::unique_ptr<QWidget> libraryDetail(ScreenFixture& fixture) {
    Corvak::AlgorithmLibraryView* library = nullptr;
    auto panel = fixture.panel([&](QWidget* parent) {
        library = new Corvak::AlgorithmLibraryView(parent);
        library->setMinimumHeight(ScreenRegistry::mainWindowSize.height() - 60);
        return library;
    });
    library->findChild<QPushButton*>(QStringLiteral("algorithmRow-breakout-acceptance"))->click();
    return panel;
}

} // namespace

void registerAlgorithmScreens(ScreenRegistry& screens) {
    // The section inside the main window, at the laptop size and a little wider.
    for (const int width : {1240, 1280}) {
        const QSize size{width, ScreenRegistry::mainWindowSize.height()};
        const auto suffix = QStringLiteral("-%1").arg(width);
        screens.add(QStringLiteral("algostudio-window-run") + suffix, size,
                    [](ScreenFixture& f) { return studioInMainWindow(f, StudioPane::runs); });
        screens.add(QStringLiteral("algostudio-window-fetch") + suffix, size, [](ScreenFixture& f) {
            return studioInMainWindow(f, StudioPane::runs, [](Corvak::AlgorithmStudioView& studio) {
                // Chosen as a click on its row in the browser would.
                if (const auto fetched = studio.coordinator().latestRun(AlgorithmRunKind::fetchCandles))
                    emit studio.browser()->selectionChanged(AlgorithmStudioItem::run((*fetched)->id));
            });
        });
        screens.add(QStringLiteral("algostudio-window-running") + suffix, size,
                    [](ScreenFixture& f) { return studioInMainWindow(f, StudioPane::runs, {}, true); });
        screens.add(QStringLiteral("algostudio-window-comparison") + suffix, size,
                    [](ScreenFixture& f) { return studioInMainWindow(f, StudioPane::compare); });
        screens.add(QStringLiteral("algostudio-window-reports") + suffix, size, [](ScreenFixture& f) {
            auto window = studioInMainWindow(f, StudioPane::reports);
            Testing::waitUntil([&] { return window->findChild<QWidget*>(QStringLiteral("reportLoading")) == nullptr; });
            return window;
        });
    }
    screens.add(QStringLiteral("algostudio-run"), studioSize, studioRun);
    screens.add(QStringLiteral("algostudio-console"), studioSize, studioConsole);
    screens.add(QStringLiteral("algostudio-comparison"), studioSize, studioComparison);
    screens.add(QStringLiteral("algostudio-reports"), studioSize, studioReports);
    screens.add(QStringLiteral("algostudio-research"), studioSize, studioResearch);
    screens.add(QStringLiteral("algostudio-research-end"), studioSize, studioResearchEnd);
    screens.add(QStringLiteral("algostudio-settings"), studioSize, studioSettings);
    screens.add(QStringLiteral("algorithm-launch-sheet"), ScreenRegistry::mainWindowSize, launchSheets);
    screens.add(QStringLiteral("algorithm-detail"), ScreenRegistry::mainWindowSize, detailPage);
    screens.add(QStringLiteral("algolibrary"), ScreenRegistry::mainWindowSize, libraryList);
    screens.add(QStringLiteral("algolibrary-detail"), ScreenRegistry::mainWindowSize, libraryDetail);
}

} // namespace Screens
