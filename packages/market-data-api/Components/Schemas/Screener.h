// One mover of an index or market segment, as the movers operation lists them.
// The published document gives a mover "change", "direction", "last" and
// "totalVolume"; the live broker writes "lastPrice", "netChange",
// "netPercentChange", "volume", "marketShare" and "trades" beside
// "description", "symbol" and "totalVolume". Every key has a member of its
// own, so either form is kept whole; lastValue() and changeValue() read the
// live member first.
#pragma once

#include "market-data-api/Components/Schemas/SchemaValue.h"
#include "platform/Coding/RecordInstances.h"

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
    std::optional<double> lastPrice;
    std::optional<double> netChange;
    std::optional<double> netPercentChange;
    std::optional<std::int64_t> volume;
    std::optional<double> marketShare;
    std::optional<std::int64_t> trades;

    std::optional<double> lastValue() const { return lastPrice ? lastPrice : last; }
    std::optional<double> changeValue() const { return netChange ? netChange : change; }

    static constexpr std::string_view codingTypeName = "Screener";
    static constexpr auto codingFields = Coding::fields(
        Coding::field("change", &Screener::change), Coding::field("description", &Screener::description),
        Coding::field("direction", &Screener::direction), Coding::field("last", &Screener::last),
        Coding::field("symbol", &Screener::symbol), Coding::field("totalVolume", &Screener::totalVolume),
        Coding::field("lastPrice", &Screener::lastPrice), Coding::field("netChange", &Screener::netChange),
        Coding::field("netPercentChange", &Screener::netPercentChange), Coding::field("volume", &Screener::volume),
        Coding::field("marketShare", &Screener::marketShare), Coding::field("trades", &Screener::trades));
};

} // namespace SchwabMarketDataAPI::Components::Schemas

CODING_EXTERN_RECORD(SchwabMarketDataAPI::Components::Schemas::Screener);
