#include "market-data-api/Components/Schemas/QuoteResponse.h"

#include <algorithm>
#include <array>

namespace SchwabMarketDataAPI::Components::Schemas {

namespace {

// An object that holds at least one key and nothing but the error lists.
bool holdsOnlyErrorLists(const Coding::Json& json) {
    if (!json.is_object() || json.empty()) {
        return false;
    }
    constexpr std::array<std::string_view, 3> errorKeys{"invalidCusips", "invalidSSIDs", "invalidSymbols"};
    const auto& members = json.get_ref<const Coding::Json::object_t&>();
    return std::all_of(members.begin(), members.end(), [&](const auto& member) {
        return std::find(errorKeys.begin(), errorKeys.end(), std::string_view(member.first)) != errorKeys.end();
    });
}

} // namespace

bool codingDecode(const Coding::Decoder& decoder, QuoteResponseObject& out) {
    if (holdsOnlyErrorLists(decoder.json())) {
        QuoteError error;
        if (decoder.decode(error)) {
            out.value = std::move(error);
            return true;
        }
        // A malformed error entry gets no special treatment: the alternatives
        // are tried in order as for any other entry.
    }
    return decoder.decode(out.value);
}

} // namespace SchwabMarketDataAPI::Components::Schemas
