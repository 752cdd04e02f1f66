#include "SchwabStreamingFixture.h"

#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include "Corvak/Schwab/SchwabUserPreferencesService.h"

namespace SchwabStreamingTesting {

using namespace SchwabTesting;
using Corvak::SchwabStreamingService;
using Kind = Corvak::StreamerConnectionState::Kind;

SchwabStreamingServiceTest::SchwabStreamingServiceTest() = default;
SchwabStreamingServiceTest::~SchwabStreamingServiceTest() = default;

void SchwabStreamingServiceTest::SetUp() {
    SchwabTest::SetUp();
    auth = connectedAuthService();
    build();
}

void SchwabStreamingServiceTest::build() {
    auto client = factory().makeTraderClient(Corvak::tokenFunction(auth.get()));
    ASSERT_TRUE(client.has_value());
    Corvak::SchwabUserPreferencesService::Options preferenceOptions;
    preferenceOptions.client = std::move(*client);
    preferenceOptions.tokenProvider = Corvak::tokenFunction(auth.get());
    preferenceOptions.transport = transport;
    preferenceOptions.apiOrigin = schwab.apiOrigin().toStdString();
    preferenceOptions.clock = &clock;
    preferences = std::make_unique<Corvak::SchwabUserPreferencesService>(preferenceOptions);
    streaming = makeStreaming(clock);
}

std::unique_ptr<SchwabStreamingService> SchwabStreamingServiceTest::makeStreaming(const Clock::TimeSource& on) {
    return std::make_unique<SchwabStreamingService>(connectionOptions(on));
}

Corvak::StreamerConnection::Options SchwabStreamingServiceTest::connectionOptions(const Clock::TimeSource& on) {
    Corvak::StreamerConnection::Options options;
    options.tokenProvider = auth.get();
    options.infoProvider = preferences.get();
    options.clock = &on;
    options.openTimeout = std::chrono::seconds(3);
    return options;
}

QList<Testing::FakeSchwab::StreamerRequest> SchwabStreamingServiceTest::requests(const QString& command,
                                                                                 const QString& service) {
    QList<Testing::FakeSchwab::StreamerRequest> matching;
    for (const auto& request : schwab.streamerRequests(command)) {
        if (service.isEmpty() || request.service == service) {
            matching << request;
        }
    }
    return matching;
}

void SchwabStreamingServiceTest::connectWithSpy() {
    run(streaming->startOrUpdateSession(QStringLiteral("SPY")));
    ASSERT_EQ(streaming->state().kind, Kind::connected);
}

void SchwabStreamingServiceTest::clearPreferencesCache() {
    preferences->clearCache();
}

} // namespace SchwabStreamingTesting
