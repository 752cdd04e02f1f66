// Screenshots and voice memos of item results in the back end's bucket
// "qa-testing", at user/run/item/file: uploads, signed and public addresses,
// downloads, listings and deletions.
//
// Rules it keeps:
// - Without a client every storage operation fails with notConfigured, before
//   the size check; an upload over 10,000,000 bytes (a decimal 10 MB) fails
//   before any traffic.
// - Each upload draws a fresh file name and never replaces an object.
// - An item id is one path component ("/" percent-encoded); a part that is
//   empty, "." or ".." is refused.
// - Bytes are sent as they are given: screenshots as "image/jpeg" under
//   ".jpg", voice memos as "audio/mp4" under ".m4a".
// Main thread.
#pragma once

#include "QATestingKit/QATestRows.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <tl/expected.hpp>

namespace Backend {
class BackendClient;
}

namespace QATestingKit {

struct QAMediaError {
    enum class Kind { uploadFailed, downloadFailed, deleteFailed, fileTooLarge, invalidData, notConfigured, compressionFailed };
    Kind kind = Kind::uploadFailed;
    QString message;
    qint64 maxSize = 0;

    QString errorDescription() const;
    static QAMediaError notConfigured() { return {Kind::notConfigured, {}, 0}; }
    static QAMediaError invalidData() { return {Kind::invalidData, {}, 0}; }
};

class QAMediaService : public QObject {
    Q_OBJECT
public:
    template <typename T>
    using Result = tl::expected<T, QAMediaError>;

    static constexpr const char* bucketName = "qa-testing";
    static constexpr qint64 maxFileSize = 10'000'000;
    static constexpr double imageCompressionQuality = 0.7;

    explicit QAMediaService(QObject* parent = nullptr);
    ~QAMediaService() override;

    void configure(Backend::BackendClient* client);
    bool isConfigured() const { return !m_client.isNull(); }

    // The object path within the bucket.
    QCoro::Task<Result<QString>> uploadScreenshot(QByteArray data, Uuid testResultId, QString itemId, Uuid userId);
    QCoro::Task<Result<QString>> uploadVoiceMemo(QByteArray data, Uuid testResultId, QString itemId, Uuid userId);
    // A file that cannot be read fails as uploadFailed naming the read failure.
    QCoro::Task<Result<QString>> uploadVoiceMemoFile(QString filePath, Uuid testResultId, QString itemId, Uuid userId);

    QCoro::Task<Result<QUrl>> signedURL(QString path, int expiresInSeconds);
    // The addresses that could be signed; never fails.
    QCoro::Task<QHash<QString, QUrl>> signedURLs(QStringList paths, int expiresInSeconds);
    Result<QUrl> publicURL(const QString& path) const;
    QCoro::Task<Result<QByteArray>> download(QString path);
    QCoro::Task<Result<void>> deleteFile(QString path);
    QCoro::Task<Result<void>> deleteFiles(QStringList paths);
    QCoro::Task<Result<void>> deleteResultMedia(Uuid testResultId, Uuid userId);
    QCoro::Task<Result<void>> deleteItemMedia(Uuid testResultId, QString itemId, Uuid userId);
    // Empty when the listing fails.
    QCoro::Task<Result<QStringList>> listItemMedia(Uuid testResultId, QString itemId, Uuid userId);

private:
    QCoro::Task<Result<QString>> upload(QByteArray data, Uuid testResultId, QString itemId, Uuid userId,
                                        const char* extension, const char* contentType);
    QCoro::Task<Result<void>> deleteFolder(QString prefix);

    QPointer<Backend::BackendClient> m_client;
};

} // namespace QATestingKit
