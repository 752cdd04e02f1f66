/*
 * Draws a streak as a small week calendar and builds the card that holds it. StreakWidget reads
 * the calendar of its parent's environment, turns the active days into weeks of cells and passes
 * them with the weekday letters to StreakCalendarView. The view keeps both and works out its
 * geometry anew at each paint, so a resize needs no extra step. Painting goes in layers: letters,
 * idle cells, joined bars for active runs, then the ring around today.
 */
#include "PeloxPatternKit/Templates/StreakWidget.h"

#include "PeloxPatternKit/Templates/TemplateLayout.h"
#include "PeloxPatternKit/Templates/WidgetCalendarEnvironment.h"

#include "PeloxDesignSystem/AccessibilityEnvironment.h"

#include <QPainter>
#include <QPainterPath>

namespace PeloxPatternKit {

using namespace TemplateLayout;
using PeloxDesignSystem::DesignTheme;
using Kind = WidgetStreakCell::Kind;

namespace {

// A rectangle whose top corners take one radius and bottom corners another.
QPainterPath topBottomRoundedRect(const QRectF& r, double top, double bottom) {
    // Each radius is held to half the shorter side, so that opposite corners can't overlap: 8 in a
    // 20 by 10 rectangle becomes 5.
    top = std::min({top, r.width() / 2, r.height() / 2});
    bottom = std::min({bottom, r.width() / 2, r.height() / 2});
    QPainterPath path;
    // Runs clockwise from the top left, each arc turning 90 degrees where the line before it ends.
    // A radius of 0 leaves a square corner, as the line reaches the corner itself and the arc adds
    // nothing.
    path.moveTo(r.left() + top, r.top());
    path.lineTo(r.right() - top, r.top());
    path.arcTo(QRectF(r.right() - 2 * top, r.top(), 2 * top, 2 * top), 90, -90);
    path.lineTo(r.right(), r.bottom() - bottom);
    path.arcTo(QRectF(r.right() - 2 * bottom, r.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 0, -90);
    path.lineTo(r.left() + bottom, r.bottom());
    path.arcTo(QRectF(r.left(), r.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 270, -90);
    path.lineTo(r.left(), r.top() + top);
    path.arcTo(QRectF(r.left(), r.top(), 2 * top, 2 * top), 180, -90);
    path.closeSubpath();
    return path;
}

} // namespace

StreakCalendarView::StreakCalendarView(WidgetStreakCalendar::Weeks weeks, std::vector<std::string> letters,
                                       QWidget* parent)
    : Themed(parent), m_weeks(std::move(weeks)), m_letters(std::move(letters)) {
    setObjectName(QStringLiteral("streakCalendar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(QString());
}

void StreakCalendarView::paintEvent(QPaintEvent*) {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto geometry = WidgetStreakCalendar::Geometry::forCanvas(width(), height(), m_weeks.size());
    const double s = geometry.cellSize;

    painter.setFont(theme.font(PeloxDesignSystem::DesignTypographyRole::caption));
    painter.setPen(theme.tertiaryText);
    // Stops at seven letters, one for each weekday column, even if more were given.
    for (std::size_t i = 0; i < m_letters.size() && i < 7; ++i) {
        const QPointF centre(geometry.columnX(i) + s / 2, 6);
        // The box is two cells wide and centred on the column, so that a wide letter isn't
        // squeezed: a cell of 20 at x 30 has its centre at 40 and a box from 20 to 60.
        painter.drawText(QRectF(centre.x() - s, centre.y() - 8, 2 * s, 16), Qt::AlignCenter,
                         QString::fromStdString(m_letters[i]));
    }

    painter.setPen(Qt::NoPen);
    for (std::size_t r = 0; r < m_weeks.size(); ++r) {
        for (std::size_t c = 0; c < m_weeks[r].size(); ++c) {
            const QRectF cell(geometry.columnX(c), geometry.rowY(r), s, s);
            switch (m_weeks[r][c].kind) {
            case Kind::missed:
            case Kind::pending:
                painter.setBrush(theme.fill);
                break;
            case Kind::upcoming:
            case Kind::unknown:
                painter.setBrush(PeloxDesignSystem::withOpacity(theme.fill, 0.45));
                break;
            case Kind::streak:
            case Kind::active:
                // Skips the drawing below the switch, because these cells are painted as joined
                // bars in the next pass.
                continue;
            }
            painter.drawRoundedRect(cell, 0.3 * s, 0.3 * s);
        }
    }
    for (const auto& run : WidgetStreakCalendar::runs(m_weeks, s)) {
        // `hi` is one past the last column, so the difference is the number of cells. A run from 2
        // to 5 has three cells and spans two gaps, which the bar covers to look unbroken.
        const double n = static_cast<double>(run.hi - run.lo);
        const QRectF bar(geometry.columnX(run.lo), geometry.rowY(run.row), s * n + WidgetStreakCalendar::cellGap * (n - 1), s);
        // A streak gets the full success colour, other activity a faint one. The start radius
        // rounds the bar's top corners and the end radius its bottom ones.
        painter.fillPath(topBottomRoundedRect(bar, run.startRadius, run.endRadius),
                         run.kind == Kind::streak ? theme.success : PeloxDesignSystem::withOpacity(theme.success, 0.35));
    }
    const bool increased = PeloxDesignSystem::effectiveIncreasedContrast(this);
    // Comes after the bars, which would otherwise cover the inner part of the ring.
    for (std::size_t r = 0; r < m_weeks.size(); ++r) {
        for (std::size_t c = 0; c < m_weeks[r].size(); ++c) {
            if (!m_weeks[r][c].isToday) {
                continue;
            }
            // The ring lies 2 points outside the cell, and its radius grows by the same 2 to keep
            // the curves parallel: a cell of 20 with radius 6 gets a ring of 24 with radius 8.
            const QRectF ring = QRectF(geometry.columnX(c), geometry.rowY(r), s, s).adjusted(-2, -2, 2, 2);
            // Clears the brush left by the idle cells, or the ring would be filled and hide the
            // day.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(increased ? theme.text : theme.accent, 1.5));
            painter.drawRoundedRect(ring, 0.3 * s + 2, 0.3 * s + 2);
            // Leaves this week's row only; the outer loop goes on.
            break;
        }
    }
}

StreakWidget::StreakWidget(std::optional<int> streak, QString unit, std::optional<QString> detail, bool isActiveToday,
                           std::set<Clock::Instant> activeDays, Clock::Instant today, WidgetBrick brick,
                           std::function<void()> onOpen, QWidget* parent)
    : WidgetFrame(PeloxDesignSystem::WidgetSurface::Surface::standard, std::move(onOpen), parent) {
    setObjectName(QStringLiteral("streakWidget"));
    const WidgetCalendar calendar = widgetCalendar(parent);
    const int weekCount = brick == WidgetBrick::sixth ? 1 : 4;
    // Weeks and letters come from the same calendar, so each letter stands over its own weekday
    // whichever day the week starts on.
    auto* view = new StreakCalendarView(
        WidgetStreakCalendar::weeks(streak, isActiveToday, activeDays, weekCount, today, calendar),
        calendar.weekdayLettersFromFirstWeekday());

    auto* header = column(4);
    header->addWidget(headline(streak ? std::optional(QString::number(*streak)) : std::nullopt, unit));
    if (detail) {
        auto* line = textLine(*detail, Role::caption, &DesignTheme::secondaryText, 2);
        line->setObjectName(QStringLiteral("streakDetail"));
        header->addWidget(line);
    }
    if (brick == WidgetBrick::sixth) {
        auto* stack = column(0, body());
        stack->addLayout(header);
        addFlexibleSpace(stack, 8);
        // One week needs little height, and the view's expanding policy would otherwise claim the
        // spare space.
        view->setFixedHeight(40);
        stack->addWidget(view);
    } else {
        auto* layout = row(20, body());
        // Must follow the headline and detail, so that the spare height falls below them and they
        // stay at the top.
        header->addStretch(1);
        layout->addLayout(header, 1);
        // Both halves have stretch 1; past 220 points the calendar stops growing and the text
        // takes the rest.
        view->setMaximumWidth(220);
        layout->addWidget(view, 1);
    }
    // Speaks the streak, unit and detail; the single days are drawn but not passed to the label.
    setSpokenLabel(QString::fromStdString(
        WidgetStreakCalendar::accessibilityLabel(streak, unit.toStdString(), toUtf8(detail))));
}

} // namespace PeloxPatternKit

#include "moc_StreakWidget.cpp"
