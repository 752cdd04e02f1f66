#include "Corvak/Schwab/MeanReversionTokenAdapter.h"

#include "Corvak/Schwab/SchwabAuthService.h"

namespace Corvak {

namespace {

MeanReversionCore::TokenResult adapted(const SchwabAuthService::TokenResult& result) {
    if (!result) {
        return tl::unexpected(MeanReversionCore::TokenProviderError{result.error().description().toStdString()});
    }
    return result->toStdString();
}

MeanReversionCore::TokenResult notConnected() {
    return tl::unexpected(MeanReversionCore::TokenProviderError{
        SchwabKit::SchwabAuthError::notConnected().description()});
}

} // namespace

MeanReversionTokenAdapter::MeanReversionTokenAdapter(SchwabAuthService* authService) : m_auth(authService) {}

QCoro::Task<MeanReversionCore::TokenResult> MeanReversionTokenAdapter::getAccessToken() {
    QPointer<SchwabAuthService> auth = m_auth;
    if (auth.isNull()) {
        co_return notConnected();
    }
    const auto token = co_await auth->accessTokenResult();
    co_return adapted(token);
}

QCoro::Task<MeanReversionCore::TokenResult> MeanReversionTokenAdapter::refreshAccessToken() {
    QPointer<SchwabAuthService> auth = m_auth;
    if (auth.isNull()) {
        co_return notConnected();
    }
    const auto token = co_await auth->refreshSession();
    co_return adapted(token);
}

} // namespace Corvak
