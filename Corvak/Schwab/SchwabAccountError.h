// The failures of the account service, each with the sentence the user sees:
//   badRequest(m)                 m
//   networkError(e)               "Network error: " + e's text
//   apiError(code, m)             "API error <code>: <m>"
//   historyLimitReached(start, n) "Schwab sent its maximum of <n> rows for the
//                                  minute starting <start>, so part of that
//                                  minute's history couldn't be loaded."
//                                  (n with the locale's grouping, start as a
//                                  short date and time in the local zone)
//   unauthorized                  "Unauthorized - please re-authenticate"
//   notFound                      "Account not found"
//   forbidden                     "Forbidden - this Schwab resource is not
//                                  available for the current session"
// The service's operations fail with an OpenAPIRuntime::Error holding one of
// these, or the token provider's own error unchanged.
#pragma once

#include "platform/Clock/Instant.h"
#include "platform/OpenAPIRuntime/Error.h"

#include <QString>

#include <cstdint>

namespace Corvak {

struct SchwabAccountError {
    enum class Kind { badRequest, networkError, apiError, historyLimitReached, unauthorized, notFound, forbidden };

    Kind kind = Kind::badRequest;
    QString message;
    OpenAPIRuntime::Error underlying;
    std::int64_t code = 0;
    Clock::Instant start{};
    std::int64_t limit = 0;

    static SchwabAccountError badRequest(QString message) { return {Kind::badRequest, std::move(message), {}, 0, {}, 0}; }
    static SchwabAccountError networkError(OpenAPIRuntime::Error error) {
        return {Kind::networkError, {}, std::move(error), 0, {}, 0};
    }
    static SchwabAccountError apiError(std::int64_t code, QString message) {
        return {Kind::apiError, std::move(message), {}, code, {}, 0};
    }
    static SchwabAccountError historyLimitReached(Clock::Instant start, std::int64_t limit) {
        return {Kind::historyLimitReached, {}, {}, 0, start, limit};
    }
    static SchwabAccountError unauthorized() { return {Kind::unauthorized, {}, {}, 0, {}, 0}; }
    static SchwabAccountError notFound() { return {Kind::notFound, {}, {}, 0, {}, 0}; }
    static SchwabAccountError forbidden() { return {Kind::forbidden, {}, {}, 0, {}, 0}; }

    QString description() const;
};

OpenAPIRuntime::Error toError(const SchwabAccountError& error);

// The coding errors of the account-history cache's transaction JSON: a date
// no reading accepts, or JSON whose top level is not an array.
struct SchwabTransactionCacheCodecError {
    enum class Kind { unsupportedDate, invalidJSONArray };

    Kind kind = Kind::invalidJSONArray;
    // The date text of unsupportedDate.
    QString text;
};

} // namespace Corvak
