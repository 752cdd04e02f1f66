// The demonstration nights' verdict reasons are written from the gates of
// their best attempt, so the sentence above the candidates never claims a
// check that the candidate's card shows as failed; and their dates follow the
// day they are made for, so none lies after it.
#include "testing/FakeBackend/AutoResearchFixture.h"

#include "platform/Coding/Iso8601.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Coding::Json;

TEST(AutoResearchFixtureTests, TheVerdictReasonSaysWhatEachGateOfTheBestAttemptGave) {
    struct Case {
        Json gates;
        std::string reason;
    };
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
                EXPECT_LT(trade.at("session").get<std::string>(), night.toStdString()) << "a session of " << c.now;
            }
        }
    }
}

} // namespace
