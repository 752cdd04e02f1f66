/*
 * Sorts the day records into weeks once, while the card is being built, and hands them to a view
 * that paints them from its own copy. The view has no way to take new weeks, so changed records
 * need a new card. The square size is worked out afresh at each paint, so the grid fits whatever
 * space the layout gives it.
 */
#include "PeloxPatternKit/Templates/DaysGridWidget.h"

#include "PeloxPatternKit/Templates/TemplateLayout.h"
#include "PeloxPatternKit/Templates/WidgetCalendarEnvironment.h"

#include <QPainter>

namespace PeloxPatternKit {

using namespace TemplateLayout;
using PeloxDesignSystem::DesignTheme;

DaysGridView::DaysGridView(std::vector<WidgetDaysGrid::Week> weeks, QWidget* parent)
    : Themed(parent), m_weeks(std::move(weeks)) {
    setObjectName(QStringLiteral("daysGrid"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QString());
}

void DaysGridView::paintEvent(QPaintEvent*) {
    // Leaving here also keeps the column count, a divisor below, from being zero.
    if (m_weeks.empty()) {
        return;
    }
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    constexpr double gap = 3;
    const auto columns = static_cast<double>(m_weeks.size());
    // The tighter direction decides, so the cells stay square. With 10 weeks in 200 by 102, the
    // height allows (102 - 18) / 7 = 12 and the width (200 - 27) / 10 = 17.3, so the side is 12
    // and the grid starts at 200 - 147 = 53. A widget smaller than its gaps gives 0 instead of a
    // negative side.
    const double side = std::max(
        0.0, std::min((height() - 6 * gap) / 7, (width() - (columns - 1) * gap) / columns));
    // The newest weeks rest on the trailing edge; the grid is centred vertically.
    const double left = width() - (columns * side + (columns - 1) * gap);
    const double top = (height() - (7 * side + 6 * gap)) / 2;
    for (std::size_t w = 0; w < m_weeks.size(); ++w) {
        for (std::size_t d = 0; d < 7; ++d) {
            const auto& cell = m_weeks[w][d];
            if (!cell) {
                continue;
            }
            const auto opacity = WidgetDaysGrid::levelOpacity(cell->level);
            // A recorded day whose level has no opacity is still drawn, in the plain fill, which
            // sets it apart from a day without a record.
            painter.setBrush(opacity ? PeloxDesignSystem::withOpacity(theme.success, *opacity) : theme.fill);
            painter.drawRoundedRect(QRectF(left + w * (side + gap), top + d * (side + gap), side, side), 3, 3);
        }
    }
}

DaysGridWidget::DaysGridWidget(std::optional<QString> value, QString unit, std::optional<QString> detail,
                               std::vector<WidgetDayActivity> days, WidgetBrick brick, std::function<void()> onOpen,
                               QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, std::move(onOpen), parent) {
    setObjectName(QStringLiteral("daysGridWidget"));
    auto* header = column(4);
    header->addWidget(headline(value, unit));
    if (detail) {
        auto* line = textLine(*detail, Role::caption, &DesignTheme::secondaryText, 2);
        line->setObjectName(QStringLiteral("daysGridDetail"));
        header->addWidget(line);
    }
    // Takes up spare height below the texts, so they stay at the top beside a taller grid.
    header->addStretch(1);
    auto* grid = new DaysGridView(WidgetDaysGrid::weeks(days, widgetCalendar(parent)));
    if (brick == WidgetBrick::sixth) {
        auto* stack = column(8, body());
        stack->addLayout(header);
        stack->addWidget(grid, 1);
    } else {
        // Equal stretch shares the width evenly between the texts and the grid.
        auto* layout = row(20, body());
        layout->addLayout(header, 1);
        layout->addWidget(grid, 1);
    }
    // The days are not passed on, so the label speaks for the figure, unit and detail alone.
    setSpokenLabel(fromUtf8(WidgetDaysGrid::accessibilityLabel(toUtf8(value), unit.toStdString(), toUtf8(detail))));
}

} // namespace PeloxPatternKit

#include "moc_DaysGridWidget.cpp"
