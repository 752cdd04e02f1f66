// The pattern kit's widget template gallery pages: metric, trend,
// distribution, ring, timer, lists, calendars and streak cards at their
// design sizes, over trading sample data dated from the given clock, under
// the widget theme and a New York calendar.
#include "PeloxPatternKit/Gallery/WidgetTemplateGallery.h"

#include "PeloxPatternKit/Data/WidgetBrick.h"
#include "PeloxPatternKit/Templates/DaysGridWidget.h"
#include "PeloxPatternKit/Templates/DistributionWidget.h"
#include "PeloxPatternKit/Templates/MetricWidget.h"
#include "PeloxPatternKit/Templates/MonthWidget.h"
#include "PeloxPatternKit/Templates/QueueWidget.h"
#include "PeloxPatternKit/Templates/RankedListWidget.h"
#include "PeloxPatternKit/Templates/ScoreRingWidget.h"
#include "PeloxPatternKit/Templates/StatusWidget.h"
#include "PeloxPatternKit/Templates/StreakWidget.h"
#include "PeloxPatternKit/Templates/TimerWidget.h"
#include "PeloxPatternKit/Templates/TrendWidget.h"
#include "PeloxPatternKit/Templates/WeekWidget.h"
#include "PeloxPatternKit/Templates/WidgetCalendarEnvironment.h"
#include "PeloxWidgetTheme/WidgetTheme.h"
#include "SharedInterfaces/Environment.h"

#include "platform/Clock/TimeSource.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace PeloxPatternKit {

namespace {

using namespace std::chrono_literals;

// Both dimensions are fixed so the row layout cannot stretch or squeeze the card. A fractional
// design size is cut to whole pixels, not rounded. The same pointer comes back, so the call can
// sit inside addWidget().
QWidget* sized(QWidget* card, WidgetBrick brick) {
    const auto size = brickDesignSize(brick);
    card->setFixedSize(static_cast<int>(size.width), static_cast<int>(size.height));
    return card;
}

// A New York calendar with Sunday weeks, so the pages do not follow the
// machine's locale.
WidgetCalendar screenCalendar() {
    // The 1 is Sunday in the calendar's weekday numbering and 7 is Saturday; the weekend tests
    // below rely on the same numbers.
    return WidgetCalendar(SignalKit::MarketTimeZone::newYork(), 1);
}

// A page under the widget theme and the New York calendar, its cards in rows.
QWidget* templatePage(QWidget* parent) {
    auto* page = new QWidget(parent);
    PeloxWidgetTheme::applyWidgetTheme(page);
    // Theme and calendar are set before the caller creates its cards, so cards constructed with
    // this page as parent can find both from the start.
    SharedInterfaces::setEnvironment<WidgetCalendarKey>(page, screenCalendar());
    // addCardRow() casts the page's layout back to QVBoxLayout without a check, so this type
    // cannot change on its own.
    auto* rows = new QVBoxLayout(page);
    rows->setContentsMargins(7, 6, 7, 6);
    rows->setSpacing(12);
    return page;
}

// One row of cards, each at its class's design size.
void addCardRow(QWidget* page, std::initializer_list<std::pair<QWidget*, WidgetBrick>> cards) {
    auto* line = new QHBoxLayout;
    line->setSpacing(14);
    for (const auto& [card, brick] : cards) {
        line->addWidget(sized(card, brick));
    }
    // Spare width collects at the end, so the fixed-size cards stay together at the start of the
    // row.
    line->addStretch(1);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(line);
}

// Thirty sessions of an account drifting up from $24,100 with a few red days.
std::vector<WidgetTrendPoint> accountHistory(Clock::Instant today) {
    std::vector<WidgetTrendPoint> points;
    double value = 24'100;
    // Runs from the oldest day to today, giving 30 points in time order. The value changes before
    // it is stored, so the first point is 24,100 + 31.29 + 45, about 24,176, not the starting
    // figure.
    for (int day = 29; day >= 0; --day) {
        // The sine term stays within 38 either way, less than 45 or 60, so the second term decides
        // the direction: the eight days divisible by 4 fall and the other 22 rise. On day 0 the
        // sine is zero and the drop is exactly 60.
        value += 38 * std::sin(day * 0.9) + (day % 4 == 0 ? -60 : 45);
        points.push_back({today - std::chrono::hours(24 * day), value});
    }
    return points;
}

// The counts add up to 22, the total typed on the distribution card, and 14 / 22 is 63.6%, its
// "64% win rate". Those texts are not derived from the segments, so edit them together.
std::vector<WidgetSegment> winsAndLosses(const PeloxDesignSystem::DesignTheme& theme) {
    return {{QStringLiteral("wins"), QStringLiteral("Wins"), 14, theme.success, std::nullopt},
            {QStringLiteral("losses"), QStringLiteral("Losses"), 6, theme.danger, std::nullopt},
            {QStringLiteral("scratch"), QStringLiteral("Scratch"), 2, theme.tertiaryText, std::nullopt}};
}

} // namespace

QWidget* makeWidgetTemplatesGallery(const Clock::TimeSource& clock, QWidget* parent) {
    // Read once, so the dates on this page share one instant. The timer card is the one that also
    // gets the clock itself.
    const auto now = clock.now();
    auto* page = templatePage(parent);
    const auto calendar = screenCalendar();
    const auto theme = PeloxDesignSystem::designTheme(page);
    const auto addRow = [page](std::initializer_list<std::pair<QWidget*, WidgetBrick>> cards) {
        addCardRow(page, cards);
    };

    const auto history = accountHistory(now);
    // 7 done out of 9 is 77.8%, which fits the 78 out of 100 on the ring cards; that score is
    // typed in separately.
    const std::vector<WidgetStatItem> checklist{{"Done", "7"}, {"Open", "2"}, {"Skipped", "0"}};
    // The cards take the page as parent, so it owns them before a row places them. The brick at
    // the end of each pair sets the fixed size and has to agree with the one passed to the card's
    // constructor, where it takes one.
    addRow({
        {new MetricWidget(QStringLiteral("+$412"), QStringLiteral("today"), std::nullopt,
                          QStringLiteral("3 trades closed, 1 open"), std::nullopt, [] {}, page),
         WidgetBrick::sixth},
        {new TrendWidget(QStringLiteral("$25,310"), QStringLiteral("account"), QStringLiteral("+4.8% in 30 days"),
                         WidgetTrendDirection::better, history, QStringLiteral("Net liquidation, close to close"),
                         WidgetBrick::regular, [] {}, page),
         WidgetBrick::regular},
        {new DistributionWidget(QStringLiteral("22"), QStringLiteral("trades"), QStringLiteral("trades"),
                                QStringLiteral("64% win rate"), winsAndLosses(theme),
                                QStringLiteral("No closed trades yet"), WidgetBrick::regular, [] {}, page),
         WidgetBrick::regular},
        {new ScoreRingWidget(78, {0, 100}, std::nullopt, QStringLiteral("Checklist"), QStringLiteral("of 100"),
                             std::nullopt, checklist, std::nullopt, true, WidgetBrick::sixth, [] {}, page),
         WidgetBrick::sixth},
    });

    // The direction is an explicit argument, not worked out from the points: the same history
    // appears above as better and here as worse. The streak's dates lie 10, 9 and 8 days back, and
    // its 5 is given separately.
    addRow({
        {new TrendWidget(QStringLiteral("$25,310"), QStringLiteral("account"), QStringLiteral("\u2212$186 today"),
                         WidgetTrendDirection::worse, history, QStringLiteral("SPY 0DTE and QQQ weeklies"),
                         WidgetBrick::medium, [] {}, page),
         WidgetBrick::medium},
        {new StreakWidget(5, QStringLiteral("green days"), QStringLiteral("Best run this year: 9 days"), true,
                          {now - 240h, now - 216h, now - 192h}, now, WidgetBrick::regular, [] {}, page),
         WidgetBrick::regular},
    });

    // Captures the local calendar by reference, so the lambda must not be kept beyond this
    // function. Building the std::pair in full in each return keeps the deduced return types
    // identical, as a lambda without a declared return type requires.
    const auto marking = [&calendar, now](Clock::Instant date) {
        using Mark = WidgetMonthDay::Mark;
        const auto day = calendar.day(date);
        const auto weekday = calendar.weekday(date);
        if (weekday == 1 || weekday == 7) {
            return std::pair{Mark::none, std::optional<std::string>{}};
        }
        // A whole day is subtracted so that today does not count as past. At 10:00, a date at
        // today's midnight is 10 hours old and stays upcoming, while yesterday's midnight is 34
        // hours old and counts as past.
        if (date < now - 24h) {
            // Past weekdays whose day of the month divides by 5, such as the 10th, become overdue;
            // the others are done.
            return std::pair{static_cast<unsigned>(day.day()) % 5 == 0 ? Mark::overdue : Mark::done,
                             std::optional<std::string>("Journal written")};
        }
        return std::pair{Mark::upcoming, std::optional<std::string>("Session")};
    };
    const std::vector<WidgetMonthItem> upcoming{
        {"cpi", "CPI print", "Tue 8:30 AM", now + 96h, false},
        {"fomc", "FOMC minutes", "Wed 2:00 PM", now + 120h, false},
        {"opex", "Monthly expiry", "Fri", now + 168h, false},
    };
    // The timer is running toward an instant 754 seconds ahead, which is 12:34 left of its 900
    // seconds, so it opens with 146 seconds already gone.
    addRow({
        {new ScoreRingWidget(78, {0, 100}, std::nullopt, QStringLiteral("Checklist"), QStringLiteral("of 100"),
                             QStringLiteral("Two pre-market checks still open"), checklist, std::nullopt, false,
                             WidgetBrick::regular, [] {}, page),
         WidgetBrick::regular},
        {new MonthWidget(QStringLiteral("14"), QStringLiteral("trading days"), QStringLiteral("3 left this month"),
                         std::nullopt, upcoming, WidgetMonthLayout::weeks(now, now, calendar, marking),
                         QString::fromStdString(WidgetMonthLayout::title(now, now, calendar)),
                         WidgetMonthLayout::letters(calendar), WidgetBrick::regular, [](Clock::Instant) {},
                         [](int) {}, page),
         WidgetBrick::regular},
        {new TimerWidget(QStringLiteral("Opening range"), 900, WidgetTimerState::running(now + 754s),
                         QStringLiteral("Wait for the 9:45 close before entering"), true, std::nullopt,
                         WidgetBrick::regular, {[] {}, [] {}, [] {}}, clock, page),
         WidgetBrick::regular},
    });

    const std::vector<WidgetRankedRow> alternates{
        {QStringLiteral("1"), QStringLiteral("SPY 585C"), QStringLiteral("0DTE"), theme.success, std::nullopt,
         QStringLiteral("Δ 0.42")},
        {QStringLiteral("2"), QStringLiteral("SPY 586C"), QStringLiteral("0DTE"), theme.success, std::nullopt,
         QStringLiteral("Δ 0.35")},
        {QStringLiteral("3"), QStringLiteral("QQQ 510C"), QStringLiteral("1DTE"), theme.warning, std::nullopt,
         QStringLiteral("Δ 0.38")},
        {QStringLiteral("4"), QStringLiteral("IWM 221C"), std::nullopt, theme.warning, std::nullopt,
         QStringLiteral("Δ 0.30")},
    };
    const std::vector<WidgetServiceState> feeds{
        {"quotes", "Level one quotes", WidgetServiceState::Health::up, "live"},
        {"chains", "Option chains", WidgetServiceState::Health::degraded, std::nullopt},
        {"history", "Price history", WidgetServiceState::Health::up, std::nullopt},
        {"orders", "Account history", WidgetServiceState::Health::unknown, std::nullopt},
    };
    std::vector<WidgetDayActivity> activity;
    // Day 48 down to day 0 is 49 days, seven full weeks, so dropping the weekends leaves 35
    // entries, oldest first.
    for (int day = 48; day >= 0; --day) {
        const auto date = now - std::chrono::hours(24 * day);
        const int weekday = calendar.weekday(date);
        if (weekday != 1 && weekday != 7) {
            // A repeatable pattern over the levels 0 to 4 instead of random values: day 0 gives 3,
            // day 1 gives 10 % 5 = 0 and day 2 gives 17 % 5 = 2.
            activity.emplace_back(date, (day * 7 + 3) % 5);
        }
    }
    addRow({
        {new RankedListWidget(4, QStringLiteral("alternates"), std::nullopt, alternates,
                              QStringLiteral("No other contracts passed the filters."),
                              QStringLiteral("Nothing here yet."), QStringLiteral("Scored at 10:05 AM"),
                              WidgetBrick::regular, {}, page),
         WidgetBrick::regular},
        {new StatusWidget(feeds, QStringLiteral("Checked at 10:05 AM"), WidgetBrick::regular, [] {}, page),
         WidgetBrick::regular},
        {new DaysGridWidget(QStringLiteral("34"), QStringLiteral("sessions"), QStringLiteral("traded in 7 weeks"),
                            activity, WidgetBrick::sixth, [] {}, page),
         WidgetBrick::sixth},
        {new StreakWidget(5, QStringLiteral("green"), std::nullopt, true, {}, now, WidgetBrick::sixth, [] {}, page),
         WidgetBrick::sixth},
    });
    return page;
}


// The queue, week, status and month cards, the narrow timer and the empty
// distribution, and a month across a whole row.
QWidget* makeWidgetTemplateListsGallery(const Clock::TimeSource& clock, QWidget* parent) {
    const auto now = clock.now();
    auto* page = templatePage(parent);
    const auto calendar = screenCalendar();
    const auto addRow = [page](std::initializer_list<std::pair<QWidget*, WidgetBrick>> cards) {
        addCardRow(page, cards);
    };

    const std::vector<WidgetQueuePerson> fills{
        {QStringLiteral("f1"), QStringLiteral("SPY 585C fill"), QStringLiteral("SP"), {},
         QStringLiteral("Slipped 12 cents past the mid")},
        {QStringLiteral("f2"), QStringLiteral("QQQ 510P fill"), QStringLiteral("QQ"), {}, QStringLiteral("Late exit")},
        {QStringLiteral("f3"), QStringLiteral("IWM 221C fill"), QStringLiteral("IW"), {}, QStringLiteral("Size")},
    };
    // The week from Sunday to Saturday around the clock's day.
    std::vector<WidgetDay> days;
    // If no start of the week can be worked out, the clock's own instant is used, so the strip
    // still gets seven dates.
    const auto weekStart = calendar.startOfWeek(now).value_or(now);
    // Indexed from Sunday, like the letters, which follow the calendar's first weekday. Another
    // first weekday in screenCalendar() would shift letters and dates but not these names.
    const char* names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const auto letters = calendar.weekdayLettersFromFirstWeekday();
    const auto todayStart = calendar.startOfDay(now).value_or(now);
    for (int i = 0; i < 7; ++i) {
        // Calendar days keep the dates on the start of a day, which the equality test with
        // todayStart needs. Steps of 24 hours would be an hour off after a Sunday on which New
        // York clocks change.
        const auto date = calendar.addingDays(weekStart, i).value_or(weekStart);
        auto state = WidgetDay::State::empty;
        if (i > 0 && i < 6) {
            // On a Thursday this gives Monday done, Tuesday overdue, Wednesday done, Thursday
            // today and Friday upcoming. Index 2 is the one past day marked overdue; the weekend,
            // indices 0 and 6, stays empty. On a Sunday the five weekdays are upcoming, and on a
            // Saturday they are past.
            state = date < todayStart ? (i == 2 ? WidgetDay::State::overdue : WidgetDay::State::done)
                    : date == todayStart ? WidgetDay::State::today
                                         : WidgetDay::State::upcoming;
        }
        days.push_back({std::to_string(i), letters[static_cast<std::size_t>(i)],
                        static_cast<int>(static_cast<unsigned>(calendar.day(date).day())), names[i], state});
    }
    const WidgetAvatarItem coach{QStringLiteral("me"), {}, QStringLiteral("JR")};
    // Both week cards share one list of days; the small one goes without the second text, the
    // avatar and an action. The paused timer holds a plain 372 seconds, 6:12, rather than an
    // instant, so passing time does not change it.
    addRow({
        {new QueueWidget(fills, QStringLiteral("fills to review"), std::nullopt, QStringLiteral("Review"),
                         QStringLiteral("Every fill has a note."), [](const WidgetQueuePerson&) {}, page),
         WidgetBrick::regular},
        {new WeekWidget(5, 3, QStringLiteral("journal entries"), days, QStringLiteral("Write up Thursday's SPY trade"),
                        QStringLiteral("Two screenshots attached"), coach, WidgetBrick::regular, [] {}, page),
         WidgetBrick::regular},
        {new WeekWidget(5, 3, QStringLiteral("journal entries"), days, QStringLiteral("SPY write-up"),
                        std::nullopt, std::nullopt, WidgetBrick::sixth, {}, page),
         WidgetBrick::sixth},
        {new TimerWidget(QStringLiteral("Cool-down"), 600, WidgetTimerState::paused(372), std::nullopt, false,
                         std::nullopt, WidgetBrick::sixth, {[] {}, {}, {}}, clock, page),
         WidgetBrick::sixth},
    });

    const std::vector<WidgetServiceState> feeds{
        {"quotes", "Level one quotes", WidgetServiceState::Health::up, "live"},
        {"stream", "Streamer", WidgetServiceState::Health::down, std::nullopt},
        {"chains", "Option chains", WidgetServiceState::Health::degraded, std::nullopt},
        {"history", "Price history", WidgetServiceState::Health::up, std::nullopt},
        {"orders", "Account history", WidgetServiceState::Health::checking, std::nullopt},
        {"hours", "Market hours", WidgetServiceState::Health::up, std::nullopt},
        {"movers", "Movers", WidgetServiceState::Health::unknown, std::nullopt},
    };
    std::vector<WidgetTrendPoint> vix;
    for (int day = 9; day >= 0; --day) {
        // Ten points, oldest first. The wave and the slope keep values between 14.6 and 16.7; day
        // 0 gives 15.2 + 0.6 + 0 = 15.8.
        vix.push_back({now - std::chrono::hours(24 * day), 15.2 + 0.6 * std::cos(day * 1.3) + 0.1 * day});
    }
    // The distribution card gets no total and no segments, which is the case its "No closed trades
    // yet" text is for.
    addRow({
        {new StatusWidget(feeds, std::nullopt, WidgetBrick::medium, [] {}, page), WidgetBrick::medium},
        {new DistributionWidget(std::nullopt, QStringLiteral("trades"), std::nullopt, std::nullopt, {},
                                QStringLiteral("No closed trades yet"), WidgetBrick::sixth, {}, page),
         WidgetBrick::sixth},
        {new TrendWidget(QStringLiteral("15.9"), QStringLiteral("VIX"), QStringLiteral("+0.4"),
                         WidgetTrendDirection::worse, vix, std::nullopt, WidgetBrick::sixth, {}, page),
         WidgetBrick::sixth},
    });

    // Same weekend rule and 24-hour cut-off as on the other page, but with empty labels and no
    // overdue days.
    const auto marking = [&calendar, now](Clock::Instant date) {
        using Mark = WidgetMonthDay::Mark;
        const auto weekday = calendar.weekday(date);
        if (weekday == 1 || weekday == 7) {
            return std::pair{Mark::none, std::optional<std::string>{}};
        }
        return std::pair{date < now - 24h ? Mark::done : Mark::upcoming, std::optional<std::string>{}};
    };
    // The last item lies 72 hours back and has its flag set; the others are ahead of the clock.
    const std::vector<WidgetMonthItem> upcoming{
        {"cpi", "CPI print", "Tue 8:30 AM", now + 96h, false},
        {"fomc", "FOMC minutes", "Wed 2:00 PM", now + 120h, false},
        {"opex", "Monthly expiry", "Fri", now + 168h, false},
        {"review", "Quarterly review", "overdue", now - 72h, true},
    };
    addRow({
        {new MonthWidget(QStringLiteral("14"), QStringLiteral("trading days"), QStringLiteral("3 left this month"),
                         QStringLiteral("Quarterly review overdue"), upcoming,
                         WidgetMonthLayout::weeks(now, now, calendar, marking),
                         QString::fromStdString(WidgetMonthLayout::title(now, now, calendar)),
                         WidgetMonthLayout::letters(calendar), WidgetBrick::fullRow, [](Clock::Instant) {},
                         [](int) {}, page),
         WidgetBrick::fullRow},
    });
    // Leftover height collects below the last row, so the rows keep their spacing instead of
    // spreading out.
    static_cast<QVBoxLayout*>(page->layout())->addStretch(1);
    return page;
}

} // namespace PeloxPatternKit
