#include "SettingsKit/Pages/DataSettingsPage.h"

#include "SettingsKit/Pages/ImportSheet.h"
#include "SettingsKit/Pages/PageBuilding.h"

#include "SettingsKit/Content/SettingsPageEntry.h"
#include "SettingsKit/Document/Settings.h"
#include "SettingsKit/Parts/SettingsForm.h"
#include "SettingsKit/Parts/SettingsText.h"

#include "PeloxDesignSystem/DisplayFormat.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace SettingsKit {

using namespace Symbols::Literals;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

const std::array<BackupInterval, 5>& backupIntervals() {
    static const std::array<BackupInterval, 5> intervals{{{QObject::tr("Daily"), 1},
                                                          {QObject::tr("Every 3 days"), 3},
                                                          {QObject::tr("Weekly"), 7},
                                                          {QObject::tr("Every 2 weeks"), 14},
                                                          {QObject::tr("Monthly"), 30}}};
    return intervals;
}

std::optional<std::size_t> backupIntervalIndex(std::int64_t days) {
    for (std::size_t index = 0; index < backupIntervals().size(); ++index) {
        if (backupIntervals()[index].days == days) {
            return index;
        }
    }
    return std::nullopt;
}

QString lastBackupText(double secondsSince1970) {
    // The design system's date and time, as every other screen writes them.
    return PeloxDesignSystem::DisplayFormat::dateTime(Clock::fromEpochMilliseconds(std::llround(secondsSince1970 * 1000)),
                                                      PeloxDesignSystem::DisplayFormat::localZone());
}

QString autoBackupCaption(const AutoBackup* backup) {
    if (!backup) {
        return QObject::tr("No automatic backup runs in this window.");
    }
    return QObject::tr("Each backup holds your settings and goes into %1; the newest %2 are kept.")
        .arg(QDir::toNativeSeparators(backup->folder()), QLocale().toString(AutoBackup::keptBackups));
}

std::optional<QString> autoBackupFailureText(const AutoBackup* backup) {
    if (!backup || !backup->lastFailure()) {
        return std::nullopt;
    }
    return QObject::tr("The last automatic backup failed: %1. It is tried again in an hour.")
        .arg(*backup->lastFailure());
}

QString resetAllDataTitle() {
    return QObject::tr("Reset All Data?");
}

QString resetAllDataMessage() {
    return QObject::tr("Every setting goes back to its default and the cache is cleared. Stored runs, captures and "
                       "history are kept.");
}

namespace {

constexpr std::size_t indexOf(ImportKind kind) {
    return static_cast<std::size_t>(kind);
}

bool askReset(QWidget* parent) {
    QMessageBox box(QMessageBox::Warning, resetAllDataTitle(), resetAllDataTitle(), QMessageBox::NoButton, parent);
    box.setInformativeText(resetAllDataMessage());
    auto* reset = box.addButton(QObject::tr("Reset All Data"), QMessageBox::DestructiveRole);
    auto* cancel = box.addButton(QObject::tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.exec();
    return box.clickedButton() == reset;
}

struct ImportRowText {
    ImportKind kind;
    const char* title;
    const char* description;
    const char* symbol;
    NamedColor tint;
    const char* noun;
};

const ImportRowText importRows[] = {
    {ImportKind::tasks, QT_TRANSLATE_NOOP("DataSettingsPage", "Import Tasks (CSV or JSON)"),
     QT_TRANSLATE_NOOP("DataSettingsPage", "Import tasks from CSV files or LLM-generated JSON"), "checklist"_symbol,
     NamedColor::blue, "Tasks"},
    {ImportKind::projects, QT_TRANSLATE_NOOP("DataSettingsPage", "Import Projects (CSV or JSON)"),
     QT_TRANSLATE_NOOP("DataSettingsPage", "Import projects with tasks from CSV or LLM-generated JSON"),
     "folder.fill"_symbol, NamedColor::purple, "Projects"},
    {ImportKind::notes, QT_TRANSLATE_NOOP("DataSettingsPage", "Import Notes (Markdown)"),
     QT_TRANSLATE_NOOP("DataSettingsPage", "Import notes from markdown files"), "note.text"_symbol, NamedColor::orange,
     "Notes"},
};

struct ExportRowText {
    ExportType type;
    const char* title;
    const char* description;
    const char* symbol;
    NamedColor tint;
};

const ExportRowText exportRows[] = {
    {ExportType::tasks, QT_TRANSLATE_NOOP("DataSettingsPage", "Export Tasks"),
     QT_TRANSLATE_NOOP("DataSettingsPage", "Export all tasks to CSV or JSON"), "square.and.arrow.up"_symbol,
     NamedColor::green},
    {ExportType::projects, QT_TRANSLATE_NOOP("DataSettingsPage", "Export Projects"),
     QT_TRANSLATE_NOOP("DataSettingsPage", "Export all projects with tasks to CSV or JSON"), "folder.badge.plus"_symbol,
     NamedColor::blue},
    {ExportType::notes, QT_TRANSLATE_NOOP("DataSettingsPage", "Export Notes"),
     QT_TRANSLATE_NOOP("DataSettingsPage", "Export all notes to markdown files"), "doc.text"_symbol, NamedColor::indigo},
    {ExportType::all, QT_TRANSLATE_NOOP("DataSettingsPage", "Export All Data"),
     QT_TRANSLATE_NOOP("DataSettingsPage", "The empty lists of tasks, projects and notes, which this app does not keep (JSON)"), "archivebox.fill"_symbol,
     NamedColor::red},
};

QWidget* captionOverButton(const QString& caption, QPushButton* button, ColorRole color) {
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* text = new SettingsText(caption, FontRole::caption, color, holder);
    text->setTextFormat(Qt::PlainText);
    column->addWidget(text, 0, Qt::AlignRight);
    button->setParent(holder);
    column->addWidget(button, 0, Qt::AlignRight);
    return holder;
}

} // namespace

DataSettingsPage::DataSettingsPage(QWidget* parent) : DataSettingsPage(Settings::shared(), DataPageServices{}, parent) {}

DataSettingsPage::DataSettingsPage(Settings& store, DataPageServices services, QWidget* parent)
    : QWidget(parent), m_store(store), m_services(std::move(services)) {
    setObjectName(QStringLiteral("dataSettingsPage"));
    if (!m_services.confirmReset) {
        m_services.confirmReset = &askReset;
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = makePageForm(this);
    layout->addWidget(form);

    auto* imports = new PageSection(tr("Import"));
    for (const auto& row : importRows) {
        auto* button = borderedButton(tr("Import"), QStringLiteral("import") + QLatin1String(row.noun));
        const auto kind = row.kind;
        connect(button, &QPushButton::clicked, this, [this, kind] { showImport(kind); });
        auto* holder = new QWidget;
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(tileRow(QString::fromLatin1(row.symbol), namedColor(row.tint),
                                  tr(row.title), tr(row.description), button));
        auto* line = noteText(QString(), holder);
        line->setObjectName(QStringLiteral("importLine") + QLatin1String(row.noun));
        line->setContentsMargins(16 + 44, 0, 16, 8);
        line->hide();
        column->addWidget(line);
        m_imports[indexOf(kind)].line = line;
        imports->addRow(holder);
    }
    form->addRow(imports);

    auto* exports = new PageSection(tr("Export"));
    for (const auto& row : exportRows) {
        auto* button = borderedButton(tr("Export"), QStringLiteral("export-") + rawValue(row.type));
        const auto type = row.type;
        connect(button, &QPushButton::clicked, this, [this, type] { exportData(type); });
        exports->addRow(tileRow(QString::fromLatin1(row.symbol), namedColor(row.tint), tr(row.title),
                                tr(row.description), button));
    }
    form->addRow(exports);

    auto* backup = new PageSection(tr("Backup"));
    const auto& data = m_store.preferences().data;
    backup->addRow(switchRow(tr("Auto-backup"), QStringLiteral("autoBackupSwitch"), data.autoBackupEnabled, &m_autoBackup));
    m_interval = new QComboBox;
    m_interval->setObjectName(QStringLiteral("backupInterval"));
    for (const auto& interval : backupIntervals()) {
        m_interval->addItem(interval.title, interval.days);
    }
    m_intervalRow = new QWidget;
    {
        auto* column = new QVBoxLayout(m_intervalRow);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(labeledRow(tr("Backup Interval"), m_interval));
        m_autoBackupCaption = noteText(QString(), m_intervalRow);
        m_autoBackupCaption->setObjectName(QStringLiteral("autoBackupCaption"));
        m_autoBackupCaption->setContentsMargins(16, 0, 16, 8);
        column->addWidget(m_autoBackupCaption);
        m_autoBackupFailure = noteText(QString(), m_intervalRow);
        m_autoBackupFailure->setObjectName(QStringLiteral("autoBackupFailure"));
        m_autoBackupFailure->setColorRole(ColorRole::error);
        m_autoBackupFailure->setContentsMargins(16, 0, 16, 8);
        column->addWidget(m_autoBackupFailure);
    }
    backup->addRow(m_intervalRow);
    m_lastBackup = valueText(QString());
    m_lastBackup->setObjectName(QStringLiteral("lastBackup"));
    m_lastBackupRow = labeledRow(tr("Last Backup"), m_lastBackup);
    backup->addRow(m_lastBackupRow);
    auto* create = borderedButton(tr("Create Backup"), QStringLiteral("createBackup"));
    backup->addRow(labeledRow(QString(), captionOverButton(tr("Back up your settings (this app keeps no tasks, "
                                                             "projects or notes)"),
                                                          create, ColorRole::secondaryText)));
    auto* restore = borderedButton(tr("Restore Backup"), QStringLiteral("restoreBackup"));
    backup->addRow(labeledRow(QString(), captionOverButton(tr("Restore your settings from a backup file"), restore,
                                                          ColorRole::secondaryText)));
    form->addRow(backup);
    connect(create, &QPushButton::clicked, this, &DataSettingsPage::createBackup);
    connect(restore, &QPushButton::clicked, this, &DataSettingsPage::restoreBackup);
    connect(m_autoBackup, &QAbstractButton::toggled, this, [this](bool on) {
        settingsField(m_store, [](SettingsData& d) -> auto& { return d.data.autoBackupEnabled; }).set(on);
    });
    connect(m_interval, &QComboBox::activated, this, [this](int index) {
        const auto days = static_cast<std::int64_t>(backupIntervals()[static_cast<std::size_t>(index)].days);
        settingsField(m_store, [](SettingsData& d) -> auto& { return d.data.autoBackupIntervalDays; }).set(days);
    });
    connect(&m_store, &Settings::preferencesChanged, this, &DataSettingsPage::refreshBackup);
    m_autoBackupRun = m_services.autoBackup;
    if (m_autoBackupRun) {
        connect(m_autoBackupRun, &AutoBackup::stateChanged, this, &DataSettingsPage::refreshBackup);
    }

    auto* management = new PageSection(tr("Data Management"));
    auto* clear = borderedButton(tr("Clear Cache"), QStringLiteral("clearCache"));
    management->addRow(labeledRow(tr("Clear Cache"), captionOverButton(tr("Remove temporary files and cached data"),
                                                                       clear, ColorRole::secondaryText)));
    auto* reset = destructiveButton(tr("Reset All Data"), QStringLiteral("resetAllData"));
    management->addRow(labeledRow(tr("Reset All Data"),
                                  captionOverButton(tr("Reset every setting and clear the cache (cannot be undone)"), reset,
                                                    ColorRole::error)));
    form->addRow(management);
    connect(clear, &QPushButton::clicked, this, &DataSettingsPage::clearCache);
    connect(reset, &QPushButton::clicked, this, &DataSettingsPage::resetAllData);
    refreshBackup();
}

void DataSettingsPage::refreshBackup() {
    const auto& data = m_store.preferences().data;
    if (m_autoBackup->isChecked() != data.autoBackupEnabled) {
        const QSignalBlocker blocker(m_autoBackup);
        m_autoBackup->setChecked(data.autoBackupEnabled);
    }
    m_intervalRow->setVisible(data.autoBackupEnabled);
    m_interval->setCurrentIndex(static_cast<int>(backupIntervalIndex(data.autoBackupIntervalDays).value_or(2)));
    if (!backupIntervalIndex(data.autoBackupIntervalDays)) {
        m_interval->setCurrentIndex(-1);
    }
    m_autoBackupCaption->setText(autoBackupCaption(m_autoBackupRun));
    const auto failure = autoBackupFailureText(m_autoBackupRun);
    m_autoBackupFailure->setText(failure.value_or(QString()));
    m_autoBackupFailure->setVisible(failure.has_value());
    m_lastBackupRow->setVisible(data.lastBackupTimestamp.has_value());
    if (data.lastBackupTimestamp) {
        m_lastBackup->setText(lastBackupText(*data.lastBackupTimestamp));
    }
}

void DataSettingsPage::setMessage(QString title, QString message, bool failed) {
    m_exportMessage = std::move(message);
    m_messageTitle = std::move(title);
    Q_EMIT exportMessageChanged();
    if (!m_services.showsAlert) {
        return;
    }
    auto* alert = new QMessageBox(failed ? QMessageBox::Warning : QMessageBox::Information, m_messageTitle,
                                  m_messageTitle, QMessageBox::Ok, this);
    alert->setObjectName(QStringLiteral("dataStatusAlert"));
    alert->setInformativeText(*m_exportMessage);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    connect(alert, &QMessageBox::finished, this, &DataSettingsPage::dismissMessage);
    alert->open();
}

void DataSettingsPage::dismissMessage() {
    m_exportMessage.reset();
    Q_EMIT exportMessageChanged();
}

void DataSettingsPage::exportData(ExportType type) {
    // Nothing to write is said at once, rather than after a dialog that
    // would write an example in place of the user's records.
    if (!exportAvailable(type)) {
        setMessage(tr("Nothing to Export"), unavailableExportText(type), false);
        return;
    }
    m_exportType = type;
    QTimer::singleShot(std::chrono::seconds(1), this, [this] {
        const auto type = m_exportType;
        FileRequest request;
        request.mode = FileRequest::Mode::save;
        request.message = exportPanelMessage(type);
        request.filters = allowedFilters(type);
        request.proposedName = proposedFileName(type);
        QPointer<DataSettingsPage> self(this);
        m_services.chooseFile(this, request, [self, type](std::optional<QString> path) {
            if (!self || !path) {
                return;
            }
            if (auto written = writeTextFile(*path, exportDocument(type, self->m_services.now())); !written) {
                self->setMessage(tr("Export Failed"), tr("Export failed: %1").arg(written.error()), true);
                return;
            }
            self->setMessage(tr("Export Complete"),
                             tr("Successfully exported %1 to %2. This app keeps no tasks, projects or notes, so "
                                "their lists are empty.")
                                 .arg(messageWord(type), QFileInfo(*path).fileName()),
                             false);
        });
    });
}

void DataSettingsPage::createBackup() {
    FileRequest request;
    request.mode = FileRequest::Mode::save;
    request.message = tr("Choose location to save backup");
    request.filters = {jsonFilter()};
    request.proposedName = backupFileName(m_services.now().date());
    QPointer<DataSettingsPage> self(this);
    m_services.chooseFile(this, request, [self](std::optional<QString> path) {
        if (!self || !path) {
            return;
        }
        auto document = backupDocument(self->m_services.now(), self->m_store.preferences());
        auto written = document ? writeTextFile(*path, *document) : tl::unexpected(document.error());
        if (!written) {
            self->setMessage(tr("Backup Failed"), tr("Backup failed: %1").arg(written.error()), true);
            return;
        }
        const double seconds = static_cast<double>(self->m_services.now().toMSecsSinceEpoch()) / 1000.0;
        settingsField(self->m_store, [](SettingsData& d) -> auto& { return d.data.lastBackupTimestamp; }).set(seconds);
        self->setMessage(tr("Backup Created"), tr("Backup created successfully"), false);
    });
}

void DataSettingsPage::restoreBackup() {
    FileRequest request;
    request.mode = FileRequest::Mode::open;
    request.message = tr("Select backup file to restore");
    request.filters = {jsonFilter()};
    QPointer<DataSettingsPage> self(this);
    m_services.chooseFile(this, request, [self](std::optional<QString> path) {
        if (!self || !path) {
            return;
        }
        auto settings = readBackup(*path);
        if (!settings) {
            self->setMessage(tr("Restore Failed"), tr("Restore failed: %1").arg(settings.error()), true);
            return;
        }
        if (!self->m_store.setPreferences(std::move(*settings))) {
            self->setMessage(tr("Restore Failed"),
                             tr("Restore failed: %1").arg(tr("the backup's settings cannot be saved.")), true);
            return;
        }
        // Restored is written: a settings file that cannot be written would
        // lose the restored settings when the app quits.
        if (!self->m_store.saveNow()) {
            self->setMessage(tr("Restore Not Saved"),
                             tr("The backup's settings are in use, but the settings file could not be written: "
                                "they last until the app quits."),
                             true);
            return;
        }
        self->setMessage(tr("Backup Restored"), tr("Backup restored successfully"), false);
    });
}

void DataSettingsPage::clearCache() {
    if (auto cleared = clearFolders(m_services.cacheFolders); !cleared) {
        setMessage(tr("Clear Cache Failed"), tr("Clear cache failed: %1").arg(cleared.error()), true);
        return;
    }
    setMessage(tr("Cache Cleared"), tr("Cache cleared successfully"), false);
}

void DataSettingsPage::resetAllData() {
    if (!m_services.confirmReset(this)) {
        return;
    }
    const bool saved = m_store.resetToDefaults();
    const auto cleared = clearFolders(m_services.cacheFolders);
    if (!saved && !cleared) {
        setMessage(tr("Reset Incomplete"),
                   tr("The settings are back to their defaults, but the settings file could not be written: the "
                      "old settings return when the app starts again. Clear cache failed: %1")
                       .arg(cleared.error()),
                   true);
        return;
    }
    if (!saved) {
        setMessage(tr("Reset Not Saved"),
                   tr("The settings are back to their defaults, but the settings file could not be written: the "
                      "old settings return when the app starts again."),
                   true);
        return;
    }
    if (!cleared) {
        setMessage(tr("Reset Incomplete"), tr("Settings were reset; clear cache failed: %1").arg(cleared.error()),
                   true);
        return;
    }
    // Only what the question named: stored runs, captures and history stay.
    setMessage(tr("Settings Reset"),
               tr("The settings are back to their defaults and the cache is cleared. Stored runs, captures and "
                  "history are kept."),
               false);
}

void DataSettingsPage::showImport(ImportKind kind) {
    QString noun;
    for (const auto& row : importRows) {
        if (row.kind == kind) {
            noun = tr(row.noun);
        }
    }
    auto* sheet = new ImportSheet(
        noun, [this, kind](const QString& path, ImportFormat format) { importFile(kind, path, format); },
        m_services.chooseFile, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

void DataSettingsPage::importFile(ImportKind kind, const QString& path, ImportFormat format) {
    auto& row = m_imports[indexOf(kind)];
    auto count = importRecordCount(path, kind, format);
    if (count) {
        row.count = *count;
        row.error.reset();
    } else {
        row.count.reset();
        row.error = tr("Import failed: %1").arg(count.error());
    }
    refreshImport(kind);
}

std::optional<QString> DataSettingsPage::importLine(ImportKind kind) const {
    const auto& row = m_imports[indexOf(kind)];
    if (row.error) {
        return row.error;
    }
    if (row.count && *row.count >= 1) {
        return lastImportText(kind, *row.count);
    }
    return std::nullopt;
}

void DataSettingsPage::refreshImport(ImportKind kind) {
    auto& row = m_imports[indexOf(kind)];
    const auto line = importLine(kind);
    row.line->setVisible(line.has_value());
    row.line->setText(line.value_or(QString()));
    row.line->setColorRole(row.error ? ColorRole::error : ColorRole::secondaryText);
}

} // namespace SettingsKit

#include "moc_DataSettingsPage.cpp"
