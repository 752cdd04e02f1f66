/*
 * Paints the account figures as rounded cards and arranges them into the summary board and the
 * balance history board. Each board's setter asks AccountBoardTexts for ready strings and hands
 * them to its child widgets, which store them, set an accessible name and repaint. The painted
 * widgets lay out text by font metrics in paintEvent, and their sizeHint adds up the same fonts
 * and gaps, so the two must be changed together. The history board also feeds a line chart and
 * swaps it for a label while there are too few days.
 */
#include "Corvak/Account/AccountBoards.h"

#include "Corvak/Account/AccountFormat.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"

#include "ChartKit/Chart.h"

#include "PeloxComponents/Theme/ResolvedTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QPainter>
#include <QPainterPath>

namespace Corvak {

using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;

namespace {

// Used by both the size hints and the painting, so a change here keeps the reserved height and the
// drawn area in step.
constexpr int padding = 14;

void paintSurface(QPainter& painter, const QRect& rect, const PeloxComponents::ResolvedTheme& theme) {
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // A pen one pixel wide is centred on its path. Moving the path in by half a pixel keeps the
    // whole outline inside the widget: at width 200 the path runs from 0.5 to 199.5 and the stroke
    // covers 0 to 200.
    path.addRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    painter.fillPath(path, theme.color(ColorRole::surfaceCard));
    painter.setPen(QPen(theme.color(ColorRole::separator), 1));
    painter.drawPath(path);
}

// Draws `text` at the baseline `y` from `x` and returns the x after it.
int drawRun(QPainter& painter, int x, int y, const QString& text, const QFont& font, const QColor& color) {
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QPoint(x, y), text);
    return x + QFontMetrics(font).horizontalAdvance(text);
}

// Flat leaves the switch for the shared return below. As there is no default label, a compiler
// that checks switches over enums can point out a direction added later.
LiveSimStudioKit::MarketTone toneOf(AccountTrendDirection direction) {
    switch (direction) {
    case AccountTrendDirection::better: return LiveSimStudioKit::MarketTone::bullish;
    case AccountTrendDirection::worse: return LiveSimStudioKit::MarketTone::bearish;
    case AccountTrendDirection::flat: break;
    }
    return LiveSimStudioKit::MarketTone::neutral;
}

} // namespace

AccountMetricTile::AccountMetricTile(QWidget* parent) : Themed<QWidget>(parent) {
    // With a fixed vertical policy the layout takes the height from sizeHint, so that sum decides
    // how much room the text gets.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The change and direction have defaults, so a call with texts alone also clears a change line
// left from an earlier call.
void AccountMetricTile::setTexts(AccountMetricTexts texts, std::optional<QString> change,
                                 AccountTrendDirection direction) {
    m_texts = std::move(texts);
    m_change = std::move(change);
    m_direction = direction;
    // The figure is painted rather than held in a child label, so the accessible name has to carry
    // it: "3" and "round trips" read as "3 round trips".
    setAccessibleName(m_texts.value ? *m_texts.value + QLatin1Char(' ') + m_texts.unit
                                    : QStringLiteral("Nothing measured yet, ") + m_texts.unit);
    updateGeometry();
    update();
}

QSize AccountMetricTile::sizeHint() const {
    const auto& t = theme();
    // One title line and two footnote lines, each of the latter with a 4 pixel gap, between the
    // paddings. With font heights of 22 and 14 this is 28 + 22 + 2 * 18 = 86. The texts play no
    // part, so tiles of one theme ask for the same height.
    const int height = padding * 2 + QFontMetrics(t.font(FontRole::title2)).height() +
                       2 * (QFontMetrics(t.font(FontRole::footnote)).height() + 4);
    return {200, height};
}

void AccountMetricTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto& t = theme();
    paintSurface(painter, rect(), t);
    const QRect area = rect().adjusted(padding, padding, -padding, -padding);
    const QFont valueFont = t.font(FontRole::title2);
    const QFont small = t.font(FontRole::footnote);
    // Text drawn at a point sits on its baseline, so the ascent is added to bring the top of the
    // glyphs to the top of the area.
    int y = area.top() + QFontMetrics(valueFont).ascent();
    int x = drawRun(painter, area.left(), y, m_texts.value.value_or(QStringLiteral("\u2014")), valueFont,
                    t.color(m_texts.value ? ColorRole::primaryText : ColorRole::secondaryText));
    drawRun(painter, x + 6, y, m_texts.unit, small, t.color(ColorRole::secondaryText));
    // Steps from the value's baseline to that of the next small line: past the descent, over a 4
    // pixel gap, then down by the small font's ascent.
    y += QFontMetrics(valueFont).descent() + 4 + QFontMetrics(small).ascent();
    const QFontMetrics metrics(small);
    // The change is cut to one line with an ellipsis. When there is none, y does not move and the
    // detail takes its place.
    if (m_change) {
        drawRun(painter, area.left(), y, metrics.elidedText(*m_change, Qt::ElideRight, area.width()), small,
                MarketToneLabel::color(toneOf(m_direction), t));
        y += metrics.height() + 2;
    }
    if (m_texts.detail) {
        painter.setFont(small);
        painter.setPen(t.color(ColorRole::secondaryText));
        // Wrapped text needs a rectangle, so the baseline is turned back into a top edge. With y
        // at 50, an ascent of 11 and the area's bottom at 72, the rectangle starts at 39 and is 33
        // high.
        const QRect detail(area.left(), y - metrics.ascent(), area.width(), area.bottom() - y + metrics.ascent());
        painter.drawText(detail, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, *m_texts.detail);
    }
}

AccountBalanceWidget::AccountBalanceWidget(QWidget* parent) : Themed<QWidget>(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AccountBalanceWidget::setTexts(AccountSummaryBoardTexts texts) {
    m_texts = std::move(texts);
    setAccessibleName(m_texts.accessibilityLabel);
    update();
}

QSize AccountBalanceWidget::sizeHint() const {
    const auto& t = theme();
    // Of the 10 extra pixels, painting uses 4 between a figure's label and its value; the
    // remainder separates the figures from the top line.
    const int height = padding * 2 + QFontMetrics(t.font(FontRole::title2)).height() + 10 +
                       QFontMetrics(t.font(FontRole::caption)).height() + QFontMetrics(t.font(FontRole::headline)).height();
    return {420, height};
}

void AccountBalanceWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto& t = theme();
    paintSurface(painter, rect(), t);
    const QRect area = rect().adjusted(padding, padding, -padding, -padding);
    const QFont valueFont = t.font(FontRole::title2);
    const QFont body = t.font(FontRole::body);
    const int baseline = area.top() + QFontMetrics(valueFont).ascent();
    const int x = drawRun(painter, area.left(), baseline, m_texts.portfolioValue, valueFont, t.color(ColorRole::primaryText));
    drawRun(painter, x + 6, baseline, QStringLiteral("portfolio value"), t.font(FontRole::footnote),
            t.color(ColorRole::secondaryText));
    // The label is measured first because it is drawn from its left end but has to finish at the
    // right edge.
    const int labelWidth = QFontMetrics(body).horizontalAdvance(m_texts.accountLabel);
    drawRun(painter, area.right() - labelWidth, baseline, m_texts.accountLabel, body, t.color(ColorRole::secondaryText));
    // The balance figures along the bottom, label over value.
    const QFont caption = t.font(FontRole::caption);
    const QFont figure = t.font(FontRole::headline);
    // Before the first setTexts there are no balances; counting at least one keeps the division
    // below from dividing by zero.
    const int count = std::max<int>(1, static_cast<int>(m_texts.balances.size()));
    // At the hinted width of 420 the area is 392 wide, so four figures get 98 pixels each.
    const int column = area.width() / count;
    // These baselines are worked out upwards from the bottom edge, so additional height opens
    // between the top line and the figures.
    const int valueBaseline = area.bottom() - QFontMetrics(figure).descent();
    const int labelBaseline = valueBaseline - QFontMetrics(figure).ascent() - 4;
    for (int i = 0; i < static_cast<int>(m_texts.balances.size()); ++i) {
        const auto& item = m_texts.balances[static_cast<std::size_t>(i)];
        drawRun(painter, area.left() + i * column, labelBaseline, item.label, caption, t.color(ColorRole::secondaryText));
        drawRun(painter, area.left() + i * column, valueBaseline, item.value, figure, t.color(ColorRole::primaryText));
    }
}

AccountSummaryBoard::AccountSummaryBoard(QWidget* parent)
    : QWidget(parent), m_balance(new AccountBalanceWidget(this)), m_today(new AccountMetricTile(this)),
      m_roundTrips(new AccountMetricTile(this)) {
    setObjectName(QStringLiteral("accountSummaryBoard"));
    m_balance->setObjectName(QStringLiteral("accountBalanceWidget"));
    m_today->setObjectName(QStringLiteral("accountTodayTile"));
    m_roundTrips->setObjectName(QStringLiteral("accountRoundTripsTile"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    // The history board uses the same 4:1:1 stretch and spacing of 12, which keeps the proportions
    // of the two boards alike.
    layout->addWidget(m_balance, 4);
    layout->addWidget(m_today, 1);
    layout->addWidget(m_roundTrips, 1);
}

void AccountSummaryBoard::setAccount(const AccountInfo& info) {
    auto texts = summaryBoardTexts(info);
    m_today->setTexts(texts.today);
    m_roundTrips->setTexts(texts.roundTrips);
    // Must come last: the move empties texts, and the two tiles above still copy their parts from
    // it.
    m_balance->setTexts(std::move(texts));
}

AccountBalanceHistoryBoard::AccountBalanceHistoryBoard(QWidget* parent)
    : QWidget(parent), m_trend(new AccountMetricTile(this)), m_chart(new ChartKit::Chart(this)),
      m_daysSaved(new AccountMetricTile(this)), m_closed(new AccountMetricTile(this)) {
    setObjectName(QStringLiteral("accountBalanceHistoryBoard"));
    m_trend->setObjectName(QStringLiteral("accountBalanceTrendTile"));
    m_daysSaved->setObjectName(QStringLiteral("accountDaysSavedTile"));
    m_closed->setObjectName(QStringLiteral("accountClosedPositionsTile"));
    m_chart->setObjectName(QStringLiteral("accountBalanceChart"));
    // Replaces the tile's fixed height, so the trend card can grow to the height of the chart next
    // to it.
    m_trend->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_chart->setDateKeys();
    m_chart->setValueAxis({.desiredTickCount = 3, .side = ChartKit::AxisSide::trailing,
                           .format = [](double value) { return formatCurrencyWholeDollars(value); }});
    m_chart->setReadOutMode(ChartKit::ReadOutMode::hover);
    // The chart stands on the same card surface as the figures beside it.
    m_chart->setBackground(ChartKit::ChartColor::role(ColorRole::surfaceCard));
    // The series is kept by address and refilled by setHistory, so the pointer is good only while
    // the chart keeps this line.
    m_line = &m_chart->addLine(QStringLiteral("Portfolio value"),
                               {.marker = ChartKit::MarkerShape::circle, .markerSize = 5});
    auto* notEnough = new QLabel(QStringLiteral("Not enough history yet"), this);
    notEnough->setObjectName(QStringLiteral("accountBalanceNotEnough"));
    notEnough->setAlignment(Qt::AlignCenter);
    notEnough->setForegroundRole(QPalette::PlaceholderText);
    m_notEnough = notEnough;
    // The figures stand left of the chart.
    auto* trend = new QWidget(this);
    auto* trendLayout = new QHBoxLayout(trend);
    trendLayout->setContentsMargins(0, 0, 0, 0);
    trendLayout->setSpacing(8);
    trendLayout->addWidget(m_trend, 2);
    auto* plotArea = new QWidget(trend);
    auto* plotStack = new QStackedLayout(plotArea);
    // Adding the chart to this layout makes plotArea its parent, in place of the board given at
    // construction. setHistory finds the stack through that parent.
    plotStack->addWidget(m_chart);
    plotStack->addWidget(m_notEnough);
    plotArea->setMinimumHeight(m_trend->sizeHint().height() + 40);
    trendLayout->addWidget(plotArea, 3);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(trend, 4);
    // The top alignment lets this tile keep its own height beside the taller chart.
    layout->addWidget(m_daysSaved, 1, Qt::AlignTop);
    layout->addWidget(m_closed, 1, Qt::AlignTop);
}

void AccountBalanceHistoryBoard::setHistory(const std::vector<AccountBalancePoint>& points, std::size_t closedCount) {
    const auto texts = historyBoardTexts(points, closedCount);
    m_trend->setTexts(texts.trend, texts.change, texts.direction);
    std::vector<double> days;
    std::vector<double> values;
    // Both vectors grow together, so the same index holds a day and the value saved for it.
    for (const auto& point : points) {
        days.push_back(Clock::toEpochSeconds(point.day));
        values.push_back(point.liquidationValue);
    }
    m_line->setData(days, values);
    // The cast is unchecked and holds only while the chart's direct parent is the widget laid out
    // by the QStackedLayout. Wrapping the chart in another widget means changing this line too.
    auto* stack = static_cast<QStackedLayout*>(m_chart->parentWidget()->layout());
    // One point makes no line, so the label shows below two points, the same limit
    // historyBoardTexts uses for the change text.
    stack->setCurrentWidget(points.size() >= 2 ? static_cast<QWidget*>(m_chart) : m_notEnough);
    m_daysSaved->setTexts(texts.daysSaved);
    m_closed->setTexts(texts.closedPositions);
}

} // namespace Corvak

#include "moc_AccountBoards.cpp"
