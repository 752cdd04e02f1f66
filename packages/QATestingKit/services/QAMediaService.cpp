/*
 * Stores, signs, fetches and deletes test media in one storage bucket through a backend client
 * that configure must supply first; without it the requests answer notConfigured. Uploads build an
 * object path from user, result, item and name, and hand back that path, which the signing,
 * download and delete calls take. The single-file and per-result deletions funnel into deleteFiles
 * and deleteFolder. Since the requests are coroutines, they take arguments by value and watch the
 * client through a QPointer, as either may go away during a wait. Backend errors are turned into
 * QAMediaError with a kind for the operation.
 */
#include "QATestingKit/services/QAMediaService.h"

#include "QATestingKit/QARequestText.h"

#include "platform/Backend/BackendClient.h"

#include <QFile>

namespace QATestingKit {

namespace {

// The last field is the size limit, which only the fileTooLarge text uses, so it is zero here.
QAMediaError failure(QAMediaError::Kind kind, const QString& message) { return {kind, message, 0}; }

// The extension has to agree with the content type that upload sets from the same flag.
const char* extensionOf(bool screenshot) { return screenshot ? ".jpg" : ".m4a"; }

// The storage server's answer to an upload onto an existing object.
bool isDuplicate(const Backend::BackendError& error) {
    // The conflict can show up as a code, as a detail text or as the HTTP status, so any one of
    // the three is enough. A 409 from another kind of backend error does not count.
    return error.kind == Backend::BackendError::Kind::storage &&
           (error.code == u"Duplicate" || error.details == u"409" || error.httpStatus == 409);
}

} // namespace

QString QAMediaError::errorDescription() const {
    switch (kind) {
    case Kind::uploadFailed: return QStringLiteral("Upload failed: ") + message;
    case Kind::downloadFailed: return QStringLiteral("Download failed: ") + message;
    case Kind::deleteFailed: return QStringLiteral("Delete failed: ") + message;
    case Kind::fileTooLarge:
        // Megabytes are decimal here: a limit of 50'000'000 reads "50MB".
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

// Adds the extension to the object name and passes on the reason when mediaObjectPath refuses the
// parts, so an unusable item id stops an upload before any request.
tl::expected<QString, QString> QAMediaService::objectPath(const Uuid& userId, const Uuid& testResultId,
                                                          const QString& itemId, const QString& objectName,
                                                          bool screenshot) {
    const auto path = mediaObjectPath(userId, testResultId, itemId.toStdString(),
                                      objectName.toStdString() + extensionOf(screenshot));
    if (!path) {
        return tl::unexpected(QString::fromStdString(path.error()));
    }
    return QString::fromStdString(*path);
}

QCoro::Task<QAMediaService::Result<QString>> QAMediaService::upload(QByteArray data, Uuid testResultId, QString itemId,
                                                                  Uuid userId, QString objectName, bool screenshot) {
    // The local pointer keeps this upload on the client it started with, even if configure sets
    // another one meanwhile, and turns null if that client is destroyed.
    QPointer client = m_client;
    if (!client) {
        co_return tl::unexpected(QAMediaError::notConfigured());
    }
    // A file of exactly maxFileSize is accepted. The check comes before the path is built and
    // before anything is sent.
    if (data.size() > maxFileSize) {
        co_return tl::unexpected(QAMediaError{QAMediaError::Kind::fileTooLarge, {}, maxFileSize});
    }
    // A caller's name makes the path repeatable, so a retry meets its own earlier object. Without
    // a name a random one is used, and a conflict there is reported as a failure, since it cannot
    // be a retry.
    const bool named = !objectName.isEmpty();
    const auto path = objectPath(userId, testResultId, itemId,
                                 named ? objectName : QString::fromStdString(Uuid::random().toString()), screenshot);
    if (!path) {
        co_return tl::unexpected(failure(QAMediaError::Kind::uploadFailed, path.error()));
    }
    const auto stored = *path;
    Backend::FileOptions options;
    options.cacheControl = QStringLiteral("3600");
    options.contentType = QString::fromLatin1(screenshot ? "image/jpeg" : "audio/mp4");
    // Overwriting must stay off: the conflict answer that the retry check below relies on comes
    // from the server refusing an existing object.
    options.upsert = false;
    auto bucket = client->storage(QString::fromLatin1(bucketName));
    auto uploaded = co_await bucket.upload(stored, std::move(data), options);
    // A named object that is already there is this file's earlier upload,
    // whose answer was lost or whose item result could not be saved.
    if (!uploaded && !(named && isDuplicate(uploaded.error()))) {
        co_return tl::unexpected(failure(QAMediaError::Kind::uploadFailed, uploaded.error().description()));
    }
    // The result is the path inside the bucket, not a URL. It is the same for a new upload and a
    // recognised repeat, whose content is not compared.
    co_return stored;
}

QCoro::Task<QAMediaService::Result<QString>> QAMediaService::uploadScreenshot(QByteArray data, Uuid testResultId,
                                                                            QString itemId, Uuid userId,
                                                                            QString objectName) {
    // The flag true selects the .jpg extension and image/jpeg; uploadVoiceMemo passes false for
    // .m4a and audio/mp4.
    co_return co_await upload(std::move(data), testResultId, std::move(itemId), userId, std::move(objectName), true);
}

QCoro::Task<QAMediaService::Result<QString>> QAMediaService::uploadVoiceMemo(QByteArray data, Uuid testResultId,
                                                                           QString itemId, Uuid userId,
                                                                           QString objectName) {
    co_return co_await upload(std::move(data), testResultId, std::move(itemId), userId, std::move(objectName), false);
}

// Reads the whole file into memory before upload checks its size. The result can hold two kinds of
// error, so a caller can tell an unreadable local file from a failed upload.
QCoro::Task<QAMediaService::FileUploadResult> QAMediaService::uploadVoiceMemoFile(QString filePath, Uuid testResultId,
                                                                                QString itemId, Uuid userId) {
    QFile file(filePath);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly)) {
        data = file.readAll();
    }
    // One check covers both a failed open and a read that broke off; without it, empty or partial
    // data would be uploaded as the memo.
    if (file.error() != QFileDevice::NoError) {
        co_return FileUploadResult(tl::unexpect, QAFileReadError{file.error(), filePath, file.errorString()});
    }
    // The empty name asks for a random one, so calling this twice for the same file stores two
    // objects.
    auto uploaded = co_await upload(std::move(data), testResultId, std::move(itemId), userId, {}, false);
    if (!uploaded) {
        co_return FileUploadResult(tl::unexpect, uploaded.error());
    }
    co_return *uploaded;
}

// A refusal to sign is reported as downloadFailed, the kind that download uses too.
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

// Signs the paths one after another and leaves out those that fail, so the answer may hold fewer
// entries than were asked for. A caller has to look up each path instead of relying on the count.
QCoro::Task<QHash<QString, QUrl>> QAMediaService::signedURLs(QStringList paths, int expiresInSeconds) {
    QHash<QString, QUrl> urls;
    // The service itself may be destroyed during one of the waits. The loop then stops and returns
    // the URLs gathered so far.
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

// Not a coroutine, unlike signedURL: it answers at once and takes no expiry time.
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

// The client is checked before the list, so an empty list is a success with a client and
// notConfigured without one.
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
    // Only a failed request is an error here. The answer is not compared with the paths, so a path
    // that was not removed goes unreported, in contrast to deleteFolder.
    if (!removed) {
        co_return tl::unexpected(failure(QAMediaError::Kind::deleteFailed, removed.error().description()));
    }
    co_return Result<void>{};
}

// Works in two requests, listing and then removing. The prefix must end with a slash because entry
// names are appended to it directly: "u/r/i/" and "a.jpg" give "u/r/i/a.jpg".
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
    // Nothing listed counts as success, so deleting the same folder twice is no error.
    if (paths.isEmpty()) {
        co_return Result<void>{};
    }
    // The client may have been destroyed while the listing was awaited, so it is checked again
    // before its next use.
    if (!client) {
        co_return tl::unexpected(QAMediaError::notConfigured());
    }
    auto removed = co_await client->storage(QString::fromLatin1(bucketName)).remove(paths);
    if (!removed) {
        co_return tl::unexpected(failure(QAMediaError::Kind::deleteFailed, removed.error().description()));
    }
    // The objects were just listed, so one the answer leaves out was kept back.
    if (removed->size() < paths.size()) {
        // With five paths listed and three reported as removed, the text reads "2 of 5 files were
        // not removed". The files that did go stay deleted.
        co_return tl::unexpected(failure(QAMediaError::Kind::deleteFailed,
                                         QStringLiteral("%1 of %2 files were not removed")
                                             .arg(paths.size() - removed->size())
                                             .arg(paths.size())));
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

// An item id that cannot form a folder ends as deleteFailed with the reason, before any request is
// sent.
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

// Only a missing client is an error. A refused item id and a failed listing both answer an empty
// list, so an empty list does not prove that the item has no media.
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
            // Listed names are relative to the folder; the prefix makes them full paths that
            // signedURLs and deleteFiles accept.
            paths << prefix + entry.name;
        }
    }
    co_return paths;
}

} // namespace QATestingKit

#include "moc_QAMediaService.cpp"
