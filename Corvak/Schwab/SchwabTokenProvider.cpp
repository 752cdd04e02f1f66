#include "Corvak/Schwab/SchwabTokenProvider.h"

#include "Corvak/Schwab/SchwabAuthFailure.h"

namespace Corvak {

QCoro::Task<tl::expected<std::string, OpenAPIRuntime::Error>> FallbackTokenProvider::accessToken() {
    co_return tl::unexpected(toError(SchwabAuthFailure::from(SchwabKit::SchwabAuthError::notConnected())));
}

SchwabAPIShared::TokenProvider tokenFunction(SchwabTokenProvider* provider, QPointer<QObject> guard) {
    // Remembers whether a guard was given at all, so that a null guard at call time means a
    // destroyed object only where there was one to watch.
    const bool guarded = !guard.isNull();
    return [provider, guard, guarded]() -> QCoro::Task<tl::expected<std::string, OpenAPIRuntime::Error>> {
        if (provider == nullptr || (guarded && guard.isNull())) {
            co_return tl::unexpected(toError(SchwabAuthFailure::from(SchwabKit::SchwabAuthError::notConnected())));
        }
        auto token = co_await provider->accessToken();
        co_return token;
    };
}

} // namespace Corvak
