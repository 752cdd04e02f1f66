// The backfill benchmark's account service: the trader client and the
// service over the fake broker's origin and clock, one transport for every
// service made.
#include "SchwabBackfillBenchmarkSupport.h"

#include "Corvak/Schwab/SchwabAccountService.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"

#include <chrono>
#include <string>

namespace SchwabBackfillBench {

namespace {

const std::shared_ptr<OpenAPIRuntime::ClientTransport>& transport() {
    static const std::shared_ptr<OpenAPIRuntime::ClientTransport> shared =
        std::make_shared<OpenAPIRuntime::QtNetworkTransport>(std::chrono::milliseconds(30'000));
    return shared;
}

} // namespace

std::unique_ptr<Corvak::SchwabAccountService> makeService(int concurrentTypes) {
    // The broker starts on the first brokerOrigin() call, so the first makeService call also
    // brings it up. The client factory and the options both take this one copy of the origin.
    const std::string origin = brokerOrigin();
    SchwabAPIShared::SchwabAPIClientFactory factory({.apiOrigin = origin}, transport());
    // The coroutine captures nothing, so a task still suspended cannot refer back to a lambda
    // object or local that is gone. The same provider goes to the client and to the service.
    const SchwabAPIShared::TokenProvider token = []() -> QCoro::Task<tl::expected<std::string, OpenAPIRuntime::Error>> {
        co_return std::string("bench-token");
    };
    Corvak::SchwabAccountService::Options options;
    options.client = *factory.makeTraderClient(token);
    options.tokenProvider = token;
    options.transport = transport();
    options.apiOrigin = origin;
    // Options takes the clock by address, and the time read through it is the broker's fixed time
    // instead of the machine's.
    options.clock = &brokerClock();
    options.zone = *SignalKit::MarketTimeZone::named("America/New_York");
    options.maxConcurrentTypes = concurrentTypes;
    return std::make_unique<Corvak::SchwabAccountService>(options);
}

} // namespace SchwabBackfillBench
