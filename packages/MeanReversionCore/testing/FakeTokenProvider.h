// A token source for tests of anything built on the market-data service. It
// answers at once with `token`; a refresh replaces it with `refreshedToken`.
// Either operation can be made to fail, the access token from a given call on,
// and every call is counted.
#pragma once

#include "MeanReversionCore/services/SchwabTokenProvider.h"

#include <optional>
#include <string>

namespace MeanReversionCore::Testing {

class FakeTokenProvider final : public SchwabTokenProvider {
public:
    explicit FakeTokenProvider(std::string initialToken = "token-1") : token(std::move(initialToken)) {}

    QCoro::Task<TokenResult> getAccessToken() override;
    QCoro::Task<TokenResult> refreshAccessToken() override;

    std::string token;
    std::string refreshedToken = "token-2";
    // getAccessToken fails with this text from this call on (1 is the first call).
    std::optional<int> failAccessFromCall;
    std::string accessFailure = "Not connected to Schwab";
    // refreshAccessToken fails with this text.
    std::optional<std::string> refreshFailure;

    int accessCount = 0;
    int refreshCount = 0;
};

} // namespace MeanReversionCore::Testing
