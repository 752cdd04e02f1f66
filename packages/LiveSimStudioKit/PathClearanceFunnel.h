// Counts one side of a path-clearance A/B run from its event stream: how many
// signals there were, how many confirmed mean-reversion signals the
// path-clearance stage marked (a reason containing "Path clearance:"), how
// many of them the gates blocked, how many became orders, fills and closed
// trades, and the run's last metrics. Each event is handled in constant time.
#pragma once

#include "LiveSimKit/engine/SimEvent.h"
#include "LiveSimStudioKit/PathClearanceABResult.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace LiveSimStudioKit {

class PathClearanceFunnel {
public:
    void apply(const LiveSimKit::SimEvent& event);

    // Whether any metrics event arrived; a side without one has no result.
    bool sawMetrics() const { return sawMetrics_; }

    // The side's record, labelled, with its configuration's hash and stage
    // switch.
    PathClearanceABVariantResult result(std::string label, std::string configHash, bool pathClearanceEnabled) const;

private:
    std::map<SignalKit::Uuid, SignalKit::TradeSignal> signals_;
    std::set<SignalKit::Uuid> meanReversion_;
    std::set<SignalKit::Uuid> marked_;
    std::vector<LiveSimKit::VirtualPosition> closed_;
    PathClearanceABVariantResult counts_;
    bool sawMetrics_ = false;
};

// Gross profit over the magnitude of gross loss; +infinity with profit and no
// loss, 0 without profit.
double positionsProfitFactor(const std::vector<LiveSimKit::VirtualPosition>& positions);

// "+$0.00", "-$12.50", "+$1234.57": the sign always, two decimals, no grouping.
std::string formatSignedDollarDelta(double value);

} // namespace LiveSimStudioKit
