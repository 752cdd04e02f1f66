// The studio screen's wiring: the section's state holder, the workspace's
// mode switch and inspector pane, the inspector's pages, the parameter
// optimisation sheet's Start, Stop, Cancel and Use, and the run-history
// actions (export, import, the A/B run and its summary section).
#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/LiveSimulation/EventTapeView.h"
#include "Corvak/LiveSimulation/LiveSimConfigurationForm.h"
#include "Corvak/LiveSimulation/LiveSimMacInspector.h"
#include "Corvak/LiveSimulation/LiveSimMacWorkspace.h"
#include "Corvak/LiveSimulation/LiveSimStatusRows.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioView.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "Corvak/LiveSimulation/ParameterOptimizationView.h"
#include "Corvak/LiveSimulation/PathClearanceABSummarySection.h"
#include "Corvak/LiveSimulation/StudioTexts.h"
#include "Corvak/LiveSimulation/TradesBottomSheet.h"
#include "LiveSimStudioKit/TradesSheetSummary.h"
#include "PeloxPatternKit/Widgets/SummaryWidget.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "LiveSimStudioKit/ConfigurationFormRules.h"
#include "testing/TemporaryFolder.h"
#include "Corvak/LiveSimulation/StudioResultsPanels.h"
#include "Corvak/LiveSimulation/tests/LiveSimulationTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QToolButton>
#include <QCoro/QCoroTask>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <limits>
#include <vector>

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

// Each figure reads one way on the sheet, in the best block and in the rows:
// the win rate with one decimal, the profit factor with two, "∞" for a run
// that won without a loss (ranked first) and "—" for a run without trades.
TEST(OptimizationSheetTest, TheFiguresReadAlikeInTheBestBlockAndTheTopRows) {
    SheetHarness h;
    h.sheet->start();
    auto noLoss = optimizationResult(std::numeric_limits<double>::infinity(), 75);
    noLoss.winRate = 1;
    auto noTrades = optimizationResult(0, 0);
    noTrades.totalTrades = 0;
    noTrades.winRate = 0;
    auto twoInThree = optimizationResult(1.857, 50);
    twoInThree.winRate = 2.0 / 3.0;
    h.push(progressAfter({twoInThree, noTrades, noLoss}, 3));
    h.stream->finish();
    QCoreApplication::processEvents();

    QStringList best;
    for (const auto* label : child(h.sheet.get(), "optimizationBest")->findChildren<QLabel*>()) {
        best << label->text();
    }
    EXPECT_TRUE(best.contains(QStringLiteral("∞"))) << best.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(best.contains(QStringLiteral("100.0%"))) << best.join(QStringLiteral(" | ")).toStdString();
    QStringList factors;
    QStringList winRates;
    for (const auto* label : child(h.sheet.get(), "optimizationTop")->findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("Profit Factor "))) {
            factors << label->text();
        }
        if (label->text().startsWith(QStringLiteral("Win Rate "))) {
            winRates << label->text();
        }
    }
    EXPECT_EQ(factors.join(QStringLiteral(" | ")).toStdString(),
              "Profit Factor ∞ | Profit Factor 1.86 | Profit Factor —");
    // A run without a closed trade has no win rate, as it has no factor.
    EXPECT_EQ(winRates.join(QStringLiteral(" | ")).toStdString(), "Win Rate 100.0% | Win Rate 66.7% | Win Rate —");
}

TEST(OptimizationSheetTest, TheDateRangeNamesNewYorksTradingDaysInTheUsersLanguage) {
    // Midnight in New York is 10:30 in Kolkata the same day, and 16:00 is
    // 2:30 the next morning: the sheet names New York's days.
    const struct {
        QLocale locale;
        QString shown;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("Mar 10 \u2013 Mar 14")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("10. M\u00e4rz \u2013 14. M\u00e4rz")},
    };
    const QLocale previous;
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        ParameterOptimizationView sheet(ParameterOptimizationView::Selection{QStringLiteral("SPY"), SignalKit::Timeframe::m5,
                                                                             newYork(3, 10, 0, 0), newYork(3, 14, 16, 0)},
                                        {}, {}, {});
        EXPECT_EQ(child<QLabel>(&sheet, "optimizationDateRange")->text().replace(QChar(0x00a0), QLatin1Char(' ')), c.shown)
            << c.locale.name().toStdString();
    }
    QLocale::setDefault(previous);
}

TEST(OptimizationSheetTest, TheTimeframeReadsAsTheStudiosPickerWritesIt) {
    SheetHarness h; // over five-minute bars
    EXPECT_EQ(child<QLabel>(h.sheet.get(), "optimizationTimeframe")->text(), QStringLiteral("5m"));
}

TEST(OptimizationSheetTest, ASearchWhereNoSettingChangedATradeSaysSoInsteadOfRanking) {
    SheetHarness h;
    h.sheet->start();
    h.push(progressAfter({optimizationResult(1.9, 152.29), optimizationResult(1.9, 152.29),
                          optimizationResult(1.9, 152.29)},
                         3));
    h.stream->finish();
    QCoreApplication::processEvents();
    EXPECT_EQ(h.sheet->findChild<QWidget*>(QStringLiteral("optimizationTop")), nullptr);
    EXPECT_EQ(child<QLabel>(h.sheet.get(), "optimizationNoChange")->text(),
              QStringLiteral("No setting in this grid changed a trade on this range"));
    EXPECT_NE(h.sheet->findChild<QWidget*>(QStringLiteral("optimizationBest")), nullptr);
}

TEST(OptimizationSheetTest, CombinationsThatCameOutAlikeShareOneTopRow) {
    SheetHarness h;
    h.sheet->start();
    h.push(progressAfter({optimizationResult(1.9, 152.29), optimizationResult(1.9, 152.29),
                          optimizationResult(1.9, 152.29), optimizationResult(1.2, 20)},
                         4));
    h.stream->finish();
    QCoreApplication::processEvents();

    EXPECT_NE(h.sheet->findChild<QPushButton*>(QStringLiteral("useConfiguration2")), nullptr);
    EXPECT_EQ(h.sheet->findChild<QPushButton*>(QStringLiteral("useConfiguration3")), nullptr)
        << "one outcome shows once";
    EXPECT_EQ(child<QLabel>(h.sheet.get(), "sameOutcome1")->text(), QStringLiteral("Same result for 3 combinations"));
    EXPECT_EQ(h.sheet->findChild<QLabel*>(QStringLiteral("sameOutcome2")), nullptr);
}

TEST(OptimizationSheetTest, CustomFieldsNameTheEngineThatReadsThem) {
    SheetHarness h;
    auto* form = qobject_cast<QFormLayout*>(child<QWidget>(h.sheet.get(), "optimizationCustom")->layout());
    ASSERT_NE(form, nullptr);
    struct Case {
        const char* field;
        const char* label;
    };
    const Case cases[] = {{"customRisk", "Risk % per Trade"},
                          {"customATR", "Mean Reversion ATR"},
                          {"customTarget1", "Breakout Target 1 RR"},
                          {"customTarget2", "Breakout Target 2 RR"}};
    for (const auto& c : cases) {
        auto* label = qobject_cast<QLabel*>(form->labelForField(child<QLineEdit>(h.sheet.get(), c.field)));
        ASSERT_NE(label, nullptr) << c.field;
        EXPECT_EQ(label->text().toStdString(), c.label);
    }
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
    // More combinations than the workers of any machine hold under way at once.
    auto grid = LiveSimKit::ParameterGrid::standard();
    grid.riskPerTrade = {0.001, 0.002, 0.003, 0.004, 0.005, 0.006, 0.007, 0.008, 0.009, 0.010};
    grid.target1RR = {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75};
    grid.target2RR = {3.0};
    grid.extensionATRMultiplier = {0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.2, 2.4, 2.6};
    auto stream = studio->runParameterOptimization(grid, LiveSimKit::ExperimentScoringRule::totalPnL);
    Collector<OptimizationProgress> collected(stream);
    ASSERT_TRUE(Testing::waitUntil([&] { return !collected.values->empty(); }));
    studio->cancelParameterOptimization();
    ASSERT_TRUE(Testing::waitUntil([&] { return *collected.finished; }));
    EXPECT_LT(collected.values->size(), 1000u) << "the search went on after the stop";
}

TEST(StudioWorkspaceTest, ModeSwitchAndInspectorToggle) {
    StudioHarness h;
    auto studio = h.studio();
    LiveSimMacWorkspace workspace(studio.get());
    workspace.resize(1240, 780);
    workspace.show();
    // The shortcut works in the active window.
    QApplication::setActiveWindow(&workspace);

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
    EXPECT_EQ(toggle->toolTip(), QStringLiteral("Show Inspector (Ctrl+Alt+0)"));
    toggle->click();
    EXPECT_TRUE(workspace.inspector()->isVisible());
    EXPECT_EQ(workspace.inspector()->selectedTab(), LiveSimInspectorTab::checklist);
    EXPECT_GE(workspace.inspector()->width(), LiveSimMacWorkspace::inspectorMinimumWidth);
    EXPECT_LE(workspace.inspector()->width(), LiveSimMacWorkspace::inspectorMaximumWidth);
}

TEST(StudioWorkspaceTest, ChoosingAnotherModeWhileARunGoesAsksBeforeStoppingIt) {
    StudioHarness h;
    h.candles->gate = LiveSimKit::makeSimStream<bool>(); // the run waits for its candles
    auto studio = h.studio();
    LiveSimMacWorkspace workspace(studio.get());
    std::vector<LiveSimMacWorkspace::ModeSwitchQuestion> asked;
    bool answer = false;
    workspace.setConfirmStop([&](const LiveSimMacWorkspace::ModeSwitchQuestion& question) {
        asked.push_back(question);
        return answer;
    });
    workspace.show();
    child<QPushButton>(&workspace, "mode-Historical")->click();
    EXPECT_TRUE(asked.empty()) << "nothing runs yet";
    studio->start();
    ASSERT_TRUE(studio->isRunning());

    // Kept: the run and its mode stay, and so does the switch.
    child<QPushButton>(&workspace, "mode-Live")->click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, QStringLiteral("Stop the Historical Run?"));
    EXPECT_TRUE(studio->isRunning());
    EXPECT_EQ(studio->mode(), LiveSimKit::LiveSimMode::historical);
    EXPECT_TRUE(child<QPushButton>(&workspace, "mode-Historical")->isChecked());
    // The run's own mode asks nothing.
    child<QPushButton>(&workspace, "mode-Historical")->click();
    EXPECT_EQ(asked.size(), 1u);

    // Stopped: the run ends before the mode changes.
    answer = true;
    child<QPushButton>(&workspace, "mode-Live")->click();
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_FALSE(studio->isRunning());
    EXPECT_EQ(studio->mode(), LiveSimKit::LiveSimMode::forward);
    EXPECT_TRUE(child<QPushButton>(&workspace, "mode-Live")->isChecked());
}

TEST(StudioWorkspaceTest, TheModeSwitchQuestionNamesBothModes) {
    using LiveSimKit::LiveSimMode;
    const struct {
        LiveSimMode running;
        LiveSimMode chosen;
        const char* title;
        const char* text;
    } cases[] = {
        {LiveSimMode::forward, LiveSimMode::historical, "Stop the Live Run?",
         "A Live run is going. Switching to Historical stops it first."},
        {LiveSimMode::replay, LiveSimMode::recorded, "Stop the Replay Run?",
         "A Replay run is going. Switching to Recorded (Tier B) stops it first."},
        {LiveSimMode::historical, LiveSimMode::forward, "Stop the Historical Run?",
         "A Historical run is going. Switching to Live stops it first."},
    };
    for (const auto& c : cases) {
        const auto question = LiveSimMacWorkspace::modeSwitchQuestion(c.running, c.chosen);
        EXPECT_EQ(question.title, QString::fromUtf8(c.title));
        EXPECT_EQ(question.text, QString::fromUtf8(c.text));
        EXPECT_EQ(question.stop, QStringLiteral("Stop and Switch"));
        EXPECT_EQ(question.keep, QStringLiteral("Keep Running"));
    }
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

// A live stream that never yields: a forward run over it stays running.
struct IdleLiveStream final : LiveSimKit::MarketDataStream {
    LiveSimKit::SimStream<SignalKit::MarketStateSnapshot> snapshots(const std::vector<std::string>&,
                                                                    SignalKit::Timeframe) override {
        streams.push_back(LiveSimKit::makeSimStream<SignalKit::MarketStateSnapshot>());
        return streams.back();
    }
    std::vector<LiveSimKit::SimStream<SignalKit::MarketStateSnapshot>> streams;
};

// The live stream says why its bars pause; a running live run shows it.
TEST(StudioWorkspaceTest, ARunningLiveRunSaysWhyItsBarsPause) {
    StudioHarness h;
    std::function<void(const QString&)> tell;
    auto deps = h.dependencies();
    auto live = std::make_shared<IdleLiveStream>();
    deps.liveMarketData = live;
    deps.watchQuotePause = [&](std::function<void(const QString&)> handler) { tell = std::move(handler); };
    Corvak::LiveSimulationStudioViewModel studio(std::move(deps));
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio.isInitializing(); }));
    ASSERT_TRUE(tell);
    LiveSimMacWorkspace workspace(&studio);
    workspace.show();
    studio.setStatus(std::nullopt);
    const QString pause = QStringLiteral("Bars paused: SPY is not streaming (last quote as of 10:42:13 AM ET)");
    tell(pause);
    EXPECT_EQ(workspace.statusRows()->findChild<QWidget*>("quotePauseRow"), nullptr) << "nothing runs yet";

    ASSERT_EQ(studio.mode(), LiveSimKit::LiveSimMode::forward);
    studio.start();
    ASSERT_TRUE(Testing::waitUntil([&] { return studio.isRunning(); }));
    studio.setStatus(std::nullopt);
    EXPECT_TRUE(workspace.statusRows()->isVisible());
    const auto* row = workspace.statusRows()->findChild<QWidget*>("quotePauseRow");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->accessibleName(), pause);
    EXPECT_EQ(child<QLabel>(row, "quotePauseText")->text(), pause);

    // The quote streams again.
    tell(QString());
    EXPECT_EQ(workspace.statusRows()->findChild<QWidget*>("quotePauseRow"), nullptr);
    studio.stop();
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
    // Export waits for a historical run; import needs none.
    EXPECT_FALSE(child(inspector.configurationForm(), "exportCSV")->isEnabled());
    EXPECT_TRUE(child(inspector.configurationForm(), "importButton")->isEnabled());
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

namespace {

// The section over a studio after a historical run, its save dialog replaced
// by `chosen` (empty: the user cancels), remembering what the dialog proposed.
struct RunHistoryScreen {
    StudioHarness h;
    Corvak::FeatureStateStore store;
    std::unique_ptr<LiveSimulationStudioView> view;
    QString chosen;
    QStringList proposed;
    // Folders opened to show a saved file: no file manager answers on the
    // test's bus under this name, so the reveal falls back to the folder.
    QList<QUrl> revealedFolders;

    RunHistoryScreen() {
        auto studio = std::shared_ptr<LiveSimulationStudioViewModel>(finishedRun(h).release());
        view = std::make_unique<LiveSimulationStudioView>(&store, [studio] { return studio; });
        view->setSavePathChooser([this](QWidget*, const QString& name, const QString& filter) {
            proposed.append(name + QStringLiteral(" | ") + filter);
            return chosen;
        });
        view->setFileRevealer(Corvak::FileRevealer(
            QStringLiteral("org.corvak.tests.NoFileManager%1").arg(QCoreApplication::applicationPid()),
            [this](const QUrl& folder) {
                revealedFolders.append(folder);
                return true;
            }));
        view->show();
    }

    template <typename T = QWidget>
    T* control(const char* name) const {
        return child<T>(view->workspace()->inspector()->configurationForm(), name);
    }
};

} // namespace

TEST(StudioRunHistoryTest, ExportSavesWhereTheUserChoosesAndReportsEachOutcome) {
    using Kind = LiveSimStudioKit::SimulationStatusMessage::Kind;
    Testing::TemporaryFolder folder;
    struct Case {
        const char* button;
        QString chosen;
        Kind kind;
        QString status;
        const char* filter;
    };
    const Case cases[] = {
        {"exportJSON", folder.filePath(QStringLiteral("run.json")), Kind::success, QStringLiteral("Exported run.json"),
         "*.json"},
        {"exportCSV", folder.filePath(QStringLiteral("trades.csv")), Kind::success,
         QStringLiteral("Exported trades.csv"), "*.csv"},
        {"exportCSV", {}, Kind::info, QStringLiteral("Export cancelled."), "*.csv"},
        {"exportJSON", folder.filePath(QStringLiteral("missing/run.json")), Kind::failure,
         QStringLiteral("Export failed: "), "*.json"},
    };
    RunHistoryScreen screen;
    auto* studio = screen.view->studio();
    ASSERT_NE(studio, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        screen.chosen = c.chosen;
        screen.proposed.clear();
        screen.revealedFolders.clear();
        auto* button = screen.control<QPushButton>(c.button);
        ASSERT_TRUE(button->isEnabled());
        button->click();
        EXPECT_TRUE(screen.view->isPreparingExport());
        EXPECT_TRUE(screen.control(c.button)->isHidden() || !button->isEnabled()) << "waits while preparing";
        // A second request while one is prepared is dropped.
        screen.view->startHistoricalExport(LiveSimStudioKit::HistoricalTradeExportFormat::json);
        ASSERT_TRUE(Testing::waitUntil([&] { return !screen.view->isPreparingExport(); }));
        ASSERT_EQ(screen.proposed.size(), 1);
        EXPECT_TRUE(screen.proposed[0].startsWith("corvak_historical_trades_SPY_")) << screen.proposed[0].toStdString();
        EXPECT_TRUE(screen.proposed[0].contains(QString::fromLatin1(c.filter)));
        ASSERT_TRUE(studio->status());
        EXPECT_EQ(studio->status()->kind, c.kind);
        EXPECT_TRUE(QString::fromStdString(studio->status()->text).startsWith(c.status)) << studio->status()->text;
        EXPECT_EQ(!c.chosen.isEmpty() && c.kind == Kind::success, QFile::exists(c.chosen));
        EXPECT_TRUE(button->isEnabled());
        // Only a saved file is shown in the file manager, in its own folder.
        if (c.kind == Kind::success) {
            ASSERT_TRUE(Testing::waitUntil([&] { return !screen.revealedFolders.isEmpty(); }));
            EXPECT_EQ(screen.revealedFolders, QList<QUrl>{QUrl::fromLocalFile(folder.path())});
        } else {
            QTest::qWait(50);
            EXPECT_TRUE(screen.revealedFolders.isEmpty());
        }
    }
}

TEST(StudioTradesSheetTest, TradeHistoryOpensTheSheetAndDoneClosesIt) {
    RunHistoryScreen screen;
    auto* studio = screen.view->studio();
    ASSERT_FALSE(studio->events().closedPositions().empty());
    EXPECT_EQ(screen.view->tradesDialog(), nullptr);

    child<QPushButton>(screen.view->workspace(), "tradeHistoryButton")->click();
    EXPECT_TRUE(screen.view->showTradesSheet());
    auto* dialog = screen.view->tradesDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(child(dialog, "tradesSheetList")->isHidden());
    auto* card = child<PeloxPatternKit::SummaryWidget>(dialog, "tradesSheetSummary");
    ASSERT_NE(card, nullptr);
    const auto summary = LiveSimStudioKit::TradesSheetSummary::of(studio->events().closedPositions());
    QStringList shown;
    for (const auto* label : card->findChildren<PeloxPatternKit::WidgetLabel*>()) {
        shown.append(label->text());
    }
    EXPECT_TRUE(shown.contains(QString::fromStdString(summary.hint()))) << shown.join(" | ").toStdString();
    EXPECT_NE(dialog->findChild<Corvak::TradeLogView*>(), nullptr);

    child<QPushButton>(dialog, "tradesSheetDone")->click();
    EXPECT_FALSE(screen.view->showTradesSheet());
    EXPECT_EQ(screen.view->tradesDialog(), nullptr);
    // Opening it again builds a fresh sheet over the same trades.
    screen.view->setShowTradesSheet(true);
    ASSERT_NE(screen.view->tradesDialog(), nullptr);
    screen.view->tradesDialog()->reject();
    EXPECT_FALSE(screen.view->showTradesSheet());
}

TEST(StudioTradesSheetTest, BeforeAnyClosedTradeOnlyThePlaceholderShows) {
    StudioHarness h;
    auto studio = h.studio();
    Corvak::TradesBottomSheet sheet(studio.get());
    sheet.show();
    EXPECT_TRUE(child(&sheet, "tradesSheetEmpty")->isVisible());
    EXPECT_FALSE(child(&sheet, "tradesSheetList")->isVisible());
    EXPECT_EQ(sheet.findChild<QWidget*>(QStringLiteral("tradesSheetSummary")), nullptr);
    bool done = false;
    QObject::connect(&sheet, &Corvak::TradesBottomSheet::doneRequested, [&] { done = true; });
    child<QPushButton>(&sheet, "tradesSheetDone")->click();
    EXPECT_TRUE(done);
}

TEST(StudioRunHistoryTest, TheFailureOfAPreparationNeverAsksWhereToSave) {
    StudioHarness h;
    Corvak::FeatureStateStore store;
    auto studio = std::shared_ptr<LiveSimulationStudioViewModel>(h.studio().release());
    LiveSimulationStudioView view(&store, [studio] { return studio; });
    bool asked = false;
    view.setSavePathChooser([&](QWidget*, const QString&, const QString&) {
        asked = true;
        return QStringLiteral("/tmp/never.json");
    });
    view.show();
    studio->setMode(LiveSimKit::LiveSimMode::historical);
    // No run yet: the form's buttons wait, and a direct request fails.
    EXPECT_FALSE(child<QPushButton>(&view, "exportJSON")->isEnabled());
    view.startHistoricalExport(LiveSimStudioKit::HistoricalTradeExportFormat::json);
    ASSERT_TRUE(Testing::waitUntil([&] { return !view.isPreparingExport(); }));
    EXPECT_FALSE(asked);
    ASSERT_TRUE(studio->status());
    EXPECT_EQ(studio->status()->kind, LiveSimStudioKit::SimulationStatusMessage::Kind::failure);
    EXPECT_TRUE(studio->status()->text.starts_with("Export failed: ")) << studio->status()->text;
}

TEST(StudioRunHistoryTest, ImportListsTheFolderOnShowingAndNamesTheFilesItCouldNotRead) {
    RunHistoryScreen screen;
    auto* studio = screen.view->studio();
    const auto exported = QCoro::waitFor(studio->prepareHistoricalExport(LiveSimStudioKit::HistoricalTradeExportFormat::json));
    ASSERT_TRUE(exported);
    writeFile(screen.h.importFolder() + QStringLiteral("/run.json"), QByteArray::fromStdString(exported->data));
    writeFile(screen.h.importFolder() + QStringLiteral("/broken.json"), "{}");
    // The files arrived while the section showed: the next showing lists them.
    screen.view->hide();
    screen.view->show();
    auto* button = screen.control<QPushButton>("importButton");
    EXPECT_EQ(button->text().toStdString(), LiveSimStudioKit::importButtonTitle(2));
    EXPECT_TRUE(studio->importedBacktestPackages().empty()) << "showing imports nothing";

    button->click();
    // The files are read off the main thread; meanwhile the button waits.
    EXPECT_TRUE(studio->isImportingBacktest());
    EXPECT_FALSE(screen.control<QPushButton>("importButton")->isEnabled());
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->isImportingBacktest(); }));
    EXPECT_EQ(studio->importedBacktestPackages().size(), 1u);
    auto* status = screen.control<QLabel>("importStatus");
    EXPECT_TRUE(status->isVisibleTo(screen.view.get()));
    EXPECT_TRUE(status->text().contains("broken.json")) << status->text().toStdString();
    EXPECT_FALSE(status->text().contains("run.json")) << status->text().toStdString();
    EXPECT_EQ(screen.control<QPushButton>("importButton")->text().toStdString(), LiveSimStudioKit::importButtonTitle(1));
}

TEST(StudioRunHistoryTest, TheABButtonRunsBothSidesAndShowsTheirSummary) {
    RunHistoryScreen screen;
    auto* studio = screen.view->studio();
    auto* button = screen.control<QPushButton>("abButton");
    ASSERT_TRUE(button->isEnabled());
    EXPECT_TRUE(screen.control("abStop")->isHidden());
    // Stop ends the run at once, with no result, and a new one can start.
    button->click();
    ASSERT_TRUE(studio->isRunningPathClearanceAB());
    screen.control<QPushButton>("abStop")->click();
    EXPECT_FALSE(studio->isRunningPathClearanceAB());
    EXPECT_FALSE(studio->pathClearanceABResult());
    EXPECT_TRUE(screen.control("abStop")->isHidden());
    EXPECT_FALSE(screen.control("abSummarySection")->isVisibleTo(screen.view.get()));

    screen.control<QPushButton>("abButton")->click();
    EXPECT_TRUE(studio->isRunningPathClearanceAB());
    EXPECT_FALSE(screen.control<QPushButton>("abButton")->isEnabled());
    EXPECT_TRUE(screen.control<QLabel>("abStatus")->isVisibleTo(screen.view.get()));
    ASSERT_TRUE(Testing::waitUntil([&] { return !studio->isRunningPathClearanceAB(); }, std::chrono::seconds(60)));
    ASSERT_TRUE(studio->pathClearanceABResult()) << (studio->status() ? studio->status()->text : "");
    EXPECT_TRUE(screen.control<QLabel>("abStatus")->text().startsWith("A/B completed"));
    EXPECT_TRUE(screen.control<QPushButton>("abButton")->isEnabled());
    EXPECT_TRUE(screen.control("abSummarySection")->isVisibleTo(screen.view.get()));
    EXPECT_NE(screen.control("abSummary"), nullptr);
}

TEST(ABSummarySectionTest, TheRangeReadsAsTheStatusRowsWriteItAndTheCopyKeepsItsAsciiArrow) {
    // The section sits on the studio beside the status rows' ranges: it
    // shows its range with the same arrow; the copied text, which other
    // tools read, keeps "->".
    LiveSimStudioKit::PathClearanceABResult result;
    result.presetName = "Balanced";
    result.symbol = "SPY";
    result.startDate = newYork(6, 12, 9, 30);
    result.endDate = newYork(6, 12, 16, 0);
    result.executedAt = newYork(6, 13, 12, 51);
    Corvak::PathClearanceABSummarySection section(result);
    EXPECT_EQ(child<QLabel>(&section, "abEffectiveRange")->text(),
              QStringLiteral("Jun 12, 2025 9:30 AM ET \u2192 Jun 12, 2025 4:00 PM ET"));
    EXPECT_TRUE(Corvak::StudioTexts::abSummaryText(result).contains(
        QStringLiteral("\nEffectiveRange: Jun 12, 2025 9:30 AM ET -> Jun 12, 2025 4:00 PM ET\n")));
}

TEST(ABSummarySectionTest, DeltasTheirTonesTheWarningAndTheCopy) {
    using LiveSimStudioKit::MarketTone;
    struct Case {
        double pnl;
        double winRate;
        std::int64_t trades;
        std::int64_t orders;
        MarketTone pnlTone;
        MarketTone winRateTone;
        const char* tradesText;
        bool warns;
    };
    const Case cases[] = {
        {150, 0.1, 3, 2, MarketTone::bullish, MarketTone::bullish, "+3", false},
        {-20, -0.05, -2, 0, MarketTone::bearish, MarketTone::bearish, "-2", true},
        {0, 0, 0, 1, MarketTone::neutral, MarketTone::neutral, "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tradesText);
        LiveSimStudioKit::PathClearanceABResult result;
        result.presetName = "Balanced";
        result.symbol = "SPY";
        result.baseline.label = "Baseline";
        result.baseline.totalPnL = 100;
        result.baseline.winRate = 0.5;
        result.baseline.totalTrades = 10;
        result.treatment = result.baseline;
        result.treatment.label = "Treatment";
        result.treatment.totalPnL += c.pnl;
        result.treatment.winRate += c.winRate;
        result.treatment.totalTrades += c.trades;
        result.treatment.meanReversionOrdersPlaced = c.orders;
        Corvak::PathClearanceABSummarySection section(result);
        EXPECT_EQ(child<Corvak::MarketToneLabel>(&section, "abPnLDelta")->tone(), c.pnlTone);
        EXPECT_EQ(child<Corvak::MarketToneLabel>(&section, "abWinRateDelta")->tone(), c.winRateTone);
        EXPECT_EQ(child<QLabel>(&section, "abTradesDelta")->text(), QString::fromLatin1(c.tradesText));
        EXPECT_EQ(section.findChild<QWidget*>(QStringLiteral("abNoImpact")) != nullptr, c.warns);
        EXPECT_TRUE(child(&section, "abTreatmentDetails")->isHidden()) << "collapsed at first";
        child<QToolButton>(&section, "abTreatmentToggle")->click();
        EXPECT_FALSE(child(&section, "abTreatmentDetails")->isHidden());

        QGuiApplication::clipboard()->clear();
        child<QPushButton>(&section, "abCopy")->click();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), Corvak::StudioTexts::abSummaryText(result));
        EXPECT_EQ(child<QPushButton>(&section, "abCopy")->text(), QStringLiteral("Copied"));
        ASSERT_TRUE(Testing::waitUntil([&] { return !section.didCopy(); }, std::chrono::seconds(5)));
        EXPECT_EQ(child<QPushButton>(&section, "abCopy")->text(), QStringLiteral("Copy A/B Summary"));
    }
}
