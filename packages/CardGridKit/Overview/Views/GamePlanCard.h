#pragma once

// The game plan card: the day's meetings, tasks and follow-ups, the next
// meeting with its time, attendees and video link, the actions due before
// it, and a refresh button (a spinner while the host works). Embedded in
// another card it draws no padding or surface of its own.
//
// GamePlanFollowUpCard puts both embedded cards in one padded surface: the
// game plan on top, a divider, then today's follow-ups (at most 2 rows below
// medium, 5 from medium up; no toggle or select actions). Each section takes
// its natural height; what is left stays empty below.

#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <vector>

#include "CardGridKit/CardSize.h"
#include "CardGridKit/Overview/GamePlanModel.h"
#include "CardGridKit/Cards/Models/FollowUpsData.h"
#include "CardGridKit/Views/CardGridSurface.h"

class QFrame;
class QLabel;
class QVBoxLayout;

namespace CardGridOverview {

// The next meeting's second line: its start time in the user's locale and
// `zone` (hours and minutes), three spaces, then its attendees ("2:05 PM   5
// attendees"); only the attendees when the meeting has no start time.
QString meetingDetailsText(const MeetingSummary& meeting, const QTimeZone& zone, const QLocale& locale = QLocale());

class GamePlanCard : public CardGridViews::CardGridSurface {
    Q_OBJECT

public:
    GamePlanCard(CardGridKit::CardSize size, GamePlanData data, bool embedded = false,
                 std::function<void()> onRefresh = {}, QWidget* parent = nullptr);
    void themeDidChange() override;

private:
    GamePlanData m_data;
    bool m_embedded;
    std::function<void()> m_onRefresh;
    QVBoxLayout* m_layout = nullptr;
    // Each label with its font role, colour role and weight.
    struct Look {
        QLabel* label;
        int font;
        int colour;
        int weight;
    };
    QList<Look> m_looks;
};

class GamePlanFollowUpCard : public CardGridViews::CardGridSurface {
    Q_OBJECT

public:
    GamePlanFollowUpCard(CardGridKit::CardSize size, GamePlanData gamePlan,
                         std::vector<CardGridCards::FollowUpItem> followUps, std::function<void()> onRefresh = {},
                         QWidget* parent = nullptr);
    void themeDidChange() override;

private:
    QVBoxLayout* m_layout = nullptr;
    QFrame* m_divider = nullptr;
};

} // namespace CardGridOverview
