/*
 * Accepts the browser's return over a small slice of HTTP and hands its address to a coroutine. An
 * accepted socket is a child of the listener while read() gathers its request head; answer() then
 * cuts it loose to finish alone. The one request that counts sets m_received and is pushed into
 * m_redirects. waitForRedirect() races that channel against the clock through two helper
 * coroutines. listen() has to succeed before redirectUri() carries a usable port or a wait can
 * start.
 */
#include "platform/OAuth/LoopbackRedirectListener.h"

#include "platform/Concurrency/CancellationSource.h"
#include "platform/Concurrency/Sleep.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

namespace OAuth {

namespace {

constexpr qint64 maximumRequestSize = 16 * 1024;
constexpr std::chrono::seconds answerGracePeriod{10};

const QByteArray closePage = QByteArrayLiteral(
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Corvak</title></head>"
    "<body style=\"font-family: sans-serif; text-align: center; margin-top: 4em\">"
    "<h2>You are signed in.</h2><p>You can close this tab and return to Corvak.</p></body></html>");

const QByteArray notFoundPage = QByteArrayLiteral("<!DOCTYPE html><html><body>Not found</body></html>");

enum WaitEnd { redirected = 0, timedOut = 1, closed = 2 };

// Waits for the deadline and, unless cancelled first, reports the time-out.
QCoro::Task<> timeoutAfter(const Clock::TimeSource* clock, Clock::Duration timeout, Concurrency::CancellationToken token,
                           std::shared_ptr<Concurrency::AsyncChannel<int>> ends) {
    const bool reached = co_await Concurrency::sleep(*clock, timeout, token);
    if (reached) {
        ends->push(timedOut);
    }
}

// Waits for the redirect; reports it, or the listener going away.
QCoro::Task<> forwardRedirect(Concurrency::AsyncChannel<QUrl>* redirects, Concurrency::CancellationToken token,
                              std::shared_ptr<std::optional<QUrl>> received,
                              std::shared_ptr<Concurrency::AsyncChannel<int>> ends) {
    auto url = co_await redirects->next(token);
    if (url) {
        *received = std::move(*url);
        // The address is stored before this push, because the waiter may look at it as soon as it
        // wakes.
        ends->push(redirected);
    } else if (!token.isCancelled()) {
        // No address and a live token means close() cancelled the channel; a cancelled token is
        // just the wait ending and needs no report.
        ends->push(closed);
    }
}

} // namespace

LoopbackRedirectListener::LoopbackRedirectListener(QString path, QObject* parent)
    : QObject(parent), m_path(path.isEmpty() ? QStringLiteral("/") : std::move(path)), m_server(new QTcpServer(this)) {
    // read() compares this with the path of a request target, which starts with a slash:
    // "callback" becomes "/callback".
    if (!m_path.startsWith(u'/')) {
        m_path.prepend(u'/');
    }
    connect(m_server, &QTcpServer::newConnection, this, &LoopbackRedirectListener::accept);
}

LoopbackRedirectListener::~LoopbackRedirectListener() = default;

bool LoopbackRedirectListener::listen(quint16 port) {
    // An already listening server counts as success and keeps its port, whatever port is asked for
    // now.
    return m_server->isListening() || m_server->listen(QHostAddress::LocalHost, port);
}

bool LoopbackRedirectListener::isListening() const {
    return m_server->isListening();
}

QString LoopbackRedirectListener::errorString() const {
    return m_server->errorString();
}

QUrl LoopbackRedirectListener::redirectUri() const {
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_server->serverPort());
    url.setPath(m_path);
    return url;
}

void LoopbackRedirectListener::close() {
    m_server->close();
    // Wakes a pending wait, which then ends with listenerFailed.
    m_redirects.cancel();
    // Answered sockets are not found here, as answer() has taken their parent away. deleteLater
    // keeps the listed pointers valid while the loop runs.
    for (auto* socket : findChildren<QTcpSocket*>()) {
        socket->abort();
        socket->deleteLater();
    }
}

void LoopbackRedirectListener::accept() {
    while (auto* socket = m_server->nextPendingConnection()) {
        // The server owns a new socket at first; the new parent marks it as still being read,
        // which close() and the timer below rely on.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A connection still owned here when the time is up has not sent a
        // whole request head (an answered one belongs to no listener).
        QTimer::singleShot(m_requestHeadTimeout, socket, [this, socket] {
            // Only the pointer is compared, since an answered socket, and this timer with it, can
            // outlive the listener.
            if (socket->parent() == this) {
                socket->abort();
                socket->deleteLater();
            }
        });
    }
}

void LoopbackRedirectListener::read(QTcpSocket* socket) {
    // Checked before the new bytes are read: with 16000 held, 400 more make 16400, over the limit
    // of 16384, and the connection is dropped.
    if (socket->bytesAvailable() + socket->property("received").toLongLong() > maximumRequestSize) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // A head may arrive in pieces, so each connection keeps its bytes in a property of its own
    // socket.
    auto buffered = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", buffered);
    socket->setProperty("received", static_cast<qlonglong>(buffered.size()));
    const auto headerEnd = buffered.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        return;
    }
    // "GET /callback?code=c1 HTTP/1.1" splits into three parts; another count is dropped without
    // an answer.
    const auto requestLine = buffered.left(buffered.indexOf("\r\n")).split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    const QByteArray& method = requestLine[0];
    const QUrl target = QUrl(QString::fromLatin1(requestLine[1]), QUrl::StrictMode);
    const bool stateMatches =
        m_expectedState.isEmpty() ||
        QUrlQuery(target).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) == m_expectedState;
    // m_received turns even a matching second return away, so a wait sees one address at most.
    if (method != "GET" || !target.isValid() || target.path() != m_path || !stateMatches || m_received) {
        answer(socket, 404, m_notFoundPage.isEmpty() ? notFoundPage : m_notFoundPage);
        return;
    }
    m_received = true;
    QUrl full = redirectUri();
    // The query stays percent-encoded, so a %2B in a code is still %2B for whoever parses the
    // address.
    full.setQuery(target.query(QUrl::FullyEncoded), QUrl::StrictMode);
    answer(socket, 200, m_returnPage ? m_returnPage(full) : closePage);
    // Queued: the waiting sign-in may end and drop this listener, which must
    // not happen inside this socket's readyRead.
    QMetaObject::invokeMethod(this, [this, full] { m_redirects.push(full); }, Qt::QueuedConnection);
}

void LoopbackRedirectListener::answer(QTcpSocket* socket, int status, const QByteArray& html) {
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found") + "\r\n";
    response += "Content-Type: text/html; charset=utf-8\r\n";
    response += "Cache-Control: no-store\r\n";
    response += "Connection: close\r\n";
    response += "Content-Length: " + QByteArray::number(html.size()) + "\r\n\r\n";
    response += html;
    // The answer finishes on its own: the sign-in may end, and close and drop
    // this listener, before the browser has read it. The socket then frees
    // itself once closed, or after a grace period if the peer never reads.
    socket->disconnect(this);
    socket->setParent(nullptr);
    QTimer::singleShot(answerGracePeriod, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->write(response);
    // Closes only after the pending bytes are written, so the page is not cut short.
    socket->disconnectFromHost();
}

QCoro::Task<OAuthResult<QUrl>> LoopbackRedirectListener::waitForRedirect(const Clock::TimeSource& clock,
                                                                         Clock::Duration timeout,
                                                                         Concurrency::CancellationToken token) {
    if (!m_server->isListening()) {
        co_return tl::unexpected(OAuthError::make(OAuthError::Kind::listenerFailed,
                                                  QStringLiteral("The sign-in listener is not running.")));
    }
    // One channel carries whichever comes first: the redirect, the deadline or
    // the listener going away. Both helpers stop when the wait ends.
    Concurrency::CancellationSource done(token);
    auto ends = std::make_shared<Concurrency::AsyncChannel<int>>();
    auto received = std::make_shared<std::optional<QUrl>>();
    // QCoro tasks start at the call, so both helpers run from here and a return already in the
    // channel is found at once.
    auto timer = timeoutAfter(&clock, timeout, done.token(), ends);
    auto forward = forwardRedirect(&m_redirects, done.token(), received, ends);
    const auto end = co_await ends->next(token);
    done.cancel();
    // Both helpers must have finished before this coroutine returns: they hold bare pointers to
    // the clock and to m_redirects.
    co_await timer;
    co_await forward;
    // Looked at first, so a return that arrives together with the deadline or a cancellation still
    // wins.
    if (*received) {
        co_return **received;
    }
    // Nothing cancels the ends channel itself, so an empty result means the caller's token was
    // cancelled.
    if (!end) {
        co_return tl::unexpected(OAuthError::make(OAuthError::Kind::cancelled, QStringLiteral("The sign-in was cancelled.")));
    }
    if (*end == closed) {
        co_return tl::unexpected(OAuthError::make(OAuthError::Kind::listenerFailed,
                                                  QStringLiteral("The sign-in listener closed before the browser returned.")));
    }
    co_return tl::unexpected(OAuthError::make(OAuthError::Kind::timeout,
                                              QStringLiteral("The browser did not return to Corvak in time. Please try again.")));
}

} // namespace OAuth

#include "moc_LoopbackRedirectListener.cpp"
