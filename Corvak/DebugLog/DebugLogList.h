// The scrolling list of a console: one DebugLogRow per snapshot entry, in
// order. Rows are kept by entry id between updates, so a row keeps its
// expansion while its entry stays listed; a row whose entry leaves is dropped.
// With auto-scroll on, a new last entry is scrolled into view at the bottom,
// and the list keeps to the bottom while its rows are laid out and while the
// user leaves it there; scrolling up lets go until the next new entry.
#pragma once

#include "Corvak/DebugLog/DebugLogEntry.h"

#include <QHash>
#include <QList>
#include <QScrollArea>
#include <QUuid>

#include <optional>

class QLabel;
class QVBoxLayout;

namespace Corvak {

class DebugLogRow;

class DebugLogList : public QScrollArea {
    Q_OBJECT
public:
    explicit DebugLogList(bool compact, QWidget* parent = nullptr);

    void setEntries(const QList<DebugLogEntry>& entries);
    void setAutoScroll(bool on);
    // The text laid over an empty list (empty: none).
    void setEmptyText(const QString& text);

    QList<DebugLogRow*> rows() const { return m_order; }
    QString emptyText() const;

private:
    bool m_compact;
    bool m_autoScroll = true;
    // Whether the list keeps to its bottom as its height changes.
    bool m_follow = true;
    QWidget* m_content;
    QVBoxLayout* m_layout;
    QLabel* m_empty;
    QHash<QUuid, DebugLogRow*> m_rows;
    QList<DebugLogRow*> m_order;
    std::optional<QUuid> m_lastID;
};

} // namespace Corvak
