// Fetching a profile picture from its address, for the profile state, the
// profile image state and the sidebar profile header.
//
// Rules it keeps:
// - Only https addresses are fetched, and http only when the host is this
//   computer (a loopback host, as tests and a local back end run): a picture
//   fetched in clear over the network could be swapped on the way, and its
//   address tells who the user is. Every other address is refused before
//   anything is sent. A redirect is followed only to an address that passes
//   the same rule.
// - The answer must have a 2xx status; an error page is never a picture.
// - At most `maxBytes` are read (a larger answer is dropped while it arrives),
//   a transfer that stalls for `timeout` fails, and the bytes count as a
//   picture only when they decode as PNG, JPEG, GIF or WebP within
//   `maxPixelSize`. Decoding runs on a worker thread.
// - Cancelling the token aborts the transfer; the result is then `cancelled`.
//
// Main thread: the network access manager lives there.
#pragma once

#include "platform/Concurrency/CancellationToken.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>
#include <tl/expected.hpp>

#include <chrono>

class QNetworkAccessManager;

namespace SettingsKit {

enum class ImageFetchError { refusedAddress, network, httpStatus, tooLarge, notAnImage, cancelled };

// A sentence for the user.
QString description(ImageFetchError error);

struct ImageFetchLimits {
    qint64 maxBytes = 8 * 1024 * 1024;
    QSize maxPixelSize{4096, 4096};
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
};

using ImageFetchResult = tl::expected<QImage, ImageFetchError>;

// https anywhere, http only on a loopback host, with a host in both cases.
bool isFetchableImageAddress(const QUrl& url);

QCoro::Task<ImageFetchResult> fetchImage(QNetworkAccessManager& network, QUrl url, ImageFetchLimits limits = {},
                                         Concurrency::CancellationToken token = {});

// The manager the settings pieces fetch with when none is given: one for the
// process, made on first use on the main thread.
QNetworkAccessManager& sharedImageNetwork();

} // namespace SettingsKit
