#include "SettingsKit/Parts/AvatarImageCache.h"

#include "PeloxAuthChrome/ImageCacheService.h"

#include "platform/PrivateFiles/OwnerOnly.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace SettingsKit {

namespace {

// Pictures larger than this on disk are not an avatar this cache wrote.
const QSize maxPixelSize{4096, 4096};

} // namespace

AvatarImageCache::AvatarImageCache(QString directory, int maxFiles)
    : m_directory(std::move(directory)), m_maxFiles(maxFiles), m_memory(memoryLimit) {
    (void)PrivateFiles::OwnerOnly::folder(QFile::encodeName(m_directory).toStdString());
}

AvatarImageCache& AvatarImageCache::shared() {
    static AvatarImageCache cache(defaultDirectory());
    return cache;
}

QString AvatarImageCache::defaultDirectory() {
    // The application's own cache folder: the shared one is every program's,
    // and another's "AvatarCache" there is not ours to fill or trim.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).filePath(QStringLiteral("AvatarCache"));
}

QString AvatarImageCache::cacheKey(const QUrl& url) {
    const QByteArray digest =
        QCryptographicHash::hash(url.toString(QUrl::FullyEncoded).toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex()) + QStringLiteral(".jpg");
}

QString AvatarImageCache::filePath(const QUrl& url) const {
    return QDir(m_directory).filePath(cacheKey(url));
}

std::optional<QImage> AvatarImageCache::image(const QUrl& url) {
    const QString key = cacheKey(url);
    if (const QImage* held = m_memory.object(key)) {
        return *held;
    }
    QFile file(filePath(url));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    auto decoded = PeloxAuthChrome::ImageCacheService::decode(file.readAll(), maxPixelSize);
    if (!decoded) {
        return std::nullopt;
    }
    m_memory.insert(key, new QImage(*decoded));
    return decoded;
}

void AvatarImageCache::store(const QImage& image, const QUrl& url) {
    if (image.isNull()) {
        return;
    }
    m_memory.insert(cacheKey(url), new QImage(image));
    const QByteArray bytes = PeloxAuthChrome::ImageCacheService::encodeForDisk(image);
    if (bytes.isEmpty()) {
        return;
    }
    // Clearing the application's cache folder takes this folder with it, so
    // it is made again (owner-only) before each write.
    (void)PrivateFiles::OwnerOnly::folder(QFile::encodeName(m_directory).toStdString());
    QSaveFile file(filePath(url));
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        return;
    }
    trimFiles(cacheKey(url));
}

void AvatarImageCache::clearMemory() {
    m_memory.clear();
}

void AvatarImageCache::trimFiles(const QString& justWritten) const {
    QFileInfoList files = QDir(m_directory).entryInfoList({QStringLiteral("*.jpg")}, QDir::Files);
    if (files.size() <= m_maxFiles) {
        return;
    }
    // Newest first, the file just written ahead of all; files written in the
    // same instant keep a fixed order by name.
    std::sort(files.begin(), files.end(), [&justWritten](const QFileInfo& a, const QFileInfo& b) {
        if ((a.fileName() == justWritten) != (b.fileName() == justWritten)) {
            return a.fileName() == justWritten;
        }
        const QDateTime aTime = a.lastModified();
        const QDateTime bTime = b.lastModified();
        return aTime != bTime ? aTime > bTime : a.fileName() < b.fileName();
    });
    for (qsizetype index = m_maxFiles; index < files.size(); ++index) {
        QFile::remove(files.at(index).absoluteFilePath());
    }
}

} // namespace SettingsKit
