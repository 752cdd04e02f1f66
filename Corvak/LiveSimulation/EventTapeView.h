// The studio's event tape: a header ("Event Log" and the event count), then
// either the empty state ("No Events Yet") or the list of the run's events,
// newest first. Each row shows the time, the kind's badge, the symbol and the
// sequence number; the open row (the selected event) also shows its detail
// table. Clicking a closed row opens it, selects its event and emits
// eventSelected; clicking the open row closes it and emits selectionCleared
// only. Return, Enter and Space do the same for the current row. At most one
// row is open.
//
// By default the tape lists the trading events only (signals, orders, fills,
// positions opened and closed, risk breaches, notes); "Show All" adds each
// bar's tick and metrics. The count says what the rows are of how many
// ("1 trading event · 821 in all", "Showing last 500 of 821 events").
//
// The tape owns no events: bind() follows a studio's tape and selected event
// and sends the user's choice back to it; setEvents() and
// setSelectedEventID() serve callers without a studio.
#pragma once

#include "LiveSimKit/engine/SimEvent.h"
#include "PeloxComponents/Theme/Themed.h"

#include <QWidget>

#include <deque>
#include <optional>

class QLabel;
class QListView;
class QStackedWidget;
class QToolButton;

namespace PeloxComponents {
class ThemedText;
}

namespace Corvak {

class EventTapeModel;
class LiveSimulationStudioViewModel;

class EventTapeView final : public PeloxComponents::Themed<QWidget> {
    Q_OBJECT

public:
    explicit EventTapeView(QWidget* parent = nullptr);

    void bind(LiveSimulationStudioViewModel* studio);

    void setEvents(const std::deque<LiveSimKit::SimEvent>& events);
    void setSelectedEventID(std::optional<SignalKit::Uuid> id);

    bool showsAllEvents() const { return m_showAll; }
    void setShowsAllEvents(bool all);

    EventTapeModel* model() const { return m_model; }
    QListView* list() const { return m_list; }

    void themeDidChange() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void eventSelected(const SignalKit::Uuid& id);
    void selectionCleared();

private:
    void toggle(int row);
    void refill();
    void updateHeader();

    EventTapeModel* m_model = nullptr;
    LiveSimulationStudioViewModel* m_studio = nullptr;
    // The events of a caller without a studio, all of them.
    std::deque<LiveSimKit::SimEvent> m_events;
    bool m_showAll = false;
    QLabel* m_count = nullptr;
    QToolButton* m_showAllButton = nullptr;
    QLabel* m_emptyTitle = nullptr;
    PeloxComponents::ThemedText* m_emptyText = nullptr;
    QStackedWidget* m_pages = nullptr;
    QListView* m_list = nullptr;
    QLabel* m_emptyIcon = nullptr;
};

} // namespace Corvak
