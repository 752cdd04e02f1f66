/*
 * Keeps the week strip and the item list in step with one piece of state, m_selectedDate. Cell
 * taps, the arrows and "Today" all end in setSelectedDate, which stores the date, calls rebuild
 * and only then emits the signal. rebuild asks the host's callback for items, hands each cell a
 * finished look to paint, and replaces the item rows. Cells live as long as the view, while rows
 * are thrown away on each rebuild.
 */
#include "PeloxComponents/Kit/Calendars/WeeklyCalendarView.h"

#include "PeloxComponents/Kit/Calendars/CalendarParts.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Symbols/SymbolLiteral.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace PeloxComponents::Kit {

using namespace Symbols::Literals;

// Days are matched with isSameDay rather than ==, so a selection at 14:00 still marks the cell
// whose day starts at 00:00.
WeeklyDayCellLook weeklyDayCellLook(const QDateTime& day, const QDateTime& selected, const QDateTime& now,
                                    const QList<WeeklyCalendarItem>& items, const QLocale& locale,
                                    const KitCalendar& calendar) {
    WeeklyDayCellLook look;
    look.weekday = weekdayAbbreviation(day, locale, calendar);
    look.number = locale.toString(calendar.dayOf(day).day());
    look.isToday = calendar.isSameDay(day, now);
    look.isSelected = calendar.isSameDay(day, selected);
    // Dots follow item order and stop at three: five items give three dots, an empty list gives
    // none.
    for (int index = 0; index < std::min<qsizetype>(3, items.size()); ++index) {
        look.dots.append(items[index].color);
    }
    return look;
}

WeeklyCalendarDayCell::WeeklyCalendarDayCell(QWidget* parent) : Themed<QAbstractButton>(parent) {
    setObjectName(QStringLiteral("weekDay"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void WeeklyCalendarDayCell::setLook(QDateTime day, WeeklyDayCellLook look) {
    // The day is stored before the early return because two weeks can look alike. Monday 2
    // February and Monday 2 March 2026 can give equal looks; without this line a tap would then
    // select the old date.
    m_day = std::move(day);
    if (m_look == look) {
        return;
    }
    m_look = std::move(look);
    update();
}

// Adds up what paintEvent stacks: inset, weekday line, gap 2, number line, gap 2, dot row 4,
// inset. Line heights of 14 and 18 with an inset of 8 give 40 + 16 = 56. The dot row counts even
// without dots, so cells keep equal heights. Change both methods together.
QSize WeeklyCalendarDayCell::sizeHint() const {
    const ResolvedTheme& current = theme();
    const double inset = current.layout().spacingSmall();
    const int height = QFontMetrics(current.font(FontRole::caption2)).height() + 2 +
                       QFontMetrics(current.font(FontRole::callout)).height() + 2 + 4;
    return {40, static_cast<int>(height + 2 * inset)};
}

void WeeklyCalendarDayCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& current = theme();
    const QColor brand = current.color(ColorRole::brandPrimary);
    const QColor onSelected = current.color(ColorRole::primaryBackground);
    const double radius = current.corners().medium();
    QPainterPath shape;
    // The half-pixel inset puts the 1-pixel outline on pixel centres and inside the widget.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(shape, m_look.isSelected ? brand : current.color(ColorRole::secondaryBackground));
    // A selected cell is already filled with the brand colour, so an outline in that colour would
    // not show.
    if (m_look.isToday && !m_look.isSelected) {
        painter.setPen(QPen(brand, 1));
        painter.drawPath(shape);
    }
    const double inset = current.layout().spacingSmall();
    QFont weekday = current.font(FontRole::caption2);
    weekday.setWeight(QFont::Medium);
    QFont number = current.font(FontRole::callout);
    number.setWeight(QFont::DemiBold);
    const int weekdayHeight = QFontMetrics(weekday).height();
    const int numberHeight = QFontMetrics(number).height();
    double y = inset;
    painter.setFont(weekday);
    painter.setPen(m_look.isSelected ? onSelected
                   : m_look.isToday  ? brand
                                     : current.color(ColorRole::secondaryText));
    painter.drawText(QRectF(0, y, width(), weekdayHeight), Qt::AlignCenter, m_look.weekday);
    y += weekdayHeight + 2;
    painter.setFont(number);
    painter.setPen(m_look.isSelected ? onSelected : current.color(ColorRole::primaryText));
    painter.drawText(QRectF(0, y, width(), numberHeight), Qt::AlignCenter, m_look.number);
    y += numberHeight + 2;
    // Dots are 4 wide with gaps of 2: three take 12 + 4 = 16, so a cell 40 wide starts them at x =
    // 12, 18 and 24. The max keeps an empty list at 0 instead of -2.
    const double dotsWidth = m_look.dots.size() * 4 + std::max<qsizetype>(0, m_look.dots.size() - 1) * 2;
    double x = (width() - dotsWidth) / 2.0;
    painter.setPen(Qt::NoPen);
    for (const ThemeColor& dot : m_look.dots) {
        // On the brand fill the item colours give way to the one used for the selected text.
        painter.setBrush(m_look.isSelected ? onSelected : current.resolve(dot));
        painter.drawEllipse(QRectF(x, y, 4, 4));
        x += 6;
    }
    if (hasFocus()) {
        paintCalendarFocus(painter, QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), brand, radius);
    }
}

// The clock is borrowed and read again on later rebuilds, so one passed in must outlive the view;
// null selects the shared system clock.
WeeklyCalendarView::WeeklyCalendarView(QDateTime selectedDate, int firstWeekday, WeeklyCalendarItems itemsForDate,
                                       QWidget* parent, const Clock::TimeSource* clock, QTimeZone timeZone)
    : Themed<QWidget>(parent),
      m_clock(clock ? clock : &Clock::SystemClock::shared()),
      m_calendar(KitCalendar::withFirstWeekday(std::move(timeZone), firstWeekday)),
      m_selectedDate(std::move(selectedDate)),
      m_itemsForDate(std::move(itemsForDate)) {
    setObjectName(QStringLiteral("weeklyCalendar"));
    // Without this a plain child widget would not paint the Window colour that applyTheme sets.
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("weekTitle"));
    m_previous = new CalendarSymbolButton(QString::fromLatin1("chevron.left"_symbol), ColorRole::brandPrimary, 28, this);
    m_previous->setObjectName(QStringLiteral("previousWeek"));
    m_previous->setToolTip(tr("Previous week"));
    m_next = new CalendarSymbolButton(QString::fromLatin1("chevron.right"_symbol), ColorRole::brandPrimary, 28, this);
    m_next->setObjectName(QStringLiteral("nextWeek"));
    m_next->setToolTip(tr("Next week"));
    auto* today = new QPushButton(tr("Today"), this);
    today->setObjectName(QStringLiteral("thisWeek"));
    today->setFlat(true);
    today->setCursor(Qt::PointingHandCursor);
    m_today = today;
    header->addWidget(m_title, 1);
    header->addWidget(m_previous);
    header->addWidget(m_today);
    header->addWidget(m_next);
    column->addLayout(header);

    auto* strip = new QHBoxLayout;
    for (int index = 0; index < 7; ++index) {
        auto* cell = new WeeklyCalendarDayCell(this);
        // The lambda reads the cell's day at click time, since rebuild gives the same seven cells
        // new days. The selection becomes the start of that day.
        connect(cell, &QAbstractButton::clicked, this,
                [this, cell] { setSelectedDate(m_calendar.startOfDay(cell->day())); });
        strip->addWidget(cell, 1);
        m_cells.append(cell);
    }
    column->addLayout(strip);

    m_section = new QWidget(this);
    m_section->setObjectName(QStringLiteral("dayItems"));
    m_sectionLayout = new QVBoxLayout(m_section);
    m_sectionLayout->setContentsMargins(0, 0, 0, 0);
    m_sectionLayout->setSpacing(0);
    column->addWidget(m_section);
    column->addStretch(1);

    connect(m_previous, &QAbstractButton::clicked, this, [this] { changeWeek(-1); });
    connect(m_next, &QAbstractButton::clicked, this, [this] { changeWeek(1); });
    connect(m_today, &QAbstractButton::clicked, this, [this] { selectToday(); });
    // Both calls use the layout, labels, cells and section made above, so they come last. Calling
    // rebuild directly also means that construction emits no selectedDateChanged.
    applyTheme();
    rebuild();
}

QDateTime WeeklyCalendarView::now() const {
    return QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(m_clock->now()), m_calendar.timeZone);
}

QString WeeklyCalendarView::title() const { return m_title->text(); }

void WeeklyCalendarView::setSelectedDate(QDateTime date) {
    // QDateTime's == compares instants, so 12:00 UTC equals 13:00 at UTC+1; the zone check lets a
    // change of zone alone count as a change. Returning early also ends the loop when a host
    // writes the same date back from the signal.
    if (m_selectedDate == date && m_selectedDate.timeZone() == date.timeZone()) {
        return;
    }
    m_selectedDate = std::move(date);
    // Rebuilt before the signal, so a listener that reads the title, cells or row count sees the
    // new week.
    rebuild();
    emit selectedDateChanged();
}

void WeeklyCalendarView::changeWeek(int weeks) {
    // The multiplication runs in 64 bits, so a large week count cannot overflow int. If no date
    // results, the selection stays as it was.
    if (const auto moved = m_calendar.addingDays(m_selectedDate, 7 * static_cast<qint64>(weeks))) {
        setSelectedDate(*moved);
    }
}

// Keeps the current time of day, unlike a cell tap, which selects the start of the day.
void WeeklyCalendarView::selectToday() { setSelectedDate(now()); }

// Calls the host's callback once per day shown and once more for the selected date, which may
// carry a time of day. The callback should therefore answer by date, not by exact instant.
void WeeklyCalendarView::rebuild() {
    const QLocale locale;
    const ResolvedTheme& current = theme();
    m_title->setText(weekTitle(m_selectedDate, locale, m_calendar));
    const QList<QDateTime> days = weekDays(m_selectedDate, m_calendar);
    const QDateTime today = now();
    for (int index = 0; index < m_cells.size(); ++index) {
        // Cells beyond the days returned are hidden rather than deleted, and setVisible(true)
        // below brings them back on a later rebuild.
        if (index >= days.size()) {
            m_cells[index]->setVisible(false);
            continue;
        }
        const QList<WeeklyCalendarItem> items = m_itemsForDate ? m_itemsForDate(days[index]) : QList<WeeklyCalendarItem>{};
        m_cells[index]->setLook(days[index],
                                weeklyDayCellLook(days[index], m_selectedDate, today, items, locale, m_calendar));
        m_cells[index]->setVisible(true);
    }

    // takeAt hands the layout item to the caller but leaves its widget with m_section, so both are
    // deleted here. The widget goes first because it is reached through the item; for the spacing
    // item it is null, and deleting null does nothing.
    while (QLayoutItem* item = m_sectionLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<WeeklyCalendarItem> selectedItems =
        m_itemsForDate ? m_itemsForDate(m_selectedDate) : QList<WeeklyCalendarItem>{};
    // Set before the early return, so itemRowCount() falls back to 0 when the new day has no
    // items.
    m_rowCount = static_cast<int>(selectedItems.size());
    m_section->setVisible(!selectedItems.isEmpty());
    if (selectedItems.isEmpty()) {
        return;
    }
    const double medium = current.layout().spacingMedium();
    const double small = current.layout().spacingSmall();
    const double extraSmall = current.layout().spacingXS();
    m_sectionLayout->addWidget(new CalendarDivider(m_section));
    m_sectionLayout->addSpacing(static_cast<int>(small));
    auto* caption = new QLabel(weekSelectionCaption(m_selectedDate, locale, m_calendar), m_section);
    QFont captionFont = current.font(FontRole::caption);
    captionFont.setWeight(QFont::Medium);
    caption->setFont(captionFont);
    setLabelInk(caption, current.color(ColorRole::secondaryText));
    caption->setContentsMargins(static_cast<int>(medium), 0, static_cast<int>(medium), static_cast<int>(extraSmall));
    m_sectionLayout->addWidget(caption);
    for (const WeeklyCalendarItem& item : selectedItems) {
        auto* row = new QWidget(m_section);
        row->setObjectName(QStringLiteral("dayItem"));
        auto* line = new QHBoxLayout(row);
        const int vertical = static_cast<int>(extraSmall + 2);
        line->setContentsMargins(static_cast<int>(medium), vertical, static_cast<int>(medium), vertical);
        line->setSpacing(static_cast<int>(small));
        auto* dot = new QLabel(row);
        dot->setFixedSize(8, 8);
        // HexArgb keeps the colour's alpha in the style sheet, and a radius of 4 on the 8 by 8
        // label makes a circle.
        dot->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;").arg(current.resolve(item.color).name(QColor::HexArgb)));
        line->addWidget(dot, 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto* title = new QLabel(item.title, row);
        title->setFont(current.font(FontRole::subheadline));
        setLabelInk(title, current.color(ColorRole::primaryText));
        texts->addWidget(title);
        // An absent subtitle adds no label, so the title stands alone in the row; a subtitle that
        // is present but empty still gets one.
        if (item.subtitle) {
            auto* subtitle = new QLabel(*item.subtitle, row);
            subtitle->setFont(current.font(FontRole::caption));
            setLabelInk(subtitle, current.color(ColorRole::secondaryText));
            texts->addWidget(subtitle);
        }
        // The stretch gives the texts the spare width and pushes the trailing text to the right
        // edge.
        line->addLayout(texts, 1);
        if (item.trailingText) {
            auto* trailing = new QLabel(*item.trailingText, row);
            QFont trailingFont = current.font(FontRole::subheadline);
            trailingFont.setWeight(QFont::Medium);
            trailing->setFont(trailingFont);
            setLabelInk(trailing, current.color(ColorRole::primaryText));
            line->addWidget(trailing);
        }
        m_sectionLayout->addWidget(row);
    }
}

void WeeklyCalendarView::themeDidChange() {
    applyTheme();
    // Row fonts, inks and dot colours are fixed when a row is built, so the rows must be made anew
    // to take the new theme.
    rebuild();
    Themed<QWidget>::themeDidChange();
}

void WeeklyCalendarView::applyTheme() {
    const ResolvedTheme& current = theme();
    QPalette palette = current.palette();
    palette.setColor(QPalette::Window, current.color(ColorRole::primaryBackground));
    // Set before the title and button inks below, because those start from child palettes that
    // inherit from this one.
    setPalette(palette);
    const int medium = static_cast<int>(current.layout().spacingMedium());
    const int vertical = static_cast<int>(current.layout().spacingSmall() + 4);
    layout()->setContentsMargins(medium, vertical, medium, vertical);
    m_title->setFont(current.font(FontRole::headline));
    setLabelInk(m_title, current.color(ColorRole::primaryText));
    m_today->setFont(current.font(FontRole::subheadline));
    QPalette brand = m_today->palette();
    brand.setColor(QPalette::ButtonText, current.color(ColorRole::brandPrimary));
    m_today->setPalette(brand);
}

} // namespace PeloxComponents::Kit

#include "moc_WeeklyCalendarView.cpp"
