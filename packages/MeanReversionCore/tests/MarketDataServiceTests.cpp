// The market-data service on the wire, against a loopback server: the exact
// requests each operation sends, the token and its one refresh after a 401,
// the status table, transport failures, answers that are not HTTP or not JSON,
// and the many-symbol history with its limit of four requests in flight.
#include "MeanReversionCore/services/SchwabMarketDataService.h"
#include "MeanReversionCore/testing/FakeTokenProvider.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Coding/CivilTime.h"
#include "platform/Concurrency/CancellationSource.h"
#include "platform/Concurrency/WaitFor.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/WaitUntil.h"

#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace MeanReversionCore;
using namespace std::chrono_literals;
using ::Testing::HttpResponse;
using Kind = SchwabAPIError::Kind;

// Drives the real service through its public calls while a loopback server answers and records
// what arrived. A test sets a route, waits for the call through the fixture, then checks the
// decoded result and the recorded requests, along with the fake provider's counters where tokens
// matter. The fixture shares server, network manager and token provider with the service, so
// counts carry on when rebuild() replaces the service within a test. Failures are compared by kind
// and by user text.
Clock::Instant utc(std::int64_t year, int month, int day, int hour = 0, int minute = 0) {
    return Coding::CivilTime{year, month, day, hour, minute, 0, 0}.toInstant().value();
}

// The symbol is pasted between quotes as it is, so it must not need JSON escaping. Only the second
// candle carries datetimeISO8601, which shows that the field may be missing.
QByteArray historyJson(const char* symbol = "SPY") {
    return QByteArray(R"({"symbol":")") + symbol +
           R"(","empty":false,"previousClose":470.5,"previousCloseDate":1704171600000,"candles":[
              {"open":470.0,"high":472.5,"low":469.5,"close":471.0,"volume":1000,"datetime":1704261600000},
              {"open":471.0,"high":474.0,"low":470.2,"close":473.5,"volume":1200,"datetime":1704348000000,
               "datetimeISO8601":"2024-01-04T06:00:00Z"}]})";
}

// The answer's failure, or a fixed mark when the call succeeded.
template <typename T>
std::string failureText(const MarketDataResult<T>& result) {
    return result ? std::string("<succeeded>") : errorText(result.error());
}

// Empty both for a success and for a failure that is not a SchwabAPIError, such as a token
// provider's own error. An empty result alone does not prove success, so failureText is checked
// beside it where that matters.
template <typename T>
std::optional<Kind> failureKind(const MarketDataResult<T>& result) {
    if (result) {
        return std::nullopt;
    }
    if (const auto* api = std::get_if<SchwabAPIError>(&result.error())) {
        return api->kind;
    }
    return std::nullopt;
}

// Members are destroyed in reverse order, so the service goes before the network manager whose raw
// pointer it was given. Keep the service declared last.
class MarketDataServiceTests : public testing::Test {
protected:
    // Calling rebuild here works because the members, though declared further down, are already
    // constructed when the constructor's body runs.
    MarketDataServiceTests() { rebuild({}); }

    void rebuild(SchwabMarketDataService::Options options) {
        // Only the default address is redirected to the loopback server. Options that set just a
        // timeout still reach it, while a test's own bad or foreign address is kept.
        if (options.baseAddress == SchwabEndpoint::defaultBaseAddress) {
            options.baseAddress = server.baseUrl().toString().toStdString();
        }
        service = std::make_unique<SchwabMarketDataService>(tokens, &network, options);
    }

    template <typename T>
    T wait(QCoro::Task<T> task) {
        // Ten seconds bounds a call that hangs. Tests that must show a call does not wait use
        // answers delayed by more than this.
        auto result = Concurrency::waitFor(std::move(task), 10s);
        if (!result) {
            // ADD_FAILURE does not leave the function, and there is no T to return, so the process
            // is stopped once the reason is recorded.
            ADD_FAILURE() << "the call did not finish";
            std::abort();
        }
        // Moved out so that results need not be copyable.
        return std::move(*result);
    }

    ::Testing::LoopbackHttpServer server;
    QNetworkAccessManager network;
    // Shared with the service, so a test can read the counters and set failures after the service
    // has been built.
    std::shared_ptr<MeanReversionCore::Testing::FakeTokenProvider> tokens =
        std::make_shared<MeanReversionCore::Testing::FakeTokenProvider>();
    std::unique_ptr<SchwabMarketDataService> service;
};

TEST_F(MarketDataServiceTests, PriceHistoryRequestAndAnswer) {
    server.route("GET", "/marketdata/v1/pricehistory").respond(HttpResponse::json(historyJson()));
    Clock::ManualClock clock(utc(2024, 6, 14, 20, 30));
    // A fixed clock makes startDate and endDate in the expected target constant.
    const auto params = PriceHistoryParams::dailyForYears(5, TimeContext{Calendar::utc(), &clock});
    const auto list = wait(service->getPriceHistory("SPY", params));
    ASSERT_TRUE(list) << failureText(list);
    EXPECT_EQ(list->symbol, "SPY");
    ASSERT_EQ(list->candles.size(), 2u);
    EXPECT_EQ(list->candles[1].close, 473.5);
    EXPECT_EQ(list->candles[1].datetimeISO8601, "2024-01-04T06:00:00Z");
    EXPECT_EQ(list->previousCloseDate, 1704171600000);

    // Asserted, not just expected, because front() on an empty list is undefined.
    ASSERT_EQ(server.requestCount(), 1);
    const auto request = server.requests().front();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/marketdata/v1/pricehistory?symbol=SPY&periodType=year&frequencyType=daily&"
                              "frequency=1&startDate=1560544200000&endDate=1718397000000&needPreviousClose=true");
    EXPECT_EQ(request.header("Authorization"), "Bearer token-1");
    EXPECT_EQ(request.header("Accept"), "application/json");
    // One request asks for one token; a second access would mean that the token was fetched
    // without need.
    EXPECT_EQ(tokens->accessCount, 1);
}

TEST_F(MarketDataServiceTests, QueryRulesOnTheWire) {
    // One prefix route answers every path with an empty object. That decodes as an empty map of
    // quotes or hours but lacks what a chain needs, so only the chain call fails, and its request
    // is recorded all the same.
    server.routePrefix("GET", "/").respond(HttpResponse::json("{}"));
    OptionChainParams chain;
    chain.contractType = OptionChainParams::ContractType::call;
    chain.includeUnderlyingQuote = false;
    chain.strikePrice = 450;
    EXPECT_EQ(failureKind(wait(service->getOptionChain("SPY", chain))), Kind::decodingError); // {} is no chain
    EXPECT_TRUE(wait(service->getQuotes({"SPY", "QQQ"})));
    EXPECT_TRUE(wait(service->getMarketHours({}, std::nullopt)));
    EXPECT_TRUE(wait(service->getSingleMarketHours(MarketType::equity, std::nullopt)));
    // 02:00 UTC on 4 July is 22:00 on 3 July in New York, so the date sent is the day before.
    EXPECT_TRUE(wait(service->getSingleMarketHours(MarketType::option, utc(2024, 7, 4, 2))));

    const auto requests = server.requests();
    // Each call was awaited before the next, so the positions below follow the order of the calls.
    // The assertion guards the indexing.
    ASSERT_EQ(requests.size(), 5);
    EXPECT_EQ(requests[0].target,
              "/marketdata/v1/chains?symbol=SPY&contractType=CALL&includeUnderlyingQuote=false&strike=450.0");
    EXPECT_EQ(requests[1].target, "/marketdata/v1/quotes?symbols=SPY,QQQ");
    EXPECT_EQ(requests[2].target, "/marketdata/v1/markets?markets=");
    EXPECT_EQ(requests[3].target, "/marketdata/v1/markets/equity");
    EXPECT_EQ(requests[4].target, "/marketdata/v1/markets/option?date=2024-07-03");
}

TEST_F(MarketDataServiceTests, SymbolsStayInsideTheirSegmentOrValue) {
    server.routePrefix("GET", "/").respond(HttpResponse::json("{}"));
    struct Case {
        const char* symbol;
        const char* path;
    };
    const Case cases[] = {{"../../trader/v1/accounts", "/marketdata/v1/..%2F..%2Ftrader%2Fv1%2Faccounts/quotes"},
                          {"A?symbols=B#x", "/marketdata/v1/A%3Fsymbols%3DB%23x/quotes"},
                          {"BRK.B", "/marketdata/v1/BRK.B/quotes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        EXPECT_TRUE(wait(service->request<QuoteMap>(SchwabEndpoint::Quote{c.symbol})));
        // The raw target is compared, still escaped. A decoded path would hide the difference
        // between %2F and a real slash.
        EXPECT_EQ(server.requests().back().target, c.path);
    }
    // A parent step cannot reach the wire at all.
    const int sent = server.requestCount();
    // The refusal happens before anything is sent, which the unchanged request count confirms.
    EXPECT_EQ(failureKind(wait(service->request<QuoteMap>(SchwabEndpoint::Quote{".."}))), Kind::invalidURL);
    EXPECT_EQ(server.requestCount(), sent);

    // The empty object is no candle list, hence the decoding error; what matters here is the
    // request that was recorded.
    EXPECT_EQ(failureKind(wait(service->getPriceHistory("X&frequency=9", PriceHistoryParams::intradayForDays(1, 5)))),
              Kind::decodingError);
    const auto history = server.requests().back();
    // queryValue returns the decoded text, so the symbol arrives whole, and frequency is still the
    // 5 from the parameters.
    EXPECT_EQ(history.queryValue("symbol"), "X&frequency=9");
    EXPECT_EQ(history.queryValue("frequency"), "5");
}

TEST_F(MarketDataServiceTests, UnauthorizedIsRefreshedAndSentOnceMore) {
    // The answers are used in order: the first request gets the 401, the resend gets the quote.
    server.route("GET", "/marketdata/v1/quotes")
        .respondInSequence({HttpResponse::json(R"({"error":"expired"})", 401),
                            HttpResponse::json(R"({"SPY":{"lastPrice":1.5}})")});
    const auto quotes = wait(service->getQuotes({"SPY"}));
    ASSERT_TRUE(quotes) << failureText(quotes);
    EXPECT_EQ(quotes->at("SPY").lastPrice, 1.5);
    ASSERT_EQ(server.requestCount(), 2);
    EXPECT_EQ(server.requests()[0].header("Authorization"), "Bearer token-1");
    // The resend must carry the new token; repeating token-1 would only earn another 401.
    EXPECT_EQ(server.requests()[1].header("Authorization"), "Bearer token-2");
    EXPECT_EQ(tokens->refreshCount, 1);
    // The token is asked for before each send, so two sends make two accesses around one refresh.
    EXPECT_EQ(tokens->accessCount, 2);
}

TEST_F(MarketDataServiceTests, ASecondUnauthorizedEndsTheCall) {
    // Each request gets a 401, so without a limit the call would refresh and resend forever. It
    // stops at two requests and one refresh.
    server.route("GET", "/marketdata/v1/quotes").respond(HttpResponse::withStatus(401));
    const auto quotes = wait(service->getQuotes({"SPY"}));
    EXPECT_EQ(failureKind(quotes), Kind::unauthorized);
    EXPECT_EQ(failureText(quotes), "Unauthorized - token may be expired");
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_EQ(tokens->refreshCount, 1);
}

TEST_F(MarketDataServiceTests, StatusTable) {
    struct Case {
        int status;
        std::optional<Kind> kind;
        std::string text;
    };
    // The rows take both ends of the success range, 200 and 299, then 300 as the first failure.
    // Statuses without a kind of their own become serverError with the number in the text; 401 is
    // left out because it starts a refresh.
    const Case cases[] = {
        {200, std::nullopt, "<succeeded>"},
        {299, std::nullopt, "<succeeded>"},
        {300, Kind::serverError, "Server error: 300"},
        {302, Kind::serverError, "Server error: 302"},
        {403, Kind::forbidden, "Access forbidden"},
        {404, Kind::notFound, "Resource not found"},
        {429, Kind::rateLimited, "Rate limit exceeded"},
        {500, Kind::serverError, "Server error: 500"},
        {503, Kind::serverError, "Server error: 503"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        const int before = server.requestCount();
        // Setting the route again in each round replaces the previous answer. Each answer carries
        // a Location header, which would matter for 302 if redirects were followed.
        server.route("GET", "/marketdata/v1/quotes")
            .respond(HttpResponse::json(R"({"SPY":{}})", c.status).withHeader("Location", "https://elsewhere.test/"));
        const auto quotes = wait(service->getQuotes({"SPY"}));
        EXPECT_EQ(failureKind(quotes), c.kind);
        EXPECT_EQ(failureText(quotes), c.text);
        // Nothing is retried, and no redirect is followed.
        EXPECT_EQ(server.requestCount(), before + 1);
    }
    // Of the failing statuses only 401 leads to a refresh, so 403 must not be treated as an
    // expired token.
    EXPECT_EQ(tokens->refreshCount, 0);
}

TEST_F(MarketDataServiceTests, TokenSourceFailures) {
    // The first call fails before sending, so this sequence is still untouched when the second
    // call starts. The second answer is not reached.
    server.route("GET", "/marketdata/v1/quotes").respondInSequence({HttpResponse::withStatus(401), HttpResponse::json("{}")});

    tokens->failAccessFromCall = 1;
    const auto before = wait(service->getQuotes({"SPY"}));
    ASSERT_FALSE(before);
    // Before the first send the provider's error is passed on in its own type. On the resend the
    // same text is wrapped in a SchwabAPIError instead.
    ASSERT_TRUE(std::holds_alternative<TokenProviderError>(before.error()));
    EXPECT_EQ(failureText(before), "Not connected to Schwab");
    EXPECT_EQ(server.requestCount(), 0);

    // Failing while the request is sent again is a network error.
    tokens->failAccessFromCall = 3;
    const auto resend = wait(service->getQuotes({"SPY"}));
    EXPECT_EQ(failureKind(resend), Kind::networkError);
    EXPECT_EQ(failureText(resend), "Network error: Not connected to Schwab");
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(MarketDataServiceTests, AFailedRefreshIsANetworkError) {
    server.route("GET", "/marketdata/v1/quotes").respond(HttpResponse::withStatus(401));
    // The provider's own text reaches the user behind the network prefix, and no second request
    // follows.
    tokens->refreshFailure = "The sign-in has expired";
    const auto quotes = wait(service->getQuotes({"SPY"}));
    EXPECT_EQ(failureKind(quotes), Kind::networkError);
    EXPECT_EQ(failureText(quotes), "Network error: The sign-in has expired");
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(MarketDataServiceTests, BodiesThatDoNotDecode) {
    struct Case {
        const char* name;
        HttpResponse response;
    };
    // The first two bodies are not JSON at all, although one is labelled as such; the other two
    // are valid JSON of the wrong shape. A number written as text is not converted.
    const Case cases[] = {
        {"not JSON", HttpResponse::text("<html>busy</html>")},
        {"empty", HttpResponse::json("")},
        {"missing candles", HttpResponse::json(R"({"symbol":"SPY"})")},
        {"volume as text", HttpResponse::json(R"({"symbol":"SPY","candles":[{"open":1,"high":1,"low":1,"close":1,
            "volume":"9","datetime":1}]})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("GET", "/marketdata/v1/pricehistory").respond(c.response);
        const auto list = wait(service->getPriceHistory("SPY", PriceHistoryParams::intradayForDays(1, 1)));
        EXPECT_EQ(failureKind(list), Kind::decodingError);
        // rfind with position 0 tests whether the text starts with the prefix; the rest depends on
        // the decoder and is only printed on failure.
        EXPECT_EQ(failureText(list).rfind("Decoding error: ", 0), 0u) << failureText(list);
    }
}

TEST_F(MarketDataServiceTests, TransportFailures) {
    // A connection closed without an answer carries no data.
    server.route("GET", "/marketdata/v1/quotes").respond(HttpResponse::droppedConnection());
    EXPECT_EQ(failureText(wait(service->getQuotes({"SPY"}))), "No data received");

    // The server would answer after 10 s, far beyond the 200 ms limit, so the timeout has to end
    // this call.
    rebuild({.timeout = 200ms});
    server.route("GET", "/marketdata/v1/quotes").respond(HttpResponse::json("{}").delayedBy(10s));
    const auto late = wait(service->getQuotes({"SPY"}));
    EXPECT_EQ(failureText(late), "Network error: The request timed out.");

    // After the stop nothing listens on the port any more. Only the start of the text is compared,
    // since the rest describes the connection failure.
    server.stop();
    const auto refused = wait(service->getQuotes({"SPY"}));
    EXPECT_EQ(failureKind(refused), Kind::networkError);
    EXPECT_EQ(failureText(refused).rfind("Network error: ", 0), 0u) << failureText(refused);
}

TEST_F(MarketDataServiceTests, AnAnswerThatIsNotHttpIsNoData) {
    QTcpServer raw;
    // No port is given, so the system picks a free one. It is known only after listen() succeeds,
    // which is why the service is rebuilt further down.
    ASSERT_TRUE(raw.listen(QHostAddress::LocalHost));
    // The handlers run on this test's own event loop while wait() is pending. Naming raw and
    // socket as contexts drops each connection along with its object.
    QObject::connect(&raw, &QTcpServer::newConnection, &raw, [&raw] {
        auto* socket = raw.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            // The peer answers, but with a line that is no HTTP status line, so this counts as no
            // data and not as a network error.
            socket->write("SSH-2.0-OpenSSH_9.2\r\nnot a web server\r\n\r\n");
            socket->disconnectFromHost();
        });
    });
    rebuild({.baseAddress = "http://127.0.0.1:" + std::to_string(raw.serverPort())});
    const auto quotes = wait(service->getQuotes({"SPY"}));
    EXPECT_EQ(failureKind(quotes), Kind::noData);
    EXPECT_EQ(failureText(quotes), "No data received");
}

TEST_F(MarketDataServiceTests, AnAddressThatCannotBeFormedAsksForNoToken) {
    rebuild({.baseAddress = "ftp://127.0.0.1"});
    const auto quotes = wait(service->getQuotes({"SPY"}));
    EXPECT_EQ(failureKind(quotes), Kind::invalidURL);
    EXPECT_EQ(failureText(quotes), "Invalid URL");
    // The address is formed before the token is requested, so a hopeless call neither reads nor
    // refreshes one.
    EXPECT_EQ(tokens->accessCount, 0);
}

TEST_F(MarketDataServiceTests, QuotesKeepTheAnswersKeys) {
    server.route("GET", "/marketdata/v1/quotes")
        .respond(HttpResponse::json(R"({"SPY":{"symbol":"SPY","bidPrice":1},"EXTRA":{},"errors":{}})"));
    const auto quotes = wait(service->getQuotes({"SPY", "QQQ"}));
    ASSERT_TRUE(quotes);
    std::vector<std::string> keys;
    for (const auto& [key, quote] : *quotes) {
        keys.push_back(key);
    }
    // The result follows the answer, not the question: QQQ was asked for but is absent, while
    // EXTRA and errors stay as entries. Capitals sort before small letters, so errors comes last.
    EXPECT_EQ(keys, (std::vector<std::string>{"EXTRA", "SPY", "errors"}));
}

TEST_F(MarketDataServiceTests, EquityMarketOpenReadsTheFirstEquityHours) {
    struct Case {
        const char* name;
        HttpResponse response;
        // Empty means that the call itself must fail, which is different from a market that is
        // closed.
        std::optional<bool> open;
    };
    // With two sessions the first decides, so true followed by false reads as open. Hours may be a
    // list or a single object, and a missing equity group or an empty list means closed, not an
    // error.
    const Case cases[] = {
        {"open", HttpResponse::json(R"({"equity":{"EQ":[{"isOpen":true},{"isOpen":false}]}})"), true},
        {"closed", HttpResponse::json(R"({"equity":{"equity":{"isOpen":false,"product":"equity"}}})"), false},
        {"no equity group", HttpResponse::json(R"({"option":{"EQO":[{"isOpen":true}]}})"), false},
        {"empty product", HttpResponse::json(R"({"equity":{"EQ":[]}})"), false},
        {"server error", HttpResponse::withStatus(500), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("GET", "/marketdata/v1/markets/equity").respond(c.response);
        const auto open = wait(service->isEquityMarketOpen(utc(2024, 7, 4, 2)));
        if (c.open) {
            // Asserted before the value is read, since dereferencing a failed result would be
            // undefined.
            ASSERT_TRUE(open) << failureText(open);
            EXPECT_EQ(*open, *c.open);
        } else {
            EXPECT_EQ(failureText(open), "Server error: 500");
        }
        EXPECT_EQ(server.requests().back().target, "/marketdata/v1/markets/equity?date=2024-07-03");
    }
}

TEST_F(MarketDataServiceTests, ManyHistoriesByRequestedSymbol) {
    // The answer echoes the requested symbol, so a list stored under the wrong key would show.
    server.route("GET", "/marketdata/v1/pricehistory").respondWith([](const ::Testing::RecordedRequest& request) {
        return HttpResponse::json(historyJson(request.queryValue("symbol").toUtf8().constData()));
    });
    const auto params = PriceHistoryParams::intradayForDays(1, 5);
    // No symbols is a success with an empty map, reached without touching the network.
    const auto none = wait(service->getPriceHistories({}, params));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    EXPECT_EQ(server.requestCount(), 0);

    const auto lists = wait(service->getPriceHistories({"SPY", "QQQ", "SPY"}, params));
    ASSERT_TRUE(lists) << failureText(lists);
    // A repeated symbol is requested again, giving three requests, but the map keeps one entry for
    // it, so two lists remain.
    EXPECT_EQ(server.requestCount(), 3);
    ASSERT_EQ(lists->size(), 2u);
    EXPECT_EQ(lists->at("QQQ").symbol, "QQQ");
}

TEST_F(MarketDataServiceTests, OneFailedHistoryFailsTheWholeCallAtOnce) {
    server.route("GET", "/marketdata/v1/pricehistory").respondWith([](const ::Testing::RecordedRequest& request) {
        if (request.queryValue("symbol") == "BAD") {
            return HttpResponse::withStatus(404);
        }
        // The others would answer long after the call has given up on them.
        return HttpResponse::json(historyJson()).delayedBy(30s);
    });
    const auto lists = wait(service->getPriceHistories({"SPY", "BAD", "QQQ"}, PriceHistoryParams::intradayForDays(1, 5)));
    EXPECT_EQ(failureKind(lists), Kind::notFound);
    // Three symbols fit within the limit of four, so all were sent before the failure arrived.
    EXPECT_EQ(server.requestCount(), 3);
}

TEST_F(MarketDataServiceTests, AtMostFourHistoryRequestsInFlight) {
    // The first answer comes at once; every other one waits, so only the
    // lane that was answered can send another request.
    server.route("GET", "/marketdata/v1/pricehistory").respondWith([](const ::Testing::RecordedRequest& request) {
        const auto answer = HttpResponse::json(historyJson());
        return request.sequence == 0 ? answer : answer.delayedBy(30s);
    });
    Concurrency::CancellationSource cancel;
    // The task starts running when it is called, so requests go out before it is awaited. The
    // token is passed now so that the call can be ended later.
    auto call = service->getPriceHistories({"A", "B", "C", "D", "E", "F"}, PriceHistoryParams::intradayForDays(1, 5),
                                           cancel.token());
    // Four requests go out at once; the first is answered and its lane sends the fifth.
    EXPECT_TRUE(server.waitForRequests(5));
    // The absence of a sixth can only be shown by waiting a while: the other lanes are held for 30
    // s, so 300 ms is enough for a request over the limit to appear.
    EXPECT_FALSE(server.waitForRequests(6, 300ms));
    EXPECT_EQ(server.requestCount(), 5);

    // Ends the call without sitting out the delayed answers. Cancellation is reported as a network
    // error with its own text.
    cancel.cancel();
    const auto lists = wait(std::move(call));
    EXPECT_EQ(failureText(lists), "Network error: The request was cancelled.");
}

TEST_F(MarketDataServiceTests, ConcurrentCallsBothComplete) {
    server.route("GET", "/marketdata/v1/quotes").respond(HttpResponse::json(R"({"SPY":{}})").delayedBy(50ms));
    server.route("GET", "/marketdata/v1/pricehistory").respond(HttpResponse::json(historyJson()));
    auto first = service->getQuotes({"SPY"});
    auto second = service->getPriceHistory("SPY", PriceHistoryParams::intradayForDays(1, 5));
    // The later call is awaited first. Its answer comes at once while the quotes are held for 50
    // ms, so neither call may block or replace the other.
    EXPECT_TRUE(wait(std::move(second)));
    EXPECT_TRUE(wait(std::move(first)));
}

TEST_F(MarketDataServiceTests, DestroyingTheServiceMidCallIsSafe) {
    server.route("GET", "/marketdata/v1/quotes").respond(HttpResponse::json(R"({"SPY":{}})").delayedBy(50ms));
    auto call = service->getQuotes({"SPY"});
    // The request is still in flight here. The running call must hold what it needs itself,
    // because the service object is gone when the answer arrives; the network manager and tokens
    // live on in the fixture.
    service.reset();
    EXPECT_TRUE(wait(std::move(call)));
}

} // namespace
