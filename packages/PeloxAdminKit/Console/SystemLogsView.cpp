/*
 * Builds the log screen and its export dialog, leaving filtering, counting and file writing to
 * shared free functions. In the screen, a new search text, a level choice and the view model's
 * logsChanged signal all lead to render(), which redraws chips and rows from the view model's
 * current list. The screen stores just the chosen level; the search text stays in its line edit
 * and the entries in the view model. Opening an export hands the dialog its own copy of the
 * filtered entries, so later changes to the log or the filters do not reach it. The dialog then
 * narrows that copy by date range, once for its summary and again for the file.
 */
#include "PeloxAdminKit/Console/SystemLogsView.h"

#include "PeloxAdminKit/Console/AdminExport.h"
#include "PeloxAdminKit/Console/AdminPanelViewModel.h"
#include "PeloxAdminKit/Console/AdminWidgets.h"

#include "platform/Clock/TimeSource.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace PeloxAdminKit {

using namespace Symbols::Literals;

// Keeps the entries by value but the clock by reference, so the clock must outlive the dialog. The
// closing updateSummary() call reads the range and metadata widgets and writes both summary
// labels, so it has to stay after their creation.
LogExportView::LogExportView(std::vector<SystemLogEntry> logs, const Clock::TimeSource& clock, ChoosePath choosePath,
                             QWidget* parent)
    : QDialog(parent), m_logs(std::move(logs)), m_clock(clock), m_choosePath(std::move(choosePath)) {
    setObjectName(QStringLiteral("logExport"));
    setWindowTitle(tr("Export Logs"));
    // An empty chooser is replaced by the standard save dialog, which suggests a file in the home
    // folder, such as system-logs.csv for the suffix "csv". It returns an empty string when
    // cancelled, and exportNow() expects the same from a chooser passed in.
    if (!m_choosePath) {
        m_choosePath = [](const QString& suffix, QWidget* owner) {
            return QFileDialog::getSaveFileName(owner, tr("Export Logs"),
                                                QDir::home().filePath(QStringLiteral("system-logs.") + suffix));
        };
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->addWidget(adminLabel(tr("Export Options"), AdminText::headline, this));
    auto* options = new QFormLayout;
    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("logFormat"));
    // The second argument is the key that exportNow() reads back, so the visible text can be
    // translated without changing the format that is passed on.
    m_format->addItem(QStringLiteral("JSON"), QStringLiteral("JSON"));
    m_format->addItem(QStringLiteral("CSV"), QStringLiteral("CSV"));
    m_format->addItem(tr("Plain Text"), QStringLiteral("TXT"));
    options->addRow(tr("Format"), m_format);
    m_metadata = new QCheckBox(tr("Include Metadata"), this);
    m_metadata->setObjectName(QStringLiteral("includeMetadata"));
    m_metadata->setChecked(true);
    options->addRow(QString(), m_metadata);
    m_range = new QComboBox(this);
    m_range->setObjectName(QStringLiteral("logRange"));
    // The enum value travels as an int in the item data, and filteredLogs() casts it back.
    // Reordering the entries is therefore harmless, but an item without data would turn into the
    // value 0.
    for (const auto range : Coding::allCases<LogDateRange>()) {
        m_range->addItem(QString::fromLatin1(Coding::toString(range).data()), int(range));
    }
    options->addRow(tr("Date Range"), m_range);
    column->addLayout(options);
    column->addWidget(adminLabel(tr("Summary"), AdminText::headline, this));
    auto* summary = new QFormLayout;
    m_count = adminLabel(QString(), AdminText::body, this, true);
    m_count->setObjectName(QStringLiteral("logsToExport"));
    m_size = adminLabel(QString(), AdminText::body, this, true);
    m_size->setObjectName(QStringLiteral("estimatedSize"));
    summary->addRow(tr("Logs to export"), m_count);
    summary->addRow(tr("Estimated size"), m_size);
    column->addLayout(summary);
    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("logExportError"));
    m_error->setWordWrap(true);
    QPalette errorPalette = m_error->palette();
    errorPalette.setColor(QPalette::WindowText, adminColor(AdminColor::red));
    m_error->setPalette(errorPalette);
    m_error->hide();
    column->addWidget(m_error);
    column->addStretch();
    auto* buttons = new QDialogButtonBox(this);
    auto* exportButton = buttons->addButton(tr("Export"), QDialogButtonBox::AcceptRole);
    exportButton->setObjectName(QStringLiteral("exportLogs"));
    exportButton->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    // The button's own click is connected, and the box's accepted signal is left alone, so a
    // failed or cancelled export keeps the sheet open. It closes when exportNow() calls accept().
    connect(exportButton, &QPushButton::clicked, this, [this] { exportNow(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    // These connections come after the widgets are filled, because adding the first range changes
    // the current index and would run updateSummary() before its labels exist. The format has no
    // connection, as neither summary figure depends on it.
    connect(m_metadata, &QCheckBox::toggled, this, &LogExportView::updateSummary);
    connect(m_range, &QComboBox::currentIndexChanged, this, &LogExportView::updateSummary);
    updateSummary();
    resize(440, 340);
}

// Reads the clock on each call, so the range is measured from that moment and not from when the
// dialog opened.
std::vector<SystemLogEntry> LogExportView::filteredLogs() const {
    return logsInRange(m_logs, LogDateRange(m_range->currentData().toInt()), m_clock.now(), QTimeZone::systemTimeZone());
}

// The size is estimated from the number of entries and the metadata switch alone; the text of the
// entries is not measured.
void LogExportView::updateSummary() {
    const auto entries = filteredLogs();
    m_count->setText(QLocale().toString(qint64(entries.size())));
    m_size->setText(byteCountText(estimatedExportBytes(qsizetype(entries.size()), m_metadata->isChecked())));
}

// Returns true only once the file is written and the dialog accepted. False covers both a
// cancelled chooser, which leaves the sheet as it was, and a failed write, whose message is shown
// on the sheet.
bool LogExportView::exportNow() {
    const auto format = m_format->currentData().toString();
    const auto path = m_choosePath(logExportSuffix(format), this);
    if (path.isEmpty()) {
        return false;
    }
    // The entries are filtered again after the chooser has returned, so the time spent choosing a
    // file counts towards the date range. An empty result from writeExportFile() is taken as
    // success.
    if (const auto problem = writeExportFile(path, logExport(filteredLogs(), format, m_metadata->isChecked()))) {
        m_error->setText(*problem);
        m_error->show();
        return false;
    }
    accept();
    return true;
}

// Holds the view model and the clock by reference, so both must outlive their use here. The final
// render() shows entries that the view model already has; the constructor itself does not ask for
// a load.
SystemLogsView::SystemLogsView(AdminPanelViewModel& viewModel, const Clock::TimeSource& clock, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_clock(clock) {
    setObjectName(QStringLiteral("systemLogs"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->addWidget(adminLabel(tr("System Logs"), AdminText::title, this));
    header->addStretch();
    auto* menuButton = new QToolButton(this);
    menuButton->setObjectName(QStringLiteral("logActions"));
    menuButton->setText(tr("Actions"));
    menuButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    menuButton->setIcon(Symbols::icon(QString::fromLatin1("ellipsis.circle"_symbol), palette().color(QPalette::ButtonText)));
    menuButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(menuButton);
    auto* refresh = menu->addAction(Symbols::icon(QString::fromLatin1("arrow.clockwise"_symbol), palette().color(QPalette::Text)),
                                    tr("Refresh"));
    refresh->setObjectName(QStringLiteral("refreshLogs"));
    auto* exportAction = menu->addAction(
        Symbols::icon(QString::fromLatin1("square.and.arrow.up"_symbol), palette().color(QPalette::Text)), tr("Export Logs…"));
    exportAction->setObjectName(QStringLiteral("exportLogsAction"));
    auto* clear = menu->addAction(Symbols::icon(QString::fromLatin1("trash"_symbol), adminColor(AdminColor::red)), tr("Clear Logs"));
    clear->setObjectName(QStringLiteral("clearLogs"));
    menuButton->setMenu(menu);
    header->addWidget(menuButton);
    column->addLayout(header);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(adminSymbol("magnifyingglass"_symbol, 14, palette().color(QPalette::PlaceholderText), this));
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("logSearch"));
    m_search->setPlaceholderText(tr("Search logs..."));
    m_search->setClearButtonEnabled(true);
    searchRow->addWidget(m_search);
    column->addLayout(searchRow);
    m_chips = new QHBoxLayout;
    m_chips->setSpacing(8);
    column->addLayout(m_chips);
    // The order of the two addWidget() calls matters: render() selects the pages by number, 0 for
    // the empty notice and 1 for the list.
    m_pages = new QStackedWidget(this);
    auto* empty = new QWidget(m_pages);
    empty->setObjectName(QStringLiteral("noLogs"));
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->addStretch();
    emptyColumn->addWidget(adminSymbol("doc.text.magnifyingglass"_symbol, 48, palette().color(QPalette::PlaceholderText), empty), 0,
                           Qt::AlignHCenter);
    auto* emptyTitle = adminLabel(tr("No logs found"), AdminText::headline, empty);
    emptyTitle->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyTitle);
    auto* emptyText = adminLabel(tr("Try adjusting your filters or search query"), AdminText::body, empty, true);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyText);
    emptyColumn->addStretch();
    m_pages->addWidget(empty);
    m_list = new QTreeWidget(m_pages);
    m_list->setObjectName(QStringLiteral("logList"));
    // render() relies on these four positions: it writes columns 0 to 3, puts metadata into 2 and
    // 3, and tints with a loop up to 4. A new column means changing all of these.
    m_list->setColumnCount(4);
    m_list->setHeaderLabels({tr("Level"), tr("Time"), tr("Category"), tr("Message")});
    m_list->header()->setSectionResizeMode(QHeaderView::Interactive);
    m_list->header()->setStretchLastSection(true);
    m_list->setColumnWidth(0, 120);
    m_list->setColumnWidth(1, 90);
    m_list->setColumnWidth(2, 120);
    m_list->setWordWrap(true);
    m_list->setAlternatingRowColors(true);
    m_pages->addWidget(m_list);
    column->addWidget(m_pages, 1);

    // A guarded pointer makes Refresh and Clear do nothing once the view model is deleted.
    // render() and filteredLogs() use the plain reference and need it alive.
    QPointer<AdminPanelViewModel> model(&viewModel);
    connect(refresh, &QAction::triggered, this, [model] {
        if (model) {
            model->loadLogs();
        }
    });
    connect(exportAction, &QAction::triggered, this, [this] { openExport(); });
    connect(clear, &QAction::triggered, this, [model] {
        if (model) {
            model->clearLogs();
        }
    });
    connect(m_search, &QLineEdit::textChanged, this, &SystemLogsView::render);
    connect(&viewModel, &AdminPanelViewModel::logsChanged, this, &SystemLogsView::render);
    render();
}

// Needs no render() of its own, since the line edit emits textChanged when the text differs.
void SystemLogsView::setSearchText(const QString& text) { m_search->setText(text); }

// No value means all levels. Do not skip render() when the level is unchanged: clicking the
// selected chip unchecks it, and the rebuild is what shows it as selected again.
void SystemLogsView::setSelectedLevel(std::optional<LogLevel> level) {
    m_selectedLevel = level;
    render();
}

// Serves both render() and openExport(), so an export starts from the filter that the list uses.
// The namespace is spelled out because this method hides the free function of the same name.
std::vector<SystemLogEntry> SystemLogsView::filteredLogs() const {
    return PeloxAdminKit::filteredLogs(m_viewModel.systemLogs(), m_search->text(), m_selectedLevel);
}

// The sheet is shown without blocking and deletes itself when closed, so the returned pointer must
// not be kept beyond that.
LogExportView* SystemLogsView::openExport(LogExportView::ChoosePath choosePath) {
    auto* sheet = new LogExportView(filteredLogs(), m_clock, std::move(choosePath), this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->show();
    return sheet;
}

// Rebuilds chips and rows from scratch, so a selected or expanded row does not stay so across a
// search, a level change or a reload.
void SystemLogsView::render() {
    const auto& logs = m_viewModel.systemLogs();
    clearAdminLayout(m_chips);
    // The leading empty value makes the "All" chip. Two empty optionals compare equal, so that
    // chip is the checked one while no level is selected.
    std::vector<std::optional<LogLevel>> levels{std::nullopt};
    for (const auto level : Coding::allCases<LogLevel>()) {
        levels.push_back(level);
    }
    for (const auto& level : levels) {
        const auto name = level ? title(*level) : tr("All");
        // The count is formatted for the locale: 1200 under "All" reads "All  1,200" in US
        // English.
        auto* chip = new QPushButton(QStringLiteral("%1  %2").arg(name, QLocale().toString(levelCount(logs, level))), this);
        chip->setObjectName(level ? QStringLiteral("chip") + name : QStringLiteral("chipAll"));
        chip->setCheckable(true);
        chip->setChecked(level == m_selectedLevel);
        QFont chipFont = chip->font();
        chipFont.setBold(chip->isChecked());
        chip->setFont(chipFont);
        if (level) {
            chip->setIcon(Symbols::icon(QString::fromLatin1(icon(*level)), adminColor(color(*level))));
        }
        // The level is captured as a copy because the vector is gone when render() returns, long
        // before a click.
        connect(chip, &QPushButton::clicked, this, [this, level] { setSelectedLevel(level); });
        m_chips->addWidget(chip);
    }
    m_chips->addStretch();

    const auto shown = filteredLogs();
    m_list->clear();
    for (const auto& entry : shown) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setIcon(0, Symbols::icon(QString::fromLatin1(icon(entry.level)), adminColor(color(entry.level))));
        item->setText(0, title(entry.level));
        // Gives local time, matching the system zone passed for the cell, so the short time and
        // the full date in its tooltip agree.
        const auto local = QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(entry.timestamp));
        item->setText(1, logTimeText(entry.timestamp, QTimeZone::systemTimeZone()));
        item->setToolTip(1, QLocale().toString(local, QLocale::LongFormat));
        item->setText(2, entry.category);
        item->setText(3, entry.message);
        item->setToolTip(3, entry.message);
        // The tint has an alpha of 0.12, about 31 of 255, so the text stays readable. Other levels
        // are told apart by their icon and title alone.
        if (entry.level == LogLevel::error || entry.level == LogLevel::critical) {
            auto tint = adminColor(color(entry.level));
            tint.setAlphaF(0.12f);
            for (int c = 0; c < 4; ++c) {
                item->setBackground(c, tint);
            }
        }
        // A key "host" becomes a child row with "host:" under Category and its value under
        // Message. Metadata that is present but empty adds no child, so the row cannot expand.
        if (entry.metadata) {
            for (const auto& key : sortedMetadataKeys(*entry.metadata)) {
                auto* child = new QTreeWidgetItem(item);
                child->setText(2, key + QLatin1Char(':'));
                child->setText(3, entry.metadata->value(key));
            }
        }
    }
    // The notice appears both when there are no entries at all and when the filters match none.
    m_pages->setCurrentIndex(shown.empty() ? 0 : 1);
}

} // namespace PeloxAdminKit

#include "moc_SystemLogsView.cpp"
