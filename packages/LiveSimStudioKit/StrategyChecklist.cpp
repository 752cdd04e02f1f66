/*
 * Turns the gate states of the chosen preset into display rows and a counter line.
 * StrategyChecklist::of finds the preset's gate list, looks each gate's title up in a fixed table
 * and falls back to the title itself when the table has no entry. Rows point into that table
 * instead of copying it, and counterText reads the finished rows.
 */
#include "LiveSimStudioKit/StrategyChecklist.h"

#include <algorithm>
#include <cctype>

namespace LiveSimStudioKit {

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Raises the first letter of each word and leaves the rest as it was, so "risk CHECK" becomes
// "Risk CHECK".
std::string titleCased(std::string_view text) {
    std::string out(text);
    bool wordStart = true;
    for (auto& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isspace(byte)) {
            wordStart = true;
        } else if (wordStart) {
            c = static_cast<char>(std::toupper(byte));
            wordStart = false;
        }
    }
    return out;
}

} // namespace

const GateDefinition* gateDefinition(std::string_view gateTitle) {
    // Built once on the first call and never changed, so the pointers handed out stay valid while
    // rows hold them.
    static const std::map<std::string, GateDefinition, std::less<>> definitions{
        {"stream",
         {"Market Data Stream",
          "Verifies that live market data is flowing from the Schwab API. This includes price quotes, candles, and "
          "volume updates.",
          "Connection established and receiving real-time updates"}},
        {"signal",
         {"Signal Generation",
          "Checks if the strategy engine has generated at least one trade signal based on the configured rules "
          "(breakout acceptance or mean reversion).",
          "At least one valid signal detected matching strategy criteria"}},
        {"order",
         {"Order Placement",
          "Confirms that a virtual order has been placed in response to a confirmed signal. Orders are sized based "
          "on risk parameters.",
          "Order submitted to virtual broker with proper position sizing"}},
        {"position",
         {"Position Entry",
          "Validates that an order has been filled and a position is now open. Tracks entry price, quantity, and "
          "associated stop/target levels.",
          "Position opened with fill confirmation and risk management active"}},
    };
    const auto found = definitions.find(lowered(gateTitle));
    return found == definitions.end() ? nullptr : &found->second;
}

std::optional<std::string> StrategyChecklist::counterText() const {
    if (!rows) {
        return std::nullopt;
    }
    // A present but empty list gives "0 of 0 met", not an absent counter.
    const auto met = std::count_if(rows->begin(), rows->end(), [](const auto& row) { return row.gate.isMet; });
    return std::to_string(met) + " of " + std::to_string(rows->size()) + " met";
}

StrategyChecklist StrategyChecklist::of(const std::map<SignalKit::Uuid, std::vector<GateState>>& gateStatesByPreset,
                                        const std::optional<SignalKit::Uuid>& selectedPresetID) {
    StrategyChecklist checklist;
    if (!selectedPresetID) {
        return checklist;
    }
    const auto found = gateStatesByPreset.find(*selectedPresetID);
    if (found == gateStatesByPreset.end()) {
        return checklist;
    }
    // The list is made before the loop, so a preset with no gates has empty rows, which differs
    // from having none.
    checklist.rows.emplace();
    for (const auto& gate : found->second) {
        ChecklistRow row{gate, gateDefinition(gate.title), {}, {}};
        row.title = row.definition ? row.definition->title : titleCased(gate.title);
        // A passed gate reads "Met" whatever it waited for before.
        row.detail = gate.isMet ? "Met" : gate.detail.value_or("Not met yet");
        checklist.rows->push_back(std::move(row));
    }
    return checklist;
}

} // namespace LiveSimStudioKit
