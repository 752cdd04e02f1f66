// The rows of the event tape: a run's events, newest first, at most 500, and
// which one is open (the selected event). Rows are identified by the event's
// id, so a row keeps its identity while the tape grows at the top and is
// trimmed at the bottom.
//
// append() inserts one event at row 0 and removes the oldest row beyond the
// limit, each as its own row change, so a view keeps its scroll position and
// never relays the whole list for one event. sync() brings the rows in line
// with the studio's tape (oldest first): it appends what arrived after the
// newest row it holds, or starts over when that row is no longer on the tape
// (a new run).
//
// Main thread.
#pragma once

#include "LiveSimKit/engine/SimEvent.h"

#include <QAbstractListModel>
#include <QLocale>

#include <deque>
#include <optional>

namespace Corvak {

class EventTapeModel final : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr int maxRows = 500;

    enum Role { eventIDRole = Qt::UserRole + 1, expandedRole };

    explicit EventTapeModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display and accessible text: the row's header line ("9:31:05 AM, TICK, SPY, #12").
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    void append(const LiveSimKit::SimEvent& event);
    void sync(const std::deque<LiveSimKit::SimEvent>& tape);
    void clear();

    const LiveSimKit::SimEvent& event(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    // The row of an event, or -1.
    int rowOf(const SignalKit::Uuid& id) const;

    const std::optional<SignalKit::Uuid>& selectedEventID() const { return m_selectedEventID; }
    // Marks the open row; the rows that open or close report a change.
    void setSelectedEventID(std::optional<SignalKit::Uuid> id);
    bool isExpanded(int row) const { return m_selectedEventID && event(row).id == *m_selectedEventID; }

    // The header line's time: hour, minute and second of New York time, as
    // the chart and the trade log beside the tape read the same bar, in the
    // user's locale and marked "ET" ("9:31:05 AM ET").
    static QString timeText(Clock::Instant instant, const QLocale& locale = QLocale());

private:
    void reset(const std::deque<LiveSimKit::SimEvent>& tape);

    std::deque<LiveSimKit::SimEvent> m_rows;
    std::optional<SignalKit::Uuid> m_selectedEventID;
};

} // namespace Corvak
