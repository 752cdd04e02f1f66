// Why an OAuth 2.0 / OpenID Connect step failed, with one sentence for the user.
// The texts come from fixed sentences and the server's error code only: never a
// token, a code, a verifier or a client secret.
#pragma once

#include <QString>

#include <tl/expected.hpp>

namespace OAuth {

struct OAuthError {
    enum class Kind {
        network,        // no answer from the server
        timeout,        // no answer, or no browser return, in time
        cancelled,      // the user or the caller cancelled the sign-in
        accessDenied,   // the user declined at the provider
        stateMismatch,  // the browser returned with a state this client did not send
        invalidGrant,   // the token endpoint refused the code or refresh token
        server,         // another error answer of the provider
        decoding,       // an answer that could not be read
        invalidIdToken, // an identity token for another client, expired, or with the wrong nonce
        listenerFailed, // the loopback redirect listener could not start
        browserFailed,  // the system browser could not be opened
        notSignedIn,    // the operation needs a signed-in account
    };

    Kind kind = Kind::server;
    int httpStatus = 0;
    // The provider's error code ("invalid_grant", "access_denied"), when it gave one.
    QString code;
    QString message;

    QString description() const { return message; }
    bool operator==(const OAuthError&) const = default;

    static OAuthError make(Kind kind, QString message, int httpStatus = 0, QString code = {});
};

template<typename T>
using OAuthResult = tl::expected<T, OAuthError>;

} // namespace OAuth
