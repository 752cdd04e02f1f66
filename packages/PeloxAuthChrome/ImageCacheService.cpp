/*
 * Looks a picture up in memory, then in a folder of files, then on the network, and feeds what it
 * finds back into the faster levels. load() drives that path: image() covers the two cache levels,
 * a GET covers the third, and store() puts the result in both. One string from cacheKey() names
 * the memory entry and the file. Worker lambdas capture paths, limits and bytes by value rather
 * than the service, and coroutines that need the service after a co_await reach it through a
 * QPointer, because it may be destroyed while they are suspended.
 */
#include "PeloxAuthChrome/ImageCacheService.h"

#include "platform/Clock/SystemClock.h"
#include "platform/Concurrency/RunOnWorker.h"
#include "platform/PrivateFiles/OwnerOnly.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

#include <QCoro/QCoroNetworkReply>

#include <algorithm>
#include <array>
#include <memory>

namespace PeloxAuthChrome {

namespace {

constexpr int jpegQuality = 80;

bool isAcceptedFormat(const QByteArray& format) {
    static const std::array<QByteArray, 4> accepted{"png", "jpeg", "gif", "webp"};
    return std::find(accepted.begin(), accepted.end(), format.toLower()) != accepted.end();
}

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    // Written aside and renamed, so a reader never meets half a picture.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Permissions are narrowed before the bytes go in, so the temporary file does not hold a
    // picture under wider ones.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Returning without commit() makes QSaveFile discard the temporary file, so a short write
    // leaves the previous picture in place.
    if (file.write(bytes) != bytes.size()) {
        return false;
    }
    return file.commit();
}

// Whose pictures the user looks at is nobody else's business: the folder is
// the user's alone. A failure leaves a cache that only misses.
void makePrivateFolder(const QString& directory) {
    (void)PrivateFiles::OwnerOnly::folder(QFile::encodeName(directory).toStdString());
}

} // namespace

QString description(ImageLoadError error) {
    switch (error) {
    case ImageLoadError::unsupportedScheme:
        return QObject::tr("Only pictures at http or https addresses can be loaded.");
    case ImageLoadError::network:
        return QObject::tr("The picture could not be downloaded. Check your connection and try again.");
    case ImageLoadError::httpStatus:
        return QObject::tr("The server did not return the picture.");
    case ImageLoadError::tooLarge:
        return QObject::tr("The picture is too large to load.");
    case ImageLoadError::notAnImage:
        return QObject::tr("The downloaded file is not a picture that can be shown.");
    case ImageLoadError::cancelled:
        return QObject::tr("Loading the picture was cancelled.");
    }
    // Reached only by a value outside the enumerators. Without a default label, compilers can
    // still warn when a new enumerator has no case.
    return {};
}

ImageCacheService::ImageCacheService(QString directory, QNetworkAccessManager& network, const Clock::TimeSource& clock,
                                     ImageCacheOptions options, QObject* parent)
    : QObject(parent), m_directory(std::move(directory)), m_network(network), m_clock(clock),
      m_options(options) {
    makePrivateFolder(m_directory);
    // remember() inserts at a cost of 1, so this total cost is a count of pictures.
    m_memory.setMaxCost(m_options.maxMemoryCacheCount);
}

ImageCacheService::~ImageCacheService() = default;

ImageCacheService& ImageCacheService::shared() {
    // The manager belongs to the application and the service to the manager, so both go with it;
    // the QPointer then reads null instead of dangling.
    static QPointer<ImageCacheService> instance;
    if (!instance) {
        auto* network = new QNetworkAccessManager(QCoreApplication::instance());
        instance = new ImageCacheService(defaultDirectory(), *network, Clock::SystemClock::shared(), {}, network);
        instance->startExpirySweep();
    }
    return *instance;
}

QString ImageCacheService::defaultDirectory() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("PeloxImageCache"));
}

QString ImageCacheService::cacheKey(const QUrl& url) {
    const QByteArray digest =
        QCryptographicHash::hash(url.toString(QUrl::FullyEncoded).toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex()) + QStringLiteral(".cache");
}

bool ImageCacheService::isFetchable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

std::optional<QImage> ImageCacheService::decode(const QByteArray& data, QSize maxPixelSize) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || !isAcceptedFormat(reader.format())) {
        return std::nullopt;
    }
    // Where the format can tell its size in advance, an oversized picture is refused before its
    // pixels take memory: with a limit of 4096 x 4096, 5000 x 10 fails on width alone. An invalid
    // size passes on to the check after read().
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > maxPixelSize.width() || size.height() > maxPixelSize.height())) {
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull() || image.width() > maxPixelSize.width() || image.height() > maxPixelSize.height()) {
        return std::nullopt;
    }
    return image;
}

QByteArray ImageCacheService::encodeForDisk(const QImage& image) {
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        // The inner scope ends the painter before the writer reads the image.
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(jpegQuality);
    if (!writer.write(opaque)) {
        return {};
    }
    return bytes;
}

QString ImageCacheService::filePath(const QUrl& url) const {
    return QDir(m_directory).filePath(cacheKey(url));
}

std::optional<QImage> ImageCacheService::memoryImage(const QUrl& url) const {
    // object() also marks the entry as recently used, which delays its eviction. The caller gets a
    // copy because the cache may delete its own object on a later insert.
    if (const QImage* found = m_memory.object(cacheKey(url))) {
        return *found;
    }
    return std::nullopt;
}

void ImageCacheService::remember(const QString& key, const QImage& image) {
    // QCache owns the new object: it deletes it on eviction, on clear(), or when the same key is
    // inserted again.
    m_memory.insert(key, new QImage(image), 1);
}

QCoro::Task<std::optional<QImage>> ImageCacheService::image(QUrl url) {
    if (auto found = memoryImage(url)) {
        co_return found;
    }
    // Computed before the co_await, because the continuation must not call members until it knows
    // the service still exists.
    const QString key = cacheKey(url);
    auto read = [path = filePath(url), limit = m_options.maxPixelSize]() -> std::optional<QImage> {
        const auto bytes = readFile(path);
        return bytes ? decode(*bytes, limit) : std::nullopt;
    };
    QPointer self(this);
    auto decoded = co_await Concurrency::runOnWorker(std::move(read));
    // Two layers: the outer one is empty when the worker gave no result, the inner one when the
    // file was missing or did not decode.
    if (!decoded || !*decoded) {
        co_return std::nullopt;
    }
    if (self) {
        self->remember(key, **decoded);
    }
    co_return **decoded;
}

QCoro::Task<bool> ImageCacheService::store(QImage image, QUrl url) {
    // Done before the first suspension, so memoryImage() finds the picture while the file is still
    // being written. Nothing after the co_await touches a member.
    remember(cacheKey(url), image);
    auto write = [path = filePath(url), image]() {
        const QByteArray bytes = encodeForDisk(image);
        return !bytes.isEmpty() && writeFile(path, bytes);
    };
    auto written = co_await Concurrency::runOnWorker(std::move(write));
    co_return written && *written;
}

bool ImageCacheService::hasImage(const QUrl& url) const {
    // The file is not opened here, so true does not promise that image() will be able to decode
    // it.
    return m_memory.contains(cacheKey(url)) || QFileInfo::exists(filePath(url));
}

QCoro::Task<> ImageCacheService::clearCache() {
    m_memory.clear();
    auto wipe = [directory = m_directory]() {
        QDir(directory).removeRecursively();
        // writeFile() does not create folders, so the folder has to exist again before the next
        // store().
        makePrivateFolder(directory);
    };
    co_await Concurrency::runOnWorker(std::move(wipe));
}

QCoro::Task<int> ImageCacheService::cleanExpiredCache() {
    // The clock is read here and the worker gets a fixed cutoff. With now at 1,000,000,000 ms and
    // an age of seven days (604,800,000 ms), files modified before 395,200,000 ms go.
    const auto cutoff = QDateTime::fromMSecsSinceEpoch(
        Clock::toEpochMilliseconds(m_clock.now() - std::chrono::duration_cast<Clock::Duration>(m_options.maxDiskCacheAge)),
        Qt::UTC);
    auto sweep = [directory = m_directory, cutoff]() {
        int removed = 0;
        QDirIterator files(directory, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
            // A file that could not be removed is not counted.
            if (modified.isValid() && modified < cutoff && QFile::remove(file.filePath())) {
                ++removed;
            }
        }
        return removed;
    };
    auto removed = co_await Concurrency::runOnWorker(std::move(sweep));
    co_return removed ? *removed : 0;
}

void ImageCacheService::startExpirySweep() {
    m_sweep.start([self = QPointer(this)](Concurrency::CancellationToken) -> QCoro::Task<> {
        if (self) {
            co_await self->cleanExpiredCache();
        }
    });
}

QCoro::Task<ImageCacheService::LoadResult> ImageCacheService::load(QUrl url, Concurrency::CancellationToken token) {
    if (!isFetchable(url)) {
        co_return tl::unexpected(ImageLoadError::unsupportedScheme);
    }
    QPointer self(this);
    auto cached = co_await image(url);
    // Checked before anything else, since the lines below use members. Cancellation wins even over
    // a picture found in the cache.
    if (token.isCancelled() || !self) {
        co_return tl::unexpected(ImageLoadError::cancelled);
    }
    if (cached) {
        co_return *cached;
    }

    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(m_options.transferTimeout.count()));
    // Redirects from http to https are followed, those from https down to http are not.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_network.get(request);
    // deleteLater() rather than delete, because this coroutine can be resumed from within the
    // reply's own finished() signal.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });
    // Shared with the progress handler, which stays connected to the reply and may outlive this
    // coroutine frame.
    auto tooLarge = std::make_shared<bool>(false);
    const qint64 limit = m_options.maxDownloadBytes;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit, tooLarge](qint64 received, qint64) {
        if (received > limit) {
            *tooLarge = true;
            // The flag is set first because abort() finishes the reply, which may resume the
            // coroutine at once.
            reply->abort();
        }
    });
    QPointer<QNetworkReply> guard(reply);
    auto registration = token.onCancelled([guard] {
        if (guard) {
            guard->abort();
        }
    });
    co_await reply;
    registration.reset();
    // The order of these checks matters: an aborted reply may already carry a status of 200, so
    // cancellation and size are settled before the status is looked at.
    if (token.isCancelled() || !self) {
        co_return tl::unexpected(ImageLoadError::cancelled);
    }
    if (*tooLarge) {
        co_return tl::unexpected(ImageLoadError::tooLarge);
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means that no HTTP answer arrived, for example because the host was not found.
    if (!status.isValid()) {
        co_return tl::unexpected(ImageLoadError::network);
    }
    if (status.toInt() < 200 || status.toInt() > 299) {
        co_return tl::unexpected(ImageLoadError::httpStatus);
    }
    // The body is read here, on the reply's own thread; the worker sees only the bytes.
    auto decodeWork = [bytes = reply->readAll(), pixels = m_options.maxPixelSize]() { return decode(bytes, pixels); };
    auto decoded = co_await Concurrency::runOnWorker(std::move(decodeWork), token);
    if (!decoded || token.isCancelled() || !self) {
        co_return tl::unexpected(ImageLoadError::cancelled);
    }
    if (!*decoded) {
        co_return tl::unexpected(ImageLoadError::notAnImage);
    }
    const QImage picture = **decoded;
    // The result of the write is ignored, so a full disk does not fail the load. This caller and
    // the memory cache get the picture as decoded; a later read from the file gets the flattened
    // JPEG.
    co_await self->store(picture, url);
    co_return picture;
}

} // namespace PeloxAuthChrome

#include "moc_ImageCacheService.cpp"
