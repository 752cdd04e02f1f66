/*
 * Assembles the broker clients from a server address, coding options, a shared transport and a
 * list of middlewares. Both make functions follow the same path: build the address, return its
 * error if that fails, then hand the parts to the client. The factory keeps only the settings and
 * the transport, so it can make several clients, each with its own token provider.
 */
#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include "SchwabAPIShared/AuthMiddleware.h"
#include "SchwabAPIShared/ResponseLoggingMiddleware.h"
#include "market-data-api/Client.h"
#include "market-data-api/Servers.h"
#include "platform/OpenAPIRuntime/Configuration.h"
#include "trader-api/ReadOnlyClient.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"

namespace SchwabAPIShared {

SchwabAPIClientFactory::SchwabAPIClientFactory(SchwabAPISettings settings,
                                               std::shared_ptr<OpenAPIRuntime::ClientTransport> transport)
    : settings_(std::move(settings)), transport_(std::move(transport)) {
    // Filling in the default here means that the make functions can pass the transport on without
    // testing it for null.
    if (!transport_) {
        transport_ = std::make_shared<OpenAPIRuntime::QtNetworkTransport>();
    }
}

// Being static, this and its trader counterpart give the same coding options without a factory
// object.
OpenAPIRuntime::Configuration SchwabAPIClientFactory::marketDataConfiguration() {
    OpenAPIRuntime::Configuration configuration;
    configuration.decoder = SchwabMarketDataAPI::decoderOptions();
    configuration.encoder = SchwabMarketDataAPI::encoderOptions();
    return configuration;
}

OpenAPIRuntime::Configuration SchwabAPIClientFactory::traderConfiguration() {
    OpenAPIRuntime::Configuration configuration;
    configuration.decoder = SchwabTraderAPI::decoderOptions();
    configuration.encoder = SchwabTraderAPI::encoderOptions();
    return configuration;
}

tl::expected<SchwabMarketDataAPI::Client, OpenAPIRuntime::Error>
SchwabAPIClientFactory::makeMarketDataClient(TokenProvider tokenProvider) const {
    auto url = SchwabMarketDataAPI::Servers::Server1::url(settings_.apiOrigin);
    // A bad origin ends the call here, before the token provider is moved into a middleware.
    if (!url) {
        return tl::unexpected(std::move(url.error()));
    }
    // The address and the token provider are moved, but the transport pointer is copied, so the
    // factory keeps its share for the next client.
    return SchwabMarketDataAPI::Client(std::move(*url), marketDataConfiguration(), transport_,
                                       {std::make_shared<AuthMiddleware>(std::move(tokenProvider))});
}

tl::expected<SchwabTraderAPI::ReadOnlyClient, OpenAPIRuntime::Error>
SchwabAPIClientFactory::makeTraderClient(TokenProvider tokenProvider, bool logResponses) const {
    auto url = SchwabTraderAPI::Servers::Server1::url(settings_.apiOrigin);
    if (!url) {
        return tl::unexpected(std::move(url.error()));
    }
    std::vector<std::shared_ptr<OpenAPIRuntime::ClientMiddleware>> middlewares{
        std::make_shared<AuthMiddleware>(std::move(tokenProvider))};
    // No sink is passed, so the log uses its default and writes to standard output.
    if (logResponses) {
        middlewares.push_back(std::make_shared<ResponseLoggingMiddleware>());
    }
    // The full client exists only as a temporary that goes straight into the read-only wrapper, so
    // the caller gets no separate handle to it.
    return SchwabTraderAPI::ReadOnlyClient(
        SchwabTraderAPI::Client(std::move(*url), traderConfiguration(), transport_, std::move(middlewares)));
}

} // namespace SchwabAPIShared
