/*
 * Lets one launch own a lock and a local socket, and lets later launches send it their links over
 * that socket. claim() has to succeed before listen() will; a launch without the lock can use
 * handOver() instead. On the listening side accept() wires up each connection, and read() parses
 * its message, answers it and emits linksReceived. Both sides depend on the same socket path: the
 * lock file name is derived from it, and with an empty path claim(), listen() and handOver() all
 * fail.
 */
#include "Corvak/Routing/SingleInstance.h"

#include "Corvak/Routing/UrlRouter.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace Corvak {

namespace {

constexpr auto socketName = "corvak-instance";

// lstat does not follow a symbolic link, so a link to a private folder is refused, as is a missing
// folder. The mask rejects rights for group or others: 0700 passes, 0750 leaves 050 and fails.
bool isOwnedPrivateFolder(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return false;
    }
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

bool isCorvakLink(const QUrl& url) {
    return url.isValid() && url.scheme() == QLatin1String("corvak");
}

} // namespace

QString SingleInstance::serverPathIn(const QString& runtimeFolder, const QString& temporaryFolder,
                                     const QString& dataFolder) {
    const auto socketIn = [](const QString& folder) { return QDir(folder).filePath(QString::fromLatin1(socketName)); };
    if (!runtimeFolder.isEmpty() && isOwnedPrivateFolder(runtimeFolder)) {
        return socketIn(runtimeFolder);
    }
    if (!temporaryFolder.isEmpty()) {
        const auto folder = QDir(temporaryFolder).filePath(QStringLiteral("corvak-%1").arg(::getuid()));
        // Made owner-only when missing; one that was there first (anyone may
        // make a folder in the temporary directory) counts only when it is
        // this user's private folder.
        ::mkdir(QFile::encodeName(folder).constData(), 0700);
        if (isOwnedPrivateFolder(folder)) {
            return socketIn(folder);
        }
    }
    if (!dataFolder.isEmpty() && isOwnedPrivateFolder(dataFolder)) {
        return socketIn(dataFolder);
    }
    return {};
}

QString SingleInstance::defaultServerPath(const QString& dataFolder) {
    return serverPathIn(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath(), dataFolder);
}

SingleInstance::SingleInstance(QString serverPath, QObject* parent)
    : QObject(parent), m_serverPath(std::move(serverPath)) {}

SingleInstance::~SingleInstance() {
    if (m_server) {
        // m_lock is destroyed only after this body, so the socket file goes while the lock member
        // still exists.
        m_server->close(); // removes the socket file
    }
}

QList<QUrl> SingleInstance::linksFromArguments(const QStringList& arguments) {
    QList<QUrl> links;
    for (const auto& argument : arguments) {
        const QUrl url(argument, QUrl::StrictMode);
        // The size is counted in UTF-8 bytes, not characters. The program name and ordinary
        // options fail the scheme test; links after the 32nd are dropped silently.
        if (isCorvakLink(url) && argument.toUtf8().size() <= maxLinkBytes && links.size() < maxLinks) {
            links << url;
        }
    }
    return links;
}

QString SingleInstance::lockPath() const {
    return m_serverPath + QStringLiteral(".lock");
}

bool SingleInstance::claim() {
    if (m_lock.isHeld()) {
        return true;
    }
    if (m_serverPath.isEmpty()) {
        m_error = QStringLiteral("No private folder for the instance socket could be made.");
        return false;
    }
    const auto error = m_lock.tryLock(QFile::encodeName(lockPath()).toStdString());
    if (!error) {
        return true;
    }
    m_error = PrivateFiles::ExclusiveLock::heldElsewhere(error)
                  ? QStringLiteral("Another Corvak holds %1.").arg(lockPath())
                  : QStringLiteral("The instance lock %1 cannot be taken: %2")
                        .arg(lockPath(), QString::fromStdString(error.message()));
    return false;
}

bool SingleInstance::isClaimed() const {
    return m_lock.isHeld();
}

std::optional<long> SingleInstance::holderProcessId() const {
    if (m_serverPath.isEmpty()) {
        return std::nullopt;
    }
    return PrivateFiles::ExclusiveLock::holderProcessId(QFile::encodeName(lockPath()).toStdString());
}

bool SingleInstance::handOver(const QList<QUrl>& links, std::chrono::milliseconds timeout) {
    if (m_serverPath.isEmpty()) {
        return false;
    }
    // One deadline covers connecting, writing and waiting for the answer, so a slow step leaves
    // less time for the next.
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    // The instance may hold the lock but not listen yet: it is starting.
    for (;;) {
        socket.connectToServer(m_serverPath);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            break;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        socket.abort();
        // Connecting to a missing socket fails at once instead of using up the wait, so the pause
        // keeps the loop from spinning; 3 seconds allow about 60 tries at most.
        QThread::msleep(50);
    }
    const auto wait = [&] { return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)); };
    QByteArray message;
    for (const auto& link : links) {
        message += link.toString(QUrl::FullyEncoded).toUtf8() + '\n';
    }
    // The empty line ends the message: links "a" and "b" go out as "a\nb\n\n", no links as a
    // single "\n".
    message += '\n';
    socket.write(message);
    if (!socket.waitForBytesWritten(wait())) {
        return false;
    }
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(wait())) {
            return false;
        }
    }
    return socket.readLine() == "ok\n";
}

bool SingleInstance::listen() {
    if (m_serverPath.isEmpty()) {
        m_error = QStringLiteral("No private folder for the instance socket could be made.");
        return false;
    }
    if (!m_lock.isHeld()) {
        m_error = QStringLiteral("This launch is not the instance: it does not hold %1.").arg(lockPath());
        return false;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverPath)) {
        // This launch holds the lock, so no other instance runs: the file is
        // left over from one that ended without removing it.
        if (m_server->serverError() == QAbstractSocket::AddressInUseError && QLocalServer::removeServer(m_serverPath)) {
            m_server->listen(m_serverPath);
        }
    }
    if (!m_server->isListening()) {
        m_error = m_server->errorString();
        delete m_server;
        // Clearing the pointer keeps isListening() and the destructor off the deleted server, and
        // lets listen() be tried again.
        m_server = nullptr;
        return false;
    }
    ::chmod(QFile::encodeName(m_server->fullServerName()).constData(), 0600);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

bool SingleInstance::isListening() const {
    return m_server && m_server->isListening();
}

void SingleInstance::accept() {
    while (auto* socket = m_server->nextPendingConnection()) {
        // One byte above the limit lets read() tell an oversized message from one that just fills
        // it.
        socket->setReadBufferSize(maxMessageBytes + 1);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Data may have arrived before readyRead was connected, and no further signal need come
        // for it.
        read(socket);
    }
}

void SingleInstance::read(QLocalSocket* socket) {
    // readyRead can fire again after the message is handled; the mark keeps a connection to one
    // answer and one signal.
    if (socket->property("corvakDone").toBool()) {
        return;
    }
    // Peeking leaves an unfinished message in the buffer, so the next readyRead sees it again from
    // its start. An empty hand-over is one "\n" and has no "\n\n" to find, so it is recognised by
    // its first byte.
    const auto buffered = socket->peek(maxMessageBytes + 1);
    const auto end = buffered.indexOf("\n\n");
    const bool emptyMessage = buffered.startsWith('\n');
    if (end < 0 && !emptyMessage) {
        if (buffered.size() > maxMessageBytes) {
            socket->abort(); // too large: not a hand-over
        }
        return;
    }
    socket->setProperty("corvakDone", true);
    const auto body = emptyMessage ? QByteArray() : buffered.left(end);
    socket->read(emptyMessage ? 1 : end + 2);

    QList<QUrl> links;
    for (const auto& line : body.split('\n')) {
        if (line.isEmpty() || line.size() > maxLinkBytes || links.size() >= maxLinks) {
            continue;
        }
        const QUrl url(QString::fromUtf8(line), QUrl::StrictMode);
        if (isCorvakLink(url)) {
            links << url;
        }
    }
    // The answer goes out before the links are emitted, so the waiting launch is not held up by
    // the receivers. It confirms that the message was taken, even if its links were dropped.
    socket->write("ok\n");
    socket->flush();
    socket->disconnectFromServer();
    for (const auto& link : links) {
        // Standard output, not the in-app log: a diagnostic of the hand-over.
        qInfo("[SingleInstance] Received %s", qPrintable(UrlRouter::redactedForLog(link)));
    }
    emit linksReceived(links);
}

} // namespace Corvak

#include "moc_SingleInstance.cpp"
