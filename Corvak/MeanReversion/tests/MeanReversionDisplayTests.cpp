// What the mean-reversion panels show, computed without widgets, in US English:
// the gauge and its zone strip, the indicator cards, the signal card figures,
// the settings summary, the back-test card's steps, the option rows, the
// symbol search and the zone-order rule of the index editor.
#include "Corvak/MeanReversion/BacktestConfigCard.h"
#include "Corvak/MeanReversion/MRIBandsChart.h"
#include "Corvak/MeanReversion/MRIConfigEditor.h"
#include "Corvak/MeanReversion/MeanReversionDisplay.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace Corvak;
using namespace Corvak::MeanReversionDisplay;
using Trend = MeanReversionCore::DashboardStat::Trend;

// The default locale is process-wide, and several helpers tested here, such as equityAxisText and
// yearsLabel, take no locale argument, so the fixture pins US English before a test body runs.
// TearDown sets the C locale rather than whatever stood before, so a later test in the same
// process that needs another locale has to set it itself.
class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(english); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    // Passed explicitly to the helpers that take a locale. GoogleTest builds a new fixture for
    // each test, and this member is initialised before SetUp uses it.
    const QLocale english{QLocale::English, QLocale::UnitedStates};
};

// Builds a reading by hand around a mean of 100, so a deviation of -3 gives a close of 97.
// Deviation, multiple and zone are stored as given and nothing derives one from another: the
// caller keeps them consistent, or leaves them inconsistent on purpose to show which one a helper
// reads. The multiple is passed as an unsigned distance; the side comes from the deviation's sign
// or the zone.
MRIResult reading(double deviation, double atrMultiple, Zone zone, double rsi = 50,
                  std::optional<double> tsi = std::nullopt) {
    MRIResult result;
    result.close = 100 + deviation;
    result.mean = 100;
    result.deviation = deviation;
    result.atrMultiple = atrMultiple;
    result.zone = zone;
    result.rsi = rsi;
    // An absent TSI is not the same as a TSI of 0: without a result the indicator cards leave the
    // TSI card out, and the signal's basis adds "(none yet)" after the 0.0.
    if (tsi) {
        // The optional needs a value before its number can be written; the result's other fields
        // keep their defaults.
        result.tsi = MeanReversionCore::TSI::TSIResult{};
        result.tsi->tsi = *tsi;
    }
    return result;
}

// The score is the multiple times 25, signed by the deviation and limited to -100 and 100. A
// multiple of 2.5 below the mean gives -62.5, 4 just reaches the end, and 7.3 would give 182.5 but
// stays at 100. The last case scores -0.025, whose label must be "0.0" and not "-0.0".
TEST_F(DisplayTest, GaugeScoresTwentyFivePointsPerATRSignedBySideAndPinnedAtTheEnds) {
    struct Case {
        double deviation;
        double atrMultiple;
        double score;
        QString label;
    };
    const Case cases[] = {
        {0, 0, 0, "0.0"},           {-5, 2.5, -62.5, "-62.5"},  {5, 2.5, 62.5, "62.5"},
        {9, 4, 100, "100.0"},       {-9, 4, -100, "-100.0"},    {12, 7.3, 100, "100.0"},
        {-12, 7.3, -100, "-100.0"}, {-0.01, 0.001, -0.025, "0.0"},
    };
    for (const auto& c : cases) {
        // The zone stays greenUpper even for a multiple of 7.3, so these scores can come only from
        // the deviation and the multiple.
        const auto mri = reading(c.deviation, c.atrMultiple, Zone::greenUpper);
        EXPECT_DOUBLE_EQ(gaugeValue(mri), c.score) << c.deviation << " " << c.atrMultiple;
        EXPECT_EQ(numberText(gaugeValue(mri), 1, english), c.label) << c.deviation << " " << c.atrMultiple;
    }
}

// Six zones map onto five segments because the two green zones share one. markedSegment gives an
// index into zoneSegments(), so the two must agree on the order checked at the end: Red Lower is 0
// and Green is 2.
TEST_F(DisplayTest, EachZoneMarksTheStripSegmentItsNameContains) {
    struct Case {
        Zone zone;
        QString segment;
    };
    const Case cases[] = {
        {Zone::greenUpper, "Green"},         {Zone::greenLower, "Green"},   {Zone::yellowUpper, "Yellow Upper"},
        {Zone::yellowLower, "Yellow Lower"}, {Zone::redUpper, "Red Upper"}, {Zone::redLower, "Red Lower"},
    };
    for (const auto& c : cases) {
        const auto marked = markedSegment(c.zone);
        // An assertion rather than an expectation, because the next line dereferences the index.
        ASSERT_TRUE(marked.has_value()) << zoneDisplayName(c.zone).toStdString();
        EXPECT_EQ(zoneSegments()[*marked].name, c.segment);
    }
    QStringList order;
    for (const auto& segment : zoneSegments()) {
        order << segment.name;
    }
    EXPECT_EQ(order, (QStringList{"Red Lower", "Yellow Lower", "Green", "Yellow Upper", "Red Upper"}));
}

// A signal's colour and arrow follow its side and not its strength: the three buys look alike
// apart from their text. A zone's colour follows its distance from the mean instead, so redLower
// is an error colour although Strong Buy, a success colour, is graded in that zone.
TEST_F(DisplayTest, SignalsAndZonesShowTheirTextSymbolAndColour) {
    struct Case {
        Signal signal;
        QString text;
        std::string symbol;
        ColorRole color;
    };
    const Case cases[] = {
        {Signal::strongBuy, "Strong Buy", "arrow.up.right", ColorRole::success},
        {Signal::buy, "Buy", "arrow.up.right", ColorRole::success},
        {Signal::weakBuy, "Weak Buy", "arrow.up.right", ColorRole::success},
        {Signal::neutral, "Neutral", "minus", ColorRole::secondaryText},
        {Signal::weakSell, "Weak Sell", "arrow.down.right", ColorRole::error},
        {Signal::sell, "Sell", "arrow.down.right", ColorRole::error},
        {Signal::strongSell, "Strong Sell", "arrow.down.right", ColorRole::error},
    };
    for (const auto& c : cases) {
        const auto look = signalLook(c.signal);
        EXPECT_EQ(look.text, c.text);
        EXPECT_EQ(look.symbol, c.symbol) << c.text.toStdString();
        EXPECT_EQ(look.color, c.color) << c.text.toStdString();
    }
    // One zone from each band is checked, taken from both sides of the mean.
    EXPECT_EQ(zoneColor(Zone::greenLower), ColorRole::success);
    EXPECT_EQ(zoneColor(Zone::yellowUpper), ColorRole::warning);
    EXPECT_EQ(zoneColor(Zone::redLower), ColorRole::error);
}

TEST_F(DisplayTest, IndicatorCardsFindTheirZoneWithSharedBoundsInTheEarlierZone) {
    struct Case {
        QString card;
        MRIResult mri;
        QString value;
        QString zone;
        std::optional<ColorRole> tint;
        double fill;
        QString accessible;
    };
    // The fill is the value's place in the card's range, kept within 0 and 1. RSI 30 of 100 gives
    // 0.3. The multiple is signed first and runs from -4 to 4, so -1.5 gives (-1.5 + 4) / 8 =
    // 0.3125 and 3 gives 7 / 8 = 0.875, while 4.3 lies past the end and gives 1.
    const Case cases[] = {
        {"RSI", reading(0, 0, Zone::greenUpper, 30), "30.0", "Oversold", ColorRole::success, 0.3, "30.0, Oversold"},
        {"RSI", reading(0, 0, Zone::greenUpper, 30.1), "30.1", "Neutral", ColorRole::secondaryText, 0.301, "30.1, Neutral"},
        {"RSI", reading(0, 0, Zone::greenUpper, 70), "70.0", "Neutral", ColorRole::secondaryText, 0.7, "70.0, Neutral"},
        {"TSI", reading(0, 0, Zone::greenUpper, 50, -50), "-50.0", "Oversold", ColorRole::success, 0, "-50.0, Oversold"},
        {"TSI", reading(0, 0, Zone::greenUpper, 50, 60), "60.0", "—", std::nullopt, 1, "60.0, no zone"},
        {"ATR Multiple", reading(-3, 1.5, Zone::yellowLower), "-1.50", "Low", ColorRole::warning, 0.3125, "-1.50, Low"},
        {"ATR Multiple", reading(3, 1.5, Zone::greenUpper), "1.50", "Normal", ColorRole::success, 0.6875, "1.50, Normal"},
        {"ATR Multiple", reading(6, 3, Zone::yellowUpper), "3.00", "High", ColorRole::warning, 0.875, "3.00, High"},
        {"ATR Multiple", reading(8.6, 4.3, Zone::redUpper), "4.30", "—", std::nullopt, 1, "4.30, no zone"},
    };
    for (const auto& c : cases) {
        const auto cards = indicatorCards(c.mri);
        // Found by title and not by position, since the position of the ATR Multiple card depends
        // on whether there is a TSI card.
        const auto card = std::find_if(cards.begin(), cards.end(), [&](const auto& each) { return each.title == c.card; });
        ASSERT_NE(card, cards.end()) << c.card.toStdString();
        const auto label = (c.card + " " + c.value).toStdString();
        EXPECT_EQ(card->valueText(english), c.value) << label;
        EXPECT_EQ(card->zoneText(), c.zone) << label;
        const auto active = card->activeZone();
        // Turning a missing zone into an empty optional lets one comparison catch a wrong colour,
        // a missing zone and an unexpected one.
        EXPECT_EQ(active ? std::optional(active->color) : std::nullopt, c.tint) << label;
        // The fill is a quotient of doubles, so a value such as 0.301 need not come out bit for
        // bit.
        EXPECT_NEAR(card->fill(), c.fill, 1e-9) << label;
        EXPECT_EQ(card->accessibleValue(english), c.accessible) << label;
    }
}

// The TSI card goes between the other two rather than at the end, so an index into the list means
// a different card once TSI is available.
TEST_F(DisplayTest, TheTSICardShowsOnlyWithATSIResult) {
    const auto titles = [](const MRIResult& mri) {
        QStringList list;
        for (const auto& card : indicatorCards(mri)) {
            list << card.title;
        }
        return list;
    };
    EXPECT_EQ(titles(reading(0, 0, Zone::greenUpper)), (QStringList{"RSI", "ATR Multiple"}));
    EXPECT_EQ(titles(reading(0, 0, Zone::greenUpper, 50, 10)), (QStringList{"RSI", "TSI", "ATR Multiple"}));
}

TEST_F(DisplayTest, TheSignalCardShowsPriceAndMeanInDollarsWithTheMultipleAndRSI) {
    // Close and mean are replaced by prices over a thousand to show the grouping; 1234.5 - 1239
    // still equals the deviation of -4.5. The pill shows the multiple without a sign, 2.3456
    // becoming 2.35, although the price is below its mean.
    auto mri = reading(-4.5, 2.3456, Zone::yellowLower, 28.6);
    mri.close = 1234.5;
    mri.mean = 1239;
    QStringList shown;
    for (const auto& pill : signalCardPills(mri, english)) {
        shown << pill.title + "=" + pill.value;
    }
    EXPECT_EQ(shown, (QStringList{"Price=$1,234.50", "Mean=$1,239.00", "ATR×=2.35", "RSI=28.6"}));
}

// The same figure reads the same on every panel of the tab and in an option's
// reason: the signal card's pills, the indicator cards and the reason round
// the multiple and RSI alike, in the user's locale.
TEST_F(DisplayTest, AReadingsFiguresReadOneWayOnEveryPanel) {
    // German writes a decimal comma, so a panel that formatted a figure without the given locale
    // would differ from the others here even if it rounded alike.
    const QLocale german{QLocale::German, QLocale::Germany};
    // Two digits for the multiple and one for RSI matter in these figures: 1.8049 must read 1.80
    // and 28.44 must read 28.4 everywhere. Every reading carries a TSI, which the card loop below
    // needs when it dereferences the result.
    const MRIResult readings[] = {
        reading(2.68, 1.34, Zone::greenUpper, 61.8, 12.04),
        reading(-3.6, 1.8049, Zone::yellowLower, 28.44, -31.26),
        reading(7.6, 3.8, Zone::redUpper, 74.95, 25.06),
    };
    for (const auto& locale : {english, german}) {
        for (const auto& mri : readings) {
            QString pillMultiple, pillRsi;
            for (const auto& pill : signalCardPills(mri, locale)) {
                if (pill.title == "ATR×")
                    pillMultiple = pill.value;
                if (pill.title == "RSI")
                    pillRsi = pill.value;
            }
            const auto label = (locale.name() + " " + pillMultiple).toStdString();
            for (const auto& card : indicatorCards(mri)) {
                QString shown = card.valueText(locale);
                if (card.title == "ATR Multiple") {
                    // The card signs the multiple and the pill does not: for the second reading
                    // they show -1.80 and 1.80. The sign is removed with the locale's own symbol
                    // so that only the digits are compared.
                    shown.remove(locale.negativeSign());
                    EXPECT_EQ(shown, pillMultiple) << label;
                } else if (card.title == "RSI") {
                    EXPECT_EQ(shown, pillRsi) << label;
                } else {
                    // The remaining card is the TSI one. It has no pill to compare with, so its
                    // text is checked against the shared formatter.
                    EXPECT_EQ(shown, oscillatorText(mri.tsi->tsi, locale)) << label;
                }
            }
            const QString reason = optionReasonText(mri, locale);
            // The opening bracket is part of the search so that the figure must start there; a
            // longer number ending in the same digits would not pass.
            EXPECT_TRUE(reason.contains("(" + pillMultiple + " ATR")) << reason.toStdString();
            // The reason is required to name RSI only outside 30 to 70. The first reading's 61.8
            // is left unchecked, while 28.44 and 74.95 must appear exactly as on the pill.
            if (mri.rsi > 70 || mri.rsi < 30) {
                EXPECT_TRUE(reason.contains("RSI") && reason.contains("(" + pillRsi + ")")) << reason.toStdString();
            }
            EXPECT_TRUE(zoneBasisText(mri, MRIConfiguration{}, locale).contains(pillMultiple + " ATR")) << label;
        }
    }
}

// The signal's basis names the grade the index gives the reading and says
// which figures gave it: the zone alone in the green band, RSI or TSI in the
// yellow band, RSI and TSI in the red one.
TEST_F(DisplayTest, TheSignalsBasisNamesTheGradeOfItsZoneAndWhatConfirmedIt) {
    struct Case {
        MRIResult mri;
        const char* text;
    };
    // Green ignores both figures, which is why RSI 82 with TSI 40 is still a Weak Sell. Yellow
    // moves up from weak when either figure passes its limit, and red needs both for a strong
    // grade. A grade that falls short names the limits it missed and both figures. RSI prints with
    // one digit, so 72.04 reads 72.0, and a missing TSI reads 0.0.
    const Case cases[] = {
        {reading(2.68, 1.34, Zone::greenUpper, 82, 40),
         "Weak Sell: near the mean on its upper side, whatever RSI and TSI read."},
        {reading(-1, 0.5, Zone::greenLower, 20, -40),
         "Weak Buy: near the mean on its lower side, whatever RSI and TSI read."},
        {reading(4, 2, Zone::yellowUpper, 72.04, 10), "Sell: RSI 72.0 is over 70."},
        {reading(4, 2, Zone::yellowUpper, 72.04, 30), "Sell: RSI 72.0 is over 70 and TSI 30.0 is over 25."},
        {reading(4, 2, Zone::yellowUpper, 61.8),
         "Weak Sell: a Sell needs RSI over 70 or TSI over 25; RSI reads 61.8, TSI 0.0 (none yet)."},
        {reading(-4, 2, Zone::yellowLower, 45, -26), "Buy: TSI -26.0 is under -25."},
        {reading(-4, 2, Zone::yellowLower, 45, -10),
         "Weak Buy: a Buy needs RSI under 30 or TSI under -25; RSI reads 45.0, TSI -10.0."},
        {reading(8, 4, Zone::redUpper, 75, 30), "Strong Sell: RSI 75.0 is over 70 and TSI 30.0 is over 25."},
        {reading(8, 4, Zone::redUpper, 75),
         "Sell: a Strong Sell needs RSI over 70 and TSI over 25; RSI reads 75.0, TSI 0.0 (none yet)."},
        {reading(-8, 4, Zone::redLower, 29, -30), "Strong Buy: RSI 29.0 is under 30 and TSI -30.0 is under -25."},
        {reading(-8, 4, Zone::redLower, 29, -10),
         "Buy: a Strong Buy needs RSI under 30 and TSI under -25; RSI reads 29.0, TSI -10.0."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(signalBasisText(c.mri, english), QString::fromUtf8(c.text));
    }
    // Every zone with every mix of RSI and TSI: the basis opens with the
    // signal the index grades that reading with.
    const Zone zones[] = {Zone::greenUpper, Zone::greenLower, Zone::yellowUpper,
                          Zone::yellowLower, Zone::redUpper,   Zone::redLower};
    // The values put RSI under 30, between the limits and over 70, and TSI beyond -25, between the
    // limits, beyond 25 and absent: 6 zones x 3 x 4 = 72 readings.
    for (const Zone zone : zones) {
        for (const double rsi : {20.0, 50.0, 80.0}) {
            for (const std::optional<double> tsi : {std::optional<double>(), std::optional(-30.0),
                                                     std::optional(0.0), std::optional(30.0)}) {
                // Deviation and multiple stay at 1 even for the lower and red zones, so the text
                // and the index must both take side and band from the zone to agree.
                const auto mri = reading(1, 1, zone, rsi, tsi);
                const auto graded = signalLook(MeanReversionCore::MeanReversionIndex::signal(mri)).text;
                EXPECT_TRUE(signalBasisText(mri, english).startsWith(graded + ":"))
                    << signalBasisText(mri, english).toStdString();
            }
        }
    }
}

// The band's bounds come from the configuration, not from the reading. Red is described as beyond
// the yellow bound, 2.50 here, and redZoneATR has no part in these texts. A distance of zero has
// its own wording with no figure and no side.
TEST_F(DisplayTest, TheZonesBasisGivesTheDistanceAndTheBandsBounds) {
    MRIConfiguration config;
    config.greenZoneATR = 1.5;
    config.yellowZoneATR = 2.5;
    const std::pair<MRIResult, const char*> cases[] = {
        {reading(0, 0, Zone::greenUpper), "Price at its mean, inside the green band (up to 1.50 ATR)."},
        {reading(2.68, 1.34, Zone::greenUpper), "Price 1.34 ATR above its mean, inside the green band (up to 1.50 ATR)."},
        {reading(-4, 2, Zone::yellowLower), "Price 2.00 ATR below its mean, in the yellow band (1.50 to 2.50 ATR)."},
        {reading(8, 4, Zone::redUpper), "Price 4.00 ATR above its mean, in the red band (beyond 2.50 ATR)."},
    };
    for (const auto& [mri, text] : cases) {
        EXPECT_EQ(zoneBasisText(mri, config, english), QString::fromUtf8(text));
    }
}

TEST_F(DisplayTest, TheSettingsSheetSummarisesPeriodsAndRiskWithOneFractionDigit) {
    struct Case {
        double risk;
        QString text;
    };
    // riskPerTrade is a fraction of one, so 0.02 is shown as 2.0% and 0.005 as 0.5%.
    for (const auto& c : {Case{0.02, "2.0%"}, Case{0.1, "10.0%"}, Case{0.005, "0.5%"}}) {
        auto backtest = MeanReversionCore::BacktestConfiguration::defaultPreset();
        backtest.riskPerTrade = c.risk;
        const auto sections = settingsSummary(MRIConfiguration::defaultPreset(), backtest, english);
        // Stops the test before the indexing below if a section is missing.
        ASSERT_EQ(sections.size(), 2u);
        EXPECT_EQ(sections[0].title, "MRI Configuration");
        EXPECT_EQ(sections[0].rows[0].label + "=" + sections[0].rows[0].value, "Mean Period=20");
        EXPECT_EQ(sections[0].rows[1].label + "=" + sections[0].rows[1].value, "ATR Period=14");
        EXPECT_EQ(sections[1].title, "Backtest Configuration");
        EXPECT_EQ(sections[1].rows[0].label + "=" + sections[1].rows[0].value, "Risk per Trade=" + c.text);
    }
}

// A step adds steps times step to the value and then keeps the result between lower and upper.
// From 0.5 one step of 0.5 down would reach 0, but with a lower bound of 0.5 it stays at 0.5; from
// 0.0005 one step of 0.0001 up gives 0.0006.
TEST_F(DisplayTest, BacktestCardStepsStayOnTheirGridAndInsideTheirRange) {
    struct Case {
        double value;
        int steps;
        double step;
        double lower;
        double upper;
        double expected;
    };
    const Case cases[] = {
        {0, -1, 0.5, 0, 5, 0},        // take profit cannot go below "Mean"
        {0, 1, 0.5, 0, 5, 0.5},       {5, 1, 0.5, 0.5, 5, 5},     {0.5, -1, 0.5, 0.5, 5, 0.5},
        {0.0005, 1, 0.0001, 0, 0.002, 0.0006}, {0.05, 1, 0.005, 0.005, 0.05, 0.05},
        {0.3, 1, 0.1, 0, 1, 0.4},
    };
    for (const auto& c : cases) {
        // The tolerance absorbs floating-point error in sums such as 0.3 + 0.1, yet it is far
        // smaller than the finest step of 0.0001, so a neighbouring grid value cannot pass.
        EXPECT_NEAR(stepped(c.value, c.steps, c.step, c.lower, c.upper), c.expected, 1e-12) << c.value << " " << c.steps;
    }
    // A take profit of 0 means the mean itself, so the label shows the word instead of "0.0 ATR".
    EXPECT_EQ(takeProfitLabel(0, english), "Take Profit: Mean");
    EXPECT_EQ(takeProfitLabel(0.5, english), "Take Profit: 0.5 ATR");
    EXPECT_EQ(stopLossLabel(2, english), "Stop Loss: 2.0 ATR");
    EXPECT_EQ(maxHoldingLabel(10), "Max Holding: 10 days");
    EXPECT_EQ(maxHoldingLabel(1), "Max Holding: 1 day");
    EXPECT_EQ(yearsLabel(25), "Years of Data: 25");
    // percentText takes a fraction and a digit count: 0.0005 is 0.05 percent.
    EXPECT_EQ(percentText(0.0005, 2, english), "0.05%");
    EXPECT_EQ(numberText(0.5, 1, english), "0.5");
}

TEST_F(DisplayTest, BacktestChartAxesCarryTheirUnit) {
    struct Case {
        double value;
        double deepest; // the deepest drawdown the chart shows, in percent
        QString equity;
        QString drawdown;
    };
    const Case cases[] = {
        {105000, 105000, "$105,000", "105,000%"},
        {0, 0, "$0", "0%"},
        {-5, -12.4, "-$5", "-5%"},
        {-12.4, -12.4, "-$12", "-12%"},
        {-2.5, -4, {}, "-2.5%"},
        // A 0.40 % drawdown's steps stay apart instead of all reading "-0%".
        {-0.1, -0.4, {}, "-0.10%"},
        {-0.4, -0.4, {}, "-0.40%"},
        {-0.025, -0.05, {}, "-0.025%"},
    };
    for (const auto& c : cases) {
        // A case with no equity text checks the drawdown axis alone.
        if (!c.equity.isEmpty()) {
            EXPECT_EQ(equityAxisText(c.value), c.equity) << c.value;
        }
        EXPECT_EQ(drawdownAxisText(c.value, c.deepest, english), c.drawdown) << c.value;
    }
}

// The bounds are written out here and not read from the controls, so a change to a control's range
// has to be repeated in this test to keep it meaningful.
TEST_F(DisplayTest, EveryPresetValueLiesInsideItsControlsRange) {
    for (const auto preset : {BacktestPreset::defaultPreset, BacktestPreset::conservative, BacktestPreset::aggressive}) {
        const auto c = presetConfiguration(preset);
        EXPECT_TRUE(c.riskPerTrade >= 0.005 && c.riskPerTrade <= 0.05);
        EXPECT_TRUE(c.commission >= 0 && c.commission <= 0.005);
        EXPECT_TRUE(c.slippage >= 0 && c.slippage <= 0.002);
        EXPECT_TRUE(c.stopLossATR >= 0.5 && c.stopLossATR <= 5);
        EXPECT_TRUE(c.takeProfitATR >= 0 && c.takeProfitATR <= 5);
        EXPECT_TRUE(c.maxHoldingDays >= 1 && c.maxHoldingDays <= 60);
        EXPECT_TRUE(c.minSignalStrength >= 0 && c.minSignalStrength <= 1);
    }
    // presetConfiguration is overloaded on the preset's type: the loop above gets back-test
    // settings and this one gets index settings.
    for (const auto preset : {MRIPreset::defaultPreset, MRIPreset::sensitive, MRIPreset::conservative}) {
        const auto c = presetConfiguration(preset);
        EXPECT_TRUE(c.meanPeriod >= 5 && c.meanPeriod <= 200);
        EXPECT_TRUE(c.atrPeriod >= 5 && c.atrPeriod <= 50);
        EXPECT_TRUE(c.greenZoneATR >= 0.5 && c.greenZoneATR <= 3);
        EXPECT_TRUE(c.yellowZoneATR >= 1 && c.yellowZoneATR <= 4);
        EXPECT_TRUE(c.redZoneATR >= 2 && c.redZoneATR <= 6);
        EXPECT_TRUE(c.tsiSignalPeriod >= 3 && c.tsiSignalPeriod <= 20);
        // And every preset keeps its zones in order, so applying one is never refused.
        EXPECT_TRUE(c.greenZoneATR < c.yellowZoneATR && c.yellowZoneATR < c.redZoneATR);
    }
}

// The order is strict, so a green boundary equal to yellow's 2.5 is refused just like 3.0. Yellow
// has two neighbours and the message names the one it would meet: 1.5 meets green and 3.6 passes
// red's 3.5. Red is checked against yellow alone.
TEST_F(DisplayTest, ZoneBoundariesThatWouldCrossAreRefusedWithAMessage) {
    const auto base = MRIConfiguration::defaultPreset(); // 1.5, 2.5, 3.5
    struct Case {
        ZoneBoundary boundary;
        double value;
        bool accepted;
        QString message;
    };
    const Case cases[] = {
        {ZoneBoundary::green, 2.4, true, ""},
        {ZoneBoundary::green, 2.5, false, "The green boundary must stay below the yellow one (2.5 ATR)."},
        {ZoneBoundary::green, 3.0, false, "The green boundary must stay below the yellow one (2.5 ATR)."},
        {ZoneBoundary::yellow, 1.5, false, "The yellow boundary must stay above the green one (1.5 ATR)."},
        {ZoneBoundary::yellow, 3.6, false, "The yellow boundary must stay below the red one (3.5 ATR)."},
        {ZoneBoundary::yellow, 3.4, true, ""},
        {ZoneBoundary::red, 2.5, false, "The red boundary must stay above the yellow one (2.5 ATR)."},
        {ZoneBoundary::red, 6.0, true, ""},
    };
    for (const auto& c : cases) {
        // The edit carries either a new configuration or a message, and base itself is left as it
        // was, so each case starts from the same boundaries.
        const auto edit = moveZoneBoundary(base, c.boundary, c.value, english);
        EXPECT_EQ(edit.config.has_value(), c.accepted) << c.value;
        EXPECT_EQ(edit.problem, c.message) << c.value;
        if (edit.config) {
            // Comparing the whole configuration, with just the moved boundary changed, also
            // catches an edit that shifts another field.
            auto expected = base;
            (c.boundary == ZoneBoundary::green    ? expected.greenZoneATR
             : c.boundary == ZoneBoundary::yellow ? expected.yellowZoneATR
                                                  : expected.redZoneATR) = c.value;
            EXPECT_EQ(*edit.config, expected);
        }
    }
}

TEST_F(DisplayTest, OptionRowsShowScoreMidAndContractFigures) {
    MeanReversionCore::OptionRecommendation recommendation;
    // A standard option symbol: the underlying padded to six characters, the expiry as 250620, C
    // for a call and the strike in thousandths, 00540000 being 540.
    recommendation.symbol = "SPY   250620C00540000";
    recommendation.strikePrice = 540;
    recommendation.daysToExpiration = 7;
    recommendation.delta = 0.4512;
    recommendation.bidPrice = 1.20;
    recommendation.askPrice = 1.30;
    recommendation.score = 87.6;
    recommendation.reading = reading(-3.6, 1.8049, Zone::yellowLower, 28.44, -31.26);
    // The row does not show this stored text. It builds the reason from the reading, so 1.8049
    // reads 1.80 instead of the 1.8 written here.
    recommendation.reason = "Oversold (1.8 ATR below mean) | RSI oversold (28) | TSI oversold (-31) | Delta 0.45";
    auto texts = optionRowTexts(recommendation, english);
    EXPECT_EQ(texts.symbol, "SPY $540 Call \u00B7 Jun 20, 2025");
    EXPECT_EQ(texts.score, "Score 88");
    // The delta stands once, in the figures; the reason names the reading as the Live tab does.
    EXPECT_EQ(texts.reason, "Oversold (1.80 ATR below mean) | RSI oversold (28.4) | TSI oversold (-31.3)");
    EXPECT_EQ(texts.details, (QStringList{"Strike: $540", "DTE: 7", "Δ: 0.45", "Mid: $1.25"}));
    // The stored reason still says oversold, yet the row must follow the new reading. With RSI at
    // 55 and no TSI, the distance is the one part left.
    recommendation.reading = reading(0.5, 0.25, Zone::greenUpper, 55);
    EXPECT_EQ(optionRowTexts(recommendation, english).reason, "Near the mean (0.25 ATR above)");
    recommendation.score = 1234.4;
    EXPECT_EQ(optionRowTexts(recommendation, english).score, "Score 1,234");
}

// The side of the signal picks the word: a buy of any strength speaks of calls and a sell of puts.
// The failure text is passed in for every reason, but it must appear only when the chain failed.
TEST_F(DisplayTest, AnEmptyLoadSaysWhyThereIsNoRecommendation) {
    using Reason = MeanReversionCore::NoRecommendationReason;
    using Signal = MeanReversionCore::MeanReversionIndex::Signal;
    const QLocale german(QLocale::German, QLocale::Germany);
    // The locale is held by reference; the fixture's member and the local German locale both
    // outlive the loop.
    const struct {
        Reason reason;
        Signal signal;
        const QLocale& locale;
        QString text;
    } cases[] = {
        {Reason::noReading, Signal::neutral, english,
         "No recommendations: SPY has no index reading yet. They follow its signal once its daily history has loaded."},
        {Reason::neutralSignal, Signal::neutral, english,
         "No recommendations: the signal of SPY is neutral, so neither calls nor puts are suggested."},
        {Reason::chainFailed, Signal::buy, english,
         "No recommendations: the option chain of SPY could not be loaded: Server error: 502"},
        {Reason::noneQualify, Signal::strongBuy, english,
         "No recommendations: no call of SPY has 7 to 45 days to expiry and a delta from 0.30 to 0.50."},
        {Reason::noneQualify, Signal::weakSell, german,
         "No recommendations: no put of SPY has 7 to 45 days to expiry and a delta from 0,30 to 0,50."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(noRecommendationsText(c.reason, c.signal, "SPY", "Server error: 502", c.locale), c.text);
    }
}

// The search trims the text, ignores case and matches inside the ticker, keeping the popular
// list's order. An exact popular ticker offers no free entry, which would repeat the row, while
// "a" is offered as A beside its seven matches. Refused text still yields an entry, trimmed and
// upper-cased, so that the sheet has a message to show.
TEST_F(DisplayTest, TheSymbolSearchFiltersPopularTickersAndChecksFreeEntries) {
    struct Case {
        QString typed;
        QStringList popular;
        std::optional<QString> free;
        bool refused;
    };
    const QStringList all = popularSymbols();
    const Case cases[] = {
        {"", all, std::nullopt, false},
        {"spy", {"SPY"}, std::nullopt, false},
        {"a", {"DIA", "AAPL", "NVDA", "TSLA", "AMZN", "META", "AMD"}, "A", false},
        {"xyz", {}, "XYZ", false},
        {"  brk.b ", {}, "BRK.B", false},
        {" spy ", {"SPY"}, std::nullopt, false},
        {"../quotes", {}, "../QUOTES", true},
        {"spy?x=1", {}, "SPY?X=1", true},
        {"brk b", {}, "BRK B", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filteredSymbols(c.typed), c.popular) << c.typed.toStdString();
        const auto entry = freeEntry(c.typed);
        EXPECT_EQ(entry ? std::optional(entry->symbol) : std::nullopt, c.free) << c.typed.toStdString();
        // Without an entry there is nothing to refuse, so the refused column counts only where one
        // is offered.
        if (entry) {
            EXPECT_EQ(!entry->problem.isEmpty(), c.refused) << c.typed.toStdString();
        }
    }
    // The view tests choose rows by number from the unfiltered list and rely on SPY being row 0.
    EXPECT_EQ(all.size(), 16);
    EXPECT_EQ(all.front(), "SPY");
    EXPECT_EQ(all.back(), "COIN");
}

// The spoken value adds the trend as a word, since a screen reader does not convey the colour. A
// count of zero takes the plural.
TEST_F(DisplayTest, StatCardsAndCountsReadAsTheySay) {
    MeanReversionCore::DashboardStat stat;
    stat.title = "CAGR";
    stat.value = "12.34%";
    stat.trend = Trend::positive;
    EXPECT_EQ(statAccessibleValue(stat), "12.34%, good");
    EXPECT_EQ(trendLook(Trend::neutral).word, "fair");
    EXPECT_EQ(trendLook(Trend::negative).color, ColorRole::error);
    EXPECT_EQ(zoneCountText(6), "6 zones");
    EXPECT_EQ(exitReasonCountText(0), "0 reasons");
    EXPECT_EQ(monthCountText(0), "0 months of data");

    std::vector<MeanReversionCore::MetricRow> rows(4);
    rows[0].category = "Returns";
    rows[1].category = "Returns";
    rows[2].category = "Risk";
    rows[3].category = "Returns";
    std::vector<bool> starts;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A row starts a category when it is the first one or differs from the row just before it;
        // earlier rows further up are not consulted.
        starts.push_back(startsCategory(rows, i));
    }
    // A category that comes back after another gets a second header.
    EXPECT_EQ(starts, (std::vector<bool>{true, false, true, true}));
}

TEST_F(DisplayTest, TheBandsChartKeepsEveryReadingInOrderWithItsBands) {
    std::vector<MRIResult> history;
    for (int i = 0; i < 3; ++i) {
        // With a mean of 100, an ATR of 2 and the default boundaries of 1.5, 2.5 and 3.5, the
        // bands are 100 + 1.5 x 2 = 103, 100 - 2.5 x 2 = 95 and 100 + 3.5 x 2 = 107. They stay
        // level because only the close changes from day to day.
        auto mri = MRIResult::make(Clock::fromEpochMilliseconds(1'700'000'000'000 + i * 86'400'000LL), 100 + i, 100, 2,
                                   Zone::greenUpper, MRIConfiguration::defaultPreset(), 50, std::nullopt);
        history.push_back(mri);
    }
    const auto columns = bandsColumns(history);
    // Keys are in seconds while the clock takes milliseconds, so one day apart is 86,400. The
    // numbers are whole and small enough for a double to hold exactly, so plain equality works.
    EXPECT_EQ(columns.keys, (std::vector<double>{1'700'000'000, 1'700'086'400, 1'700'172'800}));
    EXPECT_EQ(columns.close, (std::vector<double>{100, 101, 102}));
    EXPECT_EQ(columns.greenUpper, (std::vector<double>{103, 103, 103}));
    EXPECT_EQ(columns.yellowLower, (std::vector<double>{95, 95, 95}));
    EXPECT_EQ(columns.redUpper, (std::vector<double>{107, 107, 107}));
}

TEST_F(DisplayTest, AsOfReadsNewYorkTimeAndADailyBarAsItsDay) {
    // 13 June 2025 16:00:05 UTC is noon in New York; 28 December 2026 05:00
    // UTC is New York midnight, the stamp of that day's daily bar.
    const auto noon = Clock::fromEpochMilliseconds(1'749'830'405'000);
    const auto dailyBar = Clock::fromEpochMilliseconds(1'798'434'000'000);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The two instants lie on either side of the clock change: New York is four hours behind UTC
    // in June and five in December. A fixed offset of four hours would put the daily bar at 01:00
    // and show a time. A stamp at exactly midnight is shown as a date alone.
    const struct {
        Clock::Instant at;
        QLocale locale;
        QString shown;
    } cases[] = {
        {noon, english, QStringLiteral("Jun 13, 12:00 PM ET")},
        {noon, german, QStringLiteral("13. Juni, 12:00 ET")},
        {dailyBar, english, QStringLiteral("Dec 28")},
        {dailyBar, german, QStringLiteral("28. Dez.")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(asOfText(c.at, c.locale), c.shown) << c.locale.name().toStdString();
}

} // namespace
