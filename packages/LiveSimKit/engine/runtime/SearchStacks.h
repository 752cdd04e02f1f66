// The simulation stacks of a parameter search on every core over bars
// fetched once: the caller fetches the range's bars on its own thread, and
// each worker builds its own service (over its own in-memory stores) and its
// own replay of those bars with the given snapshot builder on its first run,
// so no worker waits for another, for the network or for the caller's
// thread. A worker's later runs share its replay while their request and
// snapshot settings are those it was built for; a run whose settings build
// other snapshots builds its own. Each worker's service counts its ids up
// from one, so a run's figures do not depend on which worker ran it or what
// it ran before.
//
// The runs ask the caller's option chains, as the caller's own runs do, so a
// search prices its contracts as a run of the same configuration will. The
// chains are asked on the thread they live on (never from two threads), and
// each question once per search: the stacks of one searchStacks() call share
// the answers, so a worker asks that thread only what no combination asked
// before, and every combination prices a contract from the same answer.
#pragma once

#include "LiveSimKit/engine/SnapshotBuilder.h"
#include "LiveSimKit/engine/runtime/OptionChainProvider.h"
#include "LiveSimKit/engine/runtime/ParameterOptimizer.h"
#include "signals/market/Candle.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace LiveSimKit {

struct SearchMarket {
    // The bars of the searched range with their warm-up, as the replay's
    // provider gives them.
    std::vector<SignalKit::Candle> bars;
    // Shared by the workers: its buildSnapshot must be safe to call from
    // several threads at once.
    std::shared_ptr<const SnapshotBuilder> builder;
    // Whether two configurations make the same snapshots of the same bars.
    std::function<bool(const SignalKit::StrategyConfig&, const SignalKit::StrategyConfig&)> buildsAlike;
    // The session close the runs hold positions to (the service's own rule
    // when none); the caller's runs should use the same one.
    LiveSimService::SessionClose sessionClose;
    // The option chains the runs price their contracts on (none: every
    // contract estimated), asked on the thread of `chainsHome`.
    std::shared_ptr<OptionChainProvider> optionChains;
    QPointer<QObject> chainsHome;
};

// Each worker's signal engines; called once on each worker's thread.
using EnginesFactory = std::function<LiveSimService::Engines()>;

// One worker for every core the process may use.
int searchWorkers();

ParameterOptimizer::StackFactory searchStacks(std::shared_ptr<const SearchMarket> market, EnginesFactory engines,
                                              const Clock::TimeSource* time);

// The search over `market` on `workers` threads, every run with `settings`.
std::unique_ptr<ParameterOptimizer> makeParallelSearch(std::shared_ptr<const SearchMarket> market,
                                                       EnginesFactory engines, SignalKit::StrategyConfig base,
                                                       int workers, ParameterOptimizer::RunSettings settings,
                                                       const Clock::TimeSource* time,
                                                       std::shared_ptr<SignalKit::UuidSource> ids);

} // namespace LiveSimKit
