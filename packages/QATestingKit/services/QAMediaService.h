// Screenshots and voice memos of item results in the back end's bucket
// "qa-testing", at user/run/item/file: uploads, signed and public addresses,
// downloads, listings and deletions.
//
// Rules it keeps:
// - Without a client every storage operation fails with notConfigured, before
//   the size check; an upload over 10,000,000 bytes (a decimal 10 MB) fails
//   before any traffic.
// - Each upload draws a fresh file name and never replaces an object. An
//   upload given its object's name (a queued file's, so that a later try of
//   the same file finds its first upload) answers the path of an object
//   already stored there instead of failing.
// - An item id is one path component ("/" percent-encoded); a part that is
//   empty, "." or ".." is refused.
// - Bytes are sent as they are given: screenshots as "image/jpeg" under
//   ".jpg", voice memos as "audio/mp4" under ".m4a".
// - A voice-memo file that cannot be read fails with the file system's own
//   error, not a media error.
// Main thread.
#pragma once

#include "QATestingKit/QATestRows.h"

#include <QByteArray>
#include <QFileDevice>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <tl/expected.hpp>

#include <variant>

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

// The file system's failure to read a file, as it reported it.
struct QAFileReadError {
    QFileDevice::FileError error = QFileDevice::ReadError;
    QString path;
    // The system's own sentence ("No such file or directory").
    QString message;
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

    // The object path within the bucket. The object's name is a fresh UUID, or
    // `objectName` when one is given; either way the extension follows.
    QCoro::Task<Result<QString>> uploadScreenshot(QByteArray data, Uuid testResultId, QString itemId, Uuid userId,
                                                  QString objectName = {});
    QCoro::Task<Result<QString>> uploadVoiceMemo(QByteArray data, Uuid testResultId, QString itemId, Uuid userId,
                                                 QString objectName = {});
    // The path of the object an upload under `objectName` makes.
    static tl::expected<QString, QString> objectPath(const Uuid& userId, const Uuid& testResultId, const QString& itemId,
                                                     const QString& objectName, bool screenshot);
    // A file that cannot be read fails with the read failure as it is.
    using FileUploadResult = tl::expected<QString, std::variant<QAFileReadError, QAMediaError>>;
    QCoro::Task<FileUploadResult> uploadVoiceMemoFile(QString filePath, Uuid testResultId, QString itemId, Uuid userId);

    QCoro::Task<Result<QUrl>> signedURL(QString path, int expiresInSeconds);
    // The addresses that could be signed; never fails.
    QCoro::Task<QHash<QString, QUrl>> signedURLs(QStringList paths, int expiresInSeconds);
    Result<QUrl> publicURL(const QString& path) const;
    QCoro::Task<Result<QByteArray>> download(QString path);
    QCoro::Task<Result<void>> deleteFile(QString path);
    QCoro::Task<Result<void>> deleteFiles(QStringList paths);
    // Remove every object of the run's (or the item's) folder. The back end
    // leaves out of a removal what its policies keep, without an error, so
    // a folder whose listed objects are not all removed fails (deleteFailed).
    QCoro::Task<Result<void>> deleteResultMedia(Uuid testResultId, Uuid userId);
    QCoro::Task<Result<void>> deleteItemMedia(Uuid testResultId, QString itemId, Uuid userId);
    // Empty when the listing fails.
    QCoro::Task<Result<QStringList>> listItemMedia(Uuid testResultId, QString itemId, Uuid userId);

private:
    QCoro::Task<Result<QString>> upload(QByteArray data, Uuid testResultId, QString itemId, Uuid userId,
                                        QString objectName, bool screenshot);
    QCoro::Task<Result<void>> deleteFolder(QString prefix);

    QPointer<Backend::BackendClient> m_client;
};

} // namespace QATestingKit
