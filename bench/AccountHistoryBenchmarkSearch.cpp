// The orders workspace's search at 10,000 orders: one keystroke (filter,
// stable sort, column fit and status line) while typing and deleting a word
// again and again, and the same word typed into a workspace that just got its
// rows (nothing of the rows measured or ranked yet but what showing them
// took). AccountHistoryBenchmark.cpp prints them beside the 50 ms a keystroke
// may take and the 16 ms of one frame.
#include "AccountHistoryBenchmarkSupport.h"

#include "Corvak/Account/AccountTableWorkspace.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using AccountHistoryBench::makeOrders;

void OrdersWorkspaceKeystroke(benchmark::State& state) {
    constexpr int count = 10'000;
    const auto orders = makeOrders(0, count);
    Corvak::AccountOrdersTableWorkspace workspace;
    workspace.resize(1240, 700);
    workspace.setOrders(orders);
    auto* search = workspace.findChild<QLineEdit*>(QStringLiteral("workspaceSearch"));
    // Typing "spy 25061" and deleting it again, one keystroke per iteration.
    const QString word = QStringLiteral("spy 25061");
    int position = 0;
    bool typing = true;
    int shown = 0;
    for (auto _ : state) {
        position += typing ? 1 : -1;
        search->setText(word.left(position));
        shown = static_cast<int>(workspace.visibleRowIDs().size());
        if (position == word.size() || position == 0) {
            typing = !typing;
        }
    }
    if (shown <= 0 || shown > count) {
        state.SkipWithError("the search showed no rows");
    }
}
BENCHMARK(OrdersWorkspaceKeystroke)->Iterations(36)->Unit(benchmark::kMillisecond)->UseRealTime();

void OrdersWorkspaceFirstWord(benchmark::State& state) {
    constexpr int count = 10'000;
    const auto orders = makeOrders(0, count);
    const QString word = QStringLiteral("spy 25061");
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto workspace = std::make_unique<Corvak::AccountOrdersTableWorkspace>();
        workspace->resize(1240, 700);
        workspace->setOrders(orders);
        auto* search = workspace->findChild<QLineEdit*>(QStringLiteral("workspaceSearch"));
        state.ResumeTiming();
        for (int position = 1; position <= AccountHistoryBench::firstWordKeystrokes; ++position) {
            search->setText(word.left(position));
        }
        state.PauseTiming();
        shown = static_cast<int>(workspace->visibleRowIDs().size());
        workspace.reset();
        state.ResumeTiming();
    }
    if (shown <= 0 || shown >= count) {
        state.SkipWithError("the search did not narrow the rows");
    }
}
BENCHMARK(OrdersWorkspaceFirstWord)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
