// The studio screen's wiring: the section's state holder, the workspace's
// mode switch and inspector pane, the inspector's pages, and the parameter
// optimisation sheet's Start, Stop, Cancel and Use.
#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/LiveSimulation/EventTapeView.h"
#include "Corvak/LiveSimulation/LiveSimConfigurationForm.h"
#include "Corvak/LiveSimulation/LiveSimMacInspector.h"
#include "Corvak/LiveSimulation/LiveSimMacWorkspace.h"
#include "Corvak/LiveSimulation/LiveSimStatusRows.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioView.h"
#include "Corvak/LiveSimulation/ParameterOptimizationView.h"
#include "Corvak/LiveSimulation/StudioResultsPanels.h"
#include "Corvak/LiveSimulation/tests/LiveSimulationTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

using namespace LiveSimulationTesting;
using Corvak::LiveSimMacInspector;
using Corvak::LiveSimMacWorkspace;
using Corvak::LiveSimulationStudioView;
using Corvak::LiveSimulationStudioViewModel;
using Corvak::ParameterOptimizationView;
using LiveSimKit::OptimizationProgress;
using LiveSimKit::OptimizationResult;
using LiveSimStudioKit::LiveSimInspectorTab;

namespace {

template <typename T = QWidget>
T* child(const QObject* parent, const char* name) {
    auto* found = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

OptimizationResult optimizationResult(double profitFactor, double pnl) {
    OptimizationResult result;
    result.profitFactor = profitFactor;
    result.totalPnL = pnl;
    result.totalTrades = 4;
    result.winRate = 0.5;
    result.combination.riskPerTrade = profitFactor / 100.0;
    return result;
}

// A progress value after `results` have arrived, the first of the highest
// profit factor the best.
OptimizationProgress progressAfter(std::vector<OptimizationResult> results, std::int64_t total) {
    auto log = std::make_shared<LiveSimKit::OptimizationResultLog>();
    std::optional<OptimizationResult> best;
    for (const auto& result : results) {
        log->append(result);
        if (!best || result.profitFactor > best->profitFactor) {
            best = result;
        }
    }
    OptimizationProgress progress;
    progress.currentCombination = static_cast<std::int64_t>(results.size());
    progress.totalCombinations = total;
    progress.bestResult = best;
    progress.resultLog = log;
    return progress;
}

// A sheet over a stream the test feeds, recording what reaches the studio.
struct SheetHarness {
    LiveSimKit::SimStream<OptimizationProgress> stream = LiveSimKit::makeSimStream<OptimizationProgress>();
    std::vector<LiveSimKit::ParameterGrid> grids;
    std::vector<OptimizationResult> saved;
    int stops = 0;
    int closes = 0;
    std::unique_ptr<ParameterOptimizationView> sheet;

    explicit SheetHarness(bool canOptimize = true) {
        ParameterOptimizationView::OptimizeCallback optimize;
        if (canOptimize) {
            optimize = [this](LiveSimKit::ParameterGrid grid, LiveSimKit::ExperimentScoringRule) {
                grids.push_back(std::move(grid));
                return stream;
            };
        }
        sheet = std::make_unique<ParameterOptimizationView>(
            ParameterOptimizationView::Selection{QStringLiteral("SPY"), SignalKit::Timeframe::m5, {}, {}},
            std::move(optimize), [this](const OptimizationResult& result) { saved.push_back(result); },
            [this] { ++stops; });
        QObject::connect(sheet.get(), &ParameterOptimizationView::closeRequested, [this] { ++closes; });
    }

    void push(OptimizationProgress progress) {
        stream->push(std::move(progress));
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(OptimizationSheetTest, StartSearchesTheChosenGridAndShowsTheResults) {
    SheetHarness h;
    auto* start = child<QPushButton>(h.sheet.get(), "optimizationStart");
    child<QRadioButton>(h.sheet.get(), "gridCustom")->click();
    child<QLineEdit>(h.sheet.get(), "customRisk")->setText(QStringLiteral("1, 2"));
    EXPECT_EQ(child<QLabel>(h.sheet.get(), "optimizationEstimate")->text(),
              QStringLiteral("Estimated 36 parameter combinations to test."));

    start->click();
    ASSERT_EQ(h.grids.size(), 1u);
    EXPECT_EQ(h.grids[0].riskPerTrade, (std::vector<double>{0.01, 0.02}));
    EXPECT_TRUE(h.sheet->isRunning());
    EXPECT_EQ(start->text(), QStringLiteral("Stop"));
    EXPECT_FALSE(child(h.sheet.get(), "optimizationDepth")->isEnabled());

    h.push(progressAfter({optimizationResult(1.2, 50), optimizationResult(2.5, -30), optimizationResult(1.8, 90)}, 36));
    EXPECT_EQ(child<QLabel>(h.sheet.get(), "optimizationProgressText")->text(), QStringLiteral("8% · 3 of 36"));
    EXPECT_NE(h.sheet->findChild<QWidget*>(QStringLiteral("optimizationBest")), nullptr);
    EXPECT_NE(h.sheet->findChild<QWidget*>(QStringLiteral("optimizationTop")), nullptr);

    h.stream->finish();
    QCoreApplication::processEvents();
    EXPECT_FALSE(h.sheet->isRunning());
    EXPECT_EQ(start->text(), QStringLiteral("Start"));
    EXPECT_EQ(h.stops, 0) << "a run that ended needs no stop";
    EXPECT_EQ(h.sheet->results().size(), 3u);
}

TEST(OptimizationSheetTest, StopReachesTheSearchAndLaterProgressIsIgnored) {
    SheetHarness h;
    h.sheet->start();
    h.push(progressAfter({optimizationResult(1.2, 50)}, 12));
    child<QPushButton>(h.sheet.get(), "optimizationStart")->click();
    EXPECT_EQ(h.stops, 1);
    EXPECT_FALSE(h.sheet->isRunning());
    EXPECT_TRUE(child(h.sheet.get(), "optimizationDepth")->isEnabled());

    h.push(progressAfter({optimizationResult(1.2, 50), optimizationResult(3, 10)}, 12));
    EXPECT_EQ(h.sheet->results().size(), 1u);
    EXPECT_EQ(h.closes, 0) << "Stop keeps the sheet open";
}

TEST(OptimizationSheetTest, CancelStopsTheRunAndCloses) {
    SheetHarness h;
    h.sheet->start();
    child<QPushButton>(h.sheet.get(), "optimizationCancel")->click();
    EXPECT_EQ(h.stops, 1);
    EXPECT_EQ(h.closes, 1);
    EXPECT_TRUE(h.saved.empty());
}

TEST(OptimizationSheetTest, UseTakesTheChosenResultAndCloses) {
    SheetHarness h;
    h.sheet->start();
    h.push(progressAfter({optimizationResult(1.2, 50), optimizationResult(2.5, -30), optimizationResult(1.8, 90)}, 3));
    h.stream->finish();
    QCoreApplication::processEvents();

    // Ranked by profit factor: 2.5, 1.8, 1.2; the second row's Use.
    child<QPushButton>(h.sheet.get(), "useConfiguration2")->click();
    ASSERT_EQ(h.saved.size(), 1u);
    EXPECT_DOUBLE_EQ(h.saved[0].profitFactor, 1.8);
    EXPECT_EQ(h.closes, 1);

    child<QPushButton>(h.sheet.get(), "useBestConfiguration")->click();
    ASSERT_EQ(h.saved.size(), 2u);
    EXPECT_DOUBLE_EQ(h.saved[1].profitFactor, 2.5);

    // A new goal re-ranks the list at once: by P&L the 90 comes first.
    child<QPushButton>(h.sheet.get(), "ruleTotalP&L")->click();
    child<QPushButton>(h.sheet.get(), "useConfiguration1")->click();
    EXPECT_DOUBLE_EQ(h.saved.back().totalPnL, 90);
}

TEST(OptimizationSheetTest, StartIsDisabledWithoutAnOptimizer) {
    SheetHarness h(false);
    auto* start = child<QPushButton>(h.sheet.get(), "optimizationStart");
    EXPECT_FALSE(start->isEnabled());
    h.sheet->start();
    EXPECT_FALSE(h.sheet->isRunning());
}

TEST(OptimizationSheetTest, StudioStopEndsTheParameterSearch) {
    StudioHarness h;
    h.engines.push_back(std::make_shared<EveryNthMinuteEngine>());
    h.candles->bars["SPY"] = minuteBars(newYork(3, 7, 9, 30), 390, 500);
    auto studio = h.studio();
    studio->setHistoricalStartDate(newYork(3, 7, 9, 30));
    studio->setHistoricalEndDate(newYork(3, 7, 16, 0));
    auto stream =
        studio->runParameterOptimization(LiveSimKit::ParameterGrid::quick(), LiveSimKit::ExperimentScoringRule::totalPnL);
    Collector<OptimizationProgress> collected(stream);
    ASSERT_TRUE(Testing::waitUntil([&] { return !collected.values->empty(); }));
    studio->cancelParameterOptimization();
    ASSERT_TRUE(Testing::waitUntil([&] { return *collected.finished; }));
    EXPECT_LT(collected.values->size(), 12u) << "the search went on after the stop";
}

TEST(StudioWorkspaceTest, ModeSwitchAndInspectorToggle) {
    StudioHarness h;
    auto studio = h.studio();
    LiveSimMacWorkspace workspace(studio.get());
    workspace.resize(1240, 780);
    workspace.show();
    // The shortcut works in the active window.
    QApplication::setActiveWindow(&workspace);

    // The mode changes even while a run goes on.
    child<QPushButton>(&workspace, "mode-Recorded")->click();
    EXPECT_EQ(studio->mode(), LiveSimKit::LiveSimMode::recorded);
    child<QPushButton>(&workspace, "mode-Historical")->click();
    EXPECT_EQ(studio->mode(), LiveSimKit::LiveSimMode::historical);

    workspace.inspector()->setSelectedTab(LiveSimInspectorTab::checklist);
    auto* toggle = child<QPushButton>(&workspace, "inspectorToggle");
    EXPECT_EQ(toggle->text(), QStringLiteral("Hide Inspector"));
    QTest::keyClick(&workspace, Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(workspace.inspector()->isVisible());
    EXPECT_EQ(toggle->text(), QStringLiteral("Show Inspector"));
    EXPECT_EQ(toggle->toolTip(), QStringLiteral("Show Inspector (\u2325\u23180)"));
    toggle->click();
    EXPECT_TRUE(workspace.inspector()->isVisible());
    EXPECT_EQ(workspace.inspector()->selectedTab(), LiveSimInspectorTab::checklist);
    EXPECT_GE(workspace.inspector()->width(), LiveSimMacWorkspace::inspectorMinimumWidth);
    EXPECT_LE(workspace.inspector()->width(), LiveSimMacWorkspace::inspectorMaximumWidth);
}

TEST(StudioWorkspaceTest, StatusBlockShowsOnlyWithSomethingToSay) {
    StudioHarness h;
    auto studio = h.studio();
    LiveSimMacWorkspace workspace(studio.get());
    workspace.show();
    studio->setStatus(std::nullopt);
    EXPECT_FALSE(workspace.statusRows()->isVisible());
    studio->setStatus(LiveSimStudioKit::SimulationStatusMessage::failure("No candles for SPY"));
    EXPECT_TRUE(workspace.statusRows()->isVisible());
    auto* row = child(workspace.statusRows(), "statusRow");
    EXPECT_EQ(row->accessibleName(), QStringLiteral("Problem: No candles for SPY"));
}

TEST(StudioInspectorTest, EachTabShowsItsPage) {
    StudioHarness h;
    auto studio = h.studio();
    LiveSimMacInspector inspector(studio.get());
    struct Case {
        LiveSimInspectorTab tab;
        const char* page;
    };
    const Case cases[] = {{LiveSimInspectorTab::metrics, "studioMetricsPanel"},
                          {LiveSimInspectorTab::trades, "studioTradeLog"},
                          {LiveSimInspectorTab::checklist, "studioChecklist"},
                          {LiveSimInspectorTab::config, nullptr},
                          {LiveSimInspectorTab::events, nullptr}};
    auto* tabs = child<QTabBar>(&inspector, "inspectorTabs");
    for (const auto& c : cases) {
        tabs->setCurrentIndex(static_cast<int>(c.tab));
        EXPECT_EQ(inspector.selectedTab(), c.tab);
        if (c.page) {
            EXPECT_NE(inspector.page()->findChild<QWidget*>(QString::fromLatin1(c.page)), nullptr) << c.page;
        }
    }
    EXPECT_NE(qobject_cast<Corvak::EventTapeView*>(inspector.page()), nullptr);
    tabs->setCurrentIndex(0);
    ASSERT_NE(inspector.configurationForm(), nullptr);
    // Export, import and A/B wait for the run history.
    EXPECT_FALSE(child(inspector.configurationForm(), "exportCSV")->isEnabled());
    EXPECT_FALSE(child(inspector.configurationForm(), "importButton")->isEnabled());
}

TEST(StudioInspectorTest, TabsFallBackToSymbolsWhenNarrow) {
    StudioHarness h;
    auto studio = h.studio();
    LiveSimMacInspector inspector(studio.get());
    inspector.resize(420, 600);
    inspector.show();
    EXPECT_TRUE(inspector.showsTabTitles());
    inspector.resize(200, 600);
    QCoreApplication::processEvents();
    EXPECT_FALSE(inspector.showsTabTitles());
    auto* tabs = child<QTabBar>(&inspector, "inspectorTabs");
    EXPECT_EQ(tabs->tabToolTip(3), QStringLiteral("Checklist"));
    EXPECT_TRUE(tabs->tabText(3).isEmpty());
    EXPECT_FALSE(tabs->tabIcon(3).isNull());
    inspector.resize(420, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("Checklist"));
}

TEST(StudioInspectorTest, ChecklistPickerSetsTheStudiosFocus) {
    StudioHarness h;
    auto studio = h.studio();
    ASSERT_FALSE(studio->availablePresets().empty());
    studio->setFocusPresetID(std::nullopt);
    LiveSimMacInspector inspector(studio.get());
    inspector.setSelectedTab(LiveSimInspectorTab::checklist);
    EXPECT_NE(inspector.page()->findChild<QLabel*>(QStringLiteral("checklistHint")), nullptr);
    auto* picker = child<QComboBox>(inspector.page(), "checklistPreset");
    EXPECT_EQ(picker->currentText(), QStringLiteral("Select Preset"));
    picker->setCurrentIndex(1);
    emit picker->activated(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(studio->events().focusPresetID(), studio->availablePresets()[0].id);
    auto* counter = inspector.page()->findChild<QLabel*>(QStringLiteral("checklistCounter"));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->text(), QStringLiteral("0 of 4 met"));
}

TEST(StudioScreenTest, TheSectionMakesItsStudioOnceAndKeepsTheUsersInputs) {
    StudioHarness h;
    Corvak::FeatureStateStore store;
    int made = 0;
    auto factory = [&]() -> std::shared_ptr<LiveSimulationStudioViewModel> {
        ++made;
        return std::shared_ptr<LiveSimulationStudioViewModel>(h.studio().release());
    };
    {
        LiveSimulationStudioView view(&store, factory);
        EXPECT_NE(view.findChild<QWidget*>(QStringLiteral("studioLoading")), nullptr);
        view.show();
        ASSERT_NE(view.studio(), nullptr);
        EXPECT_EQ(store.liveSimulation().get(), view.studio());
        view.studio()->setSelectedSymbol("QQQ");
        view.studio()->setStartingCapital(12345);
    }
    LiveSimulationStudioView again(&store, factory);
    again.show();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(again.studio()->selectedSymbol(), "QQQ");
    EXPECT_DOUBLE_EQ(again.studio()->startingCapital(), 12345);
    EXPECT_NE(again.workspace(), nullptr);
}

TEST(StudioScreenTest, LoadingWithoutAStudioAndUnavailableOnAStoreError) {
    Corvak::FeatureStateStore empty;
    LiveSimulationStudioView loading(&empty, [] { return nullptr; });
    loading.show();
    EXPECT_EQ(loading.studio(), nullptr);
    EXPECT_TRUE(child(&loading, "studioLoading")->isVisible());

    StudioHarness h;
    h.sessionStoreFails = true;
    Corvak::FeatureStateStore store;
    LiveSimulationStudioView view(&store, [&] { return std::shared_ptr<LiveSimulationStudioViewModel>(h.studio().release()); });
    view.show();
    ASSERT_TRUE(child(&view, "studioUnavailable")->isVisible());
    EXPECT_EQ(child<QLabel>(&view, "studioUnavailableText")->text(), *view.studio()->storageError());
}

TEST(StudioScreenTest, TheOptimizationSheetFollowsTheStudiosFlag) {
    StudioHarness h;
    Corvak::FeatureStateStore store;
    LiveSimulationStudioView view(&store, [&] { return std::shared_ptr<LiveSimulationStudioViewModel>(h.studio().release()); });
    view.show();
    auto* studio = view.studio();
    ASSERT_NE(studio, nullptr);
    // The configuration form's button opens it.
    child<QPushButton>(&view, "optimizeButton")->click();
    ASSERT_NE(view.optimizationSheet(), nullptr);
    EXPECT_TRUE(view.optimizationDialog()->isVisible());

    child<QPushButton>(view.optimizationSheet(), "optimizationCancel")->click();
    EXPECT_FALSE(studio->showOptimization());
    QCoreApplication::processEvents();
    EXPECT_EQ(view.optimizationSheet(), nullptr);
}
