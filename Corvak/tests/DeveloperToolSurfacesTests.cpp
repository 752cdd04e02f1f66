// The developer tool pages' wiring: the reply check's buttons and results,
// the indicator page over the mean-reversion client and the fake broker's
// synthetic market, and This Computer's Copy.
#include "Corvak/Shell/DeveloperToolSurfaces.h"
#include "Corvak/Shell/DeveloperToolTexts.h"

#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "MeanReversionCore/testing/FakeTokenProvider.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "testing/FakeSchwab/FakeSchwab.h"
#include "testing/FakeSchwab/SyntheticMarket.h"
#include "testing/WaitUntil.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace Corvak {
namespace {

template <typename T = QWidget>
T* find(const QWidget* root, const char* name) {
    auto* widget = root->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

TEST(DeveloperToolSurfacesTest, TheReplyPageChecksTheSampleAndReportsBadJson) {
    std::unique_ptr<QWidget> page(makeDecodeReplyPage(nullptr));
    auto* editor = find<QPlainTextEdit>(page.get(), "decodeReplyEditor");
    auto* records = find<QTableWidget>(page.get(), "decodeReplyRecords");
    auto* summary = find<QLabel>(page.get(), "decodeReplySummary");
    auto* check = find<QPushButton>(page.get(), "decodeReplyCheck");
    auto* lines = find<QPlainTextEdit>(page.get(), "decodeReplyLines");
    ASSERT_TRUE(editor && records && summary && check && lines);

    find<QPushButton>(page.get(), "decodeReplyLoadSample")->click();
    EXPECT_EQ(editor->toPlainText().toUtf8(), DeveloperTools::sampleOrdersReply());
    check->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return records->rowCount() == 4; }));
    EXPECT_EQ(records->item(0, 2)->text(), "Passes");
    EXPECT_EQ(records->item(3, 2)->text(), "Fails");
    EXPECT_TRUE(records->item(3, 3)->text().contains("BUY_TO_HOLD"));
    EXPECT_EQ(records->item(3, 1)->text(), "7100000004");
    EXPECT_EQ(summary->text(), "3 of 4 records pass the check. Failing: 1.");
    EXPECT_TRUE(lines->toPlainText().startsWith("[DecodeDiag] Array has 4 orders"));
    EXPECT_TRUE(check->isEnabled());

    editor->setPlainText(QStringLiteral("[{\"status\": "));
    check->click();
    ASSERT_TRUE(Testing::waitUntil([&] { return records->rowCount() == 0; }));
    EXPECT_TRUE(summary->text().startsWith("This isn't JSON")) << summary->text().toStdString();
    // The pasted text stays for mending.
    EXPECT_EQ(editor->toPlainText(), "[{\"status\": ");
}

TEST(DeveloperToolSurfacesTest, TheIndicatorPageDrawsTheSyntheticMarketsClosesAndFollowsItsControls) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Clock::ManualClock clock{*Coding::parseIso8601("2025-06-13T16:00:00Z", Coding::FractionalSeconds::forbidden)};
    Testing::FakeSchwab schwab;
    schwab.serveSyntheticMarket(std::make_shared<Testing::SyntheticMarket>(), clock);
    QNetworkAccessManager network;
    auto market = std::make_shared<MeanReversionCore::SchwabMarketDataService>(
        std::make_shared<MeanReversionCore::Testing::FakeTokenProvider>(), &network,
        MeanReversionCore::SchwabMarketDataService::Options{.baseAddress = schwab.apiOrigin().toStdString()});

    std::unique_ptr<QWidget> page(makeIndicatorsPage(market, &clock, nullptr));
    auto* values = find<QTableWidget>(page.get(), "indicatorLastValues");
    auto* status = find<QLabel>(page.get(), "indicatorStatus");
    auto* symbol = find<QComboBox>(page.get(), "indicatorSymbol");
    auto* period = find<QSpinBox>(page.get(), "indicatorPeriod");
    ASSERT_TRUE(values && status && symbol && period);
    EXPECT_NE(page->findChild<QWidget*>("indicatorChart"), nullptr);
    ASSERT_TRUE(Testing::waitUntil([&] { return values->rowCount() == 5; }, std::chrono::seconds(20)));
    EXPECT_TRUE(status->text().startsWith("SPY: ")) << status->text().toStdString();
    EXPECT_TRUE(status->text().contains("20-close window"));
    const QString middle = values->item(1, 1)->text();

    period->setValue(5);
    EXPECT_TRUE(status->text().contains("5-close window"));
    EXPECT_NE(values->item(1, 1)->text(), middle);

    symbol->setCurrentText(QStringLiteral("QQQ"));
    ASSERT_TRUE(Testing::waitUntil([&] { return status->text().startsWith("QQQ: "); }, std::chrono::seconds(20)));
    QStringList asked;
    for (const auto& request : schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory"))) {
        asked << request.queryValue(QStringLiteral("symbol"));
    }
    EXPECT_EQ(asked, (QStringList{"SPY", "QQQ"}));
    QLocale::setDefault(QLocale::c());
}

TEST(DeveloperToolSurfacesTest, TheIndicatorPageWithoutBrokerDataSaysSo) {
    std::unique_ptr<QWidget> page(makeIndicatorsPage(nullptr, nullptr, nullptr));
    auto* status = find<QLabel>(page.get(), "indicatorStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->text().contains("Schwab isn't set up"));
    EXPECT_EQ(find<QTableWidget>(page.get(), "indicatorLastValues")->rowCount(), 0);
}

TEST(DeveloperToolSurfacesTest, ThisComputerCopiesThePlainDescription) {
    std::unique_ptr<QWidget> page(makeThisComputerPage(nullptr));
    const auto computer = DeveloperTools::currentComputer();
    const std::pair<const char*, QString> shown[] = {{"thisComputer.model", computer.model},
                                                     {"thisComputer.system", computer.system},
                                                     {"thisComputer.appVersion", computer.appVersion}};
    for (const auto& [name, text] : shown) {
        auto* label = find<QLabel>(page.get(), name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), text);
    }
    QGuiApplication::clipboard()->clear();
    find<QPushButton>(page.get(), "thisComputerCopy")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), DeveloperTools::computerText(computer));
    EXPECT_FALSE(find<QLabel>(page.get(), "thisComputerCopied")->text().isEmpty());
}

} // namespace
} // namespace Corvak
