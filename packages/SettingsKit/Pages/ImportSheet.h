// The sheet in which the user picks the format of a file to import ("CSV
// File", "JSON File" or "Markdown", CSV first) and then the file: "Select
// File" opens the file dialog for the selected format alone, and a chosen
// file is handed to the page's import (once) before the sheet closes;
// "Cancel" closes it without importing. 500 by 550, titled "Import <noun>".
// The sheet reads no file itself. Main thread.
#pragma once

#include "SettingsKit/Pages/DataDocuments.h"
#include "SettingsKit/Pages/FileChoice.h"

#include "PeloxComponents/Theme/Themed.h"

#include <QDialog>

#include <functional>
#include <vector>

namespace SettingsKit {

inline constexpr std::array<ImportFormat, 3> allImportSources{ImportFormat::csv, ImportFormat::json,
                                                              ImportFormat::markdown};

// "CSV File", "JSON File", "Markdown" (also the raw values).
QString importSourceTitle(ImportFormat source);
std::optional<ImportFormat> importSourceFromRawValue(const QString& raw);
QString importSourceDescription(ImportFormat source);
QString importSourceSymbol(ImportFormat source);
// The one file kind the dialog accepts for the source.
QString importSourceFilter(ImportFormat source);

class ImportSheet : public PeloxComponents::Themed<QDialog> {
    Q_OBJECT

public:
    using OnImport = std::function<void(const QString& path, ImportFormat source)>;

    ImportSheet(QString importType, OnImport onImport, FileChooser chooser, QWidget* parent = nullptr);

    ImportFormat selectedSource() const { return m_selected; }
    void selectSource(ImportFormat source);
    // "Select File".
    void selectFile();

private:
    void refreshOptions();

    QString m_importType;
    OnImport m_onImport;
    FileChooser m_chooser;
    ImportFormat m_selected = ImportFormat::csv;
    std::vector<QWidget*> m_options;
};

} // namespace SettingsKit
