// The task breakdown card: in the insight chrome (badge "<n> projects", a
// footer on this week's closed and the unassigned tasks), a donut of open
// tasks per project with the total in its centre beside the first six
// projects (the biggest mover marked with an arrow), above a thirteen-week
// completion heatmap; "No incomplete tasks" when there are no projects.
#pragma once

#include "CardGridKit/Cards/Models/TaskBreakdownData.h"
#include "CardGridKit/CardSize.h"
#include "CardGridKit/Views/InsightCardChrome.h"

#include <QColor>
#include <QList>

namespace PeloxComponents {
class ResolvedTheme;
}

namespace CardGridCards {

// The colour of a listed or charted project under `theme`: its own hex colour
// when it reads, else its palette entry (the chart palette, or the six brand
// and status colours when the theme has none); "Other Projects" in tertiary
// text at 0.8.
QColor breakdownColor(const BreakdownEntry& entry, const PeloxComponents::ResolvedTheme& theme);

class TaskBreakdownCard : public CardGridViews::InsightCardChrome {
    Q_OBJECT

public:
    TaskBreakdownCard(CardGridKit::CardSize size, TaskBreakdownData data, QWidget* parent = nullptr);
    const TaskBreakdownData& data() const { return m_data; }
    // The project colours follow the theme.
    void themeDidChange() override;

private:
    CardGridKit::CardSize m_size;
    TaskBreakdownData m_data;
};

} // namespace CardGridCards
