/*
 * Runs a command queue for each streamer service, with at most one command per service awaiting
 * its answer. sendKeys queues a command, pump hands the next one to transmit, and watchAnswer
 * starts its timeout. handleResponse matches an answer to the waiting command by request id and
 * accepts, retries or refuses it, after which the next one can go. Delayed work carries the
 * command's serial and the socket generation, so it does nothing once either has changed. Queued
 * commands may be dropped when the socket is gone, because the next LOGIN subscribes the whole key
 * sets again.
 */
#include "Corvak/Schwab/StreamerConnection.h"

#include "Corvak/Schwab/StreamerConnectionParts.h"

#include "SchwabKit/StreamerRequests.h"
#include "SchwabKit/StreamerResponseCodes.h"
#include "platform/Concurrency/Sleep.h"

#include <QWebSocket>

#include <algorithm>

// The command channel of each service: one command on its way at a time,
// retries of transient failures, and what each answer means.

namespace Corvak {

using namespace StreamerDetail;
using Kind = StreamerConnectionState::Kind;
namespace LevelOne = SchwabKit::LevelOne;

void StreamerConnection::sendKeys(const QString& command, const QString& service, const QStringList& keys,
                                      const QString& fields, const QString& failurePrefix) {
    // Without connection data the command is dropped here, not queued.
    if (!m_connectionInfo) {
        return;
    }
    auto& channel = m_channels[service];
    // The broker's SUBS replaces the service's list: a SUBS still waiting in
    // the queue says less than this one and goes.
    if (command == QLatin1String("SUBS")) {
        std::erase_if(channel.queued, [](const Command& queued) { return queued.command == QLatin1String("SUBS"); });
        // The same list on its way already (the resubscription at LOGIN, just
        // before a caller's own SUBS) would tell the broker nothing new.
        const auto& sent = channel.inFlight;
        // The keys are compared as sets, so A, B on its way equals B, A here. The queue must be
        // empty as well: a waiting ADD or UNSUBS would change the list after the command in
        // flight, and this SUBS would then be needed to set it right.
        if (channel.queued.empty() && sent && sent->command == command && sent->fields == fields &&
            QSet<QString>(sent->keys.begin(), sent->keys.end()) == QSet<QString>(keys.begin(), keys.end())) {
            return;
        }
    }
    // A new command starts at attempt 1 without a request id, which transmit assigns. The serial
    // stays with the command through its resends and identifies it to the retry timer.
    channel.queued.push_back({service, command, keys, fields, failurePrefix, {}, 1, ++m_commandSerial});
    pump(service);
}

// Sends from the front of the queue until a command is in flight or none is left. A command that
// can't be sent while the socket is up is dropped and the next one tried, so one bad command
// doesn't block its service.
void StreamerConnection::pump(const QString& service) {
    auto found = m_channels.find(service);
    if (found != m_channels.end()) {
        auto& channel = found->second;
        while (!channel.inFlight && !channel.queued.empty()) {
            auto command = std::move(channel.queued.front());
            channel.queued.pop_front();
            // transmit writes the request id into the command, so it must run before the move;
            // watchAnswer then reads that id from inFlight.
            if (transmit(command)) {
                channel.inFlight = std::move(command);
                watchAnswer(service);
            } else if (!m_socket) {
                // Nothing goes without a socket; the next LOGIN subscribes the
                // key sets again.
                channel.queued.clear();
            }
        }
    }
    // Runs even when nothing was sent, because a queue that has just emptied can turn connected
    // into notStreaming.
    updateStreamingState();
}

// VIEW carries only fields, SUBS carries keys and fields, and the other commands carry only keys.
// False means that nothing is on its way; the callers then test m_socket to decide whether the
// rest of the queue is still worth trying.
bool StreamerConnection::transmit(Command& command) {
    std::vector<std::pair<std::string, std::string>> parameters;
    if (command.command != QLatin1String("VIEW")) {
        auto joined = SchwabKit::joinKeys(toStd(command.keys));
        if (!joined) {
            setState(StreamerConnectionState::error(command.failurePrefix + QString::fromStdString(joined.error())));
            return false;
        }
        parameters.emplace_back("keys", *joined);
    }
    if (command.command == QLatin1String("SUBS") || command.command == QLatin1String("VIEW")) {
        parameters.emplace_back("fields", command.fields.toStdString());
    }
    if (!m_socket) {
        // The state says why there is no connection; the key sets go out
        // after the next LOGIN, so this command is not lost.
        return false;
    }
    // Each sending gets its own id, so an answer to an earlier sending no longer matches the
    // command in flight.
    command.requestId = nextRequestId();
    const auto sent = sendRequest(command.service, command.command, parameters, command.requestId);
    if (!sent) {
        setState(StreamerConnectionState::error(command.failurePrefix + describe(sent.error())));
        return false;
    }
    return true;
}

// A timeout of zero or less turns the watch off, and the command then holds its channel until an
// answer comes or the connection ends.
void StreamerConnection::watchAnswer(const QString& service) {
    auto& channel = m_channels[service];
    if (!channel.inFlight || m_commandTimeout <= Clock::Duration::zero()) {
        return;
    }
    if (!channel.timeout) {
        channel.timeout = std::make_unique<Concurrency::TaskOwner>();
    }
    channel.timeout->start([self = QPointer(this), clock = m_clock, service, wait = m_commandTimeout,
                            serial = channel.inFlight->serial, requestId = channel.inFlight->requestId,
                            generation = m_socketGeneration](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const bool slept = co_await Concurrency::sleep(*clock, wait, token);
        static_cast<void>(slept);
        if (token.isCancelled() || !self) {
            co_return;
        }
        const auto found = self->m_channels.find(service);
        // The request id is tested because a resend keeps the serial but gets a new id. A timer
        // left from the first sending must not count as silence on the second.
        if (found != self->m_channels.end() && found->second.inFlight && found->second.inFlight->requestId == requestId) {
            self->commandUnanswered(service, serial, generation);
        }
    });
}

namespace {

// "the request to stream options", as a trader reads it.
QString requestText(const StreamerConnection::Command& command) {
    // A service without a plain name here keeps the broker's name, and commands other than UNSUBS
    // and VIEW read as a request to stream.
    QString what;
    if (command.service == QLatin1String(LevelOne::optionService)) {
        what = QStringLiteral("options");
    } else if (command.service == QLatin1String(LevelOne::equityService)) {
        what = QStringLiteral("stock quotes");
    } else {
        what = command.service;
    }
    if (command.command == QLatin1String("UNSUBS")) {
        return QStringLiteral("the request to stop streaming ") + what;
    }
    if (command.command == QLatin1String("VIEW")) {
        return QStringLiteral("the request to change the fields of ") + what;
    }
    return QStringLiteral("the request to stream ") + what;
}

} // namespace

// The first silence sends the command again, the second gives up the connection. With a timeout of
// 10 s and no answer at all, that is about 20 s after the first sending. The count stays with the
// command, so silences on either side of a transient failure add up.
void StreamerConnection::commandUnanswered(const QString& service, quint64 serial, int generation) {
    const auto found = m_channels.find(service);
    if (generation != m_socketGeneration || found == m_channels.end() || !found->second.inFlight ||
        found->second.inFlight->serial != serial) {
        return;
    }
    auto& channel = found->second;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(m_commandTimeout).count();
    if (channel.inFlight->unanswered == 0) {
        log(QStringLiteral("%1 %2 (ID: %3) got no answer within %4 s; sending it again")
                .arg(channel.inFlight->command, service, channel.inFlight->requestId)
                .arg(seconds),
            DebugLogEntry::LogLevel::warning);
        // Counted before resend, which copies the command out of the channel. Passing false keeps
        // the attempt number as it is, so silence doesn't use up the tries meant for transient
        // failures.
        ++channel.inFlight->unanswered;
        resend(service, false);
        return;
    }
    const auto text = QStringLiteral("Schwab didn't answer %1 within %2 s; reconnecting.")
                          .arg(requestText(*channel.inFlight))
                          .arg(seconds);
    // The hook gets a reference to the command inside the channel, so it is called before the
    // connection is dropped.
    if (m_hooks.unanswered) {
        m_hooks.unanswered(*channel.inFlight, text);
    }
    // A new session subscribes the whole key sets, the commands queued
    // behind this one included.
    dropConnection(text);
}

// The command stays in flight during the delay. That holds back the rest of the queue, so later
// commands can't overtake the one being retried.
void StreamerConnection::scheduleRetry(const QString& service) {
    auto& channel = m_channels[service];
    auto& command = *channel.inFlight;
    // With the id cleared, a second answer to the failed sending matches nothing and can't be
    // taken for the retry's answer.
    command.requestId.clear();
    if (channel.timeout) {
        channel.timeout->cancel();
    }
    const auto delay = retryDelay(command.attempt);
    if (!channel.retry) {
        channel.retry = std::make_unique<Concurrency::TaskOwner>();
    }
    channel.retry->start([self = QPointer(this), clock = m_clock, service, delay, serial = command.serial,
                          generation = m_socketGeneration](Concurrency::CancellationToken token) -> QCoro::Task<> {
        const bool slept = co_await Concurrency::sleep(*clock, delay, token);
        static_cast<void>(slept);
        if (token.isCancelled() || !self) {
            co_return;
        }
        self->retryCommand(service, serial, generation);
    });
}

// The session or the command may have changed during the delay. A different generation, an empty
// channel or another serial means that this retry no longer concerns the command in flight, and it
// does nothing.
void StreamerConnection::retryCommand(const QString& service, quint64 serial, int generation) {
    const auto found = m_channels.find(service);
    if (generation != m_socketGeneration || found == m_channels.end() || !found->second.inFlight ||
        found->second.inFlight->serial != serial) {
        return;
    }
    resend(service, true);
}

// Sends the command in flight again, ahead of everything queued. Both callers have checked that
// inFlight is set, which the dereference below relies on. counts says whether this sending uses up
// one of the tries.
void StreamerConnection::resend(const QString& service, bool counts) {
    auto& channel = m_channels[service];
    auto command = *channel.inFlight;
    channel.inFlight.reset();
    if (channel.timeout) {
        channel.timeout->cancel();
    }
    // A SUBS queued meanwhile carries the whole list, this one's included.
    const bool replaced = command.command == QLatin1String("SUBS") &&
                          std::any_of(channel.queued.begin(), channel.queued.end(),
                                      [](const Command& queued) { return queued.command == QLatin1String("SUBS"); });
    if (!replaced) {
        if (counts) {
            ++command.attempt;
        }
        if (transmit(command)) {
            channel.inFlight = std::move(command);
            watchAnswer(service);
        } else if (!m_socket) {
            channel.queued.clear();
        }
    }
    // If the command was replaced or couldn't be sent, the next queued one has to go now. If it is
    // in flight again, pump sends nothing and only updates the state.
    pump(service);
}

// The state is connected while either quote service has a command waiting or in flight, or the
// owner reports that the broker holds keys for it; otherwise it is notStreaming. Unless the state
// is already logged in nothing changes, so this call can't announce a connection by itself.
void StreamerConnection::updateStreamingState() {
    if (!m_state.isLoggedIn()) {
        return;
    }
    bool holds = false;
    for (const auto* service : {LevelOne::equityService, LevelOne::optionService}) {
        const auto name = QString::fromLatin1(service);
        const auto channel = m_channels.find(name);
        const bool pending = channel != m_channels.end() &&
                             (channel->second.inFlight.has_value() || !channel->second.queued.empty());
        holds = holds || pending || (m_hooks.brokerHolds && m_hooks.brokerHolds(name));
    }
    setState(StreamerConnectionState::of(holds ? Kind::connected : Kind::notStreaming));
}

// Takes LOGIN first, then codes that end the session, and last the answer to a service's command
// in flight. The order matters, as the later steps assume that neither of the earlier cases
// applies.
void StreamerConnection::handleResponse(const SchwabKit::StreamerResponse& response) {
    const auto msg = QString::fromStdString(response.content.msg);
    if (response.service == "ADMIN" && response.command == "LOGIN") {
        if (response.content.code == 0) {
            log(QStringLiteral("LOGIN successful - connected to stream"), DebugLogEntry::LogLevel::success);
            // Removes the longer wait that connectionTaken imposed, now that a login has
            // succeeded.
            m_reconnectFloor = Clock::Duration::zero();
            // A new session: the owner starts each quote again and
            // subscribes its key sets.
            if (m_hooks.loggedIn) {
                m_hooks.loggedIn();
            }
            // updateStreamingState acts only on a logged-in state, so that state is set first. The
            // hook has run by now, and the subscriptions it queued count as pending: with keys to
            // stream the state stays connected, without any it becomes notStreaming.
            setState(StreamerConnectionState::of(Kind::connected));
            updateStreamingState();
        } else {
            log(QStringLiteral("LOGIN failed (code %1): %2").arg(response.content.code).arg(msg),
                DebugLogEntry::LogLevel::error);
            // Code 12 means that the account's one connection is in use. connectionTaken closes,
            // sets its own message and schedules the next try, so the general failure path below
            // must not run as well.
            if (response.content.code == 12) {
                connectionTaken();
                return;
            }
            closeConnection();
            setState(StreamerConnectionState::error(QStringLiteral("LOGIN failed: ") + msg));
            scheduleReconnect();
        }
        return;
    }
    const auto code = response.content.code;
    const auto meaning = SchwabKit::streamerResponseCode(code);
    // Tested before the answer is matched to a command, because such a code ends the session even
    // when no command is waiting.
    if (meaning.severity == SchwabKit::StreamerCodeSeverity::severed) {
        sever(code, msg);
        return;
    }
    const auto service = QString::fromStdString(response.service);
    const auto found = m_channels.find(service);
    if (found == m_channels.end() || !found->second.inFlight ||
        found->second.inFlight->requestId != QString::fromStdString(response.requestid)) {
        // An answer to nothing on its way: LOGOUT's, or a late one.
        if (meaning.severity != SchwabKit::StreamerCodeSeverity::success) {
            log(QStringLiteral("%1 %2 answered code %3 (%4): %5")
                    .arg(service, QString::fromStdString(response.command))
                    .arg(code)
                    .arg(QString::fromStdString(meaning.meaning), msg),
                DebugLogEntry::LogLevel::warning);
        }
        return;
    }
    auto& channel = found->second;
    if (channel.timeout) {
        channel.timeout->cancel();
    }
    const auto reason = QStringLiteral("%1 (code %2)").arg(QString::fromStdString(meaning.meaning)).arg(code);
    switch (meaning.severity) {
    case SchwabKit::StreamerCodeSeverity::success: {
        // The command leaves the channel before the hook runs, so a hook that calls sendKeys finds
        // the channel free and not held by a command already answered.
        const auto command = std::move(*channel.inFlight);
        channel.inFlight.reset();
        if (m_hooks.accepted) {
            m_hooks.accepted(command);
        }
        break;
    }
    case SchwabKit::StreamerCodeSeverity::transient:
        // Attempts start at 1, so the limit counts sendings and not repeats. With a limit of 3,
        // failures of tries 1 and 2 are retried, and a failure of try 3 is handled as a refusal.
        if (channel.inFlight->attempt < maxCommandAttempts) {
            log(QStringLiteral("%1 %2 failed, %3: %4; trying again")
                    .arg(channel.inFlight->command, service, reason, msg),
                DebugLogEntry::LogLevel::warning);
            scheduleRetry(service);
            updateStreamingState();
            return;
        } else {
            const auto command = std::move(*channel.inFlight);
            channel.inFlight.reset();
            refuse(command, reason + QStringLiteral(", %1 tries").arg(maxCommandAttempts));
        }
        break;
    case SchwabKit::StreamerCodeSeverity::refused:
    // Severed answers have already returned above; the label keeps the switch complete.
    case SchwabKit::StreamerCodeSeverity::severed: {
        const auto command = std::move(*channel.inFlight);
        channel.inFlight.reset();
        refuse(command, reason);
        break;
    }
    }
    pump(service);
}

// The owner's hook returns the symbols that are now refused. With no hook or an empty set the
// queued commands stay as they are.
void StreamerConnection::refuse(const Command& command, const QString& reason) {
    const auto refused = m_hooks.refused ? m_hooks.refused(command, reason) : QSet<QString>();
    if (refused.isEmpty()) {
        return;
    }
    // Commands queued before this answer came carry the refused symbols too;
    // they go without them, so the broker is never asked to stream what the
    // key sets no longer hold.
    if (const auto channel = m_channels.find(command.service); channel != m_channels.end()) {
        auto& queued = channel->second.queued;
        for (auto& waiting : queued) {
            // UNSUBS keeps its keys, since it asks for nothing new. With X refused, a waiting ADD
            // of X, Y becomes an ADD of Y, and an ADD of X alone is removed below.
            if (waiting.command == QLatin1String("SUBS") || waiting.command == QLatin1String("ADD")) {
                waiting.keys.removeIf([&](const QString& key) { return refused.contains(key); });
            }
        }
        // A command left without keys has nothing to ask for. VIEW is exempt because transmit
        // sends only its fields, so an empty key list is normal for it.
        std::erase_if(queued, [](const Command& waiting) {
            return waiting.keys.isEmpty() && waiting.command != QLatin1String("VIEW");
        });
    }
}

// Handles an account whose one connection another program holds. It schedules a new try without
// asking whether anything is wanted, unlike the other endings in sever, and the floor set here
// lasts until a LOGIN succeeds.
void StreamerConnection::connectionTaken() {
    closeConnection();
    m_reconnectFloor = m_busyBackoff;
    // The cast drops fractions of a minute: 90 s reads as "every minute" and 150 s as "every 2
    // minutes".
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(m_busyBackoff).count();
    const auto every = minutes <= 1 ? QStringLiteral("every minute") : QStringLiteral("every %1 minutes").arg(minutes);
    setState(StreamerConnectionState::error(
        QStringLiteral("Another program is streaming from this Schwab account, and Schwab allows one connection at a "
                       "time. Close it to stream here; trying again %1.")
            .arg(every)));
    scheduleReconnect();
}

// Ends the session for a code after which the broker serves no further commands. Code 12 leaves
// early through connectionTaken, which does its own closing and scheduling; the other codes close
// here and connect again only if the owner has something to stream. Without a wanted hook there is
// no reconnect.
void StreamerConnection::sever(std::int64_t code, const QString& msg) {
    QString text;
    switch (code) {
    case 12:
        log(QStringLiteral("Max connections reached: ") + msg, DebugLogEntry::LogLevel::error);
        connectionTaken();
        return;
    case 3:
        log(QStringLiteral("Login denied: ") + msg, DebugLogEntry::LogLevel::error);
        text = QStringLiteral("Login denied: ") + msg;
        break;
    default:
        log(QStringLiteral("Streaming stopped by Schwab (code %1): %2").arg(code).arg(msg), DebugLogEntry::LogLevel::error);
        text = QStringLiteral("Streaming stopped by Schwab: ") + msg;
        break;
    }
    closeConnection();
    setState(StreamerConnectionState::error(text));
    // With nothing to stream there is nothing to come back for; the next
    // subscription connects again.
    if (m_hooks.wanted && m_hooks.wanted()) {
        scheduleReconnect();
    }
}

} // namespace Corvak
