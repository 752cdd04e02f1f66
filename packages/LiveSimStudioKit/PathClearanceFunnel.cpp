#include "LiveSimStudioKit/PathClearanceFunnel.h"

#include "signals/metrics/ProfitFactor.h"
#include "signals/text/FixedText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace LiveSimStudioKit {

namespace {

bool containsIgnoringCase(std::string_view text, std::string_view part) {
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return found != text.end();
}

} // namespace

void PathClearanceFunnel::apply(const LiveSimKit::SimEvent& event) {
    using Kind = LiveSimKit::SimEventKind;
    switch (event.kind) {
    case Kind::signal:
        if (event.signal) {
            const auto& signal = *event.signal;
            signals_[signal.id] = signal;
            ++counts_.totalSignals;
            if (signal.strategyType == SignalKit::StrategyType::meanReversion &&
                signal.state == SignalKit::SignalState::confirmed) {
                ++counts_.meanReversionSignals;
                meanReversion_.insert(signal.id);
                const bool adjusted = std::any_of(signal.reasons.begin(), signal.reasons.end(), [](const auto& reason) {
                    return containsIgnoringCase(reason, "Path clearance:");
                });
                if (adjusted) {
                    ++counts_.pathClearanceAdjustedSignals;
                    marked_.insert(signal.id);
                }
            }
        }
        break;
    case Kind::orderPlaced:
    case Kind::fill:
        // Fill events carry the filled order beside the fill.
        if (event.order && event.order->signalID && meanReversion_.contains(*event.order->signalID)) {
            const bool isMarked = marked_.contains(*event.order->signalID);
            if (event.kind == Kind::orderPlaced) {
                ++counts_.meanReversionOrdersPlaced;
                counts_.pathClearanceAdjustedOrdersPlaced += isMarked ? 1 : 0;
            } else {
                ++counts_.meanReversionFills;
                counts_.pathClearanceAdjustedFills += isMarked ? 1 : 0;
            }
        }
        break;
    case Kind::positionClosed:
        if (event.position) {
            closed_.push_back(*event.position);
        }
        break;
    case Kind::annotation:
        if (event.message) {
            if (containsIgnoringCase(*event.message, "Regime gate blocked Mean Reversion")) {
                ++counts_.meanReversionRegimeBlockedSignals;
            }
            if (containsIgnoringCase(*event.message, "Open-position gate blocked meanReversion")) {
                ++counts_.meanReversionOpenPositionBlockedSignals;
            }
        }
        break;
    case Kind::metricsUpdated:
        if (event.metrics) {
            counts_.totalTrades = event.metrics->totalTrades;
            counts_.wins = event.metrics->wins;
            counts_.losses = event.metrics->losses;
            counts_.winRate = event.metrics->winRate;
            counts_.totalPnL = event.metrics->realizedPnL;
            sawMetrics_ = true;
        }
        break;
    default:
        break;
    }
}

PathClearanceABVariantResult PathClearanceFunnel::result(std::string label, std::string configHash,
                                                         bool pathClearanceEnabled) const {
    auto out = counts_;
    out.label = std::move(label);
    out.configHash = std::move(configHash);
    out.pathClearanceEnabled = pathClearanceEnabled;
    for (const auto& position : closed_) {
        if (!position.signalID) {
            continue;
        }
        const auto signal = signals_.find(*position.signalID);
        if (signal != signals_.end() && signal->second.strategyType == SignalKit::StrategyType::meanReversion) {
            ++out.meanReversionClosedTrades;
        }
        if (marked_.contains(*position.signalID)) {
            ++out.pathClearanceAdjustedClosedTrades;
        }
    }
    out.profitFactor = positionsProfitFactor(closed_);
    return out;
}

double positionsProfitFactor(const std::vector<LiveSimKit::VirtualPosition>& positions) {
    double profit = 0;
    double loss = 0;
    for (const auto& position : positions) {
        if (position.realizedPnL > 0) {
            profit += position.realizedPnL;
        } else if (position.realizedPnL < 0) {
            loss += position.realizedPnL;
        }
    }
    return SignalKit::profitFactor(profit, loss);
}

std::string formatSignedDollarDelta(double value) {
    return std::string(value >= 0 ? "+" : "-") + "$" + SignalKit::fixedText(std::fabs(value), 2);
}

} // namespace LiveSimStudioKit
