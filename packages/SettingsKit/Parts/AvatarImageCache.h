// The profile pictures the profile state has downloaded, so the settings
// window shows the user's picture at once on later openings and launches. Two
// levels: decoded pictures in memory (at most 20) and JPEG files (quality 80)
// in the folder "AvatarCache" of the application's cache folder (at most 100),
// folder and files readable by the user alone. It never downloads anything
// itself.
//
// Rules it keeps:
// - The key of an address is the lower-case hexadecimal SHA-256 of its full
//   text followed by ".jpg"; it names the memory entry and the file. Two
//   addresses never share a key, so two users (or two pictures of one user
//   behind the same storage prefix) never share a picture.
// - A lookup asks memory first, then the file; a file that decodes goes back
//   into memory. A file that does not decode counts as a miss and is left for
//   the next store of that address to overwrite.
// - A store keeps the picture in memory first and always, then writes its file.
//   After a write the folder keeps its 100 newest files: the oldest by time of
//   writing go first (a lookup does not make a file younger).
// - Every failure is silent: a folder or file that cannot be made, read or
//   written leaves the memory level working and the caller downloads again.
//
// Main thread. Files are small (one avatar each), so reads and writes run in
// the call.
#pragma once

#include <QCache>
#include <QImage>
#include <QString>
#include <QUrl>

#include <optional>

namespace SettingsKit {

class AvatarImageCache {
public:
    static constexpr int memoryLimit = 20;
    static constexpr int fileLimit = 100;

    // Over the given folder, created when missing.
    explicit AvatarImageCache(QString directory, int maxFiles = fileLimit);

    // Over "AvatarCache" in the application's cache folder.
    static AvatarImageCache& shared();
    static QString defaultDirectory();

    static QString cacheKey(const QUrl& url);

    const QString& directory() const { return m_directory; }
    QString filePath(const QUrl& url) const;

    std::optional<QImage> image(const QUrl& url);
    void store(const QImage& image, const QUrl& url);
    // Empties the memory level only, as a new launch would.
    void clearMemory();

private:
    void trimFiles(const QString& justWritten) const;

    QString m_directory;
    int m_maxFiles;
    QCache<QString, QImage> m_memory;
};

} // namespace SettingsKit
