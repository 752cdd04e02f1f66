// What a signal row shows, by table, the state label's look, and how the Live and Signals tabs follow
// the state holder. Widgets are found by object name.
#include "Corvak/Persistence/PriceActionBacktestRun.h"
#include "Corvak/PriceAction/PriceActionBacktestView.h"
#include "Corvak/PriceAction/PriceActionComponents.h"
#include "Corvak/PriceAction/PriceActionFeatureView.h"
#include "Corvak/PriceAction/PriceActionOptionsView.h"
#include "Corvak/PriceAction/PriceActionTexts.h"
#include "Corvak/PriceAction/PriceActionSignalRow.h"
#include "Corvak/PriceAction/PriceActionViewModel.h"
#include "LiveSimStudioKit/MarketCalendar.h"
#include "PeloxPatternKit/Widgets/SummaryWidget.h"
#include "PeloxPatternKit/Widgets/WidgetBoard.h"
#include "PeloxPatternKit/Widgets/WidgetLabel.h"
#include "platform/Clock/ManualClock.h"
#include "testing/WaitUntil.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include "Corvak/Shell/SectionPages.h"
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace Corvak;
using namespace std::chrono;

// The type of the trigger level is left at its default, which the texts show as PDH. Expected
// strings such as "PDH at 3.00" rest on that default.
SignalKit::TradeSignal signalAt(Clock::Instant time, SignalKit::TradeSide side, SignalKit::StrategyType type,
                                SignalKit::SignalState state, double confidence, double trigger) {
    SignalKit::TradeSignal signal;
    signal.timestamp = time;
    signal.side = side;
    signal.strategyType = type;
    signal.state = state;
    signal.confidence = confidence;
    signal.triggerLevel.price = trigger;
    return signal;
}

// 14:35 UTC on a summer day is 10:35 in New York; in January it is 09:35.
const sys_seconds summer = sys_days{2025y / July / 15} + 14h + 35min;
const sys_seconds winter = sys_days{2025y / January / 15} + 14h + 35min;

// Texts in US English for the tables below.
class USLocale : public ::testing::Test {
protected:
    // The default locale belongs to the whole process, not to the fixture. TearDown puts the C
    // locale back after each test, also when a test has changed the default in its body.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

using PriceActionSignalRows = USLocale;
using PriceActionTexts = USLocale;

TEST_F(PriceActionSignalRows, ContentShowsSideEngineTimeConfidenceAndTheDetailLines) {
    using namespace SignalKit;
    // The trigger has three decimals on purpose: 512.345 must appear rounded to two, as 512.35.
    // The confidence is a fraction, so 0.72 reads as 72%.
    auto signal = signalAt(summer, TradeSide::short_, StrategyType::meanReversion, SignalState::confirmed, 0.72, 512.345);
    signal.entryModel = EntryModel::rejectionBreakdown;
    signal.stopModel = StopModel::atrBased(1.5);
    signal.targets = {Target{"VWAP %1", 509.1, 1.2}, Target{"T2", 505, 2}};
    signal.reasons = {"Rejected at PDH", "Volume 1.4× average"};
    const SignalRowContent content = signalRowContent(signal);
    EXPECT_EQ(content.side, "Short");
    EXPECT_EQ(content.sideTone, LiveSimStudioKit::MarketTone::bearish);
    EXPECT_EQ(content.strategy, "Mean Reversion");
    EXPECT_EQ(content.time, "Jul 15, 2025, 10:35 AM ET");
    EXPECT_EQ(content.confidence, "72%");
    EXPECT_EQ(content.confidenceAccessibleName, "Confidence 72%");
    using Lines = std::vector<std::pair<QString, QString>>;
    // Target labels are shown as they are, never read as a format.
    EXPECT_EQ(content.lines, (Lines{{"Trigger", "PDH at 512.35"},
                                    {"Entry", "Rejection + Breakdown"},
                                    {"Stop", "ATR × 1.50"},
                                    {"VWAP %1", "509.10"},
                                    {"T2", "505.00"}}));
    EXPECT_EQ(content.reasons, (QStringList{"Rejected at PDH", "Volume 1.4× average"}));

    signal.side = TradeSide::long_;
    // Without targets and reasons only the three fixed lines stay: trigger, entry and stop. Target
    // lines come after these, one for each target, so the stop is at index 2.
    signal.targets.clear();
    signal.reasons.clear();
    const SignalRowContent bare = signalRowContent(signal);
    EXPECT_EQ(bare.sideTone, LiveSimStudioKit::MarketTone::bullish);
    EXPECT_EQ(bare.lines.size(), 3u);
    EXPECT_TRUE(bare.reasons.isEmpty());
}

TEST_F(PriceActionSignalRows, StateLabelsCarryTheirSymbolColourAndSpokenName) {
    using SignalKit::SignalState;
    using PeloxComponents::ColorRole;
    struct Case { SignalState state; const char* text; const char* symbol; ColorRole colour; };
    const Case cases[] = {{SignalState::candidate, "Candidate", "clock", ColorRole::warning},
                          {SignalState::confirmed, "Confirmed", "checkmark.seal.fill", ColorRole::success},
                          {SignalState::invalidated, "Invalidated", "xmark.octagon", ColorRole::error}};
    for (const auto& c : cases) {
        SignalStateLabel label(c.state);
        EXPECT_EQ(label.text(), c.text);
        EXPECT_EQ(label.accessibleName(), QStringLiteral("Signal ") + c.text);
        EXPECT_EQ(signalStateSymbol(c.state), c.symbol);
        EXPECT_EQ(label.stateColor(), label.theme().color(c.colour));
        // The symbol and text are painted in the state's colour.
        label.resize(label.sizeHint());
        // The label is drawn into an image and searched for one pixel close to the wanted colour.
        // Smoothed edges blend with the background, so the three channel differences are added and
        // must stay below 30: differences of 10, 9 and 10 pass, three of 10 do not.
        const QImage image = label.grab().toImage();
        const QColor want = label.stateColor();
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y) {
            for (int x = 0; x < image.width() && !found; ++x) {
                const QColor got = image.pixelColor(x, y);
                found = std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()) +
                            std::abs(got.blue() - want.blue()) < 30;
            }
        }
        EXPECT_TRUE(found) << c.text;
    }
}

TEST_F(PriceActionSignalRows, RowsRunNewestFirstAndOpenOnClick) {
    using namespace SignalKit;
    PriceActionSignalList list;
    // The signals go in oldest first, with triggers 1, 2 and 3. Row 0 must then show trigger 3 and
    // row 2 trigger 1.
    auto first = signalAt(winter, TradeSide::long_, StrategyType::breakoutAcceptance, SignalState::confirmed, 0.1, 1);
    auto second = signalAt(winter + 1min, TradeSide::long_, StrategyType::breakoutAcceptance, SignalState::candidate, 0.2, 2);
    auto third = signalAt(winter + 2min, TradeSide::short_, StrategyType::meanReversion, SignalState::invalidated, 0.3, 3);
    third.reasons = {"Lost VWAP"};
    list.setSignals({first, second, third});
    ASSERT_EQ(list.rows().size(), 3u);
    const auto triggerOf = [](PriceActionSignalRow* row) {
        // Takes the second label of the detail, the one with the trigger's text. It depends on the
        // order of the labels, so a label added in front of it breaks this helper and not the
        // list.
        return row->detail()->findChildren<QLabel*>().at(1)->text();
    };
    EXPECT_EQ(triggerOf(list.rows()[0]), "PDH at 3.00");
    EXPECT_EQ(triggerOf(list.rows()[2]), "PDH at 1.00");
    // Just the third signal has a reason. For a signal without one the label is not created at
    // all, rather than being left empty.
    EXPECT_NE(list.rows()[0]->findChild<QLabel*>("signalRowReasons"), nullptr);
    EXPECT_EQ(list.rows()[1]->findChild<QLabel*>("signalRowReasons"), nullptr);

    list.resize(600, 400);
    list.show();
    auto* row = list.rows()[0];
    EXPECT_FALSE(row->isExpanded());
    EXPECT_TRUE(row->detail()->isHidden());
    row->findChild<QToolButton*>("signalRowToggle")->click();
    EXPECT_TRUE(row->isExpanded());
    EXPECT_FALSE(row->detail()->isHidden());
    // The row is open at this point, so the click goes 8 pixels below its top edge, on the part
    // that is there in both states, and closes it.
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, 8));
    EXPECT_FALSE(row->isExpanded());

    // The same signals again keep the rows (and their expanded state).
    row->setExpanded(true);
    list.setSignals({first, second, third});
    // The same pointer must come back. Rebuilding the rows for an unchanged list would close a row
    // the user has just opened.
    EXPECT_EQ(list.rows()[0], row);
    EXPECT_TRUE(row->isExpanded());
}

TEST(PriceActionFeatureView, ARefreshWithoutTheBrokerShowsItsErrorAndTheSignalsTabItsEmptyState) {
    // The model has no services here, so a refresh cannot reach a broker and has to end in an
    // error.
    PriceActionViewModel model;
    PriceActionFeatureView view(&model);
    view.resize(1240, 780);
    view.show();
    EXPECT_EQ(view.tabs()->tabText(0), "Live");
    EXPECT_EQ(view.tabs()->tabText(1), "Signals");
    // The Signals tab is a stack of pages, and the current page's object name tells whether the
    // list or the empty state is showing.
    auto* signalsTab = qobject_cast<QStackedWidget*>(view.tabs()->widget(1));
    ASSERT_NE(signalsTab, nullptr);
    EXPECT_EQ(signalsTab->currentWidget()->objectName(), "priceActionNoSignals");

    view.findChild<QPushButton*>("priceActionRefresh")->click();
    // Waits for both conditions: an error alone could be seen while the refresh is still marked as
    // loading, and the button is checked for being enabled afterwards.
    ASSERT_TRUE(Testing::waitUntil([&] { return model.errorMessage().has_value() && !model.isLoading(); }));
    auto* error = view.findChild<QLabel*>("priceActionError");
    EXPECT_EQ(error->text(), *model.errorMessage());
    EXPECT_TRUE(error->isVisible());
    EXPECT_TRUE(view.findChild<QPushButton*>("priceActionRefresh")->isEnabled());
}

} // namespace

namespace {

using namespace Corvak;

SignalKit::Target target(const char* label, double price) {
    return SignalKit::Target{label, price, 1};
}

TEST_F(PriceActionTexts, TheSignalTileShowsTheStateTriggerEntryStopAndFirstTarget) {
    using namespace SignalKit;
    auto signal = signalAt(summer, TradeSide::long_, StrategyType::breakoutAcceptance, SignalState::confirmed, 0.7, 512.34);
    signal.stopModel = StopModel::atrBased(2);
    signal.entryModel = EntryModel::reclaimHoldAfterPullback;
    EXPECT_EQ(signalDetailText(signal), "Confirmed breakout · PDH at 512.34");
    using Stats = std::vector<std::pair<QString, QString>>;
    // Without a target the third figure stays, with a dash as its value, so the tile has three
    // figures either way. Once there are targets, the first one gives both caption and value, and
    // T2 does not appear.
    EXPECT_EQ(signalStats(signal), (Stats{{"Entry", "Reclaim + Pullback"}, {"Stop", "ATR × 2.00"}, {"Target", "—"}}));
    signal.targets = {target("T1", 515.5), target("T2", 520)};
    signal.stopModel = StopModel::vwapInvalidation();
    EXPECT_EQ(signalStats(signal).back(), (std::pair<QString, QString>{"T1", "515.50"}));
    EXPECT_EQ(signalStats(signal)[1].second, "VWAP");
    signal.triggerLevel.type = KeyLevelType::orl;
    signal.strategyType = StrategyType::meanReversion;
    signal.state = SignalState::candidate;
    EXPECT_EQ(signalDetailText(signal), "Candidate mean reversion · ORL at 512.34");
}

TEST_F(PriceActionTexts, TheCardShowsTheStopAtThePriceTheSignalPlacedIt) {
    using namespace SignalKit;
    auto signal = signalAt(summer, TradeSide::long_, StrategyType::breakoutAcceptance, SignalState::confirmed, 0.7, 495.8);
    signal.stopModel = StopModel::atrBased(1.5);
    // 494.104 is shown as 494.10. The same price is used for the tile, where it is the figure, and
    // for the row, where the model follows it in brackets.
    signal.stopPrice = 494.104;
    signal.targets = {target("T1", 497.16), target("T2", 498.5)};
    // The stop the first target is measured from stands beside it: in the
    // tile the price is the figure and the model joins the caption.
    using Stats = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(signalStats(signal), (Stats{{"Entry", "Break + Hold"}, {"Stop (ATR × 1.50)", "494.10"}, {"T1", "497.16"}}));
    EXPECT_EQ(signalRowContent(signal).lines[2], (std::pair<QString, QString>{"Stop", "494.10 (ATR × 1.50)"}));
    signal.stopModel = StopModel::vwapInvalidation();
    signal.stopPrice = 1234.5;
    // The fixed locale also groups thousands, so 1234.5 becomes 1,234.50.
    EXPECT_EQ(signalStopText(signal), "1,234.50 (VWAP)");
    // A signal stored before stops had a price shows the model alone.
    signal.stopPrice.reset();
    EXPECT_EQ(signalStopText(signal), "VWAP");

    // Switching to German within the test checks that the price and the ATR factor both follow the
    // locale. The fixture's TearDown undoes the switch for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    signal.stopModel = StopModel::atrBased(1.5);
    signal.stopPrice = 494.1;
    EXPECT_EQ(signalStopText(signal), "494,10 (ATR × 1,50)");
}

// The stop's rule and how far from the entry it put the stop, in ATRs: a
// stop 1.5 ATR beyond the VWAP that lies 5.7 ATR from the entry is far out
// of a one-minute trade's reach, and the card says so beside its price.
TEST_F(PriceActionTexts, TheStopSaysHowFarFromTheEntryItsRulePutIt) {
    using namespace SignalKit;
    struct Case {
        StopModel model;
        std::optional<double> distance;
        std::optional<std::string> anchor;
        QString rule;        // the signal row's
        QString caption;     // the card's figure's
        QString detailLine;  // the card's detail's
    };
    // A distance is rounded to one decimal, 5.68 to 5.7, while the factor keeps what it needs, 1.5
    // or 1.25. When the stop is measured from the entry itself, rule and distance say the same
    // thing, so it is said once and the detail line is empty. Without a distance the texts fall
    // back to the model alone, even if an anchor is stored.
    const Case cases[] = {
        {StopModel::atrBased(1.5), 5.68, "VWAP", "1.5 ATR beyond VWAP · 5.7 ATR from entry",
         "Stop · 5.7 ATR from entry", "Stop 1.5 ATR beyond VWAP"},
        {StopModel::atrBased(1.25), 2.0, "PDH", "1.25 ATR beyond PDH · 2.0 ATR from entry",
         "Stop · 2.0 ATR from entry", "Stop 1.25 ATR beyond PDH"},
        {StopModel::atrBased(0.5), 0.5, "entry", "0.5 ATR from entry", "Stop · 0.5 ATR from entry", ""},
        {StopModel::atrBased(1.5), std::nullopt, "VWAP", "ATR × 1.50", "Stop (ATR × 1.50)", ""},
        {StopModel::vwapInvalidation(), std::nullopt, std::nullopt, "VWAP", "Stop (VWAP)", ""},
    };
    for (const auto& c : cases) {
        auto signal = signalAt(summer, TradeSide::long_, StrategyType::breakoutAcceptance, SignalState::confirmed, 0.7, 495.8);
        signal.stopModel = c.model;
        signal.stopPrice = 494.104;
        signal.stopDistanceATR = c.distance;
        signal.stopAnchor = c.anchor;
        EXPECT_EQ(stopRuleText(signal), c.rule);
        EXPECT_EQ(signalStats(signal)[1], (std::pair<QString, QString>{c.caption, "494.10"}));
        EXPECT_EQ(signalStopLineText(signal), c.detailLine);
        // The row writes the price and the rule as one text, whereas the tile splits them into
        // figure and caption. Both have to start from the same price.
        EXPECT_EQ(signalRowContent(signal).lines[2].second, "494.10 (" + c.rule + ")");
    }
}

TEST_F(PriceActionTexts, ARunSaysOnHowManyTradesTheCashCappedTheSize) {
    BacktestKit::BacktestRun run;
    EXPECT_EQ(sizeCappedText(run), "");
    // Twelve trades with default values, none of them capped: the text stays empty instead of
    // saying 0 of 12.
    run.trades.resize(12);
    EXPECT_EQ(sizeCappedText(run), "");
    for (const std::size_t index : {1u, 4u, 7u}) {
        run.trades[index].sizeCappedByBuyingPower = true;
    }
    EXPECT_EQ(sizeCappedText(run), "Size capped by buying power on 3 of 12 trades");
    // Shrinking to two trades drops the marked ones at 4 and 7 and keeps the one at 1, hence 1 of
    // 2.
    run.trades.resize(2);
    EXPECT_EQ(sizeCappedText(run), "Size capped by buying power on 1 of 2 trades");
    // Shrinking to one drops the marked trade at 1 as well, so the remaining trade is marked here.
    // It also needs the singular "trade".
    run.trades.resize(1);
    run.trades[0].sizeCappedByBuyingPower = true;
    EXPECT_EQ(sizeCappedText(run), "Size capped by buying power on 1 of 1 trade");
}

TEST_F(PriceActionTexts, ASignalShowsItsMarketTimeAndAgeAndAClosedMarketIsClosed) {
    // 12:53 PM in New York on Tuesday 15 July 2025 is 16:53 UTC.
    const sys_seconds signal = sys_days{2025y / July / 15} + 16h + 53min;
    // Whole hours leave out the minutes, and from days on just the days count: 72 h 5 min is 3 d.
    // After 8 h 27 min it is already 01:20 UTC on the 16th, yet no date is shown, because in New
    // York it is still the evening of the 15th.
    const struct {
        sys_seconds now;
        const char* time;
    } cases[] = {
        {signal + 30s, "12:53 PM ET · just now"},
        {signal + 12min, "12:53 PM ET · 12 min ago"},
        {signal + 2h, "12:53 PM ET · 2 h ago"},
        // 9:20 PM the same evening.
        {signal + 8h + 27min, "12:53 PM ET · 8 h 27 min ago"},
        {signal + 24h * 3 + 5min, "Jul 15, 2025, 12:53 PM ET · 3 d ago"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(signalTimeText(signal, c.now), c.time);

    // The open belongs to the session and the close does not: 13:30 UTC is open, 20:00 UTC is
    // closed. On 28 November the market closes at 1 PM in New York, and 18:30 UTC is 1:30 PM there
    // in winter time.
    const struct {
        sys_seconds at;
        bool open;
    } sessions[] = {
        {sys_days{2025y / July / 15} + 13h + 29min, false}, // 9:29 AM
        {sys_days{2025y / July / 15} + 13h + 30min, true},  // the open
        {sys_days{2025y / July / 15} + 19h + 59min, true},  // 3:59 PM
        {sys_days{2025y / July / 15} + 20h, false},         // the close
        {sys_days{2025y / July / 4} + 15h, false},          // Independence Day
        {sys_days{2025y / July / 19} + 15h, false},         // a Saturday
        {sys_days{2025y / January / 15} + 14h + 35min, true}, // 9:35 AM in winter
        {sys_days{2025y / November / 28} + 18h + 30min, false}, // after the early close
    };
    for (const auto& c : sessions)
        EXPECT_EQ(isRegularSessionOpen(c.at), c.open) << Clock::toEpochMilliseconds(c.at);
}

// The price bar's last price says its time once it no longer streams live.
TEST_F(PriceActionTexts, TheLastPriceCarriesItsTimeUnlessItStreamsLive) {
    // 10:42:13 AM in New York on Friday 14 June 2024.
    const Clock::Instant at = sys_days{2024y / June / 14} + 14h + 42min + 13s;
    // Without a last price there is nothing to date, so the text is empty. The third flag marks a
    // delayed price and wins over streaming. A price that does not stream shows its time if it has
    // one, and says that it is not streaming otherwise.
    const struct {
        std::optional<double> last;
        Corvak::QuoteTime time;
        const char* text;
    } cases[] = {
        {501.25, {true, at}, ""},
        {501.25, {false, at}, "as of 10:42:13 AM ET"},
        {501.25, {true, at, true}, "delayed"},
        {501.25, {false, std::nullopt}, "not streaming"},
        {std::nullopt, {false, at}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(priceBarAgeText(c.last, c.time), QString::fromUtf8(c.text)) << c.text;
    }
}

TEST_F(PriceActionTexts, SnapshotLinesAndVolumes) {
    SignalKit::MarketStateSnapshot snapshot;
    snapshot.symbol = "SPY";
    snapshot.timeframe = SignalKit::Timeframe::m15;
    snapshot.sessionState = SignalKit::SessionState::afterhours;
    // The snapshot's last bar is of the regular session; 20:35 UTC on 15 July
    // 2025 is 4:35 PM in New York, after the close.
    snapshot.timestamp = summer + 5h + 20min;
    // The clock passed in decides whether the market is closed. Further down a snapshot of the
    // regular session still reads "Market closed" when looked at four days later, and then its
    // date is added because the bars are of another day.
    EXPECT_EQ(snapshotContextText(snapshot, summer + 6h), "SPY · 15m · Market closed");
    snapshot.timestamp = summer;
    snapshot.sessionState = SignalKit::SessionState::regular;
    EXPECT_EQ(snapshotContextText(snapshot, summer + 1min), "SPY · 15m · Regular session");
    EXPECT_EQ(snapshotContextText(snapshot, summer + 24h * 4), "SPY · 15m · Market closed · Jul 15")
        << "a Saturday: the bars are of Tuesday's session";
    struct Case {
        double now, average;
        const char* text;
    };
    // An average of 0 would mean a division by zero, so it gets a text of its own. A current
    // volume of 0 is an ordinary ratio and reads 0.0×.
    for (const Case c : {Case{1300, 1000, "1.3× average volume"}, Case{1300, 0, "No average volume yet"},
                         Case{0, 500, "0.0× average volume"}}) {
        EXPECT_EQ(volumeRatioText(c.now, c.average), c.text);
    }
    EXPECT_EQ(compactVolumeText(1'230'000), "1.2M");
    EXPECT_EQ(compactVolumeText(850'000), "850K");
    EXPECT_EQ(compactVolumeText(2'000'000), "2M");
    EXPECT_EQ(compactVolumeText(640), "640");
    // Rounded to a thousand of a unit, a volume reads in the next one.
    EXPECT_EQ(compactVolumeText(999'960), "1M");
    // The unit is chosen after rounding to one decimal. 999,960 is 999.96 thousand, which rounds
    // to 1000.0 and so moves up to 1M; 999,940 rounds to 999.9 and stays in thousands.
    EXPECT_EQ(compactVolumeText(999'940), "999.9K");
    EXPECT_EQ(compactVolumeText(999), "999");
    EXPECT_EQ(compactVolumeText(8'234'567'890), "8.2B");
}

TEST_F(PriceActionTexts, SignedFiguresCarryASignOnlyWhenNotZero) {
    struct Case {
        double value;
        const char* currency;
        const char* r;
        const char* amount;
    };
    // The sign is decided on the rounded figure. -0.001 rounds to zero and must read $0 and 0.00R,
    // not with a minus in front. 1.5 becomes $2 in whole dollars but keeps its decimals in the
    // other two texts.
    for (const Case c : {Case{250, "+$250", "+250.00R", "+250.00"}, Case{-1340, "-$1,340", "-1,340.00R", "-1,340.00"},
                         Case{0, "$0", "0.00R", "0.00"}, Case{-0.001, "$0", "0.00R", "0.00"},
                         Case{1.5, "+$2", "+1.50R", "+1.50"}}) {
        EXPECT_EQ(formatSignedCurrencyWhole(c.value), c.currency) << c.value;
        EXPECT_EQ(rMultipleText(c.value), c.r) << c.value;
        EXPECT_EQ(signedAmountText(c.value), c.amount) << c.value;
    }
}

TEST_F(PriceActionTexts, AnExitSaysWhatTriggeredItAndWhereItFilled) {
    using Reason = BacktestKit::BacktestTrade::ExitReason;
    using Fill = SignalKit::ExitFillRule;
    struct Case {
        Reason reason;
        std::int64_t triggerIndex;
        Fill fill;
        const char* expected;
    };
    // The exit is at bar 8 throughout. A trigger at bar 7 was filled one bar later, so the text
    // says "next"; a trigger at bar 8 had no later bar to fill on and says "last". The fill rule
    // picks the word open or mid. A session close names the session's last bar even though its
    // trigger is also 7.
    const Case cases[] = {
        {Reason::targetHit, 7, Fill::nextBarOpen, "Target 493.50 hit, filled at next open"},
        {Reason::stopHit, 7, Fill::mid, "Stop 494.20 hit, filled at next mid"},
        {Reason::timeStop, 7, Fill::nextBarOpen, "Time stop, filled at next open"},
        {Reason::targetHit, 8, Fill::nextBarOpen, "Target 493.50 hit, filled at last open"},
        {Reason::endOfData, 8, Fill::mid, "Open at the data's end, valued at last mid"},
        {Reason::sessionClose, 7, Fill::nextBarOpen, "Session close, filled at the session's last open"},
    };
    for (const auto& c : cases) {
        BacktestKit::BacktestTrade trade;
        trade.side = SignalKit::TradeSide::short_;
        trade.entryPrice = 493.73;
        trade.exitPrice = 494.05; // a target reached, then a fill above the entry: a loss
        trade.stopPrice = 494.2;
        trade.targetPrice = 493.5;
        trade.exitReason = c.reason;
        trade.exitIndex = 8;
        trade.triggerIndex = c.triggerIndex;
        EXPECT_EQ(exitReasonText(trade, c.fill), c.expected);
    }
}

TEST_F(PriceActionTexts, SignalsWithoutRoomSayWhyTheyOpenedNothingAndNameTheSettings) {
    const auto config = SignalKit::StrategyConfig::v10Quality();
    EXPECT_EQ(signalsWithoutRoomText(0, config), "");
    EXPECT_EQ(signalsWithoutRoomText(1, config),
              "1 signal opened no trade: its first target (Target 1 RR 0.80, under Risk) was too close to pay the "
              "slippage of the entry and the exit (Slippage 3 bps, under Execution), or its stop was already crossed "
              "at the fill.");
    // A changed configuration shows that the text reads its figures from the settings: the ratio
    // becomes 1.50 and the slippage "none". The count of 8 also switches the sentence to the
    // plural.
    auto none = config;
    none.execution.slippageModel = SignalKit::SlippageModel::none();
    none.risk.target1RR = 1.5;
    EXPECT_EQ(signalsWithoutRoomText(8, none),
              "8 signals opened no trade: their first target (Target 1 RR 1.50, under Risk) was too close to pay the "
              "slippage of the entry and the exit (Slippage none, under Execution), or their stop was already crossed "
              "at the fill.");
}

TEST_F(PriceActionTexts, MoneyReadsAsMoneyAndSharesAsACount) {
    struct Case {
        double value;
        const char* money;
        const char* shares;
    };
    // A whole number of shares has no decimals, 1,200, and a part of a share gets two, 125.40.
    // Money has two in either case. As with the signed figures, -0.001 counts as zero and loses
    // its minus.
    for (const Case c : {Case{125.4, "+$125.40", "125.40"}, Case{-37.5, "-$37.50", "-37.50"}, Case{0, "$0.00", "0"},
                         Case{-0.001, "$0.00", "0"}, Case{1200, "+$1,200.00", "1,200"},
                         Case{284.5512, "+$284.55", "284.55"}}) {
        EXPECT_EQ(signedMoneyText(c.value), c.money) << c.value;
        EXPECT_EQ(shareCountText(c.value), c.shares) << c.value;
    }
    // The win rate is stored as a fraction, so 0.5 reads as 50%, and the drawdown is an amount of
    // money, not a percentage.
    PriceActionBacktestRun saved;
    saved.totalTrades = 12;
    saved.winRate = 0.5;
    saved.profitFactor = 1.5;
    saved.maxDrawdown = 41905.31;
    EXPECT_EQ(savedRunMetricsLine(saved), "12 trades · Win 50% · PF 1.50 · Max DD $41,905.31");
}

TEST_F(PriceActionTexts, TheCostsAndTheSlippageChoicesShowWhatIsCharged) {
    using SignalKit::SlippageModel;
    struct Case {
        SlippageModel model;
        const char* costs;
    };
    for (const Case c : {Case{SlippageModel::none(), "Costs: no slippage, no commission."},
                         Case{SlippageModel::fixedBps(3), "Costs: slippage of 3 bps on every entry and exit fill, no commission."},
                         Case{SlippageModel::fixedBps(20), "Costs: slippage of 20 bps on every entry and exit fill, no commission."}}) {
        auto config = SignalKit::StrategyConfig::v10Quality();
        config.execution.slippageModel = c.model;
        EXPECT_EQ(backtestCostsText(config), c.costs);
    }
    const auto texts = [](int stored) {
        QStringList shown;
        // Each pair holds the text and the basis points it stands for. Checking them against
        // slippageChoiceText keeps the list in step with the function that names a single value.
        for (const auto& [text, bps] : slippageChoices(stored)) {
            EXPECT_EQ(text, slippageChoiceText(bps));
            shown << text;
        }
        return shown;
    };
    // The starting configuration's 3 bps is always a choice, and so is any
    // stored slippage.
    EXPECT_EQ(texts(3), (QStringList{"None", "3 bps", "5 bps", "10 bps", "20 bps"}));
    EXPECT_EQ(texts(0), (QStringList{"None", "3 bps", "5 bps", "10 bps", "20 bps"}));
    // The stored value is added when the list lacks it, so a configuration with 50 bps can still
    // be shown as chosen. 0 and 3 are in the list already and must not appear twice.
    EXPECT_EQ(texts(50), (QStringList{"None", "3 bps", "5 bps", "10 bps", "20 bps", "50 bps"}));
}

TEST_F(PriceActionTexts, ALookbackOutsideItsRangeSaysTheRange) {
    struct Case {
        std::int64_t typed;
        const char* notice;
    };
    // The range includes both ends, so 1 and 10 give no notice. The function takes the number as
    // typed, before it is clamped, and the noun follows the clamped number: 0 became 1 day, 20
    // became 10 days.
    for (const Case c : {Case{5, ""}, Case{1, ""}, Case{10, ""}, Case{20, "Lookback is 1 to 10 days: 20 became 10 days."},
                         Case{0, "Lookback is 1 to 10 days: 0 became 1 day."},
                         Case{-3, "Lookback is 1 to 10 days: -3 became 1 day."},
                         Case{1500, "Lookback is 1 to 10 days: 1,500 became 10 days."}}) {
        EXPECT_EQ(lookbackNoticeText(c.typed), c.notice) << c.typed;
    }
}

TEST_F(PriceActionTexts, AnEmptyRunSaysWhyAndNamesTheSettingThatDecides) {
    BacktestKit::BacktestRun run;
    run.symbol = "SPY";
    run.timeframe = SignalKit::Timeframe::m1;
    run.config = SignalKit::StrategyConfig::v10Quality();
    struct Case {
        BacktestSignalCounts counts;
        std::int64_t withoutRoom;
        int days;
        StrategySelection selection;
        const char* reason;
    };
    // The causes are tried in order: no bars, no signals, none confirmed, and then a breakdown of
    // the confirmed ones. In the last case 4 were confirmed, 2 ran against the trend, 1 came on
    // the last bar and none lacked room, so 4 - 2 - 1 - 0 leaves 1 that could not be sized. In the
    // case before it, the 8 without room account for all 8 and no further line follows.
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 0, 5, StrategySelection::breakoutAcceptance,
         "No trades: no bars of SPY came for the last 5 days. Check the symbol, or run again with another Lookback."},
        {{1950, 0, 0, 0, 0}, 0, 1, StrategySelection::breakoutAcceptance,
         "No trades: no signal came in 1 day of 1m bars of SPY. The Breakout Acceptance settings on the Config tab "
         "decide which signals are confirmed; a longer Lookback gives more bars."},
        {{1950, 4, 0, 0, 0}, 0, 5, StrategySelection::both,
         "No trades: none of the 4 signals in 5 days of 1m bars of SPY was confirmed. The Breakout Acceptance and Mean "
         "Reversion settings on the Config tab decide which signals are confirmed; a longer Lookback gives more bars."},
        {{1950, 0, 8, 0, 0}, 8, 5, StrategySelection::breakoutAcceptance,
         "No trades from 8 confirmed signals in 5 days of 1m bars:\n8 signals opened no trade: their first target "
         "(Target 1 RR 0.80, under Risk) was too close to pay the slippage of the entry and the exit (Slippage 3 bps, "
         "under Execution), or their stop was already crossed at the fill. A lower Slippage or a higher Target 1 RR "
         "gives them room."},
        {{1950, 2, 4, 2, 1}, 0, 3, StrategySelection::meanReversion,
         "No trades from 4 confirmed signals in 3 days of 1m bars:\n2 signals ran against the trend, and the regime "
         "routing holds such signals back.\n1 signal came on the last bar, with no bar left to enter on.\n1 signal "
         "could not be sized: the entry and the stop were at the same price."},
    };
    for (const auto& c : cases) {
        run.signalsWithoutRoom = c.withoutRoom;
        // The number of days is passed in beside the run, and the selection decides which engines'
        // settings the text names; with both, it names the two together.
        EXPECT_EQ(emptyRunReasonText(run, c.counts, c.days, c.selection), c.reason);
    }
    // A run with trades needs no reason.
    run.trades.emplace_back();
    EXPECT_EQ(emptyRunReasonText(run, cases[3].counts, 5, StrategySelection::both), "");
}

// Sessions are New York trading days, whatever the computer's zone (the tests
// run in Kolkata, 9 h 30 min or 10 h 30 min ahead).
TEST_F(PriceActionTexts, OnlyASignalOfTheLiveSessionIsTheLiveSignal) {
    using namespace SignalKit;
    // Takes a wall-clock time in New York and lets the calendar turn it into an instant, so the
    // cases below need no UTC offsets.
    const auto at = [](year_month_day day, std::chrono::hours h, std::chrono::minutes m) {
        return LiveSimStudioKit::MarketCalendar().dateAt(day, static_cast<int>(h.count()), static_cast<int>(m.count()));
    };
    const year_month_day monday = 2026y / December / 28, tuesday = 2026y / December / 29;
    struct Case {
        Clock::Instant signal;
        Clock::Instant now;
        bool live;
        const char* what;
    };
    // A session stays the live one until the next trading day begins, which is already the case in
    // its pre-market at 4:00. Closed days do not end it: a signal from Thursday 24 December is
    // still live on Christmas Day and on Saturday, and is past by 9:00 on Monday.
    const Case cases[] = {
        {at(monday, 10h, 0min), at(monday, 15h, 0min), true, "later the same session (already Tuesday in Kolkata)"},
        {at(monday, 15h, 12min), at(monday, 22h, 0min), true, "the same evening"},
        {at(monday, 15h, 12min), at(tuesday, 9h, 45min), false, "the next session"},
        {at(monday, 15h, 12min), at(tuesday, 4h, 0min), false, "the next day's pre-market"},
        {at(2026y / December / 24, 12h, 0min), at(2026y / December / 25, 11h, 0min), true, "on Christmas Day, closed"},
        {at(2026y / December / 24, 12h, 0min), at(2026y / December / 26, 11h, 0min), true, "on the Saturday after"},
        {at(2026y / December / 24, 12h, 0min), at(monday, 9h, 0min), false, "on the Monday after"},
        {at(2026y / December / 23, 16h, 30min), at(2026y / December / 24, 8h, 0min), false, "after-hours, then a new day"},
    };
    for (const auto& c : cases) {
        TradeSignal signal;
        signal.timestamp = c.signal;
        signal.state = SignalState::confirmed;
        EXPECT_EQ(isOfLiveSession(signal, c.now), c.live) << c.what;
        // liveSignal applies the same rule as a filter: it gives the signal back while its session
        // is live and nothing afterwards. No signal at all also gives nothing.
        EXPECT_EQ(liveSignal(signal, c.now).has_value(), c.live) << c.what;
    }
    EXPECT_FALSE(liveSignal(std::nullopt, at(monday, 10h, 0min)));

    auto past = signalAt(at(monday, 15h, 12min), TradeSide::long_, StrategyType::breakoutAcceptance,
                         SignalState::confirmed, 0.7, 496.75);
    EXPECT_EQ(noLiveSignalText(std::nullopt), "No confirmed signal yet. Refresh live data to look for one.");
    // Two different texts: with no signal the user is told to refresh, with a past one the text
    // names it and its day, so an old signal is not taken for today's.
    EXPECT_EQ(noLiveSignalText(past), "No signal yet today.\nEarlier session: Confirmed breakout · PDH at 496.75 · Dec 28");
}

TEST(PriceActionEquityCurve, OnePointPerExitTimeAfterTheStart) {
    EXPECT_TRUE(buildEquityPoints(std::nullopt).empty());
    BacktestKit::BacktestRun run;
    run.startDate = winter;
    run.startingEquity = 1000;
    // A run without trades gives no points at all, not even the starting one, so there is no line
    // to draw.
    EXPECT_TRUE(buildEquityPoints(run).empty());

    // Quantity 10 keeps the sums easy to follow: every point of price is worth 10 in equity.
    const auto trade = [](SignalKit::TradeSide side, double entry, double exit, sys_seconds at) {
        BacktestKit::BacktestTrade t;
        t.side = side;
        t.entryPrice = entry;
        t.exitPrice = exit;
        t.quantity = 10;
        t.exitTime = at;
        return t;
    };
    // A short exiting below its entry gains; two exits at one moment make one point.
    run.trades = {trade(SignalKit::TradeSide::short_, 100, 98, winter + 5min),
                  trade(SignalKit::TradeSide::long_, 50, 49, winter + 9min),
                  trade(SignalKit::TradeSide::long_, 50, 53, winter + 9min)};
    const auto points = buildEquityPoints(run);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].date, winter);
    EXPECT_EQ(points[0].value, 1000);
    // The short gains (100 - 98) × 10 = 20, so 1000 becomes 1020.
    EXPECT_EQ(points[1].value, 1020);
    EXPECT_EQ(points[2].date, winter + 9min);
    // At the shared moment the two longs bring (49 - 50) × 10 = -10 and (53 - 50) × 10 = 30,
    // together 1040. The value of 1010 in between has no point of its own.
    EXPECT_EQ(points[2].value, 1040);
}

TEST(PriceActionOptionsView, ThePagesFollowTheSignalAndTheRecommendationRun) {
    // Five minutes after the summer instant, so a signal stamped with that instant belongs to the
    // live session. The services hold the clock by address; it is declared before the model and so
    // outlives it.
    Clock::ManualClock clock(summer + 5min);
    PriceActionViewModel::Services services;
    services.clock = &clock;
    PriceActionViewModel model(std::move(services));
    PriceActionOptionsView view(&model, nullptr);
    view.show();
    EXPECT_EQ(view.pageName(), "noSignal");
    EXPECT_FALSE(view.findChild<QWidget*>("priceActionDiagnosticsBox")->isVisible());

    // A signal of an earlier session is past: nothing is recommended for it.
    SignalKit::TradeSignal signal;
    signal.symbol = "SPY";
    signal.state = SignalKit::SignalState::confirmed;
    // The signal is confirmed and differs from the later one in its day alone, so the page staying
    // on "noSignal" can only come from the session rule.
    signal.timestamp = summer - std::chrono::hours(24);
    // Puts a snapshot and signals into the model directly, without a broker request, so the test
    // controls exactly what the view reacts to.
    model.applyEvaluation(SignalKit::MarketStateSnapshot{}, {signal});
    EXPECT_EQ(view.pageName(), "noSignal");
    EXPECT_FALSE(model.liveSessionSignal());

    signal.timestamp = summer;
    model.applyEvaluation(SignalKit::MarketStateSnapshot{}, {signal});
    EXPECT_EQ(view.pageName(), "noRecommendation");
    // This is the button of the empty page. There is no broker behind the model, so the run ends
    // without a recommendation: the page stays the same, but the diagnostics appear, with the
    // model's text, and the regular fetch button is usable again.
    view.findChild<QPushButton*>("priceActionFetchOptionsEmpty")->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !model.isOptionsLoading(); }));
    EXPECT_EQ(view.pageName(), "noRecommendation");
    EXPECT_TRUE(view.findChild<QWidget*>("priceActionDiagnosticsBox")->isVisible());
    EXPECT_EQ(view.findChild<QLabel*>("priceActionOptionsDiagnostics")->text(), model.optionsDiagnostics());
    EXPECT_TRUE(view.findChild<QPushButton*>("priceActionFetchOptions")->isEnabled());
}

TEST(PriceActionBacktestView, TheLookbackIsBoundedAndAFailedRunShowsTheEmptyState) {
    PriceActionViewModel model;
    PriceActionBacktestView view(&model);
    view.show();
    EXPECT_EQ(view.pageName(), "empty");
    auto* days = view.findChild<QSpinBox*>("priceActionBacktestDays");
    days->setValue(10);
    EXPECT_EQ(model.backtestDays(), 10);
    EXPECT_EQ(days->text(), "10 days");
    // The spin box cuts 11 down to its maximum of 10, so the model keeps 10. The next step goes
    // the other way: the model turns 0 into 1 and the field has to follow.
    days->setValue(11);
    EXPECT_EQ(model.backtestDays(), 10);
    model.setBacktestDays(0);
    EXPECT_EQ(days->value(), 1);
    EXPECT_EQ(days->text(), "1 day");
    days->setValue(2);
    EXPECT_EQ(days->text(), "2 days");
    days->setValue(1);
    EXPECT_EQ(days->text(), "1 day");

    // A number typed outside the range is clamped, and the notice beside the
    // field says the range; a number inside it settles the notice.
    auto* notice = view.findChild<QLabel*>("priceActionLookbackNotice");
    // Enters a number as a user would. Selecting the old text first makes the keys replace it
    // instead of adding to it, and Return commits the value.
    const auto type = [&](const char* text) {
        days->setFocus();
        days->selectAll();
        QTest::keyClicks(days, QString::fromLatin1(text));
        QTest::keyClick(days, Qt::Key_Return);
    };
    type("20");
    EXPECT_EQ(model.backtestDays(), 10);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), lookbackNoticeText(20));
    // 7 is within the range, so it must be taken as typed and must also hide the notice left by
    // 20. Typing 0 afterwards brings the notice back with its other text.
    type("7");
    EXPECT_EQ(model.backtestDays(), 7);
    EXPECT_FALSE(notice->isVisible());
    type("0");
    EXPECT_EQ(model.backtestDays(), 1);
    EXPECT_EQ(notice->text(), lookbackNoticeText(0));
    EXPECT_TRUE(notice->isVisible());

    view.findChild<QPushButton*>("priceActionRunBacktest")->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !model.isBacktesting(); }));
    // With no services the run has to fail. There is no earlier run to keep, so the page remains
    // the empty one while the error is set.
    EXPECT_TRUE(model.errorMessage().has_value());
    EXPECT_EQ(view.pageName(), "empty");
}

TEST(PriceActionFeatureView, TheLiveTabsTilesFollowTheLatestSnapshotAndSignal) {
    // The signal's own session is live.
    Clock::ManualClock clock(summer + 5min);
    PriceActionViewModel::Services services;
    services.clock = &clock;
    PriceActionViewModel model(std::move(services));
    PriceActionFeatureView view(&model);
    view.resize(1240, 780);
    view.show();
    // Looks the boards up afresh on each call. An update may replace the board, so no pointer to
    // it or to a tile is kept from before.
    const auto boards = [&] { return view.findChildren<QWidget*>("priceActionTiles"); };
    ASSERT_EQ(boards().size(), 1);
    // Checked before the signal arrives, so that finding "Short" later proves the tile has
    // changed.
    EXPECT_FALSE(boards().front()->findChild<QWidget*>("priceActionSignalTile")->accessibleName().contains("Short"));

    SignalKit::MarketStateSnapshot snapshot;
    snapshot.symbol = "SPY";
    auto signal = signalAt(summer, SignalKit::TradeSide::short_, SignalKit::StrategyType::breakoutAcceptance,
                           SignalKit::SignalState::confirmed, 0.7, 512);
    model.applyEvaluation(snapshot, {signal});
    // Exactly one board must be there before front() is read; with an old one still present, the
    // tile could be taken from the wrong board.
    ASSERT_TRUE(Testing::waitUntil([&] { return boards().size() == 1; }));
    auto* tile = boards().front()->findChild<QWidget*>("priceActionSignalTile");
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->accessibleName().contains("Short")) << tile->accessibleName().toStdString();
}

// The live card over a clock: the latest signal while its session is live,
// the placeholder naming it as past once the next session has begun.
TEST(PriceActionFeatureView, ASignalOfAnEarlierSessionIsNotTheLiveCard) {
    const LiveSimStudioKit::MarketCalendar calendar;
    const auto signalTime = calendar.dateAt(2026y / December / 28, 15, 12);
    struct Case {
        Clock::Instant now;
        bool live;
    };
    // The signal is of 15:12 on Monday 28 December. At 15:32 the same day it is live; at 9:45 on
    // Tuesday the next session has begun.
    for (const Case c : {Case{signalTime + 20min, true}, Case{calendar.dateAt(2026y / December / 29, 9, 45), false}}) {
        Clock::ManualClock clock(c.now);
        PriceActionViewModel::Services services;
        services.clock = &clock;
        PriceActionViewModel model(std::move(services));
        auto signal = signalAt(signalTime, SignalKit::TradeSide::long_, SignalKit::StrategyType::breakoutAcceptance,
                               SignalKit::SignalState::confirmed, 0.7, 496.75);
        // The evaluation is applied before the view exists, so the view must read the model's
        // state when it is built and cannot rely on a change notification.
        model.applyEvaluation(SignalKit::MarketStateSnapshot{}, {signal});
        PriceActionFeatureView view(&model);
        view.resize(1240, 780);
        view.show();
        auto* tile = view.findChild<QWidget*>("priceActionSignalTile");
        ASSERT_NE(tile, nullptr);
        auto* detail = tile->findChild<PeloxPatternKit::WidgetLabel*>("scoreDetail");
        ASSERT_NE(detail, nullptr);
        if (c.live) {
            // Just the beginning is compared, since the detail may go on after the signal's own
            // text. The placeholder in the other branch is compared whole.
            EXPECT_TRUE(detail->text().startsWith(signalDetailText(signal))) << detail->text().toStdString();
            EXPECT_TRUE(tile->accessibleName().contains("Long")) << tile->accessibleName().toStdString();
        } else {
            EXPECT_EQ(detail->text(), noLiveSignalText(signal));
            EXPECT_FALSE(tile->accessibleName().contains("Long")) << tile->accessibleName().toStdString();
        }
        // The Signals tab still lists it.
        EXPECT_EQ(view.findChildren<PriceActionSignalRow*>().size(), 1);
    }
}

} // namespace

namespace {

// The Live tab's tiles and the Options tab's liquidity tile show every figure
// whole on boards as wide as the main window gives them at 1240 and 1280
// points, with volumes in their compact form from thousands to billions.
TEST_F(PriceActionTexts, TheVolumeAndLiquidityTilesShowTheirFiguresWhole) {
    // Prices with two decimals and three digits before the point, so the figures have a realistic
    // width. The volumes vary in the loops below and are set there.
    SignalKit::MarketStateSnapshot snapshot;
    snapshot.symbol = "SPY";
    snapshot.timestamp = summer;
    snapshot.sessionState = SignalKit::SessionState::regular;
    snapshot.vwap = 532.68;
    snapshot.atr14 = 0.39;
    snapshot.pdh = 534.34;
    snapshot.pdl = 530.57;
    snapshot.orh = 534.31;
    snapshot.orl = 532.41;
    const auto figuresWhole = [](PeloxPatternKit::WidgetBoard& board, int width, const std::string& what) {
        // The board gets the height it asks for at this width. It then has to be shown and the
        // pending events processed, or the labels would not yet have their final sizes and
        // visibility when they are measured.
        board.resize(width, board.heightForWidth(width));
        board.show();
        QApplication::processEvents();
        for (auto* label : board.findChildren<PeloxPatternKit::WidgetLabel*>()) {
            // The figures, which stand on one line in the display role.
            if (!label->isVisible() || label->role() != PeloxDesignSystem::DesignTypographyRole::display) {
                continue;
            }
            // Takes the lines as the label breaks them at its present width. A shortened text ends
            // in the ellipsis character U+2026, and finding that means a figure did not fit.
            const QString shown = label->linesFor(label->width()).lines.join(QLatin1Char(' '));
            EXPECT_FALSE(shown.contains(QChar(0x2026)))
                << what << " at " << width << ": " << label->text().toStdString() << " shows " << shown.toStdString();
        }
    };
    // Steps of 4 from 940 to 1060 give 31 widths, so a width at which the layout changes its
    // columns is less likely to slip through than with a few chosen sizes.
    for (int width = 940; width <= 1060; width += 4) {
        // Between them these volumes reach thousands, millions and billions, and 999,960 is the
        // one that rounds up into the next unit. The average is set 1.3 times higher, so it takes
        // a different figure from the current volume.
        for (const double volume : {8'234.0, 66'900.0, 999'960.0, 8'234'567.0, 82'345'678.0, 8'234'567'890.0}) {
            snapshot.volumeNow = volume;
            snapshot.volumeAvg = volume * 1.3;
            PeloxPatternKit::WidgetBoard live;
            for (auto* tile : snapshotTiles(snapshot, std::nullopt, summer + 1min)) {
                live.addWidget(tile);
            }
            // Without a signal the tile shows its placeholder, which still shares the board with
            // the snapshot tiles and so affects the room they get.
            live.addWidget(signalTile(std::nullopt, summer + 1min, PeloxPatternKit::WidgetBrick::medium));
            figuresWhole(live, width, compactVolumeText(volume).toStdString());
        }
        // These are ready-made compact texts, because the summary widget is given strings and
        // formats nothing here. The longest, 999.9K, stands beside two other figures in one tile,
        // the tightest case for the width.
        for (const char* volume : {"8.2K", "10.6K", "999.9K", "8.2M"}) {
            PeloxPatternKit::WidgetBoard pick;
            pick.addWidget(new PeloxPatternKit::SummaryWidget({{"Bid", "$0.84"}}, std::nullopt, std::nullopt,
                                                              std::nullopt, PeloxPatternKit::WidgetBrick::medium),
                           PeloxPatternKit::WidgetBrick::medium);
            pick.addWidget(new PeloxPatternKit::SummaryWidget(
                               {{"Spread", "12.5%"}, {"Volume", volume}, {"Open interest", "142.8K"}}, std::nullopt,
                               std::nullopt, QStringLiteral("Tight spread · Delta -0.52"),
                               PeloxPatternKit::WidgetBrick::regular),
                           PeloxPatternKit::WidgetBrick::regular);
            figuresWhole(pick, width, volume);
        }
    }
}

} // namespace
