// The task outline card ("Today's Tasks"): a header with an overdue badge
// and the number of tasks, then a scrolling list of the first 10 tasks (each
// with a completion control, title, status and priority chips and due date),
// or on a large or full-width card a table of the first 12 (task, project,
// priority, status, due and created), or "All caught up!" without tasks. The
// completion control reports the task's id to onToggleDone and a row to
// onSelect; due dates before `now` (the time the host draws at) are red.
#pragma once

#include "CardGridKit/Cards/CardBox.h"
#include "CardGridKit/Cards/Models/TaskOutlineData.h"
#include "CardGridKit/CardSize.h"

#include <cstdint>
#include <functional>
#include <string>

namespace CardGridCards {

PeloxComponents::ColorRole statusColorRole(TaskRowStatus status);
PeloxComponents::ColorRole priorityColorRole(TaskRowPriority priority);

class TaskOutlineCard : public CardBox {
    Q_OBJECT

public:
    using ItemAction = std::function<void(const std::string& id)>;

    TaskOutlineCard(CardGridKit::CardSize size, TaskOutlineData data, std::int64_t now, ItemAction onToggleDone,
                    ItemAction onSelect, QWidget* parent = nullptr);

    static constexpr int rowMinHeight = 36;

private:
    QWidget* listRow(const TaskOutlineItem& item);
    QWidget* tableRow(const TaskOutlineItem& item);
    QWidget* completionControl(const TaskOutlineItem& item);

    CardGridKit::CardSize m_size;
    TaskOutlineData m_data;
    std::int64_t m_now;
    ItemAction m_onToggleDone;
    ItemAction m_onSelect;
};

} // namespace CardGridCards
