#include "MeanReversionCore/testing/FakeTokenProvider.h"

namespace MeanReversionCore::Testing {

namespace {

// Made outside the coroutines: g++ 12 can miscompile braced initialisers of
// non-trivial values inside them.
TokenResult failure(const std::string& text) {
    return tl::unexpected(TokenProviderError{text});
}

} // namespace

QCoro::Task<TokenResult> FakeTokenProvider::getAccessToken() {
    ++accessCount;
    if (failAccessFromCall && accessCount >= *failAccessFromCall) {
        co_return failure(accessFailure);
    }
    // Copied first: g++ 12 moves from a member named in co_return.
    const std::string current = token;
    co_return current;
}

QCoro::Task<TokenResult> FakeTokenProvider::refreshAccessToken() {
    ++refreshCount;
    if (refreshFailure) {
        co_return failure(*refreshFailure);
    }
    token = refreshedToken;
    const std::string current = token;
    co_return current;
}

} // namespace MeanReversionCore::Testing
