// The fixture of the trading services' container tests: the app's Schwab
// connection against the fake back end and the fake broker, with a real
// capture database and simulation store in a temporary folder.
#pragma once

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/OptionsPicker/OptionsCaptureManager.h"
#include "Corvak/OptionsPicker/tests/OptionsChainAnswers.h"
#include "Corvak/Schwab/tests/SchwabTestSupport.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabServiceContainer.h"
#include "Corvak/Schwab/SchwabStreamingService.h"

#include "LiveSimKit/store/LiveSimRecordStore.h"
#include "options-data/CaptureSessionStore.h"
#include "testing/TemporaryFolder.h"

#include <QJsonObject>

namespace SchwabServiceContainerTesting {

using namespace OptionsPickerTest;
using namespace SchwabTesting;
using Testing::HttpResponse;
using Corvak::OptionsCaptureManager;
using Answer = Testing::FakeSchwab::FunctionAnswer;
using ConnectionState = SchwabKit::SchwabConnectionState;
using StreamKind = Corvak::StreamerConnectionState::Kind;

// Gives each test a full Schwab connection that talks to the fake back end and the fake broker and
// stores its data in a temporary folder. SetUp makes the connection; a test then calls switchTo to
// sign a user in and hand the id to the container, after which an authService must exist. The
// capture manager and its sessions are reached through that container. liveSimStore is virtual, so
// a derived fixture can change how the simulation store opens without repeating the set-up.
class SchwabServiceContainerTest : public SchwabTesting::SchwabTest {
public:
    void SetUp() override {
        SchwabTest::SetUp();
        schwab.chains = [](const Testing::RecordedRequest&) { return HttpResponse::json(chainBody()); };
        const QJsonObject list{{"SCHWAB_CLIENT_ID", "client-id"},
                               {"SCHWAB_CALLBACK_URL", "corvak://schwab/callback"},
                               {"SCHWAB_API_ORIGIN", schwab.apiOrigin()}};
        Corvak::SchwabConnection::Options options;
        options.clock = &clock;
        // Reports success without opening anything, so a sign-in can go on with no browser on the
        // test machine.
        options.openBrowser = [](const QUrl&) { return true; };
        options.desktopNotifications = false;
        options.transport = transport;
        options.captureDatabase = folder.filePath(QStringLiteral("marketdata.sqlite")).toStdString();
        // What is passed on is a function that opens the store, not an open store. The virtual
        // call reaches a derived fixture's version because SetUp runs after construction.
        options.liveSimStore = liveSimStore();
        options.debugLog = &debugLog;
        connection = Corvak::SchwabConnection::make(AppInfo::PropertyList(list, {}), *backendClient, options);
        // This has to come before the next check, since container() dereferences the connection; a
        // failed assertion leaves SetUp at once.
        ASSERT_NE(connection, nullptr);
        ASSERT_NE(container().optionsCaptureManager(), nullptr);
    }

    void TearDown() override {
        // TearDown also runs when an assertion in SetUp failed, so both pointers may still be
        // null. The capture is stopped here, while the clock, the folder and the log it was given
        // still exist.
        if (connection && capture())
            run(capture()->stop());
    }

    // The simulation store the container opens: one in the test's folder.
    virtual Corvak::SchwabServiceContext::LiveSimStoreOpener liveSimStore() {
        return [this]() -> tl::expected<std::shared_ptr<LiveSimKit::LiveSimRecordStore>, std::string> {
            LiveSimKit::LiveSimStoreOptions options;
            options.storeURL = folder.filePath(QStringLiteral("livesim.store")).toStdString();
            auto opened = LiveSimKit::LiveSimRecordStore::open(options);
            if (!opened) {
                return tl::unexpected(opened.error().description);
            }
            // Keeps a share of the store the container received, so a test can look into that same
            // store.
            openedStore = *opened;
            return *opened;
        };
    }

    Corvak::SchwabServiceContainer& container() { return connection->services(); }
    OptionsCaptureManager* capture() { return container().optionsCaptureManager(); }

    std::vector<OptionsDataKit::CaptureSession> sessions() {
        auto listed = capture()->sessionStore()->listSessions();
        EXPECT_TRUE(listed.has_value());
        // EXPECT_TRUE records a failure but does not leave the function, so a failed listing has
        // to return an empty list instead of being dereferenced.
        return listed ? *listed : std::vector<OptionsDataKit::CaptureSession>{};
    }

    // Signs a back-end user in and hands them to the container; the broker
    // session answers with `answer`.
    QUuid switchTo(const QString& email, Answer answer) {
        const auto id = signIn(*backendClient, email);
        // The broker's answer is put in place before the container learns of the user, because the
        // container may ask for a session from then on.
        schwab.sessionAnswers = {std::move(answer)};
        container().updateSupabaseClient(id);
        EXPECT_NE(container().authService(), nullptr);
        return id;
    }

    // The expiry is an hour after the test clock's present time, so advancing that clock ages the
    // token.
    Answer brokerSession() { return Answer::session(QStringLiteral("broker-token"), clock.now() + 3600s); }

    // Members are destroyed in reverse order, so the connection goes first, then the shared store,
    // the log and the folder. The connection holds a pointer to debugLog and files in the folder;
    // declaring it above them would leave it with dangling ones.
    Testing::TemporaryFolder folder;
    Corvak::DebugLogManager debugLog;
    std::shared_ptr<LiveSimKit::LiveSimRecordStore> openedStore;
    std::shared_ptr<Corvak::SchwabConnection> connection;
};

// The same, with a simulation store that will not open.
class SchwabServiceContainerWithoutSimulationTest : public SchwabServiceContainerTest {
public:
    Corvak::SchwabServiceContext::LiveSimStoreOpener liveSimStore() override {
        return [this]() -> tl::expected<std::shared_ptr<LiveSimKit::LiveSimRecordStore>, std::string> {
            // Counts the attempts, so a test can see whether the container tried to open the store
            // and how often.
            ++failedOpens;
            return tl::unexpected(std::string("The store file is damaged."));
        };
    }
    int failedOpens = 0;
};

} // namespace SchwabServiceContainerTesting
