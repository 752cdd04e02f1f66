// The avatar cache keyed by the text of a picture's address, over the shared
// image cache: a string that is empty or not a valid address finds nothing
// and stores nothing.
//
// Main thread.
#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

namespace PeloxAuthChrome {

class ImageCacheService;

class AvatarImageCache {
public:
    // Over the shared image cache.
    AvatarImageCache();
    explicit AvatarImageCache(ImageCacheService& cache);

    static AvatarImageCache& shared();

    // The address `text` names, or nothing when it is empty or not valid.
    static std::optional<QUrl> url(const QString& text);

    QCoro::Task<std::optional<QImage>> image(QString urlText);
    // True when the picture's file was written.
    QCoro::Task<bool> store(QImage image, QString urlText);
    QCoro::Task<> clearAll();

private:
    ImageCacheService* m_cache;
};

} // namespace PeloxAuthChrome
