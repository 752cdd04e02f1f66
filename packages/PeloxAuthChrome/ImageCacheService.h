// A two-level cache of remote pictures (profile avatars): a memory cache
// bounded by count, over a folder of files in the user's cache folder
// ("PeloxImageCache"), each named by the SHA-256 of its URL and removed by a
// sweep once it is older than seven days. load() fetches a picture the cache
// does not hold and keeps it.
//
// Rules it keeps:
// - The key of a URL is the lower-case hexadecimal SHA-256 of its full text
//   (QUrl::FullyEncoded) followed by ".cache": 70 characters. It names both the
//   memory entry and the file, so two URLs that differ by a trailing slash are
//   two entries.
// - Only http and https URLs are fetched. Any other scheme (file, data, ftp, a
//   custom one) is refused before anything is read.
// - Bytes count as a picture only when they decode as PNG, JPEG, GIF or WebP
//   within the pixel limit; anything else is refused and nothing is cached. An
//   answer with a status outside 2xx is refused as well, so a server's error
//   picture never becomes someone's avatar for a week.
// - Files hold the picture as JPEG of quality 80 whatever it came as;
//   transparent parts are laid on white first. A file that no longer decodes
//   counts as a miss and is left alone. The folder and its files are the
//   user's alone (rwx------ and rw-------), whatever the umask.
// - File reads, writes, decoding and the sweep run on worker threads; the
//   memory cache is touched only here, on the main thread. File-system
//   failures are quiet: a picture that cannot be written is still kept in
//   memory.
// - The sweep removes files whose modification time is earlier than now minus
//   the maximum age; a file exactly at that cutoff stays.
//
// Main thread.
#pragma once

#include "platform/Clock/TimeSource.h"
#include "platform/Concurrency/CancellationToken.h"
#include "platform/Concurrency/TaskOwner.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>
#include <tl/expected.hpp>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

namespace PeloxAuthChrome {

// Why a picture could not be loaded; each carries a sentence for the user.
enum class ImageLoadError { unsupportedScheme, network, httpStatus, tooLarge, notAnImage, cancelled };

QString description(ImageLoadError error);

struct ImageCacheOptions {
    int maxMemoryCacheCount = 100;
    std::chrono::seconds maxDiskCacheAge = std::chrono::hours(24 * 7);
    // Larger downloads are dropped while they arrive.
    qint64 maxDownloadBytes = 16 * 1024 * 1024;
    // Larger pictures are refused before their pixels are decoded.
    QSize maxPixelSize{4096, 4096};
    std::chrono::milliseconds transferTimeout = std::chrono::seconds(30);
};

class ImageCacheService : public QObject {
    Q_OBJECT
public:
    using LoadResult = tl::expected<QImage, ImageLoadError>;

    // `directory` is created when missing.
    ImageCacheService(QString directory, QNetworkAccessManager& network, const Clock::TimeSource& clock,
                      ImageCacheOptions options = {}, QObject* parent = nullptr);
    ~ImageCacheService() override;

    // Made on first use over the default folder and the wall clock; it starts
    // one expiry sweep then.
    static ImageCacheService& shared();
    // "PeloxImageCache" in the user's cache folder.
    static QString defaultDirectory();

    static QString cacheKey(const QUrl& url);
    // Whether `url` may be fetched: http or https with a host.
    static bool isFetchable(const QUrl& url);
    // The picture in `data` when it is one of the accepted formats within
    // `maxPixelSize`; nothing otherwise. Safe on any thread.
    static std::optional<QImage> decode(const QByteArray& data, QSize maxPixelSize);
    // The bytes of a cache file for `image`: JPEG of quality 80 over white.
    static QByteArray encodeForDisk(const QImage& image);

    const QString& directory() const { return m_directory; }
    QString filePath(const QUrl& url) const;
    const ImageCacheOptions& options() const { return m_options; }

    // The memory entry only; never reads a file.
    std::optional<QImage> memoryImage(const QUrl& url) const;
    // The memory entry, else the file (read and decoded on a worker, then kept
    // in memory); nothing when neither holds the picture.
    QCoro::Task<std::optional<QImage>> image(QUrl url);
    // Keeps `image` in memory at once and writes its file on a worker; true
    // when the file was written.
    QCoro::Task<bool> store(QImage image, QUrl url);
    // A memory entry, else whether the file exists.
    bool hasImage(const QUrl& url) const;
    // Empties the memory cache and the folder.
    QCoro::Task<> clearCache();
    // Removes the files older than the maximum age; the number removed.
    QCoro::Task<int> cleanExpiredCache();
    // Runs cleanExpiredCache() in the background, once per call.
    void startExpirySweep();

    // The picture from the cache, else fetched, decoded and kept.
    QCoro::Task<LoadResult> load(QUrl url, Concurrency::CancellationToken token = {});

private:
    void remember(const QString& key, const QImage& image);

    QString m_directory;
    QNetworkAccessManager& m_network;
    const Clock::TimeSource& m_clock;
    ImageCacheOptions m_options;
    QCache<QString, QImage> m_memory;
    Concurrency::TaskOwner m_sweep; // last member: destroyed (and cancelled) first
};

} // namespace PeloxAuthChrome
