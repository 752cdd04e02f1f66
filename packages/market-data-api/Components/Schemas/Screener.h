// One mover of an index or market segment, as the movers operation lists them.
#pragma once

#include "market-data-api/Components/Schemas/SchemaValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace SchwabMarketDataAPI::Components::Schemas {

struct Screener {
    enum class directionPayload { up, down };
    friend constexpr auto codingEnumeration(directionPayload) {
        return Coding::stringEnumeration<directionPayload>(
            "Screener.directionPayload", {{directionPayload::up, "up"}, {directionPayload::down, "down"}});
    }

    std::optional<double> change;
    std::optional<std::string> description;
    std::optional<directionPayload> direction;
    std::optional<double> last;
    std::optional<std::string> symbol;
    std::optional<std::int64_t> totalVolume;

    static constexpr std::string_view codingTypeName = "Screener";
    static constexpr auto codingFields = std::make_tuple(
        Coding::field("change", &Screener::change), Coding::field("description", &Screener::description),
        Coding::field("direction", &Screener::direction), Coding::field("last", &Screener::last),
        Coding::field("symbol", &Screener::symbol), Coding::field("totalVolume", &Screener::totalVolume));
};

} // namespace SchwabMarketDataAPI::Components::Schemas
