// The admin console's log screen over the back end's system log: a search
// (message or category, case-insensitive), level chips with counts over the
// whole list, the entries newest first (a row with metadata expands to its
// keys in Unicode order), and a menu with Refresh, Export Logs and Clear
// Logs (which empties the list shown, not the back end's table).
//
// LogExportView exports the entries the list shows, narrowed to a date
// range, as JSON, CSV or plain text with or without metadata, to the file
// the administrator chooses; a failure stays on the sheet. Main thread.
#pragma once

#include "PeloxAdminKit/Console/AdminFigures.h"

#include <QDialog>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTreeWidget;

namespace Clock {
class TimeSource;
}

namespace PeloxAdminKit {

class AdminPanelViewModel;

class LogExportView : public QDialog {
    Q_OBJECT
public:
    using ChoosePath = std::function<QString(const QString& suffix, QWidget* parent)>;

    LogExportView(std::vector<SystemLogEntry> logs, const Clock::TimeSource& clock, ChoosePath choosePath = {},
                  QWidget* parent = nullptr);

    QComboBox* formatChoice() const { return m_format; }
    QCheckBox* metadataSwitch() const { return m_metadata; }
    QComboBox* rangeChoice() const { return m_range; }
    std::vector<SystemLogEntry> filteredLogs() const;
    bool exportNow();

private:
    void updateSummary();

    std::vector<SystemLogEntry> m_logs;
    const Clock::TimeSource& m_clock;
    ChoosePath m_choosePath;
    QComboBox* m_format;
    QCheckBox* m_metadata;
    QComboBox* m_range;
    QLabel* m_count;
    QLabel* m_size;
    QLabel* m_error;
};

class SystemLogsView : public QWidget {
    Q_OBJECT
public:
    SystemLogsView(AdminPanelViewModel& viewModel, const Clock::TimeSource& clock, QWidget* parent = nullptr);

    void setSearchText(const QString& text);
    void setSelectedLevel(std::optional<LogLevel> level);
    std::optional<LogLevel> selectedLevel() const { return m_selectedLevel; }
    std::vector<SystemLogEntry> filteredLogs() const;
    QTreeWidget* list() const { return m_list; }
    // Opens the export sheet on the entries the list shows.
    LogExportView* openExport(LogExportView::ChoosePath choosePath = {});

private:
    void render();

    AdminPanelViewModel& m_viewModel;
    const Clock::TimeSource& m_clock;
    std::optional<LogLevel> m_selectedLevel;
    QLineEdit* m_search;
    QBoxLayout* m_chips;
    QStackedWidget* m_pages;
    QTreeWidget* m_list;
};

} // namespace PeloxAdminKit
