// Where a broker client gets its bearer token: an asynchronous operation that
// yields the access token or fails (the sign-in service renews an expiring
// token first and shares one renewal among concurrent callers). It may be
// called for every request, from the thread that runs the call.
#pragma once

#include "platform/OpenAPIRuntime/Error.h"

#include <QCoro/QCoroTask>
#include <tl/expected.hpp>

#include <functional>
#include <string>

namespace SchwabAPIShared {

using TokenProvider = std::function<QCoro::Task<tl::expected<std::string, OpenAPIRuntime::Error>>()>;

} // namespace SchwabAPIShared
