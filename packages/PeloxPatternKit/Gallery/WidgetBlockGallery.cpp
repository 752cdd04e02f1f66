// The pattern kit's widget gallery pages: a board of widgets over trading
// figures, and the widget blocks and content templates one by one, drawn in
// the current design theme.
#include "PeloxPatternKit/Gallery/WidgetBlockGallery.h"


#include "PeloxPatternKit/Widgets/LauncherWidget.h"
#include "PeloxPatternKit/Widgets/NoteWidget.h"
#include "PeloxPatternKit/Widgets/PersonWidget.h"
#include "PeloxPatternKit/Widgets/QuoteWidget.h"
#include "PeloxPatternKit/Widgets/SpotlightWidget.h"
#include "PeloxPatternKit/Widgets/SummaryWidget.h"
#include "PeloxPatternKit/Widgets/WidgetActionList.h"
#include "PeloxPatternKit/Widgets/WidgetAllClear.h"
#include "PeloxPatternKit/Widgets/WidgetAvatar.h"
#include "PeloxPatternKit/Widgets/WidgetAvatarStack.h"
#include "PeloxPatternKit/Widgets/WidgetBoard.h"
#include "PeloxPatternKit/Widgets/WidgetColumnBars.h"
#include "PeloxPatternKit/Widgets/WidgetFilterMenu.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "PeloxPatternKit/Widgets/WidgetLabeledColumns.h"
#include "PeloxPatternKit/Widgets/WidgetMetric.h"
#include "PeloxPatternKit/Widgets/WidgetNothingYet.h"
#include "PeloxPatternKit/Widgets/WidgetRankedBars.h"
#include "PeloxPatternKit/Widgets/WidgetSegmentBar.h"
#include "PeloxPatternKit/Widgets/WidgetWeekStrip.h"
#include "PeloxWidgetTheme/WidgetTheme.h"

#include <QGridLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace PeloxPatternKit {

namespace {

using PeloxDesignSystem::DesignTheme;
using PeloxDesignSystem::DesignTypographyRole;
using PeloxDesignSystem::WidgetSurface;

// Colours of the trading figures: the design system's own success, danger and accent.
struct Tones {
    // Held by value, so sample data built from these keeps the colours read when the page was
    // made.
    QColor gain;
    QColor loss;
    QColor neutral;
};

// Looks the theme up through the given widget, so the page must already have its widget theme
// applied.
Tones tones(QWidget* widget) {
    const DesignTheme theme = PeloxDesignSystem::designTheme(widget);
    return {theme.success, theme.danger, theme.accent};
}

// A standard card holding `blocks` under a caption line.
WidgetFrame* card(const QString& caption, const QList<QWidget*>& blocks) {
    // The frame has no parent until a board or grid takes it. Adding the blocks to the body's
    // layout makes the body their Qt parent, so a block can sit in one card at a time.
    auto* frame = new WidgetFrame(WidgetSurface::Surface::standard, nullptr);
    auto* layout = new QVBoxLayout(frame->body());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new WidgetLabel(caption, DesignTypographyRole::caption, &DesignTheme::secondaryText));
    for (QWidget* block : blocks) {
        layout->addWidget(block);
    }
    // Takes up the height left over when a card is taller than its content, which keeps the
    // caption and blocks at the top.
    layout->addStretch(1);
    frame->setSpokenLabel(caption);
    return frame;
}

// Values are raw counts, 34 + 19 + 4 = 57 trades, not fractions of one.
std::vector<WidgetSegment> outcomeSegments(const Tones& t) {
    return {{QStringLiteral("wins"), QStringLiteral("Wins"), 34, t.gain, std::nullopt},
            {QStringLiteral("losses"), QStringLiteral("Losses"), 19, t.loss, std::nullopt},
            {QStringLiteral("scratch"), QStringLiteral("Scratch"), 4, t.neutral, std::nullopt}};
}

// The amount and the bar length are written separately and must be changed together. Lengths
// roughly follow each amount's size against the largest: 516 / 842 is about 0.61 and 74 / 842
// about 0.09. A loss therefore has a positive length and is told apart by its colour and minus
// sign. The last row leaves its colour unset.
std::vector<WidgetBarRow> strategyRows(const Tones& t) {
    return {{QStringLiteral("breakout"), QStringLiteral("Breakout acceptance"), QStringLiteral("+$842"), 1.0, t.gain,
             std::nullopt},
            {QStringLiteral("mri"), QStringLiteral("Mean reversion (MRI)"), QStringLiteral("+$516"), 0.61, t.gain,
             std::nullopt},
            {QStringLiteral("straddle"), QStringLiteral("Straddle"), QStringLiteral("\u2212$74"), 0.09, t.loss,
             std::nullopt},
            {QStringLiteral("strangle"), QStringLiteral("Strangle"), QStringLiteral("+$12"), 0.02, std::nullopt,
             std::nullopt}};
}

// The board: content templates and blocks on six columns, as a dashboard fills them.
} // namespace

QWidget* makeWidgetBoardGallery(QWidget* parent) {
    auto* board = new WidgetBoard(parent);
    // The theme has to be on the board before tones() reads it in the next statement, or the
    // sample colours could come from another theme.
    PeloxWidgetTheme::applyWidgetTheme(board);
    const Tones t = tones(board);
    const auto stat = [](const char* label, const char* value) {
        return WidgetStatItem{label, value};
    };
    // Fills the cards' action parameters, so pressing a card here changes nothing.
    const auto noop = [] {};

    // The brick is given twice, to the card and to the board, so a change of size has to be made
    // in both arguments.
    board->addWidget(new SummaryWidget({stat("Net P&L", "+$1,284.50"), stat("Win rate", "61.2%"),
                                        stat("Trades today", "14"), stat("Open", "2"), stat("Fees", "$18.20")},
                                       QStringLiteral("SPY 0DTE 545 call"), QStringLiteral("entry window 10:30 AM"),
                                       std::nullopt, WidgetBrick::medium, false, noop),
                     WidgetBrick::medium);
    board->addWidget(new SummaryWidget({stat("Trades", "14"), stat("Wins", "9"), stat("Losses", "5")}, std::nullopt,
                                       std::nullopt, std::nullopt, WidgetBrick::sixth),
                     WidgetBrick::sixth);
    // Built by hand rather than with card(), because card() would put a caption line above the
    // message.
    auto* fills = new WidgetFrame(WidgetSurface::Surface::standard, nullptr);
    auto* fillsLayout = new QVBoxLayout(fills->body());
    fillsLayout->setContentsMargins(0, 0, 0, 0);
    fillsLayout->addWidget(new WidgetNothingYet(QStringLiteral("fills"), QStringLiteral("Start a simulation to see fills.")));
    board->addWidget(fills, WidgetBrick::sixth);

    board->addWidget(new QuoteWidget(QStringLiteral("Plan the trade, then trade the plan."), QStringLiteral("Desk rule"),
                                     WidgetBrick::regular, noop),
                     WidgetBrick::regular);
    board->addWidget(new SpotlightWidget(QStringLiteral("SPX iron fly at the open"),
                                         QStringLiteral("Sell the 5,400 straddle and buy wings 25 points out; "
                                                        "close by 3:30 PM."),
                                         {QStringLiteral("0DTE"), QStringLiteral("Theta"), QStringLiteral("Index")},
                                         QStringLiteral("Added Monday"), WidgetBrick::regular, noop, noop),
                     WidgetBrick::regular);
    // Each entry carries its own action. The scanner alone fills the optional text, so both forms
    // of an entry appear.
    board->addWidget(new LauncherWidget({{QStringLiteral("picker"), QStringLiteral("Options picker"),
                                          QStringLiteral("target"), std::nullopt, noop},
                                         {QStringLiteral("scanner"), QStringLiteral("Scanner"),
                                          QStringLiteral("magnifyingglass"), QStringLiteral("Unusual volume"), noop},
                                         {QStringLiteral("sim"), QStringLiteral("Live simulation"),
                                          QStringLiteral("play.circle"), std::nullopt, noop},
                                         {QStringLiteral("forensics"), QStringLiteral("Trade forensics"),
                                          QStringLiteral("doc.text.magnifyingglass"), std::nullopt, noop}},
                                        WidgetBrick::regular),
                     WidgetBrick::regular);

    board->addWidget(new NoteWidget(QStringLiteral("Scale out half at 2R; trail the rest under VWAP."), nullptr,
                                    QStringLiteral("Jot a trade idea"), QStringLiteral("Saved 10:42 AM"), false,
                                    WidgetBrick::regular, noop, noop),
                     WidgetBrick::regular);
    // card() stacks its blocks in list order, so the metric stands above the bar.
    board->addWidget(card(QStringLiteral("Outcomes this week"),
                          {new WidgetMetric(QStringLiteral("61.2%"), QStringLiteral("win rate")),
                           new WidgetSegmentBar(outcomeSegments(t))}),
                     WidgetBrick::regular);
    // The four sample rows go in with a 3 here and with a 4 on the blocks page.
    board->addWidget(card(QStringLiteral("P&L by strategy"), {new WidgetRankedBars(strategyRows(t), 3, nullptr)}),
                     WidgetBrick::regular);
    return board;
}

// The blocks on their own, each on a card with a caption.
QWidget* makeWidgetBlocksGallery(QWidget* parent) {
    auto* page = new QWidget(parent);
    PeloxWidgetTheme::applyWidgetTheme(page);
    const Tones t = tones(page);
    // Three columns: row 0 holds the metrics over two of them and the segment bar, rows 1 and 2
    // hold three cards each, and row 3 is one card across the full width. A new card needs a free
    // cell, since QGridLayout lets widgets placed in the same cell overlap.
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(14);

    // card() stacks blocks vertically, so blocks that belong side by side go into a plain widget
    // with a row layout, which is then passed as one block. The people and empty-state cards do
    // the same.
    auto* metrics = new QWidget;
    auto* metricRow = new QHBoxLayout(metrics);
    metricRow->setContentsMargins(0, 0, 0, 0);
    metricRow->addWidget(new WidgetMetric(QStringLiteral("+$1,284"), QStringLiteral("net P&L"),
                                          QStringLiteral("since the open")));
    metricRow->addWidget(new WidgetMetric(QStringLiteral("14"), QStringLiteral("trades"), std::nullopt, false,
                                          WidgetMetric::Size::compact));
    // A dash as the value with the last flag set gives the placeholder named in the card's
    // caption.
    metricRow->addWidget(new WidgetMetric(QStringLiteral("\u2014"), QStringLiteral("fills"), std::nullopt, true));
    grid->addWidget(card(QStringLiteral("Metrics: regular, compact, placeholder"), {metrics}), 0, 0, 1, 2);

    // The first callback decides the selection by id and answers true for "puts" whatever happens.
    // The second does nothing, so a press cannot move the selection.
    grid->addWidget(card(QStringLiteral("Segment bar: calls and puts, puts selected"),
                         {new WidgetSegmentBar({{QStringLiteral("calls"), QStringLiteral("Calls"), 62, t.gain, std::nullopt},
                                                {QStringLiteral("puts"), QStringLiteral("Puts"), 38, t.loss, std::nullopt}},
                                               [](const QString& id) { return id == "puts"; }, [](const QString&) {})}),
                    0, 2);

    std::vector<WidgetSegment> weekdays;
    // Dollar amounts go in unscaled, including the negative Tuesday that shows the empty column.
    const double pnl[] = {420, -130, 610, 280, 95};
    const char* days[] = {"Mon", "Tue", "Wed", "Thu", "Fri"};
    // The bound must match the length of both arrays. The day names are used again for the
    // labelled columns, whose two arrays need five entries as well.
    for (int i = 0; i < 5; ++i) {
        weekdays.push_back({QString::fromLatin1(days[i]), QString::fromLatin1(days[i]), pnl[i], t.neutral, std::nullopt});
    }
    grid->addWidget(card(QStringLiteral("Column bars: P&L by weekday (a loss draws empty)"),
                         {new WidgetColumnBars(weekdays, [](const QString& id) { return id != "Tue"; },
                                               [](const QString&) {})}),
                    1, 0);

    std::vector<WidgetColumn> columns;
    // Heights are written by hand, not computed from the counts: 11 trades has 1.0, while 8 has
    // 0.8 rather than 8 / 11, about 0.73. Changing a count leaves its column height as it was.
    const double fractions[] = {0.8, 0.35, 1.0, 0.6, 0.25};
    const char* counts[] = {"8", "3", "11", "6", "2"};
    for (int i = 0; i < 5; ++i) {
        // The day name is both id and title, which lets the callback below pick a column by
        // comparing with "Wed".
        columns.push_back({QString::fromLatin1(days[i]), QString::fromLatin1(days[i]), QString::fromLatin1(counts[i]),
                           fractions[i], t.neutral, std::nullopt});
    }
    grid->addWidget(card(QStringLiteral("Labelled columns: trades per day, Wed selected"),
                         {new WidgetLabeledColumns(columns, true, [](const QString& id) { return id == "Wed"; },
                                                   [](const QString&) {})}),
                    1, 1);
    grid->addWidget(card(QStringLiteral("Ranked bars: P&L by strategy"),
                         {new WidgetRankedBars(strategyRows(t), 4, nullptr)}),
                    1, 2);

    auto* people = new QWidget;
    auto* peopleRow = new QHBoxLayout(people);
    peopleRow->setContentsMargins(0, 0, 0, 0);
    peopleRow->addWidget(new WidgetAvatar({}, QStringLiteral("DR")));
    peopleRow->addWidget(new WidgetAvatar({}, QStringLiteral("MK"), 30));
    peopleRow->addWidget(new WidgetAvatarStack({{QStringLiteral("a"), {}, QStringLiteral("DR")},
                                                {QStringLiteral("b"), {}, QStringLiteral("MK")},
                                                {QStringLiteral("c"), {}, QStringLiteral("JS")},
                                                {QStringLiteral("d"), {}, QStringLiteral("AL")}},
                                               std::nullopt, 3));
    // Sitting between the stack and the filter, the stretch pushes the filter to the far end of
    // the row.
    peopleRow->addStretch(1);
    // The menu's content comes from a callback that receives the QMenu to fill. Its one entry has
    // no handler connected, so choosing it has no effect.
    auto* filter = new WidgetFilterMenu(QStringLiteral("Strategy"), QStringLiteral("line.3.horizontal.decrease"),
                                        [](QMenu* menu) { menu->addAction(QStringLiteral("Breakout acceptance")); });
    peopleRow->addWidget(filter);
    grid->addWidget(card(QStringLiteral("Avatars, a stack of three and the filter menu"), {people}), 2, 0);

    using State = WidgetDay::State;
    // Fixed sample days, independent of the clock, that show five states: done, overdue, today,
    // upcoming and empty. The letters T and S occur twice, so the ids tell the days apart.
    grid->addWidget(card(QStringLiteral("Week strip: trading days"),
                         {new WidgetWeekStrip({{"mon", "M", 9, "Monday", State::done},
                                               {"tue", "T", 10, "Tuesday", State::overdue},
                                               {"wed", "W", 11, "Wednesday", State::done},
                                               {"thu", "T", 12, "Thursday", State::today},
                                               {"fri", "F", 13, "Friday", State::upcoming},
                                               {"sat", "S", 14, "Saturday", State::empty},
                                               {"sun", "S", 15, "Sunday", State::empty}})}),
                    2, 1);
    // The rows fill different optional slots: a colour, an icon and a trailing "3"; an avatar; a
    // colour and a trailing "CSV". The fields are positional, so an unused slot still needs its
    // std::nullopt to keep later values in place.
    grid->addWidget(card(QStringLiteral("Action list"),
                         {new WidgetActionList(
                             {{QStringLiteral("review"), QStringLiteral("Review stopped trades"), QStringLiteral("3 from today"),
                               t.loss, QStringLiteral("exclamationmark.triangle"), std::nullopt, QStringLiteral("3"),
                               std::nullopt},
                              {QStringLiteral("mentor"), QStringLiteral("Ask Dana about the fly"), std::nullopt,
                               std::nullopt, std::nullopt, WidgetAvatarItem{QStringLiteral("dr"), {}, QStringLiteral("DR")},
                               std::nullopt, std::nullopt},
                              {QStringLiteral("export"), QStringLiteral("Export round trips"), std::nullopt, t.gain,
                               std::nullopt, std::nullopt, QStringLiteral("CSV"), std::nullopt}},
                             3, true, [](const QString& id) { return id == "mentor"; }, [](const QString&) {})}),
                    2, 2);

    auto* empties = new QWidget;
    auto* emptyRow = new QHBoxLayout(empties);
    emptyRow->setContentsMargins(0, 0, 0, 0);
    emptyRow->addWidget(new WidgetAllClear(QStringLiteral("All clear"), QStringLiteral("No open positions need attention.")));
    emptyRow->addWidget(new WidgetNothingYet(QStringLiteral("fills"), QStringLiteral("Start a simulation to see fills.")));
    grid->addWidget(card(QStringLiteral("All-clear and nothing-yet states"), {empties}), 3, 0, 1, 3);
    // Equal stretch shares the width evenly among the three columns; without it, columns with
    // wider content would take more.
    for (int c = 0; c < 3; ++c) {
        grid->setColumnStretch(c, 1);
    }
    return page;
}

} // namespace PeloxPatternKit
