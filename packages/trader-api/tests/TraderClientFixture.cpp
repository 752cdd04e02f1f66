/*
 * Builds the client the wire tests share: it talks over the Qt network transport to the loopback
 * server's address, and its middleware's token callback yields a fixed token, so tests can predict
 * the Authorization header.
 */
#include "TraderClientFixture.h"

#include "SchwabAPIShared/AuthMiddleware.h"
#include "SchwabAPIShared/SchwabAPIClientFactory.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"
#include "trader-api/Servers.h"

namespace TraderClientTesting {

TraderClientTests::TraderClientTests()
    : client(Servers::Server1::url(server.baseUrl().toString().toStdString()).value(),
             SchwabAPIShared::SchwabAPIClientFactory::traderConfiguration(),
             std::make_shared<OpenAPIRuntime::QtNetworkTransport>(),
             {std::make_shared<SchwabAPIShared::AuthMiddleware>(
                 []() -> QCoro::Task<tl::expected<std::string, OpenAPIRuntime::Error>> { co_return "token-1"; })}) {}

} // namespace TraderClientTesting
