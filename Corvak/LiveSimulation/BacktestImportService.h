// The folder exported runs come back through: "Corvak/BacktestImports" in the
// application's data folder. The user drops package files ("*.json") there;
// once a file has been read, its name gets ".imported" appended, so the next
// import does not take it again while a later launch can still reload it.
//
// - A missing or unreadable folder lists nothing; the folder is never made.
// - Listings skip hidden entries, tell new ("json" extension, exact case) and
//   imported (".json.imported") entries apart by name only, and put the most
//   recently modified first (entries of equal time keep the listing's order).
// - A rename never replaces a file: when "<name>.imported" exists already, the
//   file keeps its name and stays new.
//
// Main thread; the file-system calls block it briefly.
#pragma once

#include <QString>
#include <QStringList>

namespace Corvak {

class BacktestImportService {
public:
    explicit BacktestImportService(QString folder);

    // The folder under the application's data folder.
    static QString standardFolder();

    const QString& importFolderPath() const { return m_folder; }
    // Full paths, newest modification first.
    QStringList listImportableFiles(bool imported) const;
    // Whether the file now carries the imported name.
    bool markImported(const QString& file) const;

private:
    QString m_folder;
};

} // namespace Corvak
