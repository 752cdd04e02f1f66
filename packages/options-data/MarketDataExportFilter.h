// Which rows an export writes: one symbol (compared upper-cased, so "spy"
// exports SPY; an empty symbol means every symbol) and a time range whose
// bounds, when given, are both inclusive. Nothing checks that the start lies
// before the end: such a filter simply matches nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace OptionsDataKit {

struct MarketDataExportFilter {
    std::optional<std::string> symbol;
    std::optional<std::int64_t> startTs;
    std::optional<std::int64_t> endTs;

    static MarketDataExportFilter make(std::optional<std::string> symbol = std::nullopt,
                                       std::optional<std::int64_t> startTs = std::nullopt,
                                       std::optional<std::int64_t> endTs = std::nullopt) {
        MarketDataExportFilter filter;
        if (symbol && !symbol->empty()) {
            for (char& character : *symbol) {
                if (character >= 'a' && character <= 'z') {
                    character = static_cast<char>(character - 'a' + 'A');
                }
            }
            filter.symbol = std::move(symbol);
        }
        filter.startTs = startTs;
        filter.endTs = endTs;
        return filter;
    }

    bool operator==(const MarketDataExportFilter&) const = default;
};

} // namespace OptionsDataKit
