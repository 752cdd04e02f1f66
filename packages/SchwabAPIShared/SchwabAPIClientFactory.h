// Builds the two broker clients the application uses, on one transport:
//
//     SchwabAPIShared::SchwabAPIClientFactory factory({.apiOrigin = settings.apiOrigin});
//     auto marketData = factory.makeMarketDataClient(tokenProvider);  // SchwabMarketDataAPI::Client
//     auto trader = factory.makeTraderClient(tokenProvider);          // SchwabTraderAPI::ReadOnlyClient
//
// Each client gets its server (the API origin, a setting, with "/marketdata/v1"
// or "/trader/v1"), its date format (market data: ISO 8601 to the second; the
// trader API: also "+00:00", "+0000" and fractions, as the broker sends them),
// request bodies written with sorted keys and indented, and the bearer
// middleware first. The trader client adds the response log second only when
// asked; the application never asks.
//
// The trader client comes as a ReadOnlyClient: the product never places,
// changes or cancels an order, and no service or screen can reach the
// order-entry operations through what the factory hands out.
//
// An origin that is not a URL fails with "Invalid server URL: ...". The
// factory and the clients it makes must be used on the thread that made the
// factory (the main thread), where the transport lives.
//
// The clients are only declared here: a caller includes the header of the
// client it makes ("market-data-api/Client.h", "trader-api/ReadOnlyClient.h"),
// so a file that makes one does not parse the other.
#pragma once

#include "SchwabAPIShared/TokenProvider.h"
#include "trader-api/Servers.h"

#include <tl/expected.hpp>

#include <memory>
#include <string>

namespace OpenAPIRuntime {
class ClientTransport;
struct Configuration;
} // namespace OpenAPIRuntime

namespace SchwabMarketDataAPI {
class Client;
} // namespace SchwabMarketDataAPI

namespace SchwabTraderAPI {
class ReadOnlyClient;
} // namespace SchwabTraderAPI

namespace SchwabAPIShared {

struct SchwabAPISettings {
    // Scheme and host of the broker's API, for example "https://api.schwabapi.com".
    std::string apiOrigin = std::string(SchwabTraderAPI::Servers::Server1::defaultOrigin);
};

class SchwabAPIClientFactory {
public:
    // Without a transport the factory makes one Qt Network transport for all its clients.
    explicit SchwabAPIClientFactory(SchwabAPISettings settings = {},
                                    std::shared_ptr<OpenAPIRuntime::ClientTransport> transport = nullptr);

    tl::expected<SchwabMarketDataAPI::Client, OpenAPIRuntime::Error>
    makeMarketDataClient(TokenProvider tokenProvider) const;

    tl::expected<SchwabTraderAPI::ReadOnlyClient, OpenAPIRuntime::Error>
    makeTraderClient(TokenProvider tokenProvider, bool logResponses = false) const;

    static OpenAPIRuntime::Configuration marketDataConfiguration();
    static OpenAPIRuntime::Configuration traderConfiguration();

private:
    SchwabAPISettings settings_;
    std::shared_ptr<OpenAPIRuntime::ClientTransport> transport_;
};

} // namespace SchwabAPIShared
