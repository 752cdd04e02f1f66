// The failure of a market-data request, with the short phrase the
// mean-reversion screens show ("Access forbidden", "Server error: 500").
//
// A plain value: the kind, the status of a server error, and for network and
// decoding errors the underlying failure's own description (and the decoding
// error itself). Nothing in it names the token or the request's headers.
#pragma once

#include "platform/Coding/DecodingError.h"

#include <optional>
#include <string>

namespace MeanReversionCore {

struct SchwabAPIError {
    enum class Kind {
        serverError,
        networkError,
        decodingError,
        invalidURL,
        unauthorized,
        forbidden,
        notFound,
        rateLimited,
        noData,
    };

    Kind kind = Kind::noData;
    // The HTTP status of a server error.
    int status = 0;
    // The underlying failure's description, for network and decoding errors.
    std::string underlying;
    std::optional<Coding::DecodingError> decoding;

    static SchwabAPIError serverError(int status) { return {Kind::serverError, status, {}, {}}; }
    static SchwabAPIError networkError(std::string description) {
        return {Kind::networkError, 0, std::move(description), {}};
    }
    static SchwabAPIError decodingError(Coding::DecodingError error);
    static SchwabAPIError of(Kind kind) { return {kind, 0, {}, {}}; }

    // The user text: "Server error: 500", "Network error: …", "Decoding error:
    // …", "Invalid URL", "Unauthorized - token may be expired", "Access
    // forbidden", "Resource not found", "Rate limit exceeded", "No data received".
    std::string errorDescription() const;
};

} // namespace MeanReversionCore
