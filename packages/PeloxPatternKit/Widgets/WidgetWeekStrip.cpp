/*
 * Paints a row of days, each a letter above a circle holding the day's number. paintEvent computes
 * the columns and, for each day, calls paintCircle for the shape and then numberColor for an ink
 * suited to what that shape leaves behind the number. Those two functions switch on the same
 * states and have to change together. sizeHint and paintEvent share circleSide and the spacing
 * constants, so the height asked for matches the grid drawn.
 */
#include "PeloxPatternKit/Widgets/WidgetWeekStrip.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxDesignSystem/DesignTheme.h"
#include "PeloxDesignSystem/WidgetSurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace PeloxPatternKit {

using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;
using State = WidgetDay::State;

namespace {

constexpr double weekStripColumnSpacing = 6;
constexpr double rowSpacing = 4;

// `text` where it reads on `ground`, else the nearest colour on the way to
// black or white that does, a little past 4.5 : 1 so the painted, rounded
// colour still reads.
QColor dayInk(const QColor& text, const QColor& ground) {
    return PeloxComponents::readableOnGrounds(text, text, ground, {ground}, 4.6);
}

// The day's number, in an ink that reads on its circle.
QColor numberColor(State state, const DesignTheme& theme) {
    // Filled states are judged against their fill, while upcoming and overdue are only outlines,
    // so their numbers stand on the widget background. There is no default case, which lets
    // compilers warn when a new state is not handled; the return after the switch covers values
    // outside the enum.
    switch (state) {
    // The fill is laid over the background first, because contrast has to be judged on the colour
    // that is really seen.
    case State::empty: return dayInk(theme.secondaryText, PeloxComponents::opaqueOver(theme.fill, theme.widgetBackground));
    case State::done: return dayInk(PeloxDesignSystem::readableForeground(theme.success), theme.success);
    case State::today: return dayInk(theme.onAccent, theme.accent);
    case State::upcoming: return theme.text;
    case State::overdue: return dayInk(theme.danger, theme.widgetBackground);
    }
    return theme.text;
}

// May leave the pen and brush changed, so the caller saves and restores the painter around it.
void paintCircle(QPainter& painter, const QRectF& square, State state, const DesignTheme& theme) {
    QPainterPath circle;
    circle.addEllipse(square);
    switch (state) {
    case State::empty: painter.fillPath(circle, theme.fill); break;
    case State::done: painter.fillPath(circle, theme.success); break;
    case State::today: {
        // The shadow goes down before the fill, so the circle covers its middle. A theme with zero
        // shadow opacity skips it.
        const PeloxDesignSystem::DesignElevation& e = theme.elevationSecondary;
        if (e.opacity > 0) {
            PeloxDesignSystem::paintRoundedShadow(painter, square, square.width() / 2,
                                                  PeloxDesignSystem::withOpacity(Qt::black, e.opacity), e.radius,
                                                  QPointF(0, e.y));
        }
        painter.fillPath(circle, theme.accent);
        break;
    }
    case State::upcoming:
    case State::overdue: {
        // Stroked inside the circle's edge.
        const double line = state == State::upcoming ? 1.5 : 2;
        painter.setPen(QPen(state == State::upcoming ? theme.text : theme.danger, line));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the ellipse is pulled in by half the line. In a square
        // of 30 a line of 2 gives an ellipse of 28 whose outer edge reaches 30, the same size as
        // the filled circles.
        painter.drawEllipse(square.adjusted(line / 2, line / 2, -line / 2, -line / 2));
        break;
    }
    }
}

} // namespace

WidgetWeekStrip::WidgetWeekStrip(std::vector<WidgetDay> days, QWidget* parent)
    : Themed<QWidget>(parent), m_days(std::move(days)) {
    setObjectName(QStringLiteral("widgetWeekStrip"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Uses the member because `days` has been moved from by now.
    setAccessibleName(QString::fromStdString(weekSpokenLabel(m_days)));
}

double WidgetWeekStrip::circleSide() const {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    return theme.widgetMetrics().weekDay * theme.typography.textScale();
}

// Seven days with circles of 30 ask for 7 × 30 + 6 × 6 = 246. The max keeps an empty list from
// subtracting a gap; its height stays that of a full row.
QSize WidgetWeekStrip::sizeHint() const {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    const double side = circleSide();
    const double letters = QFontMetricsF(theme.font(DesignTypographyRole::caption)).height();
    const auto count = static_cast<double>(m_days.size());
    return {static_cast<int>(std::ceil(count * side + std::max(count - 1, 0.0) * weekStripColumnSpacing)),
            static_cast<int>(std::ceil(letters + rowSpacing + side))};
}

void WidgetWeekStrip::paintEvent(QPaintEvent*) {
    // Also keeps the column width below from dividing by zero.
    if (m_days.empty()) {
        return;
    }
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont caption = theme.font(DesignTypographyRole::caption);
    const double letters = QFontMetricsF(caption).height();
    const double side = circleSide();
    // With seven days and circles of 30, a width of 330 gives columns of (330 − 36) / 7 = 42. A
    // width of 200 would give about 23, which is raised to 30: the circles then keep their size
    // and gaps, and the strip runs past the right edge.
    const auto count = static_cast<double>(m_days.size());
    // Columns share the width; the grid sits centred in the widget.
    const double column = std::max((width() - (count - 1) * weekStripColumnSpacing) / count, side);
    const double gridHeight = letters + rowSpacing + side;
    // Spare height is split above and below. When there is too little, the grid starts at 0, so
    // the letters stay visible and the circles are cut at the bottom.
    const double top = std::max((height() - gridHeight) / 2, 0.0);
    painter.setFont(caption);
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        const WidgetDay& day = m_days[i];
        const double left = static_cast<double>(i) * (column + weekStripColumnSpacing);
        painter.setPen(day.state == State::today ? theme.text : theme.secondaryText);
        painter.drawText(QRectF(left, top, column, letters), Qt::AlignCenter, QString::fromStdString(day.symbol));
        // Centres the circle under its letter: a column of 42 with a side of 30 leaves 6 on each
        // side.
        const QRectF square(left + (column - side) / 2, top + letters + rowSpacing, side, side);
        painter.save();
        paintCircle(painter, square, day.state, theme);
        painter.restore();
        // The pen is set after the restore and the number drawn last, on top of the circle. It
        // uses the caption font set before the loop.
        painter.setPen(numberColor(day.state, theme));
        painter.drawText(square, Qt::AlignCenter, QString::number(day.dayNumber));
    }
}

} // namespace PeloxPatternKit

#include "moc_WidgetWeekStrip.cpp"
