/*
 * Shows log entries as a column of row widgets and decides when to stay at the bottom. setEntries
 * reuses, creates and deletes rows by entry id, then puts them in the given order. m_follow links
 * it to the scroll bar: a new last entry sets it, valueChanged sets it again from the position,
 * and rangeChanged acts on it once the layout has grown.
 */
#include "Corvak/DebugLog/DebugLogList.h"

#include "Corvak/DebugLog/DebugLogRow.h"

#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace Corvak {

DebugLogList::DebugLogList(bool compact, QWidget* parent) : QScrollArea(parent), m_compact(compact) {
    setObjectName(QStringLiteral("debugLogList"));
    setWidgetResizable(true);
    m_content = new QWidget(this);
    m_layout = new QVBoxLayout(m_content);
    m_layout->setContentsMargins(compact ? 8 : 12, compact ? 4 : 8, compact ? 8 : 12, compact ? 4 : 8);
    m_layout->setSpacing(2);
    // Takes up the spare height, so a few rows sit at the top instead of spreading out.
    m_layout->addStretch();
    setWidget(m_content);
    m_empty = new QLabel(viewport());
    m_empty->setObjectName(QStringLiteral("emptyState"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_empty->hide();
    // New rows are laid out a few passes of the event loop after they are
    // added, so the bottom moves after the entry came: the list follows it.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (m_follow) {
            verticalScrollBar()->setValue(maximum);
        }
    });
    // Any move away from the maximum, the user's included, stops the following; returning to the
    // maximum resumes it while auto-scroll is on.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { m_follow = m_autoScroll && value == verticalScrollBar()->maximum(); });
}

void DebugLogList::setAutoScroll(bool on) {
    m_autoScroll = on;
    m_follow = on && verticalScrollBar()->value() == verticalScrollBar()->maximum();
}

QString DebugLogList::emptyText() const {
    return m_empty->isHidden() ? QString() : m_empty->text();
}

void DebugLogList::setEmptyText(const QString& text) {
    m_empty->setText(text);
    m_empty->setVisible(!text.isEmpty());
    m_empty->resize(viewport()->size());
}

void DebugLogList::setEntries(const QList<DebugLogEntry>& entries) {
    QHash<QUuid, DebugLogRow*> kept;
    QList<DebugLogRow*> order;
    order.reserve(entries.size());
    for (const auto& entry : entries) {
        // take removes the row from m_rows, so what is left there after the loop belongs to
        // entries no longer listed. A reused row is not given the entry again, which relies on an
        // entry's content staying fixed for its id.
        auto* row = m_rows.take(entry.id);
        if (!row) {
            row = new DebugLogRow(entry, m_compact, m_content);
        }
        kept.insert(entry.id, row);
        order << row;
    }
    for (auto* gone : std::as_const(m_rows)) {
        delete gone;
    }
    m_rows = std::move(kept);
    // Re-lay the rows in snapshot order, the stretch last.
    for (int index = 0; index < order.size(); ++index) {
        m_layout->removeWidget(order[index]);
        m_layout->insertWidget(index, order[index]);
    }
    m_order = std::move(order);

    const std::optional<QUuid> last = entries.isEmpty() ? std::nullopt : std::optional(entries.last().id);
    // Compares ids and not sizes, as a full log gains an entry without getting longer.
    if (last != m_lastID) {
        m_lastID = last;
        if (m_autoScroll && last) {
            // Set explicitly because setValue emits nothing if the bar is already at its maximum.
            // The rows just added have not extended the range yet; the rangeChanged handler covers
            // that distance later.
            m_follow = true;
            verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        }
    }
}

} // namespace Corvak

#include "moc_DebugLogList.cpp"
