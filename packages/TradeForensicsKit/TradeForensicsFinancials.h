// Splits a transaction's one net amount (after commissions and fees) over its
// option legs, so that every leg carries its own net cash flow.
//
// A leg is a transfer item with no fee type, an "OPTION" instrument and an
// amount whose magnitude is above 0.0001. Its gross cash flow is its stated
// cost with its sign; else |amount × price × 100|, paid (negative) for a
// purchase (amount above 0) and received otherwise; else 0. The difference
// between the net amount and the legs' gross total is spread over the legs in
// proportion to their gross size (or, when every gross is about 0, their
// quantity, or evenly); the last leg takes exactly what remains, so the legs
// always add up to the net amount. Without a net amount the legs keep their
// gross. Positive is cash received. Nothing is rounded.
#pragma once

#include "TradeForensicsKit/SchwabCachedTransaction.h"

#include <optional>
#include <span>
#include <vector>

namespace TradeForensicsKit {

class TradeForensicsFinancials {
public:
    // Quantities and amounts at or below this magnitude count as zero.
    static constexpr double tolerance = 0.0001;

    struct Candidate {
        // The item's position in the transaction's whole transfer-item list.
        int index = 0;
        const SchwabCachedTransferItem* item = nullptr;
        double grossCashFlow = 0;
    };

    struct AllocatedOptionItem {
        int transferIndex = 0;
        // Points into the transaction it was allocated from.
        const SchwabCachedTransferItem* item = nullptr;
        double grossCashFlow = 0;
        double netCashFlow = 0;
    };

    // The option legs in transfer-item order; nothing without an option leg.
    static std::optional<std::vector<AllocatedOptionItem>> allocateOptionCashFlows(const SchwabCachedTransaction& transaction);

    // What the shares are divided by: the summed absolute gross, else the
    // summed absolute amounts, else the number of candidates (0 for none).
    static double weightBasis(std::span<const Candidate> candidates);
};

} // namespace TradeForensicsKit
