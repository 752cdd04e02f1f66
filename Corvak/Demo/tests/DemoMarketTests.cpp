// The demonstration's market and accounts: what the account screens show of
// the demo accounts adds up, the round trips trade inside the regular session
// and pair as Trade Forensics pairs them, and the app's real clients, signed
// in as the demo user, link a Google account and read a chain, candles and
// streamed quotes from the demo peers.
#include "Corvak/Account/AccountFormat.h"
#include "Corvak/Account/AccountInfo.h"
#include "Corvak/Account/AccountTransactionRow.h"
#include "Corvak/Account/BackendSession.h"
#include "Corvak/Demo/DemoMode.h"
#include "Corvak/Demo/DemoSignIn.h"
#include "Corvak/MainWindow.h"
#include "Corvak/Schwab/SchwabAuthService.h"
#include "Corvak/Schwab/SchwabConnection.h"
#include "Corvak/Schwab/SchwabHistoricalDataProvider.h"
#include "Corvak/Schwab/SchwabOptionChainService.h"
#include "Corvak/Schwab/SchwabStreamingService.h"
#include "Corvak/Shell/CorvakApp.h"
#include "PeloxAuth/GoogleTokenModel.h"
#include "PeloxAuth/UserLinkingService.h"
#include "TradeForensicsKit/TradeForensicsDataService.h"
#include "SchwabKit/LevelOneFields.h"
#include "trader-api/Components/Schemas/Account.h"
#include "trader-api/Components/Schemas/Transaction.h"

#include "platform/AppInfo/PropertyList.h"
#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "platform/Concurrency/WaitFor.h"
#include "platform/OAuth/MemorySecretStore.h"
#include "signals/time/MarketCalendar.h"
#include "signals/time/MarketTimeZone.h"
#include "testing/DemoPeers/DemoPeers.h"
#include "testing/QStringPrinter.h"
#include "testing/TemporarySettings.h"
#include "testing/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Corvak;
using namespace std::chrono_literals;

// The compiled-in defaults under the demo peers' settings, without the user's overlay.
AppInfo::PropertyList demoList(const Testing::DemoPeers& peers) {
    return AppInfo::PropertyList::load(QStringLiteral(":/Info.json"), QString(), peers.environment());
}

// What the account dashboard shows of the demo accounts adds up: each
// account's portfolio value, and the sum over all of them, is its cash plus
// the market value of its positions.
TEST(DemoModeTest, TheDemoAccountsValuesAreTheirCashAndPositions) {
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.tickInterval = 0ms});
    std::vector<SchwabTraderAPI::Components::Schemas::Account> accounts;
    for (const auto& json : peers.schwab().accounts) {
        const auto account =
            Coding::decodeJson<SchwabTraderAPI::Components::Schemas::Account>(json, SchwabTraderAPI::decoderOptions());
        ASSERT_TRUE(account.has_value());
        accounts.push_back(*account);
    }
    ASSERT_EQ(accounts.size(), 2u);
    auto addsUp = [](const AccountInfo& info) {
        double positions = 0;
        for (const auto& position : info.positions) {
            positions += position.marketValue;
        }
        EXPECT_GT(positions, 0);
        EXPECT_NEAR(info.liquidationValue, info.cashBalance + positions, 0.01) << info.accountNumber.toStdString();
    };
    for (const auto& account : accounts) {
        addsUp(AccountInfo(account));
    }
    addsUp(AccountInfo::allAccounts(accounts));
}

// What the transactions inspector shows of each demo transaction adds up:
// its execution value and its fees make its net amount, and a trade's fees
// are charged (read from each fee item's cost, as the broker writes it).
TEST(DemoModeTest, TheDemoTransactionsExecutionAndFeesMakeTheirNet) {
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.tickInterval = 0ms});
    int trades = 0;
    for (const auto& rows : peers.schwab().transactions) {
        for (const auto& json : rows) {
            const auto transaction = Coding::decodeJson<SchwabTraderAPI::Components::Schemas::Transaction>(
                json, SchwabTraderAPI::decoderOptions());
            ASSERT_TRUE(transaction.has_value());
            const AccountTransactionRow row(*transaction);
            SCOPED_TRACE(row.id.toStdString());
            double execution = 0;
            for (const auto& item : row.executions) {
                execution += item.cost;
            }
            double fees = 0;
            for (const auto& fee : row.fees) {
                fees += fee.amount;
            }
            if (row.executions.empty()) {
                continue;
            }
            EXPECT_NEAR(execution + fees, row.netAmount, 0.005);
            EXPECT_EQ(row.netAmountText, AccountFormat::signedCurrencyText(execution + fees));
            if (!row.fees.empty()) {
                ++trades;
                EXPECT_LT(fees, 0) << "fees are charged";
                EXPECT_EQ(row.totalFeesText, AccountFormat::signedCurrencyText(fees));
            }
        }
    }
    EXPECT_GT(trades, 0);
}

// Friday 14 June 2024, 12:00 in New York.
const Clock::Instant midSession = *Coding::parseIso8601("2024-06-14T16:00:00Z", Coding::FractionalSeconds::forbidden);

TEST(DemoModeTest, TheAccountsRoundTripsTradeAtDifferentTimesInsideTheRegularSession) {
    Clock::ManualClock clock{midSession};
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.clock = &clock, .tickInterval = 0ms});
    const auto& transactions = peers.schwab().transactions.value(QString::fromLatin1(Testing::DemoPeers::demoAccountHash));
    ASSERT_FALSE(transactions.isEmpty());
    const auto newYork = SignalKit::MarketTimeZone::newYork();
    std::set<long long> closingMinutes;
    for (const auto& transaction : transactions) {
        if (transaction.value("type", std::string()) != "TRADE") {
            continue;
        }
        // The broker writes its zone as "+0000".
        auto text = transaction.value("time", std::string());
        ASSERT_TRUE(text.ends_with("+0000")) << text;
        text.replace(text.size() - 5, 5, "Z");
        const auto at = Coding::parseIso8601(text, Coding::FractionalSeconds::forbidden);
        ASSERT_TRUE(at) << text;
        const auto local = newYork.toLocal(*at);
        const auto minute = std::chrono::duration_cast<std::chrono::minutes>(local - std::chrono::floor<std::chrono::days>(local)).count();
        EXPECT_GE(minute, 9 * 60 + 30) << text;
        EXPECT_LT(minute, 16 * 60) << text;
        const auto& items = transaction.at("transferItems");
        if (!items.empty() && items.at(0).value("positionEffect", std::string()) == "CLOSING") {
            closingMinutes.insert(minute);
        }
    }
    // Positions that all closed at one minute of the day would read as a fixture.
    EXPECT_GT(closingMinutes.size(), 4u);
}

// The demo's option round trips pair as Trade Forensics pairs them, each one
// matched (an option held to its expiration closes when the broker removes
// it, with no sale at $0.00), and the broker's round-trip count is what its
// own orders show: the day trades of the last five trading days.
TEST(DemoModeTest, TheDemoRoundTripsAllPairAndTheBrokerCountsItsRecentDayTrades) {
    // Friday 13 June 2025, 12:00 in New York, the screens' day.
    Clock::ManualClock clock{*Coding::parseIso8601("2025-06-13T16:00:00Z", Coding::FractionalSeconds::forbidden)};
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.clock = &clock, .tickInterval = 0ms});
    const auto hash = QString::fromLatin1(Testing::DemoPeers::demoAccountHash);
    auto array = Coding::Json::array();
    int removals = 0;
    for (const auto& transaction : peers.schwab().transactions.value(hash)) {
        array.push_back(transaction);
        removals += transaction.value("type", std::string()) == "RECEIVE_AND_DELIVER";
    }
    EXPECT_GT(removals, 0) << "some of the demo's options expire without a bid";
    const auto blob = array.dump();
    const std::vector<TradeForensicsKit::CachedHistoryRecord> records{
        {hash.toStdString(), "***4567", std::string_view(blob)}};
    using Service = TradeForensicsKit::TradeForensicsDataService;
    const auto buckets = Service::buildPositionBuckets(Service::projectOptionTradeRows(records).rows);
    EXPECT_EQ(buckets.size(), 8u);
    for (const auto& bucket : buckets) {
        EXPECT_EQ(bucket.status, TradeForensicsKit::TradeForensicsPositionBucketStatus::paired) << bucket.symbol;
    }

    // Day trades from the orders: a contract bought and sold on one New York day.
    const SignalKit::MarketCalendar newYork;
    std::set<std::chrono::year_month_day> window;
    auto day = newYork.day(clock.now());
    for (int i = 0; i < 5; ++i, day = SignalKit::MarketCalendar::previousTradingDay(day)) {
        window.insert(day);
    }
    std::map<std::pair<std::string, std::string>, std::set<std::string>> instructions;
    for (const auto& order : peers.schwab().orders.value(hash)) {
        auto text = order.value("enteredTime", std::string());
        text.replace(text.size() - 5, 5, "Z");
        const auto entered = newYork.day(*Coding::parseIso8601(text, Coding::FractionalSeconds::forbidden));
        if (!window.contains(entered)) {
            continue;
        }
        const auto& leg = order.at("orderLegCollection").at(0);
        instructions[{SignalKit::MarketCalendar::dayKeyString(entered), leg.at("instrument").value("symbol", "")}].insert(
            leg.value("instruction", ""));
    }
    int dayTrades = 0;
    for (const auto& [key, seen] : instructions) {
        dayTrades += seen.contains("BUY_TO_OPEN") && seen.contains("SELL_TO_CLOSE");
    }
    EXPECT_GT(dayTrades, 0);
    std::optional<int> reported;
    for (const auto& account : peers.schwab().accounts) {
        const auto& securities = account.at("securitiesAccount");
        if (securities.value("accountNumber", "") == Testing::DemoPeers::demoAccountNumber) {
            reported = securities.value("roundTrips", -1);
        }
    }
    EXPECT_EQ(reported, dayTrades);
}

TEST(DemoModeTest, TheAppsClientsReadTheSyntheticMarketAsTheDemoUser) {
    Testing::TemporarySettings settings;
    Clock::ManualClock clock{midSession};
    Testing::DemoPeers peers(Testing::DemoPeers::Options{.clock = &clock, .tickInterval = 0ms});

    CorvakApp::Options options;
    options.testHost = false;
    options.demo = true;
    options.propertyList = demoList(peers);
    BackendSession::Options session;
    session.secretStore = std::make_shared<OAuth::MemorySecretStore>();
    session.clock = &clock;
    session.schwab.desktopNotifications = false;
    CorvakApp* running = nullptr;
    session.schwab.openBrowser = DemoMode::schwabSignInOpener([&running](const QUrl& callback) {
        running->openURL(callback);
    });
    options.backendFactory = BackendSession::factory(session);
    CorvakApp app(std::move(options));
    running = &app;
    ASSERT_EQ(app.backendMode(), CorvakApp::BackendMode::ready) << app.backendError().toStdString();
    MainWindow window(app);
    EXPECT_EQ(window.windowTitle(), DemoMode::windowTitle());
    EXPECT_NE(window.findChild<QWidget*>(QStringLiteral("demoBanner")), nullptr);

    DemoSignIn signIn(*app.backend()->session, *DemoMode::credentials(peers.environment()));
    ASSERT_TRUE(Testing::waitUntil([&] { return app.backend()->session->isAuthenticated(); }))
        << app.backend()->session->errorText().toStdString();

    // A linked Google account goes to the owner's row of its own table, and
    // no profile row, which administrators read, carries a token.
    const auto userId = app.backend()->session->currentUserID();
    ASSERT_TRUE(userId.has_value());
    auto& linking = PeloxAuth::UserLinkingService::shared();
    PeloxAuth::GoogleTokenModel google;
    google.accessToken = QStringLiteral("demo-google-access");
    google.refreshToken = QStringLiteral("demo-google-refresh");
    google.expiry = clock.now() + 1h;
    const auto linked = Concurrency::waitFor(linking.storeGoogleCredentials(*userId, google), 5000ms);
    ASSERT_TRUE(linked.has_value() && linked->has_value())
        << (linked ? linked->error().description().toStdString() : "timed out");
    EXPECT_EQ(peers.backend().rows(QStringLiteral("google_credentials")).size(), 1);
    for (const auto& row : peers.backend().rows(QStringLiteral("profiles"))) {
        EXPECT_FALSE(row.contains("google_access_token") || row.contains("google_refresh_token")) << row.dump();
    }
    const auto stored = Concurrency::waitFor(linking.fetchGoogleCredentials(*userId), 5000ms);
    ASSERT_TRUE(stored.has_value() && stored->has_value() && stored->value().has_value());
    EXPECT_EQ(stored->value()->refreshToken, google.refreshToken);
    const auto unlinked = Concurrency::waitFor(linking.unlinkGoogleAccount(*userId), 5000ms);
    ASSERT_TRUE(unlinked.has_value() && unlinked->has_value());
    EXPECT_TRUE(peers.backend().rows(QStringLiteral("google_credentials")).isEmpty());

    auto* connection = app.backend()->schwab.get();
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(Testing::waitUntil([&] { return connection->authService() && connection->authService()->isConnected(); }));

    // Disconnected, Schwab connects again without a browser.
    auto* auth = connection->authService();
    Concurrency::waitFor(auth->disconnect(), 5000ms);
    ASSERT_TRUE(Testing::waitUntil([&] { return auth->state().kind() == SchwabKit::SchwabConnectionState::Case::notConnected; }));
    auto signingIn = auth->signIn(connection->browserSession());
    ASSERT_TRUE(Testing::waitUntil([&] { return auth->isConnected(); })) << auth->signInError().value_or(QString()).toStdString();

    // A chain around the price, through the app's chain service.
    auto chain = Concurrency::waitFor(connection->optionChains()->fetchOptionChain(
                                          QStringLiteral("SPY"), SchwabKit::OptionContractType::all, 10, true),
                                      5000ms);
    ASSERT_TRUE(chain.has_value());
    ASSERT_TRUE(chain->has_value()) << (*chain).error().text();
    const auto& response = **chain;
    ASSERT_TRUE(response.underlyingPrice.has_value());
    EXPECT_NEAR(*response.underlyingPrice, peers.market().lastPrice("SPY", clock.now()), 0.01);
    ASSERT_TRUE(response.callExpDateMap.has_value());
    ASSERT_TRUE(response.putExpDateMap.has_value());
    EXPECT_FALSE(response.callExpDateMap->empty());
    EXPECT_FALSE(response.putExpDateMap->empty());

    // Minute candles of the morning, through the app's market-data source.
    PriceHistoryRequest request;
    request.symbol = QStringLiteral("NVDA");
    request.frequencyMinutes = 5;
    request.startDate = midSession - 3h;
    request.endDate = midSession;
    auto candles = Concurrency::waitFor(connection->historicalData()->fetchPriceHistory(request), 5000ms);
    ASSERT_TRUE(candles.has_value());
    ASSERT_TRUE(candles->has_value()) << (*candles).error().text();
    ASSERT_TRUE((*candles)->candles.has_value());
    EXPECT_EQ((*candles)->candles->size(), 30u) << "09:30 to 12:00 in five-minute bars";

    // Level-one quotes stream for the selected symbol and move as the clock does.
    auto* streaming = connection->streaming();
    ASSERT_NE(streaming, nullptr);
    auto started = streaming->startOrUpdateSession(QStringLiteral("SPY"));
    std::set<double> seen;
    ASSERT_TRUE(Testing::waitUntil([&] {
        peers.tick();
        clock.advance(1s);
        if (const auto last = streaming->underlyingLast()) {
            seen.insert(*last);
        }
        return seen.size() >= 3;
    }, 10s));

    // Three screens stream option quotes at once, as the options picker, Price
    // Action and the straddle do: the demo's broker sends each key's first item
    // whole and then only what changed, and every held quote stays whole.
    const auto firstContracts = [](const SchwabKit::SchwabExpirationMap& map, std::size_t count) {
        QStringList symbols;
        for (const auto& [expiry, strikes] : map) {
            for (const auto& [strike, contracts] : strikes) {
                for (const auto& contract : contracts) {
                    if (contract.symbol && symbols.size() < static_cast<qsizetype>(count)) {
                        symbols << QString::fromStdString(*contract.symbol);
                    }
                }
            }
        }
        return symbols;
    };
    const auto calls = firstContracts(*response.callExpDateMap, 2);
    const auto puts = firstContracts(*response.putExpDateMap, 1);
    ASSERT_EQ(calls.size(), 2);
    ASSERT_EQ(puts.size(), 1);
    QObject picker;
    QObject priceAction;
    auto straddle = std::make_unique<QObject>();
    Concurrency::waitFor(streaming->subscribeOptionSymbols(calls, &picker), 5000ms);
    Concurrency::waitFor(streaming->subscribeOptionSymbols(puts, &priceAction), 5000ms);
    Concurrency::waitFor(streaming->subscribeOptionSymbols({calls[0], puts[0]}, straddle.get()), 5000ms);
    const QStringList all = calls + puts;
    const auto whole = [&](const QString& symbol) {
        const auto& options = streaming->currentSnapshot().options;
        const auto found = options.find(symbol.toStdString());
        return found != options.end() && found->second.bid && found->second.ask && found->second.mark &&
               found->second.delta && found->second.strike;
    };
    ASSERT_TRUE(Testing::waitUntil([&] {
        peers.tick();
        clock.advance(1s);
        return std::all_of(all.begin(), all.end(), [&](const QString& symbol) { return streaming->isStreaming(symbol); });
    }, 10s));
    const auto optionService = QString::fromLatin1(SchwabKit::LevelOne::optionService);
    EXPECT_EQ(peers.schwab().subscribedKeys(optionService), QSet<QString>(all.begin(), all.end()));
    // Every update of the snapshot is looked at while the quotes move.
    QStringList halfQuotes;
    std::set<double> marks;
    const auto watch = QObject::connect(streaming, &SchwabStreamingService::snapshotChanged, [&] {
        for (const auto& symbol : all) {
            if (streaming->isStreaming(symbol) && !whole(symbol)) {
                halfQuotes << symbol;
            }
        }
        const auto& options = streaming->currentSnapshot().options;
        if (const auto found = options.find(calls[0].toStdString()); found != options.end() && found->second.mark) {
            marks.insert(*found->second.mark);
        }
    });
    ASSERT_TRUE(Testing::waitUntil([&] {
        peers.tick();
        clock.advance(1s);
        return marks.size() >= 4;
    }, 10s)) << "the quotes move";
    QObject::disconnect(watch);
    EXPECT_TRUE(halfQuotes.isEmpty()) << halfQuotes.join(QStringLiteral(", ")).toStdString();

    // The straddle lets go of its own contracts only: the others hold them on.
    straddle.reset();
    EXPECT_EQ(streaming->optionKeys(), QSet<QString>(all.begin(), all.end()));
    Concurrency::waitFor(streaming->releaseOptionSymbols(&priceAction), 5000ms);
    ASSERT_TRUE(Testing::waitUntil([&] {
        peers.tick();
        return peers.schwab().subscribedKeys(optionService) == QSet<QString>(calls.begin(), calls.end());
    }, 10s));
    EXPECT_FALSE(streaming->isStreaming(puts[0]));

    // The peers stop, as their process does when it is suspended: no
    // heartbeat and no quote while the clock goes on. Within 30 s every quote
    // is stale, as of its last item.
    const auto lastSeen = streaming->lastUpdate(calls[0]);
    ASSERT_TRUE(lastSeen.has_value());
    // The answer to the UNSUBS above is the last frame; let it in first.
    ASSERT_TRUE(Testing::waitUntil([&] { return !streaming->connection().awaitsAnswer(); }));
    for (int second = 1; second < 30; ++second) {
        clock.advance(1s);
        Testing::waitUntil([] { return false; }, 5ms);
    }
    EXPECT_TRUE(streaming->state().isLoggedIn()) << "29 s without a frame";
    clock.advance(1s);
    ASSERT_TRUE(Testing::waitUntil([&] { return streaming->state().kind == StreamerConnectionState::Kind::disconnected; }));
    EXPECT_FALSE(streaming->isStreaming(calls[0]));
    EXPECT_FALSE(streaming->isStreaming(QStringLiteral("SPY")));
    EXPECT_EQ(streaming->lastUpdate(calls[0]), lastSeen);
    // They go on: the connection comes back and the quotes stream live again.
    ASSERT_TRUE(Testing::waitUntil([&] {
        peers.tick();
        clock.advance(1s);
        return streaming->isStreaming(calls[0]) && streaming->isStreaming(QStringLiteral("SPY"));
    }, 10s));
}

} // namespace
