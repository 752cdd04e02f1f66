#include "testing/DemoPeers/DemoPeers.h"
#include "testing/DemoPeers/DemoRobinhood.h"

#include "testing/FakeBackend/AutoResearchFixture.h"

#include "SchwabKit/LevelOneFields.h"
#include "platform/Clock/SystemClock.h"
#include "platform/Coding/Iso8601.h"
#include "signals/time/MarketCalendar.h"
#include "signals/time/MarketTimeZone.h"

#include <QRandomGenerator>

#include <cmath>

namespace Testing {

namespace {

using Json = Coding::Json;
using namespace std::chrono;

// How long one Schwab session of the demo lasts before the app renews it.
constexpr auto accessTokenLifetime = minutes(30);
// How long the demo's Schwab sign-in stays valid: a week, like the broker's,
// or less than a day for the reconnect reminder.
constexpr Clock::Duration connectedLifetime = days(7);
constexpr Clock::Duration endingSoonLifetime = hours(20);
constexpr int heartbeatEveryTicks = 10;
// The running research night scores an attempt every this many ticks.
constexpr int researchEveryTicks = 20;

QString randomPassword() {
    // 128 random bits as hex: a fresh secret per run, known only to the two processes.
    QString text;
    for (int i = 0; i < 4; ++i) {
        text += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    }
    return text;
}

std::string brokerTime(Clock::Instant instant) {
    auto text = Coding::formatIso8601(instant, false).value_or(std::string());
    if (!text.empty() && text.back() == 'Z') {
        text.pop_back();
        text += "+0000";
    }
    return text;
}

Clock::Instant newYorkTime(std::chrono::year_month_day day, minutes sinceMidnight) {
    static const auto zone = SignalKit::MarketTimeZone::newYork();
    return zone.toInstant(SignalKit::LocalTime(local_days(day)) + sinceMidnight);
}

double cents(double value) {
    return std::round(value * 100.0) / 100.0;
}

Json optionInstrument(const SyntheticOptionQuote& option, std::int64_t instrumentId) {
    return Json{{"assetType", "OPTION"},
                {"cusip", "0" + option.underlying + ".." + std::to_string(instrumentId)},
                {"symbol", option.symbol},
                {"description", option.underlying + " option"},
                {"instrumentId", instrumentId},
                {"putCall", option.right == OptionsDataKit::OptionRight::call ? "CALL" : "PUT"},
                {"underlyingSymbol", option.underlying},
                {"type", "VANILLA"}};
}

} // namespace

DemoPeers::DemoPeers(Options options, QObject* parent)
    : QObject(parent),
      m_clock(options.clock ? options.clock : &static_cast<const Clock::TimeSource&>(Clock::SystemClock::shared())),
      m_backend(std::make_unique<FakeBackend>(*m_clock)), m_schwab(std::make_unique<FakeSchwab>()),
      m_robinhood(std::make_unique<FakeRobinhood>(*m_clock)),
      m_market(std::make_shared<SyntheticMarket>(options.seed)),
      m_password(options.password.isEmpty() ? randomPassword() : options.password) {
    installBackend();
    installSchwabFunctions();
    m_schwab->serveSyntheticMarket(m_market, *m_clock);
    installAccount();
    DemoRobinhood::install(*m_robinhood);
    if (options.tickInterval.count() > 0) {
        m_ticker.setInterval(options.tickInterval);
        connect(&m_ticker, &QTimer::timeout, this, &DemoPeers::tick);
        m_ticker.start();
        // The running research night scores a new attempt now and then, as a
        // change on the realtime channels.
        m_researchTicker.setInterval(options.tickInterval * researchEveryTicks);
        connect(&m_researchTicker, &QTimer::timeout, this, [this] {
            scoreAutoResearchAttempt(*m_backend, AutoResearchFixture{}.runningNight, ++m_researchAttempts);
        });
        m_researchTicker.start();
    }
}

DemoPeers::~DemoPeers() = default;

void DemoPeers::installBackend() {
    m_backend->accessTokenLifetimeSeconds = 12 * 3600;
    const auto metadata = Json{{"full_name", "Demo Trader"}};
    m_userId = m_backend->addUser(email(), m_password, metadata);
    const auto now = Coding::formatIso8601(m_clock->now(), true).value_or(std::string());
    const Json profile{{"id", m_userId.toString(QUuid::WithoutBraces).toUpper().toStdString()},
                       {"email", demoEmail},
                       {"created_at", now},
                       {"updated_at", now},
                       {"username", "demo"},
                       {"first_name", "Demo"},
                       {"last_name", "Trader"},
                       {"avatar_url", nullptr},
                       {"is_admin", true},
                       {"is_super_admin", true},
                       {"onboarding_completed", true},
                       {"google_user_id", nullptr},
                       {"google_access_token", nullptr},
                       {"google_refresh_token", nullptr},
                       {"google_scopes", nullptr},
                       {"google_token_expiry", nullptr}};
    m_backend->createTable(QStringLiteral("profiles"), {profile});
    // The research loop's results, so the Auto Research section reads real tables.
    seedAutoResearchTables(*m_backend);
    m_backend->createBucket(QStringLiteral("ticker-logos"));
    m_backend->createBucket(QStringLiteral("avatars"));
}

void DemoPeers::installSchwabFunctions() {
    m_schwab->installFunctions(*m_backend);
    // Fresh sessions on every ask, so a demo that runs for hours stays connected.
    const auto session = [this](auto refreshLifetime) {
        const auto now = m_clock->now();
        const auto answer = FakeSchwab::FunctionAnswer::session(QStringLiteral("demo-access-token"),
                                                                now + accessTokenLifetime, now + refreshLifetime);
        return HttpResponse::json(answer.body);
    };
    m_backend->setFunction(QStringLiteral("schwab-auth-session"), [this, session](const RecordedRequest&) {
        switch (m_schwabState) {
        case SchwabState::connected:
            return session(connectedLifetime);
        case SchwabState::endingSoon:
            return session(endingSoonLifetime);
        case SchwabState::notConnected:
            return HttpResponse::json(R"({"error":"not_connected","message":"Schwab is not connected."})", 404);
        case SchwabState::reconnectRequired:
            return HttpResponse::json(R"({"error":"reauthentication_required","message":"Sign in to Schwab again.",)"
                                      R"("reauthenticationRequired":true})",
                                      401);
        case SchwabState::unavailable:
            break;
        }
        return HttpResponse::json(R"({"error":"unavailable","message":"Schwab is not answering."})", 503);
    });
    m_backend->setFunction(QStringLiteral("schwab-auth-exchange"), [this, session](const RecordedRequest&) {
        m_schwabState = SchwabState::connected;
        return session(connectedLifetime);
    });
    m_backend->setFunction(QStringLiteral("schwab-auth-disconnect"), [this](const RecordedRequest&) {
        m_schwabState = SchwabState::notConnected;
        return HttpResponse::json("{}");
    });
}

void DemoPeers::installAccount() {
    auto& market = *m_market;
    const auto now = m_clock->now();
    const auto today = SyntheticMarket::marketDay(now);
    const auto accountNumber = std::string(demoAccountNumber);
    const auto hash = QString::fromLatin1(demoAccountHash);
    m_schwab->accountNumbers = Json::array({Json{{"accountNumber", accountNumber}, {"hashValue", demoAccountHash}}});

    // Round trips of the last weeks, bought and sold the same day inside the
    // regular session (New York time), at the synthetic market's ask and bid.
    struct Trip {
        const char* symbol;
        int sessionsAgo;
        OptionsDataKit::OptionRight right;
        int quantity;
        minutes opensAt;
        minutes closesAt;
    };
    using OptionsDataKit::OptionRight;
    const Trip trips[] = {{"SPY", 2, OptionRight::call, 2, hours(9) + minutes(42), hours(11) + minutes(18)},
                          {"QQQ", 3, OptionRight::put, 1, hours(10) + minutes(5), hours(13) + minutes(47)},
                          {"NVDA", 5, OptionRight::call, 3, hours(10) + minutes(31), hours(15) + minutes(12)},
                          {"SPY", 7, OptionRight::put, 2, hours(11) + minutes(14), hours(12) + minutes(2)},
                          {"TSLA", 9, OptionRight::call, 1, hours(9) + minutes(51), hours(10) + minutes(36)},
                          {"SPY", 12, OptionRight::call, 4, hours(13) + minutes(20), hours(15) + minutes(41)},
                          {"AAPL", 15, OptionRight::put, 2, hours(10) + minutes(48), hours(14) + minutes(9)},
                          {"QQQ", 18, OptionRight::call, 2, hours(12) + minutes(35), hours(15) + minutes(26)}};
    QList<Json> orders;
    QList<Json> transactions;
    std::int64_t orderId = 7'100'000'000;
    std::int64_t activityId = 81'000'000'000;
    for (const auto& trip : trips) {
        auto day = today;
        for (int i = 0; i < trip.sessionsAgo; ++i) {
            day = SignalKit::MarketCalendar::previousTradingDay(day);
        }
        const auto opened = newYorkTime(day, trip.opensAt);
        const auto closed = newYorkTime(day, trip.closesAt);
        const auto expiration = market.expirations(trip.symbol, opened, 1).front();
        const double step = market.profile(trip.symbol).strikeStep;
        const double strike = std::round(market.lastPrice(trip.symbol, opened) / step) * step;
        const auto atOpen = market.optionQuote(trip.symbol, expiration, trip.right, strike, opened);
        const auto atClose = market.optionQuote(trip.symbol, expiration, trip.right, strike, closed);
        const auto instrumentId = static_cast<std::int64_t>(200'000'000 + (orderId % 1000) * 7919);
        for (const bool opening : {true, false}) {
            const auto& quote = opening ? atOpen : atClose;
            const auto at = opening ? opened : closed;
            const double price = opening ? quote.ask : quote.bid;
            ++orderId;
            const Json leg{{"orderLegType", "OPTION"},
                           {"legId", 1},
                           {"instrument", optionInstrument(quote, instrumentId)},
                           {"instruction", opening ? "BUY_TO_OPEN" : "SELL_TO_CLOSE"},
                           {"positionEffect", opening ? "OPENING" : "CLOSING"},
                           {"quantity", trip.quantity}};
            orders.append(Json{
                {"session", "NORMAL"},
                {"duration", "DAY"},
                {"orderType", "LIMIT"},
                {"complexOrderStrategyType", "NONE"},
                {"quantity", trip.quantity},
                {"filledQuantity", trip.quantity},
                {"remainingQuantity", 0},
                {"requestedDestination", "AUTO"},
                {"destinationLinkName", "CBOE"},
                {"price", price},
                {"orderLegCollection", Json::array({leg})},
                {"orderStrategyType", "SINGLE"},
                {"orderId", orderId},
                {"cancelable", false},
                {"editable", false},
                {"status", "FILLED"},
                {"enteredTime", brokerTime(at)},
                {"closeTime", brokerTime(at + seconds(2))},
                {"accountNumber", std::stoll(accountNumber)},
                {"orderActivityCollection",
                 Json::array({Json{{"activityType", "EXECUTION"},
                                   {"executionType", "FILL"},
                                   {"quantity", trip.quantity},
                                   {"orderRemainingQuantity", 0},
                                   {"executionLegs", Json::array({Json{{"legId", 1},
                                                                       {"price", price},
                                                                       {"quantity", trip.quantity},
                                                                       {"mismarkedQuantity", 0},
                                                                       {"instrumentId", instrumentId},
                                                                       {"time", brokerTime(at + seconds(2))}}})}}})}});

            const double cost = cents((opening ? -1.0 : 1.0) * price * 100.0 * trip.quantity);
            const double regulatoryFee = -0.03 * trip.quantity;
            const double commission = -0.65 * trip.quantity;
            auto instrument = optionInstrument(quote, instrumentId);
            instrument["strikePrice"] = quote.strike;
            instrument["expirationDate"] = brokerTime(quote.expiresAt);
            instrument["optionPremiumMultiplier"] = 100;
            const auto fee = [&](double amount, const char* type) {
                return Json{{"instrument", Json{{"assetType", "CURRENCY"},
                                                {"status", "ACTIVE"},
                                                {"symbol", "CURRENCY_USD"},
                                                {"description", "USD currency"},
                                                {"instrumentId", 1},
                                                {"closingPrice", 0}}},
                            {"amount", cents(amount)},
                            {"cost", 0},
                            {"feeType", type}};
            };
            transactions.append(Json{
                {"activityId", ++activityId},
                {"time", brokerTime(at + seconds(2))},
                {"description", "Trade"},
                {"accountNumber", accountNumber},
                {"type", "TRADE"},
                {"status", "VALID"},
                {"subAccount", "MARGIN"},
                {"tradeDate", brokerTime(at + seconds(2))},
                {"settlementDate", brokerTime(newYorkTime(SignalKit::MarketCalendar::nextTradingDay(day), hours(0)))},
                {"positionId", instrumentId},
                {"orderId", orderId},
                {"netAmount", cents(cost + regulatoryFee + commission)},
                {"activityType", "EXECUTION"},
                {"transferItems",
                 Json::array({Json{{"instrument", instrument},
                                   {"amount", opening ? trip.quantity : -trip.quantity},
                                   {"cost", cost},
                                   {"price", price},
                                   {"positionEffect", opening ? "OPENING" : "CLOSING"}},
                              fee(regulatoryFee, "OPT_REG_FEE"), fee(commission, "COMMISSION")})}});
        }
    }
    m_schwab->orders[hash] = orders;
    m_schwab->transactions[hash] = transactions;

    // Holdings valued at the start of the demo.
    struct Holding {
        const char* symbol;
        int shares;
        int sessionsAgo;
    };
    const Holding holdings[] = {{"SPY", 100, 120}, {"AAPL", 40, 80}, {"NVDA", 150, 200}};
    Json positions = Json::array();
    double invested = 0;
    double dayChange = 0;
    for (const auto& holding : holdings) {
        auto day = today;
        for (int i = 0; i < holding.sessionsAgo; ++i) {
            day = SignalKit::MarketCalendar::previousTradingDay(day);
        }
        const double average = market.lastPrice(holding.symbol, newYorkTime(day, hours(11)));
        const auto quote = market.quote(holding.symbol, now);
        const double value = cents(quote.last * holding.shares);
        const double change = cents((quote.last - quote.previousClose) * holding.shares);
        invested += value;
        dayChange += change;
        positions.push_back(Json{{"shortQuantity", 0},
                                 {"averagePrice", average},
                                 {"currentDayProfitLoss", change},
                                 {"currentDayProfitLossPercentage", cents(change / (value - change) * 100.0)},
                                 {"longQuantity", holding.shares},
                                 {"settledLongQuantity", holding.shares},
                                 {"settledShortQuantity", 0},
                                 {"instrument", Json{{"assetType", "EQUITY"},
                                                     {"cusip", "000000000"},
                                                     {"symbol", holding.symbol},
                                                     {"description", market.profile(holding.symbol).description},
                                                     {"netChange", cents(quote.last - quote.previousClose)}}},
                                 {"marketValue", value},
                                 {"maintenanceRequirement", cents(value * 0.25)},
                                 {"averageLongPrice", average},
                                 {"taxLotAverageLongPrice", average},
                                 {"longOpenProfitLoss", cents(value - average * holding.shares)},
                                 {"previousSessionLongQuantity", holding.shares},
                                 {"currentDayCost", 0}});
    }
    // One open option position: two calls of a monthly QQQ expiration.
    const auto monthly = market.expirations("QQQ", now, 1).back();
    const double strike = std::round(market.lastPrice("QQQ", now) / 5.0) * 5.0 + 5.0;
    const auto call = market.optionQuote("QQQ", monthly, OptionsDataKit::OptionRight::call, strike, now);
    const double callValue = cents(call.mark * 100.0 * 2);
    invested += callValue;
    positions.push_back(Json{{"shortQuantity", 0},
                             {"averagePrice", cents(call.mark * 0.9)},
                             {"currentDayProfitLoss", cents((call.mark - call.previousClose) * 200.0)},
                             {"currentDayProfitLossPercentage",
                              call.previousClose > 0 ? cents((call.mark / call.previousClose - 1.0) * 100.0) : 0.0},
                             {"longQuantity", 2},
                             {"settledLongQuantity", 2},
                             {"settledShortQuantity", 0},
                             {"instrument", optionInstrument(call, 208'512'346)},
                             {"marketValue", callValue},
                             {"maintenanceRequirement", 0},
                             {"averageLongPrice", cents(call.mark * 0.9)},
                             {"taxLotAverageLongPrice", cents(call.mark * 0.9)},
                             {"longOpenProfitLoss", cents(callValue - call.mark * 0.9 * 200.0)},
                             {"previousSessionLongQuantity", 2},
                             {"currentDayCost", 0}});
    const double cash = 18'240.55;
    const double liquidation = cents(cash + invested);
    m_schwab->accounts = Json::array({Json{
        {"securitiesAccount",
         Json{{"type", "MARGIN"},
              {"accountNumber", accountNumber},
              {"roundTrips", 0},
              {"isDayTrader", false},
              {"isClosingOnlyRestricted", false},
              {"pfcbFlag", false},
              {"positions", positions},
              {"initialBalances", Json{{"accruedInterest", 0},
                                       {"cashBalance", cash},
                                       {"cashAvailableForTrading", cash},
                                       {"buyingPower", cents(cash * 2)},
                                       {"equity", cents(liquidation - dayChange)},
                                       {"liquidationValue", cents(liquidation - dayChange)},
                                       {"accountValue", cents(liquidation - dayChange)},
                                       {"isInCall", false}}},
              {"currentBalances", Json{{"availableFunds", cash},
                                       {"buyingPower", cents(cash * 2)},
                                       {"dayTradingBuyingPower", cents(cash * 4)},
                                       {"equity", liquidation},
                                       {"liquidationValue", liquidation},
                                       {"cashBalance", cash},
                                       {"isInCall", false},
                                       {"sma", cents(cash * 1.5)}}},
              {"projectedBalances", Json{{"availableFunds", cash}, {"buyingPower", cents(cash * 2)}, {"isInCall", false}}}}},
        {"aggregatedBalance", Json{{"currentLiquidationValue", liquidation}, {"liquidationValue", liquidation}}}}});
    installCashAccount();
}

// A cash account beside the margin one: a few long-term holdings bought
// months ago, their buy orders and trades, and a dividend.
void DemoPeers::installCashAccount() {
    auto& market = *m_market;
    const auto now = m_clock->now();
    const auto today = SyntheticMarket::marketDay(now);
    const auto number = std::string(demoCashAccountNumber);
    const auto hash = QString::fromLatin1(demoCashAccountHash);
    m_schwab->accountNumbers.push_back(Json{{"accountNumber", number}, {"hashValue", demoCashAccountHash}});
    struct Holding {
        const char* symbol;
        int shares;
        int sessionsAgo;
    };
    const Holding holdings[] = {{"QQQ", 25, 140}, {"AAPL", 30, 95}, {"TSLA", 12, 60}};
    Json positions = Json::array();
    QList<Json> orders;
    QList<Json> transactions;
    double invested = 0;
    std::int64_t orderId = 7'200'000'000;
    std::int64_t activityId = 82'000'000'000;
    for (const auto& holding : holdings) {
        auto day = today;
        for (int i = 0; i < holding.sessionsAgo; ++i) {
            day = SignalKit::MarketCalendar::previousTradingDay(day);
        }
        const auto bought = newYorkTime(day, hours(10) + minutes(5));
        const double average = cents(market.lastPrice(holding.symbol, bought));
        const auto quote = market.quote(holding.symbol, now);
        const double value = cents(quote.last * holding.shares);
        const double change = cents((quote.last - quote.previousClose) * holding.shares);
        invested += value;
        const Json instrument{{"assetType", "EQUITY"}, {"cusip", "000000000"}, {"symbol", holding.symbol},
                              {"description", market.profile(holding.symbol).description}};
        positions.push_back(Json{{"shortQuantity", 0}, {"averagePrice", average}, {"currentDayProfitLoss", change},
                                 {"currentDayProfitLossPercentage", cents(change / (value - change) * 100.0)},
                                 {"longQuantity", holding.shares}, {"instrument", instrument}, {"marketValue", value},
                                 {"longOpenProfitLoss", cents(value - average * holding.shares)}});
        ++orderId;
        orders.append(Json{{"session", "NORMAL"}, {"duration", "DAY"}, {"orderType", "MARKET"},
                           {"quantity", holding.shares}, {"filledQuantity", holding.shares}, {"remainingQuantity", 0},
                           {"orderLegCollection", Json::array({Json{{"orderLegType", "EQUITY"}, {"instrument", instrument},
                                                                    {"instruction", "BUY"}, {"positionEffect", "OPENING"},
                                                                    {"quantity", holding.shares}}})},
                           {"orderStrategyType", "SINGLE"}, {"orderId", orderId}, {"status", "FILLED"},
                           {"enteredTime", brokerTime(bought)}, {"closeTime", brokerTime(bought + seconds(1))},
                           {"accountNumber", std::stoll(number)}});
        transactions.append(Json{{"activityId", ++activityId}, {"time", brokerTime(bought + seconds(1))},
                                 {"description", "Buy"}, {"accountNumber", number}, {"type", "TRADE"},
                                 {"status", "VALID"}, {"subAccount", "CASH"}, {"tradeDate", brokerTime(bought)},
                                 {"orderId", orderId}, {"netAmount", cents(-average * holding.shares)},
                                 {"activityType", "EXECUTION"},
                                 {"transferItems", Json::array({Json{{"instrument", instrument},
                                                                     {"amount", holding.shares},
                                                                     {"cost", cents(-average * holding.shares)},
                                                                     {"price", average},
                                                                     {"positionEffect", "OPENING"}}})}});
    }
    // A limit order that never filled, and a dividend.
    const auto lastWeek = newYorkTime(SignalKit::MarketCalendar::previousTradingDay(today), hours(15));
    orders.append(Json{{"session", "NORMAL"}, {"duration", "GOOD_TILL_CANCEL"}, {"orderType", "LIMIT"},
                       {"quantity", 10}, {"filledQuantity", 0}, {"remainingQuantity", 10}, {"price", 150.0},
                       {"orderLegCollection", Json::array({Json{{"orderLegType", "EQUITY"},
                                                                {"instrument", Json{{"assetType", "EQUITY"}, {"symbol", "AAPL"}}},
                                                                {"instruction", "BUY"}, {"quantity", 10}}})},
                       {"orderId", ++orderId}, {"status", "CANCELED"}, {"enteredTime", brokerTime(lastWeek)},
                       {"closeTime", brokerTime(lastWeek + hours(1))}, {"accountNumber", std::stoll(number)}});
    transactions.append(Json{{"activityId", ++activityId}, {"time", brokerTime(lastWeek)},
                             {"description", "QQQ quarterly dividend"}, {"accountNumber", number},
                             {"type", "DIVIDEND_OR_INTEREST"}, {"status", "VALID"}, {"subAccount", "CASH"},
                             {"netAmount", 14.62}, {"activityType", "TRANSFER"}});
    m_schwab->orders[hash] = orders;
    m_schwab->transactions[hash] = transactions;
    const double cash = 6'410.20;
    m_schwab->accounts.push_back(Json{
        {"securitiesAccount",
         Json{{"type", "CASH"}, {"accountNumber", number}, {"roundTrips", 0}, {"isDayTrader", false},
              {"positions", positions},
              {"initialBalances", Json{{"cashBalance", cash}, {"cashAvailableForTrading", cash},
                                       {"liquidationValue", cents(cash + invested)}}},
              {"currentBalances", Json{{"cashAvailableForTrading", cash}, {"cashAvailableForWithdrawal", cash},
                                       {"totalCash", cash}}}}}});
}

QProcessEnvironment DemoPeers::environment() const {
    const auto backendUrl = m_backend->url().toString();
    const auto origin = m_schwab->apiOrigin();
    const QList<QPair<QString, QString>> settings{
        {QStringLiteral("EnableSupabase"), QStringLiteral("YES")},
        {QStringLiteral("SUPABASE_PROTOCOL"), QStringLiteral("http")},
        {QStringLiteral("SUPABASE_HOST"), m_backend->url().authority()},
        {QStringLiteral("SUPABASE_URL"), backendUrl},
        {QStringLiteral("SUPABASE_ANON_KEY"), m_backend->anonKey()},
        {QStringLiteral("SCHWAB_CLIENT_ID"), QStringLiteral("corvak-demo")},
        {QStringLiteral("SCHWAB_CALLBACK_URL"), QStringLiteral("corvak://schwab/callback")},
        {QStringLiteral("SCHWAB_API_ORIGIN"), origin},
        {QStringLiteral("ROBINHOOD_AGENT_HOST"), m_robinhood->origin()},
        {QStringLiteral("ROBINHOOD_WEB_HOST"), m_robinhood->origin()},
        {QStringLiteral("ROBINHOOD_API_HOST"), m_robinhood->origin()},
        // The Google sign-in is switched off, but its hosts point here all the same.
        {QStringLiteral("GOOGLE_AUTHORIZATION_ENDPOINT"), backendUrl + QStringLiteral("/auth/v1/authorize")},
        {QStringLiteral("GOOGLE_TOKEN_ENDPOINT"), backendUrl + QStringLiteral("/auth/v1/token")},
        {QStringLiteral("GOOGLE_SCOPE_HOST"), backendUrl},
        {QStringLiteral("UpdateFeedURL"), QString()},
        {QStringLiteral("CORVAK_DEMO_EMAIL"), email()},
        {QStringLiteral("CORVAK_DEMO_PASSWORD"), m_password},
    };
    QProcessEnvironment environment;
    for (const auto& [key, value] : settings) {
        environment.insert(key, value);
    }
    return environment;
}

QByteArray DemoPeers::environmentText() const {
    QByteArray text;
    for (const auto& line : environment().toStringList()) {
        text += line.toUtf8() + '\n';
    }
    return text;
}

void DemoPeers::followSubscriptions() {
    const auto requests = m_schwab->streamerRequests();
    for (; m_seenRequests < requests.size(); ++m_seenRequests) {
        const auto& request = requests[m_seenRequests];
        const auto keysText = request.parameters.value("keys", std::string());
        QSet<QString> keys;
        for (const auto& key : QString::fromStdString(keysText).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            keys.insert(key);
        }
        auto& current = m_subscriptions[request.service];
        if (request.command == QStringLiteral("SUBS")) {
            current = keys;
        } else if (request.command == QStringLiteral("ADD")) {
            current.unite(keys);
        } else if (request.command == QStringLiteral("UNSUBS")) {
            current.subtract(keys);
        } else if (request.command == QStringLiteral("LOGOUT")) {
            m_subscriptions.clear();
        }
    }
}

void DemoPeers::tick() {
    followSubscriptions();
    if (m_schwab->streamer().openConnectionCount() == 0) {
        return;
    }
    const auto now = m_clock->now();
    if (++m_ticks % heartbeatEveryTicks == 1) {
        m_schwab->sendHeartbeat(Clock::toEpochMilliseconds(now));
    }
    QList<Json> equities;
    for (const auto& symbol : m_subscriptions.value(QString::fromLatin1(SchwabKit::LevelOne::equityService))) {
        if (SyntheticMarket::isValidSymbol(symbol.toStdString())) {
            equities.append(m_market->levelOneEquityItem(symbol.toStdString(), now));
        }
    }
    QList<Json> options;
    for (const auto& symbol : m_subscriptions.value(QString::fromLatin1(SchwabKit::LevelOne::optionService))) {
        if (auto item = m_market->levelOneOptionItem(symbol.toStdString(), now)) {
            options.append(std::move(*item));
        }
    }
    if (!equities.isEmpty()) {
        m_schwab->sendData(QString::fromLatin1(SchwabKit::LevelOne::equityService), equities);
    }
    if (!options.isEmpty()) {
        m_schwab->sendData(QString::fromLatin1(SchwabKit::LevelOne::optionService), options);
    }
}

} // namespace Testing

#include "moc_DemoPeers.cpp"
