// The full debug console: a header ("Debug Console", "Live", and a close
// button when a close action is given), one chip per level filter with live
// counts of the whole log, a search field and a category menu, the filtered
// list (full-size rows, following new entries while auto-scroll is on), and a
// footer with "Auto-scroll", "Copy All" (the shown entries only; disabled
// while none are shown) and "Clear" (disabled while the log is empty).
//
// The snapshot is derived again only when its key changes (log length or last
// entry, search, filter, category). Clicking the chosen chip again clears the
// filter. Main thread.
#pragma once

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/DebugLog/DebugLogSnapshot.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace Corvak {

class DebugLogList;

class DebugConsoleSheetContent : public QWidget {
    Q_OBJECT
public:
    static constexpr int copiedBadgeMilliseconds = 1500;

    explicit DebugConsoleSheetContent(std::function<void()> onClose = {}, QWidget* parent = nullptr,
                                      DebugLogManager* log = nullptr);

    const DebugLogSnapshot& snapshot() const { return m_snapshot; }
    std::optional<DebugLogFilter> selectedFilter() const { return m_filter; }

    void selectFilter(DebugLogFilter filter);
    void setQuery(const QString& query);
    void setCategory(const std::optional<QString>& category);
    void copyAll();
    void clear();

    QPushButton* chip(DebugLogFilter filter) const;
    QPushButton* copyAllButton() const { return m_copyAll; }
    QPushButton* clearButton() const { return m_clear; }
    QComboBox* categoryMenu() const { return m_category; }
    DebugLogList* list() const { return m_list; }
    bool isCopiedBadgeShown() const;

private:
    void refresh();
    void render();

    DebugLogManager& m_log;
    QString m_query;
    std::optional<DebugLogFilter> m_filter;
    std::optional<QString> m_selectedCategory;
    std::optional<DebugLogSnapshotKey> m_key;
    DebugLogSnapshot m_snapshot;

    std::array<QPushButton*, 4> m_chips{};
    QLineEdit* m_search;
    QComboBox* m_category;
    DebugLogList* m_list;
    QCheckBox* m_autoScroll;
    QPushButton* m_copyAll;
    QPushButton* m_clear;
    QLabel* m_badge;
    QTimer* m_badgeTimer;
    bool m_updatingCategories = false;
};

} // namespace Corvak
