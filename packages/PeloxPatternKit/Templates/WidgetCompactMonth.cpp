/*
 * Builds a month as a title row, a letter row and a grid of day buttons, all created once in the
 * constructor from the weeks passed in. Each day becomes a cell that paints itself from its own
 * copy of the day, while the grid owns the cells and places them whenever it is resized. Clicks
 * travel straight from the buttons to the caller's callbacks, and nothing here alters the weeks
 * afterwards. Colours are read from the theme at paint time.
 */
#include "PeloxPatternKit/Templates/WidgetCompactMonth.h"

#include "PeloxPatternKit/Templates/TemplateLayout.h"
#include "PeloxPatternKit/Templates/WidgetCalendarEnvironment.h"

#include "platform/Symbols/SymbolLiteral.h"
#include "platform/Symbols/Symbols.h"

#include <QPainter>

namespace PeloxPatternKit {

using namespace TemplateLayout;
using namespace Symbols::Literals;
using PeloxDesignSystem::DesignTheme;

namespace {

// A chevron in the caption size and secondary colour, in a 20 × 16 frame
// whose whole area takes the click.
class PageArrow : public PeloxComponents::Themed<QAbstractButton> {
public:
    PageArrow(QString symbol, QString spoken) : m_symbol(std::move(symbol)) {
        setFixedSize(20, 16);
        setAccessibleName(spoken);
        setToolTip(spoken);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const DesignTheme theme = PeloxDesignSystem::designTheme(this);
        QPainter painter(this);
        // The glyph is at most 12 points and centred, so in the 20 × 16 frame it starts at (4, 2).
        const int side = std::min(12, height());
        const QPixmap glyph = Symbols::pixmap(m_symbol, side, theme.secondaryText, devicePixelRatioF(), layoutDirection());
        painter.drawPixmap(QPointF((width() - side) / 2.0, (height() - side) / 2.0), glyph);
    }

private:
    QString m_symbol;
};

// Places the day cells: rows share the height, cells share the width.
class MonthGrid : public QWidget {
public:
    // The cells arrive without a parent. Taking them as children makes the grid their owner and
    // puts their geometry in its coordinates, which resizeEvent() relies on.
    explicit MonthGrid(std::vector<std::vector<WidgetMonthDayCell*>> rows) : m_rows(std::move(rows)) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        for (auto& row : m_rows) {
            for (auto* cell : row) {
                cell->setParent(this);
            }
        }
    }
    // An empty month still asks for one row: no weeks give 168 × 20, six weeks 168 × 120.
    QSize sizeHint() const override { return {7 * 24, static_cast<int>(std::max<std::size_t>(m_rows.size(), 1)) * 20}; }
    QSize minimumSizeHint() const override { return {7 * 10, 8}; }

protected:
    void resizeEvent(QResizeEvent*) override {
        const double h = WidgetMonthLayout::rowHeight(height(), m_rows.size());
        // Seven columns leave six gaps of 2 points. A width of 180 gives cells of (180 − 12) / 7 =
        // 24, and the fourth column starts at 3 × 26 = 78.
        const double w = (width() - 2.0 * 6) / 7;
        for (std::size_t r = 0; r < m_rows.size(); ++r) {
            for (std::size_t c = 0; c < m_rows[r].size(); ++c) {
                // Positions stay fractional until the last step, so rounding errors do not add up
                // along a row. The aligned rectangle rounds outwards, so a cell is never smaller
                // than its computed share.
                const QRectF cell(c * (w + 2), r * (h + 2), w, h);
                m_rows[r][c]->setGeometry(cell.toAlignedRect());
            }
        }
    }

private:
    std::vector<std::vector<WidgetMonthDayCell*>> m_rows;
};

} // namespace

WidgetMonthDayCell::WidgetMonthDayCell(WidgetMonthDay day, QString spokenLabel, QWidget* parent)
    : Themed(parent), m_day(std::move(day)) {
    setAccessibleName(spokenLabel);
    setToolTip(spokenLabel);
}

void WidgetMonthDayCell::paintEvent(QPaintEvent*) {
    const DesignTheme theme = PeloxDesignSystem::designTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(rect());
    QColor numberColor = m_day.isInMonth ? theme.text : theme.tertiaryText;
    if (m_day.isToday) {
        const double d = WidgetMonthLayout::todayDiscDiameter(area.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme.accent);
        painter.drawEllipse(QRectF(area.center().x() - d / 2, area.center().y() - d / 2, d, d));
        // The number now stands on the disc, so its colour is chosen against the accent rather
        // than the card, and this replaces the in-month or out-of-month colour.
        numberColor = PeloxDesignSystem::readableColor(theme.onAccent, theme.accent);
    }
    QFont font = theme.font(PeloxDesignSystem::DesignTypographyRole::caption);
    const QString number = QString::number(m_day.dayNumber);
    const double natural = QFontMetricsF(font).horizontalAdvance(number);
    // A number too wide for its cell shrinks in proportion, but not below 60 %. A 16-point number
    // in a 12-point cell is scaled by 0.75; in an 8-point cell the factor 0.5 is raised to 0.6.
    if (natural > area.width() && natural > 0) {
        font.setPointSizeF(font.pointSizeF() * std::max(0.6, area.width() / natural));
    }
    painter.setFont(font);
    painter.setPen(numberColor);
    painter.drawText(area, Qt::AlignCenter, number);

    std::optional<QColor> dot;
    switch (m_day.mark) {
    case WidgetMonthDay::Mark::none:
        break;
    case WidgetMonthDay::Mark::overdue:
        dot = theme.danger;
        break;
    case WidgetMonthDay::Mark::upcoming:
        dot = theme.accent;
        break;
    case WidgetMonthDay::Mark::done:
        dot = theme.success;
        break;
    }
    if (dot) {
        painter.setPen(Qt::NoPen);
        // On today's cell the mark's own colour gives way to onAccent, because an upcoming mark is
        // itself accent-coloured and would vanish where it meets the disc.
        painter.setBrush(m_day.isToday ? theme.onAccent : *dot);
        painter.drawEllipse(QRectF(area.center().x() - 2, area.bottom() - 4, 4, 4));
    }
}

WidgetCompactMonth::WidgetCompactMonth(WidgetMonthLayout::Weeks weeks, QString title,
                                       std::vector<std::string> letters, WidgetSelectDate onSelectDate,
                                       WidgetPage onPage, QWidget* parent)
    : QWidget(parent), m_weeks(std::move(weeks)) {
    setObjectName(QStringLiteral("compactMonth"));
    auto* stack = column(3, this);

    auto* titleRow = row(2);
    auto* titleLabel = textLine(title, Role::caption, &DesignTheme::text);
    titleLabel->setObjectName(QStringLiteral("compactMonthTitle"));
    titleRow->addWidget(titleLabel);
    addFlexibleSpace(titleRow, 4);
    // An empty callback means no arrows at all, unlike the days, which are still shown but
    // disabled. The lambdas hold their own copy of the callback, so the caller's may go away.
    if (onPage) {
        auto* previous = new PageArrow(QString::fromLatin1("chevron.left"_symbol), QStringLiteral("Previous month"));
        previous->setObjectName(QStringLiteral("previousMonth"));
        connect(previous, &QAbstractButton::clicked, this, [onPage] { onPage(-1); });
        auto* next = new PageArrow(QString::fromLatin1("chevron.right"_symbol), QStringLiteral("Next month"));
        next->setObjectName(QStringLiteral("nextMonth"));
        connect(next, &QAbstractButton::clicked, this, [onPage] { onPage(1); });
        titleRow->addWidget(previous);
        titleRow->addWidget(next);
    }
    stack->addLayout(titleRow);

    auto* letterRow = row(2);
    for (const auto& letter : letters) {
        auto* label = textLine(QString::fromStdString(letter), Role::caption, &DesignTheme::tertiaryText);
        label->setAlignment(Qt::AlignHCenter);
        label->setAccessibleName(QString());
        letterRow->addWidget(label, 1);
    }
    stack->addLayout(letterRow);

    // The environment is looked up from the parent, and just once: the spoken labels below keep
    // the calendar found at construction.
    const WidgetCalendar calendar = widgetCalendar(parent);
    std::vector<std::vector<WidgetMonthDayCell*>> cells;
    // Reads m_weeks because the parameter has been moved from by now.
    for (const auto& week : m_weeks) {
        auto& cellRow = cells.emplace_back();
        for (const auto& day : week) {
            const auto spoken = WidgetMonthLayout::dayAccessibilityLabel(
                spokenDayText(day.date, calendar).toStdString(), day.detail);
            auto* cell = new WidgetMonthDayCell(day, QString::fromStdString(spoken));
            cell->setEnabled(static_cast<bool>(onSelectDate));
            if (onSelectDate) {
                // The date is copied into the lambda, since `day` is a reference that ends with
                // this loop step.
                connect(cell, &QAbstractButton::clicked, this, [onSelectDate, date = day.date] { onSelectDate(date); });
            }
            cellRow.push_back(cell);
        }
    }
    // The grid takes over the cells here; the stretch of 1 below hands it the height that the
    // title and letter rows leave.
    auto* grid = new MonthGrid(std::move(cells));
    grid->setObjectName(QStringLiteral("compactMonthGrid"));
    stack->addWidget(grid, 1);
}

} // namespace PeloxPatternKit

#include "moc_WidgetCompactMonth.cpp"
