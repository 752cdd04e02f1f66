/*
 * Connects an auth service and a market data client to the fake broker, and scripts the broker's
 * market hours and price history to compute their answers from each request's dates. The chain
 * service and the historical provider made here share that one client, so SetUp has to succeed
 * before either is asked for. The price history handler reads historyStatus per request, which
 * lets a test switch to failures after the set-up.
 */
#include "LiveSimProviderFixture.h"

#include "Corvak/Schwab/SchwabHistoricalDataProvider.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "SchwabAPIShared/SchwabAPIClientFactory.h"

#include <QDate>

namespace LiveSimProviderTesting {

using Json = Coding::Json;
using Testing::HttpResponse;

void LiveSimProviderTest::SetUp() {
    SchwabTest::SetUp();
    auth = connectedAuthService();
    // The token function is made from a plain pointer to auth, so auth is connected first and has
    // to stay while the client asks for tokens.
    auto client = factory().makeMarketDataClient(Corvak::tokenFunction(auth.get()));
    ASSERT_TRUE(client.has_value());
    marketDataClient = std::make_shared<SchwabMarketDataAPI::Client>(std::move(*client));

    // Weekdays open 09:30 to 16:00 New York (summer time).
    schwab.marketHours = [](const Testing::RecordedRequest& request) {
        const auto date = request.queryValue(QStringLiteral("date"));
        // Qt counts Monday as 1 and Sunday as 7, so below 6 means Monday to Friday.
        const bool open = QDate::fromString(date, Qt::ISODate).dayOfWeek() < 6;
        Json hours{{"date", date.toStdString()}, {"isOpen", open}};
        if (open) {
            hours["sessionHours"] =
                Json{{"regularMarket", Json::array({Json{{"start", (date + QStringLiteral("T09:30:00-04:00")).toStdString()},
                                                         {"end", (date + QStringLiteral("T16:00:00-04:00")).toStdString()}}})}};
        }
        return HttpResponse::json(QByteArray::fromStdString(Json{{"equity", Json{{"EQ", hours}}}}.dump()));
    };
    // Five-minute bars across each asked window.
    schwab.priceHistory = [this](const Testing::RecordedRequest& request) {
        if (historyStatus != 200) {
            return HttpResponse::json(R"({"errors":[]})", historyStatus);
        }
        const auto start = request.queryValue(QStringLiteral("startDate")).toLongLong();
        const auto end = request.queryValue(QStringLiteral("endDate")).toLongLong();
        Json candles = Json::array();
        // Both ends are included and the step is 300,000 ms whatever frequency is asked: 14:00 to
        // 16:00 gives 25 bars.
        for (auto time = start; time <= end; time += 300'000) {
            candles.push_back(Json{{"datetime", time}, {"open", 1}, {"high", 2}, {"low", 0.5}, {"close", 1.5}, {"volume", 100}});
        }
        return HttpResponse::json(QByteArray::fromStdString(Json{{"candles", candles}, {"symbol", "SPY"}}.dump()));
    };
}

std::shared_ptr<Corvak::SchwabOptionChainService> LiveSimProviderTest::chainService() {
    Corvak::SchwabOptionChainService::Options options;
    options.client = marketDataClient;
    options.tokenProvider = Corvak::tokenFunction(auth.get());
    options.transport = transport;
    options.apiOrigin = schwab.apiOrigin().toStdString();
    options.clock = &clock;
    return std::make_shared<Corvak::SchwabOptionChainService>(options);
}

Corvak::LiveSimHistoricalDataProvider LiveSimProviderTest::historicalProvider() {
    // Each call wraps the shared client in a new data source, so two providers do not share one.
    return Corvak::LiveSimHistoricalDataProvider(std::make_shared<Corvak::SchwabMarketDataSource>(marketDataClient));
}

} // namespace LiveSimProviderTesting
