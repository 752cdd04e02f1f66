/*
 * Fetches one picture at a time over the network and decodes it within fixed limits. load()
 * cancels the previous request, checks the address and wires the new reply's signals; the outcome
 * arrives in finish(), which ends in the loaded or the failed phase. Handlers that abort a reply
 * first store the reason in m_failure, because abort() makes the reply finish and finish() reads
 * it. A generation number, raised by each cancel(), marks callbacks of older requests as stale.
 */
#include "PeloxComponents/Kit/Cards/CardImageLoader.h"

#include <QBuffer>
#include <QHostAddress>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace PeloxComponents::Kit {

// Schemes other than http and https are refused, as is a URL without a host.
bool cardImageUrlAllowed(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https") {
        return true;
    }
    if (scheme != u"http") {
        return false;
    }
    const QString host = url.host().toLower();
    if (host == u"localhost") {
        return true;
    }
    // QHostAddress parses literal addresses and does no name lookup. An ordinary host name
    // therefore gives a null address and is refused over plain http, even if it would resolve to
    // this computer.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The size is read from the header before any pixels are decoded, and a format that cannot report
// its size is refused. Limits are inclusive: 4096 x 4096 passes with the defaults, 4097 x 10 does
// not.
QImage decodeCardImage(const QByteArray& bytes, const CardImageLimits& limits) {
    if (bytes.isEmpty() || bytes.size() > limits.byteCap) {
        return {};
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // The cast comes before the multiplication, so the product is computed in 64 bits and cannot
    // overflow an int.
    if (!size.isValid() || size.width() > limits.maxPixelSide || size.height() > limits.maxPixelSide ||
        static_cast<qint64>(size.width()) * size.height() > limits.maxPixels) {
        return {};
    }
    // The limit is in whole megabytes, counted at four bytes a pixel. The default 16777216 pixels
    // need 64, and the added 1 covers the rounding down, giving 65.
    reader.setAllocationLimit(static_cast<int>(std::max<qint64>(1, limits.maxPixels * 4 / (1024 * 1024) + 1)));
    return reader.read();
}

CardImageLoader::CardImageLoader(QObject* parent, CardImageLimits limits)
    : QObject(parent), m_limits(limits), m_network(std::make_unique<QNetworkAccessManager>()) {}

// Cancelling here detaches the reply while the network manager and the other members still exist.
CardImageLoader::~CardImageLoader() { cancel(); }

// The reply is disconnected before abort(), so its finished signal does not reach finish(). That
// is why deleteLater() is called here too.
void CardImageLoader::cancel() {
    ++m_generation;
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void CardImageLoader::load(const QUrl& url) {
    cancel();
    m_url = url;
    m_image = {};
    // An old reason must be cleared, since finish() treats a non-empty m_failure as a failed load.
    m_failure.clear();
    if (url.isEmpty()) {
        setPhase(CardImagePhase::empty);
        return;
    }
    if (!cardImageUrlAllowed(url)) {
        fail(QStringLiteral("only https addresses (or http on this computer) are loaded"));
        return;
    }
    setPhase(CardImagePhase::loading);
    QNetworkRequest request(url);
    // Under this policy a redirect waits until redirectAllowed is emitted, which lets the handler
    // below check the target first.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(static_cast<int>(m_limits.timeout.count()));
    QNetworkReply* reply = m_network->get(request);
    m_reply = reply;
    const quint64 generation = m_generation;
    connect(reply, &QNetworkReply::redirected, this, [this, reply, generation](const QUrl& target) {
        if (generation != m_generation) {
            return;
        }
        if (cardImageUrlAllowed(target)) {
            emit reply->redirectAllowed();
        } else {
            m_failure = QStringLiteral("redirect to a refused address");
            reply->abort();
        }
    });
    // The announced length stops a large download early. It may be absent, so downloadProgress
    // also counts what really arrives.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, generation] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (generation == m_generation && length.isValid() && length.toLongLong() > m_limits.byteCap) {
            m_failure = QStringLiteral("picture larger than the byte cap");
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply, generation](qint64 received, qint64) {
        if (generation == m_generation && received > m_limits.byteCap) {
            m_failure = QStringLiteral("picture larger than the byte cap");
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] { finish(reply, generation); });
    // The transfer timeout above catches a silent peer; this one a slow drip.
    QTimer::singleShot(m_limits.timeout, reply, [this, reply, generation] {
        if (generation == m_generation && reply->isRunning()) {
            m_failure = QStringLiteral("timed out");
            reply->abort();
        }
    });
}

// Deletion is scheduled first so that each early return below releases the reply. A stale
// generation must leave the state alone, as it now belongs to a newer load.
void CardImageLoader::finish(QNetworkReply* reply, quint64 generation) {
    reply->deleteLater();
    if (generation != m_generation) {
        return;
    }
    m_reply = nullptr;
    if (!m_failure.isEmpty()) {
        fail(m_failure);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // The loader's own aborts set m_failure and were handled above, so a cancellation that
        // gets this far is put down to the transfer timeout.
        fail(reply->error() == QNetworkReply::OperationCanceledError ? QStringLiteral("timed out")
                                                                     : reply->errorString());
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply without a status code yields 0 and fails here.
    if (status < 200 || status >= 300) {
        fail(QStringLiteral("HTTP status %1").arg(status));
        return;
    }
    // Asking for one byte more than the cap tells a body of exactly the cap, which is accepted,
    // from a longer one.
    const QByteArray bytes = reply->read(m_limits.byteCap + 1);
    if (bytes.size() > m_limits.byteCap) {
        fail(QStringLiteral("picture larger than the byte cap"));
        return;
    }
    QImage image = decodeCardImage(bytes, m_limits);
    if (image.isNull()) {
        fail(QStringLiteral("not a picture, or one too large"));
        return;
    }
    m_image = std::move(image);
    setPhase(CardImagePhase::loaded);
}

void CardImageLoader::fail(const QString& why) {
    m_failure = why;
    m_image = {};
    setPhase(CardImagePhase::failed);
}

// The phase is stored before the signal, so slots that call phase() see the new value. The signal
// is sent even if the phase stays the same, as when two loads in a row are refused.
void CardImageLoader::setPhase(CardImagePhase phase) {
    m_phase = phase;
    emit phaseChanged();
}

} // namespace PeloxComponents::Kit

#include "moc_CardImageLoader.cpp"
