/*
 * Creates the picker's widgets once, in the constructor, and afterwards only refills them. Day
 * cells and quick picks lead to choose() and the clear button to clearDate(); both store the
 * selection through setSelectedDate() and end in dismiss(). The arrows go through changeMonth(),
 * which alters the displayed month and not the selection. rebuild() derives the title, the cells
 * and the clear button's visibility from those two values and the clock, so it has to run after
 * either value changes. Colours and fonts of the labels and the clear button are set separately by
 * applyTheme().
 */
#include "PeloxComponents/Kit/Calendars/CalendarDatePickerView.h"

#include "PeloxComponents/Theme/ThemePalette.h"
#include "PeloxComponents/Kit/Calendars/CalendarParts.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

CalendarPickerDayButton::CalendarPickerDayButton(QWidget* parent) : Themed<QAbstractButton>(parent) {
    setObjectName(QStringLiteral("calendarDay"));
    setMinimumSize(10, 36);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void CalendarPickerDayButton::setDay(const std::optional<QDateTime>& date, const QString& number,
                                     CalendarDayState state) {
    // rebuild() calls this for the whole grid, so cells whose content stays the same skip the
    // repaint.
    if (m_date == date && m_number == number && m_state == state) {
        return;
    }
    m_date = date;
    m_number = number;
    m_state = state;
    // A cell that loses its date stops taking clicks and keyboard focus, and gets both back with
    // its next date.
    setEnabled(date.has_value());
    setFocusPolicy(date ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

void CalendarPickerDayButton::paintEvent(QPaintEvent*) {
    if (!m_date) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& current = theme();
    const QColor brand = current.color(ColorRole::brandPrimary);
    const double radius = current.corners().small();
    // The marker is a fixed 32 by 32 square centred in the cell, whatever the column width. In a
    // cell 36 wide it runs from 2 to 34.
    const QRectF marker(width() / 2.0 - 16, height() / 2.0 - 16, 32, 32);
    QPainterPath path;
    path.addRoundedRect(marker, radius, radius);
    // Selection wins over today: when today is selected the marker is filled without an outline,
    // and only the heavier number still tells it apart.
    if (m_state.isSelected) {
        painter.fillPath(path, brand);
    } else if (m_state.isToday) {
        painter.setPen(QPen(brand, 2));
        painter.drawPath(path.translated(0, 0));
    }
    QFont font = current.font(FontRole::subheadline);
    font.setWeight(m_state.isToday ? QFont::DemiBold : QFont::Normal);
    painter.setFont(font);
    // The selected case comes first because that number sits on the brand fill; a selected past
    // day must not get the faint past colour there.
    painter.setPen(m_state.isSelected ? current.color(ColorRole::onBrandPrimary)
                   : m_state.isPast   ? current.color(ColorRole::tertiaryText)
                                      : current.color(ColorRole::primaryText));
    painter.drawText(rect(), Qt::AlignCenter, m_number);
    if (hasFocus()) {
        // Growing the marker by 2 on each side gives a ring 36 high, exactly the cell's minimum
        // height. The radius grows by the same 2 so that the corners stay parallel.
        paintCalendarFocus(painter, marker.adjusted(-2, -2, 2, 2), brand, radius + 2);
    }
}

QuickPickerDateButton::QuickPickerDateButton(QString title, QString icon, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_title(std::move(title)), m_icon(std::move(icon)) {
    setObjectName(QStringLiteral("quickPick"));
    // paintEvent() draws m_title itself; this gives the base button the same words, so text()
    // agrees with what is shown.
    setText(m_title);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize QuickPickerDateButton::sizeHint() const {
    const QFontMetrics caption(theme().font(FontRole::caption));
    // Padding, symbol row, gap, title row, padding. With a caption height of 15 and a tile font
    // height of 14 that is 8 + 15 + 4 + 14 + 8 = 49.
    return {60, 8 + caption.height() + 4 + QFontMetrics(calendarTileFont()).height() + 8};
}

void QuickPickerDateButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& current = theme();
    const double radius = current.corners().small();
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), radius, radius);
    painter.fillPath(path, current.color(ColorRole::secondaryBackground));
    const QFontMetrics caption(current.font(FontRole::caption));
    // The symbol follows the caption font, slightly smaller than its line, but never drops below
    // 8. A caption height of 15 gives 13.
    const int side = std::max(8, caption.height() - 2);
    const QPixmap symbol =
        Symbols::pixmap(m_icon, side, current.color(ColorRole::secondaryText), devicePixelRatioF());
    painter.drawPixmap(QPointF((width() - side) / 2.0, 8), symbol);
    painter.setFont(calendarTileFont());
    painter.setPen(current.color(ColorRole::primaryText));
    // The title starts below the symbol and its gap, and its box reaches the tile's bottom edge:
    // with height 49 and side 13 it starts at 25 and is 24 high.
    painter.drawText(QRectF(0, 8 + side + 4, width(), height() - side - 12), Qt::AlignHCenter | Qt::AlignTop,
                     m_title);
    if (hasFocus()) {
        // The tile fills its whole rect, so the ring is moved inside by 1; anything painted beyond
        // the widget's edge would be clipped.
        paintCalendarFocus(painter, QRectF(rect()).adjusted(1, 1, -1, -1), current.color(ColorRole::brandPrimary),
                           radius);
    }
}

// A clock passed in is kept as a bare pointer and not owned, so it must outlive the picker. The
// clock and calendar are set before the body runs, because now() needs both.
CalendarDatePickerView::CalendarDatePickerView(std::optional<QDateTime> selectedDate, QWidget* parent,
                                               const Clock::TimeSource* clock, KitCalendar calendar)
    : Themed<QWidget>(parent),
      m_clock(clock ? clock : &Clock::SystemClock::shared()),
      m_calendar(std::move(calendar)),
      m_selectedDate(std::move(selectedDate)) {
    setObjectName(QStringLiteral("calendarDatePicker"));
    setAttribute(Qt::WA_StyledBackground, true);
    setAutoFillBackground(true);
    // The side margins of 12 leave 256 for seven columns without spacing, about 36.5 each, enough
    // for the 32 wide day marker.
    setFixedWidth(280);
    // An absent or invalid selection falls back to the current month. An invalid month would give
    // monthGridDays() nothing to return, and the whole grid would be hidden.
    m_displayedMonth = m_selectedDate && m_selectedDate->isValid() ? *m_selectedDate : now();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(4, 0, 4, 0);
    m_previous = new CalendarSymbolButton(QString::fromLatin1("chevron.left"_symbol), ColorRole::secondaryText, 32, this);
    m_previous->setObjectName(QStringLiteral("previousMonth"));
    m_previous->setToolTip(tr("Previous month"));
    m_next = new CalendarSymbolButton(QString::fromLatin1("chevron.right"_symbol), ColorRole::secondaryText, 32, this);
    m_next->setObjectName(QStringLiteral("nextMonth"));
    m_next->setToolTip(tr("Next month"));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("monthTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    header->addWidget(m_previous);
    header->addWidget(m_title, 1);
    header->addWidget(m_next);
    column->addLayout(header);
    column->addSpacing(4);
    column->addWidget(new CalendarDivider(this));
    column->addSpacing(4);

    auto* weekdays = new QHBoxLayout;
    weekdays->setSpacing(0);
    // The labels start on Sunday whatever m_calendar.firstWeekday says; the month grid ignores
    // that field too, so the columns line up.
    for (const QString& symbol : calendarWeekdaySymbols()) {
        auto* label = new QLabel(symbol, this);
        label->setAlignment(Qt::AlignCenter);
        weekdays->addWidget(label, 1);
        m_weekdayLabels.append(label);
    }
    column->addLayout(weekdays);
    column->addSpacing(4);

    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(0);
    m_grid->setVerticalSpacing(2);
    // Six rows of seven cover the longest case, a 31-day month starting on Saturday: 6 blanks + 31
    // days = 37 cells, padded to 42. Cell 9 lands in row 1, column 2.
    for (int cell = 0; cell < 42; ++cell) {
        auto* day = new CalendarPickerDayButton(this);
        connect(day, &QAbstractButton::clicked, this, [this, day] {
            // The date is read at the time of the click, so rebuild() can give the button another
            // day without reconnecting it. A blank cell has no date and chooses nothing.
            if (day->date()) {
                choose(*day->date());
            }
        });
        m_grid->addWidget(day, cell / 7, cell % 7);
        m_days.append(day);
    }
    column->addLayout(m_grid);
    column->addSpacing(8);
    column->addWidget(new CalendarDivider(this));
    column->addSpacing(12);

    auto* picks = new QHBoxLayout;
    picks->setSpacing(6);
    for (const CalendarQuickPickEntry& entry : calendarQuickPicks()) {
        auto* tile = new QuickPickerDateButton(entry.title, entry.icon, this);
        connect(tile, &QAbstractButton::clicked, this, [this, pick = entry.pick] {
            // now() is asked on each click, so a picker left open past midnight still picks the
            // right "Today".
            if (const auto date = quickPickDate(pick, now(), m_calendar)) {
                choose(*date);
            }
        });
        picks->addWidget(tile, 1);
        m_quickPicks.append(tile);
    }
    column->addLayout(picks);
    column->addSpacing(8);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    m_clear = new QPushButton(tr("Clear Date"), this);
    m_clear->setObjectName(QStringLiteral("clearDate"));
    m_clear->setFlat(true);
    m_clear->setCursor(Qt::PointingHandCursor);
    m_done = new QPushButton(tr("Done"), this);
    m_done->setObjectName(QStringLiteral("done"));
    m_done->setDefault(true);
    actions->addWidget(m_clear);
    actions->addStretch(1);
    actions->addWidget(m_done);
    column->addLayout(actions);

    connect(m_previous, &QAbstractButton::clicked, this, [this] { changeMonth(-1); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { changeMonth(1); });
    connect(m_clear, &QAbstractButton::clicked, this, [this] { clearDate(); });
    // Done stores nothing: a picked day was already written by choose(), so this only tells the
    // host to close.
    connect(m_done, &QAbstractButton::clicked, this, [this] { dismiss(); });

    // Both calls use the labels and buttons created above, so they must stay after them.
    applyTheme();
    rebuild();
}

// The instant is expressed in the calendar's time zone, so a quick pick made from it keeps that
// zone's time of day.
QDateTime CalendarDatePickerView::now() const {
    return QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(m_clock->now()), m_calendar.timeZone);
}

QString CalendarDatePickerView::monthTitle() const { return m_title->text(); }

// Equality is by instant, not by day. Going from a cell's 00:00 to "Today" at 14:30 is a change
// and emits the signal, even though the same cell stays marked. The grid is refreshed before the
// signal, so listeners see it up to date.
void CalendarDatePickerView::setSelectedDate(std::optional<QDateTime> date) {
    if (m_selectedDate == date) {
        return;
    }
    m_selectedDate = std::move(date);
    rebuild();
    emit selectedDateChanged();
}

void CalendarDatePickerView::changeMonth(int months) {
    // The day within m_displayedMonth may slip, as from the 31st to the 28th, which is harmless
    // because the title and the grid use only its month and year.
    if (const auto moved = m_calendar.addingMonths(m_displayedMonth, months)) {
        m_displayedMonth = *moved;
        rebuild();
    }
}

// Pairs the fixed buttons with the month's cells in order and hides the surplus. February 2026
// starts on a Sunday and fills 28 cells, so the last 14 buttons are hidden.
void CalendarDatePickerView::rebuild() {
    const QLocale locale;
    m_title->setText(calendarMonthTitle(m_displayedMonth, locale, m_calendar));
    const QList<std::optional<QDateTime>> cells = monthGridDays(m_displayedMonth, m_calendar);
    // Read once, so that all cells are judged against the same instant even if midnight passes
    // during the loop.
    const QDateTime current = now();
    for (int index = 0; index < m_days.size(); ++index) {
        CalendarPickerDayButton* day = m_days[index];
        if (index >= cells.size()) {
            // The date is removed as well as the button hidden, so dayButtons() does not expose a
            // day left over from a longer month.
            day->setDay(std::nullopt, {}, {});
            day->setVisible(false);
            continue;
        }
        const std::optional<QDateTime>& cell = cells[index];
        const QString number = cell ? QString::number(m_calendar.dayOf(*cell).day()) : QString();
        day->setDay(cell, number, calendarDayState(cell, m_selectedDate, current, m_calendar));
        day->setVisible(true);
    }
    m_clear->setVisible(m_selectedDate.has_value());
}

// Choosing the date already selected emits no change signal, but the host still gets
// onDateSelected and the dismissal.
void CalendarDatePickerView::choose(const QDateTime& date) {
    setSelectedDate(date);
    if (onDateSelected) {
        onDateSelected(date);
    }
    dismiss();
}

void CalendarDatePickerView::clearDate() {
    setSelectedDate(std::nullopt);
    if (onClear) {
        onClear();
    }
    dismiss();
}

void CalendarDatePickerView::dismiss() {
    if (onDismiss) {
        onDismiss();
    }
}

void CalendarDatePickerView::themeDidChange() {
    applyTheme();
    Themed<QWidget>::themeDidChange();
}

// Runs at construction and on every theme change, so it sets each font and colour afresh and does
// not touch the selection or the month.
void CalendarDatePickerView::applyTheme() {
    const ResolvedTheme& current = theme();
    QPalette palette = current.palette();
    // autoFillBackground paints with the Window colour, so this is what fills the picker's
    // background.
    palette.setColor(QPalette::Window, current.color(ColorRole::primaryBackground));
    setPalette(palette);
    QFont title = current.font(FontRole::headline);
    title.setWeight(QFont::DemiBold);
    m_title->setFont(title);
    setLabelInk(m_title, current.color(ColorRole::primaryText));
    QFont weekday = current.font(FontRole::caption);
    weekday.setWeight(QFont::Medium);
    for (QLabel* label : m_weekdayLabels) {
        label->setFont(weekday);
        setLabelInk(label, current.color(ColorRole::secondaryText));
    }
    QFont action = current.font(FontRole::caption);
    action.setWeight(QFont::Medium);
    m_clear->setFont(action);
    // The theme's error colour, moved as far as it needs to read on the button's face.
    QPalette red = m_clear->palette();
    // Read after the picker's own setPalette() because child widgets inherit colours from their
    // parent's palette.
    const QColor face = red.color(QPalette::Button);
    const QColor error = current.color(ColorRole::error);
    const QColor clearInk = readableOnGrounds(error, error, face, {face}, 4.6);
    // The icon is made in a fixed ink and would not follow a palette change, so it is built again
    // here with the same colour as the text.
    m_clear->setIcon(Symbols::icon(QString::fromLatin1("xmark.circle"_symbol), clearInk));
    red.setColor(QPalette::ButtonText, clearInk);
    m_clear->setPalette(red);
}

} // namespace PeloxComponents::Kit

#include "moc_CalendarDatePickerView.cpp"
