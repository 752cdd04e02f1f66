#pragma once

// The game plan card: the day's meetings, tasks and follow-ups, the next
// meeting with its time, attendees and video link, the actions due before
// it, and a refresh button (a spinner while the host works). Embedded in
// another card it draws no padding or surface of its own.

#include <functional>

#include "CardGridKit/CardSize.h"
#include "CardGridKit/Overview/GamePlanModel.h"
#include "CardGridKit/Views/CardGridSurface.h"

class QLabel;
class QVBoxLayout;

namespace CardGridOverview {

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

} // namespace CardGridOverview
