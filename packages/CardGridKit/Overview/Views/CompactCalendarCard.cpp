/*
 * Builds a month header above a row of day cells, and paints those cells by hand. The card's
 * constructor creates its labels and cells once from the data it receives, then runs
 * themeDidChange, which only restyles what exists and so can run again without rebuilding. A cell
 * reads fonts and colours from the theme each time it paints and keeps no copy of them. A click
 * travels from the cell's clicked signal through a lambda to the host's callback, carrying the id
 * of the day.
 */
#include "CardGridKit/Overview/Views/CompactCalendarCard.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include "CardGridKit/Views/CardChromeMetrics.h"

namespace CardGridOverview {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

CalendarDayCell::CalendarDayCell(CalendarDayData day, QWidget* parent)
    : Themed<QAbstractButton>(parent), m_day(std::move(day)) {
    setObjectName(QStringLiteral("calendarDay%1").arg(QString::fromStdString(m_day.id)));
    // The number is painted and never set as the button's text, so a screen reader depends on this
    // name.
    setAccessibleName(QLocale().toString(static_cast<qlonglong>(m_day.dayNumber)));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void CalendarDayCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto& current = theme();
    const double xs = current.layout().spacingXS();
    const QFont weekday = current.font(FontRole::caption2);
    const double weekdayHeight = QFontMetricsF(weekday).height();
    painter.setFont(weekday);
    painter.setPen(current.color(ColorRole::tertiaryText));
    painter.drawText(QRectF(0, 0, width(), weekdayHeight), Qt::AlignCenter, QString::fromStdString(m_day.weekdayLabel));
    // The day's 28-point circle, narrower when the cell is.
    const double side = std::min(28.0, static_cast<double>(width()));
    // The circle stays centred in a band 28 high even when it shrinks. A cell 32 wide gives side
    // 28 and x = 2; a cell 20 wide gives side 20, x = 0 and a downward shift of (28 - 20) / 2 = 4.
    const QRectF circle(width() / 2.0 - side / 2, weekdayHeight + xs + (28 - side) / 2, side, side);
    if (m_day.isToday) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(current.color(ColorRole::brandPrimary));
        painter.drawEllipse(circle);
    }
    QFont number = current.font(FontRole::subheadline);
    number.setBold(m_day.isToday);
    painter.setFont(number);
    painter.setPen(current.color(m_day.isToday ? ColorRole::onBrandPrimary : ColorRole::primaryText));
    painter.drawText(circle, Qt::AlignCenter, QLocale().toString(static_cast<qlonglong>(m_day.dayNumber)));
    const int dots = calendarDotCount(m_day.eventCount);
    // Dots are 4 wide with gaps of 2, so three take 12 + 4 = 16 and start 8 left of the centre.
    // The max keeps the width at 0 when there are no dots, where the gap term would otherwise be
    // -2.
    const double dotsWidth = dots * 4 + std::max(0, dots - 1) * 2;
    double x = width() / 2.0 - dotsWidth / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(current.color(m_day.isToday ? ColorRole::brandPrimary : ColorRole::info));
    for (int i = 0; i < dots; ++i) {
        painter.drawEllipse(QRectF(x, circle.bottom() + xs, 4, 4));
        x += 6;
    }
}

CompactCalendarCard::CompactCalendarCard(CardGridKit::CardSize, CompactCalendarData data,
                                         std::function<void(const std::string&)> onSelectDay, QWidget* parent)
    : CardGridSurface(parent), m_data(std::move(data)), m_onSelectDay(std::move(onSelectDay)) {
    setObjectName(QStringLiteral("compactCalendarCard"));
    m_layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    m_title = new QLabel(QString::fromStdString(m_data.monthTitle).toUpper(), this);
    header->addWidget(m_title);
    header->addStretch(1);
    // With no count text the label is never made and m_count stays null, which themeDidChange
    // checks for.
    if (const auto count = calendarEventCountText(m_data.totalEvents())) {
        m_count = new QLabel(QString::fromStdString(*count), this);
        m_count->setObjectName(QStringLiteral("calendarEventCount"));
        header->addWidget(m_count);
    }
    m_layout->addLayout(header);
    auto* days = new QHBoxLayout;
    for (const CalendarDayData& day : m_data.days) {
        auto* cell = new CalendarDayCell(day, this);
        // The id is copied into the lambda, so a click does not depend on the loop's reference. An
        // unset callback makes the click do nothing.
        connect(cell, &QAbstractButton::clicked, this, [this, id = day.id] {
            if (m_onSelectDay) m_onSelectDay(id);
        });
        days->addWidget(cell, 1);
    }
    m_layout->addLayout(days);
    m_layout->addStretch(1);
    // Must come after the layout and title exist, because themeDidChange uses both without a null
    // check.
    themeDidChange();
}

void CompactCalendarCard::themeDidChange() {
    const auto& current = theme();
    const int padding = static_cast<int>(CardGridViews::CardChromeMetrics::contentPadding());
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_layout->setSpacing(static_cast<int>(current.layout().spacingMedium()));
    QFont title = current.font(FontRole::caption);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    m_title->setFont(title);
    QPalette titlePalette = m_title->palette();
    titlePalette.setColor(QPalette::WindowText, current.color(ColorRole::tertiaryText));
    m_title->setPalette(titlePalette);
    if (m_count) {
        m_count->setFont(current.font(FontRole::caption2));
        QPalette countPalette = m_count->palette();
        countPalette.setColor(QPalette::WindowText, current.color(ColorRole::secondaryText));
        m_count->setPalette(countPalette);
    }
    CardGridSurface::themeDidChange();
}

} // namespace CardGridOverview

#include "moc_CompactCalendarCard.cpp"
