/*
 * Lists a folder's pending or imported backtest files, newest first, and marks one as imported by
 * adding to its file name. The name is the only record of an import, so the object itself needs no
 * more than the folder's path.
 */
#include "Corvak/LiveSimulation/BacktestImportService.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace Corvak {

namespace {

const QString importedSuffix = QStringLiteral(".json.imported");

} // namespace

BacktestImportService::BacktestImportService(QString folder) : m_folder(std::move(folder)) {}

QString BacktestImportService::standardFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Corvak/BacktestImports");
}

QStringList BacktestImportService::listImportableFiles(bool imported) const {
    const QDir folder(m_folder);
    if (m_folder.isEmpty() || !folder.exists()) {
        return {};
    }
    struct Entry {
        QString path;
        QDateTime modified;
    };
    std::vector<Entry> entries;
    // Sorting by name first gives files with equal times a fixed order, which the stable sort
    // below keeps.
    const auto infos = folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const auto& info : infos) {
        if (info.fileName().startsWith(QLatin1Char('.'))) {
            continue;
        }
        // suffix() is the part after the last dot, so run.json is pending, while run.json.imported
        // has the suffix imported and is left out.
        const bool keep = imported ? info.fileName().endsWith(importedSuffix) : info.suffix() == QLatin1String("json");
        if (keep) {
            const auto modified = info.lastModified();
            entries.push_back(Entry{info.absoluteFilePath(), modified.isValid() ? modified : QDateTime()});
        }
    }
    // An entry whose time can't be read counts as the distant past.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Two unreadable times compare as equal, which keeps the ordering consistent, as
        // std::stable_sort requires.
        if (!a.modified.isValid() || !b.modified.isValid()) {
            return a.modified.isValid() && !b.modified.isValid();
        }
        return a.modified > b.modified;
    });
    QStringList paths;
    for (const auto& entry : entries) {
        paths.append(entry.path);
    }
    return paths;
}

bool BacktestImportService::markImported(const QString& file) const {
    // Marking a file twice counts as success and adds no second suffix.
    if (file.endsWith(importedSuffix)) {
        return true;
    }
    // QFile::rename refuses to replace an existing file, which is the rule.
    return QFile::rename(file, file + QStringLiteral(".imported"));
}

} // namespace Corvak
