// The user-preferences service on the wire against the fake broker: the
// streamer entry it keeps, reads and logs.
#include "SchwabMarketDataFixture.h"

#include "Corvak/DebugLog/DebugLogManager.h"
#include "Corvak/Schwab/SchwabPreferencesError.h"
#include "Corvak/Schwab/SchwabUserPreferencesService.h"

#include <algorithm>

namespace {

using namespace SchwabMarketDataTesting;
using Corvak::SchwabPreferencesError;

// Runs the preferences service over HTTP and counts its requests to tell a kept answer, a first
// reading and a raw fallback apart. fetchUserPreferences reads the whole answer,
// streamerConnectionInfo takes the streamer entry out of it and keeps that for a while, and
// fetchPreferencesRaw is the raw reading by itself. Tests either use the fake's usual answer or
// set schwab.userPreference before they ask. streamerEntry is a complete entry that tests copy and
// then spoil in one field.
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

    // 299 seconds is still inside the five minutes, so neither of the two reads below reaches the
    // broker.
    clock.advance(299s);
    EXPECT_EQ(*run(preferences->streamerConnectionInfo()), *first);
    EXPECT_EQ(*run(preferences->streamerConnectionInfo()), *first);
    EXPECT_EQ(schwab.requestsTo(path).size(), 1);
    // This makes exactly 300 seconds, at which the entry already counts as stale. The reads at 299
    // seconds did not prolong it: its age runs from the fetch, not from the last use.
    clock.advance(1s);
    EXPECT_EQ(*run(preferences->streamerConnectionInfo()), *first);
    EXPECT_EQ(schwab.requestsTo(path).size(), 2);
    // The entry was fetched again just above and is still fresh, so the third request can only
    // come from the clearing.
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
    // A fallback to the raw reading would show up here as a second request.
    EXPECT_EQ(schwab.requestsTo(QStringLiteral("/trader/v1/userPreference")).size(), 1);
}

TEST_F(SchwabMarketDataTest, TheDebugConsoleShowsOnlyTheLastFourOfTheCustomerId) {
    auto entry = streamerEntry();
    entry["schwabClientCustomerId"] = "8f2c41d07a9e55b3";
    schwab.userPreference = Json::array({Json{{"streamerInfo", Json::array({entry})}}});
    auto& log = Corvak::DebugLogManager::shared();
    // The log is shared by the whole process, so entries left by earlier tests have to go before
    // this one is searched.
    log.clearLogs();

    const auto info = run(preferencesService()->streamerConnectionInfo());

    ASSERT_TRUE(info.has_value()) << info.error().text();
    EXPECT_EQ(info->schwabClientCustomerId, QStringLiteral("8f2c41d07a9e55b3")) << "the LOGIN frame needs it whole";
    // The entry may reach the log after the call has returned. Without the wait, the loop below
    // could run over a log that lacks the line and pass without checking it.
    ASSERT_TRUE(Testing::waitUntil([&] {
        return std::any_of(log.logs().begin(), log.logs().end(),
                           [](const auto& entry) { return entry.message.startsWith(QStringLiteral("Customer ID: ")); });
    }));
    // Every entry is searched for the first 12 of the id's 16 characters, because the id could
    // also slip out in a line other than the one meant for it.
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
    // In the first case a complete entry follows the incomplete one and is still not used: the
    // first entry alone decides. The last case shows that a field has to be present but may be
    // empty.
    const std::pair<Json, bool> cases[] = {
        {Json::array({Json{{"streamerInfo", Json::array({incomplete, streamerEntry()})}}}), false},
        {Json::array({Json{{"streamerInfo", Json::array({badAddress})}}}), false},
        {Json::array({Json{{"streamerInfo", Json::array()}}}), false},
        {Json::array(), false},
        {Json::array({Json{{"streamerInfo", Json::array({empty})}}}), true},
    };
    for (const auto& [answer, accepted] : cases) {
        schwab.userPreference = answer;
        // A new service for each case, so that no entry kept from an earlier answer can stand in
        // for this one.
        auto preferences = preferencesService();
        const auto info = run(preferences->streamerConnectionInfo());
        EXPECT_EQ(info.has_value(), accepted) << answer.dump();
        // error() may be read only when there is no value. A case accepted against expectation is
        // reported by the line above and skipped here.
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
    // The raw reading drops a value of the wrong type and keeps the rest: primaryAccount is text
    // instead of a boolean and offers an object instead of a list, so both come back missing while
    // the account number survives.
    EXPECT_FALSE(read->accounts->front().primaryAccount.has_value());
    EXPECT_FALSE(read->offers.has_value());
    EXPECT_EQ(schwab.requestsTo(QStringLiteral("/trader/v1/userPreference")).size(), 2);
    EXPECT_EQ(schwab.requestsTo(QStringLiteral("/trader/v1/userPreference")).last().header("Authorization"),
              "Bearer broker-token");

    struct Case {
        int status;
        QString description;
    };
    // A 404 gets the same sentence as preferences without a streamer entry, and a 503 is described
    // under the general number 500.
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
    // The raw request's error keeps the body at its full 2000 characters, unlike the option-chain
    // service, which cuts it at 500.
    EXPECT_EQ(typed<SchwabPreferencesError>(raw.error()).message.size(), 2000);
}

} // namespace
