/*
 * Builds the decoding failure and turns each kind of failure into its display phrase; status and
 * underlying are read only for the kinds that carry them.
 */
#include "MeanReversionCore/marketdata/SchwabAPIError.h"

namespace MeanReversionCore {

SchwabAPIError SchwabAPIError::decodingError(Coding::DecodingError error) {
    // The message is taken before the error is moved into decoding on the next line; swapping the
    // two would read a moved-from error.
    SchwabAPIError result{Kind::decodingError, 0, error.message(), {}};
    result.decoding = std::move(error);
    return result;
}

std::string SchwabAPIError::errorDescription() const {
    switch (kind) {
    case Kind::serverError:
        return "Server error: " + std::to_string(status);
    case Kind::networkError:
        return "Network error: " + underlying;
    case Kind::decodingError:
        return "Decoding error: " + underlying;
    case Kind::invalidURL:
        return "Invalid URL";
    case Kind::unauthorized:
        return "Unauthorized - token may be expired";
    case Kind::forbidden:
        return "Access forbidden";
    case Kind::notFound:
        return "Resource not found";
    case Kind::rateLimited:
        return "Rate limit exceeded";
    case Kind::noData:
        return "No data received";
    }
    return "No data received";
}

} // namespace MeanReversionCore
