// Screens of the live simulation studio's views after a historical run: the
// event tape with one event open, the configuration form (its top, its
// historical tools, and its A/B summary after an A/B run), the trade log's
// closed-trade rows, the trades sheet, the whole studio in each inspector tab,
// and the parameter optimisation sheet after a search.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"
#include "testing/Screens/StudioScreenRuns.h"

#include "Corvak/LiveSimulation/ClosedTradeRow.h"
#include "Corvak/LiveSimulation/EventTapeModel.h"
#include "Corvak/LiveSimulation/EventTapeView.h"
#include "Corvak/LiveSimulation/LiveSimConfigurationForm.h"
#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/LiveSimulation/LiveSimMacInspector.h"
#include "Corvak/LiveSimulation/LiveSimMacWorkspace.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioView.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"
#include "Corvak/LiveSimulation/ParameterOptimizationView.h"
#include "Corvak/LiveSimulation/TradesBottomSheet.h"
#include "testing/WaitUntil.h"

#include <QGroupBox>
#include <QListView>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>

namespace Screens {

namespace {

// The tape of a finished run with its newest fill open, as a user inspecting a trade would leave it.
std::unique_ptr<QWidget> studioTape(ScreenFixture& fixture) {
    auto owner = std::make_unique<QObject>();
    auto* studio = historicalStudio(fixture, owner.get());
    const auto& events = studio->events().tapeEvents();
    const auto fill = std::find_if(events.rbegin(), events.rend(),
                                   [](const auto& event) { return event.kind == LiveSimKit::SimEventKind::fill; });
    if (fill != events.rend()) {
        studio->selectEvent(fill->id);
    }
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        auto* tape = new Corvak::EventTapeView(parent);
        tape->bind(studio);
        tape->setMinimumHeight(660);
        return tape;
    });
    owner.release()->setParent(panel.get());
    fixture.settle();
    if (auto* tape = panel->findChild<Corvak::EventTapeView*>(); tape && fill != events.rend()) {
        const int row = tape->model()->rowOf(fill->id);
        tape->list()->scrollTo(tape->model()->index(std::max(0, row - 2), 0), QAbstractItemView::PositionAtTop);
    }
    return panel;
}

// The configuration form of the studio after its run, scrolled to the top or
// to its end, after an A/B run when `withAB` (its summary's baseline open),
// with a search's combination taken over for its preset when `withApplied`.
std::unique_ptr<QWidget> studioConfig(ScreenFixture& fixture, bool scrolledToEnd, bool withAB = false,
                                      bool withApplied = false) {
    auto owner = std::make_unique<QObject>();
    auto* studio = historicalStudio(fixture, owner.get());
    if (withApplied) {
        auto grid = LiveSimKit::ParameterGrid::standard();
        grid.holdCandlesRequired = {1, 2};
        auto stream = studio->runParameterOptimization(grid, LiveSimKit::ExperimentScoringRule::profitFactor);
        std::optional<LiveSimKit::OptimizationResult> best;
        Testing::waitUntil(
            [&] {
                while (auto value = stream->takeBuffered()) {
                    best = value->bestResult;
                }
                return stream->isClosed() && stream->bufferedCount() == 0;
            },
            std::chrono::seconds(60));
        if (best) {
            studio->applyOptimalConfig(*best);
        }
    }
    if (withAB) {
        studio->runPathClearanceAB();
        Testing::waitUntil([studio] { return !studio->isRunningPathClearanceAB(); }, std::chrono::seconds(60));
    }
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        auto* scroll = new QScrollArea(parent);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(new Corvak::LiveSimConfigurationForm(studio));
        scroll->setMinimumHeight(680);
        return scroll;
    });
    owner.release()->setParent(panel.get());
    fixture.settle();
    if (scrolledToEnd) {
        auto* bar = panel->findChild<QScrollArea*>()->verticalScrollBar();
        bar->setValue(bar->maximum());
        fixture.settle();
    }
    if (withAB) {
        if (auto* toggle = panel->findChild<QToolButton*>(QStringLiteral("abBaselineToggle"))) {
            toggle->click();
        }
        if (auto* summary = panel->findChild<QWidget*>(QStringLiteral("abSummarySection"))) {
            auto* scroll = panel->findChild<QScrollArea*>();
            scroll->verticalScrollBar()->setValue(summary->mapTo(scroll->widget(), QPoint(0, 0)).y() - 160);
        }
        fixture.settle();
    }
    return panel;
}

// The run's closed trades, newest first, the newest open on its details.
std::unique_ptr<QWidget> studioTrades(ScreenFixture& fixture) {
    auto owner = std::make_unique<QObject>();
    auto* studio = historicalStudio(fixture, owner.get());
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        auto* list = new QWidget(parent);
        auto* column = new QVBoxLayout(list);
        column->setContentsMargins(0, 0, 0, 0);
        const auto& closed = studio->events().closedPositions();
        for (auto position = closed.rbegin(); position != closed.rend(); ++position) {
            auto* row = new Corvak::ClosedTradeRow(*position, list);
            row->setExpanded(position == closed.rbegin());
            column->addWidget(row);
        }
        column->addStretch(1);
        return list;
    });
    owner.release()->setParent(panel.get());
    fixture.settle();
    return panel;
}

// The trades sheet over the run's closed trades: the summary, then the log;
// after `runs` runs the log keeps the earlier runs' trades, each row naming
// its run, and the summary counts this run's.
std::unique_ptr<QWidget> studioTradesSheet(ScreenFixture& fixture, int runs = 1) {
    auto owner = std::make_unique<QObject>();
    auto* studio = historicalStudio(fixture, owner.get(), runs);
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        auto* sheet = new Corvak::TradesBottomSheet(studio, parent);
        sheet->setMinimumHeight(620);
        return sheet;
    });
    owner.release()->setParent(panel.get());
    fixture.settle();
    return panel;
}

// The Live Simulation section after the run of the session `sessionsBack`
// sessions before the fixture's, its inspector on `tab`.
std::unique_ptr<QWidget> studioWorkspace(ScreenFixture& fixture, LiveSimStudioKit::LiveSimInspectorTab tab,
                                         std::optional<LiveSimKit::LiveSimMode> switchTo = std::nullopt,
                                         int sessionsBack = 1) {
    auto owner = std::make_unique<QObject>();
    auto* studio = historicalStudio(fixture, owner.get(), 1, sessionsBack);
    if (switchTo) {
        studio->setMode(*switchTo);
    }
    auto* store = new Corvak::FeatureStateStore(owner.get());
    // The owner keeps the studio; the store only shares it with the view.
    store->setLiveSimulation(std::shared_ptr<Corvak::LiveSimulationStudioViewModel>(studio, [](auto*) {}));
    if (!studio->availablePresets().empty()) {
        studio->setFocusPresetID(studio->availablePresets().front().id);
    }
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        auto* view = new Corvak::LiveSimulationStudioView(store, nullptr, parent);
        view->setMinimumHeight(700);
        if (auto* workspace = view->workspace()) {
            workspace->inspector()->setSelectedTab(tab);
        }
        return view;
    });
    owner.release()->setParent(panel.get());
    fixture.settle();
    return panel;
}

// The optimisation sheet after a three-point custom search over the run's day.
std::unique_ptr<QWidget> studioOptimization(ScreenFixture& fixture) {
    auto owner = std::make_unique<QObject>();
    auto* studio = historicalStudio(fixture, owner.get());
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        auto* sheet = new Corvak::ParameterOptimizationView(
            {QString::fromStdString(studio->selectedSymbol()), studio->timeframe(), studio->historicalStartDate(),
             studio->historicalEndDate()},
            [studio](LiveSimKit::ParameterGrid grid, LiveSimKit::ExperimentScoringRule rule) {
                return studio->runParameterOptimization(std::move(grid), rule);
            },
            [studio](const LiveSimKit::OptimizationResult& result) { studio->applyOptimalConfig(result); },
            [studio] { studio->cancelParameterOptimization(); }, parent);
        // The sheet fills the window, as it fills its own.
        sheet->setMinimumHeight(852);
        // The quick search: its twelve combinations and how alike they came out.
        sheet->setGridType(LiveSimStudioKit::OptimizationGridType::quick);
        sheet->start();
        Testing::waitUntil([sheet] { return !sheet->isRunning(); }, std::chrono::seconds(60));
        return sheet;
    });
    owner.release()->setParent(panel.get());
    fixture.settle();
    // Down to the results, as the user reads them after the search, once the
    // window is shown and laid out: the view starts at the head of the
    // lowest section it can start at, so no section shows cut at the top.
    if (auto* scroll = panel->findChild<Corvak::ParameterOptimizationView*>()->findChild<QScrollArea*>()) {
        QTimer::singleShot(100, scroll, [scroll] {
            auto* bar = scroll->verticalScrollBar();
            int value = 0;
            if (scroll->widget()) {
                for (const auto* section : scroll->widget()->findChildren<QGroupBox*>()) {
                    const int top = section->mapTo(scroll->widget(), QPoint(0, 0)).y() - 4;
                    if (section->isVisible() && top <= bar->maximum()) {
                        value = std::max(value, top);
                    }
                }
            }
            bar->setValue(value);
        });
    }
    return panel;
}

} // namespace

void registerStudioScreens(ScreenRegistry& screens) {
    using Tab = LiveSimStudioKit::LiveSimInspectorTab;
    const QSize studioSize{1240, 780};
    screens.add(QStringLiteral("studio-workspace"), studioSize,
                [](ScreenFixture& f) { return studioWorkspace(f, Tab::config); });
    for (const auto tab : {Tab::config, Tab::metrics, Tab::trades, Tab::checklist, Tab::events}) {
        screens.add(QStringLiteral("studio-inspector-") + QString::fromUtf8(LiveSimStudioKit::rawValue(tab).data()),
                    studioSize, [tab](ScreenFixture& f) { return studioWorkspace(f, tab); });
    }
    // The studio as the main window holds it beside its sidebar, at a window
    // 1240 and 1280 wide.
    for (const int window : {1240, 1280}) {
        const QSize inMain{window - 224, 730};
        const QString suffix = QStringLiteral("-in-main-%1").arg(window);
        screens.add(QStringLiteral("studio-workspace") + suffix, inMain,
                    [](ScreenFixture& f) { return studioWorkspace(f, Tab::config); });
        // A session on which the regime gate held back every confirmed
        // signal: the status line says why no order came.
        screens.add(QStringLiteral("studio-workspace-no-order") + suffix, inMain, [](ScreenFixture& f) {
            return studioWorkspace(f, Tab::events, std::nullopt, 9);
        });
        // Recorded mode chosen after the run, before Start.
        screens.add(QStringLiteral("studio-workspace-recorded") + suffix, inMain, [](ScreenFixture& f) {
            return studioWorkspace(f, Tab::config, LiveSimKit::LiveSimMode::recorded);
        });
        for (const auto tab : {Tab::metrics, Tab::events}) {
            screens.add(QStringLiteral("studio-inspector-") + QString::fromUtf8(LiveSimStudioKit::rawValue(tab).data()) +
                            suffix,
                        inMain, [tab](ScreenFixture& f) { return studioWorkspace(f, tab); });
        }
    }
    // Tall enough for the results under the set-up, as the sheet opens over the studio.
    screens.add(QStringLiteral("studio-optimization"), {1240, 900}, studioOptimization);
    screens.add(QStringLiteral("studio-tape"), {420, 720}, studioTape);
    screens.add(QStringLiteral("studio-config"), {420, 720}, [](ScreenFixture& f) { return studioConfig(f, false); });
    screens.add(QStringLiteral("studio-config-applied"), {420, 720},
                [](ScreenFixture& f) { return studioConfig(f, false, false, true); });
    screens.add(QStringLiteral("studio-config-tools"), {420, 720},
                [](ScreenFixture& f) { return studioConfig(f, true); });
    screens.add(QStringLiteral("studio-config-ab"), {420, 720},
                [](ScreenFixture& f) { return studioConfig(f, false, true); });
    screens.add(QStringLiteral("studio-trades"), {560, 560}, studioTrades);
    screens.add(QStringLiteral("studio-trades-sheet"), {560, 660}, [](ScreenFixture& f) { return studioTradesSheet(f); });
    screens.add(QStringLiteral("studio-trades-sheet-second-run"), {560, 660},
                [](ScreenFixture& f) { return studioTradesSheet(f, 2); });
    // Choosing Historical while a Live run goes on.
    screens.add(QStringLiteral("studio-mode-switch-question"), {460, 160}, [](ScreenFixture& f) {
        std::unique_ptr<QWidget> box(Corvak::LiveSimMacWorkspace::makeModeSwitchBox(
            Corvak::LiveSimMacWorkspace::modeSwitchQuestion(LiveSimKit::LiveSimMode::forward,
                                                            LiveSimKit::LiveSimMode::historical),
            nullptr));
        box->show();
        f.settle(std::chrono::milliseconds(100));
        return box;
    });
}

} // namespace Screens
