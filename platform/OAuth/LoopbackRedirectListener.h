// The loopback redirect of a native app's OAuth sign-in (RFC 8252 section 7.3):
// a one-request HTTP listener on 127.0.0.1 that the system browser returns to
// with the authorization response in the query.
//
// Rules it keeps:
// - It binds the loopback address only (never every interface), on a port the
//   system picks unless one is given.
// - The first GET to its path (carrying the expected state, when one is set)
//   completes the wait with the full address; the browser gets a short page
//   saying it may close the tab. Other paths and other states get 404 and
//   leave the wait going; a request that is not HTTP, or larger than 16 KiB,
//   is dropped, and so is a connection that has not sent its whole request
//   head within requestHeadTimeout (10 seconds), so an idle or trickling
//   client cannot hold sockets open for the length of the sign-in.
// - The waiting sign-in resumes from the event loop, never inside a socket's
//   signal: it may then drop the listener, which is safe with deleteLater
//   (sockets are freed the same way).
// - The wait ends with the address, with `timeout` when the clock reaches the
//   deadline first, or with `cancelled` when the token is cancelled. A return
//   that came before the wait started is kept for it.
// - The address carries codes: nothing here logs it.
//
// Main thread (or any thread with an event loop, used from that thread only).
#pragma once

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/AsyncChannel.h"
#include "platform/Concurrency/CancellationToken.h"
#include "platform/OAuth/OAuthError.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>

#include <QCoro/QCoroTask>

class QTcpServer;
class QTcpSocket;

namespace OAuth {

class LoopbackRedirectListener : public QObject {
    Q_OBJECT
public:
    // `path` is the path the browser returns to ("/" by default).
    explicit LoopbackRedirectListener(QString path = QStringLiteral("/"), QObject* parent = nullptr);
    ~LoopbackRedirectListener() override;

    // Starts listening on 127.0.0.1; false (with errorString()) when it cannot.
    bool listen(quint16 port = 0);
    bool isListening() const;
    QString errorString() const;
    // "http://127.0.0.1:<port><path>".
    QUrl redirectUri() const;
    // The "state" a return must carry to count (RFC 6749 section 10.12);
    // empty accepts any.
    void setExpectedState(QString state) { m_expectedState = std::move(state); }
    // The page the return that counts gets (built from its full address) and
    // the page every other request gets; short pages of the listener's own
    // when not set.
    void setPages(std::function<QByteArray(const QUrl& redirect)> returnPage, QByteArray notFoundPage) {
        m_returnPage = std::move(returnPage);
        m_notFoundPage = std::move(notFoundPage);
    }

    QCoro::Task<OAuthResult<QUrl>> waitForRedirect(const Clock::TimeSource& clock, Clock::Duration timeout,
                                                   Concurrency::CancellationToken token = {});

    // Stops listening and drops connections still being read; answers already
    // given go on to the browser.
    void close();

    // How long a connection may take to send its request head.
    static constexpr std::chrono::milliseconds defaultRequestHeadTimeout{10'000};
    void setRequestHeadTimeout(std::chrono::milliseconds timeout) { m_requestHeadTimeout = timeout; }

private:
    void accept();
    void read(QTcpSocket* socket);
    void answer(QTcpSocket* socket, int status, const QByteArray& html);

    QString m_path;
    QString m_expectedState;
    std::function<QByteArray(const QUrl&)> m_returnPage;
    QByteArray m_notFoundPage;
    QTcpServer* m_server;
    Concurrency::AsyncChannel<QUrl> m_redirects;
    bool m_received = false;
    std::chrono::milliseconds m_requestHeadTimeout = defaultRequestHeadTimeout;
};

} // namespace OAuth
