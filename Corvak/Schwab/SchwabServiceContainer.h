// The composition root of the trading side: every broker service is built
// here, once for each signed-in back-end user, and the screens reach them
// through the Schwab connection that owns the container.
//
// What it builds for a user, in order: the sign-in service (the one token
// source of everything that calls the broker), the market-data and trader
// clients on its token, the user preferences (with the cached streamer
// info), the option chains, the accounts, the candle source, the
// mean-reversion market data with its token adapter, and last the streaming
// service, which takes its token from the sign-in service and its connection
// info from the preferences. The automatic quote capture and the option
// picker engine are built once and outlive users.
//
// Built once as well, when the shared "livesim" session store opens: the
// simulation stack over that store (the event recorder in batches of 50, the
// replay of stored sessions, the built-in presets, and the simulation
// service with breakout acceptance then mean reversion, a simulated broker
// per execution model, the live market data of the current user's market
// data and stream, built with the first preset's configuration, and option
// quotes from the current user's chains). A store that does not open leaves
// the four simulation services absent and everything else as it is.
//
// The container also installs the broker clients' response log: a client
// built with response logging hands each response here, and the in-app log
// gets "[<operation id>] <status> — <body>" (the body's first 1000
// characters and "... [truncated]" when longer) at debug level, category
// "SchwabAPI". The application's clients log no responses.
//
// It reacts to two outside events:
// - a change of the back-end user (updateSupabaseClient): the leaving user's
//   services are reset and dropped (the sign-in in progress ends, the stream
//   closes, the cached streamer info goes with the preferences) and capture
//   stops; the new user's services are made and their sign-in is checked.
//   The same user again changes nothing.
// - a change of the broker connection (handleConnectionState): "connected"
//   resumes a stream that waits for the sign-in or gave up (its remembered
//   symbols come back after the LOGIN) and starts capture, with the capture's
//   own symbol and policy, when it is idle or failed; a capture that is
//   starting or running is left alone. Any other state changes nothing here.
//   The container follows its own sign-in service and calls this each time
//   the sign-in becomes connected.
//
// Main thread.
#pragma once

#include "Corvak/LiveSimulation/LiveSimPresetStore.h"
#include "options-expression/OptionPickerEngine.h"
#include "platform/AppInfo/PropertyList.h"
#include "platform/Clock/TimeSource.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <tl/expected.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QNetworkAccessManager;

namespace Backend {
class BackendClient;
}
namespace MeanReversionCore {
class SchwabMarketDataService;
class SchwabTokenProvider;
}
namespace OpenAPIRuntime {
class ClientTransport;
}
namespace SchwabKit {
class SchwabConnectionState;
}
namespace LiveSimKit {
class LiveSimRecordStore;
class LiveSimRecorder;
class LiveSimReplayService;
class LiveSimService;
}

namespace Corvak {

class DebugLogManager;
class HistoricalMarketData;
class OptionsCaptureManager;
class ReconnectReminderCenter;
class SchwabAccountService;
class SchwabAuthService;
class SchwabOptionChainService;
class SchwabStreamingService;
class SchwabUserPreferencesService;

// What the services of every user share; it outlives the container.
struct SchwabServiceContext {
    AppInfo::PropertyList list;
    QPointer<Backend::BackendClient> client;
    const Clock::TimeSource* clock = nullptr;
    QString apiOrigin;
    QNetworkAccessManager* network = nullptr;
    std::shared_ptr<OpenAPIRuntime::ClientTransport> transport;
    ReconnectReminderCenter* reminders = nullptr;
    using LiveSimStoreOpener =
        std::function<tl::expected<std::shared_ptr<LiveSimKit::LiveSimRecordStore>, std::string>()>;

    // Opens the shared simulation session store; without it, or when it
    // fails, there is no simulation stack.
    LiveSimStoreOpener liveSimStore;
    // Where the simulation's preset bundles are read; the built-in presets
    // alone when none.
    LiveSimPresetStore::BundleLocations presetBundles;
    // Where response log lines go; the shared log when null.
    DebugLogManager* debugLog = nullptr;
};

// The in-app log line of one broker response: "[<operation id>] <status> — "
// and the body, whose first 1000 characters are kept, followed by
// "... [truncated]", when it is longer.
QString schwabResponseLogMessage(std::string_view operationId, int status, std::string_view body);

class SchwabServiceContainer final : public QObject {
    Q_OBJECT
public:
    // The capture manager may be null (no capture database).
    SchwabServiceContainer(SchwabServiceContext context, std::unique_ptr<OptionsCaptureManager> capture,
                           QObject* parent = nullptr);
    ~SchwabServiceContainer() override;

    // The signed-in back-end user, or none after sign-out.
    void updateSupabaseClient(std::optional<QUuid> userID);
    std::optional<QUuid> currentUserID() const { return m_userID; }

    // "connected": resume the stream and start an idle or failed capture.
    QCoro::Task<> handleConnectionState(SchwabKit::SchwabConnectionState state);
    bool isSchwabConnected() const;

    // The current user's services; null while no back-end user is signed in.
    SchwabAuthService* authService() const;
    SchwabUserPreferencesService* preferencesService() const;
    std::shared_ptr<SchwabOptionChainService> optionChainService() const;
    SchwabAccountService* accountService() const;
    SchwabStreamingService* streamingService() const;
    std::shared_ptr<HistoricalMarketData> historicalData() const;
    std::shared_ptr<MeanReversionCore::SchwabTokenProvider> meanReversionTokens() const;
    std::shared_ptr<MeanReversionCore::SchwabMarketDataService> meanReversionMarketData() const;
    // The automatic quote capture; null without a capture database.
    OptionsCaptureManager* optionsCaptureManager() const { return m_capture.get(); }
    // The contract picker; it holds no state, so one serves every screen.
    const OptionsExpressionKit::OptionPickerEngine& engine() const { return m_engine; }

    // The simulation stack; all null when the session store did not open.
    std::shared_ptr<LiveSimKit::LiveSimRecordStore> liveSimSessionStore() const;
    std::shared_ptr<LiveSimKit::LiveSimRecorder> liveSimRecorder() const;
    std::shared_ptr<LiveSimKit::LiveSimReplayService> liveSimReplayService() const;
    std::shared_ptr<LiveSimKit::LiveSimService> liveSimService() const;

signals:
    // The services were made or dropped.
    void servicesChanged();

private:
    struct Services;
    struct Simulation;

    void installResponseLog();
    void makeSimulation();
    void dropServices();
    void makeServices();
    void followConnection(SchwabAuthService& auth);

    SchwabServiceContext m_context;
    std::optional<QUuid> m_userID;
    OptionsExpressionKit::OptionPickerEngine m_engine;
    std::unique_ptr<OptionsCaptureManager> m_capture;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<Simulation> m_simulation;
};

} // namespace Corvak
