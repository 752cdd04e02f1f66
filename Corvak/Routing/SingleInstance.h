// Keeps one running Corvak per user. The first launch listens on a local socket
// that only the user can open; a later launch connects, hands over the "corvak"
// links it was started with (an empty hand-over asks the first to come forward)
// and exits. This is how a link opened in the browser reaches the running app:
// the desktop entry starts `corvak <url>`, and that launch passes the URL on.
//
// Rules it keeps:
// - The socket lives in the user's runtime folder ($XDG_RUNTIME_DIR, private to
//   the user), or else in "corvak-<uid>" of the temporary directory, created
//   with owner-only rights and refused when it is not the user's private
//   folder (anyone may make it there first), or else in the user's own data
//   folder, where the stores live. The socket itself is created readable and
//   writable by the user alone. Only when none of the three is the user's
//   private folder is there no instance, and every launch runs.
// - The instance holds a lock file beside the socket ("corvak-instance.lock")
//   for its whole life. The kernel holds that lock, so it ends with the
//   process however the process ends. A launch that cannot take it is not the
//   instance: it hands its links over or exits, and never removes the socket
//   or listens itself, however long the instance takes to answer (a paused or
//   busy instance is still running, and two instances would undo each other's
//   settings). A socket file is removed only by the holder of the lock: then
//   it can only be left over from an instance that has ended.
// - The listening side accepts only what a peer may send: at most 32 links of
//   the "corvak" scheme, each at most 4 KiB, in one message of at most 64 KiB;
//   anything else is dropped. Links are never logged with their query.
//
// Wire format: each link as one UTF-8 line, then an empty line; the listener
// answers "ok\n" once it has taken the message.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "platform/PrivateFiles/ExclusiveLock.h"

#include <chrono>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace Corvak {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr int maxLinks = 32;
    static constexpr int maxLinkBytes = 4 * 1024;
    static constexpr int maxMessageBytes = 64 * 1024;

    // The socket path of this user's instance in the first of these that is
    // the user's private folder: `runtimeFolder`, "corvak-<uid>" in
    // `temporaryFolder` (made when missing), `dataFolder`. Empty when none is.
    // With a socket path longer than the system takes (107 bytes) the lock
    // beside it still keeps one instance, which then takes no links.
    static QString serverPathIn(const QString& runtimeFolder, const QString& temporaryFolder,
                                const QString& dataFolder);
    // serverPathIn with $XDG_RUNTIME_DIR, the temporary directory and
    // `dataFolder` (the user's data folder of the stores).
    static QString defaultServerPath(const QString& dataFolder);

    explicit SingleInstance(QString serverPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    QString serverPath() const { return m_serverPath; }

    // Takes the instance lock: true when this launch is now the instance;
    // false (with errorString()) when another instance holds it or it cannot
    // be made.
    bool claim();
    bool isClaimed() const;
    // The process id of the instance that holds the lock, when it wrote one.
    std::optional<long> holderProcessId() const;

    // Blocking: hands `links` to a running instance, waiting up to `timeout`
    // for it to listen and answer (it may still be starting). True when it
    // answered.
    bool handOver(const QList<QUrl>& links, std::chrono::milliseconds timeout = std::chrono::seconds(3));

    // Starts listening, after claim(); false (with errorString()) when this
    // launch is not the instance or the socket cannot be made.
    bool listen();
    bool isListening() const;
    QString errorString() const { return m_error; }

    // The links of the command line worth handing over: "corvak" URLs only.
    static QList<QUrl> linksFromArguments(const QStringList& arguments);

signals:
    // A later launch handed over these links (possibly none: come forward).
    void linksReceived(const QList<QUrl>& links);

private:
    void accept();
    void read(QLocalSocket* socket);

    QString lockPath() const;

    QString m_serverPath;
    QString m_error;
    PrivateFiles::ExclusiveLock m_lock;
    QLocalServer* m_server = nullptr;
};

} // namespace Corvak
