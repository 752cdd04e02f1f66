// The user-preferences service, the option-chain service and its adapter, the
// historical candle provider, and the mean-reversion market data served by the
// sign-in service's token, on the wire against the fake broker.
#include "SchwabTestSupport.h"

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/Schwab/MeanReversionTokenAdapter.h"
#include "Corvak/Schwab/SchwabHistoricalDataProvider.h"
#include "Corvak/Schwab/SchwabOptionChainAdapter.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabUserPreferencesService.h"

#include "MeanReversionCore/services/SchwabMarketDataService.h"

#include <QNetworkAccessManager>

#include <algorithm>

namespace {

using namespace SchwabTesting;
using Corvak::SchwabOptionChainError;
using Corvak::SchwabPreferencesError;
using Json = Coding::Json;
using Testing::HttpResponse;

Testing::HttpResponse correlated(QByteArray body, int status = 200) {
    return HttpResponse::json(std::move(body), status).withHeader("Schwab-Client-CorrelId", "c-1");
}

template <typename E>
const E& typed(const OpenAPIRuntime::Error& error) {
    const auto* value = error.as<E>();
    EXPECT_NE(value, nullptr) << error.text();
    static const E none{};
    return value ? *value : none;
}

class SchwabMarketDataTest : public SchwabTest {
protected:
    void SetUp() override {
        SchwabTest::SetUp();
        auth = connectedAuthService();
    }

    std::unique_ptr<Corvak::SchwabUserPreferencesService> preferencesService() {
        auto client = factory().makeTraderClient(Corvak::tokenFunction(auth.get()));
        EXPECT_TRUE(client.has_value());
        Corvak::SchwabUserPreferencesService::Options options;
        options.client = std::move(*client);
        options.tokenProvider = Corvak::tokenFunction(auth.get());
        options.transport = transport;
        options.apiOrigin = schwab.apiOrigin().toStdString();
        options.clock = &clock;
        return std::make_unique<Corvak::SchwabUserPreferencesService>(options);
    }

    std::shared_ptr<SchwabMarketDataAPI::Client> marketDataClient() {
        auto client = factory().makeMarketDataClient(Corvak::tokenFunction(auth.get()));
        EXPECT_TRUE(client.has_value());
        return std::make_shared<SchwabMarketDataAPI::Client>(std::move(*client));
    }

    std::shared_ptr<Corvak::SchwabOptionChainService> chainService(bool withToken = true) {
        Corvak::SchwabOptionChainService::Options options;
        options.client = marketDataClient();
        if (withToken) {
            options.tokenProvider = Corvak::tokenFunction(auth.get());
        }
        options.transport = transport;
        options.apiOrigin = schwab.apiOrigin().toStdString();
        options.clock = &clock;
        return std::make_shared<Corvak::SchwabOptionChainService>(options);
    }

    std::unique_ptr<Corvak::SchwabAuthService> auth;
};

Json streamerEntry() {
    return Json{{"streamerSocketUrl", "wss://streamer-api.schwab.com/ws"},
                {"schwabClientCustomerId", "c"},
                {"schwabClientCorrelId", "r"},
                {"schwabClientChannel", "N9"},
                {"schwabClientFunctionId", "APIAPP"}};
}

TEST_F(SchwabMarketDataTest, StreamerInfoIsKeptForFiveMinutes) {
    auto preferences = preferencesService();
    const auto first = run(preferences->streamerConnectionInfo());
    ASSERT_TRUE(first.has_value()) << first.error().text();
    EXPECT_EQ(first->websocketURL.toString(), schwab.streamerUrl());
    EXPECT_EQ(first->schwabClientFunctionId, QStringLiteral("APIAPP"));
    const auto path = QStringLiteral("/trader/v1/userPreference");
    EXPECT_EQ(schwab.requestsTo(path).size(), 1);

    clock.advance(299s);
    EXPECT_EQ(*run(preferences->streamerConnectionInfo()), *first);
    EXPECT_EQ(*run(preferences->streamerConnectionInfo()), *first);
    EXPECT_EQ(schwab.requestsTo(path).size(), 1);
    clock.advance(1s);
    EXPECT_EQ(*run(preferences->streamerConnectionInfo()), *first);
    EXPECT_EQ(schwab.requestsTo(path).size(), 2);
    preferences->clearCache();
    run(preferences->streamerConnectionInfo());
    EXPECT_EQ(schwab.requestsTo(path).size(), 3);
}

TEST_F(SchwabMarketDataTest, TheLivePreferencesObjectIsReadWithoutASecondRequest) {
    // The fake answers as the live broker does: one object, not an array.
    auto preferences = preferencesService();
    const auto read = run(preferences->fetchUserPreferences());
    ASSERT_TRUE(read.has_value()) << read.error().text();
    ASSERT_TRUE(read->accounts.has_value());
    EXPECT_EQ(read->accounts->front().accountNumber, "12345678");
    EXPECT_EQ(read->streamerInfo->front().schwabClientFunctionId, "APIAPP");
    EXPECT_EQ(schwab.requestsTo(QStringLiteral("/trader/v1/userPreference")).size(), 1);
}

TEST_F(SchwabMarketDataTest, TheDebugConsoleShowsOnlyTheLastFourOfTheCustomerId) {
    auto entry = streamerEntry();
    entry["schwabClientCustomerId"] = "8f2c41d07a9e55b3";
    schwab.userPreference = Json::array({Json{{"streamerInfo", Json::array({entry})}}});
    auto& log = Corvak::DebugLogManager::shared();
    log.clearLogs();

    const auto info = run(preferencesService()->streamerConnectionInfo());

    ASSERT_TRUE(info.has_value()) << info.error().text();
    EXPECT_EQ(info->schwabClientCustomerId, QStringLiteral("8f2c41d07a9e55b3")) << "the LOGIN frame needs it whole";
    ASSERT_TRUE(Testing::waitUntil([&] {
        return std::any_of(log.logs().begin(), log.logs().end(),
                           [](const auto& entry) { return entry.message.startsWith(QStringLiteral("Customer ID: ")); });
    }));
    for (const auto& logged : log.logs()) {
        EXPECT_FALSE(logged.message.contains(QStringLiteral("8f2c41d07a9e"))) << logged.message.toStdString();
        if (logged.message.startsWith(QStringLiteral("Customer ID: "))) {
            EXPECT_EQ(logged.message, QStringLiteral("Customer ID: ****55b3"));
        }
    }
}

TEST_F(SchwabMarketDataTest, OnlyACompleteFirstStreamerEntryIsAccepted) {
    auto incomplete = streamerEntry();
    incomplete.erase("schwabClientFunctionId");
    auto badAddress = streamerEntry();
    badAddress["streamerSocketUrl"] = "not a url";
    auto empty = streamerEntry();
    empty["schwabClientChannel"] = "";
    const std::pair<Json, bool> cases[] = {
        {Json::array({Json{{"streamerInfo", Json::array({incomplete, streamerEntry()})}}}), false},
        {Json::array({Json{{"streamerInfo", Json::array({badAddress})}}}), false},
        {Json::array({Json{{"streamerInfo", Json::array()}}}), false},
        {Json::array(), false},
        {Json::array({Json{{"streamerInfo", Json::array({empty})}}}), true},
    };
    for (const auto& [answer, accepted] : cases) {
        schwab.userPreference = answer;
        auto preferences = preferencesService();
        const auto info = run(preferences->streamerConnectionInfo());
        EXPECT_EQ(info.has_value(), accepted) << answer.dump();
        if (!accepted && !info) {
            EXPECT_EQ(typed<SchwabPreferencesError>(info.error()).description(),
                      QStringLiteral("No streamer info found in user preferences"));
        }
    }
}

TEST_F(SchwabMarketDataTest, PreferencesFallBackToRawJsonOnlyWhenTheClientCannotRead) {
    // A top-level object the generated client cannot decode as its list.
    schwab.userPreference = Json{{"accounts", Json::array({Json{{"accountNumber", "1"}, {"primaryAccount", "true"}}})},
                                 {"streamerInfo", Json::array({streamerEntry()})},
                                 {"offers", Json{{"not", "a list"}}}};
    auto preferences = preferencesService();
    const auto read = run(preferences->fetchUserPreferences());
    ASSERT_TRUE(read.has_value()) << read.error().text();
    ASSERT_TRUE(read->accounts.has_value());
    EXPECT_EQ(read->accounts->front().accountNumber, "1");
    EXPECT_FALSE(read->accounts->front().primaryAccount.has_value());
    EXPECT_FALSE(read->offers.has_value());
    EXPECT_EQ(schwab.requestsTo(QStringLiteral("/trader/v1/userPreference")).size(), 2);
    EXPECT_EQ(schwab.requestsTo(QStringLiteral("/trader/v1/userPreference")).last().header("Authorization"),
              "Bearer broker-token");

    struct Case {
        int status;
        QString description;
    };
    const Case cases[] = {{401, QStringLiteral("Unauthorized - please re-authenticate")},
                          {404, QStringLiteral("No streamer info found in user preferences")},
                          {503, QStringLiteral("API error 500: Server error")}};
    for (const auto& c : cases) {
        const auto before = schwab.requestsTo(QStringLiteral("/trader/v1/userPreference")).size();
        schwab.failNext(QStringLiteral("/trader/v1/userPreference"), c.status, 1, R"({"message":"no"})");
        const auto refused = run(preferences->fetchUserPreferences());
        ASSERT_FALSE(refused.has_value());
        EXPECT_EQ(typed<SchwabPreferencesError>(refused.error()).description(), c.description);
        EXPECT_EQ(schwab.requestsTo(QStringLiteral("/trader/v1/userPreference")).size(), before + 1); // no fallback
    }

    const QByteArray longBody(2000, 'x');
    schwab.failNext(QStringLiteral("/trader/v1/userPreference"), 503, 1, longBody);
    const auto raw = run(preferences->fetchPreferencesRaw(Corvak::tokenFunction(auth.get())));
    ASSERT_FALSE(raw.has_value());
    EXPECT_EQ(typed<SchwabPreferencesError>(raw.error()).message.size(), 2000);
}

Json chainJson(const char* putCall = "CALL") {
    return Json{{"symbol", "SPY"},
                {"status", "SUCCESS"},
                {"callExpDateMap",
                 Json{{"2024-06-17:3",
                       Json{{"545.0", Json::array({Json{{"putCall", putCall}, {"symbol", "SPY   240617C00545000"},
                                                        {"bidPrice", 1.0}, {"askPrice", 1.2}}})}}}}}};
}

TEST_F(SchwabMarketDataTest, ChainsComeFromTheGeneratedClientWithoutFallingBackOnStatuses) {
    schwab.chains = [](const Testing::RecordedRequest&) { return correlated(QByteArray::fromStdString(chainJson().dump())); };
    auto service = chainService();
    const auto chain = run(service->fetchOptionChain(QStringLiteral("spy"), SchwabKit::OptionContractType::call, 10, true,
                                                     QStringLiteral("NTM")));
    ASSERT_TRUE(chain.has_value()) << chain.error().text();
    EXPECT_EQ(chain->callExpDateMap->at("2024-06-17:3").at("545.0").front().bid, 1.0);
    const auto request = schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")).last();
    EXPECT_EQ(request.queryValue(QStringLiteral("symbol")), QStringLiteral("SPY"));
    EXPECT_EQ(request.queryValue(QStringLiteral("contractType")), QStringLiteral("CALL"));
    EXPECT_EQ(request.queryValue(QStringLiteral("includeUnderlyingQuote")), QStringLiteral("true"));

    struct Case {
        int status;
        QString description;
    };
    const Case cases[] = {{404, QStringLiteral("No option chain data available")},
                          {400, QStringLiteral("Invalid symbol")},
                          {401, QStringLiteral("Unauthorized - please re-authenticate")},
                          {500, QStringLiteral("API error 500: Internal server error")}};
    for (const auto& c : cases) {
        const auto before = schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")).size();
        schwab.failNext(QStringLiteral("/marketdata/v1/chains"), c.status, 1, R"({"errors":[]})");
        const auto refused = run(service->fetchOptionChain(QStringLiteral("SPY"), SchwabKit::OptionContractType::all, {}, false));
        ASSERT_FALSE(refused.has_value());
        EXPECT_EQ(typed<SchwabOptionChainError>(refused.error()).description(), c.description);
        EXPECT_EQ(schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")).size(), before + 1);
    }
}

TEST_F(SchwabMarketDataTest, AChainTheClientCannotDecodeIsReadFromRawJson) {
    // An unknown putCall fails the generated chain, not the raw reading.
    schwab.chains = [](const Testing::RecordedRequest&) {
        return correlated(QByteArray::fromStdString(chainJson("SOMETIMES").dump()));
    };
    const auto chain = run(chainService()->fetchOptionChain(QStringLiteral("spy"), SchwabKit::OptionContractType::call, 10, false));
    ASSERT_TRUE(chain.has_value()) << chain.error().text();
    EXPECT_EQ(chain->callExpDateMap->at("2024-06-17:3").at("545.0").front().putCall, "SOMETIMES");
    const auto requests = schwab.requestsTo(QStringLiteral("/marketdata/v1/chains"));
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].queryValue(QStringLiteral("symbol")), QStringLiteral("SPY"));
    EXPECT_EQ(requests[1].header("Authorization"), "Bearer broker-token");
    EXPECT_EQ(requests[1].header("Accept"), "application/json");

    const auto withoutToken = run(chainService(false)->fetchOptionChain(QStringLiteral("SPY"), SchwabKit::OptionContractType::call, 10, false));
    ASSERT_FALSE(withoutToken.has_value());
    EXPECT_TRUE(typed<SchwabOptionChainError>(withoutToken.error()).description().startsWith(QStringLiteral("Network error: ")));

    // The raw request's own failure: the body's first 500 characters.
    const auto raw = run(chainService()->fetchChainRaw(
        [] {
            Corvak::SchwabChainQuery query;
            query.symbol = QStringLiteral("SPY");
            return query;
        }(),
        Corvak::tokenFunction(auth.get())));
    ASSERT_TRUE(raw.has_value());
    schwab.failNext(QStringLiteral("/marketdata/v1/chains"), 503, 1, QByteArray(700, 'y'));
    Corvak::SchwabChainQuery query;
    query.symbol = QStringLiteral("SPY");
    const auto busy = run(chainService()->fetchChainRaw(query, Corvak::tokenFunction(auth.get())));
    ASSERT_FALSE(busy.has_value());
    EXPECT_EQ(typed<SchwabOptionChainError>(busy.error()).code, 503);
    EXPECT_EQ(typed<SchwabOptionChainError>(busy.error()).message, QString(500, QLatin1Char('y')));
}

TEST_F(SchwabMarketDataTest, NearTermCandidatesAskForTheSidesNearStrikes) {
    schwab.chains = [](const Testing::RecordedRequest&) { return correlated(R"({"symbol":"SPY","putExpDateMap":{}})"); };
    const auto symbols = run(chainService()->fetchNearTermCandidates(QStringLiteral("SPY"), OptionsExpressionKit::PutCallSide::put, 14));
    ASSERT_TRUE(symbols.has_value());
    EXPECT_TRUE(symbols->isEmpty());
    const auto request = schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")).last();
    EXPECT_EQ(request.queryValue(QStringLiteral("contractType")), QStringLiteral("PUT"));
    EXPECT_EQ(request.queryValue(QStringLiteral("strikeCount")), QStringLiteral("10"));
    EXPECT_EQ(request.queryValue(QStringLiteral("includeUnderlyingQuote")), QStringLiteral("false"));
    EXPECT_EQ(request.queryValue(QStringLiteral("range")), QStringLiteral("NTM"));
    const auto from = QDate::fromString(request.queryValue(QStringLiteral("fromDate")), Qt::ISODate);
    const auto to = QDate::fromString(request.queryValue(QStringLiteral("toDate")), Qt::ISODate);
    EXPECT_EQ(from.daysTo(to), 14);
}

// A same-day call chain as the live broker writes it: prices under "bid",
// "ask", "last" and "mark", flags without "is", deliverable units as a number.
Json liveCallChain() {
    Json strikes = Json::object();
    const double prices[][3] = {{540, 6.41, 0.81}, {545, 1.52, 0.61}, {550, 0.12, 0.09}};
    for (const auto& [strike, bid, delta] : prices) {
        const auto whole = static_cast<int>(strike);
        strikes[std::to_string(whole) + ".0"] = Json::array({Json{
            {"putCall", "CALL"},
            {"symbol", "SPY   240617C00" + std::to_string(whole) + "000"},
            {"description", "SPY 06/17/2024 " + std::to_string(whole) + ".00 C"},
            {"exchangeName", "OPR"},
            {"bid", bid},
            {"ask", bid + 0.04},
            {"last", bid + 0.02},
            {"mark", bid + 0.02},
            {"bidSize", 120},
            {"askSize", 95},
            {"bidAskSize", "120X95"},
            {"lastSize", 3},
            {"highPrice", bid + 0.5},
            {"lowPrice", bid - 0.1},
            {"openPrice", bid},
            {"closePrice", bid - 0.2},
            {"totalVolume", 48211},
            {"tradeTimeInLong", 1718640000000},
            {"quoteTimeInLong", 1718640001000},
            {"netChange", 0.2},
            {"volatility", 12.4},
            {"delta", delta},
            {"gamma", 0.09},
            {"theta", -0.52},
            {"vega", 0.04},
            {"rho", 0.01},
            {"openInterest", 1200},
            {"timeValue", 0.3},
            {"theoreticalOptionValue", bid + 0.02},
            {"theoreticalVolatility", 29},
            {"optionDeliverablesList", Json::array({Json{{"symbol", "SPY"}, {"assetType", "STOCK"},
                                                         {"deliverableUnits", 100}, {"currencyType", "USD"}}})},
            {"strikePrice", strike},
            {"expirationDate", "2024-06-17T20:00:00.000+00:00"},
            {"daysToExpiration", 0},
            {"expirationType", "W"},
            {"lastTradingDay", 1718668800000},
            {"multiplier", 100},
            {"settlementType", "P"},
            {"deliverableNote", ""},
            {"percentChange", 15.2},
            {"markChange", 0.2},
            {"markPercentChange", 15.2},
            {"intrinsicValue", std::max(0.0, 546.2 - strike)},
            {"extrinsicValue", 0.3},
            {"optionRoot", "SPY"},
            {"high52Week", 9.8},
            {"low52Week", 0.01},
            {"inTheMoney", strike < 546.2},
            {"mini", false},
            {"nonStandard", false},
            {"pennyPilot", true}}});
    }
    return Json{{"symbol", "SPY"},
                {"status", "SUCCESS"},
                {"underlying", Json{{"symbol", "SPY"}, {"bid", 546.19}, {"ask", 546.21}, {"last", 546.2},
                                    {"exchangeName", "PAC"}}},
                {"strategy", "SINGLE"},
                {"interval", 0},
                {"isDelayed", false},
                {"isIndex", false},
                {"interestRate", 4.5},
                {"underlyingPrice", 546.2},
                {"volatility", 29},
                {"daysToExpiration", 0},
                {"numberOfContracts", 3},
                {"assetMainType", "EQUITY"},
                {"assetSubType", "ETF"},
                {"isChainTruncated", false},
                {"callExpDateMap", Json{{"2024-06-17:0", strikes}}},
                {"putExpDateMap", Json::object()}};
}

TEST_F(SchwabMarketDataTest, ALiveChainReachesTheAdapterWithPricesAndAQualifyingContract) {
    schwab.chains = [](const Testing::RecordedRequest&) { return correlated(QByteArray::fromStdString(liveCallChain().dump())); };
    auto service = chainService();
    Corvak::SchwabOptionChainAdapter adapter(service);
    // Monday 17 June 2024, 12:00 in New York.
    const auto quote = run(adapter.fetchChainForExpiration(QStringLiteral("SPY"), SignalKit::TradeSide::long_,
                                                           iso("2024-06-17T16:00:00Z"), 546.2));
    ASSERT_TRUE(quote.has_value()) << quote.error().text();
    ASSERT_TRUE(quote->has_value());
    EXPECT_EQ((*quote)->contractSymbol, QStringLiteral("SPY   240617C00545000"));
    EXPECT_EQ((*quote)->strike, 545.0);
    EXPECT_EQ((*quote)->bid, 1.52);
    EXPECT_DOUBLE_EQ((*quote)->ask, 1.56);
    EXPECT_EQ((*quote)->delta, 0.61);
    EXPECT_EQ((*quote)->daysToExpiration, 0);
    // The generated client read it: no second request through the raw fallback.
    EXPECT_EQ(schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")).size(), 1);

    // The raw fallback reads the same prices.
    Corvak::SchwabChainQuery query;
    query.symbol = QStringLiteral("SPY");
    const auto raw = run(service->fetchChainRaw(query, Corvak::tokenFunction(auth.get())));
    ASSERT_TRUE(raw.has_value()) << raw.error().text();
    const auto& contract = raw->callExpDateMap->at("2024-06-17:0").at("545.0").front();
    EXPECT_EQ(contract.bid, 1.52);
    EXPECT_EQ(contract.inTheMoney, true);
    EXPECT_EQ(Corvak::SchwabOptionChainAdapter::nearestContract(*raw, SignalKit::TradeSide::long_,
                                                                iso("2024-06-17T16:00:00Z"), 546.2)
                  ->contractSymbol,
              QStringLiteral("SPY   240617C00545000"));
}

SchwabKit::SchwabOptionContract contract(const char* symbol, double bid, double ask, std::optional<double> delta,
                                         std::optional<std::int64_t> days, double strike) {
    SchwabKit::SchwabOptionContract c;
    c.symbol = symbol;
    c.bid = bid;
    c.ask = ask;
    c.delta = delta;
    c.daysToExpiration = days;
    c.strikePrice = strike;
    return c;
}

TEST(SchwabOptionChainAdapter, PicksTheQualifyingContractNearestTheUnderlying) {
    SchwabKit::SchwabOptionChainResponse chain;
    SchwabKit::SchwabExpirationMap calls;
    calls["2024-06-17:0"]["540.0"] = {contract("A540", 1, 1.1, 0.6, 0, 540)};
    calls["2024-06-17:0"]["545.0"] = {contract("B545-nobid", 0, 1.1, 0.5, 0, 545), contract("C545", 1, 1.1, 0.5, std::nullopt, 545.0)};
    calls["2024-06-17:0"]["546.0"] = {contract("D546-tomorrow", 1, 1.1, 0.5, 1, 546)};
    calls["2024-06-17:0"][" 546.5"] = {contract("E-space", 1, 1.1, 0.5, 0, 546.5)};
    calls["2024-06-17:0"]["546.1x"] = {contract("F-letters", 1, 1.1, 0.5, 0, 546.1)};
    calls["2024-06-17:0"]["550.0"] = {contract("G550-nodelta", 1, 1.1, std::nullopt, 0, 550)};
    chain.callExpDateMap = calls;
    const auto expiration = iso("2024-06-17T04:00:00Z");
    const auto quote = Corvak::SchwabOptionChainAdapter::nearestContract(chain, SignalKit::TradeSide::long_, expiration, 546.2);
    ASSERT_TRUE(quote.has_value());
    EXPECT_EQ(quote->contractSymbol, QStringLiteral("C545"));
    EXPECT_EQ(quote->strike, 545.0);
    EXPECT_EQ(quote->daysToExpiration, 0);
    EXPECT_EQ(quote->expiration, expiration);
    EXPECT_FALSE(Corvak::SchwabOptionChainAdapter::nearestContract(chain, SignalKit::TradeSide::short_, expiration, 546.2));

    // The nearest qualifying contract without a symbol gives nothing.
    chain.callExpDateMap->at("2024-06-17:0")["545.0"][1].symbol.reset();
    EXPECT_FALSE(Corvak::SchwabOptionChainAdapter::nearestContract(chain, SignalKit::TradeSide::long_, expiration, 546.2));
}

TEST_F(SchwabMarketDataTest, TheAdapterAsksForTheSameDayInNewYork) {
    schwab.chains = [](const Testing::RecordedRequest&) { return correlated(R"({"symbol":"SPY"})"); };
    Corvak::SchwabOptionChainAdapter adapter(chainService());
    // 00:30 on 21 June in New York.
    const auto quote = run(adapter.fetchChainForExpiration(QStringLiteral("spy"), SignalKit::TradeSide::short_,
                                                           iso("2024-06-21T04:30:00Z"), 500));
    ASSERT_TRUE(quote.has_value());
    EXPECT_FALSE(quote->has_value());
    const auto request = schwab.requestsTo(QStringLiteral("/marketdata/v1/chains")).last();
    EXPECT_EQ(request.queryValue(QStringLiteral("contractType")), QStringLiteral("PUT"));
    EXPECT_EQ(request.queryValue(QStringLiteral("fromDate")), QStringLiteral("2024-06-21"));
    EXPECT_EQ(request.queryValue(QStringLiteral("toDate")), QStringLiteral("2024-06-21"));
    EXPECT_EQ(request.queryValue(QStringLiteral("includeUnderlyingQuote")), QStringLiteral("true"));
}

class HistoricalCandlesTest : public SchwabMarketDataTest {
protected:
    void SetUp() override {
        SchwabMarketDataTest::SetUp();
        provider = std::make_unique<Corvak::SchwabHistoricalDataProvider>(
            std::make_shared<Corvak::SchwabMarketDataSource>(marketDataClient()));
        schwab.marketHours = [this](const Testing::RecordedRequest& request) {
            const auto date = request.queryValue(QStringLiteral("date"));
            if (hoursStatus != 200) {
                return correlated(R"({"errors":[]})", hoursStatus);
            }
            const bool open = QDate::fromString(date, Qt::ISODate).dayOfWeek() < 6;
            Json hours{{"date", date.toStdString()}, {"isOpen", open}};
            if (open) {
                hours["sessionHours"] = Json{{"regularMarket", Json::array({Json{
                                                                   {"start", (date + QStringLiteral("T09:30:00-04:00")).toStdString()},
                                                                   {"end", (date + QStringLiteral("T16:00:00-04:00")).toStdString()}}})}};
            }
            return correlated(QByteArray::fromStdString(Json{{"equity", Json{{"EQ", hours}}}}.dump()));
        };
        schwab.priceHistory = [](const Testing::RecordedRequest& request) {
            const auto start = request.queryValue(QStringLiteral("startDate")).toLongLong();
            const auto end = request.queryValue(QStringLiteral("endDate")).toLongLong();
            Json candles = Json::array();
            // One bar per hour across the window, one before it and one after it.
            for (auto time = start - 3'600'000; time <= end + 3'600'000; time += 3'600'000) {
                candles.push_back(Json{{"datetime", time}, {"open", 1}, {"high", 2}, {"low", 0.5}, {"close", 1.5}, {"volume", 100}});
            }
            return HttpResponse::json(QByteArray::fromStdString(Json{{"candles", candles}, {"symbol", "SPY"}}.dump()));
        };
    }

    std::unique_ptr<Corvak::SchwabHistoricalDataProvider> provider;
    int hoursStatus = 200;
};

TEST_F(HistoricalCandlesTest, ADayWithoutASessionFailsBeforeAnyPriceHistory) {
    // Saturday 15 June 2024.
    const auto candles = run(provider->fetchCandles(QStringLiteral("SPY"), SignalKit::Timeframe::m5,
                                                    iso("2024-06-15T14:00:00Z"), iso("2024-06-15T18:00:00Z"), false, false, 0));
    ASSERT_FALSE(candles.has_value());
    EXPECT_NE(candles.error().as<Corvak::HistoricalDataError>(), nullptr);
    EXPECT_TRUE(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).isEmpty());
    EXPECT_FALSE(schwab.requestsTo(QStringLiteral("/marketdata/v1/markets")).isEmpty());
}

TEST_F(HistoricalCandlesTest, KeepsSessionBarsAndAnswersRepeatsFromTheCache) {
    const auto start = iso("2024-06-14T13:30:00Z");
    const auto end = iso("2024-06-14T18:30:00Z");
    const auto candles = run(provider->fetchCandles(QStringLiteral("SPY"), SignalKit::Timeframe::m5, start, end, false, false, 0));
    ASSERT_TRUE(candles.has_value()) << candles.error().text();
    // Warm-up reaches two calendar days back: Wednesday and Thursday sessions, then Friday's.
    const auto histories = schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory"));
    ASSERT_EQ(histories.size(), 3);
    EXPECT_EQ(histories[0].queryValue(QStringLiteral("frequencyType")), QStringLiteral("minute"));
    EXPECT_EQ(histories[0].queryValue(QStringLiteral("frequency")), QStringLiteral("5"));
    EXPECT_FALSE(histories[0].query.hasQueryItem(QStringLiteral("needExtendedHoursData")));
    for (const auto& candle : *candles) {
        EXPECT_LE(candle.timestamp, end);
    }
    EXPECT_TRUE(std::is_sorted(candles->begin(), candles->end(),
                               [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; }));
    const auto firstBar = candles->front().timestamp;
    EXPECT_GE(firstBar, iso("2024-06-12T13:30:00Z"));

    const auto again = run(provider->fetchCandles(QStringLiteral("SPY"), SignalKit::Timeframe::m5, start, end, false, false, 0));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, *candles);
    EXPECT_EQ(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).size(), 3);
    run(provider->fetchCandles(QStringLiteral("SPY"), SignalKit::Timeframe::m5, start, end, false, false, 10));
    EXPECT_EQ(schwab.requestsTo(QStringLiteral("/marketdata/v1/pricehistory")).size(), 6);
}

TEST_F(HistoricalCandlesTest, MarketHoursFailuresFallBackToTheFixedSessions) {
    hoursStatus = 500;
    const auto windows = run(provider->sessionWindows(iso("2024-06-14T00:00:00Z"), iso("2024-06-15T23:00:00Z"), true, true));
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].start, iso("2024-06-14T08:00:00Z"));
    EXPECT_EQ(windows[0].end, iso("2024-06-15T00:00:00Z"));
    hoursStatus = 404;
    EXPECT_TRUE(run(provider->sessionWindows(iso("2024-06-14T00:00:00Z"), iso("2024-06-15T23:00:00Z"), true, true)).empty());
}

TEST_F(HistoricalCandlesTest, MarketHoursWithoutAnAnswerTakeTheFixedSessionsSoTheRealErrorShows) {
    const auto start = iso("2024-06-14T14:00:00Z");
    const auto end = iso("2024-06-14T18:00:00Z");
    // Friday 14 June from 09:30 to 16:00 New York; Saturday is closed by the calendar.
    const auto checkFixedSessions = [&] {
        const auto windows = run(provider->sessionWindows(iso("2024-06-14T00:00:00Z"), iso("2024-06-15T23:00:00Z"), false, false));
        ASSERT_EQ(windows.size(), 1u);
        EXPECT_EQ(windows[0].start, iso("2024-06-14T13:30:00Z"));
        EXPECT_EQ(windows[0].end, iso("2024-06-14T20:00:00Z"));
    };

    // Nothing listens at the broker's address: no request gets an answer.
    const SchwabAPIShared::SchwabAPIClientFactory unreachable({.apiOrigin = "http://127.0.0.1:1"}, transport);
    auto offline = unreachable.makeMarketDataClient(Corvak::tokenFunction(auth.get()));
    ASSERT_TRUE(offline.has_value());
    provider = std::make_unique<Corvak::SchwabHistoricalDataProvider>(std::make_shared<Corvak::SchwabMarketDataSource>(
        std::make_shared<SchwabMarketDataAPI::Client>(std::move(*offline))));
    checkFixedSessions();
    auto candles = run(provider->fetchCandles(QStringLiteral("SPY"), SignalKit::Timeframe::m5, start, end, false, false, 0));
    ASSERT_FALSE(candles.has_value());
    EXPECT_EQ(candles.error().as<Corvak::HistoricalDataError>(), nullptr) << candles.error().text();

    // The Schwab sign-in is gone: requests fail before they are sent.
    provider = std::make_unique<Corvak::SchwabHistoricalDataProvider>(
        std::make_shared<Corvak::SchwabMarketDataSource>(marketDataClient()));
    schwab.sessionAnswers = {Testing::FakeSchwab::FunctionAnswer::error(404)};
    auth->resetSession();
    run(auth->checkConnection());
    ASSERT_TRUE(auth->state().needsSignIn());
    checkFixedSessions();
    candles = run(provider->fetchCandles(QStringLiteral("SPY"), SignalKit::Timeframe::m5, start, end, false, false, 0));
    ASSERT_FALSE(candles.has_value());
    EXPECT_EQ(candles.error().as<Corvak::HistoricalDataError>(), nullptr) << candles.error().text();
    EXPECT_NE(candles.error().text().find("No Schwab account is connected."), std::string::npos) << candles.error().text();
    EXPECT_TRUE(schwab.requestsTo(QStringLiteral("/marketdata/v1")).isEmpty());
}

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
