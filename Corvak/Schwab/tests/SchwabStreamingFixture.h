// The fixture of the streaming client tests: a connected broker session on
// the fake broker, and the preferences service (the streamer's connection
// info) and the streaming client over it. The services are made in the
// fixture's source, so the test files do not parse the generated trader client.
#pragma once

#include "SchwabTestSupport.h"

#include "Corvak/Schwab/SchwabStreamingService.h"

#include <QList>
#include <QSet>
#include <QString>

#include <memory>

namespace Corvak {
class SchwabUserPreferencesService;
} // namespace Corvak

namespace SchwabStreamingTesting {

// The keys a streamer request named, in any order.
inline QSet<QString> keySet(const Testing::FakeSchwab::StreamerRequest& request) {
    const auto keys = QString::fromStdString(request.parameters.value("keys", std::string())).split(QLatin1Char(','));
    return QSet<QString>(keys.begin(), keys.end());
}

class SchwabStreamingServiceTest : public SchwabTesting::SchwabTest {
protected:
    SchwabStreamingServiceTest();
    ~SchwabStreamingServiceTest() override;

    void SetUp() override;
    void build();
    // A streaming client over the fixture's broker session, on `clock`.
    std::unique_ptr<Corvak::SchwabStreamingService> makeStreaming(const Clock::TimeSource& clock);
    // What a streaming connection over the fixture's broker session is made with.
    Corvak::StreamerConnection::Options connectionOptions(const Clock::TimeSource& clock);

    QList<Testing::FakeSchwab::StreamerRequest> requests(const QString& command, const QString& service = {});

    void connectWithSpy();

    // Drops the streamer info the preferences service keeps.
    void clearPreferencesCache();

    static QString keysOf(const Testing::FakeSchwab::StreamerRequest& request) {
        return QString::fromStdString(request.parameters.value("keys", std::string()));
    }

    std::unique_ptr<Corvak::SchwabAuthService> auth;
    std::unique_ptr<Corvak::SchwabUserPreferencesService> preferences;
    std::unique_ptr<Corvak::SchwabStreamingService> streaming;
};

} // namespace SchwabStreamingTesting
