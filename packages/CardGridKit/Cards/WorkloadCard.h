// The workload card: in the insight chrome ("<n> active", a footer on this
// week's closed and the unassigned tasks), one line per priority metric, a
// two-column grid of the same metrics as tiles, and today's progress as
// "<done>/<due>" over a bar (both in the success colour once the host's
// fraction reaches 1).
#pragma once

#include "CardGridKit/Cards/Models/WorkloadData.h"
#include "CardGridKit/CardSize.h"
#include "CardGridKit/Views/InsightCardChrome.h"

namespace CardGridCards {

PeloxComponents::ColorRole workloadAccentRole(WorkloadAccent accent);

class WorkloadCard : public CardGridViews::InsightCardChrome {
    Q_OBJECT

public:
    WorkloadCard(CardGridKit::CardSize size, WorkloadData data, QWidget* parent = nullptr);
    // The accents follow the theme.
    void themeDidChange() override;

private:
    CardGridKit::CardSize m_size;
    WorkloadData m_data;
};

} // namespace CardGridCards
