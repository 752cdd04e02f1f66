// The config tab's capture section over a capture manager against the fake
// broker and a real capture database: the switch, the restart with the
// edited policy, and the export's files beside the database.
#include "Corvak/MeanReversion/MeanReversionControls.h"
#include "Corvak/OptionsPicker/OptionsCaptureManager.h"
#include "Corvak/OptionsPicker/OptionsCaptureSection.h"
#include "Corvak/OptionsPicker/tests/OptionsPickerTestSupport.h"

#include "options-data/CaptureSessionStore.h"
#include "options-data/MarketDataExporter.h"
#include "options-data/OptionSymbolParser.h"
#include "options-data/OptionsQuoteStore.h"
#include "options-data/UnderlyingQuoteStore.h"
#include "testing/TemporaryFolder.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

using namespace OptionsPickerTest;
using Corvak::OptionsCaptureManager;
using Corvak::OptionsCaptureSection;
using State = OptionsCaptureManager::State;

class OptionsCaptureSectionTest : public CaptureManagerTest {};

TEST_F(OptionsCaptureSectionTest, TheSwitchFollowsTheManagerAndARestartUsesTheEditedPolicy) {
    OptionsCaptureSection section(QStringLiteral("spy"), manager.get());
    auto* toggle = section.findChild<QCheckBox*>(QStringLiteral("captureSwitch"));
    auto* restart = section.findChild<QPushButton*>(QStringLiteral("captureRestart"));
    ASSERT_TRUE(toggle && restart);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(restart->isHidden());

    // Switching on starts with the section's symbol and default policy; the
    // switch turns on when the manager reports "running".
    toggle->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return manager->state() == State::running(); }));
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_FALSE(restart->isHidden());
    EXPECT_EQ(manager->captureSymbol(), "SPY");
    EXPECT_EQ(manager->capturePolicy().maxStrikesPerExpiryPerRight, 12);
    EXPECT_EQ(manager->capturePolicy().dteMax, 21);
    EXPECT_EQ(manager->capturePolicy().deltaMin, 0.45);

    // The edited policy reaches the running capture only through a restart,
    // which ends the earlier session and opens a new one with it.
    section.findChild<Corvak::StepperRow*>(QStringLiteral("captureStrikes"))
        ->findChild<QToolButton*>(QStringLiteral("stepDown"))
        ->click();
    section.findChild<QCheckBox*>(QStringLiteral("captureUseDelta"))->click();
    EXPECT_EQ(manager->capturePolicy().maxStrikesPerExpiryPerRight, 12) << "a running capture keeps its policy";
    restart->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return sessions().size() == 2u; }));
    ASSERT_TRUE(Testing::waitUntil([&] { return manager->state() == State::running(); }));
    EXPECT_EQ(manager->capturePolicy().maxStrikesPerExpiryPerRight, 11);
    EXPECT_FALSE(manager->capturePolicy().deltaMin);
    const auto recorded = sessions();
    EXPECT_EQ(std::count_if(recorded.begin(), recorded.end(), [](const auto& s) { return !s.endedTs; }), 1);

    toggle->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return manager->state() == State::idle(); }));
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(restart->isHidden());
}

TEST_F(OptionsCaptureSectionTest, TheExportWritesTheSymbolsQuotesIntoADatedFolderBesideTheDatabase) {
    const auto at = Clock::toEpochMilliseconds(clock.now());
    OptionsDataKit::UnderlyingQuoteStore underlying(manager->database());
    const std::vector<OptionsDataKit::UnderlyingQuote> rows = {{"SPY", at, 500.0, 499.9, 500.1, 1000.0},
                                                               {"QQQ", at, 400.0, {}, {}, {}}};
    ASSERT_TRUE(underlying.upsert(rows));
    OptionsDataKit::OptionsQuoteStore options(manager->database());
    OptionsDataKit::OptionQuote quote;
    quote.key = *OptionsDataKit::OptionSymbolParser::parse(nearCall);
    quote.ts = at;
    quote.bid = 1.2;
    quote.ask = 1.3;
    ASSERT_TRUE(options.upsert(quote));

    OptionsCaptureSection section(QStringLiteral("spy"), manager.get());
    auto* exportButton = section.findChild<QPushButton*>(QStringLiteral("captureExport"));
    ASSERT_TRUE(exportButton && exportButton->isEnabled());
    QSignalSpy finished(&section, &OptionsCaptureSection::exportFinished);
    exportButton->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_FALSE(section.isExporting());
    EXPECT_TRUE(exportButton->isEnabled());

    const QString stamp =
        QDateTime::fromMSecsSinceEpoch(at).toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString target = folder.filePath(QStringLiteral("exports/supabase-") + stamp);
    EXPECT_EQ(section.exportStatus(), QStringLiteral("Exported 1 underlying + 1 option rows to %1.").arg(target));
    EXPECT_EQ(section.findChild<QLabel*>(QStringLiteral("captureExportStatus"))->text(), section.exportStatus());
    QFile csv(target + QStringLiteral("/underlying_quotes.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const auto text = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("SPY")));
    EXPECT_FALSE(text.contains(QStringLiteral("QQQ"))) << "the export holds the section's symbol only";
    for (const auto* name : {"underlying_quotes.jsonl", "option_quotes.csv", "option_quotes.jsonl"})
        EXPECT_TRUE(QFile::exists(target + QLatin1Char('/') + QLatin1String(name))) << name;

    // A second export in the same second replaces the first one as a whole,
    // with the rows stored meanwhile.
    ASSERT_TRUE(underlying.upsert(OptionsDataKit::UnderlyingQuote{"SPY", at + 500, 500.5, {}, {}, {}}));
    finished.clear();
    exportButton->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(section.exportStatus(), QStringLiteral("Exported 2 underlying + 1 option rows to %1.").arg(target));
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("exports"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("supabase-") + stamp})
        << "no working folder is left behind";
}

TEST_F(OptionsCaptureSectionTest, AFailedExportSaysWhyAndLeavesNoFolder) {
    // A file where the exports folder belongs: the export cannot be written.
    QFile blocker(folder.filePath(QStringLiteral("exports")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    OptionsCaptureSection section(QString(), manager.get());
    QSignalSpy finished(&section, &OptionsCaptureSection::exportFinished);
    section.findChild<QPushButton*>(QStringLiteral("captureExport"))->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_TRUE(section.exportStatus().startsWith(QStringLiteral("Export failed: "))) << section.exportStatus().toStdString();
    EXPECT_FALSE(section.isExporting());
    EXPECT_TRUE(section.findChild<QPushButton*>(QStringLiteral("captureExport"))->isEnabled());
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("exports"))).isFile());
}

TEST_F(OptionsCaptureSectionTest, WithoutACaptureManagerNothingCanBeStartedOrExported) {
    OptionsCaptureSection section(QStringLiteral("SPY"), nullptr);
    EXPECT_EQ(OptionsCaptureSection::statusLabel(State::idle()).text, "Idle");
    EXPECT_FALSE(section.findChild<QCheckBox*>(QStringLiteral("captureSwitch"))->isEnabled());
    EXPECT_FALSE(section.findChild<QPushButton*>(QStringLiteral("captureExport"))->isEnabled());
    EXPECT_TRUE(section.findChild<QPushButton*>(QStringLiteral("captureRestart"))->isHidden());
}

} // namespace
