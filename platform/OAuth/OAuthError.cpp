/*
 * Builds an error from its parts, so callers need not set the fields one by one.
 */
#include "platform/OAuth/OAuthError.h"

namespace OAuth {

OAuthError OAuthError::make(Kind kind, QString message, int httpStatus, QString code) {
    OAuthError error;
    error.kind = kind;
    error.message = std::move(message);
    error.httpStatus = httpStatus;
    error.code = std::move(code);
    return error;
}

} // namespace OAuth
