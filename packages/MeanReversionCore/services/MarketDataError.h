// How a market-data call fails: a SchwabAPIError, or the token source's own
// error when the first token of a request could not be had. errorText() is
// the sentence a state holder shows for either.
#pragma once

#include "MeanReversionCore/marketdata/SchwabAPIError.h"
#include "MeanReversionCore/services/SchwabTokenProvider.h"

#include <tl/expected.hpp>

#include <string>
#include <variant>

namespace MeanReversionCore {

using MarketDataError = std::variant<SchwabAPIError, TokenProviderError>;

template <typename T>
using MarketDataResult = tl::expected<T, MarketDataError>;

inline std::string errorText(const MarketDataError& error) {
    if (const auto* api = std::get_if<SchwabAPIError>(&error)) {
        return api->errorDescription();
    }
    return std::get<TokenProviderError>(error).message;
}

} // namespace MeanReversionCore
