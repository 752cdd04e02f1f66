// Serves the mean-reversion market data's token source from the Schwab
// sign-in service.
//
// getAccessToken() is the sign-in service's access token: the cached one
// while it has more than 60 s left, else the one shared renewal.
// refreshAccessToken() is asked after the broker refused a token with 401, so
// it renews the session through the back end (joining a renewal already
// running) instead of handing back the cached token the broker just refused.
// A failure carries the connection's sentence for the user ("No Schwab
// account is connected." once the sign-in service is gone). Main thread.
#pragma once

#include "MeanReversionCore/services/SchwabTokenProvider.h"

#include <QPointer>

namespace Corvak {

class SchwabAuthService;

class MeanReversionTokenAdapter final : public MeanReversionCore::SchwabTokenProvider {
public:
    explicit MeanReversionTokenAdapter(SchwabAuthService* authService);

    QCoro::Task<MeanReversionCore::TokenResult> getAccessToken() override;
    QCoro::Task<MeanReversionCore::TokenResult> refreshAccessToken() override;

private:
    QPointer<SchwabAuthService> m_auth;
};

} // namespace Corvak
