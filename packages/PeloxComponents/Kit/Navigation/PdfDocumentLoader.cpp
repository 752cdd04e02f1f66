/*
 * Turns an address into an open QPdfDocument, or into one PdfLoadError when that fails. load()
 * sorts the address: a local one goes to openLocal(), a remote one to fetch(), which hands the
 * downloaded bytes to openBytes(). A load that is still current ends in finish(), which sets phase
 * and error and emits the signals. Each load carries its own m_generation number, so a queued call
 * or reply that returns with an old number is ignored.
 */
#include "PeloxComponents/Kit/Navigation/PdfDocumentLoader.h"

#include "platform/AppInfo/SecureAddress.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPdfDocument>
#include <QTimer>

namespace PeloxComponents::Kit {

namespace {

PdfLoadError pdfErrorOf(QPdfDocument::Error error) {
    switch (error) {
    case QPdfDocument::Error::FileNotFound:
        return PdfLoadError::missingFile;
    case QPdfDocument::Error::InvalidFileFormat:
        return PdfLoadError::notAPdf;
    case QPdfDocument::Error::IncorrectPassword:
        return PdfLoadError::passwordProtected;
    default:
        return PdfLoadError::unreadable;
    }
}

} // namespace

QString pdfLoadErrorText(PdfLoadError error) {
    switch (error) {
    case PdfLoadError::refusedAddress:
        return QCoreApplication::translate("PdfDocumentLoader",
                                           "The document's address is not a file or a secure web address.");
    case PdfLoadError::missingFile:
        return QCoreApplication::translate("PdfDocumentLoader", "The document file does not exist.");
    case PdfLoadError::unreadable:
        return QCoreApplication::translate("PdfDocumentLoader", "The document could not be read.");
    case PdfLoadError::notAPdf:
        return QCoreApplication::translate("PdfDocumentLoader", "The file is not a PDF document.");
    case PdfLoadError::passwordProtected:
        return QCoreApplication::translate("PdfDocumentLoader", "The document is protected by a password.");
    case PdfLoadError::network:
        return QCoreApplication::translate("PdfDocumentLoader", "The document could not be downloaded.");
    case PdfLoadError::timedOut:
        return QCoreApplication::translate("PdfDocumentLoader", "The document took too long to download.");
    case PdfLoadError::httpStatus:
        return QCoreApplication::translate("PdfDocumentLoader", "The server did not send the document.");
    case PdfLoadError::tooLarge:
        return QCoreApplication::translate("PdfDocumentLoader", "The document is too large to download.");
    }
    return {};
}

// The order of the tests matters: local addresses are settled before the host test, because a path
// such as /tmp/a.pdf has no host and would be refused there.
PdfAddressKind pdfAddressKind(const QUrl& url) {
    if (url.isEmpty() || !url.isValid()) {
        return PdfAddressKind::refused;
    }
    if (url.isLocalFile() || (url.scheme().isEmpty() && !url.path().isEmpty())) {
        return PdfAddressKind::localFile;
    }
    if (url.host().isEmpty()) {
        return PdfAddressKind::refused;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") ||
        (scheme == QLatin1String("http") && AppInfo::SecureAddress::isLoopbackHost(url.host()))) {
        return PdfAddressKind::remote;
    }
    return PdfAddressKind::refused;
}

PdfDocumentLoader::PdfDocumentLoader(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), m_network(network) {}

PdfDocumentLoader::~PdfDocumentLoader() { abortReply(); }

// A manager passed to the constructor is used but not owned. Without one, the first fetch creates
// a private manager that later fetches share.
QNetworkAccessManager* PdfDocumentLoader::network() {
    if (!m_network) {
        m_ownNetwork = std::make_unique<QNetworkAccessManager>();
        m_ownNetwork->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
        m_network = m_ownNetwork.get();
    }
    return m_network;
}

void PdfDocumentLoader::abortReply() {
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        // abort() emits finished() on the spot, so the slots are disconnected first; otherwise the
        // handler in fetch() would run for a load that is being dropped.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void PdfDocumentLoader::release() {
    // The document goes first, because a fetched one still reads from the buffer in m_bytes.
    m_document.reset();
    m_bytes.reset();
}

// Moving the generation on also disarms a queued openLocal() or finish(), which abortReply()
// cannot reach. No finished() is emitted, and url() keeps the last address.
void PdfDocumentLoader::cancel() {
    abortReply();
    ++m_generation;
    release();
    m_error.reset();
    if (m_phase != Phase::idle) {
        m_phase = Phase::idle;
        emit phaseChanged();
    }
}

void PdfDocumentLoader::load(const QUrl& url) {
    abortReply();
    const quint64 generation = ++m_generation;
    release();
    m_url = url;
    m_error.reset();
    m_phase = Phase::loading;
    emit phaseChanged();
    switch (pdfAddressKind(url)) {
    case PdfAddressKind::refused:
        QTimer::singleShot(0, this, [this, generation] { finish(generation, PdfLoadError::refusedAddress); });
        return;
    case PdfAddressKind::localFile: {
        const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
        QTimer::singleShot(0, this, [this, generation, path] { openLocal(generation, path); });
        return;
    }
    case PdfAddressKind::remote:
        fetch(generation, url);
        return;
    }
}

void PdfDocumentLoader::openLocal(quint64 generation, const QString& path) {
    // finish() would drop an old load too, but by then m_document would have been overwritten, so
    // the check comes before the open.
    if (generation != m_generation) {
        return;
    }
    const QFileInfo file(path);
    if (!file.exists()) {
        finish(generation, PdfLoadError::missingFile);
        return;
    }
    if (!file.isFile() || !file.isReadable()) {
        finish(generation, PdfLoadError::unreadable);
        return;
    }
    auto document = std::make_unique<QPdfDocument>();
    const QPdfDocument::Error outcome = document->load(path);
    if (outcome != QPdfDocument::Error::None) {
        finish(generation, pdfErrorOf(outcome));
        return;
    }
    m_document = std::move(document);
    finish(generation, std::nullopt);
}

void PdfDocumentLoader::openBytes(quint64 generation, QByteArray bytes) {
    // The buffer is declared before the document, so on the early return the document is destroyed
    // first, while its device still exists. Moving the unique_ptrs later leaves the QBuffer at the
    // same address.
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(std::move(bytes));
    buffer->open(QIODevice::ReadOnly);
    auto document = std::make_unique<QPdfDocument>();
    document->load(buffer.get());
    // load() on a device returns nothing, so the result is read from status(). Any status but
    // Ready is a failure, even with Error::None.
    if (document->status() != QPdfDocument::Status::Ready) {
        const QPdfDocument::Error outcome = document->error();
        finish(generation, outcome == QPdfDocument::Error::None ? PdfLoadError::unreadable : pdfErrorOf(outcome));
        return;
    }
    m_bytes = std::move(buffer);
    m_document = std::move(document);
    finish(generation, std::nullopt);
}

void PdfDocumentLoader::fetch(quint64 generation, const QUrl& url) {
    QNetworkRequest request(url);
    // Set on the request as well, since a caller's manager may have another policy. Under this one
    // Qt waits for redirectAllowed() before it follows a redirect.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(m_limits.timeout.count()));
    QNetworkReply* reply = network()->get(request);
    m_reply = reply;
    const qint64 maxBytes = m_limits.maxBytes;
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (pdfAddressKind(target) == PdfAddressKind::remote) {
            emit reply->redirectAllowed();
        } else {
            // The mark must be set before abort(), which emits finished() at once; the handler
            // below reads it to report refusedAddress instead of timedOut.
            reply->setProperty("pdfRefusedRedirect", true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply, generation, maxBytes](qint64 received, qint64) {
        if (received > maxBytes && generation == m_generation) {
            // The slots are disconnected before abort(), or the finished handler would see a
            // cancelled reply and report timedOut instead of tooLarge.
            m_reply = nullptr;
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
            finish(generation, PdfLoadError::tooLarge);
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] {
        reply->deleteLater();
        if (generation != m_generation) {
            return;
        }
        m_reply = nullptr;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Comes before the status test, because a cancelled reply may already carry a status: a
        // refused 302 would otherwise end as httpStatus.
        if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError) {
            finish(generation, reply->property("pdfRefusedRedirect").toBool() ? PdfLoadError::refusedAddress
                                                                               : PdfLoadError::timedOut);
            return;
        }
        // Tested before the general error, since Qt also reports a 404 as an error and it would
        // pass for a network failure. Status 0 means no HTTP status came, and is left to the next
        // test.
        if (status != 0 && (status < 200 || status > 299)) {
            finish(generation, PdfLoadError::httpStatus);
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            finish(generation, PdfLoadError::network);
            return;
        }
        // One byte past the limit is enough to tell a larger answer from one that just fits: with
        // the default, 104857600 bytes pass and 104857601 do not.
        QByteArray bytes = reply->read(m_limits.maxBytes + 1);
        if (bytes.size() > m_limits.maxBytes) {
            finish(generation, PdfLoadError::tooLarge);
            return;
        }
        openBytes(generation, std::move(bytes));
    });
}

void PdfDocumentLoader::finish(quint64 generation, std::optional<PdfLoadError> error) {
    // An older load never replaces a newer one.
    if (generation != m_generation) {
        return;
    }
    // An empty error means success, and then m_document is already set. Error and phase are stored
    // before phaseChanged, because its slots read them.
    m_error = error;
    if (error) {
        release();
    }
    m_phase = error ? Phase::failed : Phase::loaded;
    emit phaseChanged();
    emit finished(generation);
}

} // namespace PeloxComponents::Kit

#include "moc_PdfDocumentLoader.cpp"
