// The open-contracts state holder's loads against the fake broker.
#include "Corvak/FeatureState/OpenInterestViewModel.h"
#include "Corvak/OptionsPicker/tests/OptionsPickerTestSupport.h"

namespace {

using namespace OptionsPickerTest;
using Corvak::OpenInterestRange;
using Corvak::OpenInterestViewModel;

QByteArray qqqChainBody() {
    const Json call{{"putCall", "CALL"}, {"symbol", "QQQ   240614C00450000"}, {"strikePrice", 450},
                    {"daysToExpiration", 0}, {"totalVolume", 10}, {"openInterest", 300}};
    return QByteArray::fromStdString(
        Json{{"symbol", "QQQ"},
             {"status", "SUCCESS"},
             {"underlying", Json{{"symbol", "QQQ"}, {"last", 449.5}, {"mark", 449.4}}},
             {"callExpDateMap", Json{{"2024-06-14:0", Json{{"450.0", Json::array({call})}}}}},
             {"putExpDateMap", Json::object()}}
            .dump());
}

QString dayText(Clock::Instant instant, int daysLater) {
    return QDateTime::fromMSecsSinceEpoch(Clock::toEpochMilliseconds(instant))
        .addDays(daysLater)
        .date()
        .toString(QStringLiteral("yyyy-MM-dd"));
}

class OpenInterestViewModelTest : public BrokerServicesTest {
public:
    void SetUp() override {
        BrokerServicesTest::SetUp();
        previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        model = std::make_unique<OpenInterestViewModel>(QStringLiteral("spy"), chains, &clock);
    }

    // A request still on the wire would finish against the next test's
    // servers, so every load ends before the services go.
    void TearDown() override {
        Testing::waitUntil([&] { return !model->isLoading(); }, 5000ms);
        model.reset();
        QLocale::setDefault(previousLocale);
        BrokerServicesTest::TearDown();
    }

    void reloadAndWait() {
        model->reload();
        ASSERT_TRUE(Testing::waitUntil([&] { return model->isLoading(); }, 5000ms));
        ASSERT_TRUE(Testing::waitUntil([&] { return !model->isLoading(); }, 5000ms));
    }

    QList<Testing::RecordedRequest> chainRequests() {
        return schwab.requestsTo(QStringLiteral("/marketdata/v1/chains"));
    }

    std::unique_ptr<OpenInterestViewModel> model;
    QLocale previousLocale;
};

TEST_F(OpenInterestViewModelTest, LoadsTheWholeChainOfTheWindowAndSumsItByExpiration) {
    reloadAndWait();
    EXPECT_EQ(model->symbol(), "spy");
    const auto requests = chainRequests();
    ASSERT_FALSE(requests.isEmpty());
    EXPECT_EQ(requests[0].queryValue("symbol"), "SPY");
    EXPECT_EQ(requests[0].queryValue("contractType"), "ALL");
    EXPECT_EQ(requests[0].queryValue("range"), "ALL");
    EXPECT_EQ(requests[0].queryValue("includeUnderlyingQuote"), "true");
    EXPECT_TRUE(requests[0].queryValue("strikeCount").isEmpty());
    EXPECT_EQ(requests[0].queryValue("fromDate"), dayText(clock.now(), 0));
    EXPECT_EQ(requests[0].queryValue("toDate"), dayText(clock.now(), 14));

    EXPECT_FALSE(model->loadError());
    ASSERT_EQ(model->rows().size(), 1u);
    EXPECT_EQ(model->rows()[0].dateText, "Fri, Jun 21");
    EXPECT_EQ(model->rows()[0].callText, "5K");
    EXPECT_EQ(model->rows()[0].putText, "2.5K");
    EXPECT_EQ(model->rows()[0].ratioText, "0.50");
    ASSERT_TRUE(model->totals());
    EXPECT_EQ(model->totals()->leanText, "More calls than puts open");
    EXPECT_EQ(model->underlyingPrice(), 500.0);
    ASSERT_TRUE(model->lastUpdated());
    EXPECT_EQ(model->lastUpdated()->toMSecsSinceEpoch(), Clock::toEpochMilliseconds(clock.now()));

    // The same range loads nothing; another one loads its own window.
    const auto loaded = chainRequests().size();
    model->selectRange(OpenInterestRange::twoWeeks);
    EXPECT_FALSE(model->isLoading());
    model->selectRange(OpenInterestRange::sixWeeks);
    ASSERT_TRUE(Testing::waitUntil([&] { return chainRequests().size() > loaded && !model->isLoading(); }, 5000ms));
    EXPECT_EQ(chainRequests()[loaded].queryValue("toDate"), dayText(clock.now(), 42));

    // Without a chain price the underlying quote's last is taken.
    model->updateSymbol(QStringLiteral(" qqq\n"));
    schwab.chains = [](const Testing::RecordedRequest&) { return HttpResponse::json(qqqChainBody()); };
    reloadAndWait();
    EXPECT_EQ(model->underlyingPrice(), 449.5);
    ASSERT_TRUE(model->totals());
    ASSERT_TRUE(model->totals()->expiringToday);
    EXPECT_EQ(model->totals()->expiringToday->detailText, "300 calls \u00B7 0 puts");
}

TEST_F(OpenInterestViewModelTest, EachFailedStatusEmptiesTheRowsWithItsMessageAndNoFallback) {
    for (const auto& c : failedChainStatuses) {
        schwab.chains = [](const Testing::RecordedRequest&) { return HttpResponse::json(chainBody()); };
        reloadAndWait();
        ASSERT_FALSE(model->rows().empty()) << c.status;
        const auto before = chainRequests().size();
        const int status = c.status;
        schwab.chains = [status](const Testing::RecordedRequest&) {
            return HttpResponse::json(R"({"errors":[]})", status);
        };
        reloadAndWait();
        EXPECT_EQ(model->loadError(), QString::fromUtf8(c.text)) << c.status;
        EXPECT_TRUE(model->rows().empty()) << c.status;
        EXPECT_FALSE(model->totals()) << c.status;
        EXPECT_TRUE(model->lastUpdated()) << c.status;
        EXPECT_EQ(chainRequests().size(), before + 1) << c.status;
    }
}

TEST_F(OpenInterestViewModelTest, ANewSymbolCancelsTheLoadOfTheOldOneAndDropsItsLateChain) {
    schwab.chains = [](const Testing::RecordedRequest& request) {
        if (request.queryValue("symbol") == "SPY")
            return HttpResponse::json(chainBody()).delayedBy(600ms);
        return HttpResponse::json(qqqChainBody());
    };
    model->reload();
    ASSERT_TRUE(Testing::waitUntil([&] { return chainRequests().size() == 1; }, 5000ms));
    model->updateSymbol(QStringLiteral("qqq"));
    EXPECT_EQ(model->symbol(), "QQQ");
    EXPECT_FALSE(model->isLoading());
    EXPECT_TRUE(model->rows().empty());

    reloadAndWait();
    ASSERT_EQ(model->rows().size(), 1u);
    EXPECT_EQ(model->rows()[0].id, "2024-06-14");
    // Long after the SPY answer arrived, the rows are still QQQ's.
    Testing::waitUntil([] { return false; }, 1000ms);
    ASSERT_EQ(model->rows().size(), 1u);
    EXPECT_EQ(model->rows()[0].id, "2024-06-14");
    EXPECT_EQ(model->underlyingPrice(), 449.5);

    // An unchanged symbol, in any case and with blanks, keeps the rows.
    model->updateSymbol(QStringLiteral("  qqq "));
    EXPECT_EQ(model->rows().size(), 1u);
}

TEST(OpenInterestViewModelTests, WithoutAChainServiceTheLoadSaysSo) {
    OpenInterestViewModel model(QStringLiteral("SPY"));
    model.reload();
    ASSERT_TRUE(Testing::waitUntil([&] { return model.loadError().has_value(); }, 2000ms));
    EXPECT_EQ(model.loadError(), "Option chain service unavailable.");
    EXPECT_FALSE(model.isLoading());
}

} // namespace
