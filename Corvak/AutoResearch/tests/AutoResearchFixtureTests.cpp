// The demonstration nights' verdict reasons are written from the gates of
// their best attempt, so the sentence above the candidates never claims a
// check that the candidate's card shows as failed; a night's strategy source
// and its candidates' names say what their attempts ran; each night's
// attempts are its own; and their dates follow the day they are made for, so
// none lies after it.
#include "testing/FakeBackend/AutoResearchFixture.h"

#include "platform/Clock/ManualClock.h"
#include "platform/Coding/Iso8601.h"
#include "testing/FakeBackend/FakeBackend.h"

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Coding::Json;

// Checks that the seeded demonstration rows agree with each other and with the texts written about
// them. The table tests share a fixture that fills a fake back end first; they then read nights or
// candidates and use this lookup to join each one to its attempt by tag and number, since a number
// alone is not unique. The lookup gives the first matching row, or nothing, so callers assert on
// the result before using it. The two tests at the end need no tables and call the helpers for
// verdict reasons, dates and trades directly.
std::optional<Json> attemptRow(const Testing::FakeBackend& backend, const std::string& tag, std::int64_t number) {
    for (const auto& row : backend.rows(QStringLiteral("autoresearch_attempts"))) {
        if (row.value("tag", std::string()) == tag && row.value("attempt", std::int64_t(0)) == number) return row;
    }
    return std::nullopt;
}

// A parameter's value as strategy.py writes it, read back as a number.
double number(const Json& value) {
    // Whole and fractional JSON numbers both come back as double, so an int default of 12 and a
    // stored 12 compare equal.
    return value.get<double>();
}

// GoogleTest builds a new object of this class for each test, so every test starts from freshly
// seeded tables.
class AutoResearchFixtureTables : public ::testing::Test {
protected:
    AutoResearchFixtureTables() { Testing::seedAutoResearchTables(backend, fixture); }

    // Declaration order matters: the back end is constructed from the clock, so the clock must
    // come first, and all three members exist before the constructor body seeds the tables.
    Clock::ManualClock clock;
    Testing::FakeBackend backend{clock};
    Testing::AutoResearchFixture fixture;
};

// The Params defaults of a night's strategy.py are the parameters of its best
// attempt, name for name.
TEST_F(AutoResearchFixtureTables, ANightsStrategySourceRunsItsBestAttemptsParameters) {
    // Multiline mode lets ^ and $ match at each source line. A line "    lookback: int = 12"
    // yields the captures "lookback" and "12"; a line with anything after the value does not
    // match.
    const QRegularExpression param(QStringLiteral("^    (\\w+): (?:int|float) = (\\S+)$"),
                                   QRegularExpression::MultilineOption);
    const auto nights = backend.rows(QStringLiteral("autoresearch_nights"));
    // The exact count also keeps the loop from passing without a single check on an empty table.
    ASSERT_EQ(nights.size(), 2);
    for (const auto& night : nights) {
        const auto tag = night.at("tag").get<std::string>();
        SCOPED_TRACE(tag);
        const auto best = attemptRow(backend, tag, night.at("best_attempt").get<std::int64_t>());
        ASSERT_TRUE(best);
        std::map<std::string, double> written;
        auto matches = param.globalMatch(QString::fromStdString(night.at("strategy_source").get<std::string>()));
        while (matches.hasNext()) {
            const auto match = matches.next();
            written[match.captured(1).toStdString()] = match.captured(2).toDouble();
        }
        std::map<std::string, double> ran;
        for (const auto& [name, value] : best->at("params").items()) ran[name] = number(value);
        // Comparing whole maps catches a parameter missing from either side as well as a differing
        // value. The values are compared exactly, without a tolerance.
        EXPECT_EQ(written, ran);
    }
}

// "breakout-lb12" is a breakout with lookback 12; "mr-th30" a mean reversion
// with threshold 0.30.
TEST_F(AutoResearchFixtureTables, ACandidatesNameSaysWhatItsAttemptRan) {
    // Group numbers run on across the alternatives: a breakout label fills groups 1 and 2, a mean
    // reversion label groups 3 and 4. The branch below picks its group by testing the first.
    const QRegularExpression name(QStringLiteral("^(breakout)-lb(\\d+)$|^(mr)-th(\\d+)$"));
    const auto candidates = backend.rows(QStringLiteral("autoresearch_candidates"));
    ASSERT_EQ(candidates.size(), 3);
    for (const auto& candidate : candidates) {
        const auto label = QString::fromStdString(candidate.at("label").get<std::string>());
        SCOPED_TRACE(label.toStdString());
        const auto attempt = attemptRow(backend, candidate.at("tag").get<std::string>(), candidate.at("attempt").get<std::int64_t>());
        ASSERT_TRUE(attempt);
        const auto match = name.match(label);
        ASSERT_TRUE(match.hasMatch());
        const auto& params = attempt->at("params");
        if (match.hasCaptured(1)) {
            EXPECT_EQ(attempt->at("family"), "breakout");
            EXPECT_EQ(params.at("lookback").get<int>(), match.captured(2).toInt());
        } else {
            EXPECT_EQ(attempt->at("family"), "mean_reversion");
            // The label holds whole hundredths. The tolerance absorbs binary rounding, as 0.29 *
            // 100 comes out slightly below 29.
            EXPECT_NEAR(number(params.at("threshold")) * 100, match.captured(4).toDouble(), 1e-9);
        }
    }
}

// Attempt 40 of one night is not attempt 40 of another: its figures and
// trades are the night's own.
TEST_F(AutoResearchFixtureTables, TwoNightsAttemptsOfOneNumberAreTwoAttempts) {
    const auto finished = fixture.finishedNight.toStdString();
    const auto running = fixture.runningNight.toStdString();
    int alike = 0;
    // The loop stops at the running night's count, and the assertion inside requires both nights
    // to hold every number up to it.
    for (int number = 1; number <= fixture.runningAttempts; ++number) {
        const auto one = attemptRow(backend, finished, number);
        const auto other = attemptRow(backend, running, number);
        ASSERT_TRUE(one && other) << number;
        // Each pair adds at most one, however many of its figures agree. An equal trade count may
        // be chance, so it counts only together with equal parameters.
        alike += one->at("net_pnl") == other->at("net_pnl") || one->at("commit") == other->at("commit") ||
                 (one->at("trades") == other->at("trades") && one->at("params") == other->at("params"));
    }
    EXPECT_EQ(alike, 0);
    // Both calls pass the same attempt number and the same last argument, so the night's tag alone
    // must make the profits differ.
    const auto pnls = [](const QString& tag) {
        std::vector<double> values;
        for (const auto& trade : Testing::autoResearchTradeRows(tag, 40, 5)) values.push_back(trade.at("pnl").get<double>());
        return values;
    };
    EXPECT_NE(pnls(fixture.finishedNight), pnls(fixture.runningNight));
}

TEST(AutoResearchFixtureTests, TheVerdictReasonSaysWhatEachGateOfTheBestAttemptGave) {
    struct Case {
        Json gates;
        std::string reason;
    };
    // Each expected reason is a sentence, a blank line and a pipe table with one row for each gate
    // passed in: two gates give two rows. A null result reads "not attempted", just like the
    // explicit value.
    const Case cases[] = {
        {Testing::autoResearchCandidateGates("fail"),
         "The best attempt held the guards, both stress variants and the raw-quote check but failed the "
         "cross-evaluator check. The sealed window was not attempted.\n\n"
         "| gate | result |\n|---|---|\n| guards | pass |\n| stress | pass |\n| raw_quote_check | pass |\n"
         "| cross_evaluator | fail |\n| sealed_window | not attempted |"},
        {Testing::autoResearchCandidateGates("pass"),
         "The best attempt held the guards, both stress variants, the raw-quote check and the cross-evaluator "
         "check. The sealed window was not attempted.\n\n"
         "| gate | result |\n|---|---|\n| guards | pass |\n| stress | pass |\n| raw_quote_check | pass |\n"
         "| cross_evaluator | pass |\n| sealed_window | not attempted |"},
        {Json{{"guards", "fail"}, {"stress", "fail"}},
         "The best attempt failed the guards and both stress variants.\n\n"
         "| gate | result |\n|---|---|\n| guards | fail |\n| stress | fail |"},
        {Json{{"guards", "not_attempted"}, {"stress", nullptr}},
         "The best attempt has not been through any gate yet.\n\n"
         "| gate | result |\n|---|---|\n| guards | not attempted |\n| stress | not attempted |"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Testing::autoResearchVerdictReason(c.gates), c.reason) << c.gates.dump();
    }
}

TEST(AutoResearchFixtureTests, NightsAndTheirTradesLieNoLaterThanTheDayTheyAreMadeFor) {
    struct Case {
        const char* now;
        const char* running;
        const char* finished;
    };
    // The second case lies half an hour after midnight UTC, when it is still 28 February in New
    // York. The running night must take the UTC date, and the finished night must step back over
    // the month's end.
    const Case cases[] = {
        {"2025-06-13T16:00:00Z", "2025-06-13", "2025-06-12"},
        {"2026-03-01T00:30:00Z", "2026-03-01", "2026-02-28"},
    };
    for (const auto& c : cases) {
        const auto fixture =
            Testing::AutoResearchFixture::asOf(*Coding::parseIso8601(c.now, Coding::FractionalSeconds::forbidden));
        EXPECT_EQ(fixture.runningNight, QString::fromLatin1(c.running)) << c.now;
        EXPECT_EQ(fixture.finishedNight, QString::fromLatin1(c.finished)) << c.now;
        for (const auto& night : {fixture.finishedNight, fixture.runningNight}) {
            for (const auto& trade : Testing::autoResearchTradeRows(night, 40, 30)) {
                // This compares text, which matches calendar order for dates written year first
                // with leading zeros. It is strict: a session on the night's own date fails too.
                EXPECT_LT(trade.at("session").get<std::string>(), night.toStdString()) << "a session of " << c.now;
            }
        }
    }
}

} // namespace
