// The mean-reversion market data served by the sign-in service's token, on
// the wire against the fake broker.
#include "SchwabMarketDataFixture.h"

#include "Corvak/Schwab/MeanReversionTokenAdapter.h"

#include "MeanReversionCore/services/SchwabMarketDataService.h"

#include <QNetworkAccessManager>

namespace {

using namespace SchwabMarketDataTesting;

TEST_F(SchwabMarketDataTest, MeanReversionMarketDataRenewsATokenTheBrokerRefused) {
    auto tokens = std::make_shared<Corvak::MeanReversionTokenAdapter>(auth.get());
    QList<QByteArray> seen;
    schwab.priceHistory = [&](const Testing::RecordedRequest& request) {
        seen << request.header("Authorization");
        if (request.header("Authorization") != "Bearer fresh-token") {
            return HttpResponse::json(R"({"message":"expired"})", 401);
        }
        return HttpResponse::json(R"({"symbol":"SPY","empty":false,"candles":[
            {"open":1,"high":2,"low":0.5,"close":1.5,"volume":10,"datetime":1718380800000}]})");
    };
    // The broker refuses the cached token; the back end hands out a new one.
    schwab.sessionAnswers = {Testing::FakeSchwab::FunctionAnswer::session(QStringLiteral("fresh-token"), clock.now() + 3600s)};
    const int sessionCalls = schwab.sessionCalls;
    QNetworkAccessManager network;
    MeanReversionCore::SchwabMarketDataService service(tokens, &network,
                                                       {.baseAddress = schwab.apiOrigin().toStdString()});
    auto history = run(service.getPriceHistory("SPY", MeanReversionCore::PriceHistoryParams{}));
    ASSERT_TRUE(history.has_value()) << MeanReversionCore::errorText(history.error());
    EXPECT_EQ(history->candles.size(), 1u);
    EXPECT_EQ(seen, (QList<QByteArray>{"Bearer broker-token", "Bearer fresh-token"}));
    EXPECT_EQ(schwab.sessionCalls, sessionCalls + 1);

    // Once the sign-in service is gone: the sentence of a missing connection.
    auth.reset();
    const auto missing = run(tokens->getAccessToken());
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().message, "No Schwab account is connected.");
}

} // namespace
