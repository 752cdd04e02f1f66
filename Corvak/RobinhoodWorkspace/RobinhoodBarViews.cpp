/*
 * Turns the price bars of a tool result into widgets: a chosen series goes to a line chart of its
 * closes and to a table of its bars. The series view and the table keep their data and the user's
 * choice as members and build their content anew in rebuild(), which runs at construction, after a
 * choice and after a theme change. Pointers to widgets inside that content therefore do not last
 * beyond the next rebuild. The table's static text functions also format the last close and the
 * chart's axis, so a price reads the same in all three places.
 */
#include "Corvak/RobinhoodWorkspace/RobinhoodBarViews.h"

#include "PeloxDesignSystem/DisplayFormat.h"

#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "Corvak/Persistence/NumberFormatting.h"
#include "Corvak/RobinhoodWorkspace/RobinhoodViewParts.h"

#include "ChartKit/Chart.h"

#include <QComboBox>
#include <QDateTime>
#include <QTimeZone>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace Corvak {

namespace Parts = RobinhoodViewParts;
using PeloxComponents::ColorRole;
using PeloxComponents::FontRole;
using RobinhoodKit::RobinhoodBars::Bar;
using RobinhoodKit::RobinhoodBars::Series;

namespace {

// Serves as both the minimum height and the hinted height, so the fixed vertical policy holds the
// chart at this one value.
constexpr int chartHeight = 180;

} // namespace

// The outer column is made once and stays. It must exist before the first rebuild(), which puts
// the replaceable content into it.
RobinhoodBarSeriesView::RobinhoodBarSeriesView(std::vector<Series> series, QWidget* parent, bool inDollars)
    : Themed<QWidget>(parent), m_series(std::move(series)), m_inDollars(inDollars) {
    setObjectName(QStringLiteral("robinhoodBarSeries"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

// The pointer leads into m_series, which is filled in the constructor and not changed afterwards,
// so it stays valid as long as the view.
const Series* RobinhoodBarSeriesView::selectedSeries() const {
    if (m_series.empty()) return nullptr;
    if (m_selection) {
        for (const auto& series : m_series) {
            if (series.identity() == *m_selection) return &series;
        }
    }
    return &m_series.front();
}

// The identity is stored unchecked. One that matches no series still leaves a usable view, because
// selectedSeries() then falls back to the first.
void RobinhoodBarSeriesView::select(const std::string& identity) {
    m_selection = identity;
    rebuild();
}

void RobinhoodBarSeriesView::themeDidChange() {
    rebuild();
}

void RobinhoodBarSeriesView::rebuild() {
    m_content = Parts::replaceContent(m_content, m_column, this, 8);
    // The cast relies on replaceContent() giving the new content a QVBoxLayout.
    auto* rows = static_cast<QVBoxLayout*>(m_content->layout());
    const auto& theme = this->theme();
    const auto* selected = selectedSeries();
    // The old content has been replaced by now, so a view without series shows an empty area.
    if (!selected) return;
    if (m_series.size() < 2) {
        if (selected->symbol) {
            rows->addWidget(Parts::text(QString::fromStdString(*selected->symbol), theme, m_content, FontRole::headline));
        }
    } else {
        auto* picker = new QComboBox(m_content);
        picker->setObjectName(QStringLiteral("robinhoodBarSymbol"));
        picker->setAccessibleName(QStringLiteral("Symbol"));
        // Each item carries the series' identity as its data, so a choice does not depend on the
        // shown text, which is plain "Bars" for a series without a symbol.
        for (const auto& series : m_series) {
            picker->addItem(series.symbol ? QString::fromStdString(*series.symbol) : QStringLiteral("Bars"),
                            QString::fromStdString(series.identity()));
        }
        // The selected pointer lies inside the vector's storage, so the subtraction gives its
        // index: the third series gives 2. Without this call the new picker would jump back to the
        // first item after each choice.
        picker->setCurrentIndex(static_cast<int>(selected - m_series.data()));
        // The activated signal comes from the user's choice only, so setting the index above
        // starts no further rebuild. The identity is copied out before select() replaces the
        // content that holds this picker.
        connect(picker, &QComboBox::activated, this, [this, picker](int index) {
            select(picker->itemData(index).toString().toStdString());
        });
        rows->addWidget(Parts::labelledRow(QStringLiteral("Symbol"), picker, theme, m_content));
    }
    // The last close, toned by its last move.
    const auto& bars = selected->bars;
    // A move needs two closes: 10.00 followed by 10.50 gives +0.50, and that sign sets the tone.
    // With fewer bars the row is left out, and the index of the last but one bar would wrap
    // around.
    if (bars.size() >= 2) {
        const double change = bars.back().close - bars[bars.size() - 2].close;
        auto* last = new MarketToneLabel(RobinhoodBarTable::priceText(bars.back().close, m_inDollars),
                                         LiveSimStudioKit::toneOfAmount(change));
        last->setObjectName(QStringLiteral("robinhoodLastClose"));
        rows->addWidget(Parts::labelledRow(QStringLiteral("Last close"), last, theme, m_content));
    }
    // The line reads the bars during its construction only, while the table takes its own copy.
    // Both are also built for a series without bars.
    rows->addWidget(new RobinhoodBarLine(bars, m_content, m_inDollars));
    rows->addWidget(new RobinhoodBarTable(bars, m_content, m_inDollars));
}

// This widget has no rebuild of its own. Its colour is given to the chart as a role, and the
// series view makes a new line whenever it rebuilds.
RobinhoodBarLine::RobinhoodBarLine(const std::vector<Bar>& bars, QWidget* parent, bool inDollars) : QWidget(parent) {
    setObjectName(QStringLiteral("robinhoodBarChart"));
    setAccessibleName(QStringLiteral("Close prices"));
    setMinimumHeight(chartHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_chart = new ChartKit::Chart(this);
    m_chart->setObjectName(QStringLiteral("robinhoodBarLine"));
    m_chart->setDateKeys();
    // The formatter runs long after the constructor has returned, so it captures the flag by
    // value.
    m_chart->setValueAxis({.side = ChartKit::AxisSide::trailing,
                           .format = [inDollars](double value) { return RobinhoodBarTable::priceText(value, inDollars); }});
    m_chart->setReadOutMode(ChartKit::ReadOutMode::hover);
    layout->addWidget(m_chart);

    std::vector<double> keys;
    std::vector<double> closes;
    keys.reserve(bars.size());
    closes.reserve(bars.size());
    for (const auto& bar : bars) {
        // Keys are seconds since the epoch, and dividing by 1000.0 keeps the milliseconds: 1,500
        // ms becomes 1.5.
        keys.push_back(static_cast<double>(Clock::toEpochMilliseconds(bar.time)) / 1000.0);
        closes.push_back(bar.close);
    }
    ChartKit::LineStyle style{.color = ChartKit::ChartColor::role(ColorRole::brandAccent), .width = 2.0};
    // A single close has no line to draw: its marker shows it.
    if (bars.size() == 1) style.marker = ChartKit::MarkerShape::circle;
    m_chart->addLine(QStringLiteral("Close"), style).setData(keys, closes);
}

QSize RobinhoodBarLine::sizeHint() const {
    return {320, chartHeight};
}

RobinhoodBarTable::RobinhoodBarTable(std::vector<Bar> bars, QWidget* parent, bool inDollars)
    : Themed<QWidget>(parent), m_bars(std::move(bars)), m_inDollars(inDollars) {
    setObjectName(QStringLiteral("robinhoodBarTable"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

// With 55 bars this gives 40 at first and 55 after showAll(); with 12 bars it gives 12 both times.
std::size_t RobinhoodBarTable::visibleBarCount() const {
    return m_showsAll ? m_bars.size() : std::min<std::size_t>(m_bars.size(), rowLimit);
}

// Nothing sets the flag back, so the full list survives a theme change. A newly built table starts
// with the limit again.
void RobinhoodBarTable::showAll() {
    m_showsAll = true;
    rebuild();
}

void RobinhoodBarTable::themeDidChange() {
    rebuild();
}

QString RobinhoodBarTable::priceText(double value, bool inDollars) {
    return inDollars ? PeloxDesignSystem::DisplayFormat::money(value) : formatNumberTwoDecimals(value);
}

QString RobinhoodBarTable::priceLine(const Bar& bar, bool inDollars) {
    return QStringLiteral("O ") + priceText(bar.open, inDollars) + QStringLiteral("  H ") + priceText(bar.high, inDollars) +
           QStringLiteral("  L ") + priceText(bar.low, inDollars) + QStringLiteral("  C ") + priceText(bar.close, inDollars);
}

// The index must be below the number of bars. The choice between day and time is made for each bar
// from its distance to one neighbour, or from its own time of day when it is alone.
QString RobinhoodBarTable::timeText(const std::vector<Bar>& bars, std::size_t index, const QLocale& locale) {
    using namespace std::chrono;
    const Clock::Instant at = bars[index].time;
    // Bars are daily or longer when their neighbours are at least 20 hours
    // apart (a trading day's bars never are).
    const auto gapTo = [&](std::size_t other) {
        // The size of the gap counts, not its sign, so bars listed newest first are treated like
        // bars listed oldest first.
        const auto gap = bars[other].time - at;
        return gap < Clock::Instant::duration::zero() ? -gap : gap;
    };
    bool daily = false;
    if (bars.size() > 1) {
        // The next bar is used where there is one, otherwise the one before: in a list of three,
        // index 2 looks at index 1. Having at least two bars keeps index - 1 from wrapping below
        // zero.
        const std::size_t neighbour = index + 1 < bars.size() ? index + 1 : index - 1;
        daily = gapTo(neighbour) >= hours(20);
    } else {
        // A lone bar has no gap to measure, so it counts as daily when its time is a whole number
        // of days since the epoch, which is midnight UTC.
        daily = Clock::toEpochMilliseconds(at) % (24 * 3600 * 1000) == 0;
    }
    if (!daily) {
        return PeloxDesignSystem::DisplayFormat::marketDateTime(at, locale);
    }
    const qint64 millis = Clock::toEpochMilliseconds(at);
    // A day bar stamped at midnight UTC must be read in UTC: 00:00 on 18 April is still the
    // evening of 17 April in New York, so the market zone would show the wrong day. Other daily
    // stamps are read in the market zone.
    const QTimeZone zone = millis % (24 * 3600 * 1000) == 0 ? QTimeZone::utc() : PeloxDesignSystem::DisplayFormat::marketZone();
    return PeloxDesignSystem::DisplayFormat::date(QDateTime::fromMSecsSinceEpoch(millis, zone).date(), locale);
}

void RobinhoodBarTable::rebuild() {
    m_content = Parts::replaceContent(m_content, m_column, this, 8);
    auto* rows = static_cast<QVBoxLayout*>(m_content->layout());
    const auto& theme = this->theme();
    const QLocale locale;
    const auto visible = visibleBarCount();
    for (std::size_t i = 0; i < visible; ++i) {
        const auto& bar = m_bars[i];
        auto* row = new QWidget(m_content);
        row->setObjectName(QStringLiteral("robinhoodBarRow"));
        auto* lines = new QVBoxLayout(row);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(2);
        // The whole list is passed, not just the visible part, so the last visible row can still
        // measure its gap to the hidden bar after it.
        lines->addWidget(Parts::secondary(timeText(m_bars, i, locale), theme, row));
        auto* prices = Parts::text(priceLine(bar, m_inDollars), theme, row);
        prices->setFont(Parts::monospaced(theme, FontRole::body));
        lines->addWidget(prices);
        // The test is for a volume being present, not for its value, so a volume of zero is still
        // shown.
        if (bar.volume) {
            lines->addWidget(Parts::secondary(QStringLiteral("Volume ") + locale.toString(*bar.volume, 'f', 0), theme, row, FontRole::caption));
        }
        rows->addWidget(row);
    }
    // The button appears only while bars are hidden, so exactly 40 bars bring none. Its number
    // counts all bars, 55 for a list of 55, not just the 15 hidden ones.
    if (visible < m_bars.size()) {
        auto* button = new QPushButton(QStringLiteral("Show all %1 bars").arg(m_bars.size()), m_content);
        button->setObjectName(QStringLiteral("robinhoodBarsShowAll"));
        button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, &RobinhoodBarTable::showAll);
        rows->addWidget(button);
    }
}

} // namespace Corvak

#include "moc_RobinhoodBarViews.cpp"
