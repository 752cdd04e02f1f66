// The error of every back-end operation: what kind of failure it was, the HTTP
// status when there was an answer, and the back end's own code and texts
// (PostgREST's code, message, details and hint; the auth server's error code and
// message; the storage server's error). description() is one sentence for the
// user.
//
// Error texts never carry a token, key, code or authorization header: messages
// come from fixed sentences or from the server's error body, never from request
// URLs or headers.
#pragma once

#include <QByteArray>
#include <QString>

#include <tl/expected.hpp>

namespace Backend {

struct BackendError {
    enum class Kind {
        network,        // no answer: refused, reset, DNS, TLS
        timeout,        // no answer in time
        cancelled,      // the caller cancelled
        http,           // an answer with an error status and no recognised body
        auth,           // the auth server refused (bad credentials, invalid grant, ...)
        sessionMissing, // the operation needs a signed-in session and there is none
        postgrest,      // the table server refused (code, message, details, hint)
        storage,        // the storage server refused
        function,       // an edge function answered with an error status
        realtime,       // the realtime socket refused or failed
        decoding,       // an answer that could not be read
        invalidInput,   // the caller's input cannot make a request
    };

    Kind kind = Kind::network;
    int httpStatus = 0;
    // The server's machine-readable code: PostgREST's "PGRST116", the auth
    // server's "invalid_credentials", a storage "Duplicate".
    QString code;
    QString message;
    QString details;
    QString hint;
    // The body of an edge function's error answer, as received, for callers
    // that read the function's own error record. Never shown or logged.
    QByteArray responseBody;

    // One sentence for the user.
    QString description() const;

    // True for failures where retrying later may work (no answer, 5xx).
    bool isTransient() const;

    static BackendError make(Kind kind, QString message, int httpStatus = 0, QString code = {});
};

template<typename T>
using Result = tl::expected<T, BackendError>;

QString toString(BackendError::Kind kind);

} // namespace Backend
