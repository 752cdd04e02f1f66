#include "QATestingKit/services/QAMediaService.h"

#include "QATestingKit/QARequestText.h"

#include "platform/Backend/BackendClient.h"

#include <QFile>

namespace QATestingKit {

namespace {

QAMediaError failure(QAMediaError::Kind kind, const QString& message) { return {kind, message, 0}; }

} // namespace

QString QAMediaError::errorDescription() const {
    switch (kind) {
    case Kind::uploadFailed: return QStringLiteral("Upload failed: ") + message;
    case Kind::downloadFailed: return QStringLiteral("Download failed: ") + message;
    case Kind::deleteFailed: return QStringLiteral("Delete failed: ") + message;
    case Kind::fileTooLarge:
        return QStringLiteral("File exceeds maximum size of ") + QString::number(maxSize / 1'000'000) + QStringLiteral("MB");
    case Kind::invalidData: return QStringLiteral("Invalid media data");
    case Kind::notConfigured: return QStringLiteral("Media service not configured with Supabase client");
    case Kind::compressionFailed: return QStringLiteral("Failed to compress image");
    }
    return message;
}

QAMediaService::QAMediaService(QObject* parent) : QObject(parent) {}

QAMediaService::~QAMediaService() = default;

void QAMediaService::configure(Backend::BackendClient* client) { m_client = client; }

QCoro::Task<QAMediaService::Result<QString>> QAMediaService::upload(QByteArray data, Uuid testResultId, QString itemId,
                                                                  Uuid userId, const char* extension,
                                                                  const char* contentType) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QAMediaError::notConfigured());
    }
    if (data.size() > maxFileSize) {
        co_return tl::unexpected(QAMediaError{QAMediaError::Kind::fileTooLarge, {}, maxFileSize});
    }
    const auto fileName = Uuid::random().toString() + extension;
    const auto path = mediaObjectPath(userId, testResultId, itemId.toStdString(), fileName);
    if (!path) {
        co_return tl::unexpected(failure(QAMediaError::Kind::uploadFailed, QString::fromStdString(path.error())));
    }
    const auto objectPath = QString::fromStdString(*path);
    Backend::FileOptions options;
    options.cacheControl = QStringLiteral("3600");
    options.contentType = QString::fromLatin1(contentType);
    options.upsert = false;
    auto bucket = client->storage(QString::fromLatin1(bucketName));
    auto uploaded = co_await bucket.upload(objectPath, std::move(data), options);
    if (!uploaded) {
        co_return tl::unexpected(failure(QAMediaError::Kind::uploadFailed, uploaded.error().description()));
    }
    co_return objectPath;
}

QCoro::Task<QAMediaService::Result<QString>> QAMediaService::uploadScreenshot(QByteArray data, Uuid testResultId,
                                                                            QString itemId, Uuid userId) {
    co_return co_await upload(std::move(data), testResultId, std::move(itemId), userId, ".jpg", "image/jpeg");
}

QCoro::Task<QAMediaService::Result<QString>> QAMediaService::uploadVoiceMemo(QByteArray data, Uuid testResultId,
                                                                           QString itemId, Uuid userId) {
    co_return co_await upload(std::move(data), testResultId, std::move(itemId), userId, ".m4a", "audio/mp4");
}

QCoro::Task<QAMediaService::Result<QString>> QAMediaService::uploadVoiceMemoFile(QString filePath, Uuid testResultId,
                                                                               QString itemId, Uuid userId) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        co_return tl::unexpected(failure(QAMediaError::Kind::uploadFailed, file.errorString()));
    }
    auto data = file.readAll();
    co_return co_await upload(std::move(data), testResultId, std::move(itemId), userId, ".m4a", "audio/mp4");
}

QCoro::Task<QAMediaService::Result<QUrl>> QAMediaService::signedURL(QString path, int expiresInSeconds) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QAMediaError::notConfigured());
    }
    auto bucket = client->storage(QString::fromLatin1(bucketName));
    auto url = co_await bucket.createSignedURL(path, expiresInSeconds);
    if (!url) {
        co_return tl::unexpected(failure(QAMediaError::Kind::downloadFailed, url.error().description()));
    }
    co_return *url;
}

QCoro::Task<QHash<QString, QUrl>> QAMediaService::signedURLs(QStringList paths, int expiresInSeconds) {
    QHash<QString, QUrl> urls;
    QPointer self = this;
    for (const auto& path : paths) {
        if (!self) {
            break;
        }
        auto url = co_await self->signedURL(path, expiresInSeconds);
        if (url) {
            urls.insert(path, *url);
        }
    }
    co_return urls;
}

QAMediaService::Result<QUrl> QAMediaService::publicURL(const QString& path) const {
    if (!m_client) {
        return tl::unexpected(QAMediaError::notConfigured());
    }
    return m_client->storage(QString::fromLatin1(bucketName)).getPublicURL(path);
}

QCoro::Task<QAMediaService::Result<QByteArray>> QAMediaService::download(QString path) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QAMediaError::notConfigured());
    }
    auto bucket = client->storage(QString::fromLatin1(bucketName));
    auto data = co_await bucket.download(path);
    if (!data) {
        co_return tl::unexpected(failure(QAMediaError::Kind::downloadFailed, data.error().description()));
    }
    co_return *data;
}

QCoro::Task<QAMediaService::Result<void>> QAMediaService::deleteFile(QString path) {
    if (!m_client) {
        co_return tl::unexpected(QAMediaError::notConfigured());
    }
    QStringList paths;
    paths << path;
    co_return co_await deleteFiles(std::move(paths));
}

QCoro::Task<QAMediaService::Result<void>> QAMediaService::deleteFiles(QStringList paths) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QAMediaError::notConfigured());
    }
    if (paths.isEmpty()) {
        co_return Result<void>{};
    }
    auto bucket = client->storage(QString::fromLatin1(bucketName));
    auto removed = co_await bucket.remove(paths);
    if (!removed) {
        co_return tl::unexpected(failure(QAMediaError::Kind::deleteFailed, removed.error().description()));
    }
    co_return Result<void>{};
}

QCoro::Task<QAMediaService::Result<void>> QAMediaService::deleteFolder(QString prefix) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QAMediaError::notConfigured());
    }
    auto bucket = client->storage(QString::fromLatin1(bucketName));
    auto listed = co_await bucket.list(prefix);
    if (!listed) {
        co_return tl::unexpected(failure(QAMediaError::Kind::deleteFailed, listed.error().description()));
    }
    QStringList paths;
    for (const auto& entry : *listed) {
        paths << prefix + entry.name;
    }
    if (paths.isEmpty()) {
        co_return Result<void>{};
    }
    QPointer self = this;
    if (!self) {
        co_return Result<void>{};
    }
    auto deleted = co_await self->deleteFiles(paths);
    if (!deleted) {
        co_return tl::unexpected(failure(QAMediaError::Kind::deleteFailed, deleted.error().errorDescription()));
    }
    co_return Result<void>{};
}

QCoro::Task<QAMediaService::Result<void>> QAMediaService::deleteResultMedia(Uuid testResultId, Uuid userId) {
    if (!m_client) {
        co_return tl::unexpected(QAMediaError::notConfigured());
    }
    const auto folder = mediaFolder(userId, testResultId);
    co_return co_await deleteFolder(QString::fromStdString(*folder));
}

QCoro::Task<QAMediaService::Result<void>> QAMediaService::deleteItemMedia(Uuid testResultId, QString itemId, Uuid userId) {
    if (!m_client) {
        co_return tl::unexpected(QAMediaError::notConfigured());
    }
    const auto folder = mediaFolder(userId, testResultId, itemId.toStdString());
    if (!folder) {
        co_return tl::unexpected(failure(QAMediaError::Kind::deleteFailed, QString::fromStdString(folder.error())));
    }
    co_return co_await deleteFolder(QString::fromStdString(*folder));
}

QCoro::Task<QAMediaService::Result<QStringList>> QAMediaService::listItemMedia(Uuid testResultId, QString itemId,
                                                                             Uuid userId) {
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QAMediaError::notConfigured());
    }
    const auto folder = mediaFolder(userId, testResultId, itemId.toStdString());
    if (!folder) {
        co_return QStringList();
    }
    const auto prefix = QString::fromStdString(*folder);
    auto bucket = client->storage(QString::fromLatin1(bucketName));
    auto listed = co_await bucket.list(prefix);
    QStringList paths;
    if (listed) {
        for (const auto& entry : *listed) {
            paths << prefix + entry.name;
        }
    }
    co_return paths;
}

} // namespace QATestingKit

#include "moc_QAMediaService.cpp"
