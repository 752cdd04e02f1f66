// Fetching a remote image for the kit's image views and cards (the one
// loader of the kit: every remote picture goes through it).
//
// Rules it keeps:
// - Only https addresses are fetched, and http only when the host is this
//   computer (a loopback host): an image fetched in clear over the network
//   could be swapped on the way. Other addresses and schemes (file, ftp, data)
//   are refused before anything is sent, and a redirect is followed only to
//   an address that passes the same rule.
// - The answer must have a 2xx status; at most `maxBytes` are read (an
//   answer that announces more is dropped at its header, one that sends more
//   while it arrives); a transfer that stalls for `timeout` fails, and so
//   does one still running after `deadline` (a slow drip that never stalls);
//   the bytes count as an image only when the header's size fits
//   `maxPixelSize` and `maxPixels`, checked before anything is decoded.
// - One loader shows one address at a time: a load started later always
//   wins, and the outcome of an older load that ends afterwards is dropped
//   (its transfer is aborted).
//
// Main thread only.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QUrl>

#include <chrono>
#include <optional>

#include <tl/expected.hpp>

class QNetworkAccessManager;
class QNetworkReply;

namespace PeloxComponents::Kit {

enum class RemoteImageError { refusedAddress, network, timedOut, httpStatus, tooLarge, notAnImage };

// A sentence for the user.
QString remoteImageErrorText(RemoteImageError error);

struct RemoteImageLimits {
    qint64 maxBytes = 8 * 1024 * 1024;
    QSize maxPixelSize{4096, 4096};
    // Width times height.
    qint64 maxPixels = 4096LL * 4096LL;
    // Without a byte arriving.
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
    // For the whole load.
    std::chrono::milliseconds deadline = std::chrono::seconds(60);
};

// https anywhere, http only on a loopback host, with a host in both cases.
bool isFetchableImageAddress(const QUrl& url);

// Decodes `bytes` as an image within the limits' byte cap and pixel sizes:
// `tooLarge` past a limit (told from the header, before decoding),
// `notAnImage` when the bytes do not decode.
tl::expected<QImage, RemoteImageError> decodeRemoteImage(const QByteArray& bytes, const RemoteImageLimits& limits);

class RemoteImageLoader final : public QObject {
    Q_OBJECT

public:
    enum class Phase { idle, loading, loaded, failed };

    explicit RemoteImageLoader(QNetworkAccessManager* network = nullptr, QObject* parent = nullptr);
    ~RemoteImageLoader() override;

    const RemoteImageLimits& limits() const { return m_limits; }
    void setLimits(const RemoteImageLimits& limits) { m_limits = limits; }

    // Starts loading `url`, replacing any load under way. A refused address
    // fails at once (after the call returns, through `finished`).
    void load(const QUrl& url);
    // Aborts the load under way; the phase goes back to idle.
    void cancel();

    Phase phase() const { return m_phase; }
    const QUrl& url() const { return m_url; }
    const std::optional<QImage>& image() const { return m_image; }
    const std::optional<RemoteImageError>& error() const { return m_error; }
    // The number of loads started, so a caller can tell them apart.
    quint64 generation() const { return m_generation; }

    // The manager the kit fetches with when none is given: one for the
    // process, made on first use on the main thread.
    static QNetworkAccessManager& sharedNetwork();

signals:
    void phaseChanged();
    // One load ended (loaded or failed); older loads never signal.
    void finished(quint64 generation);

private:
    void finish(quint64 generation, std::optional<QImage> image, std::optional<RemoteImageError> error);
    void failNow(quint64 generation, RemoteImageError error);
    void abortReply();

    QNetworkAccessManager* m_network;
    RemoteImageLimits m_limits;
    QPointer<QNetworkReply> m_reply;
    QUrl m_url;
    Phase m_phase = Phase::idle;
    std::optional<QImage> m_image;
    std::optional<RemoteImageError> m_error;
    quint64 m_generation = 0;
};

} // namespace PeloxComponents::Kit
