// Object storage of the back end: buckets of files addressed by "folder/name"
// paths. Uploads carry their content type and cache control and, unless told
// to, never overwrite an existing object (the server answers a duplicate with
// an error). Public and image-render addresses are made locally; signed
// addresses are asked of the server.
#pragma once

#include "platform/Backend/BackendError.h"
#include "platform/Backend/Postgrest.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <optional>

namespace Backend {

struct FileOptions {
    // The Cache-Control value stored with the object.
    QString cacheControl = QStringLiteral("max-age=3600");
    QString contentType = QStringLiteral("application/octet-stream");
    bool upsert = false;
};

struct SearchOptions {
    int limit = 100;
    int offset = 0;
    QString sortColumn = QStringLiteral("name");
    bool ascending = true;
    QString search;
};

struct FileObject {
    QString name;
    std::optional<QString> id;
    std::optional<Clock::Instant> updatedAt;
    std::optional<Clock::Instant> createdAt;
    Coding::Json metadata;
};

struct TransformOptions {
    std::optional<int> width;
    std::optional<int> height;
    // "cover", "contain" or "fill".
    std::optional<QString> resize;
    std::optional<int> quality;
    std::optional<QString> format;
};

class StorageBucket {
public:
    StorageBucket(std::shared_ptr<const PostgrestContext> context, QString bucket);

    // Stores the bytes at `path`; answers the object's key ("bucket/path").
    QCoro::Task<Result<QString>> upload(QString path, QByteArray data, FileOptions options = {}) const;
    QCoro::Task<Result<QByteArray>> download(QString path) const;
    QCoro::Task<Result<QList<FileObject>>> list(QString folder = {}, SearchOptions options = {}) const;
    // Removes the objects at the paths; answers the removed ones.
    QCoro::Task<Result<QList<FileObject>>> remove(QStringList paths) const;
    // A time-limited address of a private object.
    QCoro::Task<Result<QUrl>> createSignedURL(QString path, int expiresInSeconds,
                                              std::optional<QString> download = std::nullopt) const;
    // The address of an object in a public bucket; with a transform, the
    // image-render address.
    QUrl getPublicURL(const QString& path, std::optional<QString> download = std::nullopt,
                      std::optional<TransformOptions> transform = std::nullopt) const;

    const QString& name() const { return m_bucket; }

private:
    QCoro::Task<Result<HttpReply>> send(HttpRequest request) const;

    std::shared_ptr<const PostgrestContext> m_context;
    QString m_bucket;
};

BackendError storageError(const HttpReply& reply);

} // namespace Backend
