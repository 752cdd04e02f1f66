/*
 * Downloads a picture and decodes it, ending in an image or in one error value that has its own
 * sentence for the user. The address is checked before a request exists, and each redirect target
 * is checked again. The redirect, progress and cancellation handlers can abort the transfer early,
 * so the code after the wait first asks why it ended, then reads the status, and only then the
 * bytes, which are decoded on a worker.
 */
#include "SettingsKit/Parts/ImageFetch.h"

#include "PeloxAuthChrome/ImageCacheService.h"
#include "platform/AppInfo/SecureAddress.h"
#include "platform/Concurrency/RunOnWorker.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <QCoro/QCoroNetworkReply>

#include <memory>

namespace SettingsKit {

QString description(ImageFetchError error) {
    switch (error) {
    case ImageFetchError::refusedAddress:
        return QObject::tr("Pictures are loaded only from secure (https) addresses.");
    case ImageFetchError::network:
        return QObject::tr("The picture could not be downloaded. Check your connection and try again.");
    case ImageFetchError::httpStatus:
        return QObject::tr("The server did not send the picture.");
    case ImageFetchError::tooLarge:
        return QObject::tr("The picture is too large to load.");
    case ImageFetchError::notAnImage:
        return QObject::tr("Failed to decode image");
    case ImageFetchError::cancelled:
        return QObject::tr("The download was cancelled.");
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

QCoro::Task<ImageFetchResult> fetchImage(QNetworkAccessManager& network, QUrl url, ImageFetchLimits limits,
                                         Concurrency::CancellationToken token) {
    if (!isFetchableImageAddress(url)) {
        co_return tl::unexpected(ImageFetchError::refusedAddress);
    }
    if (token.isCancelled()) {
        co_return tl::unexpected(ImageFetchError::cancelled);
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(limits.timeout.count()));
    // Under this policy a redirect waits until redirectAllowed() is emitted, which gives the
    // handler below its say over the target.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    // Every way out of the coroutine hands the reply to deleteLater(), because it may still be
    // delivering a signal at that moment.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });

    auto refusedRedirect = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, refusedRedirect](const QUrl& target) {
        if (isFetchableImageAddress(target)) {
            Q_EMIT reply->redirectAllowed();
        } else {
            *refusedRedirect = true;
            reply->abort();
        }
    });
    auto tooLarge = std::make_shared<bool>(false);
    const qint64 maxBytes = limits.maxBytes;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, maxBytes, tooLarge](qint64 received, qint64 total) {
                         // Exactly maxBytes passes. When the server names no length, total is -1
                         // and only the received count can trip the limit.
                         if (received > maxBytes || total > maxBytes) {
                             *tooLarge = true;
                             reply->abort();
                         }
                     });
    QPointer<QNetworkReply> guard(reply);
    auto registration = token.onCancelled([guard] {
        if (guard) {
            guard->abort();
        }
    });
    co_await reply;
    registration.reset();
    // An aborted reply ends with OperationCanceledError whatever aborted it. These three checks
    // name the real cause and must stay ahead of the error test below, which would report them all
    // as network.
    if (token.isCancelled()) {
        co_return tl::unexpected(ImageFetchError::cancelled);
    }
    if (*refusedRedirect) {
        co_return tl::unexpected(ImageFetchError::refusedAddress);
    }
    if (*tooLarge) {
        co_return tl::unexpected(ImageFetchError::tooLarge);
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A 404 sets a reply error too, but it has a status and goes on to httpStatus. Without a
    // status no HTTP answer came, and a transfer timeout ends as a cancelled operation.
    if (!status.isValid() || reply->error() == QNetworkReply::OperationCanceledError ||
        reply->error() == QNetworkReply::TimeoutError) {
        co_return tl::unexpected(ImageFetchError::network);
    }
    if (status.toInt() < 200 || status.toInt() > 299) {
        co_return tl::unexpected(ImageFetchError::httpStatus);
    }
    QByteArray bytes = reply->readAll();
    if (bytes.size() > maxBytes) {
        co_return tl::unexpected(ImageFetchError::tooLarge);
    }
    auto decodeWork = [bytes = std::move(bytes), pixels = limits.maxPixelSize]() {
        return PeloxAuthChrome::ImageCacheService::decode(bytes, pixels);
    };
    auto decoded = co_await Concurrency::runOnWorker(std::move(decodeWork), token);
    // An empty outer result means the worker delivered nothing and counts as cancelled; an empty
    // inner one means the bytes did not decode.
    if (!decoded || token.isCancelled()) {
        co_return tl::unexpected(ImageFetchError::cancelled);
    }
    if (!*decoded) {
        co_return tl::unexpected(ImageFetchError::notAnImage);
    }
    co_return **decoded;
}

// The manager is a child of the application object and is deleted with it, so the reference holds
// only while that object lives.
QNetworkAccessManager& sharedImageNetwork() {
    static QNetworkAccessManager* network = new QNetworkAccessManager(QCoreApplication::instance());
    return *network;
}

} // namespace SettingsKit
