#include "LiveSimStudioKit/NoOrderReason.h"

#include <string_view>
#include <vector>

namespace LiveSimStudioKit {

namespace {

constexpr std::string_view regimePrefix = "Regime gate blocked ";
constexpr std::string_view openPositionPrefix = "Open-position gate blocked ";
constexpr std::string_view tradeLimitPrefix = "Trade limit reached";
constexpr std::string_view lastBarPrefix = "Entry skipped: the session's last bar";

std::string withoutFullStop(std::string_view text) {
    if (text.ends_with('.')) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// "all 11 signals", "the only signal", "8 of 11 signals".
std::string share(std::int64_t count, std::int64_t total) {
    if (count == total) {
        return total == 1 ? std::string("the only signal") : "all " + std::to_string(total) + " signals";
    }
    return std::to_string(count) + " of " + std::to_string(total) + (total == 1 ? " signal" : " signals");
}

// "Mean Reversion SHORT in trend-up" for one kind, "8 Mean Reversion SHORT in
// trend-up, 3 Breakout Acceptance LONG in trend-down" for several.
std::string kinds(const std::map<std::string, std::int64_t>& counts) {
    std::string text;
    for (const auto& [kind, count] : counts) {
        if (!text.empty()) {
            text += ", ";
        }
        text += counts.size() == 1 ? kind : std::to_string(count) + " " + kind;
    }
    return text;
}

std::int64_t sum(const std::map<std::string, std::int64_t>& counts) {
    std::int64_t total = 0;
    for (const auto& [kind, count] : counts) {
        total += count;
    }
    return total;
}

} // namespace

void NoOrderTally::apply(const LiveSimKit::SimEvent& event) {
    using LiveSimKit::SimEventKind;
    switch (event.kind) {
    case SimEventKind::signal:
        ++signalCount;
        if (event.signal && event.signal->state != SignalKit::SignalState::confirmed) {
            ++unconfirmed;
        }
        break;
    case SimEventKind::orderPlaced:
        ++orderCount;
        break;
    case SimEventKind::annotation: {
        const std::string_view text = event.message ? std::string_view(*event.message) : std::string_view();
        if (text.starts_with(regimePrefix)) {
            ++regimeBlocks[withoutFullStop(text.substr(regimePrefix.size()))];
        } else if (text.starts_with(openPositionPrefix)) {
            ++openPositionBlocks;
        } else if (text.starts_with(tradeLimitPrefix)) {
            ++tradeLimitBlocks[withoutFullStop(text.substr(tradeLimitPrefix.size()))];
        } else if (text.starts_with(lastBarPrefix)) {
            ++lastBarSkips;
        }
        break;
    }
    default:
        break;
    }
}

NoOrderTally tallyNoOrderReasons(std::span<const LiveSimKit::SimEvent> events) {
    NoOrderTally tally;
    for (const auto& event : events) {
        tally.apply(event);
    }
    return tally;
}

std::optional<std::string> noOrderReasonText(const NoOrderTally& tally) {
    if (tally.orderCount > 0 || tally.signalCount == 0) {
        return std::nullopt;
    }
    const std::int64_t total = tally.signalCount;
    std::vector<std::string> parts;
    std::int64_t explained = 0;
    if (const auto blocked = sum(tally.regimeBlocks); blocked > 0) {
        parts.push_back("the regime gate blocked " + share(blocked, total) + " (" + kinds(tally.regimeBlocks) + ")");
        explained += blocked;
    }
    if (tally.openPositionBlocks > 0) {
        parts.push_back("the open-position gate blocked " + share(tally.openPositionBlocks, total) +
                        " (a position on the symbol was open)");
        explained += tally.openPositionBlocks;
    }
    if (const auto blocked = sum(tally.tradeLimitBlocks); blocked > 0) {
        // The limit's own figure follows the gate's name: " (5 trades)".
        std::string limit;
        for (const auto& [figure, count] : tally.tradeLimitBlocks) {
            limit += figure;
        }
        parts.push_back("the trade limit" + limit + " blocked " + share(blocked, total));
        explained += blocked;
    }
    if (tally.lastBarSkips > 0) {
        parts.push_back(share(tally.lastBarSkips, total) + " came on the session's last bar");
        explained += tally.lastBarSkips;
    }
    if (tally.unconfirmed > 0) {
        parts.push_back(share(tally.unconfirmed, total) + (tally.unconfirmed == 1 ? " was" : " were") +
                        " not confirmed");
        explained += tally.unconfirmed;
    }
    if (explained < total) {
        const auto rest = total - explained;
        parts.push_back(share(rest, total) + (rest == 1 ? " was" : " were") +
                        " confirmed and blocked by an entry gate");
    }
    std::string text = "No order: ";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            text += "; ";
        }
        text += parts[i];
    }
    return text;
}

} // namespace LiveSimStudioKit
