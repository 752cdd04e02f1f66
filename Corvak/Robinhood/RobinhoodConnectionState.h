// The Robinhood connection's state, the same shape as the Schwab connection's:
// connected with an optional access expiry, reconnect required or unavailable
// with a reason, checking, or not connected.
#pragma once

#include "platform/Clock/Instant.h"

#include <QString>

#include <optional>

namespace Corvak {

struct RobinhoodConnectionState {
    enum class Kind { connected, reconnectRequired, unavailable, checking, notConnected };

    Kind kind = Kind::checking;
    std::optional<Clock::Instant> accessExpiresAt;
    QString reason;

    bool operator==(const RobinhoodConnectionState&) const = default;

    static RobinhoodConnectionState connected(std::optional<Clock::Instant> expiry) { return {Kind::connected, expiry, {}}; }
    static RobinhoodConnectionState reconnectRequired(QString reason) { return {Kind::reconnectRequired, {}, std::move(reason)}; }
    static RobinhoodConnectionState unavailable(QString reason) { return {Kind::unavailable, {}, std::move(reason)}; }
    static RobinhoodConnectionState checking() { return {}; }
    static RobinhoodConnectionState notConnected() { return {Kind::notConnected, {}, {}}; }

    bool isConnected() const { return kind == Kind::connected; }
};

} // namespace Corvak
