// Where Schwab's access token comes from, for every client of the broker: an
// asynchronous operation that yields the bare token text (no "Bearer ") or
// fails with an OpenAPIRuntime::Error holding a SchwabAuthFailure. The
// connection service answers it, renewing an expiring token first and sharing
// one renewal among all concurrent callers.
//
// Other packages that need the token adapt this one operation to their own
// provider shape; tokenFunction gives it as the broker clients' function type.
// FallbackTokenProvider stands in where no connection service exists and
// always fails with notConnected.
#pragma once

#include "SchwabAPIShared/TokenProvider.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <tl/expected.hpp>

#include <memory>
#include <string>

namespace Corvak {

class SchwabTokenProvider {
public:
    virtual ~SchwabTokenProvider() = default;
    virtual QCoro::Task<tl::expected<std::string, OpenAPIRuntime::Error>> accessToken() = 0;
};

class FallbackTokenProvider final : public SchwabTokenProvider {
public:
    QCoro::Task<tl::expected<std::string, OpenAPIRuntime::Error>> accessToken() override;
};

// The provider as the broker clients' token function. The provider must
// outlive the function, or be a QObject the function watches (it then fails
// with notConnected once the object is gone).
SchwabAPIShared::TokenProvider tokenFunction(SchwabTokenProvider* provider, QPointer<QObject> guard = {});

} // namespace Corvak
