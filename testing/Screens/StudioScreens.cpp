// Screens of the live simulation studio's views after a historical run: the
// event tape with one event open, the configuration form (its top and its
// historical tools) and the trade log's closed-trade rows.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"
#include "testing/Screens/StudioScreenRuns.h"

#include "Corvak/LiveSimulation/ClosedTradeRow.h"
#include "Corvak/LiveSimulation/EventTapeModel.h"
#include "Corvak/LiveSimulation/EventTapeView.h"
#include "Corvak/LiveSimulation/LiveSimConfigurationForm.h"
#include "Corvak/LiveSimulation/LiveSimulationStudioViewModel.h"

#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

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

// The configuration form of the studio after its run, scrolled to the top or to its end.
std::unique_ptr<QWidget> studioConfig(ScreenFixture& fixture, bool scrolledToEnd) {
    auto owner = std::make_unique<QObject>();
    auto* studio = historicalStudio(fixture, owner.get());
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

} // namespace

void registerStudioScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("studio-tape"), {420, 720}, studioTape);
    screens.add(QStringLiteral("studio-config"), {420, 720}, [](ScreenFixture& f) { return studioConfig(f, false); });
    screens.add(QStringLiteral("studio-config-tools"), {420, 720},
                [](ScreenFixture& f) { return studioConfig(f, true); });
    screens.add(QStringLiteral("studio-trades"), {560, 560}, studioTrades);
}

} // namespace Screens
