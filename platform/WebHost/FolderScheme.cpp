#include "platform/WebHost/FolderScheme.h"

#include "platform/WebHost/EngineProxy.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringList>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <array>

namespace WebHost {

Q_DECLARE_LOGGING_CATEGORY(lcWebHost)

namespace {

// The served folders by their address's host.
struct Registry {
    QMutex mutex;
    QHash<QString, QString> folders;
};

Registry& registry() {
    static Registry shared;
    return shared;
}

QString newHost() {
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    QString host;
    for (const quint32 word : words) {
        host += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    }
    return host;
}

// A step no served path may hold: a hidden name (which covers ".." and the
// log's lock file), a control character, or a backslash, which the engine
// reads as a separator where the file system does not.
bool isRefusedName(QStringView name) {
    if (name.startsWith(QLatin1Char('.'))) {
        return true;
    }
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('\\')) {
            return true;
        }
    }
    return false;
}

// "%2F" or "%5C" in any case: a separator hidden in a name.
bool hasEncodedSeparator(const QByteArray& encodedPath) {
    const QByteArray upper = encodedPath.toUpper();
    return upper.contains("%2F") || upper.contains("%5C");
}

// The app's own loads come without an initiator; a page may read only its own folder.
bool mayRead(const QUrl& initiator, const QUrl& target) {
    if (initiator.isEmpty()) {
        return true;
    }
    return initiator.scheme() == target.scheme() && !initiator.host().isEmpty() && initiator.host() == target.host();
}

class FolderSchemeHandler final : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QUrl url = job->requestUrl();
        if (job->requestMethod() != QByteArrayLiteral("GET")) {
            qCDebug(lcWebHost, "[WebHost] Refused a %s of %s", job->requestMethod().constData(),
                    qUtf8Printable(url.toDisplayString()));
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const auto file = mayRead(job->initiator(), url) ? servedFile(url) : std::nullopt;
        if (!file) {
            qCDebug(lcWebHost, "[WebHost] Not served: %s (asked by %s)", qUtf8Printable(url.toDisplayString()),
                    qUtf8Printable(job->initiator().toDisplayString()));
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // The engine reads the file on its own thread and the job owns it.
        auto* device = new QFile(*file, job);
        if (!device->open(QIODevice::ReadOnly)) {
            delete device;
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        job->reply(contentTypeForFile(*file), device);
    }
};

// Blocks what pages of served folders ask for outside the scheme (see
// mayRequest), and opens the engine's proxy to where the rest goes. The engine
// asks before it connects, so the admission is in place when the connection
// reaches the proxy.
class FolderPageGuard final : public QWebEngineUrlRequestInterceptor {
public:
    FolderPageGuard(EngineProxy* proxy, QObject* parent) : QWebEngineUrlRequestInterceptor(parent), m_proxy(proxy) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const bool mainFrame = info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame;
        if (!mayRequest(info.requestUrl(), info.firstPartyUrl(), info.initiator(), mainFrame)) {
            qCDebug(lcWebHost, "[WebHost] A page of a served folder may not reach %s",
                    qUtf8Printable(info.requestUrl().adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toDisplayString()));
            info.block(true);
            return;
        }
        if (m_proxy) {
            m_proxy->admit(info.requestUrl());
        }
    }

private:
    EngineProxy* m_proxy;
};

// Before main(), in every program that links the host (see the header).
[[maybe_unused]] const bool registeredBeforeMain = (registerUrlSchemes(), true);

} // namespace

QByteArray folderSchemeName() {
    return QByteArrayLiteral("corvak-log");
}

void registerUrlSchemes() {
    if (!QWebEngineUrlScheme::schemeByName(folderSchemeName()).name().isEmpty()) {
        return;
    }
    // Host syntax: each folder is an origin of its own, and relative
    // references resolve (and ".." stops) at the folder's root. No flag: the
    // scheme is neither local (file:// stays out of reach) nor open to
    // cross-origin requests.
    QWebEngineUrlScheme scheme(folderSchemeName());
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    scheme.setFlags({});
    QWebEngineUrlScheme::registerScheme(scheme);
}

void installFolderScheme(QWebEngineProfile& profile, EngineProxy* proxy) {
    profile.installUrlSchemeHandler(folderSchemeName(), new FolderSchemeHandler(&profile));
    profile.setUrlRequestInterceptor(new FolderPageGuard(proxy, &profile));
}

bool mayRequest(const QUrl& target, const QUrl& firstParty, const QUrl& initiator, bool mainFrame) {
    const QString scheme = QString::fromLatin1(folderSchemeName());
    if (target.scheme() == scheme) {
        return true; // the scheme's handler decides what it serves, and to whom
    }
    if (initiator.scheme() == scheme) {
        return false;
    }
    return mainFrame || firstParty.scheme() != scheme;
}

ServedFolder::ServedFolder(const QString& folder) : m_folder(folder) {
    auto& shared = registry();
    const QMutexLocker lock(&shared.mutex);
    do {
        m_host = newHost();
    } while (shared.folders.contains(m_host));
    shared.folders.insert(m_host, m_folder);
}

ServedFolder::~ServedFolder() {
    auto& shared = registry();
    const QMutexLocker lock(&shared.mutex);
    shared.folders.remove(m_host);
}

QUrl ServedFolder::url(const QString& relativePath) const {
    QUrl url;
    url.setScheme(QString::fromLatin1(folderSchemeName()));
    url.setHost(m_host);
    url.setPath(QLatin1Char('/') + relativePath, QUrl::DecodedMode);
    return url;
}

std::optional<QString> servedFile(const QUrl& url) {
    if (url.scheme() != QLatin1String(folderSchemeName())) {
        return std::nullopt;
    }
    QString folder;
    {
        auto& shared = registry();
        const QMutexLocker lock(&shared.mutex);
        folder = shared.folders.value(url.host());
    }
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return fileInFolder(folder, url.path(QUrl::FullyEncoded).toUtf8());
}

std::optional<QString> fileInFolder(const QString& folder, const QByteArray& encodedPath) {
    // The engine keeps an encoded separator as part of a name; taken as a
    // separator here it would make steps (a "..", an absolute path) that the
    // engine never resolved, so such a path names nothing.
    if (hasEncodedSeparator(encodedPath)) {
        return std::nullopt;
    }
    // Decoded once: "%252e" stays the name "%2e", never becomes ".".
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString path = utf8(QByteArray::fromPercentEncoding(encodedPath));
    if (utf8.hasError()) {
        return std::nullopt;
    }
    QStringList steps;
    for (const QString& step : path.split(QLatin1Char('/'))) {
        if (step.isEmpty() || step == QLatin1String(".")) {
            continue;
        }
        if (isRefusedName(step)) {
            return std::nullopt;
        }
        steps << step;
    }
    if (steps.isEmpty()) {
        return std::nullopt;
    }
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty()) {
        return std::nullopt;
    }
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    // Symbolic links followed: what they lead to must lie inside the folder too.
    const QString file = QFileInfo(prefix + steps.join(QLatin1Char('/'))).canonicalFilePath();
    if (!file.startsWith(prefix) || !QFileInfo(file).isFile()) {
        return std::nullopt;
    }
    const auto inside = QStringView(file).mid(prefix.size()).split(QLatin1Char('/'));
    for (const auto step : inside) {
        if (isRefusedName(step)) {
            return std::nullopt;
        }
    }
    return file;
}

QByteArray contentTypeForFile(const QString& fileName) {
    static const QHash<QString, QByteArray> types{
        {QStringLiteral("html"), "text/html"},
        {QStringLiteral("htm"), "text/html"},
        {QStringLiteral("css"), "text/css"},
        {QStringLiteral("js"), "text/javascript"},
        {QStringLiteral("mjs"), "text/javascript"},
        {QStringLiteral("json"), "application/json"},
        {QStringLiteral("txt"), "text/plain"},
        {QStringLiteral("md"), "text/markdown"},
        {QStringLiteral("csv"), "text/csv"},
        {QStringLiteral("xml"), "application/xml"},
        {QStringLiteral("png"), "image/png"},
        {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("jpeg"), "image/jpeg"},
        {QStringLiteral("gif"), "image/gif"},
        {QStringLiteral("webp"), "image/webp"},
        {QStringLiteral("svg"), "image/svg+xml"},
        {QStringLiteral("ico"), "image/x-icon"},
        {QStringLiteral("bmp"), "image/bmp"},
        {QStringLiteral("pdf"), "application/pdf"},
        {QStringLiteral("woff"), "font/woff"},
        {QStringLiteral("woff2"), "font/woff2"},
        {QStringLiteral("ttf"), "font/ttf"},
        {QStringLiteral("otf"), "font/otf"},
        {QStringLiteral("mp4"), "video/mp4"},
        {QStringLiteral("webm"), "video/webm"},
    };
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return types.value(suffix, QByteArrayLiteral("application/octet-stream"));
}

} // namespace WebHost
