/*
 * Builds an order's contract label through ContractLabels, once the three optional fields it
 * dereferences are known to be present.
 */
#include "LiveSimKit/engine/VirtualOrder.h"

#include "LiveSimKit/engine/ContractLabels.h"

namespace LiveSimKit {

std::optional<std::string> VirtualOrder::contractCode() const {
    if (!optionType || !strike || !expiration) {
        return std::nullopt;
    }
    return ContractLabels::compactCode(underlyingSymbol ? *underlyingSymbol : symbol, *expiration, *optionType,
                                       *strike);
}

} // namespace LiveSimKit
