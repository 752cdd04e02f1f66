// A theme's token file as text for the world outside: the JSON of a saved
// theme file (pretty, keys sorted), a share copy in the temporary folder, and
// the versioned export envelope {"exportDate", "theme", "version": "1.0"},
// whose date is seconds since 2001-01-01T00:00:00Z as a JSON number.
//
// The share copy is named after the theme's name with every blank, "/" and
// "\" turned into "_" and leading dots dropped, so a name from a downloaded
// file can never lead the copy out of the share folder.
#pragma once

#include "PeloxComponents/DesignTokens/DesignTokenFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <tl/expected.hpp>

namespace PeloxComponents {

struct ThemeExportPackage {
    QString version;
    QDateTime exportDate;
    DesignTokenFile theme;
};

namespace ThemeExporter {

template <typename T>
using Result = tl::expected<T, QString>;

// "Failed to write theme file: …", "Invalid theme: …", "Failed to encode theme to JSON".
QString fileWriteFailed(const QString& detail);
QString invalidTheme(const QString& detail);
QString encodingFailed();

Result<QByteArray> exportData(const DesignTokenFile& file);
Result<QString> exportString(const DesignTokenFile& file);
// Writes exportData() atomically to the path.
Result<void> exportToFile(const DesignTokenFile& file, const QString& path);
// The file name of the share copy: the theme's name made safe, with ".json".
QString shareFileName(const QString& themeName);
// Writes the share copy into `<temporaryRoot>/ThemeShare` (the system's
// temporary folder when empty), made as this user's private folder, and gives
// its path. A folder or link of that name that is not the user's private
// folder is refused with the reason and left as it is.
Result<QString> makeShareFile(const DesignTokenFile& file, const QString& temporaryRoot = {});
Result<QByteArray> exportPackage(const DesignTokenFile& file, const QDateTime& now = QDateTime::currentDateTimeUtc());
// Reads an envelope back; the theme inside is decoded and validated like any token file.
Result<ThemeExportPackage> decodePackage(const QByteArray& bytes);

} // namespace ThemeExporter

} // namespace PeloxComponents
