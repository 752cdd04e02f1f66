// Where the market-data service gets its bearer token. The Schwab sign-in
// service implements it: both operations answer with its cached token while
// that has more than a minute left, otherwise with a fresh one.
//
// getAccessToken() is asked once for every request, after the address has
// been formed and before anything is sent. refreshAccessToken() is asked only
// after the API answered 401; its token is not used directly: the request is
// built again and asks getAccessToken() anew.
//
// Both are called on the thread that runs the service (the main thread) and
// may suspend. A failure carries the source's own text, which reaches the user
// unchanged when the first token of a request cannot be had.
#pragma once

#include <QCoro/QCoroTask>
#include <tl/expected.hpp>

#include <string>

namespace MeanReversionCore {

struct TokenProviderError {
    std::string message;
};

using TokenResult = tl::expected<std::string, TokenProviderError>;

class SchwabTokenProvider {
public:
    virtual ~SchwabTokenProvider() = default;

    virtual QCoro::Task<TokenResult> getAccessToken() = 0;
    virtual QCoro::Task<TokenResult> refreshAccessToken() = 0;
};

} // namespace MeanReversionCore
