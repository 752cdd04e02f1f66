// Why a call or a run of the order-history export failed, with the text the
// user sees. Stop errors end the whole export; every other error ends only the
// read it happened in.
#pragma once

#include <string>

namespace Corvak {

struct RobinhoodExportError {
    enum class Kind {
        notAllowed,
        notOffered,
        unsupportedArguments,
        rateLimited,
        sessionRejected,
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
};

} // namespace Corvak
