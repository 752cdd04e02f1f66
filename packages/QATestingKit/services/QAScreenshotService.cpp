/*
 * Lists the image files of one folder by modification time and reads the newest, keeping the disk
 * work off the calling thread. listScreenshots does the directory work synchronously; both fetches
 * run it inside a lambda handed to runOnWorker, and fetchLatestScreenshot asks it for one path and
 * opens that file in the same job. Each lambda owns a copy of the folder path, so the worker does
 * not touch the service object.
 */
#include "QATestingKit/services/QAScreenshotService.h"

#include "platform/Concurrency/RunOnWorker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace QATestingKit {

QString QAScreenshotError::description() const {
    switch (kind) {
    case Kind::notAuthorized: return QStringLiteral("Photo library access not authorized");
    case Kind::noScreenshotFound: return QStringLiteral("No screenshot found in photo library");
    case Kind::fetchFailed: return QStringLiteral("Failed to fetch screenshot data");
    case Kind::compressionFailed: return QStringLiteral("Failed to compress image");
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new kind lacks its sentence.
    return {};
}

QString QAScreenshotService::defaultFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(QStringLiteral("Screenshots"));
}

QAScreenshotService::QAScreenshotService(QString folder) : m_folder(std::move(folder)) {}

tl::expected<QStringList, QAScreenshotError> QAScreenshotService::listScreenshots(const QString& folder, int limit) {
    const QFileInfo info(folder);
    // A folder that does not exist passes this test and gives an empty list, not an error. On Unix
    // a directory needs the execute permission as well, or its entries' times cannot be read.
    if (info.exists() && (!info.isDir() || !info.isReadable() || !info.isExecutable())) {
        return tl::unexpected(QAScreenshotError{QAScreenshotError::Kind::notAuthorized});
    }
    QDir dir(folder);
    const QStringList patterns{QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                               QStringLiteral("*.webp"), QStringLiteral("*.PNG"), QStringLiteral("*.JPG")};
    auto files = dir.entryInfoList(patterns, QDir::Files | QDir::Readable);
    // Newest first; files with equal times keep the order of the directory listing.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    QStringList paths;
    for (const auto& file : files) {
        // Checked before appending: with a limit of 2 and five files, the third round stops the
        // loop. A negative limit takes them all, as 0 does.
        if (limit > 0 && paths.size() >= limit) {
            break;
        }
        paths << file.absoluteFilePath();
    }
    return paths;
}

QCoro::Task<tl::expected<QStringList, QAScreenshotError>> QAScreenshotService::fetchRecentScreenshots(int limit) const {
    auto work = [folder = m_folder, limit] { return listScreenshots(folder, limit); };
    auto result = co_await Concurrency::runOnWorker(std::move(work));
    if (!result) {
        co_return tl::unexpected(QAScreenshotError{QAScreenshotError::Kind::fetchFailed});
    }
    co_return std::move(*result);
}

QCoro::Task<tl::expected<QByteArray, QAScreenshotError>> QAScreenshotService::fetchLatestScreenshot() const {
    auto work = [folder = m_folder]() -> tl::expected<QByteArray, QAScreenshotError> {
        auto paths = listScreenshots(folder, 1);
        if (!paths) {
            return tl::unexpected(paths.error());
        }
        // An empty or missing folder ends here as noScreenshotFound, while a folder that cannot be
        // read has already returned notAuthorized above.
        if (paths->isEmpty()) {
            return tl::unexpected(QAScreenshotError{QAScreenshotError::Kind::noScreenshotFound});
        }
        QFile file(paths->front());
        // The file can be removed or locked away between the listing and this open.
        if (!file.open(QIODevice::ReadOnly)) {
            return tl::unexpected(QAScreenshotError{QAScreenshotError::Kind::fetchFailed});
        }
        return file.readAll();
    };
    auto result = co_await Concurrency::runOnWorker(std::move(work));
    if (!result) {
        co_return tl::unexpected(QAScreenshotError{QAScreenshotError::Kind::fetchFailed});
    }
    co_return std::move(*result);
}

} // namespace QATestingKit
