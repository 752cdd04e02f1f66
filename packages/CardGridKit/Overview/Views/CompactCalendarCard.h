#pragma once

// The compact calendar card: the month, the week's event count and one cell
// per day with its weekday, its number (today circled) and up to three event
// dots; a click on a day hands its id to the host.

#include <functional>
#include <string>

#include <QAbstractButton>

#include "CardGridKit/CardSize.h"
#include "CardGridKit/Overview/CompactCalendarModel.h"
#include "CardGridKit/Views/CardGridSurface.h"

class QLabel;
class QVBoxLayout;

namespace CardGridOverview {

class CalendarDayCell : public PeloxComponents::Themed<QAbstractButton> {
    Q_OBJECT

public:
    CalendarDayCell(CalendarDayData day, QWidget* parent = nullptr);
    const CalendarDayData& day() const { return m_day; }
    QSize sizeHint() const override { return {32, 60}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CalendarDayData m_day;
};

class CompactCalendarCard : public CardGridViews::CardGridSurface {
    Q_OBJECT

public:
    CompactCalendarCard(CardGridKit::CardSize size, CompactCalendarData data,
                        std::function<void(const std::string&)> onSelectDay = {}, QWidget* parent = nullptr);
    void themeDidChange() override;

private:
    CompactCalendarData m_data;
    std::function<void(const std::string&)> m_onSelectDay;
    QVBoxLayout* m_layout = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_count = nullptr;
};

} // namespace CardGridOverview
