// The streaming client's own connection state, next to the sign-in's:
//   idle              never connected, or reset          "Idle"
//   connecting        fetching connection data, opening  "Connecting"
//   loggingIn         socket open, LOGIN sent, no reply  "Logging In"
//   connected         LOGIN accepted; a subscription holds, or one is on
//                     its way to the broker              "Connected"
//   notStreaming      LOGIN accepted, but the broker streams no symbol and
//                     nothing is on its way (every request refused, or
//                     nothing asked for)                 "Connected · nothing streaming"
//   disconnected      closed by disconnect() or a loss   "Disconnected", or with
//                     why it was lost "Disconnected · <message>"
//   waitingForSchwab  the Schwab sign-in must be renewed "Waiting for Schwab"
//   error(message)    the last operation failed          "Error: <message>"
// Two error states are equal when their messages are.
#pragma once

#include <QString>

namespace Corvak {

struct StreamerConnectionState {
    enum class Kind { error, idle, connecting, loggingIn, connected, disconnected, waitingForSchwab, notStreaming };

    Kind kind = Kind::idle;
    QString message;

    static StreamerConnectionState error(QString message) { return {Kind::error, std::move(message)}; }
    static StreamerConnectionState of(Kind kind) { return {kind, {}}; }
    // A connection lost for a reason the trader should read.
    static StreamerConnectionState lost(QString message) { return {Kind::disconnected, std::move(message)}; }

    // The LOGIN was accepted on the open connection, whether or not anything streams.
    bool isLoggedIn() const { return kind == Kind::connected || kind == Kind::notStreaming; }

    QString label() const {
        switch (kind) {
        case Kind::error:
            return QStringLiteral("Error: ") + message;
        case Kind::idle:
            return QStringLiteral("Idle");
        case Kind::connecting:
            return QStringLiteral("Connecting");
        case Kind::loggingIn:
            return QStringLiteral("Logging In");
        case Kind::connected:
            return QStringLiteral("Connected");
        case Kind::disconnected:
            return message.isEmpty() ? QStringLiteral("Disconnected")
                                     : QStringLiteral("Disconnected \u00b7 ") + message;
        case Kind::waitingForSchwab:
            return QStringLiteral("Waiting for Schwab");
        case Kind::notStreaming:
            return QStringLiteral("Connected \u00b7 nothing streaming");
        }
        return {};
    }

    bool operator==(const StreamerConnectionState&) const = default;
};

} // namespace Corvak
