// The remote pictures of the kit's cards (action, detail, media and step
// cards): one loader per image slot, reporting the phases loading, loaded
// and failed.
//
// Safety limits: only https addresses are fetched, plain http only for a
// loopback host (127.0.0.1, ::1, localhost); a redirect must meet the same
// rule. A load gives up after `timeout`, past `byteCap` bytes (announced or
// received) and for a picture larger than `maxPixelSide` on either side or
// `maxPixels` in all, checked from the header before decoding. A newer
// load always wins: starting one aborts the one before, whose late answer
// is ignored.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace PeloxComponents::Kit {

struct CardImageLimits {
    std::chrono::milliseconds timeout{15000};
    qint64 byteCap = 8 * 1024 * 1024;
    int maxPixelSide = 4096;
    qint64 maxPixels = 4096LL * 4096LL;
};

enum class CardImagePhase { empty, loading, loaded, failed };

// Whether `url` may be fetched: https, or http to a loopback host.
bool cardImageUrlAllowed(const QUrl& url);
// Decodes `bytes` within the limits; a null image when it cannot or may not.
QImage decodeCardImage(const QByteArray& bytes, const CardImageLimits& limits);

class CardImageLoader final : public QObject {
    Q_OBJECT

public:
    explicit CardImageLoader(QObject* parent = nullptr, CardImageLimits limits = {});
    ~CardImageLoader() override;

    // Starts loading `url` (aborting any load before); an empty URL clears.
    void load(const QUrl& url);
    void cancel();

    CardImagePhase phase() const { return m_phase; }
    const QImage& image() const { return m_image; }
    const QUrl& url() const { return m_url; }
    // Why the last load failed (for logs and tests; never shown verbatim).
    const QString& failure() const { return m_failure; }

signals:
    void phaseChanged();

private:
    void finish(QNetworkReply* reply, quint64 generation);
    void fail(const QString& why);
    void setPhase(CardImagePhase phase);

    CardImageLimits m_limits;
    std::unique_ptr<QNetworkAccessManager> m_network;
    QPointer<QNetworkReply> m_reply;
    quint64 m_generation = 0;
    CardImagePhase m_phase = CardImagePhase::empty;
    QImage m_image;
    QUrl m_url;
    QString m_failure;
};

} // namespace PeloxComponents::Kit
