// One entry in a console list: a header (level symbol, time "HH:mm:ss.SSS",
// category, level tag), a preview of the message (two lines, one when compact)
// and a chevron. Clicking expands the whole, selectable message; the context
// menu copies the entry ("Copy Log") or its message ("Copy Message Only"), and
// a "Copied" badge confirms each copy until 1.2 s after the last one. Only
// error rows are tinted. Colours come from the current theme when painting.
#pragma once

#include "Corvak/DebugLog/DebugLogEntry.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace Corvak {

class DebugLogRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int copiedBadgeMilliseconds = 1200;

    DebugLogRow(DebugLogEntry entry, bool compact, QWidget* parent = nullptr);

    const DebugLogEntry& entry() const { return m_entry; }
    bool isExpanded() const { return m_expanded; }
    bool isCopiedBadgeShown() const;

    void toggleExpanded();
    void copyLog();
    void copyMessage();

    // The fixed time column: 24-hour time with milliseconds.
    static QString timeText(const QDateTime& timestamp);

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void copied();

    DebugLogEntry m_entry;
    bool m_compact;
    bool m_expanded = false;
    QPushButton* m_header;
    QLabel* m_preview;
    QLabel* m_full;
    QLabel* m_badge;
    QTimer* m_badgeTimer;
};

namespace DebugClipboard {
// Clears the clipboard, then sets `text` as its plain text.
void write(const QString& text);
}

} // namespace Corvak
