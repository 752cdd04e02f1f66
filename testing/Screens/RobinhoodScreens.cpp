// Screens of the Robinhood order-history export section, against a fake
// Robinhood signed in on its own clock: before an export, while one waits out
// rate limiting, and after one whose reads partly stopped, problems open.
#include "testing/Screens/ScreenFixture.h"
#include "testing/Screens/ScreenGroups.h"
#include "testing/Screens/ScreenRegistry.h"

#include "Corvak/FeatureState/FeatureStateStore.h"
#include "Corvak/Robinhood/RobinhoodAuthService.h"
#include "Corvak/Robinhood/RobinhoodHistoryExportModel.h"
#include "Corvak/RobinhoodExport/RobinhoodHistoryExportSection.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "platform/OpenAPIRuntime/QtNetworkTransport.h"
#include "testing/FakeRobinhood/FakeRobinhood.h"
#include "testing/TemporaryFolder.h"
#include "testing/WaitUntil.h"

#include <QToolButton>

namespace Screens {

namespace {

using namespace std::chrono_literals;
using Json = Coding::Json;
using Testing::FakeRobinhood;

// A connected Robinhood service and everything it needs; it belongs to the screen's panel.
class RobinhoodPeer : public QObject {
public:
    explicit RobinhoodPeer(const Clock::Instant& start) : clock(start), robinhood(clock) {
        robinhood.tools = {FakeRobinhood::tool(QStringLiteral("get_accounts")),
                           FakeRobinhood::tool(QStringLiteral("get_equity_orders"), {QStringLiteral("account_number")}),
                           FakeRobinhood::tool(QStringLiteral("place_equity_order"), {QStringLiteral("symbol")})};
        robinhood.toolResults.insert(QStringLiteral("get_accounts"), [](const Json&) {
            return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"account_number", "5XY126789"}}})}});
        });
        robinhood.toolResults.insert(QStringLiteral("get_equity_orders"), [](const Json&) {
            return FakeRobinhood::structured(Json{{"results", Json::array({Json{{"id", "o-1"}, {"symbol", "AAPL"}}})}});
        });
        Corvak::RobinhoodAuthService::Options options;
        options.endpoints = Corvak::RobinhoodEndpoints::onOrigin(robinhood.origin());
        options.clock = &clock;
        service = std::make_unique<Corvak::RobinhoodAuthService>(transport, credentials, options);
        const QUuid user(QStringLiteral("{6f1c1a52-8f6e-4d7b-9a43-2f0c0e7d1a11}"));
        Concurrency::waitFor(service->setUser(user), 5000ms);
        const auto authorize = Concurrency::waitFor(service->beginSignIn(QUrl(QStringLiteral("http://127.0.0.1:49152/callback"))), 5000ms);
        if (authorize && *authorize) Concurrency::waitFor(service->handleRedirect(robinhood.approve(**authorize)), 5000ms);
    }

    Corvak::RobinhoodHistoryExporter exporter() const {
        auto settings = Corvak::defaultRobinhoodHistoryExporter(std::filesystem::path(exports.path().toStdString()), QStringLiteral("1.0 (1)"));
        settings.clock = &clock;
        settings.pause = 0s;
        return settings;
    }

    Clock::ManualClock clock;
    FakeRobinhood robinhood;
    OAuth::MemorySecretStore secrets;
    Corvak::RobinhoodCredentialStore credentials{secrets};
    OpenAPIRuntime::QtNetworkTransport transport{3000ms};
    std::unique_ptr<Corvak::RobinhoodAuthService> service;
    Corvak::FeatureStateStore featureState;
    Testing::TemporaryFolder exports;
};

enum class Stage { idle, waiting, finished };

std::unique_ptr<QWidget> exportSection(ScreenFixture& fixture, Stage stage) {
    auto* peer = new RobinhoodPeer(ScreenFixture::fixedTime);
    Corvak::RobinhoodHistoryExportSection* section = nullptr;
    auto panel = fixture.panel([&](QWidget* parent) -> QWidget* {
        section = new Corvak::RobinhoodHistoryExportSection(*peer->service, peer->featureState, [peer] { return peer->exporter(); }, parent);
        return section;
    });
    peer->setParent(panel.get());
    if (stage == Stage::waiting) {
        peer->robinhood.scriptToolAnswer(QStringLiteral("get_accounts"), FakeRobinhood::rateLimited("60"));
        section->startExport();
        Testing::waitUntil([&] { return peer->robinhood.calledTools().size() == 1; });
    } else if (stage == Stage::finished) {
        section->startExport();
        Testing::waitUntil([&] { return peer->featureState.robinhoodExport() && !peer->featureState.robinhoodExport()->isRunning(); });
        fixture.settle();
        if (auto* problems = section->findChild<QToolButton*>(QStringLiteral("robinhoodExportProblems"))) problems->click();
    }
    fixture.settle();
    return panel;
}

} // namespace

void registerRobinhoodScreens(ScreenRegistry& screens) {
    screens.add(QStringLiteral("robinhood-export-idle"), {560, 260}, [](ScreenFixture& f) { return exportSection(f, Stage::idle); });
    screens.add(QStringLiteral("robinhood-export-running"), {560, 300},
                [](ScreenFixture& f) { return exportSection(f, Stage::waiting); });
    screens.add(QStringLiteral("robinhood-export-finished"), {560, 560},
                [](ScreenFixture& f) { return exportSection(f, Stage::finished); });
}

} // namespace Screens
