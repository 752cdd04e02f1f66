/*
 * Works in two passes over a transaction. The first picks the option legs and gives each a gross
 * cash flow; the second adds to each leg a weighted part of the gap between the net amount and the
 * gross total, and leaves the remainder to the last leg. The results point into the transaction
 * passed in, so it must outlive them.
 */
#include "TradeForensicsKit/TradeForensicsFinancials.h"

#include "TradeForensicsKit/ForensicsText.h"

#include <cmath>

namespace TradeForensicsKit {

namespace {

// Requiring an amount here is what allows grossCashFlow to dereference it unchecked.
bool isOptionLeg(const SchwabCachedTransferItem& item) {
    return Text::code(item.feeType).empty() && item.instrument && Text::code(item.instrument->assetType) == "OPTION" &&
           item.amount && std::fabs(*item.amount) > TradeForensicsFinancials::tolerance;
}

// Without a stated cost, 2 contracts at 1.50 give -300 and -2 contracts at 1.50 give 300.
double grossCashFlow(const SchwabCachedTransferItem& item) {
    if (item.cost) {
        return *item.cost;
    }
    if (item.price) {
        const double magnitude = std::fabs(*item.amount * *item.price * 100.0);
        return *item.amount > 0 ? -magnitude : magnitude;
    }
    return 0;
}

} // namespace

std::optional<std::vector<TradeForensicsFinancials::AllocatedOptionItem>>
TradeForensicsFinancials::allocateOptionCashFlows(const SchwabCachedTransaction& transaction) {
    std::vector<Candidate> candidates;
    if (transaction.transferItems) {
        const auto& items = *transaction.transferItems;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (isOptionLeg(items[i])) {
                candidates.push_back({static_cast<int>(i), &items[i], grossCashFlow(items[i])});
            }
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    double grossTotal = 0;
    for (const auto& candidate : candidates) {
        grossTotal += candidate.grossCashFlow;
    }
    // Without a net amount the difference below is 0, so no leg is adjusted.
    const double net = transaction.netAmount.value_or(grossTotal);
    const double difference = net - grossTotal;
    const double basis = weightBasis(candidates);

    std::vector<AllocatedOptionItem> allocated;
    allocated.reserve(candidates.size());
    double running = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto& candidate = candidates[i];
        double netCashFlow = 0;
        // Taking the remainder absorbs floating-point drift. With gross flows of -300 and 200 and
        // a net of -102.60, the difference is -2.60 and the basis 500; the first leg gets -300 -
        // 2.60 × 0.6 = -301.56 and the last -102.60 + 301.56 = 198.96.
        if (i + 1 == candidates.size()) {
            netCashFlow = net - running;
        } else {
            netCashFlow = candidate.grossCashFlow;
            if (basis > tolerance) {
                double weight = 1;
                if (std::fabs(candidate.grossCashFlow) > tolerance) {
                    weight = std::fabs(candidate.grossCashFlow);
                } else if (candidate.item->amount && std::fabs(*candidate.item->amount) > tolerance) {
                    weight = std::fabs(*candidate.item->amount);
                }
                netCashFlow += difference * (weight / basis);
            }
        }
        running += netCashFlow;
        allocated.push_back({candidate.index, candidate.item, candidate.grossCashFlow, netCashFlow});
    }
    return allocated;
}

double TradeForensicsFinancials::weightBasis(std::span<const Candidate> candidates) {
    if (candidates.empty()) {
        return 0;
    }
    double gross = 0;
    double amounts = 0;
    for (const auto& candidate : candidates) {
        gross += std::fabs(candidate.grossCashFlow);
        if (candidate.item && candidate.item->amount) {
            amounts += std::fabs(*candidate.item->amount);
        }
    }
    // Compared with the tolerance rather than 0, so that shares are never divided by a vanishingly
    // small sum.
    if (gross > tolerance) {
        return gross;
    }
    if (amounts > tolerance) {
        return amounts;
    }
    return static_cast<double>(candidates.size());
}

} // namespace TradeForensicsKit
