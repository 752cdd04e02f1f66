// The user's saved themes: one design-token file per theme, "<id>.json", in
// the themes folder (Pelox/Themes under the user's data folder), and the
// folder of theme packs the user drops in (Pelox/ThemePacks, read for
// "-tokens.json" files at start-up).
//
// A theme id becomes a file name only when it is safe: not empty, no path
// separator ("/" or "\\"), not "." or "..", no leading dot (a hidden file the
// listing would never show), no control character. Any other id names no
// saved theme and cannot be saved, loaded or deleted, so no id taken from a
// file (an import, a generated theme, a variant) can reach outside the folder.
//
// The themes folder and the files saved in it are the user's alone (rwx------
// and rw-------), whatever the process's umask.
//
// Only files whose extension is exactly "json" (letter case counts) and that
// are not hidden count as saved themes. Loading a saved file decodes and
// validates it like any other token file; a file that fails is skipped.
#pragma once

#include "PeloxComponents/DesignTokens/DesignTokenFile.h"

#include "SharedInterfaces/ConsoleLines.h"

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <tl/expected.hpp>

#include <optional>

namespace PeloxComponents {

class ThemeLibrary;
class ThemeMarketplaceRegistry;

// A summary of the themes folder.
struct ThemeMetadata {
    int count = 0;
    qint64 totalSizeBytes = 0;
    QString directory;

    double totalSizeMB() const { return static_cast<double>(totalSizeBytes) / 1048576.0; }
};

class ThemePersistenceManager {
public:
    // The manager over the user's data folder; it creates the themes folder.
    static ThemePersistenceManager& shared();
    explicit ThemePersistenceManager(QString themesDirectory, QString themePacksDirectory = {});

    const QString& themesDirectory() const { return m_themesDirectory; }
    const QString& themePacksDirectory() const { return m_themePacksDirectory; }

    static bool isSafeThemeId(const QString& id);
    // The path of "<id>.json"; nothing for an unsafe id.
    std::optional<QString> themeFilePath(const QString& id) const;
    bool themeExists(const QString& id) const;

    // Writes the file as pretty JSON with sorted keys, atomically, replacing a
    // file of that name. The error is a sentence; nothing is written then.
    std::optional<QString> save(const DesignTokenFile& file) const;
    // Removes "<id>.json". The error is a sentence (an unsafe id, a missing
    // file, a file the system would not remove).
    std::optional<QString> deleteTheme(const QString& id) const;
    // Every "*.json" of the folder that decodes and validates, in file-name
    // order; each that does not costs one line on `console`.
    QList<DesignTokenFile> loadAllThemes(
        const SharedInterfaces::ConsoleLines& console = SharedInterfaces::standardOutputLines()) const;
    // The saved theme of that id, decoded and validated; the error is a sentence.
    tl::expected<DesignTokenFile, QString> loadTheme(const QString& id) const;
    // The base names of the saved files, in file-name order.
    QStringList listThemeIDs() const;
    // Removes every visible item of the folder; the first failure stops and is returned.
    std::optional<QString> deleteAllThemes() const;
    ThemeMetadata metadata() const;
    // Registers every saved theme in the library (the first registration of an
    // id wins), with "Saved theme" for a file without description, and in the
    // marketplace when one is given. Returns the ids of the files read.
    QStringList registerSavedThemes(
        ThemeLibrary& library, ThemeMarketplaceRegistry* marketplace,
        const SharedInterfaces::ConsoleLines& console = SharedInterfaces::standardOutputLines()) const;

private:
    // The visible "*.json" files of the folder; `listed` says whether it exists.
    QList<QFileInfo> savedThemeFiles(bool* listed) const;
    static tl::expected<DesignTokenFile, QString> readSavedTheme(const QString& path);

    QString m_themesDirectory;
    QString m_themePacksDirectory;
};

} // namespace PeloxComponents
