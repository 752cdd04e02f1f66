// Finds the desktop's screenshots for the QA tools: the image files of the
// screenshots folder (the XDG Pictures folder's "Screenshots"), newest first
// by modification time. The bytes are handed over as the files hold them.
// Reading runs on a worker thread; results arrive on the caller's thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <tl/expected.hpp>

namespace QATestingKit {

struct QAScreenshotError {
    enum class Kind { notAuthorized, noScreenshotFound, fetchFailed, compressionFailed };
    Kind kind = Kind::fetchFailed;
    QString description() const;
    bool operator==(const QAScreenshotError&) const = default;
};

class QAScreenshotService {
public:
    // The XDG Pictures folder's "Screenshots".
    static QString defaultFolder();

    explicit QAScreenshotService(QString folder = defaultFolder());

    const QString& folder() const { return m_folder; }
    // The newest screenshot's bytes.
    QCoro::Task<tl::expected<QByteArray, QAScreenshotError>> fetchLatestScreenshot() const;
    // The paths of the newest screenshots; a limit of 0 takes them all.
    QCoro::Task<tl::expected<QStringList, QAScreenshotError>> fetchRecentScreenshots(int limit) const;

    // The same on the calling thread.
    static tl::expected<QStringList, QAScreenshotError> listScreenshots(const QString& folder, int limit);

private:
    QString m_folder;
};

} // namespace QATestingKit
