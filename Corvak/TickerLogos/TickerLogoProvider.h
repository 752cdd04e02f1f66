// Supplies ticker logo images without ever doing lookups or drawing on the main
// thread. For a symbol at a pixel size it first makes the fallback on a worker
// thread (a logo among the application's resources, else a drawn placeholder
// with the symbol's first letter), then, when the back end's storage is
// configured and the symbol is a plain ticker, loads the rendered logo from the
// image endpoint and decodes it on a worker. Results are kept in an in-memory
// cache (64 MiB of pixels); downloads also go through a disk cache
// (256 MiB) in the user's cache folder.
//
// request() answers from memory at once or returns nothing and emits
// logoReady(key) later; a failed download leaves the fallback in place.
// Nothing here is logged. Lives on the main thread; work it started is
// cancelled when it goes.
#pragma once

#include "Corvak/TickerLogos/TickerSymbols.h"

#include "platform/Concurrency/CancellationSource.h"

#include <QCache>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <QCoro/QCoroTask>
#include <QSet>
#include <QStringList>

#include <cstdint>
#include <optional>

class QNetworkAccessManager;

namespace Corvak {

class TickerLogoProvider : public QObject {
    Q_OBJECT
public:
    static TickerLogoProvider& shared();

    TickerLogoProvider(TickerLogoConfiguration configuration, QStringList resourceRoots,
                       QNetworkAccessManager* network, QObject* parent = nullptr);
    ~TickerLogoProvider() override;

    static QString key(const QString& normalized, int pixels);

    // The best image known now (remote over fallback), or none; when none, the
    // work is started (once per key) and logoReady(key) follows.
    std::optional<QImage> request(const QString& symbol, int pixels);

    // Worker-side pieces, public for tests and benchmarks.
    static std::optional<QImage> resourceLogo(const QString& normalized, const QStringList& roots);
    static QImage placeholder(const QString& normalized, int pixels, const QColor& secondary);
    static QImage fallback(const QString& normalized, int pixels, const QStringList& roots, const QColor& secondary);

signals:
    void logoReady(const QString& key);

private:
    static QCoro::Task<> load(QPointer<TickerLogoProvider> self, QString normalized, int pixels, QString cacheKey,
                              std::optional<QUrl> url, QStringList roots, QColor secondary,
                              Concurrency::CancellationToken token, bool hasFallback);
    void store(const QString& key, const QImage& image, bool remote);
    void settle(const QString& key);

    TickerLogoConfiguration m_configuration;
    QStringList m_roots;
    QNetworkAccessManager* m_network;
    QCache<QString, QImage> m_fallbacks;
    QCache<QString, QImage> m_remote;
    QSet<QString> m_pending;
    QSet<QString> m_settled; // fallback made and download tried (or impossible)
    // The theme generation the fallbacks were drawn in: a placeholder's
    // letter takes the theme's secondary text colour, so a new theme draws
    // them again (never downloading again for that).
    std::uint64_t m_fallbackGeneration = 0;
    Concurrency::CancellationSource m_cancel;
};

} // namespace Corvak
