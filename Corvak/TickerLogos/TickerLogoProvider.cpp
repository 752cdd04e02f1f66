#include "Corvak/TickerLogos/TickerLogoProvider.h"

#include "PeloxComponents/Theme/ThemeManager.h"

#include "platform/Concurrency/RunOnWorker.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QFile>
#include <QLinearGradient>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QStandardPaths>

namespace Corvak {

namespace {

constexpr qsizetype memoryBudget = 64LL * 1024 * 1024;
constexpr qint64 diskBudget = 256LL * 1024 * 1024;
const char* const extensions[] = {"png", "webp", "jpg", "jpeg", "heic"};

qsizetype costOf(const QImage& image) {
    return std::max<qsizetype>(1, image.sizeInBytes());
}

} // namespace

TickerLogoProvider& TickerLogoProvider::shared() {
    static TickerLogoProvider* const instance = [] {
        auto* network = new QNetworkAccessManager(QCoreApplication::instance());
        auto* disk = new QNetworkDiskCache(network);
        disk->setCacheDirectory(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                                QStringLiteral("/TickerLogos"));
        disk->setMaximumCacheSize(diskBudget);
        network->setCache(disk);
        return new TickerLogoProvider(TickerLogoConfiguration::from(AppInfo::PropertyList::main()),
                                      {QStringLiteral(":/TICKER_LOGOS"), QStringLiteral(":/tickers/logos"),
                                       QStringLiteral(":/Tickers/Logos"), QStringLiteral(":")},
                                      network, QCoreApplication::instance());
    }();
    return *instance;
}

TickerLogoProvider::TickerLogoProvider(TickerLogoConfiguration configuration, QStringList resourceRoots,
                                       QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), m_configuration(std::move(configuration)), m_roots(std::move(resourceRoots)),
      m_network(network), m_fallbacks(memoryBudget / 2), m_remote(memoryBudget / 2) {}

TickerLogoProvider::~TickerLogoProvider() {
    m_cancel.cancel();
}

QString TickerLogoProvider::key(const QString& normalized, int pixels) {
    return normalized + QLatin1Char('@') + QString::number(pixels);
}

std::optional<QImage> TickerLogoProvider::resourceLogo(const QString& normalized, const QStringList& roots) {
    // A symbol that is not a plain ticker never becomes a file name.
    if (!TickerSymbols::isPlainTicker(normalized)) {
        return std::nullopt;
    }
    for (const char* extension : extensions) {
        for (const auto& root : roots) {
            const auto path = root + QLatin1Char('/') + normalized + QLatin1Char('.') + QLatin1String(extension);
            if (!QFile::exists(path)) {
                continue;
            }
            QImage image;
            if (image.load(path)) {
                return image;
            }
            break; // unreadable: go on with the next extension
        }
    }
    return std::nullopt;
}

QImage TickerLogoProvider::placeholder(const QString& normalized, int pixels, const QColor& secondary) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wash(0, 0, pixels, pixels);
    auto top = secondary;
    top.setAlphaF(0.18f);
    auto bottom = secondary;
    bottom.setAlphaF(0.08f);
    wash.setColorAt(0, top);
    wash.setColorAt(1, bottom);
    painter.fillRect(image.rect(), wash);
    if (!normalized.isEmpty()) {
        QFont font;
        font.setWeight(QFont::DemiBold);
        font.setPixelSize(std::max(1, pixels / 2));
        painter.setFont(font);
        painter.setPen(secondary);
        painter.drawText(image.rect(), Qt::AlignCenter, normalized.left(1));
    }
    return image;
}

QImage TickerLogoProvider::fallback(const QString& normalized, int pixels, const QStringList& roots,
                                    const QColor& secondary) {
    if (auto logo = resourceLogo(normalized, roots)) {
        return logo->scaled(pixels, pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    }
    return placeholder(normalized, pixels, secondary);
}

std::optional<QImage> TickerLogoProvider::request(const QString& symbol, int pixels) {
    const auto normalized = TickerSymbols::normalize(symbol);
    const auto cacheKey = key(normalized, pixels);
    if (const auto* remote = m_remote.object(cacheKey)) {
        return *remote;
    }
    auto& themes = PeloxComponents::ThemeManager::shared();
    if (themes.generation() != m_fallbackGeneration) {
        m_fallbacks.clear();
        m_fallbackGeneration = themes.generation();
    }
    const auto* known = m_fallbacks.object(cacheKey);
    std::optional<QImage> now = known ? std::optional(*known) : std::nullopt;
    if (m_pending.contains(cacheKey) || (known && m_settled.contains(cacheKey))) {
        return now;
    }
    m_pending.insert(cacheKey);
    const QColor placeholderText = themes.resolvedTheme().color(PeloxComponents::ColorRole::secondaryText);
    // A key settled before the theme changed only needs its fallback drawn
    // again; its download was tried already.
    const auto url = m_settled.contains(cacheKey) ? std::optional<QUrl>()
                                                  : TickerSymbols::logoURL(m_configuration, normalized, pixels, 1);
    auto running = load(QPointer(this), normalized, pixels, cacheKey, url, m_roots, placeholderText, m_cancel.token(),
                        known != nullptr);
    return now;
}

QCoro::Task<> TickerLogoProvider::load(QPointer<TickerLogoProvider> self, QString normalized, int pixels,
                                       QString cacheKey, std::optional<QUrl> url, QStringList roots,
                                       QColor secondary, Concurrency::CancellationToken token, bool hasFallback) {
    if (!hasFallback) {
        // Named, then moved: g++ 12 destroys a lambda temporary of a co_await
        // expression twice, which would release its captures too early.
        auto makeFallback = [normalized, pixels, roots, secondary] {
            return fallback(normalized, pixels, roots, secondary);
        };
        auto made = co_await Concurrency::runOnWorker(std::move(makeFallback), token);
        if (!made || token.isCancelled() || !self) {
            co_return;
        }
        self->store(cacheKey, *made, false);
    }
    if (!url || !self->m_network) {
        self->settle(cacheKey);
        co_return;
    }
    QNetworkRequest request(*url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setTransferTimeout(15000);
    std::unique_ptr<QNetworkReply> reply(self->m_network->get(request));
    auto abort = token.onCancelled([raw = reply.get()] { raw->abort(); });
    co_await reply.get();
    if (token.isCancelled() || !self) {
        co_return;
    }
    const auto status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200) {
        self->settle(cacheKey); // the fallback stays; not asked again in this run
        co_return;
    }
    const auto bytes = reply->readAll();
    auto decode = [bytes, pixels] {
        QImage image;
        if (!image.loadFromData(bytes)) {
            return QImage();
        }
        return image.scaled(pixels, pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    };
    auto decoded = co_await Concurrency::runOnWorker(std::move(decode), token);
    if (token.isCancelled() || !self) {
        co_return;
    }
    self->settle(cacheKey);
    if (decoded && !decoded->isNull()) {
        self->store(cacheKey, *decoded, true);
    }
}

void TickerLogoProvider::settle(const QString& cacheKey) {
    m_pending.remove(cacheKey);
    m_settled.insert(cacheKey);
}

void TickerLogoProvider::store(const QString& cacheKey, const QImage& image, bool remote) {
    auto& cache = remote ? m_remote : m_fallbacks;
    cache.insert(cacheKey, new QImage(image), costOf(image));
    emit logoReady(cacheKey);
}

} // namespace Corvak

#include "moc_TickerLogoProvider.cpp"
