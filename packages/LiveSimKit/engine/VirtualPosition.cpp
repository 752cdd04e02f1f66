/*
 * Labels an option position through ContractLabels; an underlyingSymbol that is present supplies
 * the root in place of symbol, even as empty text.
 */
#include "LiveSimKit/engine/VirtualPosition.h"

#include "LiveSimKit/engine/ContractLabels.h"

namespace LiveSimKit {

std::optional<std::string> VirtualPosition::optionLabel() const {
    if (!optionType || !strike || !expiration) {
        return std::nullopt;
    }
    return ContractLabels::readableLabel(underlyingSymbol ? *underlyingSymbol : symbol, *expiration, *optionType,
                                         *strike);
}

} // namespace LiveSimKit
