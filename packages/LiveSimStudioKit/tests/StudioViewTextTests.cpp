// The texts of the studio's event tape and closed-trade row: the shared money
// and duration formatters, each event kind's badge and detail table, and the
// plain text a closed trade copies.
#include "LiveSimStudioKit/CandlestickChartModel.h"
#include "LiveSimStudioKit/ClosedTradeSummary.h"
#include "LiveSimStudioKit/EventTapeRows.h"
#include "LiveSimStudioKit/StudioFormatters.h"
#include "StudioFixtures.h"

#include "testing/CommaDecimalLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace LiveSimStudioKit;
using LiveSimKit::SimEvent;
using LiveSimKit::SimEventKind;
using StudioFixtures::ny;

// A call through a function pointer gets no default arguments, so the table's loop has to pass the
// number locale itself. Only formatters taking exactly an amount and a locale fit here; those that
// also take a digit count are tested separately.
struct FormatCase {
    const char* name;
    std::string (*format)(double, const CardGridKit::NumberLocale&);
    double value;
    const char* expected;
};

// Pins where each formatter changes form, and that the choice of form and the rounding happen in a
// set order.
TEST(StudioFormattersTest, MoneyAndPercentTexts) {
    // The 1,000 limit for cents is tested on the amount before rounding, so 999.996 keeps its
    // cents and reads +$1,000.00. The compact form works the other way and looks again after
    // rounding: 99,950 is 99.95K, which rounds to 100 and so loses its decimal, and 999,950 would
    // round to 1000K and so becomes $1.00M. A sign is written only if the rounded text is not
    // zero, which is why 0.004 and -0.004 both give $0.00.
    const FormatCase cases[] = {
        {"currency below 1000 keeps cents", formatCurrency, 999.5, "$999.50"},
        {"currency from 1000 drops cents", formatCurrency, 1234.56, "$1,235"},
        {"currency negative from 1000", formatCurrency, -1000, "-$1,000"},
        {"cents always two digits", formatCurrencyCents, 1234.5, "$1,234.50"},
        {"whole rounds", formatCurrencyWhole, 100000.4, "$100,000"},
        {"signed positive", formatSignedCurrency, 12.5, "+$12.50"},
        {"signed negative large", formatSignedCurrency, -1234, "-$1,234"},
        {"signed zero has no sign", formatSignedCurrency, 0, "$0.00"},
        {"signed amount that rounds to zero has no plus", formatSignedCurrency, 0.004, "$0.00"},
        {"signed amount that rounds to zero has no minus", formatSignedCurrency, -0.004, "$0.00"},
        {"signed just under 1000 keeps cents", formatSignedCurrency, 999.996, "+$1,000.00"},
        {"compact below 10,000 is whole dollars", formatCompactCurrency, 9999.4, "$9,999"},
        {"compact from 10,000 has three significant digits", formatCompactCurrency, 12345, "$12.3K"},
        {"compact tests the magnitude", formatCompactCurrency, -25000, "-$25.0K"},
        {"compact rounding into a new digit drops a decimal", formatCompactCurrency, 99950, "$100K"},
        {"compact rounding into the next unit moves up", formatCompactCurrency, 999950, "$1.00M"},
        {"compact millions", formatCompactCurrency, 1234567, "$1.23M"},
        {"compact billions", formatCompactCurrency, 45.6e9, "$45.6B"},
        {"compact not a number", formatCompactCurrency, std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"whole percent", formatWholePercent, 0.55, "55%"},
        {"whole percent rounds", formatWholePercent, 0.929, "93%"},
    };
    const auto english = CardGridKit::NumberLocale::english();
    for (const auto& c : cases) {
        // The name is printed on failure, because two values alone would not tell which row broke.
        // EXPECT lets the remaining rows run.
        EXPECT_EQ(c.format(c.value, english), c.expected) << c.name;
    }
}

// The digit count comes first and is exact: 1.5 with three digits is padded to $1.500. With no
// digits -0.4 rounds to zero and must lose its minus.
TEST(StudioFormattersTest, CurrencyDigitsAndALocaleThatWritesTheSymbolLast) {
    EXPECT_EQ(formatCurrencyDigits(3, 1.5), "$1.500");
    EXPECT_EQ(formatCurrencyDigits(0, -0.4), "$0");
    EXPECT_EQ(formatCurrencyDigits(1, -1234.56), "-$1,234.6");

    // Starts from the English marks and replaces four of them, so the minus sign and the K suffix
    // in the texts below are still the English ones.
    auto german = CardGridKit::NumberLocale::english();
    german.groupSeparator = ".";
    german.decimalPoint = ",";
    german.currencySymbolFirst = false;
    // A no-break space, so the amount and its symbol cannot be split over two lines. The expected
    // texts need the same character; an ordinary space would not compare equal.
    german.currencyGap = "\u00A0";
    EXPECT_EQ(formatCurrencyCents(1234.5, german), "1.234,50\u00A0$");
    // The suffix belongs to the number and stands before the gap: 12,345 is 12.345K, shown as
    // 12,3K, then the gap and the symbol.
    EXPECT_EQ(formatCompactCurrency(-12345, german), "-12,3K\u00A0$");
    EXPECT_EQ(formatSignedCurrency(12.5, german), "+12,50\u00A0$");
}

// Percent formatters take fractions, so 0.1234 is 12.34%, and they share the rule that a value
// shown as zero carries no sign.
TEST(StudioFormattersTest, PercentagesTakeTheShownPercentForm) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto german = CardGridKit::NumberLocale::english();
    german.groupSeparator = ".";
    german.decimalPoint = ",";
    // This minus is two characters, an invisible Arabic letter mark and a hyphen. The expected
    // text must begin with both, which shows that the formatter takes the locale's whole string
    // and not a single fixed character.
    auto arabic = CardGridKit::NumberLocale::english();
    arabic.percentSign = "\u066A";
    arabic.minusSign = "\u061C-";
    // Holds the finished text, not a function, because the two percent formatters take different
    // arguments and could not share one pointer type.
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
    };
    // Grouping applies to percentages too: -12.345 is -1234.5 percent, written -1.234,50% with the
    // German marks. Rounding comes before the sign, so -0.000001, which is -0.0001 percent, shows
    // as 0.00%. Not a number gives a dash here, while the compact currency form writes NaN.
    const Case cases[] = {
        {"signed positive", formatSignedPercent(2, 0.1234), "+12.34%"},
        {"signed zero", formatSignedPercent(2, 0), "0.00%"},
        {"signed negative", formatSignedPercent(2, -0.015), "-1.50%"},
        {"signed that shows as zero", formatSignedPercent(2, -0.000001), "0.00%"},
        {"signed with one digit", formatSignedPercent(1, 0.052), "+5.2%"},
        {"signed with no digits", formatSignedPercent(0, 0.004), "0%"},
        {"signed German", formatSignedPercent(2, 0.1234, german), "+12,34%"},
        {"signed German grouping", formatSignedPercent(2, -12.345, german), "-1.234,50%"},
        {"signed not a number", formatSignedPercent(2, nan), "\u2014"},
        {"signed locale's sign and minus", formatSignedPercent(1, -0.5, arabic), "\u061C-50.0\u066A"},
        {"whole German", formatWholePercent(0.555, german), "56%"},
        {"whole negative", formatWholePercent(-0.25), "-25%"},
        {"whole that shows as zero has no minus", formatWholePercent(-0.001), "0%"},
        {"whole not a number", formatWholePercent(nan), "\u2014"},
        {"whole locale's sign", formatWholePercent(0.5, arabic), "50\u066A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected) << c.name;
    }
}

// Seconds are cut off, never rounded up: 3599 is still 59m, and 3600 is the first value to use
// hours, with its zero minutes written out. 7500 seconds are 125 minutes, so 2h 5m. A value of
// 1e300 fits no built-in integer type and converting it would be undefined, so it must end in the
// dash, as not a number does.
TEST(StudioFormattersTest, DurationsInMinutesThenHours) {
    const std::pair<double, const char*> cases[] = {
        {0, "0m"}, {59, "0m"}, {45 * 60 + 30, "45m"}, {3599, "59m"}, {3600, "1h 0m"}, {125 * 60, "2h 5m"},
        {std::numeric_limits<double>::quiet_NaN(), "\u2014"}, {1e300, "\u2014"},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(formatDurationMinutes(seconds), expected) << seconds;
    }
}

// The table is written by hand and does not walk the enumeration, so a kind added to SimEventKind
// needs its own row here to be covered.
TEST(EventTapeRowsTest, EveryKindHasItsBadgeAndTint) {
    const std::tuple<SimEventKind, const char*, TapeTint> cases[] = {
        {SimEventKind::snapshot, "TICK", TapeTint::info},
        {SimEventKind::signal, "SIGNAL", TapeTint::success},
        {SimEventKind::orderPlaced, "ORDER", TapeTint::warning},
        {SimEventKind::orderCancelled, "CANCEL", TapeTint::warning},
        {SimEventKind::fill, "FILL", TapeTint::info},
        {SimEventKind::positionOpened, "OPEN", TapeTint::success},
        {SimEventKind::positionUpdated, "UPDATE", TapeTint::info},
        {SimEventKind::positionClosed, "CLOSE", TapeTint::error},
        {SimEventKind::riskBreach, "RISK", TapeTint::error},
        {SimEventKind::annotation, "NOTE", TapeTint::secondaryText},
        {SimEventKind::metricsUpdated, "METRICS", TapeTint::info},
    };
    for (const auto& [kind, badge, tint] : cases) {
        EXPECT_EQ(eventKindStyle(kind).badge, badge);
        EXPECT_EQ(eventKindStyle(kind).tint, tint) << badge;
    }
}

// Only one takes the singular; zero is plural.
TEST(EventTapeRowsTest, TheHeaderCountAgreesInNumber) {
    EXPECT_EQ(eventCountText(0), "0 events");
    EXPECT_EQ(eventCountText(1), "1 event");
    EXPECT_EQ(eventCountText(12), "12 events");
}

// Writes an instant as "t" and its epoch milliseconds, so that expected times depend on neither
// time zone nor locale. Tests call the same function to build the text they expect.
TapeTextContext tapeContext() {
    TapeTextContext context;
    context.timeText = [](Clock::Instant instant) { return "t" + std::to_string(Clock::toEpochMilliseconds(instant)); };
    return context;
}

// Makes an event with no payload and no message. Each test attaches what its kind needs, and the
// tests of missing payloads rely on the bare form.
SimEvent event(SimEventKind kind) {
    SimEvent made;
    made.kind = kind;
    made.seq = 7;
    made.symbol = "SPY";
    return made;
}

// An open position of three contracts, up from entry to last price. The option costs 1.25 x 3 x
// 100 = 375 and is worth 450; the shares cost 600 x 3 = 1,800 and are worth 1,803. Many expected
// texts below follow from these figures, so changing one breaks several tests. Close time,
// realized profit and expiration are left for the test to set.
LiveSimKit::VirtualPosition position(bool option) {
    LiveSimKit::VirtualPosition made;
    made.symbol = option ? "SPY 250613C00600000" : "SPY";
    made.side = LiveSimKit::PositionSide::long_;
    made.openedAt = ny(2025, 6, 12, 9, 45);
    made.entryPrice = option ? 1.25 : 600;
    made.contracts = 3;
    made.lastPrice = option ? 1.5 : 601;
    if (option) {
        made.optionType = LiveSimKit::OptionType::call;
        made.strike = 600;
        made.underlyingSymbol = "SPY";
    }
    return made;
}

// Gives every row an empty tone, so it can only describe tables without coloured values. Tables
// with a profit or return row spell out their DetailRow entries instead.
std::vector<DetailRow> rows(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::vector<DetailRow> made;
    for (const auto& [label, value] : pairs) {
        made.push_back({label, value, std::nullopt});
    }
    return made;
}

// The texts are not all treated alike: strategy and state get a capital first letter, the side is
// in capitals, and the entry model keeps its raw spelling.
TEST(EventTapeRowsTest, SignalTableWithTargetsAndReasons) {
    auto signalEvent = event(SimEventKind::signal);
    SignalKit::TradeSignal signal;
    signal.strategyType = SignalKit::StrategyType::meanReversion;
    signal.side = SignalKit::TradeSide::short_;
    signal.triggerLevel.price = 512.345;
    signal.entryModel = SignalKit::EntryModel::rejectionBreakdown;
    signal.confidence = 0.72;
    signal.state = SignalKit::SignalState::confirmed;
    // Targets are numbered from 1 in list order, with the label in brackets after the price. The
    // third figure of each target appears in no row.
    signal.targets = {{"VWAP", 510, 1.5}, {"ORL", 508.25, 2.1}};
    signal.reasons = {"Rejected at ORH", "Volume fading"};
    signalEvent.signal = signal;
    EXPECT_EQ(eventDetails(signalEvent, tapeContext()).rows,
              rows({{"Strategy", "Meanreversion"}, {"Side", "SHORT"}, {"Trigger Price", "$512.35"},
                    {"Entry Model", "rejectionBreakdown"}, {"Confidence", "72%"}, {"State", "Confirmed"},
                    {"Target 1", "$510.00 (VWAP)"}, {"Target 2", "$508.25 (ORL)"},
                    {"Reasons", "Rejected at ORH, Volume fading"}}));

    // Both targets and the reasons line vanish, 9 - 3 = 6 rows; an empty list must not leave a row
    // with a blank value.
    signalEvent.signal->targets.clear();
    signalEvent.signal->reasons.clear();
    EXPECT_EQ(eventDetails(signalEvent, tapeContext()).rows.size(), 6u);
}

// These kinds read only their own payload. Without it the result is wholly empty, with no row and
// no note, unlike the message kinds, which then say that there are no details.
TEST(EventTapeRowsTest, APayloadMissingFromItsKindOpensIntoNothing) {
    for (const auto kind : {SimEventKind::snapshot, SimEventKind::signal, SimEventKind::orderPlaced, SimEventKind::fill,
                            SimEventKind::positionClosed, SimEventKind::metricsUpdated}) {
        auto bare = event(kind);
        // A payload of another kind is not read.
        bare.message = "unrelated";
        EXPECT_EQ(eventDetails(bare, tapeContext()), EventDetails{}) << eventKindStyle(kind).badge;
    }
}

// A cancelled order may carry both an order and a message, and only the message becomes a row.
TEST(EventTapeRowsTest, MessageKindsShowTheMessageNeverTheOrderNorAPresetTag) {
    auto cancelled = event(SimEventKind::orderCancelled);
    cancelled.order = LiveSimKit::VirtualOrder{};
    cancelled.message = "Order expired";
    EXPECT_EQ(eventDetails(cancelled, tapeContext()), (EventDetails{rows({{"Message", "Order expired"}}), {}}));

    // No rows, but a note in their place. This is the answer for a message kind that has nothing
    // to show.
    const EventDetails nothing{{}, std::string("No additional details")};
    auto tagged = event(SimEventKind::annotation);
    // A message that starts with "preset:" is a tag for the program, so the event must look the
    // same as one with no message at all.
    tagged.message = "preset:0000-1111";
    EXPECT_EQ(eventDetails(tagged, tapeContext()), nothing);
    EXPECT_EQ(eventDetails(event(SimEventKind::riskBreach), tapeContext()), nothing);
}

// The ID row holds the first eight characters of the UUID in capitals, whatever case it was parsed
// from.
TEST(EventTapeRowsTest, OrderTableShowsOptionalRowsAndAnEightCharacterId) {
    auto placed = event(SimEventKind::orderPlaced);
    LiveSimKit::VirtualOrder order;
    // Dereferenced without a check because the literal is a well-formed UUID; a typing error in it
    // would break the test here and not at a comparison.
    order.id = *SignalKit::Uuid::parse("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");
    order.side = LiveSimKit::VirtualOrderSide::sell;
    order.contracts = 4;
    placed.order = order;
    EXPECT_EQ(eventDetails(placed, tapeContext()).rows,
              rows({{"Side", "SELL"}, {"Contracts", "4"}, {"Order ID", "0A1B2C3D"}}));

    // The optional rows go in between, so Contracts stays second and Order ID stays last. A reader
    // of the table must not count on fixed row numbers.
    placed.order->optionType = LiveSimKit::OptionType::put;
    placed.order->limitPrice = 2.5;
    EXPECT_EQ(eventDetails(placed, tapeContext()).rows,
              rows({{"Side", "SELL"}, {"Contracts", "4"}, {"Option Type", "PUT"}, {"Limit Price", "$2.50"},
                    {"Order ID", "0A1B2C3D"}}));
}

// The option type decides the multiplier. The same fill is worth 1.25 x 3 = 3.75 without one and
// 1.25 x 3 x 100 = 375 with one.
TEST(EventTapeRowsTest, FillTotalsUseTheOptionMultiplier) {
    auto filled = event(SimEventKind::fill);
    LiveSimKit::VirtualFill fill;
    fill.price = 1.25;
    fill.contracts = 3;
    filled.fill = fill;
    EXPECT_EQ(eventDetails(filled, tapeContext()).rows,
              rows({{"Contracts", "3"}, {"Fill Price", "$1.25"}, {"Total Value", "$3.75"}}));

    filled.fill->optionType = LiveSimKit::OptionType::call;
    // Above 1,000 on purpose: the strike is a fixed form without a group separator, $1234.50,
    // where the money formatters would write a comma.
    filled.fill->strike = 1234.5;
    filled.fill->underlyingPrice = 600.1;
    EXPECT_EQ(eventDetails(filled, tapeContext()).rows,
              rows({{"Contracts", "3"}, {"Option Type", "CALL"}, {"Strike", "$1234.50"}, {"Fill Price", "$1.25"},
                    {"Total Value", "$375.00"}, {"Underlying Price", "$600.10"}}));
}

// The event stays a positionUpdated throughout, so the change of label below comes from the
// position's close time and not from the event kind.
TEST(EventTapeRowsTest, PositionSaysUnrealizedWhileOpenAndRealizedOnceClosed) {
    auto updated = event(SimEventKind::positionUpdated);
    updated.position = position(true);
    // Exactly zero must be neutral in tone and have no sign.
    updated.position->unrealizedPnL = 0;
    const auto open = eventDetails(updated, tapeContext()).rows;
    // ASSERT and not EXPECT, since the lines after it index into the rows and would read past the
    // end of a shorter table.
    ASSERT_EQ(open.size(), 7u);
    EXPECT_EQ(open[1], (DetailRow{"Side", "Long", {}}));
    EXPECT_EQ(open[5], (DetailRow{"Unrealized P&L", "$0.00", MarketTone::neutral}));
    EXPECT_EQ(open[6].label, "Opened At");

    // Setting the close time swaps the unrealized row for the realized one in the same place and
    // adds Closed At at the end, 7 + 1 = 8 rows.
    updated.position->closedAt = ny(2025, 6, 12, 10, 30);
    updated.position->realizedPnL = -75;
    const auto closed = eventDetails(updated, tapeContext()).rows;
    ASSERT_EQ(closed.size(), 8u);
    EXPECT_EQ(closed[5], (DetailRow{"Realized P&L", "-$75.00", MarketTone::bearish}));
    EXPECT_EQ(closed[7], (DetailRow{"Closed At", tapeContext().timeText(*updated.position->closedAt), {}}));
}

// Compares the whole table, so an extra row fails it as surely as a missing one.
TEST(EventTapeRowsTest, MetricsTableLeavesOutCommissionsAndClosedPositions) {
    auto metricsEvent = event(SimEventKind::metricsUpdated);
    LiveSimKit::SimMetrics metrics;
    metrics.equity = 101234.4;
    metrics.cash = 99000;
    metrics.realizedPnL = 1234.4;
    metrics.unrealizedPnL = -12.5;
    // Commissions and closed positions are given values other than zero, so their absence from the
    // table cannot be put down to there being nothing to show.
    metrics.totalCommissions = 9;
    metrics.closedPositions = 5;
    metrics.wins = 3;
    metrics.losses = 2;
    metrics.totalTrades = 6;
    metrics.openPositions = 1;
    metrics.winRate = 0.6;
    metricsEvent.metrics = metrics;
    EXPECT_EQ(eventDetails(metricsEvent, tapeContext()).rows,
              (std::vector<DetailRow>{{"Equity", "$101,234", {}},
                                      {"Cash", "$99,000", {}},
                                      {"Realized P&L", "+$1,234", MarketTone::bullish},
                                      {"Unrealized P&L", "-$12.50", MarketTone::bearish},
                                      {"Win Rate", "60%", {}},
                                      {"Wins / Losses", "3 / 2", {}},
                                      {"Total Trades", "6", {}},
                                      {"Open Positions", "1", {}}}));
}

// Without candles the five price and volume rows are dropped, while VWAP, the session and a candle
// count of 0 stay.
TEST(EventTapeRowsTest, SnapshotShowsTheLastCandleOnlyWhenThereIsOne) {
    auto tick = event(SimEventKind::snapshot);
    tick.snapshot = SignalKit::MarketStateSnapshot{};
    tick.snapshot->vwap = 601.234;
    tick.snapshot->sessionState = SignalKit::SessionState::afterhours;
    EXPECT_EQ(eventDetails(tick, tapeContext()).rows,
              rows({{"VWAP", "$601.23"}, {"Session", "Afterhours"}, {"Candles", "0"}}));

    // Both candles share one time, so it is the position in the series that makes the second one
    // the last. Its figures differ from the first in every price, which shows at once if the wrong
    // candle is read. Its volume of 1.25 million lies exactly between two one-digit texts and is
    // shown as 1.2M.
    const auto time = ny(2025, 6, 12, 9, 30);
    tick.snapshot->candleSeries = SignalKit::CandleSeries(
        {StudioFixtures::candle(time, 600, 602, 599, 601), StudioFixtures::candle(time, 601, 603.5, 600.5, 603, 1.25e6)});
    EXPECT_EQ(eventDetails(tick, tapeContext()).rows,
              rows({{"Open", "$601.00"}, {"High", "$603.50"}, {"Low", "$600.50"}, {"Close", "$603.00"},
                    {"Volume", "1.2M"}, {"VWAP", "$601.23"}, {"Session", "Afterhours"}, {"Candles", "2"}}));
}

// Writes a date as the calendar's day key and the minute of the UTC day, 0 to 1439. The expiration
// text ignores its argument, so "Jun 13" shows that the row was made by this function, not that
// the date was right.
TradeTextContext tradeContext() {
    TradeTextContext context;
    context.dateTimeText = [](Clock::Instant instant) {
        return StudioFixtures::calendar().dayKey(instant) + " " +
               std::to_string(Clock::toEpochMilliseconds(instant) / 60000 % 1440);
    };
    context.expirationText = [](Clock::Instant) { return std::string("Jun 13"); };
    return context;
}

// The three positions cover a closed long option, open short shares, and a closed short option
// without strike or cost.
TEST(ClosedTradeSummaryTest, CopiedTextWithAndWithoutAnOptionType) {
    auto option = position(true);
    option.closedAt = option.openedAt + std::chrono::minutes(45);
    // Matches the prices: (1.50 - 1.25) x 3 x 100 = 75, and 75 / 375 gives the +20.00% return.
    option.realizedPnL = 75;
    auto shares = position(false);
    shares.side = LiveSimKit::PositionSide::short_;
    // Shorting at 600 with the price at 601 loses 1 x 3, and -3 / 1800 is -0.1667 percent, shown
    // as -0.17%.
    shares.realizedPnL = -3;
    auto shortOption = position(true);
    shortOption.side = LiveSimKit::PositionSide::short_;
    // Takes the strike away but keeps the option type, so "N/A" for the strike has to come from
    // the strike itself.
    shortOption.strike.reset();
    shortOption.optionType = LiveSimKit::OptionType::put;
    shortOption.entryPrice = 0;
    shortOption.realizedPnL = -12.5;
    shortOption.closedAt = option.closedAt;

    // All three positions come from the same helper and open at the same instant, so one text
    // serves them all.
    const auto opened = tradeContext().dateTimeText(option.openedAt);
    const auto closed = tradeContext().dateTimeText(*option.closedAt);
    const std::pair<LiveSimKit::VirtualPosition, std::string> cases[] = {
        {option, "Trade\nSymbol: SPY\nOptionType: CALL\nStrike: 600.00\nSide: LONG\nContracts: 3\nEntry: 1.25\n"
                 "Exit: 1.50\nPnL: +75.00\nReturn: +20.00%\nOpened: " + opened + "\nClosed: " + closed +
                 "\nTrade Cost: $375.00\nExit Value: $450.00"},
        // No option type: twelve lines, "N/A" for the contract, a still-open close, no cost lines.
        {shares, "Trade\nSymbol: SPY\nOptionType: N/A\nStrike: N/A\nSide: SHORT\nContracts: 3\nEntry: 600.00\n"
                 "Exit: 601.00\nPnL: -3.00\nReturn: -0.17%\nOpened: " + opened + "\nClosed: Open"},
        // A zero cost basis returns +0.00%; a short option's lines are credit and cost.
        {shortOption, "Trade\nSymbol: SPY\nOptionType: PUT\nStrike: N/A\nSide: SHORT\nContracts: 3\nEntry: 0.00\n"
                      "Exit: 1.50\nPnL: -12.50\nReturn: +0.00%\nOpened: " + opened + "\nClosed: " + closed +
                      "\nEntry Credit: $0.00\nExit Cost: $450.00"},
    };
    for (const auto& [trade, expected] : cases) {
        EXPECT_EQ(tradeDetailsText(trade, tradeContext()), expected);
    }
}

// A Qt program started under a comma-decimal locale has the C library write
// "1,25"; the fixed forms keep their point and the money its English marks.
TEST(ClosedTradeSummaryTest, FixedFormsKeepTheirPointUnderACommaDecimalLocale) {
    // Has to exist before any text below is formatted, because the C library's number functions
    // read the locale at the time of the call.
    const Testing::CommaDecimalLocale german;
    // Stops the test if the locale could not be set. Under a point-decimal locale every check
    // below could pass without proving anything.
    ASSERT_TRUE(german.isActive()) << Testing::CommaDecimalLocale::name << " is not installed (scripts/install-deps)";
    auto option = position(true);
    option.strike = 575.5;
    option.realizedPnL = 75;
    const auto text = tradeDetailsText(option, tradeContext());
    // The line breaks on both sides make each search match a whole line, so "Entry: 1.25" cannot
    // be found inside a longer number.
    for (const char* line : {"\nStrike: 575.50\n", "\nEntry: 1.25\n", "\nExit: 1.50\n", "\nPnL: +75.00\n",
                             "\nReturn: +20.00%\n", "\nTrade Cost: $375.00\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }

    auto filled = event(SimEventKind::fill);
    LiveSimKit::VirtualFill fill;
    fill.price = 1.25;
    fill.contracts = 3;
    fill.optionType = LiveSimKit::OptionType::put;
    fill.strike = 1234.5;
    filled.fill = fill;
    EXPECT_EQ(eventDetails(filled, tapeContext()).rows,
              rows({{"Contracts", "3"}, {"Option Type", "PUT"}, {"Strike", "$1234.50"}, {"Fill Price", "$1.25"},
                    {"Total Value", "$375.00"}}));
    // Called without a locale argument, these use their English default and must not pick up the
    // comma from the C library.
    EXPECT_EQ(formatCompactCount(1.26e6), "1.3M");
    EXPECT_EQ(formatChartPrice(512.34), "512.3");
    EXPECT_EQ(formatSignedPercent(2, 0.1234), "+12.34%");
    EXPECT_EQ(formatCompactCurrency(12345), "$12.3K");
}

// An option's table has twelve rows, with premium labels, the option type and the expiration. The
// duration comes from the two times: 125 minutes is 2h 5m.
TEST(ClosedTradeSummaryTest, DetailRowsFollowTheContractKind) {
    auto option = position(true);
    option.expiration = ny(2025, 6, 13, 16, 0);
    option.closedAt = option.openedAt + std::chrono::minutes(125);
    option.realizedPnL = 75;
    const auto context = tradeContext();
    EXPECT_EQ(closedTradeDetailRows(option, context),
              (std::vector<DetailRow>{{"Entry Premium", "$1.25", {}},
                                      {"Exit Premium", "$1.50", {}},
                                      {"Contracts", "3 contracts", {}},
                                      {"Side", "Long", {}},
                                      {"Option Type", "CALL", {}},
                                      {"Expiration", "Jun 13", {}},
                                      {"Trade Cost", "$375.00", {}},
                                      {"Exit Value", "$450.00", {}},
                                      {"Return", "+20.00%", MarketTone::bullish},
                                      {"Opened", context.dateTimeText(option.openedAt), {}},
                                      {"Closed", context.dateTimeText(*option.closedAt), {}},
                                      {"Duration", "2h 5m", {}}}));
    // An option is named by its type and shares by their side, as the second check below shows.
    EXPECT_EQ(contractKindText(option), "CALL");

    auto shares = position(false);
    shares.side = LiveSimKit::PositionSide::short_;
    // This local hides the rows() helper for the remainder of the test.
    const auto rows = closedTradeDetailRows(shares, context);
    // Eight rows against the option's twelve, as this position has no option type and no close
    // time. Unlike the copied text, the table gives entry and exit totals for shares as well, with
    // a multiplier of one: 600 x 3 = 1,800. The return is a neutral 0.00% because no realized
    // profit was set.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].label, "Entry Price");
    EXPECT_EQ(rows[2].value, "3 shares");
    EXPECT_EQ(rows[4], (DetailRow{"Entry Credit", "$1,800", {}}));
    EXPECT_EQ(rows[5], (DetailRow{"Exit Cost", "$1,803", {}}));
    EXPECT_EQ(rows[6], (DetailRow{"Return", "0.00%", MarketTone::neutral}));
    EXPECT_EQ(contractKindText(shares), "SHORT");
}

// A return of 50 / 0 would be infinite. Without a cost basis the fraction is 0 and the tone
// neutral, even though the trade made money. The row's symbol is the underlying one, not the long
// contract symbol.
TEST(ClosedTradeSummaryTest, ReturnIsNeutralWithoutACostBasis) {
    auto free = position(true);
    free.entryPrice = 0;
    free.realizedPnL = 50;
    const auto summary = ClosedTradeSummary::of(free);
    EXPECT_EQ(summary.returnFraction, 0);
    EXPECT_EQ(summary.returnTone, MarketTone::neutral);
    EXPECT_EQ(summary.rowSymbol, "SPY");
}

} // namespace
