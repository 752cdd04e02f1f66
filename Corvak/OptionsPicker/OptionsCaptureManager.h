// Records the streamed quotes of one underlying and of a bounded set of its
// contracts into the capture database, without a break, while the broker is
// connected.
//
// - Selection: at start and then every refresh interval (900 s) a
//   near-the-money chain of the capture symbol is loaded and the contracts the
//   capture policy admits are chosen (selectCaptureContracts), recorded in the
//   current capture session and subscribed on the streamer.
// - Sampling: two recorders sample the streamer's latest values every 5 s:
//   the underlying's quote, and one quote for each streamed contract of the
//   chosen set.
//
// The state tells the truth about recording: "running" only while the latest
// selection chose contracts and the recorders sample them; otherwise an error
// says why nothing is recorded (no broker sign-in, no chain service, a failed
// chain request, or no contract inside the policy). A later selection that
// chooses contracts returns it to "running". Starting again from an error
// ends the earlier capture session first, so no session is left open.
//
// The broker services belong to the signed-in user and change with them
// (setServices); the database, its stores and the recorders live as long as
// the manager. Nothing here throws. Main thread.
#pragma once

#include "Corvak/OptionsPicker/CaptureContractSelection.h"

#include "options-data/CapturePolicy.h"
#include "options-data/OptionContractKey.h"
#include "options-data/SQLiteDatabaseError.h"
#include "platform/Clock/TimeSource.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

#include <tl/expected.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>

namespace OptionsDataKit {
class CaptureSessionStore;
class OptionsQuoteRecorder;
class SQLiteDatabase;
class UnderlyingRecorder;
}

namespace Corvak {

class SchwabAuthService;
class SchwabOptionChainService;
class SchwabStreamingService;

class OptionsCaptureManager final : public QObject {
    Q_OBJECT
public:
    struct State {
        enum class Kind { idle, starting, running, error };
        Kind kind = Kind::idle;
        // The reason of an error; empty otherwise.
        QString message;

        static State idle() { return {}; }
        static State starting() { return {Kind::starting, {}}; }
        static State running() { return {Kind::running, {}}; }
        static State error(QString message) { return {Kind::error, std::move(message)}; }

        bool operator==(const State&) const = default;
    };

    struct Options {
        // The capture database; OptionsDataPaths::databaseURL() in the app.
        std::filesystem::path databasePath;
        // The system clock when none; must outlive the manager.
        const Clock::TimeSource* clock = nullptr;
        // Stored with each capture session.
        std::string appVersion;
        std::string build;
        std::chrono::milliseconds refreshInterval = std::chrono::seconds(900);
    };

    static constexpr const char* sessionNotes = "Auto capture";

    // Opens and migrates the database; its error when that fails.
    static tl::expected<std::unique_ptr<OptionsCaptureManager>, OptionsDataKit::SQLiteDatabaseError> make(Options options);

    ~OptionsCaptureManager() override;

    // The signed-in user's broker services; any may be null (signed out).
    void setServices(SchwabStreamingService* streaming, std::shared_ptr<SchwabOptionChainService> optionChains,
                     SchwabAuthService* auth);

    const State& state() const { return m_state; }
    const QString& captureSymbol() const { return m_captureSymbol; }
    const OptionsDataKit::CapturePolicy& capturePolicy() const { return m_capturePolicy; }
    const std::unordered_set<OptionsDataKit::OptionContractKey>& capturedContracts() const {
        return m_capturedContracts;
    }
    // The streamer keys of the captured contracts.
    const QSet<QString>& capturedSymbols() const { return m_capturedSymbols; }
    bool isSampling() const;

    // Does nothing while running. The symbol is upper-cased; the policy
    // governs selection and is stored with the session (the sampling interval
    // stays the one the recorders were made with).
    QCoro::Task<> start(QString symbol, OptionsDataKit::CapturePolicy policy);
    // Ends the refresh loop, the sampling and the session; idle afterwards.
    // The chosen contracts and their subscriptions stay.
    QCoro::Task<> stop();

    // The capture's own database, shared with its export, and its file.
    std::shared_ptr<OptionsDataKit::SQLiteDatabase> database() const { return m_database; }
    const std::filesystem::path& databasePath() const { return m_options.databasePath; }
    const Clock::TimeSource& clock() const { return *m_clock; }
    std::shared_ptr<OptionsDataKit::CaptureSessionStore> sessionStore() const { return m_sessionStore; }

signals:
    void stateChanged();

private:
    OptionsCaptureManager(Options options, std::shared_ptr<OptionsDataKit::SQLiteDatabase> database);

    void setState(State state);
    // One selection; the state it leaves says whether contracts are recorded.
    QCoro::Task<> refreshCapturedContracts();
    QCoro::Task<> endSession();

    Options m_options;
    const Clock::TimeSource* m_clock;
    std::shared_ptr<OptionsDataKit::SQLiteDatabase> m_database;
    std::shared_ptr<OptionsDataKit::CaptureSessionStore> m_sessionStore;
    std::unique_ptr<OptionsDataKit::UnderlyingRecorder> m_underlyingRecorder;
    std::unique_ptr<OptionsDataKit::OptionsQuoteRecorder> m_optionsRecorder;
    QPointer<SchwabStreamingService> m_streaming;
    std::shared_ptr<SchwabOptionChainService> m_optionChains;
    QPointer<SchwabAuthService> m_auth;
    State m_state;
    QString m_captureSymbol = QStringLiteral("SPY");
    OptionsDataKit::CapturePolicy m_capturePolicy;
    std::unordered_set<OptionsDataKit::OptionContractKey> m_capturedContracts;
    QSet<QString> m_capturedSymbols;
    bool m_sessionOpen = false;
    // Counts runs: a selection that finishes after a stop or a new start
    // changes nothing.
    int m_generation = 0;
    QTimer m_refreshTimer;
};

} // namespace Corvak
