// The demonstration nights' verdict reasons are written from the gates of
// their best attempt, so the sentence above the candidates never claims a
// check that the candidate's card shows as failed.
#include "testing/FakeBackend/AutoResearchFixture.h"

#include <gtest/gtest.h>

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

} // namespace
