// The compact, collapsible console card: a header with the entry count and,
// when there are errors, the error count (counts of the whole log), which opens
// and closes the card (the open state is shared by every card through the
// log's isConsoleExpanded); when open, a filter field, the level chips, an
// auto-scroll toggle, "Copy All Logs", "Clear Logs" and a list 200 px high of
// compact rows. Copying confirms with "Logs Copied" until 1.2 s after the last
// copy. Main thread.
#pragma once

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/DebugLog/DebugLogSnapshot.h"

#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace Corvak {

class DebugLogList;

class StreamingDebugConsoleView : public QWidget {
    Q_OBJECT
public:
    static constexpr int copiedBadgeMilliseconds = 1200;
    static constexpr int listHeight = 200;

    explicit StreamingDebugConsoleView(QWidget* parent = nullptr, DebugLogManager* log = nullptr);

    const DebugLogSnapshot& snapshot() const { return m_snapshot; }
    QPushButton* header() const { return m_header; }
    QWidget* body() const { return m_body; }
    DebugLogList* list() const { return m_list; }

    void selectFilter(DebugLogFilter filter);
    void setQuery(const QString& query);
    void copyAll();

private:
    void refresh();
    void render();

    DebugLogManager& m_log;
    QString m_query;
    std::optional<DebugLogFilter> m_filter;
    std::optional<DebugLogSnapshotKey> m_key;
    DebugLogSnapshot m_snapshot;
    QPushButton* m_header;
    QWidget* m_body;
    QLineEdit* m_search;
    std::array<QPushButton*, 4> m_chips{};
    DebugLogList* m_list;
    QLabel* m_badge;
    QTimer* m_badgeTimer;
};

} // namespace Corvak
