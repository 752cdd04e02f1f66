/*
 * Turns a failure into a uniform value and that value into text. make() fills the fields shared by
 * all failures; description() then picks the sentence a user sees, and toString() the plain name
 * of the kind.
 */
#include "platform/Backend/BackendError.h"

namespace Backend {

QString BackendError::description() const {
    // The message already set wins; the sentences below serve errors made with an empty one, as
    // Http::send() does for a missing answer.
    if (!message.isEmpty()) {
        return message;
    }
    switch (kind) {
    case Kind::network:
        return QStringLiteral("Unable to reach the server. Check your internet connection and try again.");
    case Kind::timeout:
        return QStringLiteral("The server did not answer in time. Try again.");
    case Kind::cancelled:
        return QStringLiteral("The request was cancelled.");
    case Kind::sessionMissing:
        return QStringLiteral("Auth session missing.");
    case Kind::decoding:
        return QStringLiteral("The server's answer could not be read.");
    // Kinds without a sentence of their own end here: an http error with status 503 and no message
    // reads "The server answered with status 503."
    default:
        return QStringLiteral("The server answered with status %1.").arg(httpStatus);
    }
}

bool BackendError::isTransient() const {
    // The status counts whatever the kind is, so a postgrest error with 503 is transient, while
    // one with 429 is not.
    return kind == Kind::network || kind == Kind::timeout || httpStatus >= 500;
}

BackendError BackendError::make(Kind kind, QString message, int httpStatus, QString code) {
    // Details, hint and responseBody stay empty here; a caller that has them sets them on the
    // returned error.
    BackendError error;
    error.kind = kind;
    error.message = std::move(message);
    error.httpStatus = httpStatus;
    error.code = std::move(code);
    return error;
}

QString toString(BackendError::Kind kind) {
    switch (kind) {
    case BackendError::Kind::network: return QStringLiteral("network");
    case BackendError::Kind::timeout: return QStringLiteral("timeout");
    case BackendError::Kind::cancelled: return QStringLiteral("cancelled");
    case BackendError::Kind::http: return QStringLiteral("http");
    case BackendError::Kind::auth: return QStringLiteral("auth");
    case BackendError::Kind::sessionMissing: return QStringLiteral("sessionMissing");
    case BackendError::Kind::postgrest: return QStringLiteral("postgrest");
    case BackendError::Kind::storage: return QStringLiteral("storage");
    case BackendError::Kind::function: return QStringLiteral("function");
    case BackendError::Kind::realtime: return QStringLiteral("realtime");
    case BackendError::Kind::decoding: return QStringLiteral("decoding");
    case BackendError::Kind::invalidInput: return QStringLiteral("invalidInput");
    }
    return QStringLiteral("unknown");
}

} // namespace Backend
