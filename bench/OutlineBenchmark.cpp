// The outline's costs.
//   - Pipeline/outline: filter (an active filter and a search text), sort by
//     date with a title tie-break and group by relative date 10,000 outline
//     items; Pipeline/plainSort: std::stable_sort of the same 10,000 items by
//     their date alone, for comparison. Goal: under 20 ms.
//   - Reload/afterOneChange: the tree view's reload after one item of 10,000
//     (grouped by date) changed: the data source rebuilds, the view model
//     takes the new model and the tree reloads and restores its expansion;
//     Reload/plainModel: a QStandardItemModel of the same 10,000 rows filled
//     into a plain QTreeView, for comparison.
// Each reports "budget_percent" where it has a goal: the share of the goal one run takes.
#include "PeloxComponents/Kit/Outline/Model/OutlineModel.h"
#include "PeloxComponents/Kit/Outline/View/OutlineItemModel.h"
#include "PeloxComponents/Kit/Outline/View/OutlineShowcase.h"
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineView.h"
#include "PeloxComponents/Kit/Outline/View/ThemedNativeOutlineViewModel.h"
#include "platform/Clock/ManualClock.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace PeloxComponents::Outline;
using namespace std::chrono;

// Four benchmarks work on the same generated demo notes, dated from a clock that stands still, so
// that every run sees the same data. The pipeline benchmark passes group, sort and filter
// configurations to the model in one call, and the plain sort orders the same items by the same
// date function. The reload benchmarks drive real widgets, one through data source, view model and
// view, the other by filling a new standard model each pass. main therefore creates a QApplication
// before any benchmark runs.
constexpr int outlineBenchCount = 10'000;

// Stands at 15:00 UTC, 11:00 in New York, so relative date groups do not shift with the day of the
// run. It is static because the calendar keeps a pointer to it.
const Clock::ManualClock& outlineBenchClock() {
    static const Clock::ManualClock clock(sys_days{2026y / March / 16} + hours(15));
    return clock;
}

// Where the system has no New York time zone the calendar falls back to UTC, so the benchmark
// still runs, with day limits some hours apart.
OutlineCalendar outlineBenchCalendar() {
    return {&outlineBenchClock(), SignalKit::MarketTimeZone::named("America/New_York")
                                      .value_or(SignalKit::MarketTimeZone::utc())};
}

// Grouping, sorting and the plain sort all read dates through this function. An item that is not a
// demo note counts as undated, just like a note without a date.
std::optional<Clock::Instant> outlineBenchDate(const AnyOutlineItem& item) {
    const auto* note = item.as<OutlineDemoNote>();
    return note ? note->date : std::nullopt;
}

OutlineGroupConfiguration outlineBenchGrouping() {
    return OutlineGroupConfiguration::byDate(
        &outlineBenchDate,
        [](const AnyOutlineItem& item) {
            const auto* note = item.as<OutlineDemoNote>();
            return note && note->pinned;
        },
        outlineBenchCalendar());
}

OutlineSortConfiguration outlineBenchSort() {
    OutlineSortConfiguration sort;
    sort.availableOptions = {OutlineSortOption::byDate("date", "Date", true, &outlineBenchDate)};
    // Selects by id, so this text must equal the id given to the option above.
    sort.selectedOptionID = "date";
    sort.secondarySort = OutlineSortOption::byTitle(false);
    return sort;
}

OutlineFilterConfiguration outlineBenchFilter() {
    OutlineFilterConfiguration filter = OutlineFilterConfiguration::standard();
    // Only the state of the standard configuration is changed; the filter is switched on by its
    // id.
    filter.state.activeFilters = {"incomplete"};
    filter.state.searchText = "e";
    return filter;
}

void OutlinePipeline(benchmark::State& state) {
    const OutlineItems items = outlineDemoNotes(outlineBenchClock().now(), outlineBenchCount);
    const auto group = outlineBenchGrouping();
    const auto sort = outlineBenchSort();
    const auto filter = outlineBenchFilter();
    // Timed separately from the library because the budget counter needs the elapsed time inside
    // the function.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto model = ThemedNativeOutlineModel::pipeline(items, {}, group, sort, filter);
        benchmark::DoNotOptimize(model.rootItems.data());
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.counters["items"] = outlineBenchCount;
    // Average time per run as a share of 20 ms: 500 runs in 3,000 ms are 6 ms each, or 30 percent.
    // The lower bound of 1 keeps the division away from zero.
    state.counters["budget_percent"] =
        milliseconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) / 20.0 * 100.0;
}
BENCHMARK(OutlinePipeline)->Name("Pipeline/outline")->Unit(benchmark::kMillisecond);

void PlainSort(benchmark::State& state) {
    const OutlineItems items = outlineDemoNotes(outlineBenchClock().now(), outlineBenchCount);
    for (auto _ : state) {
        // Sorting in place would hand the next pass data already in order, so each pass sorts a
        // fresh copy, and the copying is part of the measured time.
        OutlineItems copy = items;
        std::stable_sort(copy.begin(), copy.end(), [](const AnyOutlineItem& a, const AnyOutlineItem& b) {
            // Newest first. An empty optional compares less than any date, so undated items go to
            // the end.
            return outlineBenchDate(a) > outlineBenchDate(b);
        });
        benchmark::DoNotOptimize(copy.data());
    }
    state.counters["items"] = outlineBenchCount;
}
BENCHMARK(PlainSort)->Name("Pipeline/plainSort")->Unit(benchmark::kMillisecond);

void ReloadAfterOneChange(benchmark::State& state) {
    OutlineItems items = outlineDemoNotes(outlineBenchClock().now(), outlineBenchCount);
    OutlineDataSource source(items, OutlineColumnPresets::nameAndDescription(), outlineBenchGrouping());
    ThemedNativeOutlineViewModel viewModel(source, ThemedNativeOutlineTheme::standard(), {});
    ThemedNativeOutlineView view(&viewModel);
    view.resize(1000, 700);
    int round = 0;
    for (auto _ : state) {
        // Item 42 is replaced by a changed copy of its note, so the old note, which earlier copies
        // of the list may share, stays as it was. The cast result is dereferenced untested: the
        // item has to be a demo note.
        auto note = std::make_shared<OutlineDemoNote>(*items[42].as<OutlineDemoNote>());
        // The rising number gives a different title in each pass, so every reload has a real
        // change to deal with.
        note->noteTitle = "Changed " + std::to_string(++round);
        items[42] = AnyOutlineItem(std::move(note));
        // The order matters: the source takes the new items first, then the view model reads them
        // from the source.
        source.updateItems(items);
        viewModel.sync(source);
        benchmark::DoNotOptimize(view.itemModel()->rowCount());
    }
    state.counters["items"] = outlineBenchCount;
}
BENCHMARK(ReloadAfterOneChange)->Name("Reload/afterOneChange")->Unit(benchmark::kMillisecond);

void ReloadPlainModel(benchmark::State& state) {
    const OutlineItems items = outlineDemoNotes(outlineBenchClock().now(), outlineBenchCount);
    QTreeView tree;
    tree.resize(1000, 700);
    for (auto _ : state) {
        auto* model = new QStandardItemModel(&tree);
        for (const AnyOutlineItem& item : items) {
            model->appendRow({new QStandardItem(QString::fromStdString(item.title())),
                              new QStandardItem(QString::fromStdString(item.subtitle().value_or(std::string())))});
        }
        // setModel does not delete the model it replaces. The old one is deleted only after the
        // switch, so the tree never points at a dead model and the models do not pile up under
        // their parent. In the first pass there is none.
        QAbstractItemModel* previous = tree.model();
        tree.setModel(model);
        if (previous) {
            delete previous;
        }
        benchmark::DoNotOptimize(model->rowCount());
    }
    state.counters["items"] = outlineBenchCount;
}
BENCHMARK(ReloadPlainModel)->Name("Reload/plainModel")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform while QApplication is constructed, so the variable has to be set
    // before that. A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
