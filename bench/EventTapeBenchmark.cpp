// The studio's event tape at 1,000 events per second: one event inserted at
// the top of a full tape of 500 rows and the oldest row trimmed, through the
// tape's model, with the tape's list view attached (as the studio shows it)
// and with the model alone. Printed beside the per-event budget of 1 ms that
// 1,000 events per second leave. A run fails unless the tape still holds
// exactly 500 rows, newest first.
#include "Corvak/LiveSimulation/EventTapeModel.h"
#include "Corvak/LiveSimulation/EventTapeView.h"
#include "support/ComparisonReporter.h"

#include <QApplication>
#include <QListView>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using Corvak::EventTapeModel;

// A stream of events in the mix a run sends: mostly snapshots' ticks with
// metrics, now and then a signal or a fill.
class EventStream {
public:
    LiveSimKit::SimEvent next() {
        LiveSimKit::SimEvent event;
        event.id = m_ids.next();
        event.seq = ++m_seq;
        event.symbol = "SPY";
        event.timestamp = Clock::fromEpochMilliseconds(1'770'000'000'000 + m_seq * 1000);
        switch (m_seq % 10) {
        case 0: event.kind = LiveSimKit::SimEventKind::signal; break;
        case 5: event.kind = LiveSimKit::SimEventKind::fill; break;
        case 1:
        case 3:
        case 7: event.kind = LiveSimKit::SimEventKind::metricsUpdated; break;
        default: event.kind = LiveSimKit::SimEventKind::annotation; event.message = "Bar closed"; break;
        }
        return event;
    }
    std::int64_t seq() const { return m_seq; }

private:
    SignalKit::SequentialUuidSource m_ids{1};
    std::int64_t m_seq = 0;
};

void insertAndTrim(benchmark::State& state, EventTapeModel& model) {
    EventStream stream;
    for (int i = 0; i < EventTapeModel::maxRows; ++i) {
        model.append(stream.next());
    }
    for (auto _ : state) {
        model.append(stream.next());
    }
    if (model.rowCount() != EventTapeModel::maxRows || model.event(0).seq != stream.seq() ||
        model.event(EventTapeModel::maxRows - 1).seq != stream.seq() - EventTapeModel::maxRows + 1) {
        state.SkipWithError("the tape does not hold the newest 500 events, newest first");
    }
}

void InsertAndTrimThroughTheTape(benchmark::State& state) {
    Corvak::EventTapeView view;
    view.resize(420, 720);
    insertAndTrim(state, *view.model());
}

void InsertAndTrimModelAlone(benchmark::State& state) {
    EventTapeModel model;
    insertAndTrim(state, model);
}

BENCHMARK(InsertAndTrimThroughTheTape)->Unit(benchmark::kMicrosecond);
BENCHMARK(InsertAndTrimModelAlone)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSupport::ComparisonReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    constexpr double budgetMicroseconds = 1000;  // 1,000 events per second
    if (const auto tape = reporter.seconds("InsertAndTrimThroughTheTape")) {
        const double micro = *tape * 1e6;
        std::printf("\nevent tape, one event into 500 rows with the list attached: %.2f us, %.2f %% of the 1 ms "
                    "each event has at 1,000 events per second\n",
                    micro, micro / budgetMicroseconds * 100.0);
    }
    if (const auto alone = reporter.seconds("InsertAndTrimModelAlone")) {
        std::printf("  the model alone: %.2f us\n", *alone * 1e6);
    }
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
