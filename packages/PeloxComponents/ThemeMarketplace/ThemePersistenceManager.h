// The user's saved themes: one design-token file per theme, "<id>.json", in
// the themes folder (Pelox/Themes under the user's data folder), and the
// folder of theme packs the user drops in (Pelox/ThemePacks, read for
// "-tokens.json" files at start-up).
//
// A theme id becomes a file name only when it is safe: not empty, no path
// separator, not "." or "..", no control character. Any other id names no
// saved theme and cannot be saved, so no id taken from a file can reach
// outside the folder.
#pragma once

#include "PeloxComponents/DesignTokens/DesignTokenFile.h"

#include "SharedInterfaces/ConsoleLines.h"

#include <QList>
#include <QString>

#include <optional>

namespace PeloxComponents {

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
    // Every "*.json" of the folder that decodes, in file-name order; each that
    // does not costs one line on `console`.
    QList<DesignTokenFile> loadAllThemes(
        const SharedInterfaces::ConsoleLines& console = SharedInterfaces::standardOutputLines()) const;

private:
    QString m_themesDirectory;
    QString m_themePacksDirectory;
};

} // namespace PeloxComponents
