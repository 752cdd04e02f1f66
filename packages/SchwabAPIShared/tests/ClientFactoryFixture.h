// The fixture of the client factory tests: a factory on the origin of a
// loopback server that answers every request with one account number.
#pragma once

#include "SharedTestSupport.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"
#include "testing/LoopbackHttpServer.h"

namespace ClientFactoryTesting {

class ClientFactoryTests : public ::testing::Test {
protected:
    ClientFactoryTests() : factory({.apiOrigin = server.baseUrl().toString().toStdString() + "/"}) {
        server.routeWhere([](const auto&) { return true; })
            .respond(Testing::HttpResponse::json(R"([{"accountNumber":"12345678","hashValue":"H1"}])")
                         .withHeader("Schwab-Client-CorrelId", "c"));
    }

    Testing::LoopbackHttpServer server;
    SchwabAPIShared::SchwabAPIClientFactory factory;
};

} // namespace ClientFactoryTesting
