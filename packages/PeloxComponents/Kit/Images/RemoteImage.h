// Fetching a remote image for the kit's image views.
//
// Rules it keeps:
// - Only https addresses are fetched, and http only when the host is this
//   computer (a loopback host): an image fetched in clear over the network
//   could be swapped on the way. Other addresses and schemes (file, ftp, data)
//   are refused before anything is sent, and a redirect is followed only to
//   an address that passes the same rule.
// - The answer must have a 2xx status; at most `maxBytes` are read (a larger
//   answer is dropped while it arrives); a transfer that stalls for `timeout`
//   fails; the bytes count as an image only when they decode within
//   `maxPixelSize`.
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

class QNetworkAccessManager;
class QNetworkReply;

namespace PeloxComponents::Kit {

enum class RemoteImageError { refusedAddress, network, timedOut, httpStatus, tooLarge, notAnImage };

// A sentence for the user.
QString remoteImageErrorText(RemoteImageError error);

struct RemoteImageLimits {
    qint64 maxBytes = 8 * 1024 * 1024;
    QSize maxPixelSize{4096, 4096};
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
};

// https anywhere, http only on a loopback host, with a host in both cases.
bool isFetchableImageAddress(const QUrl& url);

// Decodes `bytes` as an image no larger than `maxPixelSize`; none otherwise.
std::optional<QImage> decodeRemoteImage(const QByteArray& bytes, const QSize& maxPixelSize);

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
