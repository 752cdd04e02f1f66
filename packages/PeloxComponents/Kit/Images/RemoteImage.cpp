/*
 * Downloads one picture at a time over Qt's network stack and turns the bytes into a QImage,
 * checking the address, status, byte count and pixel size on the way. A load passes the address
 * check, then a set of reply signal handlers, then the decoder, and ends in one place that stores
 * the result and signals it. The generation counter ties these steps together: each load or cancel
 * raises it, and callbacks holding an older number change nothing. Teardown of a reply detaches
 * its handlers before aborting, because an abort signals at once.
 */
#include "PeloxComponents/Kit/Images/RemoteImage.h"

#include "platform/AppInfo/SecureAddress.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>

namespace PeloxComponents::Kit {

QString remoteImageErrorText(RemoteImageError error) {
    switch (error) {
    case RemoteImageError::refusedAddress:
        return QCoreApplication::translate("RemoteImage", "The image address is not a secure web address.");
    case RemoteImageError::network:
        return QCoreApplication::translate("RemoteImage", "The image could not be downloaded.");
    case RemoteImageError::timedOut:
        return QCoreApplication::translate("RemoteImage", "The image took too long to download.");
    case RemoteImageError::httpStatus:
        return QCoreApplication::translate("RemoteImage", "The server did not send the image.");
    case RemoteImageError::tooLarge:
        return QCoreApplication::translate("RemoteImage", "The image is too large.");
    case RemoteImageError::notAnImage:
        return QCoreApplication::translate("RemoteImage", "The download is not an image.");
    }
    return {};
}

bool isFetchableImageAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        return true;
    }
    return scheme == QLatin1String("http") && AppInfo::SecureAddress::isLoopbackHost(url.host());
}

tl::expected<QImage, RemoteImageError> decodeRemoteImage(const QByteArray& bytes, const RemoteImageLimits& limits) {
    // A size equal to the cap passes. The loader reads up to one byte past the cap, so an
    // oversized body shows up here.
    if (bytes.size() > limits.maxBytes) {
        return tl::unexpected(RemoteImageError::tooLarge);
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asks the image header only. A format that cannot tell its size before decoding therefore
    // also ends as notAnImage.
    const QSize size = reader.size();
    if (!size.isValid()) {
        return tl::unexpected(RemoteImageError::notAnImage);
    }
    // Both sides and the product must fit. With the defaults 4096 x 4096 gives 16777216 pixels and
    // passes, while 4097 x 1 fails on its width. The cast makes the product 64-bit, since two
    // large int sides could overflow.
    if (size.width() > limits.maxPixelSize.width() || size.height() > limits.maxPixelSize.height() ||
        static_cast<qint64>(size.width()) * size.height() > limits.maxPixels) {
        return tl::unexpected(RemoteImageError::tooLarge);
    }
    // A header that lies about its size still cannot make the reader
    // allocate more than the pixel limit allows (four bytes a pixel).
    const qint64 megabytes = limits.maxPixels * 4 / (1024 * 1024) + 1;
    // The defaults give 16777216 * 4 / 1048576 + 1 = 65 megabytes. The lower bound of 1 matters
    // because Qt takes 0 as no limit at all.
    reader.setAllocationLimit(static_cast<int>(std::clamp<qint64>(megabytes, 1, 4096)));
    QImage image = reader.read();
    if (image.isNull()) {
        return tl::unexpected(RemoteImageError::notAnImage);
    }
    return image;
}

QNetworkAccessManager& RemoteImageLoader::sharedNetwork() {
    // Parented to the application object, so that object must exist before the first call and the
    // manager goes with it.
    static QNetworkAccessManager* const manager = [] {
        auto* made = new QNetworkAccessManager(QCoreApplication::instance());
        made->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
        return made;
    }();
    return *manager;
}

RemoteImageLoader::RemoteImageLoader(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), m_network(network ? network : &sharedNetwork()) {}

RemoteImageLoader::~RemoteImageLoader() { abortReply(); }

// The member is cleared and the handlers detached before abort(), which emits finished
// synchronously; otherwise the finished handler would report a time-out for a load that was
// replaced. Deleting the reply also removes its deadline timer.
void RemoteImageLoader::abortReply() {
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void RemoteImageLoader::cancel() {
    abortReply();
    // Also drops a refusal still queued by load(), which has no reply to abort.
    ++m_generation;
    if (m_phase == Phase::loading) {
        m_phase = Phase::idle;
        emit phaseChanged();
    }
}

void RemoteImageLoader::load(const QUrl& url) {
    abortReply();
    const quint64 generation = ++m_generation;
    m_url = url;
    m_image.reset();
    m_error.reset();
    m_phase = Phase::loading;
    emit phaseChanged();
    if (!isFetchableImageAddress(url)) {
        // Deferred to the event loop so that the caller gets control back, and can read the
        // generation, before the outcome is signalled.
        QTimer::singleShot(0, this, [this, generation] {
            finish(generation, std::nullopt, RemoteImageError::refusedAddress);
        });
        return;
    }
    QNetworkRequest request(url);
    // Set on the request too, because a manager passed to the constructor may have another policy.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(static_cast<int>(m_limits.timeout.count()));
    QNetworkReply* reply = m_network->get(request);
    m_reply = reply;
    const qint64 maxBytes = m_limits.maxBytes;
    // An answer that announces more than the cap is dropped at its header.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, generation, maxBytes] {
        // Without a Content-Length the variant is invalid and the progress handler below enforces
        // the cap instead.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (generation == m_generation && length.isValid() && length.toLongLong() > maxBytes) {
            failNow(generation, RemoteImageError::tooLarge);
        }
    });
    // The transfer time-out catches a silent peer; the deadline a slow drip.
    QTimer::singleShot(m_limits.deadline, reply, [this, generation] {
        if (generation == m_generation && m_reply) {
            failNow(generation, RemoteImageError::timedOut);
        }
    });
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (isFetchableImageAddress(target)) {
            emit reply->redirectAllowed();
        } else {
            // The abort ends with the same error code as a stalled transfer; this mark lets the
            // finished handler tell them apart.
            reply->setProperty("kitRefusedRedirect", true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply, generation, maxBytes](qint64 received, qint64) {
        if (received > maxBytes && generation == m_generation && reply == m_reply) {
            failNow(generation, RemoteImageError::tooLarge);
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, generation] {
        reply->deleteLater();
        if (generation != m_generation) {
            return;
        }
        // Cleared before finish(), so a listener that starts a new load from the signal does not
        // abort this completed reply.
        m_reply = nullptr;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Tested before the status, since a transfer cut off midway may already carry a 200.
        if (reply->error() == QNetworkReply::OperationCanceledError ||
            reply->error() == QNetworkReply::TimeoutError) {
            const bool redirectRefused = reply->property("kitRefusedRedirect").toBool();
            finish(generation, std::nullopt,
                   redirectRefused ? RemoteImageError::refusedAddress : RemoteImageError::timedOut);
            return;
        }
        // Tested before the general error because Qt also reports a 404 as an error, which would
        // read as a network failure. Status 0 means no HTTP answer came, so the error check
        // decides.
        if (status != 0 && (status < 200 || status > 299)) {
            finish(generation, std::nullopt, RemoteImageError::httpStatus);
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            finish(generation, std::nullopt, RemoteImageError::network);
            return;
        }
        const QByteArray bytes = reply->read(m_limits.maxBytes + 1);
        tl::expected<QImage, RemoteImageError> image = decodeRemoteImage(bytes, m_limits);
        if (image) {
            finish(generation, std::move(*image), std::nullopt);
        } else {
            finish(generation, std::nullopt, image.error());
        }
    });
}

void RemoteImageLoader::failNow(quint64 generation, RemoteImageError error) {
    abortReply();
    finish(generation, std::nullopt, error);
}

void RemoteImageLoader::finish(quint64 generation, std::optional<QImage> image, std::optional<RemoteImageError> error) {
    // An older load never replaces a newer one.
    if (generation != m_generation) {
        return;
    }
    m_image = std::move(image);
    m_error = error;
    // The image alone decides the phase. Result and phase are all set before either signal, so
    // listeners read a consistent state.
    m_phase = m_image ? Phase::loaded : Phase::failed;
    emit phaseChanged();
    emit finished(generation);
}

} // namespace PeloxComponents::Kit

#include "moc_RemoteImage.cpp"
