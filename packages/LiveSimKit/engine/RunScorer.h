// Condenses the event stream of one simulation run into its statistics, for
// the experiment runner and the parameter optimizer. Fed every event in
// order; it keeps the latest metrics, the equity curve (the starting capital,
// then the equity of every metricsUpdated event) and the closed positions.
//
// With winners and no losers the profit factor is infinite, for the runner
// and the optimizer alike. Everything is computed from the run's own trades
// and equity: gross profit and loss from the closed positions,
// the largest win and loss from them, the drawdown as a fraction of the
// curve's peak, and the Sharpe ratio of its step returns (252 periods a year,
// no risk-free rate). A run without metrics scores zero throughout.
//
// The optimizer's result is after costs, as the account's equity is: its
// P&L is the change of equity (every commission paid, an open position at
// its mark), its profit factor is over each closed trade's P&L less the
// commissions of its opening and closing fills, and the gross P&L and the
// costs stand beside it. A trade still open is in no closed-trade figure.
// The runner's result keeps the realized, gross figures.
#pragma once

#include "LiveSimKit/engine/OptimizationResult.h"
#include "LiveSimKit/engine/RunResult.h"
#include "LiveSimKit/engine/SimEvent.h"

#include <optional>
#include <vector>

namespace LiveSimKit {

class RunScorer {
public:
    // `commissionPerContract` is what each fill paid per contract, as the
    // run's execution model charged it.
    explicit RunScorer(double startingCapital, double commissionPerContract = 0);

    // The kinds of event add() looks at; it passes over all others.
    static constexpr SimEventKinds kindsRead{SimEventKind::positionClosed, SimEventKind::metricsUpdated};

    void add(const SimEvent& event);

    const std::optional<SimMetrics>& latestMetrics() const { return latest_; }
    const std::vector<double>& equityCurve() const { return equityCurve_; }
    const std::vector<VirtualPosition>& closedPositions() const { return closed_; }

    // The figures of a RunResult; identity, window and hash are the caller's.
    RunResult runResult() const;
    // The figures of an OptimizationResult; id and combination are the caller's.
    OptimizationResult optimizationResult() const;

private:
    struct Gross {
        double profit = 0;
        double loss = 0; // zero or negative
        double largestWin = 0;
        double largestLoss = 0; // a positive amount
    };
    Gross gross() const;
    // Over each closed trade's P&L after the commissions of its two fills.
    Gross net() const;
    double tradeCosts(const VirtualPosition& position) const;
    // Sets the figures both kinds of result take alike; false, leaving the
    // result as it is, without metrics.
    template<typename Result>
    bool setCommonFigures(Result& result) const;
    double maxDrawdown() const;
    double sharpeRatio() const;

    double startingCapital_;
    double commissionPerContract_;
    std::optional<SimMetrics> latest_;
    std::vector<double> equityCurve_;
    std::vector<VirtualPosition> closed_;
};

} // namespace LiveSimKit
