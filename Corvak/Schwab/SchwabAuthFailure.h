// How a failure of the Schwab connection travels through the services: one of
// the connection's own errors (SchwabKit::SchwabAuthError), a cancellation (a
// change of back-end user dropped the request), or another failure (the back
// end unreachable, a reply that does not read) with its sentence.
//
// Broker clients and the streaming client receive token failures as an
// OpenAPIRuntime::Error holding a SchwabAuthFailure (toError), possibly
// wrapped by a client error or a preferences network error.
// isSchwabReconnectRequired follows those wrappings to tell a lost broker authorization (only a new
// Schwab sign-in helps) from a passing failure.
#pragma once

#include "SchwabKit/SchwabAuthError.h"
#include "platform/OpenAPIRuntime/Error.h"

#include <QString>

namespace Corvak {

struct SchwabAuthFailure {
    enum class Kind { auth, cancelled, other };

    Kind kind = Kind::other;
    SchwabKit::SchwabAuthError auth;
    QString text;

    static SchwabAuthFailure from(SchwabKit::SchwabAuthError error) { return {Kind::auth, std::move(error), {}}; }
    static SchwabAuthFailure cancelled() { return {Kind::cancelled, {}, QStringLiteral("The request was cancelled.")}; }
    static SchwabAuthFailure other(QString text) { return {Kind::other, {}, std::move(text)}; }

    bool isAuth(SchwabKit::SchwabAuthError::Kind errorKind) const { return kind == Kind::auth && auth.kind == errorKind; }
    bool requiresReconnect() const { return kind == Kind::auth && auth.requiresReconnect(); }
    QString description() const;

    bool operator==(const SchwabAuthFailure&) const = default;
};

OpenAPIRuntime::Error toError(const SchwabAuthFailure& failure);

// True when the error is, or wraps, a failure that only a new Schwab sign-in
// can mend (reauthenticationRequired or notConnected).
bool isSchwabReconnectRequired(const OpenAPIRuntime::Error& error);

} // namespace Corvak
