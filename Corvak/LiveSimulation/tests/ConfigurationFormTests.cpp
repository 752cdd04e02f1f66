// The configuration form against the studio's state holder: the ticker
// field's refusals, the quick ranges on a manual clock, slider values saved
// once they settle, the range pickers in market time, the preset picker and
// what each mode shows.
#include "Corvak/LiveSimulation/LiveSimConfigurationForm.h"
#include "Corvak/LiveSimulation/MarketToneLabel.h"
#include "LiveSimulationTestSupport.h"

#include "testing/DefaultLocale.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QTimeZone>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Corvak::LiveSimConfigurationForm;
using Corvak::LiveSimulationStudioViewModel;
using Corvak::MarketToneLabel;
using LiveSimulationTesting::newYork;
using LiveSimulationTesting::StudioHarness;

template <typename T>
T* child(QWidget& parent, const char* name) {
    auto* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void enterTicker(LiveSimConfigurationForm& form, const QString& text) {
    auto* field = child<QLineEdit>(form, "tickerEntry");
    field->setText(text);
    QTest::keyClick(field, Qt::Key_Return);
}

TEST(ConfigurationFormTest, TheTickerFieldRefusesWhatIsNoTickerAndSaysWhy) {
    StudioHarness harness;
    auto studio = harness.studio();
    LiveSimConfigurationForm form(studio.get());
    auto* error = child<MarketToneLabel>(form, "tickerError");
    const auto before = studio->selectedSymbol();

    const std::pair<QString, QString> refusals[] = {
        {QStringLiteral("SPY; DROP"), QStringLiteral("A ticker uses only letters, digits, \".\", \"-\" and \"/\".")},
        {QStringLiteral("ABCDEFGHIJK"), QStringLiteral("A ticker has at most 10 characters.")},
    };
    for (const auto& [text, reason] : refusals) {
        enterTicker(form, text);
        EXPECT_FALSE(error->isHidden()) << text.toStdString();
        EXPECT_EQ(error->text(), reason);
        EXPECT_EQ(studio->selectedSymbol(), before);
        // The text stays for the user to mend.
        EXPECT_EQ(child<QLineEdit>(form, "tickerEntry")->text(), text);
    }

    // Blank entry changes nothing and keeps its spaces.
    enterTicker(form, QStringLiteral("   "));
    EXPECT_EQ(studio->selectedSymbol(), before);
    EXPECT_EQ(child<QLineEdit>(form, "tickerEntry")->text(), QStringLiteral("   "));

    enterTicker(form, QStringLiteral(" iwm "));
    EXPECT_EQ(studio->selectedSymbol(), "IWM");
    EXPECT_TRUE(error->isHidden());
    EXPECT_TRUE(child<QLineEdit>(form, "tickerEntry")->text().isEmpty());
    auto* picker = child<QComboBox>(form, "symbolPicker");
    EXPECT_EQ(picker->itemText(0), QStringLiteral("IWM"));
    EXPECT_EQ(picker->itemText(1), QStringLiteral("SPY"));
    EXPECT_EQ(picker->currentText(), QStringLiteral("IWM"));
}

TEST(ConfigurationFormTest, QuickRangesReadTheStudiosClock) {
    // Monday 10 March 2025, noon in New York.
    StudioHarness harness;
    auto studio = harness.studio();
    studio->setMode(LiveSimKit::LiveSimMode::historical);
    LiveSimConfigurationForm form(studio.get());
    const auto range = [&] { return std::pair(studio->historicalStartDate(), studio->historicalEndDate()); };

    child<QPushButton>(form, "todayButton")->click();
    EXPECT_EQ(range(), std::pair(newYork(3, 10, 9, 30), newYork(3, 10, 12, 0)));
    EXPECT_EQ(child<QLabel>(form, "tradingDayCount")->text(), QStringLiteral("1 trading day"));

    child<QPushButton>(form, "yesterdayButton")->click();
    EXPECT_EQ(range(), std::pair(newYork(3, 7, 9, 30), newYork(3, 7, 16, 0)));

    child<QPushButton>(form, "lastWeekButton")->click();
    EXPECT_EQ(range(), std::pair(newYork(3, 3, 9, 30), newYork(3, 10, 12, 0)));
    EXPECT_EQ(child<QLabel>(form, "tradingDayCount")->text(), QStringLiteral("6 trading days"));

    // "Reset Historical" takes the latest session, up to now.
    child<QPushButton>(form, "resetHistorical")->click();
    EXPECT_EQ(range(), std::pair(newYork(3, 10, 9, 30), newYork(3, 10, 12, 0)));

    // A weekend range only warns.
    studio->setHistoricalStartDate(newYork(3, 8, 10, 0));
    studio->setHistoricalEndDate(newYork(3, 9, 15, 0));
    EXPECT_FALSE(child<MarketToneLabel>(form, "noTradingDays")->isHidden());
    EXPECT_TRUE(child<QLabel>(form, "tradingDayCount")->isHidden());
}

TEST(ConfigurationFormTest, TheRangePickersShowAndTakeMarketTimeInAnyZone) {
    const Testing::DefaultLocale english;
    StudioHarness harness;
    auto studio = harness.studio();
    studio->setMode(LiveSimKit::LiveSimMode::historical);
    LiveSimConfigurationForm form(studio.get());
    child<QPushButton>(form, "yesterdayButton")->click();
    auto* start = child<QDateTimeEdit>(form, "startPicker");
    auto* end = child<QDateTimeEdit>(form, "endPicker");
    // The single-process pass runs in Asia/Kolkata: the open still reads 9:30.
    EXPECT_EQ(start->text(), QStringLiteral("Mar 7, 2025, 9:30 AM ET"));
    EXPECT_EQ(end->text(), QStringLiteral("Mar 7, 2025, 4:00 PM ET"));

    start->setDateTime(QDateTime(QDate(2025, 3, 6), QTime(10, 15), QTimeZone::utc()));
    EXPECT_EQ(studio->historicalStartDate(), newYork(3, 6, 10, 15));
}

TEST(ConfigurationFormTest, TodayBeforeTheOpenSaysTheSessionHasNotStarted) {
    StudioHarness harness(newYork(3, 10, 8, 0));
    auto studio = harness.studio();
    studio->setMode(LiveSimKit::LiveSimMode::historical);
    LiveSimConfigurationForm form(studio.get());
    const auto start = studio->historicalStartDate();
    const auto end = studio->historicalEndDate();

    child<QPushButton>(form, "todayButton")->click();
    auto* notice = child<MarketToneLabel>(form, "rangeNotice");
    EXPECT_FALSE(notice->isHidden());
    EXPECT_EQ(notice->text(), QStringLiteral("Today's session has not started yet."));
    EXPECT_EQ(studio->historicalStartDate(), start);
    EXPECT_EQ(studio->historicalEndDate(), end);

    // Before the open "Yesterday" is Friday's session, and the note goes.
    child<QPushButton>(form, "yesterdayButton")->click();
    EXPECT_TRUE(notice->isHidden());
    EXPECT_EQ(studio->historicalStartDate(), newYork(3, 7, 9, 30));
}

TEST(ConfigurationFormTest, SliderValuesAreSavedOnceTheySettle) {
    const Testing::DefaultLocale english;
    StudioHarness harness;
    auto studio = harness.studio();
    LiveSimConfigurationForm form(studio.get());
    form.setSettleDelay(50);
    QSignalSpy changes(studio.get(), &LiveSimulationStudioViewModel::inputsChanged);
    const QString key = QString::fromLatin1(Corvak::StudioPreferencesStore::defaultsKey);
    const auto saved = [&] { return harness.settings->value(key).toByteArray(); };
    const auto before = saved();
    ASSERT_FALSE(before.contains("140000"));

    auto* capital = child<QSlider>(form, "capitalSlider");
    auto* label = child<QLabel>(form, "capitalLabel");
    for (const int step : {12, 13, 14}) {
        capital->setValue(step);
    }
    // While the value moves the label follows, but nothing reaches the studio or its saved preferences.
    EXPECT_EQ(label->text(), QStringLiteral("Capital $140,000"));
    EXPECT_NE(studio->startingCapital(), 140000);
    EXPECT_EQ(saved(), before);

    EXPECT_TRUE(Testing::waitUntil([&] { return studio->startingCapital() == 140000; }));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(saved().contains("140000"));

    // Starting a run takes a value that has not settled yet.
    child<QSlider>(form, "riskSlider")->setValue(25);
    child<QPushButton>(form, "startButton")->click();
    EXPECT_DOUBLE_EQ(studio->riskPerTrade(), 2.5);
    studio->stop();
}

TEST(ConfigurationFormTest, PresetsReadInDisplayOrderAndAChoiceReplacesTheSelection) {
    StudioHarness harness;
    auto studio = harness.studio();
    const auto& presets = studio->availablePresets();
    ASSERT_GE(presets.size(), 5u);
    ASSERT_EQ(presets[3].name, "Conservative");
    ASSERT_EQ(presets[4].name, "Balanced");
    studio->setSelectedPresetIDs({presets[4].id, presets[3].id});
    LiveSimConfigurationForm form(studio.get());
    auto* picker = child<QComboBox>(form, "presetPicker");
    auto* description = child<QLabel>(form, "presetDescription");
    EXPECT_EQ(picker->currentText(), QStringLiteral("Conservative"));
    EXPECT_EQ(description->text(), QStringLiteral("Strict signals, lower risk, fewer trades."));

    emit picker->activated(4);
    EXPECT_EQ(studio->selectedPresetIDs(), std::vector<SignalKit::Uuid>{presets[4].id});
    EXPECT_EQ(description->text(), QStringLiteral("Middle ground between confirmation and trade frequency."));
}

TEST(ConfigurationFormTest, SectionsFollowTheModeAndTheRun) {
    StudioHarness harness;
    auto studio = harness.studio();
    LiveSimConfigurationForm form(studio.get());
    const auto shown = [&](const char* name) { return !child<QWidget>(form, name)->isHidden(); };

    studio->setMode(LiveSimKit::LiveSimMode::forward);
    EXPECT_FALSE(shown("dateRangeSection"));
    EXPECT_FALSE(shown("recordedSection"));
    EXPECT_FALSE(shown("speedSlider") && child<QWidget>(form, "speedSlider")->isVisibleTo(&form));
    EXPECT_FALSE(shown("importSection"));
    EXPECT_FALSE(shown("runInstant"));

    studio->setMode(LiveSimKit::LiveSimMode::recorded);
    EXPECT_TRUE(shown("recordedSection"));
    EXPECT_FALSE(shown("dateRangeSection"));

    studio->setMode(LiveSimKit::LiveSimMode::historical);
    for (const char* name : {"dateRangeSection", "runInstant", "resetHistorical", "importSection", "exportSection"}) {
        EXPECT_TRUE(shown(name)) << name;
    }
    EXPECT_TRUE(child<QWidget>(form, "speedSlider")->isVisibleTo(&form));
    EXPECT_FALSE(child<QWidget>(form, "pauseButton")->isEnabled());
    EXPECT_EQ(child<QPushButton>(form, "startButton")->text(), QStringLiteral("Start"));
    EXPECT_EQ(child<QPushButton>(form, "exportCSV")->text(), QStringLiteral("Export Trades (CSV)"));
    EXPECT_EQ(child<QPushButton>(form, "exportJSON")->text(), QStringLiteral("Export Trades (JSON)"));
}

} // namespace
