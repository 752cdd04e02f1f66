// Why a call or a run of the order-history export failed, with the text the
// user sees. Stop errors end the whole export; every other error ends only the
// read it happened in.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Corvak {

struct RobinhoodExportError {
    enum class Kind {
        notAllowed,
        notOffered,
        unsupportedArguments,
        // HTTP 429; `retryAfter` holds the broker's wait when it sent one.
        rateLimited,
        // Robinhood couldn't be reached or answered with a server error.
        unavailable,
        robinhood,
        notConnected,
        sessionEnded,
        connectionLost,
        signInRequired,
        cancelled,
        stop,
    };

    Kind kind = Kind::robinhood;
    std::string text;
    int status = 0;
    std::optional<std::chrono::milliseconds> retryAfter;

    bool operator==(const RobinhoodExportError&) const = default;

    bool isStop() const {
        return kind == Kind::notConnected || kind == Kind::sessionEnded || kind == Kind::connectionLost ||
               kind == Kind::signInRequired || kind == Kind::cancelled || kind == Kind::stop;
    }

    static RobinhoodExportError sessionEnded() {
        return {Kind::sessionEnded,
                "The Robinhood connection ended (sign-out, disconnect or a new sign-in), so the export stopped."};
    }
    static RobinhoodExportError notConnected() { return {Kind::notConnected, "Connect Robinhood before exporting."}; }
    static RobinhoodExportError cancelled() { return {Kind::cancelled, "Cancelled before the last page."}; }
    static RobinhoodExportError connectionLost(const std::string& reason) {
        return {Kind::connectionLost, "Corvak couldn't reopen the Robinhood connection (" + reason + "), so the export stopped."};
    }
    static RobinhoodExportError rateLimited(std::optional<std::chrono::milliseconds> retryAfter) {
        return {Kind::rateLimited, "Robinhood is limiting requests (HTTP 429).", 429, retryAfter};
    }
    static RobinhoodExportError stopped(std::string reason) { return {Kind::stop, std::move(reason)}; }
};

} // namespace Corvak
