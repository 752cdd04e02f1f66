/*
 * Puts a text-keyed front on ImageCacheService. Both image() and store() pass their text through
 * url() and end early when it gives nothing, while clearAll() goes straight to the service.
 */
#include "PeloxAuthChrome/AvatarImageCache.h"

#include "PeloxAuthChrome/ImageCacheService.h"

#include <QUrl>

namespace PeloxAuthChrome {

// Null stands for the shared service, which is looked up on each call rather than here.
AvatarImageCache::AvatarImageCache() : m_cache(nullptr) {}

AvatarImageCache::AvatarImageCache(ImageCacheService& cache) : m_cache(&cache) {}

AvatarImageCache& AvatarImageCache::shared() {
    static AvatarImageCache instance;
    return instance;
}

std::optional<QUrl> AvatarImageCache::url(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    QUrl parsed(trimmed, QUrl::StrictMode);
    // Text without a scheme, such as "pictures/a.png", parses as a valid but relative URL, so it
    // needs its own test.
    if (!parsed.isValid() || parsed.isRelative()) {
        return std::nullopt;
    }
    return parsed;
}

// The text is taken by value so the coroutine frame holds its own copy across suspension.
QCoro::Task<std::optional<QImage>> AvatarImageCache::image(QString urlText) {
    const auto parsed = url(urlText);
    if (!parsed) {
        co_return std::nullopt;
    }
    ImageCacheService& cache = m_cache ? *m_cache : ImageCacheService::shared();
    auto found = co_await cache.image(*parsed);
    co_return found;
}

QCoro::Task<bool> AvatarImageCache::store(QImage image, QString urlText) {
    const auto parsed = url(urlText);
    if (!parsed) {
        co_return false;
    }
    ImageCacheService& cache = m_cache ? *m_cache : ImageCacheService::shared();
    const bool written = co_await cache.store(image, *parsed);
    co_return written;
}

QCoro::Task<> AvatarImageCache::clearAll() {
    ImageCacheService& cache = m_cache ? *m_cache : ImageCacheService::shared();
    co_await cache.clearCache();
}

} // namespace PeloxAuthChrome
